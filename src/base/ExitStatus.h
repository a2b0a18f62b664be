// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exit status that the tutors' command-line programs share; each program
// names its own failures beside it.

namespace quil {

inline constexpr int kExitOk = 0;

}  // namespace quil
