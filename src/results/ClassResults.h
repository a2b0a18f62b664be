#pragma once
// A class's result files read together: every ".qlm" file of a folder and
// its subfolders, each with its scenario found and its clues classed; files
// that are no results are listed with the reason. Nothing is written.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "results/ClueClassing.h"
#include "results/ResultFile.h"
#include "scenario/Scenario.h"

namespace quil {

inline constexpr const char* kScenarioNotFound = "scenario not found";

struct ClassResult {
    std::filesystem::path file;
    ResultReport report;
    std::filesystem::path scenarioFile;  // empty when not found
    std::string casePhrase;              // the scenario's phrase, or its file name when not found
    std::string scenarioProblem;         // "scenario not found" or why it could not be read
    ClueClassing clues;                  // empty without a scenario

    bool HasClues() const { return scenarioProblem.empty(); }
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
    explicit ScenarioLibrary(std::vector<std::filesystem::path> extraFolders = {});

    // The scenario named in a report, looked for beside the result, then in
    // the extra folders; only the name's last component is used, so that a
    // report cannot point outside those folders. Null with the reason when
    // none is found or it cannot be read.
    const Scenario* Find(const std::filesystem::path& resultFolder, const std::string& scenarioFileName,
                         std::filesystem::path& found, std::string& problem);

    // The scenario's clues ready for classing, by a scenario that Find gave.
    const ScenarioClues& Clues(const Scenario& scenario, const std::string& scenarioFileName);

private:
    struct Entry {
        std::unique_ptr<Scenario> scenario;
        std::string problem;
    };
    std::vector<std::filesystem::path> extraFolders_;
    std::map<std::filesystem::path, Entry> loaded_;  // by canonical name
    std::map<const Scenario*, std::shared_ptr<const ScenarioClues>> clues_;
    // Where a name was found from a result folder, so that a class of
    // thousands asks the file system once per folder and name.
    std::map<std::pair<std::filesystem::path, std::string>, std::pair<std::filesystem::path, const Entry*>> lookups_;
};

// The ".qlm" files (in any case) under a folder, sorted; subfolders are
// entered but links to folders are not followed.
std::vector<std::filesystem::path> ListResultFiles(const std::filesystem::path& folder, std::string& problem);

// One file read and classed, or the reason it is no result.
bool ReadClassResult(const std::filesystem::path& file, ScenarioLibrary& scenarios, ClassResult& result,
                     std::string& reason);

ClassReading ReadClassFolder(const std::filesystem::path& folder, ScenarioLibrary& scenarios);

// "3/5", or "scenario not found" (or the reason it could not be read).
std::string CluesColumn(const ClassResult& result);

// Shown texts are UTF-8; report bytes that are not are taken as
// Windows-1252, as the program shows scenario texts.
struct ClassTableColumns {
    static constexpr int Trainee = 0, Number = 1, Case = 2, Date = 3, Actions = 4, Cost = 5, FinalDiagnosis = 6,
                         Clues = 7, MissedClues = 8, File = 9, Count = 10;
};
const char* ClassColumnTitle(int column);
std::string ClassCell(const ClassResult& result, int column);

// Who reads a CSV. A spreadsheet runs a cell that starts with "=", "+", "-"
// or "@" as a formula, so for it a trainee's text that starts so is written
// behind an apostrophe; the counts stay numbers. Scripts get the texts as
// they are.
enum class CsvReader { Script, Spreadsheet };

// The table as CSV (RFC 4180: fields quoted where needed, CR LF line ends),
// UTF-8, with a heading row.
std::string ClassTableCsv(const std::vector<ClassResult>& results, CsvReader reader = CsvReader::Script);

struct Spread {
    double mean = 0;
    double deviation = 0;  // the population standard deviation
    int minimum = 0;
    int maximum = 0;
};
Spread SpreadOf(const std::vector<int>& values);

}  // namespace quil
