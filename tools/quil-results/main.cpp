// quil-results: the tutor's window on a class's result files, or with --csv
// the same table on standard output.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ResultsCommand.h"
#include "ResultsWindow.h"
#include "files/ProgramFolders.h"

namespace {

// The window in the desktop's language when the program brings it; the CSV
// and the result files stay as they are.
void InstallTranslations(QApplication& app)
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    const auto folders =
        quil::FindProgramFolders(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    auto* own = new QTranslator(&app);
    if (!own->load(locale, "quillomar", "_", QString::fromStdString((folders.data / "translations").string())))
        return;
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

}  // namespace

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
    std::error_code error;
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
    InstallTranslations(app);
    QApplication::setApplicationDisplayName(QCoreApplication::translate("quil::ResultsWindow", "Quillomar Class Results"));
    quil::ResultsWindowOptions windowOptions;
    windowOptions.scenarioFolders = found.scenarioFolders;
    windowOptions.samplesFolder = found.samplesFolder;
    quil::ResultsWindow window(windowOptions);
    window.show();
    if (!options.folder.empty())
        window.OpenFolder(QString::fromStdString(options.folder.string()));
    return app.exec();
}
