// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a scenario: choosing it, reading it, and building the field's menu
// bar pruned to what the scenario holds.

#include <algorithm>

#include "scenario/CropTypes.h"
#include "resources/MenuPruning.h"
#include "app/QuilWindow.h"
#include "app/ScenarioListDialog.h"
#include "app/ScenarioPictureWindow.h"
#include "app/ScenarioTypeDialog.h"
#include "field/FieldActions.h"
#include "widgets/ReadOnlyTextView.h"
#include "notepad/NotepadWindow.h"
#include "notepad/OpenNotepad.h"
#include "resources/CommandIds.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/FieldMenus.h"
#include "resources/Menus.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TextDecoding.h"
#include "resources/ComposedTexts.h"

namespace quil {

namespace {

// Takes the main window from one scenario to the next. LoadScenario asks for a crop type and then
// a file, while LoadScenarioFile works out the type from a given path; both give up the old
// scenario first and meet in OpenChosenScenario. That reads the file into the window's scenario
// member, on which the menu building, the pruning and the pictures all depend. The choice travels
// in cropType and scenarioPath, so both must be set before OpenChosenScenario runs.
constexpr std::size_t kTitleLength = 39;
constexpr int kAuthorLength = 40;
constexpr int kAcknowledgementsLength = 1000;

}  // namespace

void QuilWindow::ResetToNoScenario()
{
    printer.reset();
    DestroyScenario(scenario);
    if (session) {
        // A new session carries over only the name and number, so the trainee stays signed in
        // while everything else recorded for the old scenario goes. With it goes the old session's
        // raw pointer to the scenario destroyed just above.
        auto fresh = std::make_unique<TraineeSession>();
        fresh->traineeName = session->traineeName;
        fresh->studentNumber = session->studentNumber;
        session = std::move(fresh);
    }
    ResetWindowState();
    ShutDownScenarioWindows();
    // The sponsor's logo belongs to the scenario given up.
    description.clear();
    ReplaceGraphics({});
    SetMenu(LoadMenuResource(kMainMenu));
    SetCaption(kMainCaption);
    DrawMenuBar();
}

void QuilWindow::ShutDownScenarioWindows()
{
    // The notepad's text is the trainee's own: it goes only when its
    // unsaved-changes question agrees, else it stays open into the next scenario.
    std::vector<TWindow*> closing;
    // Only a notepad is asked whether it can close. The windows are gathered before any is
    // destroyed, because destroying one could change the list being walked.
    for (const auto& child : Children())
        if (!dynamic_cast<NotepadWindow*>(child.get()) || child->CanClose())
            closing.push_back(child.get());
    for (TWindow* child : closing)
        child->Destroy();
}

void QuilWindow::LoadScenario()
{
    // Results must be saved before the reset, which replaces the session they come from.
    if (scenarioLoaded)
        SaveResultsWithName();
    preliminaryEntered = false;
    finalEntered = false;
    ResetToNoScenario();

    // Cancelling here or in the file list leaves the window with no scenario, since the old one is
    // already gone.
    if (ScenarioTypeDialog(this, typeSelection).Execute() != IDOK)
        return;
    const CropType& crop = CropTypeFromSelection(typeSelection);
    cropType = static_cast<std::int16_t>(crop.id);
    // The path member does double duty: it enters the list dialog as the crop's file mask and must
    // hold the chosen file by the time OpenChosenScenario reads it.
    scenarioPath = crop.fileMask;
    if (ScenarioListDialog(this, scenarioPath).Execute() != IDOK)
        return;
    OpenChosenScenario();
}

void QuilWindow::LoadScenarioFile(const std::string& path)
{
    ResetToNoScenario();
    const CropType* crop = CropTypeForFileName(path);
    // The type can only come from the file name here, so a name that fits no crop type ends the
    // load, with the previous scenario already closed.
    if (!crop) {
        ShowMessage(this, Compose(composed::kNoCropType, {path}), "Error");
        return;
    }
    cropType = static_cast<std::int16_t>(crop->id);
    scenarioPath = path;
    OpenChosenScenario();
}

void QuilWindow::OpenChosenScenario()
{
    scenario = CreateScenario();
    const std::int16_t result = ReadScenario(*scenario, scenarioPath);
    // A scenario that was not read completely is destroyed again, and scenarioLoaded is never set
    // for it.
    if (result != kReadDone) {
        ShowMessage(this,
                    result == kReadOldVersion
                        ? Compose(composed::kOldVersion, {scenarioPath})
                        : std::string("Could not open file."),
                    "Error");
        DestroyScenario(scenario);
        return;
    }
    scenarioLoaded = 1;
    BuildFieldMenuBar();
    session->scenarioFileName = scenarioPath;
    // The window keeps ownership; the session only borrows the pointer, so the two must be
    // replaced together, as ResetToNoScenario does.
    session->scenario = scenario.get();
    // The titles are taken from the full menu, before pruning can change it.
    RecordActionMenuTitles();
    PruneMenus();
    // A notepad that stayed open through the reset still needs its item greyed on the newly built
    // menu bar.
    if (notepadOpen)
        SetNotepadItemGreyed(*this, true);
    DrawMenuBar();
    if (scenario->sponsorGraphics)
        ShowScenarioGraphics();
    ShowInformationItem(*this, cmd::InitialScenarioInformation);
    // The sponsor's picture, still up above the field view, takes the
    // keyboard so that a key can close it as a click does.
    for (const auto& child : Children()) {
        if (dynamic_cast<ScenarioPictureWindow*>(child.get()) && child->IsCreated())
            child->SetFocus();
    }
}

void QuilWindow::BuildFieldMenuBar()
{
    // The lookup is used unchecked, so cropType must hold the id of a known crop type; both
    // loading methods take it from one.
    const CropType& crop = *FindCropType(cropType);
    auto action = LoadFieldActionMenu(crop.actionMenu);
    SetCaption(crop.caption);
    TMenu* bar = Menu();
    bar->GreyByCommand(cmd::Exit, false);
    bar->GreyByCommand(cmd::LoadScenario, true);
    InsertFieldPopups(*bar, std::move(action));
    // The item joins whichever popup is last once the field popups are in, and only if there is an
    // author or acknowledgement to show.
    if (!scenario->author.empty() || !scenario->acknowledgements.empty())
        bar->PopupAt(bar->ItemCount() - 1)->AppendItem("&About This Scenario", cmd::AboutThisScenario);
    DrawMenuBar();
}

void QuilWindow::RecordActionMenuTitles()
{
    TMenu* action = GetActionMenu();
    // The smaller count keeps the loop inside both the menu and the title array.
    const int popups = std::min(action->ItemCount(), kActionMenuTitleCount);
    for (int i = 0; i < popups; ++i)
        actionMenuTitles[i] = ReduceMenuText(action->ItemAt(i)->text.substr(0, kTitleLength));
}

void QuilWindow::PruneMenus()
{
    PruneActionMenu(*GetActionMenu(), *scenario);
    TMenu* bar = Menu();
    TMenu* ask = bar->PopupAt(kFieldAsk);
    // When the pruning reports true, the whole popup goes. Deleting by position moves later popups
    // along, so this comes last.
    if (ask && PruneAskMenu(*ask, *scenario))
        bar->DeleteByPosition(kFieldAsk);
}

void QuilWindow::ShowScenarioGraphics()
{
    description.clear();
    ReplaceGraphics({});
    // The case's pictures are read out as the case's phrase.
    const std::string phrase = DecodeText(scenario->phrase);
    if (scenario->startupImage != kNotYetSelected) {
        auto* picture = AdoptChild(std::make_unique<ScenarioPictureWindow>(this, scenario->startupImage));
        picture->description = phrase;
        // The picture is already a child at this point, so one that has no bitmap or cannot be
        // created must be destroyed here.
        if (!static_cast<ScenarioPictureWindow*>(picture)->Loaded() || !picture->Create())
            picture->Destroy();
    }
    if (scenario->logoImage == kNotYetSelected)
        return;
    std::optional<TBitmap> logo = Platform().LoadBitmap(scenario->logoImage);
    if (!logo)
        return;
    const TRect client = ClientRect();
    // Centred across and a fortieth of the screen's client height above the bottom edge: in an 800
    // by 600 client area at 0, 0, with a screen client height of 800, a 100 by 50 logo lands at
    // 350, 530.
    const int x = client.x + (client.width - logo->width) / 2;
    const int y = client.y + client.height - logo->height - Platform().ScreenMetrics().fullScreenClientHeight / 40;
    description = phrase;
    AddGraphic(TGraphic{*logo, x, y});
}

void QuilWindow::ScenarioCredits()
{
    if (!scenario)
        return;
    CentredDialog credits(this, DialogTemplate(kScenarioCreditsDialog));
    credits.Attach<ReadOnlyTextView>(kAuthorView, kAuthorLength)->SetText(DecodeText(scenario->author));
    credits.Attach<ReadOnlyTextView>(kAcknowledgementsView, kAcknowledgementsLength)
        ->SetText(DecodeText(scenario->acknowledgements));
    credits.Execute();
}

}  // namespace quil
