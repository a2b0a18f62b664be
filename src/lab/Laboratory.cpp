#include "lab/Laboratory.h"

#include "app/QuilWindow.h"
#include "debrief/DiagnosisEntry.h"
#include "field/CollectedLists.h"
#include "field/Collection.h"
#include "field/InformationDisplay.h"
#include "field/UnlockRules.h"
#include "lab/LabBench.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"

namespace quil {

namespace {

constexpr int kAskPosition = 3;
constexpr int kAskAboutPosition = 0;
constexpr int kLastPhoneQuestion = 546;

// After the first visit the field is closed but for quantitative assessment.
void CloseFieldInvestigation(QuilWindow& window)
{
    TMenu* bar = window.Menu();
    TMenu* ask = bar->ItemCount() > kAskPosition && bar->ItemAt(kAskPosition)->text == "&Ask"
                     ? bar->PopupAt(kAskPosition)
                     : nullptr;
    CloseFieldInvestigation(window.GetActionMenu(), ask);
}

}  // namespace

std::unique_ptr<TMenu> LabMenuFor(const Scenario& scenario)
{
    auto menu = LoadMenuResource(kLabMenu);
    const int phone = menu->FindByReducedText("Phone Grower");
    TMenu* askAbout = menu->PopupAt(phone)->PopupAt(kAskAboutPosition);
    for (int command = cmd::FirstGrowerAnswer; command <= kLastPhoneQuestion; ++command)
        if (!FindCommandItem(scenario, command))
            askAbout->DeleteByCommand(command);
    if (askAbout->ItemCount() == 0)
        menu->DeleteByPosition(phone);
    if (!FindCommandItem(scenario, cmd::ResearchWeather))
        menu->DeleteByPosition(menu->FindByReducedText("Weather"));
    return menu;
}

namespace {

// Answers heard over the phone come without pictures or videos.
void DropGrowerMedia(Scenario& scenario)
{
    for (int command = cmd::FirstGrowerAnswer; command <= cmd::LastGrowerAnswer; ++command) {
        if (InfoItem* item = FindCommandItem(scenario, command)) {
            item->pictureFile = kNotYetSelected;
            item->videoFile = kNotYetSelected;
        }
    }
}

void OpenBench(QuilWindow& window)
{
    auto made = std::make_unique<LabBench>(&window, *window.session, [&window] { window.labWindow = nullptr; });
    TWindow* bench = window.AdoptChild(std::move(made));
    if (!bench->Create()) {
        bench->Destroy();
        ShowMessage(&window, "Could not create window", "Error");
        return;
    }
    window.labWindow = bench;
    bench->SetFocus();
}

}  // namespace

void EnterLab(QuilWindow& window)
{
    if (!window.scenario || !window.session)
        return;
    if (!AnythingCollected(*window.session)) {
        ShowMessage(&window, "No items have been collected.", "Collection");
        return;
    }
    if (!EnterPreliminaryDiagnosis(window))
        return;
    CloseFieldInvestigation(window);
    CloseCollectedItems(window);
    window.savedCaption = window.Caption();
    window.SetCaption(window.savedCaption + " - In the Lab");
    window.savedFieldMenu = window.SetMenu(LabMenuFor(*window.scenario));
    window.DrawMenuBar();
    DropGrowerMedia(*window.scenario);
    if (InfoItem* initial = FindCommandItem(*window.scenario, cmd::InitialLabInformation))
        ShowInformation(&window, initial, "Initial Lab Information");
    OpenBench(window);
}

void ExitLab(QuilWindow& window)
{
    if (!window.savedFieldMenu)
        return;
    if (window.labWindow)
        window.labWindow->Destroy();
    window.labWindow = nullptr;
    window.SetMenu(std::move(window.savedFieldMenu));
    window.SetCaption(window.savedCaption);
    if (window.session)
        UnlockNematodeCount(*window.Menu(), window.session->nematodesExtracted != 0);
    window.DrawMenuBar();
}

}  // namespace quil
