#pragma once
// Writes a whole file so that the name always holds either the previous file
// or the complete new one, never a part of it.

#include <string>
#include <string_view>

namespace quil {

// The bytes go to a temporary file beside the target ("<name>.part<n>"), which
// is made read-only and renamed over the target only once it was written,
// flushed and closed without error. On any failure the temporary file is
// removed, the previous file is left as it was, and the result is false.
bool ReplaceWithReadOnlyFile(const std::string& fileName, std::string_view bytes);

// The same, leaving the new file writable.
bool ReplaceFileAtomically(const std::string& fileName, std::string_view bytes);

}  // namespace quil
