// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The diagnosis dialog: the trainee's diagnosis, its justification and the
// recommended treatment, as three free texts. One dialog serves the
// preliminary and the final diagnosis; the mode sets its caption and help.

#include <string>

#include "platform/Dialog.h"
#include "session/CaseState.h"

namespace quil {

// Transfer buffer of the diagnosis dialog: 2500 characters each.
enum class DiagnosisMode { Preliminary, Final };

class DiagnosisDialog : public TDialog {
public:
    DiagnosisDialog(TWindow* parent, DiagnosisEntryBuffer& buffer, DiagnosisMode mode);

protected:
    bool HandleCommand(int commandId) override;
    void TransferIn() override;
    void TransferOut() override;

private:
    DiagnosisEntryBuffer& buffer_;
    DiagnosisMode mode_;
};

}  // namespace quil
