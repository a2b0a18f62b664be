// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole-file reads and writes in binary, without newline translation.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

// The file opened for reading in binary, or null unless the name leads to a
// regular file. A FIFO, device or folder is refused without waiting for a
// writer at its other end, and nothing can replace the file between the check
// and the opening.
std::FILE* OpenRegularFile(const std::string& path);
// The same as a file descriptor for read(), or -1 with the reason in problem
// when one is asked for ("not a regular file", or the system's words); the
// caller closes it.
int OpenRegularFileDescriptor(const std::string& path, std::string* problem = nullptr);

// The file's bytes, at most limit of them, or nothing when it is no regular
// file or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit);

// False when the file cannot be written completely; a partly written regular
// file is removed.
bool WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace quil
