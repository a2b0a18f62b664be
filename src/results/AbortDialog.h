// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The modeless "Print" dialog shown while a job runs. Its Cancel, or any
// other command it gets, raises the user-abort flag the print loop watches.

#include <string>

#include "platform/Dialog.h"
#include "platform/Printing.h"

namespace quil {

class AbortDialog : public TDialog {
public:
    AbortDialog(TWindow* owner, std::string title, TPrinterName printer, bool& userAbort);

    // The job ends the dialog; the close box does not.
    void EvClose() override {}

protected:
    void SetupWindow() override;
    bool HandleCommand(int commandId) override;

private:
    std::string title_;
    TPrinterName printer_;
    bool& userAbort_;
};

}  // namespace quil
