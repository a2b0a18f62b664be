// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtText.h"

#include <QList>

namespace quil {

// Converts text between the core's and Qt's line breaks, and measures Qt text in the core's units.
QString ToQt(const std::string& text)
{
    QString converted = QString::fromStdString(text);
    // Pairs go before lone returns; otherwise "a\r\nb" would end up with two breaks.
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    converted.replace(QChar('\r'), QChar('\n'));
    return converted;
}

std::string FromQt(const QString& text)
{
    QString converted = text;
    converted.replace(QChar::ParagraphSeparator, QChar('\n'));
    converted.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return converted.toStdString();
}

std::size_t CoreLength(const QString& text)
{
    // UCS-4 joins surrogate pairs, so an emoji counts as 1 and "a\nb" as 4.
    std::size_t length = 0;
    for (char32_t c : text.toUcs4())
        length += c == '\n' || c == QChar::ParagraphSeparator ? 2 : 1;
    return length;
}

}  // namespace quil
