// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the laboratory does with a collected insect: the microscope, rearing,
// identification, and resistance testing sent away.

#include "lab/ProcedureDialog.h"

namespace quil {

class InsectProcedures : public ProcedureDialog {
public:
    // entry is the bench row: the collection name followed by the number.
    InsectProcedures(TWindow* parent, const std::string& entry, InsectRecord& insect, TraineeSession& session);
};

}  // namespace quil
