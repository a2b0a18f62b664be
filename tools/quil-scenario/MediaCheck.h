// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the program can show a picture or play a clip that a scenario names.

#include <filesystem>
#include <optional>
#include <string>

namespace quil {

// A picture of an item may be a GIF, which goes to the viewer; the sponsor's
// pictures are bitmaps that the program draws itself.
enum class MediaKind { Picture, Bitmap, Video };

// What the trainee would meet, or empty when the file serves. Without a
// folder only the name itself is judged.
std::string MediaProblem(MediaKind kind, const std::string& name, const std::optional<std::filesystem::path>& folder);

}  // namespace quil
