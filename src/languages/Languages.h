// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's language for every program of the system: loading its
// translation, and translating a text put together from a pattern.

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/TextPattern.h"

namespace quil {

// Loads the programs' translation for the desktop's language (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) from the folder, and Qt's own for its standard
// buttons; with none for the language, everything stays in English. Once.
void InstallTranslations(const QString& folder);
// The same from the data folder of the program that runs (ProgramFolders).
void InstallProgramTranslations();

// How a part of a composed text is shown: its translation in the context,
// or the part as it is.
using PartTranslator = std::function<QString(const char* context, const std::string& part)>;

// The translation of a text composed from one of the table's patterns kept
// in the context (a message's text is never read as a caption): the
// pattern's translation with each part in its context through `part` and
// the others as they are. A null string when no pattern composes the text,
// or the language changes nothing in it.
QString TranslatedComposed(std::string_view text, std::span<const TextPattern* const> table, const char* context,
                           const PartTranslator& part);

}  // namespace quil
