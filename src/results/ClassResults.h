// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class's result files read together: every ".qlm" file of a folder and
// its subfolders, each with its scenario found, its clues classed and its
// work graded against the case's optimal route; files that are no results
// and folders that cannot be entered are listed with the reason. Nothing is
// written.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/ClueClassing.h"
#include "results/ResultFile.h"
#include "results/RouteSummary.h"
#include "scenario/Scenario.h"

namespace quil {

inline constexpr const char* kScenarioNotFound = "scenario not found";
inline constexpr const char* kRouteNotKnown = "route not known";
inline constexpr const char* kNotClassed = "not classed";

// A result's work against what its case's author expects: the important
// clues the optimal route obtains are expected, the others are tests the
// case does not need.
struct Grade {
    enum class Standing {
        Graded,
        RouteNotKnown,  // classed, but the case has no route summary
        NotClassed,     // the points to note fit no reading of the scenario
        NoScenario,     // its scenario was not found or cannot be read
    };
    Standing standing = Standing::NoScenario;
    std::string reason;  // why not classed, why no scenario, or why the route file cannot be used

    int expectedObtained = 0;
    int expectedOf = 0;      // the expected clues the report tells either way
    int expectedUntold = 0;  // expected clues the report cannot tell
    int unneededTests = 0;  // important clues obtained that the route does without
    int unneededCost = 0;
    std::optional<int> costOverRoute;  // dollars over the route's cost, when it is known

    bool Charted() const { return standing == Standing::Graded; }
};

struct ClassResult {
    std::string file;  // its path; a string, as a class holds thousands
    ResultReport report;
    std::string scenarioFile;            // empty when not found
    std::string casePhrase;              // the scenario's phrase, or its file name when not found
    std::string scenarioProblem;         // "scenario not found" or why it could not be read
    ClueClassing clues;                  // empty without a scenario
    std::shared_ptr<const RouteSummary> route;  // null when not known
    Grade grade;
    // Results of one trainee on one case, by date: this one's place (from 1)
    // and how many there are; the latest is the one shown.
    int attempt = 1;
    int attempts = 1;
    // For telling a rewritten file from the one read.
    std::int64_t modified = 0;
    std::int64_t size = 0;

    bool HasClues() const { return scenarioProblem.empty(); }
    bool Latest() const { return attempt == attempts; }
};

// Paths by their bytes, which is the listing's order and much quicker than
// comparing them component by component.
struct PathOrder {
    bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const
    {
        return a.native() < b.native();
    }
};

struct UnreadFile {
    std::filesystem::path file;
    std::string reason;
};

struct ClassReading {
    std::vector<ClassResult> results;  // in file name order
    std::vector<UnreadFile> unread;
};

// Scenarios are read once however many results name them.
class ScenarioLibrary {
public:
    // Added folders are searched after the result's own folders, the
    // installed samples last.
    explicit ScenarioLibrary(std::vector<std::filesystem::path> extraFolders = {},
                             std::filesystem::path samplesFolder = {});

    // The folder the class was opened at: a result's scenario is looked for
    // in each folder from the result's up to this one.
    void SetRoot(const std::filesystem::path& root);

    // The scenario named in a report; only the name's last component is
    // used, so that a report cannot point outside those folders. Null with
    // the reason when none is found or it cannot be read.
    const Scenario* Find(const std::filesystem::path& resultFolder, const std::string& scenarioFileName,
                         std::filesystem::path& found, std::string& problem);

    // The same for a result file by its path, with the scenario's path and
    // file name as strings; results of one folder ask the file system once.
    const Scenario* FindForResult(const std::string& resultFile, const std::string& scenarioFileName,
                                  std::string& foundPath, std::string& foundName, std::string& problem);

    // The scenario's clues ready for classing, by a scenario that Find gave.
    std::shared_ptr<const ScenarioClues> Clues(const Scenario& scenario, const std::string& scenarioFileName);

    // The case's route summary, beside the scenario found; null when there
    // is none (problem empty) or it cannot be used (problem says why).
    std::shared_ptr<const RouteSummary> Route(const Scenario& scenario, std::string& problem);

    // Whether a scenario or route summary read so far was changed, added or
    // removed since, or a scenario not found is there now: every grade made
    // with them is out of date.
    bool Stale() const;
    // Forgets every scenario read, so that the next look reads them again.
    void Forget();
    // The folders scenarios were looked for in, beyond the results' own, and
    // the folders of those found: a tutor's edit there changes the grades.
    std::vector<std::filesystem::path> ScenarioFolders() const;

    // What a file was when it was read: a compile replaces it by a rename.
    struct Stamp {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    struct Entry {
        std::unique_ptr<Scenario> scenario;
        std::string problem;
        std::filesystem::path path;
        Stamp stamp;
        bool routeRead = false;
        Stamp routeStamp;
        std::shared_ptr<const RouteSummary> route;
        std::string routeProblem;
    };
    std::vector<std::filesystem::path> Folders(const std::filesystem::path& resultFolder) const;

    std::vector<std::filesystem::path> extraFolders_;
    std::filesystem::path samplesFolder_;
    std::filesystem::path root_;
    std::map<std::filesystem::path, Entry> loaded_;  // by canonical name
    std::map<const Scenario*, Entry*> byScenario_;
    std::map<const Scenario*, std::shared_ptr<const ScenarioClues>> clues_;
    // Where a name was found from a result folder, so that a class of
    // thousands asks the file system once per folder and name.
    std::map<std::pair<std::string, std::string>, std::pair<std::filesystem::path, const Entry*>> lookups_;
    // The last FindForResult, as a class is read folder by folder.
    struct LastLookup {
        std::string folder;
        std::string name;
        const Scenario* scenario = nullptr;
        std::string path;
        std::string fileName;
        std::string problem;
        bool valid = false;
    };
    LastLookup last_;
};

// A ".qlm" file (in any case) found under the class folder, with what its
// status said, so that a later look can tell a changed file.
struct ListedFile {
    std::string path;  // a string: a year's class lists thousands
    std::int64_t modified = -1;  // nanoseconds
    std::int64_t size = -1;
};

// The ".qlm" files under a folder, sorted; subfolders are entered but links
// to folders are not followed. A folder that cannot be entered (the opened
// one or any below it) is listed with its reason. Without withStatus a
// plain file's time and size are left at -1: files about to be read anyway
// get them from the read, which saves a status per file.
std::vector<ListedFile> ListClassFolder(const std::filesystem::path& folder, std::vector<UnreadFile>& unreadFolders,
                                        bool withStatus = true);
std::vector<std::filesystem::path> ListResultFiles(const std::filesystem::path& folder, std::string& problem);

// One file read, classed and graded, or the reason it is no result. The
// result's time and size are those of the file read. With summaryOnly the
// report keeps only what the table shows, as after KeepSummaryOnly.
bool ReadClassResult(const std::filesystem::path& file, ScenarioLibrary& scenarios, ClassResult& result,
                     std::string& reason, FileStamp* stamp = nullptr, bool summaryOnly = false);

// The graded result's missed expected clues and its unneeded tests, by
// their places, in walk order; worked out when asked, as a class of
// thousands holds only the counts.
std::vector<std::string_view> MissedExpectedClues(const ClassResult& result);
std::vector<std::string_view> UnneededTestsDone(const ClassResult& result);

// Numbers the attempts of each trainee on each case by date.
void NumberAttempts(std::vector<ClassResult>& results);
// Which trainee and case a result belongs to, for grouping attempts.
std::string TraineeKey(const ClassResult& result);
std::string CaseKey(const ClassResult& result);

ClassReading ReadClassFolder(const std::filesystem::path& folder, ScenarioLibrary& scenarios);

// A class folder read once and then again as files change: only the files
// whose size or time changed are read again.
class ClassFolderReader {
public:
    ClassFolderReader(std::filesystem::path folder, ScenarioLibrary scenarios);

    // Looks at the folder again. The results are kept by file; what went
    // away, came or changed since the last look is told in the lists.
    struct Changes {
        std::vector<std::string> removed;
        std::vector<std::string> added;
        std::vector<std::string> changed;
        bool Any() const { return !removed.empty() || !added.empty() || !changed.empty(); }
    };
    Changes Refresh();

    // The folders whose scenarios the grades were made with, for watching.
    std::vector<std::filesystem::path> ScenarioFolders() const { return scenarios_.ScenarioFolders(); }

    // By path; shared with the window's table, which shows them without a copy.
    const std::map<std::string, std::shared_ptr<ClassResult>>& Results() const { return results_; }
    const std::vector<UnreadFile>& Unread() const { return unread_; }
    const std::filesystem::path& Folder() const { return folder_; }
    // The folders entered at the last look, for watching.
    const std::vector<std::filesystem::path>& Folders() const { return folders_; }

private:
    std::filesystem::path folder_;
    ScenarioLibrary scenarios_;
    std::map<std::string, std::shared_ptr<ClassResult>> results_;
    std::map<std::string, std::pair<ListedFile, std::string>> refused_;  // by path  // with the reason
    std::vector<UnreadFile> unread_;
    std::vector<std::filesystem::path> folders_;
};

// Frees what the class table never shows (the whole text, the other
// diagnosis texts), keeping the final diagnosis's first line with text.
void KeepSummaryOnly(ClassResult& result);

// Shown texts are UTF-8; report bytes that are not are taken as
// Windows-1252, as the program shows scenario texts.
struct ClassTableColumns {
    static constexpr int Trainee = 0, Number = 1, Case = 2, Date = 3, Attempts = 4, Actions = 5, Cost = 6,
                         FinalDiagnosis = 7, Mark = 8, ExpectedClues = 9, ExpectedOf = 10, UnneededTests = 11,
                         UnneededCost = 12, CostOverRoute = 13, MissedExpected = 14, UnneededDone = 15, Note = 16,
                         MarkComment = 17, File = 18, Count = 19;
};
const char* ClassColumnTitle(int column);
// Columns whose cells are whole numbers when the result has them.
bool IsCountColumn(int column);

// A count column's whole number, when the result has one there: what
// ClassCell writes as digits, without making the text.
bool ClassCount(const ClassResult& result, int column, int& value);

class MarkBook;
// A cell as shown and exported; the marks come from the book, if any.
std::string ClassCell(const ClassResult& result, int column, const MarkBook* marks = nullptr);

// The grade's standing in words: empty when graded, "route not known",
// "not classed: ..." or the scenario's problem.
std::string GradeNote(const ClassResult& result);

// Who reads a CSV. A spreadsheet runs a cell that starts with "=", "+", "-",
// "@", a tab or a carriage return as a formula, so for it such a text is
// written behind an apostrophe; whole numbers in count columns stay numbers.
// Scripts get the texts as they are.
enum class CsvReader { Script, Spreadsheet };

std::string CsvField(const std::string& text);
std::string GuardedForSpreadsheet(const std::string& text);

// The table as CSV (RFC 4180: fields quoted where needed, CR LF line ends),
// UTF-8, with a heading row.
std::string ClassTableCsv(const std::vector<ClassResult>& results, CsvReader reader = CsvReader::Script,
                          const MarkBook* marks = nullptr);
std::string ClassTableCsv(const std::vector<const ClassResult*>& results, CsvReader reader,
                          const MarkBook* marks = nullptr);

struct Spread {
    double mean = 0;
    double deviation = 0;  // the population standard deviation
    int minimum = 0;
    int maximum = 0;
};
Spread SpreadOf(const std::vector<int>& values);

// Per case, each expected clue with how many of the graded results obtained
// it (of those that tell it).
struct ExpectedClueTally {
    std::string where;
    int obtained = 0;
    int of = 0;
};
struct CaseClueTally {
    std::string casePhrase;
    int graded = 0;
    std::vector<ExpectedClueTally> clues;  // in walk order
};
std::vector<CaseClueTally> TallyExpectedClues(const std::vector<const ClassResult*>& results);

}  // namespace quil
