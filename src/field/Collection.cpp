// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/Collection.h"

#include "field/CollectedItemsWindow.h"
#include "field/CollectedLists.h"
#include "field/FieldActions.h"
#include "field/InformationDisplay.h"
#include "resources/CommandIds.h"
#include "session/CaseState.h"

namespace quil {

namespace {

// The window fills itself from the session, so whatever has just been collected must be in the
// session before this is called.
void OpenCollectedItems(CaseHost& host)
{
    TWindow& window = host.Window();
    // The callback clears the case's pointer when the window goes, so nobody uses a destroyed
    // window. It captures the host by reference, so the host must outlive the window.
    auto made = std::make_unique<CollectedItemsWindow>(&window, *host.Case().session, [&host] {
        host.Case().collectedWindow = nullptr;
    });
    auto* opened = static_cast<CollectedItemsWindow*>(window.AdoptChild(std::move(made)));
    if (!opened->Create()) {
        opened->Destroy();
        ShowMessage(&window, "Could not create window", "Error");
        return;
    }
    // Set only after Create has succeeded. A failed attempt leaves the pointer null, and the next
    // request tries again.
    host.Case().collectedWindow = opened;
}

// A new object row: added to the open window, else the window opens with it.
void ListObject(CaseHost& host, const std::string& row)
{
    CaseState& state = host.Case();
    if (state.collectedWindow)
        state.collectedWindow->AddObjectRow(row);
    else
        OpenCollectedItems(host);
}

}  // namespace

// Uses the scenario and session unchecked; PerformFieldAction has tested both before it calls
// this.
void CollectPlantPart(CaseHost& host, int command)
{
    CaseState& state = host.Case();
    TraineeSession& session = *state.session;
    const std::string name = ActionPartName(host, command);
    // The command's distance from the first collect command is the number FindPart looks up. The
    // object is recorded in the session before ListObject runs, so a window opened there already
    // includes it and needs no extra row.
    switch (CollectObject(session, name, FindPart(*state.scenario, command - cmd::FirstCollect))) {
    case Collecting::AlreadyCollected:
        ShowMessage(&host.Window(), "You have already collected this item.", name);
        return;
    case Collecting::Full: return;
    case Collecting::Collected: ListObject(host, name); return;
    }
}

void CollectSoil(CaseHost& host)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    if (!state.scenario || !state.session)
        return;
    if (!state.scenario->soil) {
        ShowMessage(&window, "Soil cannot be collected.", "Error");
        return;
    }
    // The soil goes into the session before its row is listed, for the same reason as with a plant
    // part.
    if (CollectSoilSample(*state.session) == Collecting::AlreadyCollected) {
        ShowMessage(&window, "You have already collected the soil.", "Soil");
        return;
    }
    ListObject(host, kSoilRow);
}

void ShowCollectedItems(CaseHost& host)
{
    CaseState& state = host.Case();
    if (!state.session)
        return;
    if (!AnythingCollected(*state.session)) {
        ShowMessage(&host.Window(), "No items have been collected.", "Collection");
        return;
    }
    // An open window is left alone, since its rows were added as objects were collected.
    if (!state.collectedWindow)
        OpenCollectedItems(host);
}

void CloseCollectedItems(CaseHost& host)
{
    CaseState& state = host.Case();
    if (state.collectedWindow)
        state.collectedWindow->Destroy();
    // Cleared here as well as in the window's own callback, so the pointer is null after this call
    // whether or not a window was open.
    state.collectedWindow = nullptr;
}

}  // namespace quil
