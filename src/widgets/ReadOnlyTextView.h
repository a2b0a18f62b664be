// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text control that only shows a finding: nothing typed reaches it, and the
// platform lets the mouse neither place a caret nor select. Its text comes
// from the dialog's data transfer, cut at a fixed length, and is never read
// back.

#include "platform/Dialog.h"

namespace quil {

class ReadOnlyTextView : public TControl {
public:
    ReadOnlyTextView(TDialog& dialog, const TControlTemplate& definition, int maxLength);

    // Every key is dropped without a beep.
    std::string FilterChar(char32_t typed) override;
};

}  // namespace quil
