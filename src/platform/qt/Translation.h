// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts are English data; this layer shows them in the desktop's
// language. Each text is looked up whole in one of a few contexts, the ones
// the text list for the translations is made with (translations/).

#include <QLocale>
#include <QString>

#include <string>

#include "languages/Languages.h"

namespace quil {

namespace context {
inline constexpr const char* kDialog = "Dialog";    // labels and buttons of the dialog templates
inline constexpr const char* kCaption = "Caption";  // window and dialog captions
inline constexpr const char* kMenu = "Menu";        // menu items and popups
inline constexpr const char* kMessage = "Message";  // message boxes' texts and captions
}  // namespace context

// The translation of an English text of the core: looked up whole, else by
// the pattern it was put together from (resources/ComposedTexts.h), its
// parts each in their context. The text itself when the language has none
// for it (a case's own words).
QString Translated(const char* context, const std::string& text);

// The file's version in the language, beside it ("quil_es.hlp" for
// "quil.hlp" in Spanish), or the file itself when there is none.
QString LocalisedFile(const QString& path, const QLocale& locale);

}  // namespace quil
