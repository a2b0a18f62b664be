// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/InsectProcedures.h"

#include "resources/DialogIds.h"
#include "resources/ComposedTexts.h"

namespace quil {

// Sets up the procedures of one collected insect, all in the constructor: three findings and a
// referral, each tied to its own part of the insect's record. Running them is left to the base
// class.
InsectProcedures::InsectProcedures(TWindow* parent, const std::string& entry, InsectRecord& insect,
                                   TraineeSession& session)
    : ProcedureDialog(parent, kInsectProceduresDialog, session)
{
    // Each text is composed from the bench row and serves twice in its finding; the referral's
    // text is fixed.
    const std::string microscope = Compose(composed::kMicroscope, {entry});
    const std::string rearing = Compose(composed::kInsectRearing, {entry});
    const std::string identification = Compose(composed::kPestIdentification, {entry});
    AddFinding(kMicroscopeButton, insect.microscope, microscope, microscope);
    AddFinding(kInsectRearingButton, insect.rearing, rearing, rearing);
    AddFinding(kPestIdentificationButton, insect.identification, identification, identification);
    AddReferral(kInsectResistanceButton, insect.resistance, kInsecticideReferralDialog, "Resistance Testing");
}

}  // namespace quil
