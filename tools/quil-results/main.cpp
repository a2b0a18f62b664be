// quil-results: the tutor's window on a class's result files, or with --csv
// the same table on standard output.

#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "ResultsCommand.h"
#include "ResultsWindow.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const quil::ResultsOptions options = quil::ParseResultsOptions(arguments);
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

    QApplication app(argc, argv);
    QApplication::setApplicationName("quil-results");
    QApplication::setApplicationDisplayName("Quillomar Class Results");
    quil::ResultsWindow window(options.scenarioFolders);
    window.show();
    if (!options.folder.empty())
        window.OpenFolder(QString::fromStdString(options.folder.string()));
    return app.exec();
}
