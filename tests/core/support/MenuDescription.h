// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A menu tree as text, one item a line, popups indented: easy to compare
// whole menu bars and to read in a failure.

#include <string>

#include "platform/Menu.h"

namespace quil::test {

inline std::string DescribeMenu(const TMenu& menu, int depth = 0)
{
    std::string out;
    for (int i = 0; i < menu.ItemCount(); ++i) {
        const TMenuItem& item = *menu.ItemAt(i);
        out += std::string(depth * 2, ' ');
        if (item.separator)
            out += "-";
        else
            out += item.text + (item.IsPopup() ? "" : " " + std::to_string(item.command)) +
                   (item.greyed ? " greyed" : "") + (item.checked ? " checked" : "");
        out += "\n";
        if (item.IsPopup())
            out += DescribeMenu(*item.popup, depth + 1);
    }
    return out;
}

}  // namespace quil::test
