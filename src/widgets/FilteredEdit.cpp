// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FilteredEdit.h"

namespace quil {

FilteredEdit::FilteredEdit(TDialog& dialog, const TControlTemplate& definition, CharClass charClass,
                           int maxLength)
    : TControl(dialog, definition), charClass_(charClass)
{
    SetMaxLength(maxLength);
}

bool FilteredEdit::Passes(CharClass charClass, char32_t c)
{
    // Tested before the class, so even a Digits field can hold spaces or line breaks.
    if (c == 8 || c == 10 || c == 13 || c == 32)
        return true;
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    switch (charClass) {
    case CharClass::Digits: return digit;
    case CharClass::Letters: return letter;
    // The range is ASCII only: an accented letter such as U+00E9 is refused here, and by the
    // letter classes too.
    case CharClass::Printable: return c >= 32 && c <= 126;
    case CharClass::LettersAndDigits: return letter || digit;
    }
    // Reached only by a value outside the enumeration, for which just the four characters above
    // pass.
    return false;
}

std::string FilteredEdit::FilterChar(char32_t typed)
{
    if (!Passes(charClass_, typed)) {
        dialog_.Beep();
        return {};
    }
    // A character that passes still goes through the base class, whose result is what the caller
    // gets.
    return TControl::FilterChar(typed);
}

bool FilteredEdit::TakesEnterKey() const
{
    return Definition().multiLine;
}

}  // namespace quil
