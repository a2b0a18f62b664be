// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A single- or multi-line edit that takes only one class of characters.
// Backspace, line feed, carriage return and space always pass; anything else
// outside the class beeps and is dropped.

#include "platform/Dialog.h"

namespace quil {

enum class CharClass { Digits = 0, Letters = 1, Printable = 2, LettersAndDigits = 3 };

class FilteredEdit : public TControl {
public:
    FilteredEdit(TDialog& dialog, const TControlTemplate& definition, CharClass charClass, int maxLength);

    std::string FilterChar(char32_t typed) override;
    // A multi-line field keeps Enter as a line break instead of pressing the
    // dialog's default button.
    bool TakesEnterKey() const override;

    static bool Passes(CharClass charClass, char32_t typed);

private:
    CharClass charClass_;
};

}  // namespace quil
