#include "platform/qt/ProgramStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace quil {

namespace {

bool IsProgram(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

}  // namespace

QString FindProgram(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (name.contains(QDir::separator()) || name.contains(QChar('/')))
        return IsProgram(name) ? QFileInfo(name).absoluteFilePath() : QString();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (IsProgram(beside))
        return beside;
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
    return QProcess::startDetached(program, rest);
}

}  // namespace quil
