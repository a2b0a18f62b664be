// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/TextShift.h"

namespace quil {

static void AddToEveryByte(std::string& text, unsigned amount)
{
    for (char& c : text)
        c = static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) + amount));
}

void ShiftText(std::string& text)
{
    AddToEveryByte(text, kShiftAmount);
}

void UnshiftText(std::string& text)
{
    AddToEveryByte(text, 256u - kShiftAmount);
}

}  // namespace quil
