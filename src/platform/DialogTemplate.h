// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialog templates as data: one definition per dialog, read by every platform.
// Coordinates are dialog units (a quarter of the average character width
// across, an eighth of the character height down), so layouts follow the font.

#include <string>
#include <vector>

namespace quil {

enum class TControlKind {
    Static,       // a text label; id -1 when nothing addresses it
    Edit,
    ListBox,
    ComboBox,     // drop-down list
    PushButton,
    RadioButton,
    CheckBox,
    GroupBox,     // a decorative frame
    Icon,
};

struct TControlTemplate {
    TControlKind kind = TControlKind::Static;
    int id = -1;
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Edits.
    bool multiLine = false;
    bool readOnly = false;
    // Shows text only: ignores typing, mouse presses and double clicks, keeps
    // the caret hidden and the arrow pointer.
    bool readOnlyView = false;
    bool autoVerticalScroll = false;
    int maxLength = 0;  // 0: no limit
    // Buttons.
    bool defaultButton = false;
    bool groupStart = false;  // first radio button of a group
    // Common.
    bool disabled = false;
    bool notify = true;      // list boxes report selection changes and double clicks
    // List boxes whose rows are the program's own words (the collected parts),
    // shown translated in this context; rows of a case's words have none.
    const char* rowsContext = nullptr;
    // Views whose lines are the program's words among a case's (the
    // debriefing's headings and totals): each line that is a text of the
    // program in this context is shown translated, the others as written.
    const char* linesContext = nullptr;
    bool centred = false;    // statics
    bool path = false;       // statics: one line cut in its middle, shown whole on demand
};

struct TDialogTemplate {
    int id = 0;
    std::string name;  // a few dialogs are also addressed by name
    std::string caption;
    int width = 0;   // dialog units
    int height = 0;
    bool centredOnScreen = false;  // the template places it in the screen's centre
    std::vector<TControlTemplate> controls;
};

}  // namespace quil
