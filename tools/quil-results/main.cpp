// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// quil-results: the tutor's window on a class's result files, or with --csv
// the same table on standard output.

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ResultSelection.h"
#include "ResultsCommand.h"
#include "ResultsWindow.h"
#include "base/Version.h"
#include "files/ProgramFolders.h"
#include "languages/Languages.h"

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
    std::error_code error;
    // A results file opened from the desktop: its folder, with it selected.
    std::filesystem::path selected;
    if (!options.csv && !options.folder.empty() && std::filesystem::is_regular_file(options.folder, error)) {
        selected = std::filesystem::absolute(options.folder, error);
        options.folder = selected.parent_path();
    }
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    quil::ResultsOptions found = options;
    found.samplesFolder = quil::FindProgramFolders(program).samples;
    if (found.csv)
        return quil::RunCsv(found, std::cout, std::cerr);
    if (const std::string problem = quil::CheckScenarioFolders(found); !problem.empty()) {
        std::cerr << "quil-results: " << problem << "\n";
        return quil::kExitTrouble;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("quil-results");
    QApplication::setOrganizationName("Quillomar");
    // The window in the desktop's language when the program brings it; what
    // the tutor writes or reads from files stays as it is.
    quil::InstallProgramTranslations();
    QApplication::setApplicationDisplayName(QCoreApplication::translate("quil::ResultsWindow", "Quillomar Class Results"));
    quil::ResultsWindowOptions windowOptions;
    windowOptions.scenarioFolders = found.scenarioFolders;
    windowOptions.samplesFolder = found.samplesFolder;
    quil::ResultsWindow window(windowOptions);
    window.show();
    if (!options.folder.empty())
        window.OpenFolder(QString::fromStdString(options.folder.string()));
    if (!selected.empty())
        quil::SelectResultFile(window, selected);
    return app.exec();
}
