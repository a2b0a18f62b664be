#include "field/FieldActions.h"

#include "app/QuilWindow.h"
#include "field/Collection.h"
#include "field/InformationDisplay.h"
#include "field/ShowInsectsDialog.h"
#include "field/UnlockRules.h"
#include "resources/CommandIds.h"

namespace quil {

namespace {

constexpr int kFirstQuantitative = 612;
constexpr int kLastQuantitative = 621;
constexpr std::size_t kTitleLength = 39;

void ReportNoInformation(QuilWindow& window, const std::string& caption)
{
    ShowMessage(&window, "No information entered.", caption);
}

// The title of the Action popup that holds the command: its text reduced,
// as it was recorded when the menu was loaded.
std::string PopupTitle(QuilWindow& window, int command)
{
    TMenu* action = window.GetActionMenu();
    const int position = action ? action->FindPopupHolding(command) : -1;
    if (position < 0)
        return {};
    return ReduceMenuText(action->ItemAt(position)->text).substr(0, kTitleLength);
}

// A free finding shown under the charging rule.
InfoOutcome Show(QuilWindow& window, InfoItem* item, const std::string& caption)
{
    const InfoOutcome outcome = ShowAndCount(&window, *window.session, item, caption);
    if (outcome == InfoOutcome::NoInformation)
        ReportNoInformation(window, caption);
    return outcome;
}

void LookAtPart(QuilWindow& window, int command)
{
    const std::string title = PopupTitle(window, command);
    const std::string caption = title + " Closely";
    if (TMenu* action = window.GetActionMenu()) {
        const int position = action->FindByReducedText(title);
        if (TMenu* popup = action->PopupAt(position)) {
            UnlockPartPopup(*popup);
            window.DrawMenuBar();
        }
    }
    PlantPart* part = FindPart(*window.scenario, command - cmd::FirstLook);
    Show(window, part && part->look ? &*part->look : nullptr, caption);
}

void CutIntoPart(QuilWindow& window, int command)
{
    const std::string caption = PopupTitle(window, command) + " - Cut Into";
    PlantPart* part = FindPart(*window.scenario, command - cmd::FirstCutInto);
    Show(window, part && part->cutInto ? &*part->cutInto : nullptr, caption);
}

void InspectInsects(QuilWindow& window, int command)
{
    InsectList* insects = nullptr;
    std::string caption;
    if (command == cmd::SoilInsects) {
        caption = "Soil - Insect";
        if (window.scenario->soil && window.scenario->soil->insects)
            insects = &*window.scenario->soil->insects;
    } else {
        caption = ActionPartName(window, command) + " - Insect";
        PlantPart* part = FindPart(*window.scenario, command - cmd::FirstInsects);
        if (part && part->insects)
            insects = &*part->insects;
    }
    if (!insects || insects->Count() == 0)
        return;  // the loaded menu offers no insects here
    if (ShowInsectsDialog(&window, *insects, *window.session, caption).Execute() != 1)
        return;
    CloseCollectedItems(window);
    ShowCollectedItems(window);
}

}  // namespace

bool IsCostedFieldCommand(int command)
{
    return command >= kFirstQuantitative && command <= kLastQuantitative;
}

std::string ActionPartName(QuilWindow& window, int command)
{
    const std::string title = PopupTitle(window, command);
    const std::size_t space = title.find(' ');
    return space == std::string::npos ? title : title.substr(space + 1);
}

void ShowInformationItem(QuilWindow& window, int command)
{
    const TMenuItem* menuItem = window.Menu() ? window.Menu()->FindByCommand(command) : nullptr;
    const std::string title = menuItem ? ReduceMenuText(menuItem->text).substr(0, kTitleLength) : std::string();
    InfoItem* item = window.scenario ? FindCommandItem(*window.scenario, command) : nullptr;
    if (!IsCostedFieldCommand(command)) {
        Show(window, item, title);
        return;
    }
    if (ShowAndCharge(&window, *window.session, item, title) == InfoOutcome::NoInformation)
        ReportNoInformation(window, title);
}

void PerformFieldAction(QuilWindow& window, int command)
{
    if (!window.scenario || !window.session)
        return;
    if (command >= cmd::FirstInsects && command <= cmd::SoilInsects)
        InspectInsects(window, command);
    else if (command >= cmd::FirstCollect && command < cmd::CollectSoil)
        CollectPlantPart(window, command);
    else if (IsLookCommand(command))
        LookAtPart(window, command);
    else if (IsCutIntoCommand(command))
        CutIntoPart(window, command);
    else
        ShowInformationItem(window, command);
}

void ExamineSoil(QuilWindow& window)
{
    if (!window.scenario || !window.session)
        return;
    const std::string caption = "Examine Soil Closely";
    SoilRecord* soil = window.scenario->soil ? &*window.scenario->soil : nullptr;
    if (Show(window, soil && soil->examineClosely ? &*soil->examineClosely : nullptr, caption) == InfoOutcome::Shown) {
        if (TMenu* action = window.GetActionMenu()) {
            UnlockSoil(*action);
            window.DrawMenuBar();
        }
    }
}

}  // namespace quil
