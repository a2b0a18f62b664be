// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file system's directory listing: the names in one directory and what
// each names, read in one pass without a call per entry where the file
// system says the type itself.

#include <optional>
#include <string>
#include <vector>

namespace quil {

enum class TEntryKind { Directory, RegularFile, Other };

struct TDirectoryEntry {
    std::string name;
    TEntryKind kind = TEntryKind::Other;  // of what a symbolic link points to
};

// The entries of a directory in the order the file system returns them,
// without "." and ".."; nothing when it cannot be read.
std::optional<std::vector<TDirectoryEntry>> ReadDirectory(const std::string& path);

}  // namespace quil
