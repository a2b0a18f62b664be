#include <filesystem>
#include <iostream>
#include <system_error>

#include "Commands.h"
#include "scenario/FileBytes.h"
#include "scenario/ScenarioFile.h"

namespace quil {

bool WantsHelp(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h")
            return true;
    return false;
}

bool HasArguments(const std::vector<std::string>& arguments, std::size_t count, const char* usage)
{
    for (const std::string& argument : arguments) {
        if (argument.size() > 1 && argument[0] == '-') {
            std::cerr << "quil-scenario: unknown option \"" << argument << "\"\nUsage: " << usage << '\n';
            return false;
        }
    }
    if (arguments.size() == count)
        return true;
    std::cerr << "quil-scenario: expected " << count << (count == 1 ? " argument" : " arguments") << ", got "
              << arguments.size() << "\nUsage: " << usage << '\n';
    return false;
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::cerr << "quil-scenario: " << path << ": no such file\n";
        return false;
    }
    std::optional<std::string> bytes = ReadFileBytes(path, kScenarioReadLimit);
    if (!bytes) {
        std::cerr << "quil-scenario: " << path << ": cannot be read\n";
        return false;
    }
    text = std::move(*bytes);
    return true;
}

bool ReadScenarioFile(const std::string& path, Scenario& scenario)
{
    std::int16_t result = ReadScenario(scenario, path);
    if (result == kReadCouldNotOpen)
        std::cerr << "Could not open file.\n";
    if (result == kReadOldVersion)
        std::cerr << path << " is an old file version of Quillomar.  It must be converted.\n";
    return result == kReadDone;
}

}  // namespace quil
