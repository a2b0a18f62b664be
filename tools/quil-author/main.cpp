// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// quil-author, Quillomar Case Editor: writes a case in forms, as the trainee
// meets it. A case source named on the command line is opened.

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

#include "AuthorWindow.h"
#include "languages/Languages.h"
#include "base/Version.h"

namespace {

constexpr const char* kUsage =
    "Usage: quil-author [SOURCE.yaml]\n"
    "\n"
    "Quillomar Case Editor: writes a case's YAML source in forms, as the trainee\n"
    "meets the case, with quil-scenario's checks listed as it is written. Opens\n"
    "SOURCE.yaml when it is named.\n"
    "\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";


}  // namespace

int main(int argc, char** argv)
{
    // Answered on standard output before any window is made.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quil-author (Quillomar) %s\n", quil::kVersion);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillomar"));
    QApplication::setApplicationName(QStringLiteral("Case Editor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quil-author")));
    // The window in the desktop's language when the program brings it; what
    // the tutor writes or reads from files stays as it is.
    quil::InstallProgramTranslations();
    quil::AuthorWindow window;
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty())
        window.OpenFile(arguments.front());
    window.show();
    return application.exec();
}
