// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/FieldActions.h"

#include "field/Collection.h"
#include "field/InformationDisplay.h"
#include "field/ShowInsectsDialog.h"
#include "field/UnlockRules.h"
#include "resources/CommandIds.h"
#include "session/CaseState.h"
#include "resources/ComposedTexts.h"

namespace quil {

namespace {

constexpr int kFirstQuantitative = 612;
// The last command of the range is itself included, so the range covers ten commands.
constexpr int kLastQuantitative = 621;
// Menu titles are cut to this many characters before they serve as captions or part names.
constexpr std::size_t kTitleLength = 39;

void ReportNoInformation(CaseHost& host, const std::string& caption)
{
    ShowMessage(&host.Window(), "No information entered.", caption);
}

// The title of the Action popup that holds the command: its text reduced,
// as it was recorded when the menu was loaded.
std::string PopupTitle(CaseHost& host, int command)
{
    TMenu* action = host.GetActionMenu();
    const int position = action ? action->FindPopupHolding(command) : -1;
    if (position < 0)
        return {};
    return ReduceMenuText(action->ItemAt(position)->text).substr(0, kTitleLength);
}

// A free finding shown under the charging rule.
InfoOutcome Show(CaseHost& host, InfoItem* item, const std::string& caption)
{
    const InfoOutcome outcome = ShowAndCount(&host.Window(), *host.Case().session, item, caption);
    if (outcome == InfoOutcome::NoInformation)
        ReportNoInformation(host, caption);
    return outcome;
}

// The title found for the command serves twice: it fills the caption and finds the popup to
// unlock.
void LookAtPart(CaseHost& host, int command)
{
    TWindow& window = host.Window();
    const std::string title = PopupTitle(host, command);
    const std::string caption = Compose(composed::kLookClosely, {title});
    if (TMenu* action = host.GetActionMenu()) {
        const int position = action->FindByReducedText(title);
        if (TMenu* popup = action->PopupAt(position)) {
            // The part's popup is unlocked before the finding is looked up, so looking opens the
            // further actions even when there turns out to be no information. The menu bar is
            // redrawn to show the change.
            UnlockPartPopup(*popup);
            window.DrawMenuBar();
        }
    }
    // A missing part and a part without this finding both become null, which Show reports as no
    // information.
    PlantPart* part = FindPart(*host.Case().scenario, command - cmd::FirstLook);
    Show(host, part && part->look ? &*part->look : nullptr, caption);
}

void CutIntoPart(CaseHost& host, int command)
{
    const std::string caption = Compose(composed::kCutInto, {PopupTitle(host, command)});
    PlantPart* part = FindPart(*host.Case().scenario, command - cmd::FirstCutInto);
    Show(host, part && part->cutInto ? &*part->cutInto : nullptr, caption);
}

void InspectInsects(CaseHost& host, int command)
{
    CaseState& state = host.Case();
    InsectList* insects = nullptr;
    std::string caption;
    // The soil's command closes the range of insect commands, so it is picked out before the
    // subtraction below can treat it as a plant part.
    if (command == cmd::SoilInsects) {
        caption = Compose(composed::kInsects, {"Soil"});
        if (state.scenario->soil && state.scenario->soil->insects)
            insects = &*state.scenario->soil->insects;
    } else {
        caption = Compose(composed::kInsects, {ActionPartName(host, command)});
        PlantPart* part = FindPart(*state.scenario, command - cmd::FirstInsects);
        if (part && part->insects)
            insects = &*part->insects;
    }
    if (!insects || insects->Count() == 0)
        return;  // the loaded menu offers no insects here
    // A result of 1 is the one that leads to a refresh of the collected-items window; after any
    // other result the window stays as it was.
    if (ShowInsectsDialog(&host.Window(), *insects, *state.session, caption).Execute() != 1)
        return;
    // An open window has no way to add an insect row, so it is closed and opened again, which
    // refills both lists from the session. If nothing has been collected, ShowCollectedItems says
    // so instead.
    CloseCollectedItems(host);
    ShowCollectedItems(host);
}

}  // namespace

bool IsCostedFieldCommand(int command)
{
    return command >= kFirstQuantitative && command <= kLastQuantitative;
}

std::string ActionPartName(CaseHost& host, int command)
{
    const std::string title = PopupTitle(host, command);
    const std::size_t space = title.find(' ');
    // A title without a space is returned whole, and an empty title, as when no popup holds the
    // command, gives an empty name. The title was cut to its maximum length before the split.
    return space == std::string::npos ? title : title.substr(space + 1);
}

// The finding and its title are looked up separately by the same command id. If the menu has no
// such command the title is empty, but the finding is still shown.
void ShowInformationItem(CaseHost& host, int command)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    const TMenuItem* menuItem = window.Menu() ? window.Menu()->FindByCommand(command) : nullptr;
    const std::string title = menuItem ? ReduceMenuText(menuItem->text).substr(0, kTitleLength) : std::string();
    InfoItem* item = state.scenario ? FindCommandItem(*state.scenario, command) : nullptr;
    // Free findings go through Show, which counts them and reports missing information itself.
    // Costed ones go through ShowAndCharge, so the report has to be made here.
    if (!IsCostedFieldCommand(command)) {
        Show(host, item, title);
        return;
    }
    if (ShowAndCharge(&window, *state.session, item, title) == InfoOutcome::NoInformation)
        ReportNoInformation(host, title);
}

// Tests the scenario and the session once for the actions below, most of which use them without
// checking again.
void PerformFieldAction(CaseHost& host, int command)
{
    CaseState& state = host.Case();
    if (!state.scenario || !state.session)
        return;
    // The insect and collect ranges are tested first, then the look and cut-into commands.
    // Whatever remains is treated as a plain information item, so a new kind of action needs its
    // own branch before the last one.
    if (command >= cmd::FirstInsects && command <= cmd::SoilInsects)
        InspectInsects(host, command);
    else if (command >= cmd::FirstCollect && command < cmd::CollectSoil)
        CollectPlantPart(host, command);
    else if (IsLookCommand(command))
        LookAtPart(host, command);
    else if (IsCutIntoCommand(command))
        CutIntoPart(host, command);
    else
        ShowInformationItem(host, command);
}

void ExamineSoil(CaseHost& host)
{
    CaseState& state = host.Case();
    TWindow& window = host.Window();
    if (!state.scenario || !state.session)
        return;
    const std::string caption = Compose(composed::kLookClosely, {"Examine Soil"});
    SoilRecord* soil = state.scenario->soil ? &*state.scenario->soil : nullptr;
    // Unlike a plant part's popup, the soil's actions are unlocked only when a finding was really
    // shown. Soil without a close-look finding leaves the menu as it is.
    if (Show(host, soil && soil->examineClosely ? &*soil->examineClosely : nullptr, caption) == InfoOutcome::Shown) {
        if (TMenu* action = host.GetActionMenu()) {
            UnlockSoil(*action);
            window.DrawMenuBar();
        }
    }
}

}  // namespace quil
