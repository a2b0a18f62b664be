// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts are English data; this layer shows them in the desktop's
// language. Each text is looked up whole in one of a few contexts, the ones
// the text list for the translations is made with (translations/).

#include <QLocale>
#include <QString>

#include <string>

namespace quil {

namespace context {
inline constexpr const char* kDialog = "Dialog";    // labels and buttons of the dialog templates
inline constexpr const char* kCaption = "Caption";  // window and dialog captions
inline constexpr const char* kMenu = "Menu";        // menu items and popups
inline constexpr const char* kMessage = "Message";  // message boxes' texts and captions
}  // namespace context

// The translation of an English text of the core; the text itself when the
// language has none for it (a case's own words, a composed text). A message
// of several lines with no whole translation is translated line by line: its
// first line as a text, later lines "NAME: REASON." by their reason.
QString Translated(const char* context, const std::string& text);

// The file's version in the language, beside it ("quil_es.hlp" for
// "quil.hlp" in Spanish), or the file itself when there is none.
QString LocalisedFile(const QString& path, const QLocale& locale);

// Loads the program's translation for the desktop's language (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) from the folder, and Qt's own for its standard
// buttons; with none for the language, everything stays in English. Once.
void InstallTranslations(const QString& folder);

}  // namespace quil
