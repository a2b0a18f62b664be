// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Short builders that keep the dialog tables readable.

#include <string>

#include "platform/DialogTemplate.h"

namespace quil::build {

// Builds control templates by value for the dialog tables. The builders for the kinds of control
// pass number, text, position and size through Placed and then set the few fields their kind
// needs; the other fields keep the defaults of TControlTemplate. TranslatedRows and Disabled take
// a finished template and return a changed copy, so they can wrap a builder inside a controls
// list.
inline TControlTemplate Placed(TControlKind kind, int id, std::string text, int x, int y, int width, int height)
{
    TControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}

// A label that code has to address needs a number of its own in place of the shared -1, as
// kConfirmedCost has.
inline TControlTemplate Label(std::string text, int x, int y, int width, int height = 8, int id = -1)
{
    return Placed(TControlKind::Static, id, std::move(text), x, y, width, height);
}

// The field starts without text. multiLine also turns on vertical scrolling.
inline TControlTemplate Edit(int id, int x, int y, int width, int height, int maxLength, bool multiLine = false)
{
    TControlTemplate c = Placed(TControlKind::Edit, id, {}, x, y, width, height);
    c.maxLength = maxLength;
    c.multiLine = multiLine;
    c.autoVerticalScroll = multiLine;
    return c;
}

// A text that shows a finding and takes no input.
inline TControlTemplate View(int id, int x, int y, int width, int height, int maxLength, bool multiLine = false)
{
    TControlTemplate c = Edit(id, x, y, width, height, maxLength, multiLine);
    c.readOnly = true;
    c.readOnlyView = true;
    return c;
}

// Width and height come before isDefault, so a default button has to spell out its size.
inline TControlTemplate Button(int id, std::string text, int x, int y, int width = 40, int height = 14,
                               bool isDefault = false)
{
    TControlTemplate c = Placed(TControlKind::PushButton, id, std::move(text), x, y, width, height);
    c.defaultButton = isDefault;
    return c;
}

// The group runs from the button with firstOfGroup true up to the next one that has it.
inline TControlTemplate Radio(int id, std::string text, int x, int y, int width, bool firstOfGroup)
{
    TControlTemplate c = Placed(TControlKind::RadioButton, id, std::move(text), x, y, width, 10);
    c.groupStart = firstOfGroup;
    return c;
}

inline TControlTemplate Frame(int id, int x, int y, int width, int height)
{
    return Placed(TControlKind::GroupBox, id, {}, x, y, width, height);
}

inline TControlTemplate List(int id, int x, int y, int width, int height)
{
    return Placed(TControlKind::ListBox, id, {}, x, y, width, height);
}

inline TControlTemplate TranslatedRows(TControlTemplate c, const char* context)
{
    c.rowsContext = context;
    return c;
}

inline TControlTemplate Disabled(TControlTemplate c)
{
    c.disabled = true;
    return c;
}

// The icon's name travels in the text field.
inline TControlTemplate Icon(std::string name, int x, int y)
{
    return Placed(TControlKind::Icon, -1, std::move(name), x, y, 20, 20);
}

}  // namespace quil::build
