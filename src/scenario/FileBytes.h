#pragma once
// Whole-file reads and writes in binary, without newline translation.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

// The file's bytes, at most limit of them, or nothing when it cannot be
// opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit);

// False when the file cannot be written completely; a partly written regular
// file is removed.
bool WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace quil
