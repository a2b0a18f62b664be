#pragma once
// A results file opened from the desktop: the class of its folder is shown
// with that result as the current row.

#include <filesystem>

namespace quil {

class ResultsWindow;

// False when the file is not among the results shown.
bool SelectResultFile(ResultsWindow& window, const std::filesystem::path& file);

}  // namespace quil
