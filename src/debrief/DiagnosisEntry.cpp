// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/DiagnosisEntry.h"

#include "debrief/DiagnosisDialog.h"
#include "resources/CommandIds.h"
#include "session/CaseState.h"

namespace quil {

// Runs the diagnosis dialog for each of the trainee's two diagnoses and copies confirmed texts
// into the session. Both share the one entry buffer in the case state, so the session's copies are
// what keep the two diagnoses apart. The preliminary one is asked for until it is confirmed once,
// while the final one can be given again.
bool EnterPreliminaryDiagnosis(CaseHost& host)
{
    CaseState& state = host.Case();
    if (state.preliminaryEntered)
        return true;
    // The buffer is not cleared: a final diagnosis confirmed before the first
    // visit opens here as the starting point.
    DiagnosisEntryBuffer& entry = state.diagnosisEntry;
    if (DiagnosisDialog(&host.Window(), entry, DiagnosisMode::Preliminary).Execute() != IDOK)
        return false;
    state.preliminaryEntered = true;
    TraineeSession& session = *state.session;
    session.preliminaryDiagnosis = entry.diagnosis;
    session.preliminaryJustification = entry.justification;
    session.preliminaryRecommendation = entry.recommendation;
    return true;
}

void EnterFinalDiagnosis(CaseHost& host)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    DiagnosisEntryBuffer& entry = state.diagnosisEntry;
    // Clearing affects only the shared buffer; final texts confirmed earlier stay in the session
    // if this dialog is cancelled.
    entry = {};
    if (DiagnosisDialog(&window, entry, DiagnosisMode::Final).Execute() == IDOK) {
        TraineeSession& session = *state.session;
        session.finalDiagnosis = entry.diagnosis;
        session.finalJustification = entry.justification;
        session.finalRecommendation = entry.recommendation;
        state.finalEntered = true;
        window.Menu()->CheckByCommand(cmd::FinalDiagnosis, true);
    }
    // Outside the test on purpose of the result: cancelling also makes another scenario loadable.
    window.Menu()->GreyByCommand(cmd::LoadScenario, false);
    window.DrawMenuBar();
}

}  // namespace quil
