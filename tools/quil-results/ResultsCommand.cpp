#include "ResultsCommand.h"

#include <ostream>
#include <system_error>

#include "results/ClassResults.h"

namespace quil {

ResultsOptions ParseResultsOptions(const std::vector<std::string>& arguments)
{
    ResultsOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "--csv") {
            options.csv = true;
        } else if (argument == "--scenarios" || argument.rfind("--scenarios=", 0) == 0) {
            std::string folder;
            if (argument == "--scenarios") {
                if (i + 1 == arguments.size()) {
                    options.error = "--scenarios needs a folder";
                    return options;
                }
                folder = arguments[++i];
            } else {
                folder = argument.substr(std::string("--scenarios=").size());
            }
            options.scenarioFolders.emplace_back(folder);
        } else if (argument == "--") {
            if (i + 2 == arguments.size() && options.folder.empty())
                options.folder = arguments[i + 1];
            else if (i + 1 != arguments.size())
                options.error = "only one folder can be given";
            break;
        } else if (!argument.empty() && argument[0] == '-') {
            options.error = "unknown option " + argument;
            return options;
        } else if (options.folder.empty()) {
            options.folder = argument;
        } else {
            options.error = "only one folder can be given";
            return options;
        }
    }
    if (options.error.empty() && options.csv && !options.help && options.folder.empty())
        options.error = "--csv needs a folder";
    return options;
}

void PrintResultsUsage(std::ostream& out)
{
    out << "Usage: quil-results [--scenarios FOLDER]... [FOLDER | FILE.qlm]\n"
           "       quil-results --csv [--scenarios FOLDER]... FOLDER\n"
           "\n"
           "Quillomar Class Results: a class's result files (.qlm) in FOLDER and its\n"
           "subfolders, with the important clues each trainee obtained. Given a\n"
           "result file, its folder is shown with that result selected.\n"
           "\n"
           "  --csv                write the table to standard output as CSV and exit\n"
           "  --scenarios FOLDER   look for scenario files here too, after the folder\n"
           "                       of each result (may be given more than once)\n"
           "  -h, --help           show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Result files are only read, never changed. Files that are no results are\n"
           "reported on standard error.\n"
           "Exit status: 0 when every file was read, 1 when some could not be,\n"
           "2 on a usage error or when FOLDER cannot be read.\n";
}

int RunCsv(const ResultsOptions& options, std::ostream& out, std::ostream& err)
{
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error)) {
        err << "quil-results: " << options.folder.string() << ": not a folder\n";
        return kExitTrouble;
    }
    std::filesystem::directory_iterator opened(options.folder, error);
    if (error) {
        err << "quil-results: " << options.folder.string() << ": " << error.message() << "\n";
        return kExitTrouble;
    }
    ScenarioLibrary scenarios(options.scenarioFolders);
    const ClassReading reading = ReadClassFolder(options.folder, scenarios);
    out << ClassTableCsv(reading.results);
    out.flush();
    for (const ClassResult& result : reading.results) {
        if (!result.HasClues())
            err << "quil-results: " << result.file.string() << ": " << result.scenarioProblem << " ("
                << result.report.scenarioFileName << ")\n";
        else if (!result.clues.problem.empty())
            err << "quil-results: " << result.file.string() << ": " << result.clues.problem << "\n";
    }
    for (const UnreadFile& unread : reading.unread)
        err << "quil-results: " << unread.file.string() << ": " << unread.reason << "\n";
    return reading.unread.empty() ? kExitOk : kExitFindings;
}

}  // namespace quil
