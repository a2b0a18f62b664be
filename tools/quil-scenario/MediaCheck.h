#pragma once
// Whether the program can show a picture or play a clip that a scenario names.

#include <filesystem>
#include <optional>
#include <string>

namespace quil {

enum class MediaKind { Picture, Video };

// What the trainee would meet, or empty when the file serves. Without a
// folder only the name itself is judged.
std::string MediaProblem(MediaKind kind, const std::string& name, const std::optional<std::filesystem::path>& folder);

}  // namespace quil
