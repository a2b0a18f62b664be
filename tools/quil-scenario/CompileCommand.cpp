// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Commands.h"
#include "CropMenus.h"
#include "Route.h"
#include "ScenarioCheck.h"
#include "ScenarioSource.h"
#include "TutorNames.h"
#include "files/FileError.h"
#include "files/ReplaceFile.h"
#include "results/ClueClassing.h"
#include "results/RouteSummary.h"
#include "scenario/ScenarioFile.h"

namespace quil {

namespace {

// Turns a YAML source into a scenario file and keeps a route summary beside it in step with the
// source. Control passes through a row of refusals first: the arguments, the two output names, the
// reading of the source and the problems found in it. Only after these is anything written, so a
// refused source leaves earlier output untouched. The scenario file is replaced first, and then
// its summary is either replaced or removed.
constexpr const char* kCompileUsage = "quil-scenario compile [--media DIR] SOURCE.yaml OUTPUT";

constexpr const char* kCompileHelp = R"(Usage: quil-scenario compile [--media DIR] SOURCE.yaml OUTPUT

Writes the scenario file OUTPUT from its YAML source. OUTPUT's extension
names the crop (apple-scab.app is an Apples case; "quil-scenario crops"
lists the extensions), and the program lists a case only under its crop.
Line feeds in block texts (| and >) are stored as CR LF, whatever the
source's own line ends (LF, CR LF or CR, with or without a byte order mark).

Nothing is written, and an earlier OUTPUT stays as it was, when the source
has any error that "quil-scenario check" reports: a syntax error, an
unknown key, a value of the wrong type, more records than a list holds, a
text that the scenario file cannot store or that is too long, a cost that is
not a whole number of dollars from 0 to 32767 (such as "$5"), a placeholder
of "quil-scenario new" still to be written, a picture or video that is
missing or cannot be shown, a record that no trainee of the crop can reach,
a command item no menu shows or that another answers already, a route step
that cannot be taken, or a "crop:" other than OUTPUT's. Every such problem
is listed with its line on standard error. Warnings do not stop it.

When the source has a route with steps, its cost and the important clues it
obtains are written beside OUTPUT, in OUTPUT.route, for the class results;
without one, an earlier OUTPUT.route is removed.

OUTPUT must not be the source itself, and when it exists it must be a
regular file (not a link, folder, device or FIFO); so must OUTPUT.route.

Options:
  --media DIR   the folder of the case's pictures and videos (default: the
                folder of SOURCE.yaml)

Exit status: 0 when OUTPUT was written, 1 when it was not, 2 for a wrong
command line.
)";

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    // Compares the files themselves, so a link that leads to the source is recognised under
    // another name. It cannot succeed when the output does not exist yet; then the resolved paths
    // are compared instead.
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error) && !error;
}

// A name that exists and is no regular file (a link, a device, a FIFO, a
// folder) is never replaced: renaming over it would put a file where the
// user meant none, or where a link points.
bool IsReplaceable(const std::string& path)
{
    // lstat looks at the name itself and does not follow a link; stat would report the link's
    // target and let a link pass as a regular file.
    struct stat status {};
    // A name that does not exist is free to use. A failure for another reason, such as a folder
    // that may not be searched, counts as not replaceable.
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

}  // namespace

int RunCompile(const std::vector<std::string>& arguments)
{
    if (WantsHelp(arguments)) {
        std::cout << kCompileHelp;
        return kExitOk;
    }
    std::optional<ParsedArguments> parsed = ParseArguments(arguments, 2, kCompileUsage, {"--media"});
    if (!parsed)
        return kExitUsage;
    const std::string& sourcePath = parsed->positional[0];
    const std::string& outputPath = parsed->positional[1];
    std::filesystem::path media;
    if (!MediaOption(*parsed, sourcePath, kCompileUsage, media))
        return kExitUsage;
    // This has to come before any writing: the output replaces the file of its name, and here that
    // would be the tutor's own YAML text.
    if (IsSameFile(sourcePath, outputPath)) {
        std::cerr << "quil-scenario: " << outputPath << " is the source itself: give the scenario file another "
                  << "name, such as one ending in a crop's extension\n";
        return kExitUsage;
    }
    const std::string summaryPath = RouteSummaryPath(outputPath);
    // Both names are tested before the source is even read, so an unusable summary name stops the
    // command while the earlier scenario file is still in place.
    for (const std::string& path : {outputPath, summaryPath}) {
        if (!IsReplaceable(path)) {
            std::cerr << "quil-scenario: " << path << " exists and is not a regular file (it is a link, a folder, "
                      << "a device or a FIFO): it is left as it is; give the name of a scenario file to write\n";
            return kExitFailed;
        }
    }
    std::string yaml;
    if (!ReadTextFile(sourcePath, yaml))
        return kExitFailed;
    ScenarioSource source = LoadScenarioSource(yaml);
    // The source text is as large as the file to come: give it back first.
    std::string().swap(yaml);
    const CropType* outputCrop = CropOfFile(outputPath);
    // The source's own crop comes first and the extension only fills in for it. The result is null
    // when neither names a crop.
    const CropType* crop = source.crop ? source.crop : outputCrop;
    std::vector<Finding> problems = CompileProblems(source, media, crop);
    // A disagreement needs both crops to be known; a source without one is taken as a case for the
    // extension's crop. It joins the other problems, so the user sees everything in one list.
    if (source.crop && outputCrop && source.crop != outputCrop)
        problems.push_back({Severity::Error, "crop",
                            "the source is a case for " + std::string(source.crop->label) + ", but the extension of "
                                + outputPath + " makes it a case for " + outputCrop->label + ": compile it to a \"."
                                + CropExtension(*source.crop) + "\" file",
                            source.cropLine, false});
    // An entry in this list stops the command whatever its severity, so a finding that should let
    // the file be written must not be added to it.
    if (!problems.empty()) {
        NameForTutor(problems, *source.scenario, crop);
        ReportFindings(sourcePath, std::move(problems));
        std::cerr << "quil-scenario: " << outputPath << " not written\n";
        return kExitFailed;
    }
    // Only a warning: a source that names its own crop can still be written to a name such as
    // case.dat.
    if (!outputCrop)
        std::cerr << outputPath << ": warning: the extension is none of the crops' (\"quil-scenario crops\" lists "
                  << "them): the scenario list never shows this file\n";
    // The scenario is built in memory before the output is touched. If that fails, the replacement
    // is not tried, and the message leaves out the system's error text, which would belong to some
    // other call.
    std::optional<std::string> bytes = WriteScenarioToBytes(*source.scenario);
    if (!bytes || !ReplaceFileAtomically(outputPath, *bytes)) {
        std::cerr << "quil-scenario: " << outputPath << ": cannot be written" << (bytes ? ": " + FileErrorText(errno) : "") << '\n';
        return kExitFailed;
    }
    // Used by the removal below. Removing a summary that was never there returns false with no
    // error set, which counts as success; only a real error fails the command.
    std::error_code error;
    // The crop is tested first because PlayRoute takes it by reference. Without a crop or without
    // steps, control goes to the removal instead.
    if (crop && !source.route.steps.empty()) {
        // The summary gets the bare file name: for "cases/apple-scab.app" it is "apple-scab.app",
        // so the folder used for compiling does not end up in it.
        const RouteSummary summary = SummaryOfRoute(PlayRoute(*source.scenario, *crop, source.route.steps),
                                                    std::filesystem::path(outputPath).filename().string());
        if (!ReplaceFileAtomically(summaryPath, FormatRouteSummary(summary))) {
            std::cerr << "quil-scenario: " << summaryPath << ": cannot be written: " << FileErrorText(errno) << '\n';
            return kExitFailed;
        }
    } else if (!std::filesystem::remove(summaryPath, error) && error) {
        // An earlier route would grade the class by a route the case no longer has.
        std::cerr << "quil-scenario: " << summaryPath << ": an earlier route summary cannot be removed\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace quil
