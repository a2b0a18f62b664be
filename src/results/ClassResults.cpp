#include "results/ClassResults.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <system_error>

#include "scenario/ScenarioFile.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace fs = std::filesystem;

namespace {

bool IsResultName(const fs::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".qlm";
}

// The last component of a name written on any system.
std::string BaseName(const std::string& name)
{
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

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

// A text a spreadsheet would take for a formula.
bool ReadsAsFormula(const std::string& text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string SpreadsheetCell(const ClassResult& result, int column)
{
    std::string cell = ClassCell(result, column);
    const bool count = column == ClassTableColumns::Actions || column == ClassTableColumns::Cost;
    return !count && ReadsAsFormula(cell) ? "'" + cell : cell;
}

}  // namespace

ScenarioLibrary::ScenarioLibrary(std::vector<fs::path> extraFolders) : extraFolders_(std::move(extraFolders)) {}

const Scenario* ScenarioLibrary::Find(const fs::path& resultFolder, const std::string& scenarioFileName,
                                      fs::path& found, std::string& problem)
{
    found.clear();
    const std::string name = BaseName(scenarioFileName);
    if (name.empty() || name == "." || name == "..") {
        problem = kScenarioNotFound;
        return nullptr;
    }
    auto known = lookups_.find({resultFolder, name});
    if (known != lookups_.end()) {
        found = known->second.first;
        const Entry* entry = known->second.second;
        problem = entry != nullptr ? entry->problem : kScenarioNotFound;
        return entry != nullptr ? entry->scenario.get() : nullptr;
    }
    std::vector<fs::path> folders{resultFolder};
    folders.insert(folders.end(), extraFolders_.begin(), extraFolders_.end());
    for (const fs::path& folder : folders) {
        const fs::path candidate = folder / name;
        std::error_code error;
        if (!fs::is_regular_file(candidate, error))
            continue;
        const fs::path key = fs::weakly_canonical(candidate, error);
        auto it = loaded_.find(key);
        if (it == loaded_.end()) {
            Entry entry;
            entry.scenario = CreateScenario();
            const std::int16_t outcome = ReadScenario(*entry.scenario, candidate.string());
            if (outcome != kReadDone) {
                entry.problem = outcome == kReadOldVersion ? "scenario of an old version" : "scenario cannot be read";
                entry.scenario.reset();
            }
            it = loaded_.emplace(key, std::move(entry)).first;
        }
        found = candidate;
        problem = it->second.problem;
        lookups_[{resultFolder, name}] = {candidate, &it->second};
        return it->second.scenario.get();
    }
    lookups_[{resultFolder, name}] = {fs::path(), nullptr};
    problem = kScenarioNotFound;
    return nullptr;
}

const ScenarioClues& ScenarioLibrary::Clues(const Scenario& scenario, const std::string& scenarioFileName)
{
    std::shared_ptr<const ScenarioClues>& prepared = clues_[&scenario];
    if (!prepared)
        prepared = PrepareClues(scenario, scenarioFileName);
    return *prepared;
}

std::vector<fs::path> ListResultFiles(const fs::path& folder, std::string& problem)
{
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    if (error) {
        problem = error.message();
        return files;
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;
        std::error_code typeError;
        if (!it->is_directory(typeError) && IsResultName(it->path()))
            files.push_back(it->path());
    }
    if (error)
        problem = error.message();
    std::sort(files.begin(), files.end());
    return files;
}

bool ReadClassResult(const fs::path& file, ScenarioLibrary& scenarios, ClassResult& result, std::string& reason)
{
    ResultParse parse = ReadResultFile(file.string());
    if (!parse.report) {
        reason = parse.problem;
        return false;
    }
    result = ClassResult{};
    result.file = file;
    result.report = std::move(*parse.report);
    const Scenario* scenario =
        scenarios.Find(file.parent_path(), result.report.scenarioFileName, result.scenarioFile, result.scenarioProblem);
    if (scenario != nullptr) {
        result.casePhrase = scenario->phrase;
        result.clues = ClassifyClues(result.report, scenarios.Clues(*scenario, result.scenarioFile.filename().string()));
    } else {
        result.casePhrase = BaseName(result.report.scenarioFileName);
    }
    return true;
}

ClassReading ReadClassFolder(const fs::path& folder, ScenarioLibrary& scenarios)
{
    ClassReading reading;
    std::string problem;
    const std::vector<fs::path> files = ListResultFiles(folder, problem);
    if (!problem.empty())
        reading.unread.push_back({folder, "folder cannot be read: " + problem});
    for (const fs::path& file : files) {
        ClassResult result;
        std::string reason;
        if (ReadClassResult(file, scenarios, result, reason))
            reading.results.push_back(std::move(result));
        else
            reading.unread.push_back({file, reason});
    }
    return reading;
}

std::string CluesColumn(const ClassResult& result)
{
    if (!result.HasClues())
        return result.scenarioProblem;
    return std::to_string(result.clues.obtained) + "/" + std::to_string(result.clues.clues.size());
}

const char* ClassColumnTitle(int column)
{
    static constexpr const char* titles[ClassTableColumns::Count] = {
        "Trainee", "Number", "Case", "Date", "Actions", "Cost", "Final diagnosis", "Clues", "Missed clues", "File"};
    return column >= 0 && column < ClassTableColumns::Count ? titles[column] : "";
}

std::string ClassCell(const ClassResult& result, int column)
{
    const ResultReport& report = result.report;
    switch (column) {
    case ClassTableColumns::Trainee: return DecodeText(report.traineeName);
    case ClassTableColumns::Number: return DecodeText(report.studentNumber);
    case ClassTableColumns::Case: return DecodeText(result.casePhrase);
    case ClassTableColumns::Date: return report.sortableDate;
    case ClassTableColumns::Actions: return std::to_string(report.actionCount);
    case ClassTableColumns::Cost: return std::to_string(report.totalCost);
    case ClassTableColumns::FinalDiagnosis: return DecodeText(FirstLine(report.finalDiagnosis));
    case ClassTableColumns::Clues: return CluesColumn(result);
    case ClassTableColumns::MissedClues: return DecodeText(MissedClues(result.clues));
    case ClassTableColumns::File: return DecodeText(result.file.string());
    }
    return {};
}

std::string ClassTableCsv(const std::vector<ClassResult>& results, CsvReader reader)
{
    std::string csv;
    for (int column = 0; column < ClassTableColumns::Count; ++column)
        csv += (column == 0 ? "" : ",") + CsvField(ClassColumnTitle(column));
    csv += "\r\n";
    for (const ClassResult& result : results) {
        for (int column = 0; column < ClassTableColumns::Count; ++column)
            csv += (column == 0 ? "" : ",") +
                   CsvField(reader == CsvReader::Spreadsheet ? SpreadsheetCell(result, column)
                                                             : ClassCell(result, column));
        csv += "\r\n";
    }
    return csv;
}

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

}  // namespace quil
