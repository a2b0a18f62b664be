// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include "platform/qt/QtText.h"
#include "resources/ComposedTexts.h"

namespace quil {

QString Translated(const char* context, const std::string& text)
{
    if (text.empty())
        return {};
    const QString translated = QCoreApplication::translate(context, text.c_str());
    // translate() hands back the source when there is no translation: then
    // the text is shown as any of the core's (its line ends made Qt's).
    if (!translated.isEmpty() && translated != QString::fromUtf8(text.c_str()))
        return translated;
    const QString composed = TranslatedComposed(text, ComposedTexts(), context, [](const char* part, const std::string& words) {
        return Translated(part, words);
    });
    return composed.isNull() ? ToQt(text) : ToQt(composed.toStdString());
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

}  // namespace quil
