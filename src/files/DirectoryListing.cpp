// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/DirectoryListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

namespace quil {

namespace {

// Lists one directory and sorts its entries into directories, regular files and others.
// ReadDirectory takes the type from the directory entry where it can, and asks for the status,
// read through KindOfMode, only for links and unknown types.
TEntryKind KindOfMode(mode_t mode)
{
    if (S_ISDIR(mode))
        return TEntryKind::Directory;
    return S_ISREG(mode) ? TEntryKind::RegularFile : TEntryKind::Other;
}

}  // namespace

std::optional<std::vector<TDirectoryEntry>> ReadDirectory(const std::string& path)
{
    // The holder closes the directory on every return, and does not call closedir when opendir
    // gave null.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
    if (!dir)
        return std::nullopt;
    std::vector<TDirectoryEntry> entries;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        TEntryKind kind = TEntryKind::Other;
        if (entry->d_type == DT_DIR) {
            kind = TEntryKind::Directory;
        } else if (entry->d_type == DT_REG) {
            kind = TEntryKind::RegularFile;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // Links count as what they point to; some file systems give no type.
            struct stat status;
            // Flags of 0 follow a link to its target. If that fails, as for a dangling link, the
            // entry is still listed as Other.
            if (fstatat(dirfd(dir.get()), entry->d_name, &status, 0) == 0)
                kind = KindOfMode(status.st_mode);
        }
        // The name is copied because the next readdir may overwrite the entry it points into.
        entries.push_back({std::string(name), kind});
    }
    return entries;
}

}  // namespace quil
