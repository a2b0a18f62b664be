// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Menus as data: a tree of popups and items. Windows hold their menu bar as a
// TMenu and the platform rebuilds what it shows from it on DrawMenuBar.

#include <memory>
#include <string>
#include <vector>

namespace quil {

class TMenu;

struct TMenuItem {
    std::string text;
    int command = 0;  // 0 for separators and popups
    bool greyed = false;
    bool checked = false;
    bool separator = false;
    std::unique_ptr<TMenu> popup;

    bool IsPopup() const { return popup != nullptr; }
};

class TMenu {
public:
    TMenu() = default;
    TMenu(const TMenu& other);
    TMenu& operator=(const TMenu& other);
    TMenu(TMenu&&) = default;
    TMenu& operator=(TMenu&&) = default;

    TMenu& AppendItem(std::string text, int command, bool greyed = false);
    TMenu& AppendSeparator();
    TMenu& AppendPopup(std::string title, std::unique_ptr<TMenu> popup);
    void InsertPopup(int position, std::string title, std::unique_ptr<TMenu> popup);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    TMenuItem* ItemAt(int position);
    const TMenuItem* ItemAt(int position) const;
    TMenu* PopupAt(int position);
    const TMenu* PopupAt(int position) const;
    // Command of the item at a position, 0 for separators and popups.
    int CommandAt(int position) const;

    // By command, searching popups too, as the platform does.
    TMenuItem* FindByCommand(int command);
    const TMenuItem* FindByCommand(int command) const;
    bool DeleteByCommand(int command);
    bool DeleteByPosition(int position);
    bool GreyByCommand(int command, bool greyed);
    bool CheckByCommand(int command, bool checked);

    // Position of the first item whose reduced text equals the reduced text
    // given; -1 when there is none.
    int FindByReducedText(const std::string& text) const;
    // The popup that holds an item with the command, directly; its position
    // or -1.
    int FindPopupHolding(int command) const;

private:
    std::vector<TMenuItem> items_;
};

// A menu text reduced to letters, blanks and "/": "&Examine Leaves..." gives
// "Examine Leaves".
std::string ReduceMenuText(const std::string& text);

}  // namespace quil
