// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notepad/NotepadWindow.h"

#include <cerrno>

#include "resources/CommandIds.h"
#include "resources/HelpFile.h"
#include "resources/Icons.h"
#include "resources/Menus.h"
#include "files/FileError.h"
#include "files/ReplaceFile.h"
#include "resources/ComposedTexts.h"

namespace quil {

// Gives the user a text editor in its own window, with commands, saving and a question before
// unsaved text is lost. Commands arrive in HandleCommand, which closes the window, shows help or
// passes the work to the editor. Saving runs from Save through SaveAs, when no name is known yet,
// to WriteTo, the one place that clears the modified flag CanClose looks at. The editor lives from
// SetupWindow to EvDestroyed, so code outside that span must expect a null one.
TRect NotepadPlacement(const TScreenMetrics& metrics)
{
    // Integer division rounds down: a screen 1024 wide gives x 682 and width 341, one pixel short
    // of the right edge.
    return {2 * metrics.screenWidth / 3, 0, metrics.screenWidth / 3, metrics.screenHeight / 3};
}

NotepadWindow::NotepadWindow(TWindow* parent, std::function<void()> onClosed)
    : TWindow(parent, kNotepadCaption), onClosed_(std::move(onClosed))
{
    style.popup = true;
    style.maximizeBox = false;
    style.verticalScroll = true;
    style.horizontalScroll = false;
    style.icon = kNoteIcon;
    initialRect = NotepadPlacement(Platform().ScreenMetrics());
    SetMenu(LoadMenuResource(kNotepadMenu));
}

void NotepadWindow::SetupWindow()
{
    TWindow::SetupWindow();
    editor_ = Platform().CreateTextEditor(*this);
    SetCaption(kNotepadCaption);
}

bool NotepadWindow::CanClose()
{
    // Without an editor there is no text to lose, so the window may close unasked.
    if (!editor_ || !editor_->IsModified())
        return true;
    const std::string text = fileName_.empty() ? std::string("Untitled file has changed.  Save?")
                                               : "File \"" + fileName_ + "\" has changed.  Save?";
    switch (ShowMessage(this, text, "File Changed", TIcon::Question, TButtons::YesNoCancel)) {
    // Yes closes only if the save succeeds; a cancelled file dialog or a failed write keeps the
    // window and its text.
    case IDYES: return Save();
    case IDNO: return true;
    default: return false;
    }
}

bool NotepadWindow::HandleCommand(int commandId)
{
    // Exit and help come before the editor check because they need no editor.
    if (commandId == cmd::ExitNotepad) {
        CloseWindow();
        return true;
    }
    if (commandId == cmd::NotepadHelp) {
        Platform().ShowHelp(kHelpFile, "Notepad");
        return true;
    }
    if (!editor_)
        return false;
    switch (commandId) {
    // The outcome of a save is dropped here: the command counts as handled even when the user
    // cancels the file dialog.
    case cmd::FileSave: Save(); return true;
    case cmd::FileSaveAs: SaveAs(); return true;
    case cmd::EditUndo: editor_->Undo(); return true;
    case cmd::EditCut: editor_->Cut(); return true;
    case cmd::EditCopy: editor_->Copy(); return true;
    case cmd::EditPaste: editor_->Paste(); return true;
    case cmd::EditDelete: editor_->DeleteSelection(); return true;
    case cmd::EditClearAll: editor_->ClearAll(); return true;
    default: return false;
    }
}

bool NotepadWindow::Save()
{
    return fileName_.empty() ? SaveAs() : WriteTo(fileName_);
}

bool NotepadWindow::SaveAs()
{
    const std::optional<std::string> path = Platform().AskSaveFileName(this, kSaveNotepadCaption, fileName_);
    // The name changes only after a successful write, so a failed attempt leaves the earlier file
    // as the target of the next Save.
    if (!path || !WriteTo(*path))
        return false;
    fileName_ = *path;
    return true;
}

bool NotepadWindow::WriteTo(const std::string& path)
{
    // Written beside and renamed over: a full disk leaves the notes saved
    // before as they were, and the text stays here unsaved.
    if (!ReplaceFileContents(path, editor_->Text())) {
        ShowMessage(this, Compose(composed::kFileNotSaved, {path, FileErrorText(errno)}), "Error");
        return false;
    }
    editor_->SetModified(false);
    return true;
}

void NotepadWindow::EvDestroyed()
{
    // The editor goes first, so Editor() is already null while the callback runs.
    editor_.reset();
    // Calling an empty std::function would throw, hence the test.
    if (onClosed_)
        onClosed_();
}

}  // namespace quil
