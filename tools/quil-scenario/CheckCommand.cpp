// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <iostream>
#include <system_error>

#include "Commands.h"
#include "CropMenus.h"
#include "ScenarioCheck.h"
#include "ScenarioSource.h"
#include "TutorNames.h"
#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"

namespace quil {

namespace {

// Checks one case and turns what it finds into printed lines and an exit status. A name with a
// YAML extension is loaded as a source, any other name is read as a compiled scenario, and both
// branches collect into one list of findings. A crop given on the command line wins over the one
// the case itself names, and a disagreement between the two becomes a finding. Only the compiled
// branch goes on to compare the file's bytes with a rewritten copy. The list is counted and
// printed once, after both branches, so a new check has to add its findings before that.
constexpr const char* kCheckUsage = "quil-scenario check [--media DIR] [--crop CROP] FILE";

constexpr const char* kCheckHelp = R"(Usage: quil-scenario check [--media DIR] [--crop CROP] FILE

Reports what a trainee would meet in the case FILE, a YAML source (*.yaml,
*.yml) or a compiled scenario file, before any trainee meets it. Each finding
is one line on standard error:

  FILE:LINE: error: FIELD: what the trainee would meet

Errors are what no trainee can reach or see as meant: plant parts the crop's
Action menu does not offer, records behind a menu item that is removed or
stays greyed, command items that no menu of the crop shows, pictures and
videos the program cannot show, texts that do not fit, route steps that
cannot be taken. "quil-scenario compile" refuses a source with any error. Warnings are what a
trainee reaches but the debriefing never reads, and missing debriefing texts.
For a compiled file, check also reads it and writes it back, and reports
where a damaged or truncated file stops matching.

Options:
  --media DIR   the folder of the case's pictures and videos (default: the
                folder of FILE)
  --crop CROP   the crop type, by name or extension (Lettuce, ltc); without
                it the crop comes from the source's "crop:" key or from the
                extension of a compiled file

Exit status: 0 when there is no error, 1 when there is, 2 for a wrong
command line. "quil-scenario crops" lists the crop types.
)";

// The comparison is exact: case.yaml is a source, while case.YAML is read as a compiled file.
bool IsYamlSource(const std::filesystem::path& path)
{
    return path.extension() == ".yaml" || path.extension() == ".yml";
}

// --crop names another crop than the case's own: the trainee meets the
// case's own crop, so what was checked is not what the trainee meets.
Finding CropDisagrees(const CropType& named, const CropType& own, const std::string& says, int line)
{
    // The severity is not set here, so the finding keeps the one that Finding starts with. The
    // text in says brings its own verb: "the source is" gives "--crop names Apples, but the source
    // is a case for Lettuce".
    Finding finding;
    finding.path = "crop";
    finding.line = line;
    finding.message = "--crop names " + std::string(named.label) + ", but " + says + " a case for " + own.label
        + ": it was checked with the " + named.label + " menus, and the trainee meets the " + own.label
        + " ones; give the crop once";
    return finding;
}

Finding UnknownCrop(bool source)
{
    return {Severity::Warning, "",
            source ? "the crop is not known, so the plant parts and menus a trainee meets were not checked: "
                     "write \"crop: NAME\" in the source or give --crop NAME"
                   : "the file's extension is none of the crops' (\"quil-scenario crops\" lists them): the "
                     "scenario list never shows it, and the plant parts and menus were not checked",
            0, false};
}

// The file read back and written again must give the same bytes; where it
// does not, the file is damaged or has bytes the program never reads.
void CheckRoundTrip(const std::string& bytes, std::vector<Finding>& findings)
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    if (ReadScenarioFromBytes(*scenario, bytes) != kReadDone)
        return;
    std::optional<std::string> again = WriteScenarioToBytes(*scenario);
    // A scenario that cannot be written back leaves nothing to compare, so it adds no finding.
    if (!again || *again == bytes)
        return;
    // With both ends given, the comparison stops at the end of the shorter text, so offset never
    // passes either size. If the file holds 6 bytes and the rewritten copy only the first 4,
    // offset is 4, the copy's size, and 2 bytes are left over. The other way round, offset 4 is
    // the file's own size, which means truncated. Equal texts have already returned, so offset
    // cannot be both sizes at once.
    auto mismatch = std::mismatch(bytes.begin(), bytes.end(), again->begin(), again->end());
    auto offset = static_cast<std::size_t>(mismatch.first - bytes.begin());
    std::string message;
    if (offset == again->size())
        message = "the scenario ends at byte " + std::to_string(offset) + " but the file goes on for "
            + std::to_string(bytes.size() - offset) + " more bytes, which the program never reads";
    else if (offset == bytes.size())
        message = "the file stops at byte " + std::to_string(offset)
            + " in the middle of the scenario: it is truncated, and the trainee meets only what comes before";
    else
        message = "the file stops matching the scenario it holds at byte " + std::to_string(offset)
            + ": it is damaged, and the trainee meets only what the program could read before that";
    findings.push_back({Severity::Error, "", message, 0, false});
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments)
{
    // Help comes before parsing, because ParseArguments would refuse --help as an unknown option.
    if (WantsHelp(arguments)) {
        std::cout << kCheckHelp;
        return kExitOk;
    }
    std::optional<ParsedArguments> parsed = ParseArguments(arguments, 1, kCheckUsage, {"--media", "--crop"});
    if (!parsed)
        return kExitUsage;
    const std::string& path = parsed->positional[0];
    const CropType* crop = nullptr;
    std::filesystem::path media;
    // The crop is tried first, and a failure there skips the folder, so the user gets one message
    // at a time.
    if (!CropOption(*parsed, kCheckUsage, crop) || !MediaOption(*parsed, path, kCheckUsage, media))
        return kExitUsage;
    std::vector<Finding> findings;
    if (IsYamlSource(path)) {
        std::string yaml;
        if (!ReadTextFile(path, yaml))
            return kExitFailed;
        ScenarioSource source = LoadScenarioSource(yaml);
        findings = std::move(source.findings);
        // Crops are compared by address, not by name, so the lookup by name and the loader must
        // give the same object for the same crop.
        if (crop && source.crop && crop != source.crop)
            findings.push_back(CropDisagrees(*crop, *source.crop, "the source is", source.cropLine));
        crop = crop ? crop : source.crop;
        // A source that did not parse, or that has a crop line but no usable crop, does not get
        // this warning.
        if (source.parsed && !crop && source.cropLine == 0)
            findings.push_back(UnknownCrop(true));
        // The crop may still be null here, and the check has to cope with that.
        for (Finding& finding : CheckSource(source, media, crop))
            findings.push_back(std::move(finding));
        NameForTutor(findings, *source.scenario, crop);
    } else {
        std::unique_ptr<Scenario> scenario = CreateScenario();
        if (!ReadScenarioFile(path, *scenario))
            return kExitFailed;
        const CropType* listedAs = CropOfFile(path);
        if (crop && listedAs && crop != listedAs)
            findings.push_back(CropDisagrees(*crop, *listedAs, "the file's extension makes it", 0));
        crop = crop ? crop : listedAs;
        for (Finding& finding : CheckScenario(*scenario, media, crop))
            findings.push_back(std::move(finding));
        if (!crop)
            findings.push_back(UnknownCrop(false));
        // The round trip adds its finding after this call; that finding names no field.
        NameForTutor(findings, *scenario, crop);
        if (std::optional<std::string> bytes = ReadFileBytes(path, kScenarioReadLimit))
            CheckRoundTrip(*bytes, findings);
    }
    // ReportFindings gets a copy, so the size used below is still that of the full list. With 120
    // findings of which 3 are errors, 100 lines are printed, yet the summary says 3 errors and 117
    // warnings.
    std::size_t errors = static_cast<std::size_t>(ReportFindings(path, findings));
    std::size_t warnings = findings.size() - errors;
    std::cout << path << ": " << errors << (errors == 1 ? " error, " : " errors, ") << warnings
              << (warnings == 1 ? " warning\n" : " warnings\n");
    return errors > 0 ? kExitFailed : kExitOk;
}

}  // namespace quil
