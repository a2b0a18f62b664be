// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A QMenuBar built from a menu tree: popups, command items (also at the top
// level), separators, greyed and checked items, "&" mnemonics.

#include <functional>

class QAction;
class QKeyEvent;
class QMenuBar;
class QObject;

namespace quil {

class TMenu;

// Each chosen command is handed to onCommand once the menu has closed, on
// the context's thread, as long as the context lives.
QMenuBar* BuildMenuBar(const TMenu& menu, QObject* context, std::function<void(int)> onCommand);

// The usable menus of the bar whose mnemonic is the letter of Alt and a
// letter; none for any other key.
int MenusForAltKey(const QMenuBar& bar, const QKeyEvent& event);

// Opens the first of those menus with its first usable item current, ready
// for Enter, as Alt and the letter does where the letter is not shared.
// Returns the menu's action, or null when there is none.
QAction* OpenMenuForAltKey(QMenuBar& bar, const QKeyEvent& event);

}  // namespace quil
