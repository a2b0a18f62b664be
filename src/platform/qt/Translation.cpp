// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/qt/QtText.h"

#include <algorithm>
#include <string_view>

namespace quil {

namespace {

// The text's translation, or a null string when the language has none.
QString Lookup(const char* context, const std::string& text)
{
    const QString translated = QCoreApplication::translate(context, text.c_str());
    // translate() hands back the source when there is no translation.
    if (translated.isEmpty() || translated == QString::fromUtf8(text.c_str()))
        return {};
    return translated;
}

// A line after a message's first that names a file and why it failed
// ("ann.qlm: permission denied."): the name stays, the reason is translated.
// Null when the line is no such line or its reason has no translation.
QString TranslatedDetail(const char* context, const std::string& line)
{
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string::npos || line.size() <= colon + 3 || line.back() != '.')
        return {};
    const QString reason = Lookup(context, line.substr(colon + 2, line.size() - colon - 3));
    if (reason.isNull())
        return {};
    return ToQt(line.substr(0, colon + 2)) + reason + QLatin1Char('.');
}

}  // namespace

QString Translated(const char* context, const std::string& text)
{
    if (text.empty())
        return {};
    if (const QString whole = Lookup(context, text); !whole.isNull())
        return whole;
    // A message put together at run time, its program's sentence on the
    // first line and the particulars below it, has no whole translation:
    // each line is translated alone.
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string::npos || context != std::string_view(context::kMessage))
        return ToQt(text);
    QString result = Lookup(context, text.substr(0, firstEnd));
    bool translated = !result.isNull();
    if (!translated)
        result = ToQt(text.substr(0, firstEnd));
    for (std::size_t start = firstEnd + 1; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        QString detail = TranslatedDetail(context, line);
        translated = translated || !detail.isNull();
        result += QLatin1Char('\n') + (detail.isNull() ? ToQt(line) : detail);
        start = end + 1;
    }
    if (!translated)
        return ToQt(text);
    return result;
}

QString LocalisedFile(const QString& path, const QLocale& locale)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return path;
    const QFileInfo file(path);
    QStringList names;
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        names << language << language.section(QLatin1Char('_'), 0, 0);
    }
    for (const QString& name : names) {
        const QString candidate =
            file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('_') + name +
            (file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix());
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return path;
}

void InstallTranslations(const QString& folder)
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    const QLocale locale = QLocale::system();
    // English is the source language: no file, no lookup.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(locale, QStringLiteral("quillomar"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(own);
        // Qt's standard buttons (Yes, No, Cancel) in the same language.
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    } else {
        delete own;
    }
}

}  // namespace quil
