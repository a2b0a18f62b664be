#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Commands.h"
#include "CropMenus.h"
#include "ScenarioCheck.h"
#include "ScenarioSource.h"
#include "files/FileError.h"
#include "files/ReplaceFile.h"
#include "scenario/ScenarioFile.h"

namespace quil {

namespace {

constexpr const char* kCompileUsage = "quil-scenario compile SOURCE.yaml OUTPUT";

constexpr const char* kCompileHelp = R"(Usage: quil-scenario compile SOURCE.yaml OUTPUT

Writes the scenario file OUTPUT from its YAML source. OUTPUT's extension
names the crop (apple-scab.app is an Apples case; "quil-scenario crops"
lists the extensions), and the program lists a case only under its crop.
Line feeds in block texts (| and >) are stored as CR LF.

Nothing is written, and an earlier OUTPUT stays as it was, when the source
has an unknown key, a value of the wrong type, more records than a list
holds, a text that the scenario file cannot store or that is too long, a
placeholder of "quil-scenario new" still to be written, or a "crop:" other
than OUTPUT's; every such problem is listed with its line on standard error.
OUTPUT must not be the source itself. Run "quil-scenario check" for what a
trainee would meet.
)";

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error) && !error;
}

}  // namespace

int RunCompile(const std::vector<std::string>& arguments)
{
    if (WantsHelp(arguments)) {
        std::cout << kCompileHelp;
        return kExitOk;
    }
    if (!HasArguments(arguments, 2, kCompileUsage))
        return kExitUsage;
    const std::string& sourcePath = arguments[0];
    const std::string& outputPath = arguments[1];
    if (IsSameFile(sourcePath, outputPath)) {
        std::cerr << "quil-scenario: " << outputPath << " is the source itself: give the scenario file another "
                  << "name, such as one ending in a crop's extension\n";
        return kExitUsage;
    }
    std::string yaml;
    if (!ReadTextFile(sourcePath, yaml))
        return kExitFailed;
    ScenarioSource source = LoadScenarioSource(yaml);
    std::vector<Finding> problems = CompileProblems(source);
    const CropType* outputCrop = CropOfFile(outputPath);
    if (source.crop && outputCrop && source.crop != outputCrop)
        problems.push_back({Severity::Error, "crop",
                            "the source is a case for " + std::string(source.crop->label) + ", but the extension of "
                                + outputPath + " makes it a case for " + outputCrop->label + ": compile it to a \"."
                                + CropExtension(*source.crop) + "\" file",
                            source.cropLine, false});
    if (!problems.empty()) {
        ReportFindings(sourcePath, std::move(problems));
        std::cerr << "quil-scenario: " << outputPath << " not written\n";
        return kExitFailed;
    }
    if (!outputCrop)
        std::cerr << outputPath << ": warning: the extension is none of the crops' (\"quil-scenario crops\" lists "
                  << "them): the scenario list never shows this file\n";
    std::optional<std::string> bytes = WriteScenarioToBytes(*source.scenario);
    if (!bytes || !ReplaceFileAtomically(outputPath, *bytes)) {
        std::cerr << "quil-scenario: " << outputPath << ": cannot be written" << (bytes ? ": " + FileErrorText(errno) : "") << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace quil
