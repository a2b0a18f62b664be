#include "files/ProgramFolders.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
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

std::vector<fs::path> HelperProgramFolders(const fs::path& programDirectory)
{
    return {programDirectory, (programDirectory / ".." / "lib" / "quillomar").lexically_normal()};
}

namespace {

// FNV-1a over the file's bytes: enough to tell a trainee's edit from the
// copy that was given; nothing depends on it being hard to forge.
std::optional<std::string> HashOfFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::uint64_t hash = 14695981039346656037ULL;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ULL;
        }
        if (in.eof())
            break;
    }
    if (in.bad())
        return std::nullopt;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(text);
}

// Name to the hash of what was copied; an empty hash where none is known.
using SampleRecord = std::map<std::string, std::string>;

SampleRecord ReadRecord(const fs::path& record)
{
    SampleRecord entries;
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            entries[line];
        else
            entries[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return entries;
}

// Written whole under another name and then renamed, so that a full disk
// leaves the record as it was.
void WriteRecord(const fs::path& record, const SampleRecord& entries)
{
    const fs::path partial = record.parent_path() / (record.filename().string() + ".part");
    std::error_code error;
    {
        std::ofstream out(partial, std::ios::trunc);
        for (const auto& [name, hash] : entries)
            out << name << (hash.empty() ? "" : "\t" + hash) << '\n';
        out.flush();
        if (!out) {
            out.close();
            fs::remove(partial, error);
            return;
        }
    }
    fs::rename(partial, record, error);
    if (error)
        fs::remove(partial, error);
}

// Copied under a temporary name first, so a full disk never leaves half a
// sample under the real name. A new sample takes the name only when it is
// still free; a revision takes the place of the copy given before.
bool PlaceSample(const fs::path& source, const fs::path& target, bool replacing)
{
    std::error_code error;
    const fs::path partial = target.parent_path() / ("." + target.filename().string() + ".part");
    fs::remove(partial, error);
    bool placed = false;
    if (fs::copy_file(source, partial, error) && !error &&
        (replacing || (!fs::exists(target, error) && !error))) {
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
    SampleRecord record = ReadRecord(recordPath);
    const SampleRecord before = record;
    std::vector<fs::path> bundled;
    for (fs::directory_iterator it(samples, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            bundled.push_back(it->path());
    std::sort(bundled.begin(), bundled.end());

    for (const fs::path& sample : bundled) {
        const std::string name = sample.filename().string();
        const fs::path target = folder / name;
        const std::optional<std::string> revision = HashOfFile(sample);
        if (!revision)
            continue;
        const auto entry = record.find(name);
        if (entry == record.end()) {
            // A file of the trainee's under that name stays; the sample counts as given.
            if (fs::exists(target, error))
                record[name];
            else if (PlaceSample(sample, target, false))
                record[name] = *revision;
            // else tried again on the next start
            continue;
        }
        if (!fs::is_regular_file(target, error))
            continue;  // deleted by the trainee, or a folder of theirs now
        const std::optional<std::string> current = HashOfFile(target);
        if (!current)
            continue;
        if (*current == *revision) {
            // Also for an entry without a hash: the file is the bundled one,
            // so a later revision may take its place.
            entry->second = *revision;
            continue;
        }
        // Replaced only when the trainee's copy is byte for byte what was given.
        if (!entry->second.empty() && *current == entry->second && PlaceSample(sample, target, true))
            entry->second = *revision;
    }
    if (record != before)
        WriteRecord(recordPath, record);
    return folder;
}

}  // namespace quil
