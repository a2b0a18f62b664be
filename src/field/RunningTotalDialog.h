// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two running totals as they stand when the dialog opens.

#include "session/TraineeSession.h"
#include "platform/Dialog.h"

namespace quil {

class RunningTotalDialog : public TDialog {
public:
    RunningTotalDialog(TWindow* parent, const TraineeSession& session);

protected:
    void TransferIn() override;

private:
    const TraineeSession& session_;
};

}  // namespace quil
