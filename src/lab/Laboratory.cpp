// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/Laboratory.h"

#include "debrief/DiagnosisEntry.h"
#include "field/CollectedLists.h"
#include "field/Collection.h"
#include "field/InformationDisplay.h"
#include "field/UnlockRules.h"
#include "lab/LabBench.h"
#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"
#include "resources/Menus.h"
#include "session/CaseState.h"
#include "resources/ComposedTexts.h"

namespace quil {

namespace {

// Takes a case from the field into the laboratory and back. EnterLab makes its checks, closes the
// field work, swaps caption and menu and opens the bench; ExitLab puts back the caption and menu
// kept in the case state. The kept field menu also tells ExitLab that there is a laboratory to
// leave.
constexpr int kAskAboutPosition = 0;
constexpr int kLastPhoneQuestion = 546;

// After the first visit the field is closed but for quantitative assessment.
void CloseFieldInvestigation(CaseHost& host)
{
    TMenu* bar = host.Window().Menu();
    // The popup is taken only when the item at that position exists and reads "&Ask"; otherwise a
    // null pointer is passed on.
    TMenu* ask = bar->ItemCount() > kFieldAsk && bar->ItemAt(kFieldAsk)->text == "&Ask" ? bar->PopupAt(kFieldAsk)
                                                                                       : nullptr;
    CloseFieldInvestigation(host.GetActionMenu(), ask);
}

}  // namespace

std::unique_ptr<TMenu> LabMenuFor(const Scenario& scenario)
{
    auto menu = LoadMenuResource(kLabMenu);
    const int phone = menu->FindByReducedText("Phone Grower");
    TMenu* askAbout = menu->PopupAt(phone)->PopupAt(kAskAboutPosition);
    // Only questions the scenario has an item for stay in the menu; if none does, the whole phone
    // menu goes.
    for (int command = cmd::FirstGrowerAnswer; command <= kLastPhoneQuestion; ++command)
        if (!FindCommandItem(scenario, command))
            askAbout->DeleteByCommand(command);
    if (askAbout->ItemCount() == 0)
        menu->DeleteByPosition(phone);
    // The position is looked up only now, since deleting the phone menu can shift the items after
    // it.
    if (!FindCommandItem(scenario, cmd::ResearchWeather))
        menu->DeleteByPosition(menu->FindByReducedText("Weather"));
    return menu;
}

namespace {

// Answers heard over the phone come without pictures or videos.
void DropGrowerMedia(Scenario& scenario)
{
    // This changes the case's own scenario in place, and ExitLab does not bring the file names
    // back.
    for (int command = cmd::FirstGrowerAnswer; command <= cmd::LastGrowerAnswer; ++command) {
        if (InfoItem* item = FindCommandItem(scenario, command)) {
            item->pictureFile = kNotYetSelected;
            item->videoFile = kNotYetSelected;
        }
    }
}

void OpenBench(CaseHost& host)
{
    TWindow& window = host.Window();
    // The callback clears labWindow when the bench goes, so no pointer to a destroyed window stays
    // behind. It holds host by reference, so host must outlive the bench.
    auto made = std::make_unique<LabBench>(&window, *host.Case().session, [&host] { host.Case().labWindow = nullptr; });
    TWindow* bench = window.AdoptChild(std::move(made));
    if (!bench->Create()) {
        bench->Destroy();
        ShowMessage(&window, "Could not create window", "Error");
        return;
    }
    host.Case().labWindow = bench;
    bench->SetFocus();
}

}  // namespace

void EnterLab(CaseHost& host)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    if (!state.scenario || !state.session)
        return;
    if (!AnythingCollected(*state.session)) {
        ShowMessage(&window, "No items have been collected.", "Collection");
        return;
    }
    if (!EnterPreliminaryDiagnosis(host))
        return;
    // Must come before SetMenu below, because it looks for the Ask menu in the window's present
    // menu bar.
    CloseFieldInvestigation(host);
    CloseCollectedItems(host);
    state.savedCaption = window.Caption();
    window.SetCaption(Compose(composed::kInTheLab, {state.savedCaption}));
    // SetMenu hands back the menu it replaces, which is kept for ExitLab.
    state.savedFieldMenu = window.SetMenu(LabMenuFor(*state.scenario));
    window.DrawMenuBar();
    DropGrowerMedia(*state.scenario);
    if (InfoItem* initial = FindCommandItem(*state.scenario, cmd::InitialLabInformation))
        ShowInformation(&window, initial, "Initial Lab Information");
    OpenBench(host);
}

void ExitLab(CaseHost& host)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    if (!state.savedFieldMenu)
        return;
    if (state.labWindow)
        state.labWindow->Destroy();
    state.labWindow = nullptr;
    window.SetMenu(std::move(state.savedFieldMenu));
    window.SetCaption(state.savedCaption);
    // Done after the field menu is back, since window.Menu() would otherwise still be the
    // laboratory's.
    if (state.session)
        UnlockNematodeCount(*window.Menu(), state.session->nematodesExtracted != 0);
    window.DrawMenuBar();
    // The bench had the keyboard: it goes to the field view, whose menus the
    // trainee works next.
    window.SetFocus();
}

}  // namespace quil
