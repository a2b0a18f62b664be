// quil-results: the tutor's window on a class's result files, or with --csv
// the same table on standard output.

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "ResultSelection.h"
#include "ResultsCommand.h"
#include "ResultsWindow.h"
#include "base/Version.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--version") != arguments.end()) {
        std::cout << "quil-results (Quillomar) " << quil::kVersion << "\n";
        return quil::kExitOk;
    }
    quil::ResultsOptions options = quil::ParseResultsOptions(arguments);
    if (!options.error.empty()) {
        std::cerr << "quil-results: " << options.error << "\nTry 'quil-results --help'.\n";
        return quil::kExitTrouble;
    }
    if (options.help) {
        quil::PrintResultsUsage(std::cout);
        return quil::kExitOk;
    }
    if (options.csv)
        return quil::RunCsv(options, std::cout, std::cerr);
    std::filesystem::path selected;
    std::error_code error;
    if (!options.folder.empty() && std::filesystem::is_regular_file(options.folder, error)) {
        selected = std::filesystem::absolute(options.folder, error);
        options.folder = selected.parent_path();
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("quil-results");
    QApplication::setApplicationDisplayName("Quillomar Class Results");
    quil::ResultsWindow window(options.scenarioFolders);
    window.show();
    if (!options.folder.empty())
        window.OpenFolder(QString::fromStdString(options.folder.string()));
    if (!selected.empty())
        quil::SelectResultFile(window, selected);
    return app.exec();
}
