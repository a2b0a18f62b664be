#include "field/FieldActions.h"

#include "app/QuilWindow.h"
#include "field/Collection.h"
#include "field/InformationDisplay.h"
#include "field/ShowInsectsDialog.h"
#include "resources/CommandIds.h"

namespace quil {

namespace {

constexpr int kLastLook = 524;
constexpr int kLastCutInto = 585;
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

void Count(QuilWindow& window, InfoOutcome outcome, const std::string& caption)
{
    if (outcome == InfoOutcome::Shown)
        CountAction(*window.session);
    else if (outcome == InfoOutcome::NoInformation)
        ReportNoInformation(window, caption);
}

void LookAtPart(QuilWindow& window, int command)
{
    const std::string title = PopupTitle(window, command);
    const std::string caption = title + " Closely";
    if (TMenu* action = window.GetActionMenu()) {
        const int position = action->FindByReducedText(title);
        if (TMenu* popup = action->PopupAt(position)) {
            for (int i = 0; i < popup->ItemCount(); ++i)
                popup->ItemAt(i)->greyed = false;
            window.DrawMenuBar();
        }
    }
    PlantPart* part = FindPart(*window.scenario, command - cmd::FirstLook);
    Count(window, ShowInformation(&window, part && part->look ? &*part->look : nullptr, caption), caption);
}

void CutIntoPart(QuilWindow& window, int command)
{
    const std::string caption = PopupTitle(window, command) + " - Cut Into";
    PlantPart* part = FindPart(*window.scenario, command - cmd::FirstCutInto);
    Count(window, ShowInformation(&window, part && part->cutInto ? &*part->cutInto : nullptr, caption), caption);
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
    if (command < kFirstQuantitative || command > kLastQuantitative) {
        Count(window, ShowInformation(&window, item, title), title);
        return;
    }
    const InfoOutcome outcome = ShowCostedInformation(&window, item, title);
    if (outcome == InfoOutcome::Shown) {
        ChargeCost(*window.session, item->cost);
        CountAction(*window.session);
    } else if (outcome == InfoOutcome::NoInformation) {
        ReportNoInformation(window, title);
    }
}

void PerformFieldAction(QuilWindow& window, int command)
{
    if (!window.scenario || !window.session)
        return;
    if (command >= cmd::FirstInsects && command <= cmd::SoilInsects)
        InspectInsects(window, command);
    else if (command >= cmd::FirstCollect && command < cmd::CollectSoil)
        CollectPlantPart(window, command);
    else if (command >= cmd::FirstLook && command <= kLastLook)
        LookAtPart(window, command);
    else if (command >= cmd::FirstCutInto && command <= kLastCutInto)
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
    const InfoOutcome outcome =
        ShowInformation(&window, soil && soil->examineClosely ? &*soil->examineClosely : nullptr, caption);
    Count(window, outcome, caption);
    if (outcome == InfoOutcome::Shown) {
        if (TMenu* action = window.GetActionMenu()) {
            action->GreyByCommand(cmd::SoilInsects, false);
            action->GreyByCommand(cmd::CollectSoil, false);
            window.DrawMenuBar();
        }
    }
}

}  // namespace quil
