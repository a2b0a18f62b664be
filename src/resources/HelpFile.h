#pragma once
// The help file, opened at the keyword of the window that asks.

namespace quil {

inline constexpr const char* kHelpFile = "quil.hlp";

}  // namespace quil
