// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: the Qt platform installed under the application object.

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/Version.h"
#include "files/ProgramFolders.h"
#include "app/QuilApplication.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QuilIcon.h"
#include "resources/ComposedTexts.h"

namespace {

// The desktop menu's entry passes this one word; a start from a shell works
// in the folder it was started in.
constexpr const char* kDesktopStart = "--desktop";
// "--case FILE": the case editor's "Play as trainee" opens the case straight
// away, in the case's own folder, where its pictures are.
constexpr const char* kCaseStart = "--case";

// A start from the desktop menu lands in the trainee's own folder, with the
// samples; when it cannot be had the program says so and stays where it is.
void EnterTraineeFolder()
{
    namespace fs = std::filesystem;
    const quil::ProgramFolders folders =
        quil::FindProgramFolders(fs::path(QCoreApplication::applicationDirPath().toStdString()));
    std::string problem;
    const auto folder =
        quil::PrepareTraineeFolder(fs::path(QDir::homePath().toStdString()), folders.samples, problem);
    std::error_code error;
    if (folder)
        fs::current_path(*folder, error);
    if (!folder || error)
        quil::ShowMessage(nullptr,
                          quil::Compose(quil::composed::kResultsSavedIn,
                                        {folder ? quil::Compose(quil::composed::kFolderNotEntered, {folder->string()})
                                                : problem,
                                         QDir::currentPath().toStdString()}),
                          "Please Note");
}

constexpr const char* kUsage =
    "Usage: quillomar [--desktop]\n"
    "\n"
    "The training simulator Quillomar for Crop Protection. Started from a shell it\n"
    "works in the current folder; the scenario list shows the scenarios there.\n"
    "\n"
    "  --desktop    work in ~/Quillomar, made on the first start with the sample\n"
    "               scenarios, as the desktop menu starts the program\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

// --help and --version answer on standard output before any window is made.
bool AnswersWithoutWindow(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quillomar %s\n", quil::kVersion);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (AnswersWithoutWindow(argc, argv))
        return 0;
    quil::SelectMediaBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quil::kApplicationName));
    QApplication::setWindowIcon(quil::QuilIcon());
    quil::QtPlatform platform;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const qsizetype caseAt = arguments.indexOf(QString::fromLatin1(kCaseStart));
    if (caseAt >= 0 && caseAt + 1 < arguments.size()) {
        const QFileInfo file(arguments.at(caseAt + 1));
        if (!QDir::setCurrent(file.absolutePath())) {
            quil::ShowMessage(nullptr, quil::Compose(quil::composed::kFolderNotEntered, {file.absolutePath().toStdString()}),
                              "Error");
            return 1;
        }
        return quil::RunQuillomar(file.fileName().toStdString());
    }
    if (arguments.contains(QString::fromLatin1(kDesktopStart)))
        EnterTraineeFolder();
    return quil::RunQuillomar();
}
