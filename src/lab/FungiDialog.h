// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fungi grown on agar plates from a plant part, one at a time: examined,
// identified, tested for pathogenicity, or sent away for resistance testing.

#include "lab/ProcedureDialog.h"

namespace quil {

class FungiDialog : public ProcedureDialog {
public:
    // The list holds at least one fungus; every opening starts at the first.
    FungiDialog(TWindow* parent, FungusList& fungi, TraineeSession& session);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;

private:
    int Last() const { return fungi_.Count() - 1; }
    void ShowCurrent();
    void Move(int step);

    FungusList& fungi_;
    int index_ = 0;
};

}  // namespace quil
