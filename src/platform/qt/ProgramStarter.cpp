/*
 * Resolves a program name to an executable file and launches it detached with its arguments as a
 * list. StartDetached relies on FindProgram, which supplies the running application's folder to
 * FindProgramFrom; an empty path means not found and stops the launch.
 */
#include "platform/qt/ProgramStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>

#include "files/ProgramFolders.h"

namespace quil {

namespace {

bool IsProgram(const QString& path)
{
    const QFileInfo file(path);
    // Directories can carry the executable bit too, hence the test for a file.
    return file.isFile() && file.isExecutable();
}

}  // namespace

QString FindProgram(const QString& name)
{
    return FindProgramFrom(name, QCoreApplication::applicationDirPath());
}

QString FindProgramFrom(const QString& name, const QString& programDirectory)
{
    if (name.isEmpty())
        return {};
    // A name with a separator is never searched for: "tools/view" is resolved against the current
    // directory or fails.
    if (name.contains(QDir::separator()) || name.contains(QChar('/')))
        return IsProgram(name) ? QFileInfo(name).absoluteFilePath() : QString();
    const std::filesystem::path here(programDirectory.toStdString());
    // Helper folders come before the search path, and the first match wins.
    for (const std::filesystem::path& folder : HelperProgramFolders(here)) {
        const QString candidate = QDir(QString::fromStdString(folder.string())).filePath(name);
        if (IsProgram(candidate))
            return candidate;
    }
    return QStandardPaths::findExecutable(name);
}

bool StartDetached(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    const QString program = FindProgram(QString::fromStdString(arguments.front()));
    if (program.isEmpty())
        return false;
    QStringList rest;
    for (auto it = arguments.begin() + 1; it != arguments.end(); ++it)
        rest << QString::fromStdString(*it);
    // True means the process started, not that it succeeded.
    return QProcess::startDetached(program, rest);
}

}  // namespace quil
