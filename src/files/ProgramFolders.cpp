#include "files/ProgramFolders.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

namespace quil {

namespace fs = std::filesystem;

ProgramFolders FindProgramFolders(const fs::path& programDirectory)
{
    std::error_code ignored;
    const fs::path root = fs::is_directory(programDirectory / "data", ignored)
                              ? programDirectory
                              : (programDirectory / ".." / "share" / "quillomar").lexically_normal();
    return {root / "data", root / "scenarios"};
}

namespace {

std::set<std::string> ReadRecord(const fs::path& record)
{
    std::set<std::string> names;
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            names.insert(line);
    return names;
}

// Copied under a temporary name first, so a full disk never leaves half a
// sample under the real name; the real name is taken only when still free.
bool PlaceSample(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    const fs::path partial = target.parent_path() / ("." + target.filename().string() + ".part");
    fs::remove(partial, error);
    bool placed = false;
    if (fs::copy_file(source, partial, error) && !error && !fs::exists(target, error) && !error) {
        fs::rename(partial, target, error);
        placed = !error;
    }
    fs::remove(partial, error);
    return placed;
}

}  // namespace

std::optional<fs::path> PrepareTraineeFolder(const fs::path& home, const fs::path& samples, std::string& problem)
{
    const fs::path folder = home / kTraineeFolderName;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        problem = "The folder " + folder.string() + " cannot be made" + (error ? ": " + error.message() : ".");
        return std::nullopt;
    }

    const fs::path recordPath = folder / kSampleRecordName;
    std::set<std::string> record = ReadRecord(recordPath);
    std::vector<fs::path> bundled;
    for (fs::directory_iterator it(samples, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            bundled.push_back(it->path());
    std::sort(bundled.begin(), bundled.end());

    std::ofstream recordOut;
    for (const fs::path& sample : bundled) {
        const std::string name = sample.filename().string();
        if (record.count(name))
            continue;
        // A file of the trainee's under that name stays; the sample counts as given.
        if (!fs::exists(folder / name, error) && !PlaceSample(sample, folder / name))
            continue;  // tried again on the next start
        if (!recordOut.is_open())
            recordOut.open(recordPath, std::ios::app);
        recordOut << name << '\n';
        record.insert(name);
    }
    return folder;
}

}  // namespace quil
