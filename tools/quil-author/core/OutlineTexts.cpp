// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutlineTexts.h"

namespace quil {

std::span<const TextPattern* const> OutlineTexts()
{
    using namespace outline;
    // The whole-text patterns before the one that splits at ": ".
    static const TextPattern* const table[] = {&kStrayPart, &kSourceLine, &kInsect, &kFungus, &kTest, &kPlace};
    return table;
}

}  // namespace quil
