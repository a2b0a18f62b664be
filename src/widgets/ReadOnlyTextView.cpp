// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ReadOnlyTextView.h"

namespace quil {

namespace {

TControlTemplate AsView(TControlTemplate definition)
{
    // The parameter is a copy, so the caller's template keeps its own flag; the base constructor
    // receives the changed copy.
    definition.readOnlyView = true;
    return definition;
}

}  // namespace

ReadOnlyTextView::ReadOnlyTextView(TDialog& dialog, const TControlTemplate& definition, int maxLength)
    : TControl(dialog, AsView(definition))
{
    SetMaxLength(maxLength);
}

std::string ReadOnlyTextView::FilterChar(char32_t)
{
    return {};
}

}  // namespace quil
