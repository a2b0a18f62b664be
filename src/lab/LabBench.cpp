// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabBench.h"

#include "field/CollectedLists.h"
#include "lab/InsectProcedures.h"
#include "lab/PlantPartProcedures.h"
#include "lab/SoilProcedures.h"
#include "resources/CommandIds.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

LabBench::LabBench(TWindow* parent, TraineeSession& session, std::function<void()> onClosed)
    : CentredDialog(parent, DialogTemplate(kLabBenchDialog)), session_(session), onClosed_(std::move(onClosed))
{
    style.systemMenu = false;
}

void LabBench::TransferIn()
{
    FillCollectedLists(*this, session_);
}

void LabBench::EvNotify(int controlId, TNotification notification)
{
    // A press on an entry opens it, and Enter or Space from the keyboard;
    // the arrow keys only move to another entry, past the ones between.
    if (notification != TNotification::Press && notification != TNotification::Space &&
        notification != TNotification::Enter)
        return;
    if (controlId == kCollectedObjectsList)
        OpenObject(Control(controlId)->SelectedText());
    else if (controlId == kCollectedInsectsList)
        OpenInsect(Control(controlId)->SelectedText());
}

void LabBench::OpenObject(const std::string& row)
{
    const CollectedObjectMatch match = FindCollectedObject(session_, row);
    if (match.soil) {
        SoilProcedures procedures(this, match.name, *match.soil, session_);
        RunProcedures(procedures);
    } else if (match.plantPart) {
        PlantPartProcedures procedures(this, match.name, *match.plantPart, session_);
        RunProcedures(procedures);
    }
}

void LabBench::OpenInsect(const std::string& row)
{
    CollectedInsect* insect = FindCollectedInsect(session_, row);
    if (!insect || !insect->insect)
        return;
    InsectProcedures procedures(this, row, *insect->insect, session_);
    RunProcedures(procedures);
}

void LabBench::RunProcedures(TDialog& procedures)
{
    Parent()->EnableWindow(false);
    procedures.Execute();
    Parent()->EnableWindow(true);
    // The keyboard comes back here, for the next entry, not to the main window.
    SetFocus();
}

void LabBench::EvClose()
{
    // Not while a procedure dialog of the bench runs: it would lose its owner.
    if (!Parent() || !Parent()->IsEnabled())
        return;
    Parent()->EvCommand(cmd::ExitLab);
}

void LabBench::EvDestroyed()
{
    if (onClosed_)
        onClosed_();
}

}  // namespace quil
