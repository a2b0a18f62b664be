// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// quil-author, Quillomar Case Editor: writes a case in forms, as the trainee
// meets it. A case source named on the command line is opened.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>

#include "AuthorWindow.h"
#include "files/ProgramFolders.h"

namespace {

// The window in the desktop's language when the program brings it; the case
// source the tutor writes stays as written.
void InstallTranslations(QApplication& app)
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    const auto folders =
        quil::FindProgramFolders(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    auto* own = new QTranslator(&app);
    if (!own->load(locale, "quillomar", "_", QString::fromStdString((folders.data / "translations").string())))
        return;
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillomar"));
    QApplication::setApplicationName(QStringLiteral("Case Editor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quil-author")));
    InstallTranslations(application);
    quil::AuthorWindow window;
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty())
        window.OpenFile(arguments.front());
    window.show();
    return application.exec();
}
