// quil-scenario: compiles scenario files from YAML sources, prints them back
// as YAML and checks them for what would go wrong for a trainee.

#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "base/Version.h"

namespace {

// A raw string, printed with its blanks and line breaks as they stand here. The command names must
// be kept in step with the comparisons in main.
constexpr const char* kHelp = R"(Usage: quil-scenario COMMAND ARGUMENTS

Commands:
  new CROP FILE.yaml           write a commented starting point for a case
  crops                        list the crop types, extensions and plant parts
  check FILE                   report what a trainee would meet (--media DIR,
                               --crop CROP)
  compile SOURCE.yaml OUTPUT   write a scenario file from its YAML source,
                               refusing whatever check calls an error (--media DIR)
  dump SCENARIO                print a scenario file as YAML source
  route FILE.yaml              play the source's route: each step's cost, the
                               total, the points to note and the clues

Run "quil-scenario COMMAND --help" for the details of a command.

  --help                       show this help and exit
  --version                    show the version and exit
)";

}  // namespace

// Takes the first argument as the command and hands the rest to that command's function, whose
// result becomes the exit code.
int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        // Without arguments the help goes to the error stream with the usage code; when asked for,
        // it goes to standard output and counts as success.
        std::cerr << kHelp;
        return quil::kExitUsage;
    }
    // Copied before the erase, which moves the next argument into the front place.
    std::string command = arguments.front();
    arguments.erase(arguments.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kHelp;
        return quil::kExitOk;
    }
    if (command == "--version") {
        std::cout << "quil-scenario (Quillomar) " << quil::kVersion << "\n";
        return quil::kExitOk;
    }
    // The functions get the arguments without the command's name, so a "--help" after the command
    // reaches them and not the test above.
    if (command == "compile")
        return quil::RunCompile(arguments);
    if (command == "dump")
        return quil::RunDump(arguments);
    if (command == "check")
        return quil::RunCheck(arguments);
    if (command == "new")
        return quil::RunNew(arguments);
    if (command == "route")
        return quil::RunRoute(arguments);
    if (command == "crops")
        return quil::RunCrops(arguments);
    // The name is quoted as typed; comparisons are exact, so "Check" ends here too.
    std::cerr << "quil-scenario: unknown command \"" << command << "\"\n\n" << kHelp;
    return quil::kExitUsage;
}
