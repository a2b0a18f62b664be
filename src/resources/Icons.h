// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Icon resources by number; windows without one show the program's own.

namespace quil {

inline constexpr int kNoteIcon = 3;  // "NOTEICON"

}  // namespace quil
