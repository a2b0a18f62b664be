#include "debrief/DiagnosisEntry.h"

#include "app/QuilWindow.h"
#include "debrief/DiagnosisDialog.h"
#include "resources/CommandIds.h"

namespace quil {

bool EnterPreliminaryDiagnosis(QuilWindow& window)
{
    if (window.preliminaryEntered)
        return true;
    // The buffer is not cleared: a final diagnosis confirmed before the first
    // visit opens here as the starting point.
    DiagnosisEntryBuffer& entry = window.diagnosisEntry;
    if (DiagnosisDialog(&window, entry, DiagnosisMode::Preliminary).Execute() != IDOK)
        return false;
    window.preliminaryEntered = 1;
    TraineeSession& session = *window.session;
    session.preliminaryDiagnosis = entry.diagnosis;
    session.preliminaryJustification = entry.justification;
    session.preliminaryRecommendation = entry.recommendation;
    return true;
}

void EnterFinalDiagnosis(QuilWindow& window)
{
    DiagnosisEntryBuffer& entry = window.diagnosisEntry;
    entry = {};
    if (DiagnosisDialog(&window, entry, DiagnosisMode::Final).Execute() == IDOK) {
        TraineeSession& session = *window.session;
        session.finalDiagnosis = entry.diagnosis;
        session.finalJustification = entry.justification;
        session.finalRecommendation = entry.recommendation;
        window.finalEntered = 1;
        window.Menu()->CheckByCommand(cmd::FinalDiagnosis, true);
    }
    window.Menu()->GreyByCommand(cmd::LoadScenario, false);
    window.DrawMenuBar();
}

}  // namespace quil
