// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base of the modal dialogs that show findings and take procedures: each
// places itself in the centre of the screen before its data goes in.

#include "platform/Dialog.h"

namespace quil {

class CentredDialog : public TDialog {
public:
    using TDialog::TDialog;

    void SetupWindow() override;
};

}  // namespace quil
