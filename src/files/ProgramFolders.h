#pragma once
// Where the program finds what it brings, and the folder a trainee works in
// when the program is started from the desktop menu.

#include <filesystem>
#include <optional>
#include <string>

namespace quil {

// The build tree holds "data" and "scenarios" beside the program; an
// installation holds them in "../share/quillomar" from the program's "bin".
// The programs it starts (the GIF viewer) sit beside it in both.
struct ProgramFolders {
    std::filesystem::path data;     // start-up pictures, help
    std::filesystem::path samples;  // the bundled sample scenarios and their media
};

ProgramFolders FindProgramFolders(const std::filesystem::path& programDirectory);

// The trainee's own folder under the home folder.
inline constexpr const char* kTraineeFolderName = "Quillomar";
// Names of the samples once put in the trainee's folder, one a line, so a
// sample the trainee deleted is not brought back.
inline constexpr const char* kSampleRecordName = ".quillomar-samples";

// Makes home/Quillomar when it is missing and puts in every bundled sample
// that was never put there before, without replacing a file of the trainee's.
// Empty when the folder cannot be made or is not a folder; then the text
// says why.
std::optional<std::filesystem::path> PrepareTraineeFolder(const std::filesystem::path& home,
                                                          const std::filesystem::path& samples,
                                                          std::string& problem);

}  // namespace quil
