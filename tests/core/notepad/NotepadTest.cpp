// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The trainee's notepad: opening it from the field's Show menu, its place on
// the screen, saving the notes, the unsaved-changes question, the edit
// commands, and the greying of "&Notepad" while it is open.

#include <sys/stat.h>

#include <filesystem>

#include "NotepadSession.h"
#include "notepad/OpenNotepad.h"
#include "resources/Icons.h"
#include "resources/Menus.h"
#include "support/FileSizeLimit.h"
#include "support/MenuDescription.h"

namespace quil {
namespace {

using test::DescribeMenu;
using test::NotepadSession;

using NotepadTest = NotepadSession;

// Takes the notepad through its life as the trainee meets it: opened from the field's menu, typed
// in, saved, asked about and closed. The tests send commands through the drawn menus and read the
// results from the scripted editor, the files on disk and the greyed state of the notepad's item.
// Questions, file dialogs and messages are scripted before the command that brings them up. The
// editor's modified flag links the tests: typing sets it, a successful save clears it, and closing
// asks only while it is set.
TEST_F(NotepadTest, OpensWithItsMenuAndCaptionAndGreysItsItem)
{
    NotepadWindow& notepad = OpenNotepad();
    EXPECT_EQ(notepad.Caption(), "Quillomar Notepad");
    EXPECT_EQ(notepad.Parent(), window.get());
    EXPECT_TRUE(notepad.FileName().empty());
    EXPECT_FALSE(notepad.style.maximizeBox);
    EXPECT_FALSE(notepad.style.horizontalScroll);
    EXPECT_TRUE(notepad.style.verticalScroll);
    EXPECT_EQ(notepad.style.icon, kNoteIcon);
    ASSERT_NE(platform.DrawnMenu(notepad), nullptr);
    EXPECT_EQ(DescribeMenu(*platform.DrawnMenu(notepad)),
              "&File\n"
              "  &Save 24333\n"
              "  Save &As ... 24334\n"
              "  &Exit Notepad 303\n"
              "&Edit\n"
              "  &Undo\tAlt+BkSp 24325\n"
              "  &Cut\tShift+Del 24320\n"
              "  C&opy\tIns 24321\n"
              "  &Paste\tShift+Ins 24322\n"
              "  &Delete\tDel 24323\n"
              "  C&lear All\tCtrl+Del 24324\n"
              "&Help\n"
              "  &Notepad Help 304\n");
    EXPECT_EQ(DescribeMenu(*MenuBar().PopupAt(1)),
              "&Collected Items 205\n"
              "&Initial Scenario Information 628\n"
              "&Running Totals 4487\n"
              "&Notepad 204 greyed\n");
    EXPECT_EQ(Editor().Text(), "");
    EXPECT_FALSE(Editor().IsModified());
}

TEST_F(NotepadTest, SitsInTheTopRightThirdOfTheScreen)
{
    struct Case {
        int width, height;
        TRect expected;
    };
    // Each value is rounded down by itself: 800 * 2 / 3 is 533 and 800 / 3 is 266, so the right
    // edge is 799, one short of the screen's 800. 767 / 3 likewise gives 255.
    for (const Case& c : {Case{800, 600, {533, 0, 266, 200}}, Case{1024, 768, {682, 0, 341, 256}},
                          Case{1366, 767, {910, 0, 455, 255}}}) {
        platform.metrics.screenWidth = c.width;
        platform.metrics.screenHeight = c.height;
        NotepadWindow& notepad = OpenNotepad();
        EXPECT_EQ(notepad.WindowRect(), c.expected) << c.width << "x" << c.height;
        // The place is worked out on opening, so each size needs a new notepad. Nothing was typed,
        // so the exit asks no question.
        ChooseInNotepad(cmd::ExitNotepad);
    }
}

TEST_F(NotepadTest, ClosingUnchangedAsksNothingAndEnablesItsItemAgain)
{
    OpenNotepad();
    Editor().Type("notes");
    // The text stays while the flag is cleared, which shows that closing goes by the flag and not
    // by whether there is text.
    Editor().SetModified(false);  // as after a save
    ChooseInNotepad(cmd::ExitNotepad);
    EXPECT_EQ(Notepad(), nullptr);
    EXPECT_FALSE(NotepadItemGreyed());
    OpenNotepad();
    EXPECT_EQ(Editor().Text(), "") << "a new notepad starts empty";
    // Goes straight to the window and not through ChooseInNotepad, so the test has to flush the
    // deleted windows itself.
    Notepad()->EvClose();  // the close box
    platform.FlushDeletedWindows();
    EXPECT_EQ(Notepad(), nullptr);
    EXPECT_FALSE(NotepadItemGreyed());
}

TEST_F(NotepadTest, TheUnsavedChangesQuestionOfAnUntitledText)
{
    struct Case {
        const char* name;
        int answer;
        std::optional<std::string> saveAs;  // answer to the file dialog after Yes
        bool closes;
        bool saved;
    };
    const std::string path = folder.Path("notes.txt");
    // Only "No" and a completed save close the notepad. Cancelling the file dialog after "Yes"
    // counts like "Cancel": nothing is written and the window stays.
    for (const Case& c : {Case{"No", IDNO, std::nullopt, true, false},
                          Case{"Cancel", IDCANCEL, std::nullopt, false, false},
                          Case{"Yes, named", IDYES, path, true, true},
                          Case{"Yes, naming cancelled", IDYES, std::nullopt, false, false}}) {
        SCOPED_TRACE(c.name);
        // "Yes, named" writes this file. Left in place, it would make the last case look saved.
        std::filesystem::remove(path);
        // After "Cancel" the notepad is still open and is used again, while the other cases start
        // with a new one.
        if (!Notepad())
            OpenNotepad();
        // Removes the text that a cancelled case left behind. Typing afterwards sets the modified
        // flag, without which no question would come.
        Editor().SetText("");
        Editor().Type("Leaves spotted\r\nsoil wet");
        ExpectChangedQuestion("Untitled file has changed.  Save?", c.answer);
        if (c.answer == IDYES)
            platform.ExpectFileDialog("Save Notepad As", c.saveAs);
        ChooseInNotepad(cmd::ExitNotepad);
        platform.ExpectScriptDone();
        EXPECT_EQ(Notepad() == nullptr, c.closes);
        EXPECT_EQ(NotepadItemGreyed(), !c.closes);
        EXPECT_EQ(std::filesystem::exists(path), c.saved);
        if (c.saved) {
            // FileText reads in binary, so this also checks that the line end is written as the
            // same two characters.
            EXPECT_EQ(FileText(path), "Leaves spotted\r\nsoil wet");
        }
    }
}

TEST_F(NotepadTest, SaveAsNamesTheTextAndSaveWritesThereAgain)
{
    const std::string path = folder.Path("field.txt");
    OpenNotepad();
    Editor().Type("first");
    platform.ExpectFileDialog("Save Notepad As", path);
    ChooseInNotepad(cmd::FileSave);  // untitled: asks for a name first
    platform.ExpectScriptDone();
    EXPECT_EQ(Notepad()->FileName(), path);
    EXPECT_EQ(FileText(path), "first");
    EXPECT_FALSE(Editor().IsModified());

    Editor().Type(" and second");
    // No file dialog is scripted: the name taken by the first save must be used.
    ChooseInNotepad(cmd::FileSave);  // no dialog now
    EXPECT_EQ(FileText(path), "first and second");

    Editor().Type("!");
    // A text with a name is asked about by its path, and "Yes" then saves there without a file
    // dialog before closing.
    ExpectChangedQuestion("File \"" + path + "\" has changed.  Save?", IDYES);
    ChooseInNotepad(cmd::ExitNotepad);
    platform.ExpectScriptDone();
    EXPECT_EQ(Notepad(), nullptr);
    EXPECT_EQ(FileText(path), "first and second!");
}

TEST_F(NotepadTest, SaveAsCancelledKeepsTheNameAndTheChanges)
{
    const std::string path = folder.Path("kept.txt");
    OpenNotepad();
    Editor().Type("a");
    platform.ExpectFileDialog("Save Notepad As", path);
    ChooseInNotepad(cmd::FileSaveAs);
    // Typed after the first save, so the file holds "a" and the editor "ab". The cancelled dialog
    // must leave both as they are, and the flag set.
    Editor().Type("b");
    platform.ExpectFileDialog("Save Notepad As", std::nullopt);
    ChooseInNotepad(cmd::FileSaveAs);
    platform.ExpectScriptDone();
    EXPECT_EQ(platform.fileDialogStart, path) << "the dialog starts at the current name";
    EXPECT_EQ(Notepad()->FileName(), path);
    EXPECT_TRUE(Editor().IsModified());
    EXPECT_EQ(FileText(path), "a");
}

TEST_F(NotepadTest, AFileThatCannotBeWrittenIsReportedAndTheNotesStay)
{
    const std::string path = folder.Path("no-such-folder/notes.txt");
    OpenNotepad();
    Editor().Type("keep me");
    platform.ExpectFileDialog("Save Notepad As", path);
    platform.ExpectMessage("Could not save file " + path + ": the folder does not exist.", "Error")
        .WithIcon(TIcon::Exclamation);
    ChooseInNotepad(cmd::FileSaveAs);
    platform.ExpectScriptDone();
    EXPECT_TRUE(Notepad()->FileName().empty()) << "a name that failed is not taken";
    EXPECT_TRUE(Editor().IsModified());

    // Yes in the question, but the save fails: the notepad stays open.
    ExpectChangedQuestion("Untitled file has changed.  Save?", IDYES);
    // The name that failed was not kept, so the text is still untitled and "Yes" has to ask for
    // one again.
    platform.ExpectFileDialog("Save Notepad As", path);
    platform.ExpectMessage("Could not save file " + path + ": the folder does not exist.", "Error");
    ChooseInNotepad(cmd::ExitNotepad);
    platform.ExpectScriptDone();
    ASSERT_NE(Notepad(), nullptr);
    EXPECT_EQ(Editor().Text(), "keep me");
    EXPECT_TRUE(NotepadItemGreyed());
}

// A full disk while saving: the notes saved before stay whole on disk, and
// the new text stays in the window, unsaved, with nothing else left behind.
TEST_F(NotepadTest, AFailedSaveLeavesTheEarlierFileWhole)
{
    const std::string path = folder.Path("field.txt");
    OpenNotepad();
    Editor().Type("Scab on the older leaves.");
    platform.ExpectFileDialog("Save Notepad As", path);
    ChooseInNotepad(cmd::FileSaveAs);
    Editor().Type(" Spots also on the fruit.");
    // Counts the folder's entries so that a partly written or temporary file left by the failed
    // save shows up. The count afterwards needs new iterators, since a directory iterator can be
    // walked only once.
    const auto before = std::filesystem::directory_iterator(folder.Folder());
    const std::size_t entries = std::distance(before, std::filesystem::directory_iterator());

    platform.ExpectMessage("Could not save file " + path + ": the file is larger than this disk or account allows.",
                           "Error")
        .WithIcon(TIcon::Exclamation);
    {
        // The limit ends with this block, so the save inside fails while the checks and the second
        // save below run without it.
        test::FileSizeLimit limit(8);
        ChooseInNotepad(cmd::FileSave);
    }
    platform.ExpectScriptDone();
    EXPECT_EQ(FileText(path), "Scab on the older leaves.");
    EXPECT_EQ(Editor().Text(), "Scab on the older leaves. Spots also on the fruit.");
    EXPECT_TRUE(Editor().IsModified());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(entries));

    // The same command with the same text now succeeds, with no file dialog: the failure cost
    // neither the name nor the changes.
    ChooseInNotepad(cmd::FileSave);  // room again
    EXPECT_EQ(FileText(path), "Scab on the older leaves. Spots also on the fruit.");
    EXPECT_FALSE(Editor().IsModified());
}

// Saving again replaces the file's text only: its permissions stay, a link
// stays a link to it, and a folder is not written over.
TEST_F(NotepadTest, SavingKeepsWhatTheFileWas)
{
    namespace fs = std::filesystem;
    const std::string real = folder.Write("real.txt", "old");
    // Reading and writing for the owner alone. A save that put a newly made file in place of this
    // one without copying its permissions could open the notes to others.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    const std::string link = folder.Path("link.txt");
    fs::create_symlink(real, link);
    fs::create_directory(folder.Path("folder.txt"));

    OpenNotepad();
    Editor().Type("private notes");
    // Saves through the link. Replacing the link itself with a new file would leave "old" in
    // real.txt, and the link would be a link no more.
    platform.ExpectFileDialog("Save Notepad As", link);
    ChooseInNotepad(cmd::FileSaveAs);
    platform.ExpectScriptDone();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FileText(real), "private notes");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    platform.ExpectFileDialog("Save Notepad As", folder.Path("folder.txt"));
    platform.ExpectMessage("Could not save file " + folder.Path("folder.txt") + ": it is a folder.", "Error");
    ChooseInNotepad(cmd::FileSaveAs);
    platform.ExpectScriptDone();
    EXPECT_TRUE(fs::is_directory(folder.Path("folder.txt")));
    // The refused folder does not become the name, so the next save still goes to the link.
    EXPECT_EQ(Notepad()->FileName(), link);
}

TEST_F(NotepadTest, EditCommandsWorkOnTheSelectionAndTheClipboard)
{
    OpenNotepad();
    ScriptedTextEditor& editor = Editor();
    editor.Type("aphids on leaves");
    // The end is not included: positions 0 to 6 are "aphids " with its blank, which is why the
    // text left over starts at "on".
    editor.Select(0, 7);
    ChooseInNotepad(cmd::EditCut);
    EXPECT_EQ(editor.Text(), "on leaves");
    EXPECT_EQ(platform.clipboard, "aphids ");
    // An empty selection at the end of the nine characters, so the paste adds to the text and
    // replaces nothing.
    editor.Select(9, 9);
    ChooseInNotepad(cmd::EditPaste);
    EXPECT_EQ(editor.Text(), "on leavesaphids ");
    ChooseInNotepad(cmd::EditUndo);
    EXPECT_EQ(editor.Text(), "on leaves");
    editor.Select(3, 9);
    ChooseInNotepad(cmd::EditCopy);
    // Removes the selection just copied. Deleting must leave the clipboard alone, which still
    // holds "leaves" below.
    ChooseInNotepad(cmd::EditDelete);
    EXPECT_EQ(editor.Text(), "on ");
    EXPECT_EQ(platform.clipboard, "leaves");
    ChooseInNotepad(cmd::EditClearAll);
    EXPECT_EQ(editor.Text(), "");
    // Takes back only the last change, so the text returns to "on " and not to what it was before
    // the deletion.
    ChooseInNotepad(cmd::EditUndo);
    EXPECT_EQ(editor.Text(), "on ");
}

TEST_F(NotepadTest, HelpOpensAtItsKeyword)
{
    OpenNotepad();
    platform.ExpectHelp("Notepad");
    ChooseInNotepad(cmd::NotepadHelp);
    platform.ExpectScriptDone();
}

TEST_F(NotepadTest, ItsItemIsFoundByItsLettersWhereverTheFieldMenuIs)
{
    OpenNotepad();
    // The laboratory puts the field menu bar aside and shows its own.
    window->savedFieldMenu = window->SetMenu(LoadMenuResource(kMainMenu));
    // Closing has to enable the item in the bar that was put aside, as the window now shows
    // another one.
    ChooseInNotepad(cmd::ExitNotepad);
    EXPECT_FALSE(window->savedFieldMenu->FindByCommand(cmd::Notepad)->greyed);
}

TEST_F(NotepadTest, GivingUpTheScenarioAsksForTheNotesAndCancelKeepsThem)
{
    OpenNotepad();
    Editor().Type("notes");
    // Cancel keeps the notepad and its text, though the scenario was to be given up.
    ExpectChangedQuestion("Untitled file has changed.  Save?", IDCANCEL);
    window->ResetToNoScenario();
    platform.FlushDeletedWindows();
    platform.ExpectScriptDone();
    ASSERT_NE(Notepad(), nullptr);
    EXPECT_EQ(Editor().Text(), "notes");

    // The next scenario's menu bar greys the item of the notepad still open.
    ExpectChangedQuestion("Untitled file has changed.  Save?", IDCANCEL);
    // The notes are still unsaved, so going on to the next scenario asks again, and Cancel keeps
    // the notepad open through the load.
    auto s = CreateScenario();
    Load(*s);
    EXPECT_TRUE(NotepadItemGreyed());

    // "No" drops the notes, and this time the notepad closes along with the scenario.
    ExpectChangedQuestion("Untitled file has changed.  Save?", IDNO);
    window->ResetToNoScenario();
    platform.FlushDeletedWindows();
    platform.ExpectScriptDone();
    EXPECT_EQ(Notepad(), nullptr);
}

TEST_F(NotepadTest, ExitingTheProgramAsksForTheNotes)
{
    OpenNotepad();
    Editor().Type("notes");
    // The script follows the order of the exit: the question whether to leave, the results dialog
    // left with Escape, the warning about them, the end of the help, and the notes last. Cancel at
    // that last point must still stop the exit, although everything before it was agreed to.
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDYES);
    platform.ExpectDialog(kResultsNameDialog, std::nullopt, [](ScriptedDialog& d) { d.PressEscape(); });
    platform.ExpectMessage("Leave without saving your results?", "Please Note", IDYES);
    platform.ExpectHelpQuit();
    ExpectChangedQuestion("Untitled file has changed.  Save?", IDCANCEL);
    Choose(cmd::Exit);
    platform.ExpectScriptDone();
    EXPECT_FALSE(platform.quitRequested);
    EXPECT_NE(Notepad(), nullptr);
}

}  // namespace
}  // namespace quil
