// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dialog built from a template, with its controls addressed by number. The
// controls hold the state (texts, enabled, checks, list rows); the platform
// shows them and reports input back. Data goes into the controls on set-up and
// comes out only on OK.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Window.h"

namespace quil {

class TDialog;

// Space and Enter: that key on a list's current row, which is its selection
// then. Press: a left-button press on a row, after the selection change it
// makes, so that a list can tell a pick by the mouse from a move by the keys.
enum class TNotification { SelectionChange, DoubleClick, Space, FocusLost, Press, Enter };

class TControl {
public:
    TControl(TDialog& dialog, const TControlTemplate& definition);
    virtual ~TControl() = default;

    int Id() const { return definition_.id; }
    TControlKind Kind() const { return definition_.kind; }
    const TControlTemplate& Definition() const { return definition_; }

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    bool IsEnabled() const { return enabled_; }
    void Enable(bool enabled);
    bool IsChecked() const { return checked_; }
    void SetCheck(bool checked);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

    // List boxes and drop-down lists.
    void AddString(const std::string& row);
    // Replaces all rows at once and clears the selection.
    void SetRows(std::vector<std::string> rows);
    void ClearList();
    int Count() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::string>& Rows() const { return rows_; }
    int Selection() const { return selection_; }  // -1 when none
    void SetSelection(int row);
    std::string SelectedText() const;

    // Typing. What a typed character puts into the text: itself, nothing
    // (dropped), or a replacement such as a line break for Enter.
    virtual std::string FilterChar(char32_t typed);
    // The Enter key: true when this control takes it rather than the
    // dialog's default button.
    virtual bool TakesEnterKey() const { return false; }
    // Applies a typed character at the end of the text, as a keyboard would.
    void TypeChar(char32_t typed);
    // What typed or pasted characters put into the text when it keeps `kept`
    // characters besides the selection they replace: each as FilterChar lets
    // it through, a CR LF pair being one line break, within the maximum
    // length. Beyond it a paste is cut to fit and a key is refused, with a beep.
    std::string Admit(std::u32string_view typed, std::size_t kept, bool paste);

    // State changed by the platform's widget itself (the user edited, picked,
    // checked); no echo back to the platform.
    void SetTextFromPlatform(const std::string& text) { text_ = text; }
    void SetCheckFromPlatform(bool checked);
    void SetSelectionFromPlatform(int row) { selection_ = row; }

    // Radio buttons: the buttons of this one's group, in template order.
    std::vector<TControl*> RadioGroup() const;

protected:
    TDialog& dialog_;

private:
    void Changed();

    TControlTemplate definition_;
    std::string text_;
    bool enabled_;
    bool checked_ = false;
    int maxLength_;
    std::vector<std::string> rows_;
    int selection_ = -1;
};

class TDialog : public TWindow {
public:
    // The template outlives the dialog: resources keep theirs for the program's life.
    TDialog(TWindow* parent, const TDialogTemplate& definition);
    ~TDialog() override;

    // Runs the dialog modally; returns the value it ended with.
    int Execute();
    // Ends a modal dialog with a result; a modeless one closes.
    void EndDialog(int result);
    bool IsModal() const { return modal_; }
    int Result() const { return result_; }

    const TDialogTemplate& Template() const { return *template_; }
    TControl* Control(int id);
    const TControl* Control(int id) const;
    // Controls in template order.
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    // Replaces a control's behaviour (FilteredEdit, ReadOnlyTextView...).
    template <class C, class... Args>
    C* Attach(int id, Args&&... args);

    // Run by the platform once the dialog's window exists (modal or modeless).
    void SetupWindow() override;

    // Input routed back from the platform.
    virtual void EvNotify(int controlId, TNotification notification);
    // The close box of a modal dialog is Cancel; without a close box the
    // request is ignored.
    void EvClose() override;

    void Beep();

protected:
    bool HandleCommand(int commandId) override;
    virtual void Ok();
    virtual void Cancel();
    // Data transfer: into the controls on set-up, out of them on OK.
    virtual void TransferIn() {}
    virtual void TransferOut() {}

private:
    friend class TControl;
    void ControlChanged(int id);

    const TDialogTemplate* template_;
    std::vector<std::unique_ptr<TControl>> controls_;
    bool modal_ = false;
    int result_ = 0;
};

template <class C, class... Args>
C* TDialog::Attach(int id, Args&&... args)
{
    for (auto& control : controls_) {
        if (control->Id() == id) {
            auto replacement = std::make_unique<C>(*this, control->Definition(), std::forward<Args>(args)...);
            C* raw = replacement.get();
            control = std::move(replacement);
            return raw;
        }
    }
    return nullptr;
}

}  // namespace quil
