// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the laboratory does with a collected plant part: the microscope, agar
// plates, humidity chambers and nematode extraction, and the referrals.

#include "lab/ProcedureDialog.h"

namespace quil {

class PlantPartProcedures : public ProcedureDialog {
public:
    // entry is the bench row: the collected object's name.
    PlantPartProcedures(TWindow* parent, const std::string& entry, PlantPart& part, TraineeSession& session);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;

private:
    void AgarPlates();

    PlantPart& part_;
};

}  // namespace quil
