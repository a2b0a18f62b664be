// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The field's menu resources: the crop Action menus 1010 to 1028, the Ask
// menu 1005, and the field's menu bar that a loaded scenario gets.

#include <memory>

#include "platform/Menu.h"

namespace quil {

inline constexpr int kAskMenu = 1005;
inline constexpr int kFirstActionMenu = 1010;
inline constexpr int kLastActionMenu = 1028;

std::unique_ptr<TMenu> LoadActionMenu(int id);
std::unique_ptr<TMenu> LoadAskMenu();

// Menu bar positions of the field's popups.
enum FieldMenuPosition {
    kFieldFile = 0,
    kFieldShow = 1,
    kFieldAction = 2,
    kFieldAsk = 3,
    kFieldLab = 4,
    kFieldDiagnosis = 5,
    kFieldSolution = 6,
};

// Inserts the field's popups into the main menu bar: Show, the crop's Action
// popup given, Ask, Lab, Diagnosis and Solution.
void InsertFieldPopups(TMenu& bar, std::unique_ptr<TMenu> action);

// The name an Action menu gives the plant part of that number ("Leaves"), or
// null when the menu has no such part.
const char* ActionMenuPartName(int actionMenu, int partIndex);

}  // namespace quil
