// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/Menus.h"

#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"

namespace quil {

namespace {

// One question to put to the grower: the menu text, with "&" before its shortcut letter, and the
// command that choosing it sends.
struct PhoneQuestion {
    const char* text;
    int command;
};

// In the order the menu shows them, which is not the order of the numbers: 546 stands between 535
// and 536. The commands run from 532 to 546 without a gap, and each is used once.
constexpr PhoneQuestion kPhoneQuestions[] = {
    {"&Past Weather", 532}, {"&Fungicides", 533}, {"&Herbicides", 534}, {"&Insecticides", 535},
    {"&Nematicides", 546}, {"&Fertilizer", 536}, {"&Drainage", 537}, {"&Irrigation", 538},
    {"&Variety/Cultivar/Source", 539}, {"&Land Use History", 540}, {"&Neighbours' Crops", 541},
    {"&Grower Diagnosis", 542}, {"&Cultivation", 543}, {"&Changes in Management", 544},
    {"&History of Problem", 545},
};

// Serves for menu bars and popups alike, as both are a TMenu.
std::unique_ptr<TMenu> Popup()
{
    return std::make_unique<TMenu>();
}

// Each popup is filled first and then moved into the bar. After the move the local pointer no
// longer owns the menu, so items have to be added before it; the other builders here keep the same
// order.
std::unique_ptr<TMenu> MainMenu()
{
    auto file = Popup();
    file->AppendItem("&Load Scenario", cmd::LoadScenario).AppendSeparator().AppendItem("&Exit", cmd::Exit);
    auto help = Popup();
    help->AppendItem("&Help", cmd::Help).AppendSeparator().AppendItem("&About Quillomar", cmd::AboutQuillomar);
    auto bar = Popup();
    bar->AppendPopup("&File", std::move(file));
    bar->AppendPopup("&Help", std::move(help));
    return bar;
}

// The questions lie two levels below the bar: "Phone Grower" holds the one popup "Ask About ...",
// and the loop fills that from kPhoneQuestions. A question added to the table therefore appears
// here without further change.
std::unique_ptr<TMenu> LabMenu()
{
    auto exit = Popup();
    exit->AppendItem("Exit Lab", cmd::ExitLab);
    auto show = Popup();
    show->AppendItem("Running Totals", cmd::RunningTotals);
    auto askAbout = Popup();
    for (const auto& [text, command] : kPhoneQuestions)
        askAbout->AppendItem(text, command);
    auto phone = Popup();
    phone->AppendPopup("&Ask About ...", std::move(askAbout));
    auto weather = Popup();
    weather->AppendItem("Research Weather", cmd::ResearchWeather);
    auto help = Popup();
    help->AppendItem("&Help", cmd::LabHelp);
    auto bar = Popup();
    bar->AppendPopup("&Exit", std::move(exit));
    bar->AppendPopup("&Show", std::move(show));
    bar->AppendPopup("&Phone Grower", std::move(phone));
    bar->AppendPopup("&Weather", std::move(weather));
    bar->AppendPopup("&Help", std::move(help));
    return bar;
}

// "Close" stands in the bar itself, with no popup around it, so one choice is enough to send the
// command.
std::unique_ptr<TMenu> PictureMenu()
{
    auto bar = Popup();
    bar->AppendItem("&Close", cmd::ClosePicture);
    return bar;
}

// The debriefing's menu bar; it replaces the field's once the solution is shown.
std::unique_ptr<TMenu> SolutionMenu()
{
    auto file = Popup();
    file->AppendItem("&Print Results", cmd::PrintResults)
        .AppendItem("Select printer", cmd::SelectPrinter)
        .AppendItem("&Another Scenario ...", cmd::AnotherScenario)
        .AppendItem("&Exit Quillomar", cmd::ExitQuillomar);
    auto debriefing = Popup();
    debriefing->AppendItem("&Solution and Feedback", cmd::SolutionAndFeedback)
        .AppendItem("&Optimal Route", cmd::OptimalRoute)
        .AppendItem("&Recommended Action", cmd::RecommendedAction);
    auto help = Popup();
    help->AppendItem("&Feedback Help", cmd::FeedbackHelp);
    auto bar = Popup();
    bar->AppendPopup("&File", std::move(file));
    bar->AppendPopup("&Debriefing", std::move(debriefing));
    bar->AppendPopup("&Help", std::move(help));
    return bar;
}

// The notepad's; shortcuts stand after a tab, shown right-aligned.
std::unique_ptr<TMenu> NotepadMenu()
{
    auto file = Popup();
    file->AppendItem("&Save", cmd::FileSave)
        .AppendItem("Save &As ...", cmd::FileSaveAs)
        .AppendItem("&Exit Notepad", cmd::ExitNotepad);
    auto edit = Popup();
    // What follows the tab is text to show; no key is bound here, so a changed shortcut has to be
    // changed where the keys are handled as well. Copy and Clear All take their second letters as
    // shortcuts because Cut has the C.
    edit->AppendItem("&Undo\tAlt+BkSp", cmd::EditUndo)
        .AppendItem("&Cut\tShift+Del", cmd::EditCut)
        .AppendItem("C&opy\tIns", cmd::EditCopy)
        .AppendItem("&Paste\tShift+Ins", cmd::EditPaste)
        .AppendItem("&Delete\tDel", cmd::EditDelete)
        .AppendItem("C&lear All\tCtrl+Del", cmd::EditClearAll);
    auto help = Popup();
    help->AppendItem("&Notepad Help", cmd::NotepadHelp);
    auto bar = Popup();
    bar->AppendPopup("&File", std::move(file));
    bar->AppendPopup("&Edit", std::move(edit));
    bar->AppendPopup("&Help", std::move(help));
    return bar;
}

}  // namespace

// The single numbers are matched first. What remains is an action menu if it lies from
// kFirstActionMenu to kLastActionMenu, both included, and null otherwise. Callers have to expect
// the null, as LoadFieldActionMenu does. A menu changed after loading, by greying or pruning, does
// not affect the next load, since the builders here start from nothing at each call.
std::unique_ptr<TMenu> LoadMenuResource(int id)
{
    switch (id) {
    case kNotepadMenu: return NotepadMenu();
    case kMainMenu: return MainMenu();
    case kAskMenu: return LoadAskMenu();
    case kLabMenu: return LabMenu();
    case kPictureMenu: return PictureMenu();
    case kSolutionMenu: return SolutionMenu();
    default: return id >= kFirstActionMenu && id <= kLastActionMenu ? LoadActionMenu(id) : nullptr;
    }
}

}  // namespace quil
