// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// quil-author, Quillomar Case Editor: writes a case in forms, as the trainee
// meets it. A case source named on the command line is opened.

#include <QApplication>
#include <QIcon>

#include "AuthorWindow.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillomar"));
    QApplication::setApplicationName(QStringLiteral("Case Editor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quil-author")));
    quil::AuthorWindow window;
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty())
        window.OpenFile(arguments.front());
    window.show();
    return application.exec();
}
