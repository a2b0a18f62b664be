// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <filesystem>

#include "files/ProgramFolders.h"

namespace quil {

// Installs the translators once per process and translates composed texts by taking them apart.
// InstallProgramTranslations finds the folder and passes it here; both return at once while there
// is no QCoreApplication. TranslatedComposed splits a text with Decompose, has Qt translate the
// pattern and puts the parts back at its numbered markers.
void InstallTranslations(const QString& folder)
{
    static bool installed = false;
    // A call made before the application exists leaves the flag unset, so a later one can still
    // install.
    if (installed || !QCoreApplication::instance())
        return;
    // Set before loading, so a failed load is not tried again, even with another folder.
    installed = true;
    const QLocale locale = QLocale::system();
    // English is the source language: no file, no lookup.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(locale, QStringLiteral("quillomar"), QStringLiteral("_"), folder)) {
        // Without the program's own translation Qt's is not loaded either, which keeps the buttons
        // in the language of the rest.
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    // Qt's standard buttons (Yes, No, Cancel) in the same language.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

void InstallProgramTranslations()
{
    if (!QCoreApplication::instance())
        return;
    const ProgramFolders folders =
        FindProgramFolders(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    InstallTranslations(QString::fromStdString((folders.data / "translations").string()));
}

QString TranslatedComposed(std::string_view text, std::span<const TextPattern* const> table, const char* context,
                           const PartTranslator& part)
{
    const auto found = Decompose(text, table, context);
    if (!found)
        return {};
    const TextPattern& pattern = *found->pattern;
    const QString translated = QCoreApplication::translate(pattern.context, pattern.text);
    // Filled by hand rather than by arg(): a part's own "%1" is no marker.
    QString out;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const QChar c = translated.at(i);
        // Markers have one digit: "%2" gives 2 and so slot 1, while "%12" is part 1 followed by a
        // "2".
        const int marker = c == QLatin1Char('%') && i + 1 < translated.size() ? translated.at(i + 1).digitValue() : -1;
        const auto slot = static_cast<std::size_t>(marker - 1);
        // A percent sign without a matching part is copied as it is. Testing marker < 1 also
        // catches "%0" and non-digits, whose slot would wrap to a huge number.
        if (marker < 1 || slot >= found->parts.size()) {
            out += c;
            continue;
        }
        const std::string& words = found->parts[slot];
        // A null or absent context means the part goes in untranslated.
        const char* context = slot < pattern.parts.size() ? pattern.parts[slot] : nullptr;
        out += context ? part(context, words) : QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
        // Steps over the marker's digit.
        ++i;
    }
    // Nothing in the language for it: the text as it came.
    if (out == QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
        return {};
    return out;
}

}  // namespace quil
