// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Dialog.h"

#include <stdexcept>

#include "base/Utf8.h"

namespace quil {

// Holds the state of a dialog and its controls apart from the widgets that show it. Setters on a
// control store the value and then call Changed, which goes through the dialog to its peer, while
// the FromPlatform variants take over what the widget already shows. Typed text passes through
// FilterChar and Admit before it reaches the stored text. A dialog builds its controls from the
// template, fills them in SetupWindow, and ends through Ok or Cancel in EndDialog.
TControl::TControl(TDialog& dialog, const TControlTemplate& definition)
    : dialog_(dialog),
      definition_(definition),
      text_(definition.text),
      enabled_(!definition.disabled),
      maxLength_(definition.maxLength)
{
}

void TControl::Changed()
{
    dialog_.ControlChanged(Id());
}

void TControl::SetText(const std::string& text)
{
    text_ = maxLength_ > 0 ? Utf8Truncate(text, static_cast<std::size_t>(maxLength_)) : text;
    Changed();
}

void TControl::Enable(bool enabled)
{
    enabled_ = enabled;
    Changed();
}

void TControl::SetCheck(bool checked)
{
    SetCheckFromPlatform(checked);
    Changed();
}

void TControl::SetCheckFromPlatform(bool checked)
{
    checked_ = checked;
    // Radio buttons of one group exclude each other.
    if (!checked || Kind() != TControlKind::RadioButton)
        return;
    // The other buttons are reported here even when the platform made the change; the button
    // itself is reported only by SetCheck.
    for (TControl* radio : RadioGroup()) {
        if (radio != this && radio->checked_) {
            radio->checked_ = false;
            radio->Changed();
        }
    }
}

std::vector<TControl*> TControl::RadioGroup() const
{
    // A group runs from a button marked as its start to the next such button;
    // other controls between them (frames, labels) do not end it.
    if (Kind() != TControlKind::RadioButton)
        return {};
    std::vector<TControl*> group;
    bool own = false;
    for (const auto& control : dialog_.Controls()) {
        if (control->Kind() != TControlKind::RadioButton)
            continue;
        // With radio buttons A (start), B, C (start), D, asking for B collects A and B and stops
        // at C; asking for D drops A and B at C and returns C and D.
        if (control->Definition().groupStart) {
            if (own)
                break;
            group.clear();
        }
        group.push_back(control.get());
        own = own || control.get() == this;
    }
    return group;
}

void TControl::SetMaxLength(int maxLength)
{
    // Text already longer than the new limit stays; the limit applies to later SetText and Admit
    // calls.
    maxLength_ = maxLength;
    Changed();
}

void TControl::AddString(const std::string& row)
{
    rows_.push_back(row);
    Changed();
}

void TControl::SetRows(std::vector<std::string> rows)
{
    rows_ = std::move(rows);
    // The old index would point into rows that are gone.
    selection_ = -1;
    Changed();
}

void TControl::ClearList()
{
    rows_.clear();
    selection_ = -1;
    Changed();
}

void TControl::SetSelection(int row)
{
    selection_ = row >= 0 && row < Count() ? row : -1;
    Changed();
}

std::string TControl::SelectedText() const
{
    // Checked again because SetSelectionFromPlatform stores its row unchecked.
    return selection_ >= 0 && selection_ < Count() ? rows_[selection_] : std::string();
}

std::string TControl::FilterChar(char32_t typed)
{
    if (typed == '\r' || typed == '\n')
        return definition_.multiLine ? "\r\n" : "";
    return Utf8Encode(typed);
}

void TControl::TypeChar(char32_t typed)
{
    if (definition_.readOnly || definition_.readOnlyView)
        return;
    // Code 8 is the ASCII backspace. It bypasses Admit, so it still works when the text is at its
    // maximum length.
    if (typed == 8) {
        text_ = Utf8DropLast(text_);
        Changed();
        return;
    }
    // The character is appended and replaces nothing, so the whole present text counts as kept.
    const std::string insert = Admit(std::u32string_view(&typed, 1), Utf8Length(text_), false);
    if (insert.empty())
        return;
    text_ += insert;
    Changed();
}

std::string TControl::Admit(std::u32string_view typed, std::size_t kept, bool paste)
{
    // Each piece is one line break or one other character, never split.
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char32_t c = typed[i];
        // Skips the LF of a pair, so FilterChar sees one CR and yields one line break.
        if (c == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n')
            ++i;
        std::string piece = FilterChar(c);
        if (!piece.empty())
            pieces.push_back(std::move(piece));
    }
    std::string accepted;
    std::size_t length = kept;
    const auto limit = static_cast<std::size_t>(maxLength_);
    for (const std::string& piece : pieces) {
        const std::size_t pieceLength = Utf8Length(piece);
        // With a limit of 5 and 3 characters kept, pasting "abcd" gives "ab", while a key whose
        // replacement does not fit gives nothing.
        if (maxLength_ > 0 && length + pieceLength > limit) {
            dialog_.Beep();
            return paste ? accepted : std::string();
        }
        length += pieceLength;
        accepted += piece;
    }
    return accepted;
}

TDialog::TDialog(TWindow* parent, const TDialogTemplate& definition) : TWindow(parent, {}), template_(&definition)
{
    SetCaption(template_->caption);
    style.popup = true;
    style.sizable = false;
    initialRect.width = template_->width;
    initialRect.height = template_->height;
    // The loop's definition hides the constructor's parameter and stands for one control.
    for (const auto& definition : template_->controls)
        controls_.push_back(std::make_unique<TControl>(*this, definition));
}

TDialog::~TDialog() = default;

int TDialog::Execute()
{
    // Set before the call so that EndDialog and EvClose take their modal branches while the dialog
    // runs.
    modal_ = true;
    result_ = Platform().ExecuteDialog(*this);
    modal_ = false;
    return result_;
}

void TDialog::EndDialog(int result)
{
    result_ = result;
    // A modal dialog only asks its peer to end the loop, and Execute then returns; a modeless one
    // has no loop and is destroyed.
    if (modal_) {
        if (Peer())
            Peer()->EndModal(result);
    } else {
        Destroy();
    }
}

TControl* TDialog::Control(int id)
{
    // The first match in template order wins, so a shared id such as -1 reaches only the first
    // control that has it.
    for (auto& control : controls_)
        if (control->Id() == id)
            return control.get();
    return nullptr;
}

const TControl* TDialog::Control(int id) const
{
    for (const auto& control : controls_)
        if (control->Id() == id)
            return control.get();
    return nullptr;
}

void TDialog::SetupWindow()
{
    if (template_->centredOnScreen)
        CentreOnScreen();
    TransferIn();
}

void TDialog::EvNotify(int, TNotification) {}

void TDialog::EvClose()
{
    if (!style.systemMenu)
        return;
    if (modal_)
        EvCommand(IDCANCEL);
    else
        TWindow::EvClose();
}

bool TDialog::HandleCommand(int commandId)
{
    if (commandId == IDOK) {
        Ok();
        return true;
    }
    if (commandId == IDCANCEL) {
        Cancel();
        return true;
    }
    return false;
}

void TDialog::Ok()
{
    // A refusal keeps the dialog open with nothing transferred.
    if (!CanClose())
        return;
    // Must come before EndDialog, which destroys a modeless dialog.
    TransferOut();
    EndDialog(IDOK);
}

void TDialog::Cancel()
{
    // Asks neither CanClose nor TransferOut, so what was entered is not transferred.
    EndDialog(IDCANCEL);
}

void TDialog::Beep()
{
    Platform().Beep();
}

void TDialog::ControlChanged(int id)
{
    // Without a peer the change is merely stored, which lets controls be filled before the window
    // exists.
    if (Peer())
        Peer()->ControlChanged(id);
}

}  // namespace quil
