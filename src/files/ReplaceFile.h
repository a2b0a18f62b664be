// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a whole file so that the name always holds either the previous file
// or the complete new one, never a part of it.

#include <string>
#include <string_view>

namespace quil {

enum class FilePlacement {
    Written,
    NameTaken,  // only when placing without replacing: the name exists now
    Failed,
};

// The bytes go to a temporary file beside the target ("<name>.part<pid>-<n>",
// its own for each process and save), which is made read-only, synced to the
// disk and renamed over the target only once it was written and closed
// without error; the folder is synced after the rename, so that a power cut
// leaves the old file or the new one, never an empty one. Temporary files
// that killed saves of the name left are removed first. On any failure the
// temporary file is removed, the previous file is left as it was, the result
// is false and errno tells why.
bool ReplaceWithReadOnlyFile(const std::string& fileName, std::string_view bytes);

// The same, leaving the new file writable.
bool ReplaceFileAtomically(const std::string& fileName, std::string_view bytes);

// The same, except that a name that exists at the moment of placing (whatever
// it is: a file, a folder, a dangling link) is never replaced: NameTaken, and
// nothing is left behind. Two writers racing for one name cannot both win.
FilePlacement CreateReadOnlyFile(const std::string& fileName, std::string_view bytes);

// For a text the user edits: written beside and renamed over the target as
// above, but not made read-only; an existing file keeps its permissions. A
// target that is read-only or no regular file is refused, as opening it for
// writing would be. A link is followed, so the file it names is replaced.
bool ReplaceFileContents(const std::string& fileName, std::string_view bytes);

}  // namespace quil
