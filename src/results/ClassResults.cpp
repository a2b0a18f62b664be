// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ClassResults.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>
#include <string_view>
#include <system_error>

#include "results/MarkBook.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace fs = std::filesystem;

namespace {

// Goes through unsigned char because std::tolower is undefined for negative values, which bytes
// above 127 have where char is signed.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compares the last four characters in place, in either case of letters, without making a lowered
// copy, as it runs for each entry of a folder. A name of exactly those four characters passes too.
bool IsResultName(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const std::string_view end = name.substr(name.size() - 4);
    return end[0] == '.' && std::tolower(static_cast<unsigned char>(end[1])) == 'q' &&
           std::tolower(static_cast<unsigned char>(end[2])) == 'l' &&
           std::tolower(static_cast<unsigned char>(end[3])) == 'm';
}

// The last component of a name written on any system.
std::string BaseName(const std::string& name)
{
    // Both kinds of slash count, as the report may have been written on another system:
    // "cases\rust.scn" gives "rust.scn". A name ending in a slash gives an empty string, which
    // ScenarioLibrary::Find turns down.
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The two overloads let one comparison in Refresh take a path or a string. The view lasts no
// longer than the argument it was made from.
std::string_view Native(const fs::path& path)
{
    return path.native();
}

std::string_view Native(const std::string& text)
{
    return text;
}

// One integer holds the whole time, so two stamps can be compared directly: 2.5 seconds give
// 2'500'000'000. The seconds are widened before the multiplication, which would overflow in 32
// bits.
std::int64_t Nanoseconds(const struct timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::string Joined(const std::vector<std::string_view>& names)
{
    std::string joined;
    for (const std::string_view name : names) {
        if (!joined.empty())
            joined += "; ";
        joined += name;
    }
    return joined;
}

// The grade from the classed clues and the route; the clue indexes of the
// route are those of the walk that the classing followed.
Grade GradeOf(const ClassResult& result, const std::string& routeProblem)
{
    Grade grade;
    // The tests go from the most basic lack to the least: no scenario, clues not classed, no
    // route. Each early return leaves the clue counts at their defaults, and the standing tells
    // ClassCell and ClassCount not to show them as figures.
    if (!result.HasClues()) {
        grade.standing = Grade::Standing::NoScenario;
        grade.reason = result.scenarioProblem;
        return grade;
    }
    // Set before the test on classing, since it needs nothing but the report's total and the
    // route. A total of 120 against a route of 90 gives 30, and a total of 70 gives -20.
    if (result.route)
        grade.costOverRoute = result.report.totalCost - result.route->cost;
    if (!result.clues.Classed()) {
        grade.standing = Grade::Standing::NotClassed;
        grade.reason = result.clues.problem;
        return grade;
    }
    if (!result.route) {
        grade.standing = Grade::Standing::RouteNotKnown;
        grade.reason = routeProblem;
        return grade;
    }
    grade.standing = Grade::Standing::Graded;
    const std::vector<ClassedClue>& clues = result.clues.clues;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const ClassedClue& clue = clues[i];
        // Expected clues are counted out of those the report tells about. With five expected, of
        // which one is untold, three obtained and one missed, expectedUntold is 1, expectedOf 4
        // and expectedObtained 3. Clues the route does not expect count only when obtained,
        // together with their cost.
        if (result.route->Expects(i)) {
            if (clue.state == ClueState::Untold) {
                ++grade.expectedUntold;
                continue;
            }
            ++grade.expectedOf;
            if (clue.state == ClueState::Obtained)
                ++grade.expectedObtained;
        } else if (clue.state == ClueState::Obtained) {
            ++grade.unneededTests;
            grade.unneededCost += clue.cost();
        }
    }
    return grade;
}

// A whole number as written by std::to_string.
bool IsWholeNumber(const std::string& text)
{
    // The sign is left out of the digit test, and at least one digit has to follow it, so "-"
    // alone is not a number and "-20" is.
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A real number in a count column goes out unguarded; otherwise a cost over route of -20 would get
// an apostrophe and reach the spreadsheet as text. Count columns can also hold words, such as the
// reason why there is no figure, and those are guarded like other text.
std::string CsvCell(const std::string& cell, int column, CsvReader reader)
{
    if (reader == CsvReader::Spreadsheet && !(IsCountColumn(column) && IsWholeNumber(cell)))
        return CsvField(GuardedForSpreadsheet(cell));
    return CsvField(cell);
}

// Numbers each trainee's attempts on each case by date, telling each result
// whose numbers changed. One sort of the whole class, by trainee, case,
// date and file, rather than a map of groups.
template <class Told>
void NumberAttemptsOf(const std::vector<ClassResult*>& results, Told told)
{
    // The keys are made once for each result, as the sort would otherwise build them again at
    // every comparison.
    struct Keyed {
        std::string trainee;
        std::string caseKey;
        ClassResult* result;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(results.size());
    for (ClassResult* result : results)
        keyed.push_back({TraineeKey(*result), CaseKey(*result), result});
    // The places are sorted, not the keys, which are costly to move.
    std::vector<std::uint32_t> order(keyed.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    // The file comes last so that attempts with the same date still have a fixed order and keep
    // their numbers from one reading to the next.
    std::sort(order.begin(), order.end(), [&keyed](std::uint32_t left, std::uint32_t right) {
        const Keyed& a = keyed[left];
        const Keyed& b = keyed[right];
        if (const int by = a.trainee.compare(b.trainee); by != 0)
            return by < 0;
        if (const int by = a.caseKey.compare(b.caseKey); by != 0)
            return by < 0;
        if (const int by = a.result->report.sortableDate.compare(b.result->report.sortableDate); by != 0)
            return by < 0;
        return a.result->file < b.result->file;
    });
    const auto at = [&](std::size_t i) -> const Keyed& { return keyed[order[i]]; };
    // Takes one group at a time: the places from first up to end share trainee and case. A group
    // of three gets attempts 1, 2 and 3 of 3, and the next group starts at end.
    for (std::size_t first = 0; first < keyed.size();) {
        std::size_t end = first + 1;
        while (end < keyed.size() && at(end).trainee == at(first).trainee && at(end).caseKey == at(first).caseKey)
            ++end;
        for (std::size_t i = first; i < end; ++i) {
            ClassResult& result = *at(i).result;
            const int attempt = static_cast<int>(i - first + 1);
            const int attempts = static_cast<int>(end - first);
            // Only a changed number is written and told, so numbering an unchanged class again
            // calls told for nothing. Refresh depends on this to report just the results that
            // moved.
            if (result.attempt != attempt || result.attempts != attempts) {
                result.attempt = attempt;
                result.attempts = attempts;
                told(result);
            }
        }
        first = end;
    }
}

}  // namespace

namespace {

// A file that cannot be looked at gives the stamp with its defaults, so comparing stamps shows a
// file that came or went as well as one that was edited. Device and inode tell apart a file put in
// the place of another with the same size and time.
ScenarioLibrary::Stamp StampOf(const fs::path& file)
{
    ScenarioLibrary::Stamp stamp;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace

// Keeps the folders and reads nothing yet. The extra folders are searched in the order given,
// before the samples.
ScenarioLibrary::ScenarioLibrary(std::vector<fs::path> extraFolders, fs::path samplesFolder)
    : extraFolders_(std::move(extraFolders)), samplesFolder_(std::move(samplesFolder))
{
}

// The root decides how far up Folders climbs, so the answers remembered under another root are
// dropped. Loaded scenarios stay, as they are kept by their own path and not by where they were
// asked for.
void ScenarioLibrary::SetRoot(const fs::path& root)
{
    root_ = root.lexically_normal();
    lookups_.clear();
    last_.valid = false;
}

// Lists the places to search, nearest first: the result's own folder, the folders above it up to
// the root, the extra folders, the samples. With the root /class, a result in /class/a/b gives
// /class/a/b, /class/a, /class and then the rest.
std::vector<fs::path> ScenarioLibrary::Folders(const fs::path& resultFolder) const
{
    std::vector<fs::path> folders{resultFolder};
    // Up to the opened folder, and only when the result lies under it.
    const fs::path normal = resultFolder.lexically_normal();
    if (!root_.empty()) {
        const fs::path inside = normal.lexically_relative(root_);
        // An empty relative path means that the two have no common base, and a leading ".." that
        // the result lies outside the root. In both cases the folders above it are not searched.
        if (!inside.empty() && *inside.begin() != "..") {
            fs::path folder = normal;
            while (folder != root_ && folder.has_relative_path() && folder.parent_path() != folder) {
                folder = folder.parent_path();
                folders.push_back(folder);
            }
        }
    }
    folders.insert(folders.end(), extraFolders_.begin(), extraFolders_.end());
    if (!samplesFolder_.empty())
        folders.push_back(samplesFolder_);
    return folders;
}

// Answers from lookups_ when it can; otherwise the first folder holding a regular file of that
// name decides. If that file cannot be read, the answer is null with found and problem set, and no
// later folder is tried. The library owns the scenario, so the pointer is good until Forget.
const Scenario* ScenarioLibrary::Find(const fs::path& resultFolder, const std::string& scenarioFileName,
                                      fs::path& found, std::string& problem)
{
    found.clear();
    const std::string name = BaseName(scenarioFileName);
    // Only the last component counts, as the folders named in a report may be those of another
    // machine. An empty name, "." and ".." would lead to a folder and not to a file.
    if (name.empty() || name == "." || name == "..") {
        problem = kScenarioNotFound;
        return nullptr;
    }
    auto known = lookups_.find({resultFolder.native(), name});
    if (known != lookups_.end()) {
        found = known->second.first;
        // A null entry records that the search found nothing, which saves walking the folders
        // again for the next result that names the same scenario.
        const Entry* entry = known->second.second;
        problem = entry != nullptr ? entry->problem : kScenarioNotFound;
        return entry != nullptr ? entry->scenario.get() : nullptr;
    }
    for (const fs::path& folder : Folders(resultFolder)) {
        const fs::path candidate = folder / name;
        std::error_code error;
        if (!fs::is_regular_file(candidate, error))
            continue;
        // Links and ".." are resolved for the key, so a file reached from several result folders
        // is read once and shared.
        const fs::path key = fs::weakly_canonical(candidate, error);
        auto it = loaded_.find(key);
        if (it == loaded_.end()) {
            Entry entry;
            entry.scenario = CreateScenario();
            entry.path = candidate;
            entry.stamp = StampOf(candidate);  // before reading: a change meanwhile is seen later
            const std::int16_t outcome = ReadScenario(*entry.scenario, candidate.string());
            // A failed read is kept too, with its problem and stamp but without a scenario. It is
            // not tried again until Stale notices a change and Forget clears the entry.
            if (outcome != kReadDone) {
                entry.problem = outcome == kReadOldVersion ? "scenario of an old version" : "scenario cannot be read";
                entry.scenario.reset();
            }
            it = loaded_.emplace(key, std::move(entry)).first;
            // The address is taken after the entry has been moved into loaded_. Both byScenario_
            // and lookups_ point at entries there, so loaded_ has to be a container that leaves
            // its entries in place when it grows.
            if (it->second.scenario)
                byScenario_[it->second.scenario.get()] = &it->second;
        }
        found = candidate;
        problem = it->second.problem;
        lookups_[{resultFolder.native(), name}] = {candidate, &it->second};
        return it->second.scenario.get();
    }
    // Remembers the failure under the same key as a success. Stale searches for exactly these
    // again.
    lookups_[{resultFolder.native(), name}] = {fs::path(), nullptr};
    problem = kScenarioNotFound;
    return nullptr;
}

// Keeps the last answer in front of Find. Results read in path order mostly share folder and
// scenario name with the one before, and then no path or key has to be built.
const Scenario* ScenarioLibrary::FindForResult(const std::string& resultFile, const std::string& scenarioFileName,
                                               std::string& foundPath, std::string& foundName, std::string& problem)
{
    // A file directly under "/" keeps "/" as its folder, and a name without a slash gives an empty
    // folder.
    const std::size_t slash = resultFile.find_last_of('/');
    const std::string_view folder =
        slash == std::string::npos ? std::string_view() : std::string_view(resultFile).substr(0, slash == 0 ? 1 : slash);
    if (!last_.valid || last_.folder != folder || last_.name != scenarioFileName) {
        fs::path found;
        last_.scenario = Find(fs::path(folder), scenarioFileName, found,
                              last_.problem);
        last_.folder.assign(folder);
        last_.name = scenarioFileName;
        last_.path = found.string();
        last_.fileName = found.filename().string();
        last_.valid = true;
    }
    foundPath = last_.path;
    foundName = last_.fileName;
    problem = last_.problem;
    return last_.scenario;
}

// Prepared at the first request and shared afterwards. The key is the scenario's address, so
// clues_ has to be cleared together with loaded_: a scenario loaded later could get the same
// address and be given the clues of the old one.
std::shared_ptr<const ScenarioClues> ScenarioLibrary::Clues(const Scenario& scenario,
                                                            const std::string& scenarioFileName)
{
    std::shared_ptr<const ScenarioClues>& prepared = clues_[&scenario];
    if (!prepared)
        prepared = PrepareClues(scenario, scenarioFileName);
    return prepared;
}

// Reads the route summary at the first request and keeps the outcome, a failure as routeProblem.
// Null with an empty problem means that this library did not load the scenario.
std::shared_ptr<const RouteSummary> ScenarioLibrary::Route(const Scenario& scenario, std::string& problem)
{
    auto it = byScenario_.find(&scenario);
    if (it == byScenario_.end()) {
        problem.clear();
        return nullptr;
    }
    Entry& entry = *it->second;
    if (!entry.routeRead) {
        entry.routeRead = true;
        // Taken before the reading, so that a change made meanwhile shows as stale at the next
        // look.
        entry.routeStamp = StampOf(RouteSummaryPath(entry.path.string()));
        std::optional<RouteSummary> route = ReadRouteSummary(RouteSummaryPath(entry.path.string()), entry.routeProblem);
        if (route) {
            std::size_t clues = 0;
            // Counts the clues to check that every index in the summary exists: with 12 clues,
            // index 11 passes and 12 does not. An index beyond the end would be expected of the
            // trainee but not met by the loop in GradeOf, so the whole summary is refused.
            WalkImportantClues(scenario, [&](const ImportantClue&) { ++clues; });
            const bool fits = std::all_of(route->expected.begin(), route->expected.end(),
                                          [&](const RouteSummary::Clue& clue) { return clue.index < clues; });
            if (fits)
                entry.route = std::make_shared<const RouteSummary>(std::move(*route));
            else
                entry.routeProblem = "the route summary names clues the scenario does not have";
        }
    }
    problem = entry.routeProblem;
    return entry.route;
}

// True when a new reading could give other grades: a loaded scenario has changed or gone, its
// route summary has changed, appeared or gone, or a scenario that was not found now lies in one of
// its folders. A lookup that did find a file is judged by that file's stamp alone.
bool ScenarioLibrary::Stale() const
{
    for (const auto& [key, entry] : loaded_) {
        if (StampOf(entry.path) != entry.stamp)
            return true;
        if (entry.routeRead && StampOf(RouteSummaryPath(entry.path.string())) != entry.routeStamp)
            return true;
    }
    for (const auto& [where, found] : lookups_) {
        if (found.second != nullptr)
            continue;
        for (const fs::path& folder : Folders(fs::path(where.first))) {
            std::error_code error;
            if (fs::is_regular_file(folder / where.second, error))
                return true;
        }
    }
    return false;
}

// The other maps hold pointers to the entries of loaded_ or to its scenarios, so all are emptied
// together. Scenario pointers handed out before must not be used afterwards; clues and routes are
// shared pointers and live as long as some result holds them.
void ScenarioLibrary::Forget()
{
    last_.valid = false;
    lookups_.clear();
    clues_.clear();
    byScenario_.clear();
    loaded_.clear();
}

// The set sorts the folders and drops repeats. Folders of scenarios that could not be read are
// included, since those have an entry in loaded_ as well.
std::vector<fs::path> ScenarioLibrary::ScenarioFolders() const
{
    std::set<fs::path> folders(extraFolders_.begin(), extraFolders_.end());
    if (!samplesFolder_.empty())
        folders.insert(samplesFolder_);
    for (const auto& [key, entry] : loaded_)
        folders.insert(entry.path.parent_path());
    return {folders.begin(), folders.end()};
}

// Walks the tree with a list of pending folders in place of recursion. A folder that cannot be
// opened is told in unreadFolders and the walk goes on. Without withStatus, ordinary files are
// listed without time and size, which saves a status call for each; the reading of the file
// supplies them later.
std::vector<ListedFile> ListClassFolder(const fs::path& folder, std::vector<UnreadFile>& unreadFolders,
                                        bool withStatus)
{
    std::vector<ListedFile> files;
    // Paths are joined as strings: a path object per file would split each
    // into its components.
    std::vector<std::string> pending{folder.native()};
    const auto join = [](const std::string& parent, std::string_view name) {
        std::string joined;
        joined.reserve(parent.size() + 1 + name.size());
        joined = parent;
        // Keeps a folder that ends in a slash, such as "/", from getting a second one.
        if (!joined.empty() && joined.back() != '/')
            joined += '/';
        joined += name;
        return joined;
    };
    while (!pending.empty()) {
        const std::string current = std::move(pending.back());
        pending.pop_back();
        DIR* directory = ::opendir(current.c_str());
        if (directory == nullptr) {
            unreadFolders.push_back({fs::path(current), std::string("folder cannot be read: ") + std::strerror(errno)});
            continue;
        }
        const int descriptor = ::dirfd(directory);
        errno = 0;
        while (const struct dirent* entry = ::readdir(directory)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const bool result = IsResultName(name);
            // Folders are followed whatever their name, so one that is named like a result is
            // walked and not listed as a file.
            if (entry->d_type == DT_DIR) {
                pending.push_back(join(current, name));
                continue;
            }
            // Where the directory entry tells the type, other files are passed over without a
            // status call. Some file systems give DT_UNKNOWN, and a link says nothing about its
            // target, so both go on to the status below.
            if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK && !result)
                continue;
            if (entry->d_type == DT_REG && !withStatus) {
                files.push_back({join(current, name)});
                continue;
            }
            // A link is followed to a file, never into a folder.
            struct stat own {};
            if (::fstatat(descriptor, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // The status is the link's own, so a link to a folder does not count as a folder here.
            // Otherwise a link to a folder above would send the walk round in a circle.
            if (S_ISDIR(own.st_mode)) {
                pending.push_back(join(current, name));
                continue;
            }
            if (!result)
                continue;
            struct stat info = own;
            // A link whose target cannot be reached keeps its own status and stays in the list, so
            // the reader meets it and can give a reason.
            if (S_ISLNK(own.st_mode) && ::fstatat(descriptor, entry->d_name, &info, 0) != 0)
                info = own;
            if (S_ISDIR(info.st_mode))
                continue;
            files.push_back({join(current, name), Nanoseconds(info.st_mtim), static_cast<std::int64_t>(info.st_size)});
        }
        if (errno != 0)
            unreadFolders.push_back({fs::path(current), std::string("folder cannot be read: ") + std::strerror(errno)});
        ::closedir(directory);
    }
    // By place, then moved once: paths are costly to swap.
    std::vector<std::uint32_t> order(files.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    // Callers rely on the order by path: Refresh inserts at the end of its map at a first look and
    // later finds files by halving.
    std::sort(order.begin(), order.end(), [&files](std::uint32_t a, std::uint32_t b) {
        return files[a].path < files[b].path;
    });
    std::vector<ListedFile> sorted;
    sorted.reserve(files.size());
    for (const std::uint32_t i : order)
        sorted.push_back(std::move(files[i]));
    files = std::move(sorted);
    std::sort(unreadFolders.begin(), unreadFolders.end(),
              [](const UnreadFile& a, const UnreadFile& b) { return a.file < b.file; });
    return files;
}

// Gives the paths alone. The problem is the reason of the first unread folder in path order, and
// it is left untouched when all could be read.
std::vector<fs::path> ListResultFiles(const fs::path& folder, std::string& problem)
{
    std::vector<UnreadFile> unread;
    std::vector<fs::path> paths;
    for (ListedFile& file : ListClassFolder(folder, unread))
        paths.emplace_back(std::move(file.path));
    if (!unread.empty())
        problem = unread.front().reason;
    return paths;
}

namespace {

// What a result's folder and scenario name lead to, looked up once for the
// results that share them.
struct ScenarioFound {
    // Null when no readable scenario was found; then problem tells why and the clues and route are
    // null too.
    const Scenario* scenario = nullptr;
    std::string path;
    std::string problem;
    std::shared_ptr<const ScenarioClues> clues;
    std::shared_ptr<const RouteSummary> route;
    std::string routeProblem;
};

// The same ScenarioFound serves one file after another, so clues, route and route problem are
// cleared first. Without that, a result whose scenario is not found would carry the route of the
// one before it.
void LookUp(ScenarioLibrary& scenarios, const std::string& file, const std::string& scenarioFileName,
            ScenarioFound& found)
{
    std::string foundName;
    found.scenario = scenarios.FindForResult(file, scenarioFileName, found.path, foundName, found.problem);
    found.clues.reset();
    found.route.reset();
    found.routeProblem.clear();
    if (found.scenario != nullptr) {
        found.clues = scenarios.Clues(*found.scenario, foundName);
        found.route = scenarios.Route(*found.scenario, found.routeProblem);
    }
}

// look(file, scenarioFileName) gives the ScenarioFound of a report.
template <class Look>
bool ReadAndGrade(const std::string& file, Look&& look, ClassResult& result, std::string& reason, FileStamp* stamp,
                  bool summaryOnly)
{
    FileStamp read;
    // A summary's text is read into a buffer kept for the next file.
    thread_local std::string text;
    std::size_t feedbackStart = 0;
    // Two ways to the same grade. A whole reading keeps the report's texts and classes the clues
    // from the report; a summary reading leaves the text in the buffer and classes the part of it
    // from feedbackStart on.
    ResultParse parse =
        summaryOnly ? ReadResultSummary(file, &read, text, feedbackStart) : ReadResultFile(file, &read);
    // Handed back before the report is tested, so a refused file is remembered with its time and
    // size as well.
    if (stamp != nullptr)
        *stamp = read;
    if (!parse.report) {
        reason = parse.problem;
        return false;
    }
    result = ClassResult{};
    result.modified = read.modified;
    result.size = read.size;
    result.file = file;
    result.report = std::move(*parse.report);
    // A scenario that is not found is no failure: the result is kept, and GradeOf gives it the
    // standing that says so.
    const ScenarioFound& found = look(file, result.report.scenarioFileName);
    result.scenarioFile = found.path;
    result.scenarioProblem = found.problem;
    std::string routeProblem;
    if (found.scenario != nullptr) {
        result.casePhrase = found.scenario->phrase;
        result.clues = summaryOnly ? ClassifyFeedback(std::string_view(text).substr(feedbackStart), found.clues)
                                   : ClassifyClues(result.report, found.clues);
        result.route = found.route;
        routeProblem = found.routeProblem;
    } else {
        // Without the scenario its phrase is not known, so the bare file name stands for the case
        // in the tables.
        result.casePhrase = BaseName(result.report.scenarioFileName);
    }
    result.grade = GradeOf(result, routeProblem);
    // Clearing would keep the memory, so a buffer that has grown past 1 MiB is swapped for an
    // empty one. Otherwise a single large file would hold its space in this thread for all the
    // files after it.
    if (text.capacity() > (std::size_t{1} << 20))
        std::string().swap(text);
    return true;
}

}  // namespace

// Reads one file on its own; what is remembered between calls is kept in the library. False, with
// a reason, means that the file gave no report, and result is then left as it was.
bool ReadClassResult(const fs::path& file, ScenarioLibrary& scenarios, ClassResult& result, std::string& reason,
                     FileStamp* stamp, bool summaryOnly)
{
    ScenarioFound found;
    const auto look = [&](const std::string& path, const std::string& name) -> const ScenarioFound& {
        LookUp(scenarios, path, name, found);
        return found;
    };
    return ReadAndGrade(file.native(), look, result, reason, stamp, summaryOnly);
}

// Gives the places of expected clues the trainee missed, in clue order. Clues the report does not
// tell of are not among them. Without a charted grade and a route the list is empty. The views
// should be used while the result is still there.
std::vector<std::string_view> MissedExpectedClues(const ClassResult& result)
{
    std::vector<std::string_view> missed;
    if (!result.grade.Charted() || !result.route)
        return missed;
    const std::vector<ClassedClue>& clues = result.clues.clues;
    for (std::size_t i = 0; i < clues.size(); ++i)
        if (clues[i].state == ClueState::Missed && result.route->Expects(i))
            missed.push_back(clues[i].where());
    return missed;
}

// Picks by the same test that GradeOf counts with, so for a graded result the list is as long as
// grade.unneededTests.
std::vector<std::string_view> UnneededTestsDone(const ClassResult& result)
{
    std::vector<std::string_view> done;
    if (!result.grade.Charted() || !result.route)
        return done;
    const std::vector<ClassedClue>& clues = result.clues.clues;
    for (std::size_t i = 0; i < clues.size(); ++i)
        if (clues[i].state == ClueState::Obtained && !result.route->Expects(i))
            done.push_back(clues[i].where());
    return done;
}

// The student number identifies a trainee when there is one, and the name otherwise; a number of
// blanks counts as none. The first character keeps the two kinds apart: the number "12" gives
// "#12" and the name "12" gives "@12".
std::string TraineeKey(const ClassResult& result)
{
    const std::string& number = result.report.studentNumber;
    return number.find_first_not_of(' ') != std::string::npos ? "#" + number : "@" + result.report.traineeName;
}

// Folder and letter case are dropped, so "cases\RUST.scn" and "rust.scn" count as attempts at the
// same case.
std::string CaseKey(const ClassResult& result)
{
    return Lower(BaseName(result.report.scenarioFileName));
}

// Works on pointers, so the results stay in the order the caller has them; just their attempt
// numbers are written.
void NumberAttempts(std::vector<ClassResult>& results)
{
    std::vector<ClassResult*> all;
    all.reserve(results.size());
    for (ClassResult& result : results)
        all.push_back(&result);
    NumberAttemptsOf(all, [](const ClassResult&) {});
}

// Reads a class once, on the calling thread and with the full texts. Each listed file ends up
// either in results or in unread with its reason, after the folders that could not be read.
// Attempts are numbered last because they depend on the whole class.
ClassReading ReadClassFolder(const fs::path& folder, ScenarioLibrary& scenarios)
{
    ClassReading reading;
    scenarios.SetRoot(folder);
    const std::vector<ListedFile> files = ListClassFolder(folder, reading.unread, false);
    ScenarioFound found;
    const auto look = [&](const std::string& path, const std::string& name) -> const ScenarioFound& {
        LookUp(scenarios, path, name, found);
        return found;
    };
    for (const ListedFile& file : files) {
        ClassResult result;
        std::string reason;
        if (ReadAndGrade(file.path, look, result, reason, nullptr, false)) {
            reading.results.push_back(std::move(result));
        } else {
            reading.unread.push_back({fs::path(file.path), reason});
        }
    }
    NumberAttempts(reading.results);
    return reading;
}

// Drops the long texts of a result that is kept for the table alone. The first line of the final
// diagnosis stays, as ClassCell shows it. Clearing a string keeps its memory, hence the shrinking,
// and feedbackStart goes back to 0 because it is a place in the text that is now empty.
void KeepSummaryOnly(ClassResult& result)
{
    ResultReport& report = result.report;
    report.finalDiagnosis = FirstLineWithText(report.finalDiagnosis);
    for (std::string* text : {&report.text, &report.preliminaryDiagnosis, &report.preliminaryJustification,
                              &report.preliminaryRecommendation, &report.finalJustification,
                              &report.finalRecommendation}) {
        text->clear();
        text->shrink_to_fit();
    }
    report.feedbackStart = 0;
}

namespace {

// One file's reading for the class reader, done on any thread.
struct FileRead {
    // Null when the file was refused; reason then tells why, and the stamp shows which state of
    // the file was refused.
    std::shared_ptr<ClassResult> result;
    bool read = false;
    std::string reason;
    FileStamp stamp;
};

// Below this many files a class is read on the calling thread.
constexpr std::size_t kFilesPerThread = 64;
// More cores than this are not used, however large the class.
constexpr unsigned kMostThreads = 8;

// Fills one slot of the reads. The files are read as summaries, so no long text is kept for each
// member of a class.
template <class Look>
void ReadOne(const ListedFile& file, FileRead& out, Look& look)
{
    out.result = std::make_shared<ClassResult>();
    out.read = ReadAndGrade(file.path, look, *out.result, out.reason, &out.stamp, true);
    if (!out.read)
        out.result.reset();
    if (out.stamp.size < 0) {
        // Not opened: its status, so that it is tried again only once it changes.
        struct stat info {};
        if (::stat(file.path.c_str(), &info) == 0)
            out.stamp = {Nanoseconds(info.st_mtim), static_cast<std::int64_t>(info.st_size)};
    }
}

// The files at these places read, classed and graded, in that order. The
// reading and classing is shared out between threads, as a year's class
// costs mostly that; the scenarios are looked up one thread at a time, and
// each thread asks again only when the folder or the name changes.
std::vector<FileRead> ReadInParallel(const std::vector<ListedFile>& files, const std::vector<std::size_t>& wanted,
                                     ScenarioLibrary& scenarios)
{
    // One slot for each wanted file, made beforehand. The threads write to different slots and
    // need no lock for them, and the order is that of wanted whichever thread finishes first.
    std::vector<FileRead> reads(wanted.size());
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // One thread for each 64 files, within the cores and kMostThreads: on eight cores 200 files
    // get 3 threads, and 40 files get one, as 0 is raised to 1. hardware_concurrency may answer 0,
    // and a core count of 0 would put the upper bound below the lower one.
    const auto threads = static_cast<unsigned>(
        std::clamp<std::size_t>(wanted.size() / kFilesPerThread, 1, std::min(cores, kMostThreads)));
    std::mutex library;
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        ScenarioFound found;
        std::string folder;
        std::string name;
        bool valid = false;
        const auto look = [&](const std::string& file, const std::string& scenarioFileName) -> const ScenarioFound& {
            const std::string_view fileFolder = std::string_view(file).substr(0, file.find_last_of('/'));
            if (!valid || fileFolder != folder || scenarioFileName != name) {
                // The lookup changes the library's maps and its last answer, so it runs under the
                // lock. What it leaves in found belongs to this thread, and the scenario pointer
                // stays good because nothing calls Forget while the threads run.
                const std::lock_guard<std::mutex> lock(library);
                LookUp(scenarios, file, scenarioFileName, found);
                folder.assign(fileFolder);
                name = scenarioFileName;
                valid = true;
            }
            return found;
        };
        try {
            // Taken a few at a time, so that threads slowed by others still share the work.
            constexpr std::size_t kBatch = 16;
            // fetch_add gives each batch to one thread. With 40 files the batches start at 0, 16
            // and 32, the last one ends at 40, and a thread that gets 48 or more stops.
            for (std::size_t from = next.fetch_add(kBatch); from < wanted.size(); from = next.fetch_add(kBatch))
                for (std::size_t n = from; n < std::min(from + kBatch, wanted.size()); ++n)
                    ReadOne(files[wanted[n]], reads[n], look);
        } catch (...) {
            // An exception that left a thread's function would end the program, so it is kept for
            // the caller. Moving next to the end makes the other threads stop after the batch they
            // are in.
            const std::lock_guard<std::mutex> lock(failureLock);
            failure = std::current_exception();
            next = wanted.size();
        }
    };
    // The calling thread works too, so there is one helper fewer than threads.
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (unsigned i = 1; i < threads; ++i)
            helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads share the same work.
    }
    work();
    // All helpers are joined before failure is looked at: after that nobody writes it any more,
    // and the locals they refer to are still there.
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
    return reads;
}

}  // namespace

// Takes the library over and gives it the class folder as root. Nothing is read before the first
// Refresh.
ClassFolderReader::ClassFolderReader(fs::path folder, ScenarioLibrary scenarios)
    : folder_(std::move(folder)), scenarios_(std::move(scenarios))
{
    scenarios_.SetRoot(folder_);
}

// Brings the results in line with the folder and tells which files were added, changed or removed.
// It lists the files, reads those whose time or size differs, drops those that have gone, numbers
// the attempts again and then rebuilds the unread files and the folders. The reading has to come
// before the numbering, which needs the whole class.
ClassFolderReader::Changes ClassFolderReader::Refresh()
{
    Changes changes;
    std::vector<UnreadFile> unreadFolders;
    // A first look reads every file, which tells its time and size.
    const bool first = results_.empty() && refused_.empty();
    // A scenario or route edited since: every result is graded again.
    const bool regrade = !first && scenarios_.Stale();
    // Has to come before the files are read again, or they would be graded against the scenarios
    // kept from before.
    if (regrade)
        scenarios_.Forget();
    std::vector<ListedFile> files = ListClassFolder(folder_, unreadFolders, !first);
    // Those that are new or changed since the last look.
    std::vector<std::size_t> wanted;
    wanted.reserve(first ? files.size() : 0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ListedFile& file = files[i];
        // Nothing is known at a first look.
        auto known = first ? results_.end() : results_.find(file.path);
        if (!regrade && known != results_.end() && known->second->modified == file.modified &&
            known->second->size == file.size)
            continue;
        auto refused = first ? refused_.end() : refused_.find(file.path);
        // This holds at a regrade too: a file is refused for its own content and not for its
        // scenario, so it is worth another try only when its time or size has changed.
        if (refused != refused_.end() && refused->second.first.modified == file.modified &&
            refused->second.first.size == file.size)
            continue;
        wanted.push_back(i);
    }
    std::vector<FileRead> reads = ReadInParallel(files, wanted, scenarios_);
    for (std::size_t n = 0; n < wanted.size(); ++n) {
        ListedFile& file = files[wanted[n]];
        FileRead& read = reads[n];
        auto known = first ? results_.end() : results_.find(file.path);
        const bool wasShown = known != results_.end();
        // The stamp of the reading replaces that of the listing. The file may have changed in
        // between, and the next look has to compare with the state that was read; at a first look
        // the listing may hold no stamp at all.
        file.modified = read.stamp.modified;
        file.size = read.stamp.size;
        if (read.read) {
            // A file is kept either as a result or as refused, so each branch takes it out of the
            // other map.
            refused_.erase(file.path);
            (wasShown ? changes.changed : changes.added).push_back(file.path);
            if (first)  // the listing is sorted
                results_.emplace_hint(results_.end(), file.path, std::move(read.result));
            else
                results_[file.path] = std::move(read.result);
        } else {
            refused_[file.path] = {file, std::move(read.reason)};
            if (wasShown) {
                results_.erase(known);
                changes.removed.push_back(file.path);
            }
        }
    }
    // The listing is sorted, so what is still there is found by halving.
    const auto present = [&files](const std::string& path) {
        const auto it = std::lower_bound(files.begin(), files.end(), path,
                                         [](const ListedFile& file, const std::string& name) {
                                             return file.path < name;
                                         });
        return it != files.end() && it->path == path;
    };
    // Files of a folder that can no longer be read are missing from the listing as well, so their
    // results are told as removed.
    for (auto it = results_.begin(); it != results_.end();) {
        if (!present(it->first)) {
            changes.removed.emplace_back(it->first);
            it = results_.erase(it);
        } else {
            ++it;
        }
    }
    // No removal is told here, as a refused file has no result on show.
    for (auto it = refused_.begin(); it != refused_.end();)
        it = !present(it->first) ? refused_.erase(it) : std::next(it);

    // Attempts are numbered over the whole class again; a result whose
    // number changed is told as changed.
    std::vector<ClassResult*> all;
    all.reserve(results_.size());
    for (auto& [path, result] : results_)
        all.push_back(result.get());
    // Added in the listing's order, so found by halving.
    const auto fresh = [&changes](const std::string& file) {
        return std::binary_search(changes.added.begin(), changes.added.end(), file,
                                  [](const auto& a, const auto& b) { return Native(a) < Native(b); });
    };
    // Starts with the files already told as changed, so none is told twice; added ones are held
    // back by fresh. The views are of the results' own file names, because the strings in
    // changes.changed may move when that list grows.
    std::set<std::string_view> told;
    for (const std::string& path : changes.changed)
        if (auto it = results_.find(path); it != results_.end())
            told.insert(it->second->file);
    // A second file for the same trainee and case turns the first from 1 of 1 into 1 of 2, so that
    // one is told as changed although its file was not touched.
    NumberAttemptsOf(all, [&](const ClassResult& result) {
        if (!fresh(result.file) && told.insert(result.file).second)
            changes.changed.emplace_back(result.file);
    });

    // Put together anew at each look: the folders that failed this time, then every file still
    // refused.
    unread_ = std::move(unreadFolders);
    for (const auto& [path, refused] : refused_)
        unread_.push_back({path, refused.second});
    std::sort(unread_.begin(), unread_.end(), [](const UnreadFile& a, const UnreadFile& b) { return a.file < b.file; });

    folders_.clear();
    // The class folder is in the set even when it holds no results itself; a folder below it is
    // there when a listed file lies in it.
    std::set<fs::path, PathOrder> folders{folder_};
    std::string_view last;
    // Neighbours in the listing mostly share a folder, so comparing with the last one saves many
    // insertions. The set still has to drop repeats: a/b.qlm, a/c/x.qlm and a/d.qlm give a, a/c
    // and a again.
    for (const ListedFile& file : files) {
        const std::string_view name = file.path;
        const std::string_view parent = name.substr(0, name.find_last_of('/'));
        if (parent != last)
            folders.insert(fs::path(std::string(parent)));
        last = parent;
    }
    folders_.assign(folders.begin(), folders.end());
    return changes;
}

// The titles stand in the order of the column numbers. A new column needs its title at the same
// place and a case in ClassCell. A number out of range gives an empty title.
const char* ClassColumnTitle(int column)
{
    static constexpr const char* titles[ClassTableColumns::Count] = {
        "Trainee",        "Number",         "Case",           "Date",          "Attempts",
        "Actions",        "Cost",           "Final diagnosis", "Mark",          "Expected clues",
        "Expected of",    "Unneeded tests", "Unneeded cost",  "Cost over route", "Missed expected clues",
        "Unneeded tests done", "Note",      "Mark comment",   "File"};
    return column >= 0 && column < ClassTableColumns::Count ? titles[column] : "";
}

// Lists the same columns that ClassCount has a case for, so the two have to change together.
// CsvCell uses it to let negative numbers through unguarded.
bool IsCountColumn(int column)
{
    switch (column) {
    case ClassTableColumns::Attempts:
    case ClassTableColumns::Actions:
    case ClassTableColumns::Cost:
    case ClassTableColumns::ExpectedClues:
    case ClassTableColumns::ExpectedOf:
    case ClassTableColumns::UnneededTests:
    case ClassTableColumns::UnneededCost:
    case ClassTableColumns::CostOverRoute:
        return true;
    default:
        return false;
    }
}

// Says why figures are missing or incomplete. It is empty for a graded result whose expected clues
// were all told by the report.
std::string GradeNote(const ClassResult& result)
{
    const Grade& grade = result.grade;
    switch (grade.standing) {
    case Grade::Standing::Graded:
        return grade.expectedUntold > 0 ? std::to_string(grade.expectedUntold) + " expected not told by the report"
                                        : std::string();
    case Grade::Standing::RouteNotKnown:
        return grade.reason.empty() ? kRouteNotKnown : std::string(kRouteNotKnown) + ": " + grade.reason;
    case Grade::Standing::NotClassed: return std::string(kNotClassed) + ": " + grade.reason;
    case Grade::Standing::NoScenario: return grade.reason;
    }
    return {};
}

// Go by the return value: the clue columns write value even when the result is not graded and
// false comes back, while an unknown column leaves it alone. Cost over route has a test of its
// own, because it can be known where the clues could not be classed.
bool ClassCount(const ClassResult& result, int column, int& value)
{
    const Grade& grade = result.grade;
    const bool graded = grade.standing == Grade::Standing::Graded;
    switch (column) {
    case ClassTableColumns::Attempts: value = result.attempts; return true;
    case ClassTableColumns::Actions: value = result.report.actionCount; return true;
    case ClassTableColumns::Cost: value = result.report.totalCost; return true;
    case ClassTableColumns::ExpectedClues: value = grade.expectedObtained; return graded;
    case ClassTableColumns::ExpectedOf: value = grade.expectedOf; return graded;
    case ClassTableColumns::UnneededTests: value = grade.unneededTests; return graded;
    case ClassTableColumns::UnneededCost: value = grade.unneededCost; return graded;
    case ClassTableColumns::CostOverRoute:
        value = grade.costOverRoute.value_or(0);
        return grade.costOverRoute.has_value();
    default: return false;
    }
}

// Gives the text of one cell. A figure that cannot be known reads as the reason for that and not
// as 0, which would look like a real count. Names, phrases and comments pass through DecodeText on
// the way.
std::string ClassCell(const ClassResult& result, int column, const MarkBook* marks)
{
    const ResultReport& report = result.report;
    const Grade& grade = result.grade;
    // What the expected-clue figures read when there are none.
    const auto figure = [&](int value) -> std::string {
        switch (grade.standing) {
        case Grade::Standing::Graded: return std::to_string(value);
        case Grade::Standing::RouteNotKnown: return kRouteNotKnown;
        case Grade::Standing::NotClassed: return kNotClassed;
        case Grade::Standing::NoScenario: return grade.reason;
        }
        return {};
    };
    const bool marked = column == ClassTableColumns::Mark || column == ClassTableColumns::MarkComment;
    // The mark is looked up for the two columns that show it, as this function runs for every cell
    // of the table.
    const Mark* mark = marked && marks != nullptr ? marks->Find(result) : nullptr;
    switch (column) {
    case ClassTableColumns::Trainee: return DecodeText(report.traineeName);
    case ClassTableColumns::Number: return DecodeText(report.studentNumber);
    case ClassTableColumns::Case: return DecodeText(result.casePhrase);
    case ClassTableColumns::Date: return report.sortableDate;
    case ClassTableColumns::Attempts: return std::to_string(result.attempts);
    case ClassTableColumns::Actions: return std::to_string(report.actionCount);
    case ClassTableColumns::Cost: return std::to_string(report.totalCost);
    case ClassTableColumns::FinalDiagnosis: return DecodeText(FirstLineWithText(report.finalDiagnosis));
    case ClassTableColumns::Mark: return mark != nullptr ? MarkText(mark->mark) : "";
    case ClassTableColumns::ExpectedClues: return figure(grade.expectedObtained);
    case ClassTableColumns::ExpectedOf: return figure(grade.expectedOf);
    case ClassTableColumns::UnneededTests: return figure(grade.unneededTests);
    case ClassTableColumns::UnneededCost: return figure(grade.unneededCost);
    case ClassTableColumns::CostOverRoute:
        // Tested before the standing, as a result that was not classed can still have a route and
        // so a real difference in cost.
        if (grade.costOverRoute)
            return std::to_string(*grade.costOverRoute);
        return grade.standing == Grade::Standing::NoScenario ? grade.reason : kRouteNotKnown;
    // A result that was not classed shows the full note with its reason here. The 0 given to
    // figure is not shown, since figure prints its number for graded results alone.
    case ClassTableColumns::MissedExpected:
        return grade.standing == Grade::Standing::Graded ? DecodeText(Joined(MissedExpectedClues(result)))
               : grade.standing == Grade::Standing::NotClassed ? GradeNote(result)
                                                                : figure(0);
    case ClassTableColumns::UnneededDone:
        return grade.standing == Grade::Standing::Graded ? DecodeText(Joined(UnneededTestsDone(result))) : figure(0);
    case ClassTableColumns::Note: return GradeNote(result);
    case ClassTableColumns::MarkComment: return mark != nullptr ? DecodeText(mark->comment) : "";
    case ClassTableColumns::File: return DecodeText(result.file);
    }
    return {};
}

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside:
// a "b" c becomes "a ""b"" c".
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Spreadsheets take a cell that begins with one of these characters for a formula; the apostrophe
// makes it text. "=1+1" becomes "'=1+1", and "a=1" stays as it is. It has to run before CsvField,
// as in CsvCell, so that the apostrophe ends up inside the quotes.
std::string GuardedForSpreadsheet(const std::string& text)
{
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    return formula ? "'" + text : text;
}

// Writes the titles and then one line for each result, in the order given, each line ended by a
// carriage return and a line feed. The titles are fixed texts and are not guarded.
std::string ClassTableCsv(const std::vector<const ClassResult*>& results, CsvReader reader, const MarkBook* marks)
{
    std::string csv;
    for (int column = 0; column < ClassTableColumns::Count; ++column)
        csv += (column == 0 ? "" : ",") + CsvField(ClassColumnTitle(column));
    csv += "\r\n";
    for (const ClassResult* result : results) {
        for (int column = 0; column < ClassTableColumns::Count; ++column)
            csv += (column == 0 ? "" : ",") + CsvCell(ClassCell(*result, column, marks), column, reader);
        csv += "\r\n";
    }
    return csv;
}

std::string ClassTableCsv(const std::vector<ClassResult>& results, CsvReader reader, const MarkBook* marks)
{
    std::vector<const ClassResult*> pointers;
    pointers.reserve(results.size());
    for (const ClassResult& result : results)
        pointers.push_back(&result);
    return ClassTableCsv(pointers, reader, marks);
}

// The deviation divides by the number of values and not by one less: 2, 4 and 6 give a mean of 4
// and the root of 8 / 3, about 1.63, and a single value gives 0. The sum is kept as a double,
// which large costs do not overflow as they could an int. Without values the spread keeps its
// defaults.
Spread SpreadOf(const std::vector<int>& values)
{
    Spread spread;
    if (values.empty())
        return spread;
    double sum = 0;
    spread.minimum = spread.maximum = values.front();
    for (int value : values) {
        sum += value;
        spread.minimum = std::min(spread.minimum, value);
        spread.maximum = std::max(spread.maximum, value);
    }
    spread.mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (int value : values)
        squares += (value - spread.mean) * (value - spread.mean);
    spread.deviation = std::sqrt(squares / static_cast<double>(values.size()));
    return spread;
}

// Counts, for each case and each clue its route expects, how many reports tell of the clue and how
// many trainees obtained it. Results without a charted grade or a route are passed over. Cases are
// told apart by their decoded phrase and come out in its order.
std::vector<CaseClueTally> TallyExpectedClues(const std::vector<const ClassResult*>& results)
{
    std::map<std::string, CaseClueTally> byCase;
    std::map<std::string, std::map<std::size_t, std::size_t>> slots;  // clue index to place in the tally
    for (const ClassResult* result : results) {
        if (!result->grade.Charted() || !result->route)
            continue;
        const std::string phrase = DecodeText(result->casePhrase);
        CaseClueTally& tally = byCase[phrase];
        tally.casePhrase = phrase;
        ++tally.graded;
        std::map<std::size_t, std::size_t>& slot = slots[phrase];
        const std::vector<ClassedClue>& clues = result->clues.clues;
        for (const RouteSummary::Clue& expected : result->route->expected) {
            if (expected.index >= clues.size())
                continue;
            // emplace leaves a known index alone and gives back its place, so a row is added only
            // the first time a clue is met. If clue 7 comes before clue 3, they get places 0 and
            // 1. Places are kept and not pointers, because the rows move when the vector grows.
            auto [it, added] = slot.emplace(expected.index, tally.clues.size());
            if (added)
                tally.clues.push_back({DecodeText(std::string(clues[expected.index].where())), 0, 0});
            ExpectedClueTally& counted = tally.clues[it->second];
            const ClueState state = clues[expected.index].state;
            // An untold clue counts neither as obtained nor as missed. Its row has already been
            // added, so a clue that no report tells of is shown as 0 of 0.
            if (state == ClueState::Untold)
                continue;
            ++counted.of;
            if (state == ClueState::Obtained)
                ++counted.obtained;
        }
    }
    std::vector<CaseClueTally> tallies;
    for (auto& [phrase, tally] : byCase)
        tallies.push_back(std::move(tally));
    return tallies;
}

}  // namespace quil
