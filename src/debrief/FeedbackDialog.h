// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialog 426: one debriefing text in a read-only view under the caller's
// caption. It stays where the platform puts it.

#include <string>

#include "platform/Dialog.h"

namespace quil {

class FeedbackDialog : public TDialog {
public:
    FeedbackDialog(TWindow* parent, const std::string& caption, std::string text);

protected:
    void TransferIn() override;

private:
    std::string text_;
};

}  // namespace quil
