#pragma once
// Where the program finds what it brings, and the folder a trainee works in
// when the program is started from the desktop menu.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The build tree holds "data" and "scenarios" beside the program; an
// installation holds them in "../share/quillomar" from the program's "bin".
struct ProgramFolders {
    std::filesystem::path data;     // start-up pictures, help
    std::filesystem::path samples;  // the bundled sample scenarios and their media
};

ProgramFolders FindProgramFolders(const std::filesystem::path& programDirectory);

// Where the helper programs it starts (the GIF viewer) are looked for, in
// order: beside it, as in the build tree, then "../lib/quillomar" from an
// installed "bin".
std::vector<std::filesystem::path> HelperProgramFolders(const std::filesystem::path& programDirectory);

// The trainee's own folder under the home folder.
inline constexpr const char* kTraineeFolderName = "Quillomar";
// The samples once put in the trainee's folder, one a line: the name, a tab
// and a hash of the bytes copied, so that a sample the trainee deleted is not
// brought back and one they changed is told from one they did not. A name
// without a hash is a sample the trainee had a file of their own for, or one
// recorded by an earlier version, which kept names only.
inline constexpr const char* kSampleRecordName = ".quillomar-samples";

// Makes home/Quillomar when it is missing and puts in every bundled sample
// that was never put there before, without replacing a file of the trainee's.
// A sample given before and untouched since is replaced by its revision; one
// the trainee changed or deleted is left as it is. Empty when the folder
// cannot be made or is not a folder; then the text says why.
std::optional<std::filesystem::path> PrepareTraineeFolder(const std::filesystem::path& home,
                                                          const std::filesystem::path& samples,
                                                          std::string& problem);

}  // namespace quil
