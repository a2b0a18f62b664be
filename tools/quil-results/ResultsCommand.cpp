/*
 * Turns the command line into a ResultsOptions, checks the scenario folders it names, prints the
 * help and runs the class table as CSV without a window. Parsing stops at the first usage error
 * and leaves it in options.error, for the caller to look at before using the rest. The CSV run
 * checks the result folder and then the scenario folders before it reads anything. The table goes
 * to out first, the findings follow on err, and the exit status sums them up.
 */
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
            // Parsing goes on after the help flag, so an unknown option further along still sets
            // error beside help.
            options.help = true;
        } else if (argument == "--csv") {
            options.csv = true;
        } else if (argument == "--raw") {
            options.raw = true;
        } else if (argument == "--scenarios" || argument.rfind("--scenarios=", 0) == 0) {
            std::string folder;
            if (argument == "--scenarios") {
                if (i + 1 == arguments.size()) {
                    options.error = "--scenarios needs a folder";
                    return options;
                }
                // Takes the next argument whatever it looks like and steps past it: "--scenarios
                // --csv" names a folder called --csv and does not turn CSV on.
                folder = arguments[++i];
            } else {
                folder = argument.substr(std::string("--scenarios=").size());
            }
            options.scenarioFolders.emplace_back(folder);
        } else if (argument == "--") {
            // What follows -- is a folder even when it starts with a dash: "-- -old" gives the
            // folder -old. A -- at the very end adds nothing. Two arguments after it, or one when
            // a folder is already set, are an error.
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
    // Both checks wait for an empty error, so the problem found first is the one told. Asking for
    // help excuses the missing folder.
    if (options.error.empty() && options.csv && !options.help && options.folder.empty())
        options.error = "--csv needs a folder";
    if (options.error.empty() && options.raw && !options.csv)
        options.error = "--raw goes with --csv";
    return options;
}

std::string CheckScenarioFolders(const ResultsOptions& options)
{
    for (const std::filesystem::path& folder : options.scenarioFolders) {
        std::error_code error;
        // A query that fails counts as not being a directory; the second query only picks the
        // wording of the message.
        if (!std::filesystem::is_directory(folder, error))
            return folder.string() + ": " +
                   (std::filesystem::exists(folder, error) ? "not a folder" : "no such folder") + " (--scenarios)";
    }
    return {};
}

void PrintResultsUsage(std::ostream& out)
{
    out << "Usage: quil-results [--scenarios FOLDER]... [FOLDER | FILE.qlm]\n"
           "       quil-results --csv [--raw] [--scenarios FOLDER]... FOLDER\n"
           "\n"
           "Quillomar Class Results: a class's result files (.qlm) in FOLDER and its\n"
           "subfolders, graded against each case's optimal route: the expected clues\n"
           "each trainee obtained, the tests the case does not need, and the cost\n"
           "over the route. Given a result file, its folder is shown with that result\n"
           "selected.\n"
           "\n"
           "  --csv                write the table to standard output as CSV and exit\n"
           "  --raw                with --csv: write texts as they are, for scripts;\n"
           "                       without it a text that starts with =, +, -, @, a\n"
           "                       tab or a carriage return is written behind an\n"
           "                       apostrophe, so that a spreadsheet never runs it\n"
           "                       as a formula (whole numbers stay numbers)\n"
           "  --scenarios FOLDER   look for scenario files here too, after the folders\n"
           "                       from each result's up to FOLDER (may be given more\n"
           "                       than once; the folder must exist)\n"
           "  -h, --help           show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Result files are only read, never changed. Files that are no results,\n"
           "folders that cannot be read and reports that cannot be classed are\n"
           "reported on standard error.\n"
           "Exit status: 0 when every file was read and classed, 1 when some file or\n"
           "folder could not be read or some report could not be classed, 2 on a\n"
           "usage error or when FOLDER or a --scenarios folder cannot be read.\n";
}

int RunCsv(const ResultsOptions& options, std::ostream& out, std::ostream& err)
{
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error)) {
        err << "quil-results: " << options.folder.string() << ": not a folder\n";
        return kExitTrouble;
    }
    // A folder can exist and still refuse to be listed. Opening it here turns that into exit
    // status 2 with the system's reason, before any CSV is written.
    std::filesystem::directory_iterator opened(options.folder, error);
    if (error) {
        err << "quil-results: " << options.folder.string() << ": " << error.message() << "\n";
        return kExitTrouble;
    }
    if (const std::string problem = CheckScenarioFolders(options); !problem.empty()) {
        err << "quil-results: " << problem << "\n";
        return kExitTrouble;
    }
    ScenarioLibrary scenarios(options.scenarioFolders, options.samplesFolder);
    const ClassReading reading = ReadClassFolder(options.folder, scenarios);
    out << ClassTableCsv(reading.results, options.raw ? CsvReader::Script : CsvReader::Spreadsheet);
    out.flush();
    bool notClassed = false;
    for (const ClassResult& result : reading.results) {
        // A result without its scenario gets a line on err but leaves the exit status alone. A
        // report whose clues could not be classed sets notClassed, which makes the status 1 just
        // as an unread file does.
        if (!result.HasClues()) {
            err << "quil-results: " << result.file << ": " << result.scenarioProblem << " ("
                << result.report.scenarioFileName << ")\n";
        } else if (!result.clues.Classed()) {
            err << "quil-results: " << result.file << ": " << kNotClassed << ": " << result.clues.problem
                << "\n";
            notClassed = true;
        }
    }
    for (const UnreadFile& unread : reading.unread)
        err << "quil-results: " << unread.file.string() << ": " << unread.reason << "\n";
    return reading.unread.empty() && !notClassed ? kExitOk : kExitFindings;
}

}  // namespace quil
