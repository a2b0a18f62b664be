// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Menu resources by number.

#include <memory>

#include "platform/Menu.h"

namespace quil {

inline constexpr int kNotepadMenu = 1;  // "COMMANDS"
inline constexpr int kMainMenu = 1000;
inline constexpr int kLabMenu = 1001;
inline constexpr int kPictureMenu = 1004;
inline constexpr int kSolutionMenu = 1101;

// A fresh copy of the menu resource; null when there is none of that number.
std::unique_ptr<TMenu> LoadMenuResource(int id);

}  // namespace quil
