// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help file, opened at the keyword of the window that asks.

namespace quil {

inline constexpr const char* kHelpFile = "quil.hlp";

}  // namespace quil
