// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/InsectProcedures.h"

#include "resources/DialogIds.h"

namespace quil {

InsectProcedures::InsectProcedures(TWindow* parent, const std::string& entry, InsectRecord& insect,
                                   TraineeSession& session)
    : ProcedureDialog(parent, kInsectProceduresDialog, session)
{
    const std::string microscope = entry + " - Microscope";
    const std::string rearing = entry + " - Insect Rearing";
    const std::string identification = entry + " - Pest Identification";
    AddFinding(kMicroscopeButton, insect.microscope, microscope, microscope);
    AddFinding(kInsectRearingButton, insect.rearing, rearing, rearing);
    AddFinding(kPestIdentificationButton, insect.identification, identification, identification);
    AddReferral(kInsectResistanceButton, insect.resistance, kInsecticideReferralDialog, "Resistance Testing");
}

}  // namespace quil
