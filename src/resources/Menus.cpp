#include "resources/Menus.h"

#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"

namespace quil {

namespace {

std::unique_ptr<TMenu> Popup()
{
    return std::make_unique<TMenu>();
}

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

std::unique_ptr<TMenu> LoadMenuResource(int id)
{
    switch (id) {
    case kNotepadMenu: return NotepadMenu();
    case kMainMenu: return MainMenu();
    case kAskMenu: return LoadAskMenu();
    case kPictureMenu: return PictureMenu();
    case kSolutionMenu: return SolutionMenu();
    default: return id >= kFirstActionMenu && id <= kLastActionMenu ? LoadActionMenu(id) : nullptr;
    }
}

}  // namespace quil
