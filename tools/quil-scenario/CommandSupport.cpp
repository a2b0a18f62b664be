// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <filesystem>
#include <iostream>
#include <system_error>

#include "Commands.h"
#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"

namespace quil {

// Holds the steps that the commands share: splitting the command line, resolving its options,
// reading the input and printing findings. ParseArguments comes first, and CropOption and
// MediaOption then look up their values in its result. These three and ReadTextFile print their
// own reason on standard error when they fail, so a caller only has to return its exit status.
// Help is looked for apart from the parsing and is recognised at any position.
bool WantsHelp(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h")
            return true;
    return false;
}

std::optional<ParsedArguments> ParseArguments(const std::vector<std::string>& arguments, std::size_t count,
                                              const char* usage, std::initializer_list<const char*> options)
{
    ParsedArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument or a lone "-" counts as positional, not as an option.
        if (argument.size() < 2 || argument[0] != '-') {
            parsed.positional.push_back(argument);
            continue;
        }
        bool known = false;
        // The whole argument must match, so "--media=DIR" is refused as unknown; the value has to
        // be the next argument.
        for (const char* option : options)
            known = known || argument == option;
        if (!known) {
            std::cerr << "quil-scenario: unknown option \"" << argument << "\"\nUsage: " << usage << '\n';
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            std::cerr << "quil-scenario: " << argument << " needs a value\nUsage: " << usage << '\n';
            return std::nullopt;
        }
        // Takes the next argument as the value, even one that starts with a dash, and steps over
        // it. From "--media pics case.yaml" come the option value pics and the one positional
        // case.yaml. When an option is repeated, the last value stays.
        parsed.options[argument] = arguments[++i];
    }
    if (parsed.positional.size() == count)
        return parsed;
    std::cerr << "quil-scenario: expected " << count << (count == 1 ? " argument" : " arguments") << ", got "
              << parsed.positional.size() << "\nUsage: " << usage << '\n';
    return std::nullopt;
}

bool HasArguments(const std::vector<std::string>& arguments, std::size_t count, const char* usage)
{
    // With no options allowed, an argument of two or more characters that starts with a dash is
    // refused.
    return ParseArguments(arguments, count, usage, {}).has_value();
}

bool CropOption(const ParsedArguments& parsed, const char* usage, const CropType*& crop)
{
    // Null stands both for no option and for an unknown crop; only the return value tells them
    // apart.
    crop = nullptr;
    const auto named = parsed.options.find("--crop");
    if (named == parsed.options.end())
        return true;
    crop = FindCropByName(named->second);
    if (!crop)
        std::cerr << "quil-scenario: unknown crop \"" << named->second
                  << "\": \"quil-scenario crops\" lists the crop types\nUsage: " << usage << '\n';
    return crop != nullptr;
}

bool MediaOption(const ParsedArguments& parsed, const std::string& file, const char* usage,
                 std::filesystem::path& media)
{
    const std::filesystem::path path(file);
    // For "cases/a.yaml" the default is "cases"; a bare "a.yaml" has no parent, so the current
    // folder is named outright.
    media = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const auto folder = parsed.options.find("--media");
    if (folder == parsed.options.end())
        return true;
    media = folder->second;
    std::error_code error;
    // With the error code, a folder that cannot be examined gives false here instead of an
    // exception.
    if (std::filesystem::is_directory(media, error))
        return true;
    std::cerr << "quil-scenario: " << folder->second << ": no such folder\nUsage: " << usage << '\n';
    return false;
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::cerr << "quil-scenario: " << path << ": no such file\n";
        return false;
    }
    // One byte more than the limit tells a source that is too long from one
    // that just fits, instead of cutting it silently.
    std::optional<std::string> bytes = ReadFileBytes(path, kScenarioReadLimit + 1);
    if (!bytes) {
        std::cerr << "quil-scenario: " << path << ": cannot be read\n";
        return false;
    }
    if (bytes->size() > kScenarioReadLimit) {
        // The shift by 20 turns bytes into units of 1,048,576 bytes for the message.
        std::cerr << "quil-scenario: " << path << ": larger than " << (kScenarioReadLimit >> 20)
                  << " MB, the largest source the toolkit reads: it is refused\n";
        return false;
    }
    // The caller's text changes only on success.
    text = std::move(*bytes);
    return true;
}

bool ReadScenarioFile(const std::string& path, Scenario& scenario)
{
    std::vector<std::string> cutTexts;
    std::int16_t result = ReadScenario(scenario, path, &cutTexts);
    // Shortened texts are only warnings: they are printed whatever the result and do not alter it.
    for (const std::string& cut : cutTexts)
        std::cerr << path << ": warning: " << cut << '\n';
    if (result == kReadCouldNotOpen)
        std::cerr << "Could not open file.\n";
    if (result == kReadOldVersion)
        std::cerr << path << " is an old file version of Quillomar.  It must be converted.\n";
    return result == kReadDone;
}

int ReportFindings(const std::string& file, std::vector<Finding> findings)
{
    // The list is a copy, so sorting leaves the caller's order alone.
    SortByLine(findings);
    std::size_t errors = 0;
    // Errors are counted over the full list before the limit applies, so the exit status does not
    // depend on how many lines are shown.
    for (const Finding& finding : findings)
        errors += finding.severity == Severity::Error ? 1 : 0;
    std::size_t shown = 0;
    for (const Finding& finding : findings) {
        if (shown == kFindingsShown)
            break;
        std::cerr << FormatFinding(file, finding) << '\n';
        ++shown;
    }
    // With 130 findings, 100 lines are followed by "... and 30 more".
    if (findings.size() > shown)
        std::cerr << file << ": ... and " << findings.size() - shown << " more\n";
    return static_cast<int>(errors);
}

}  // namespace quil
