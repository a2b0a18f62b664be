#pragma once
// Short builders that keep the dialog tables readable.

#include <string>

#include "platform/DialogTemplate.h"

namespace quil::build {

inline TControlTemplate Label(std::string text, int x, int y, int width, int height = 8, int id = -1)
{
    TControlTemplate c;
    c.kind = TControlKind::Static;
    c.id = id;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}

inline TControlTemplate Edit(int id, int x, int y, int width, int height, int maxLength, bool multiLine = false)
{
    TControlTemplate c;
    c.kind = TControlKind::Edit;
    c.id = id;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.maxLength = maxLength;
    c.multiLine = multiLine;
    c.autoVerticalScroll = multiLine;
    return c;
}

// An edit that only shows text (a ReadOnlyTextView's template).
inline TControlTemplate View(int id, int x, int y, int width, int height, int maxLength, bool multiLine = false)
{
    TControlTemplate c = Edit(id, x, y, width, height, maxLength, multiLine);
    c.readOnlyView = true;
    return c;
}

inline TControlTemplate Button(int id, std::string text, int x, int y, int width = 40, int height = 14,
                               bool isDefault = false)
{
    TControlTemplate c;
    c.kind = TControlKind::PushButton;
    c.id = id;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.defaultButton = isDefault;
    return c;
}

inline TControlTemplate Disabled(TControlTemplate c)
{
    c.disabled = true;
    return c;
}

inline TControlTemplate Icon(std::string name, int x, int y)
{
    TControlTemplate c;
    c.kind = TControlKind::Icon;
    c.text = std::move(name);
    c.x = x;
    c.y = y;
    c.width = 20;
    c.height = 20;
    return c;
}

}  // namespace quil::build
