#pragma once
// Icon resources by number; windows without one show the program's own.

namespace quil {

inline constexpr int kNoteIcon = 3;  // "NOTEICON"

}  // namespace quil
