// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dialog with one control of every kind, for tests of how the widgets
// follow the controls and hand input back. It records the commands and
// notifications that reach it.

#include <functional>
#include <utility>
#include <vector>

#include "widgets/FilteredEdit.h"
#include "platform/Dialog.h"
#include "resources/ControlBuilders.h"

namespace quil::testing {

// Failure messages in DialogLayoutTest print this id to name the dialog, next to the ids of the
// program's own dialogs.
inline constexpr int kControlsDialog = 9001;

// The ids start at 10, clear of 1 and 2, which the template gives to OK and Cancel as plain
// numbers.
enum ControlsDialogIds : int {
    kNameLabel = 10,
    kLettersEdit = 11,  // letters only, at most 8
    kNotesEdit = 12,    // multi-line, printable, keeps Enter, at most 40
    kReadOnlyView = 13,
    kList = 14,
    kCombo = 15,
    kUrgentCheck = 16,
    kRadioOne = 17,
    kRadioTwo = 18,
    kRadioOther = 19,  // a group of its own
    kLaterButton = 20,  // disabled in the template
};

// Each limit goes both into the template and to the FilteredEdit attached in the constructor, so
// the two agree on it.
inline constexpr int kLettersMax = 8;
inline constexpr int kNotesMax = 40;

inline TDialogTemplate ControlsTemplate()
{
    using namespace build;
    TDialogTemplate d;
    d.id = kControlsDialog;
    d.caption = "Controls";
    d.width = 230;
    d.height = 190;

    TControlTemplate view = Edit(kReadOnlyView, 125, 8, 95, 48, 0, true);
    view.readOnly = true;
    view.text = "Shown, not edited";
    TControlTemplate list;
    list.kind = TControlKind::ListBox;
    list.id = kList;
    list.x = 10, list.y = 64, list.width = 100, list.height = 48;
    // Starts as a copy of the list and keeps its x and width; kind, id, y and height are replaced.
    // The list ends at 64 + 48 = 112, so the combo at 120 stands clear of it.
    TControlTemplate combo = list;
    combo.kind = TControlKind::ComboBox;
    combo.id = kCombo;
    combo.y = 120, combo.height = 60;
    auto button = [](TControlKind kind, int id, const char* text, int y, bool groupStart) {
        TControlTemplate c;
        c.kind = kind;
        c.id = id;
        c.text = text;
        c.x = 130, c.y = y, c.width = 80, c.height = 10;
        c.groupStart = groupStart;
        return c;
    };
    // The frame gets no id, so tests find its widget by type.
    TControlTemplate frame;
    frame.kind = TControlKind::GroupBox;
    frame.text = "Choices";
    frame.x = 122, frame.y = 60, frame.width = 98, frame.height = 76;
    TControlTemplate later = Button(kLaterButton, "&Later", 110, 168);
    later.disabled = true;

    // The order matters for the radio buttons: One opens a group, Two follows without groupStart
    // and joins it, and Other opens the next. A button put between them could change who excludes
    // whom.
    d.controls = {
        Label("Name:", 10, 10, 40, 8, kNameLabel),
        Edit(kLettersEdit, 55, 8, 60, 12, kLettersMax),
        Edit(kNotesEdit, 10, 26, 105, 30, kNotesMax, true),
        view,
        list,
        combo,
        button(TControlKind::CheckBox, kUrgentCheck, "&Urgent", 72, false),
        button(TControlKind::RadioButton, kRadioOne, "One", 88, true),
        button(TControlKind::RadioButton, kRadioTwo, "Two", 100, false),
        button(TControlKind::RadioButton, kRadioOther, "Other", 116, true),
        frame,
        Button(1, "OK", 10, 168, 40, 14, true),
        Button(2, "Cancel", 60, 168),
        later,
    };
    return d;
}

// The template, made once: a dialog refers to its template while it lives.
inline const TDialogTemplate& ControlsTemplateRef()
{
    static const TDialogTemplate definition = ControlsTemplate();
    return definition;
}

class ControlsDialog : public TDialog {
public:
    explicit ControlsDialog(TWindow* parent = nullptr) : TDialog(parent, ControlsTemplateRef())
    {
        // The filters are attached before any Create(), so the edits have them from the first key
        // on.
        Attach<FilteredEdit>(kLettersEdit, CharClass::Letters, kLettersMax);
        Attach<FilteredEdit>(kNotesEdit, CharClass::Printable, kNotesMax);
    }

    // Recorded before the handler runs, so a handler that looks at the list finds its own
    // notification there.
    void EvNotify(int controlId, TNotification notification) override
    {
        notifications.emplace_back(controlId, notification);
        if (onNotify)
            onNotify(controlId, notification);
    }

    std::vector<int> commands;
    std::vector<std::pair<int, TNotification>> notifications;
    std::function<void(ControlsDialog&)> onSetup;
    std::function<void(int, TNotification)> onNotify;

protected:
    // Recorded before the base class acts, since OK and Cancel close a modeless dialog there. The
    // record is a member of this object, so it can still be read once the window is gone.
    bool HandleCommand(int commandId) override
    {
        commands.push_back(commandId);
        return TDialog::HandleCommand(commandId);
    }
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        // The hook runs after the base setup. It is tested first because calling an empty
        // std::function throws.
        if (onSetup)
            onSetup(*this);
    }
};

}  // namespace quil::testing
