#pragma once
// Whole-file reads and writes in binary, without newline translation.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

// The file opened for reading in binary, or null unless the name leads to a
// regular file. A FIFO, device or folder is refused without waiting for a
// writer at its other end, and nothing can replace the file between the check
// and the opening.
std::FILE* OpenRegularFile(const std::string& path);

// A file's bytes in a buffer that is written once, by the reading itself.
struct FileContents {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view View() const { return {data.get(), size}; }
};

// The file's bytes, at most limit of them, or nothing when it is no regular
// file or cannot be read.
std::optional<FileContents> ReadFileContents(const std::string& path, std::size_t limit);
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit);

// False when the file cannot be written completely; a partly written regular
// file is removed.
bool WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace quil
