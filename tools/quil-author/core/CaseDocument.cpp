// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseDocument.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <system_error>

#include "Commands.h"
#include "Route.h"
#include "ScenarioCheck.h"
#include "results/ClueClassing.h"
#include "results/RouteSummary.h"
#include "ScenarioSchema.h"
#include "scenario/ScenarioFile.h"

namespace quil {

namespace {

// Keeps all that is derived from a case's YAML text in step with it: a change of text or media
// folder ends in Reload, which loads, checks, sorts the findings and builds the outline in that
// order. The const methods then read those stored results to place findings in the menus, compile
// to bytes, sum up the route and name the media. The free functions at the end work on plain text
// and paths and need no document.
constexpr std::size_t kFileNameLength = 80;

// Collects the names of pictures and videos a scenario holds.
struct MediaCollector {
    // A set, so a picture used by several records is listed once and the names come out sorted.
    std::set<std::string> names;

    void Text(const char*, const std::string& text, TextKind kind, const char* = "")
    {
        if ((kind == TextKind::PictureFile || kind == TextKind::VideoFile) && text != kNotYetSelected && !text.empty())
            names.insert(text);
    }
    void Number(const char*, std::int16_t, NumberField = {}) {}
    template <class R>
    void Record(const char*, const std::optional<R>& record)
    {
        if (record)
            Describe(*this, *record);
    }
    template <class R>
    void Records(const char*, const std::optional<BoundedList<R>>& list)
    {
        if (list)
            for (std::size_t i = 0; i < list->Count(); ++i)
                Describe(*this, list->At(i));
    }
    void Entries(const char*, const BoundedList<ReferralEntry>&) {}
    void Parts(const char*, const BoundedList<PlantPart>& parts)
    {
        for (std::size_t i = 0; i < parts.Count(); ++i)
            Describe(*this, parts.At(i), static_cast<int>(i));
    }
    void CommandItems(const char*, const BoundedList<InfoItem>& items)
    {
        for (std::size_t i = 0; i < items.Count(); ++i)
            Describe(*this, items.At(i), ItemRole::CommandItem);
    }
};

}  // namespace

CaseDocument::CaseDocument(std::string source, std::filesystem::path folder)
    : source_(std::move(source)), folder_(std::move(folder))
{
    Reload();
}

void CaseDocument::SetSource(std::string source)
{
    source_ = std::move(source);
    Reload();
}

void CaseDocument::SetMediaFolder(std::filesystem::path folder)
{
    folder_ = std::move(folder);
    Reload();
}

// As "check" runs on a source: the source's own faults, then what the
// scenario holds for a trainee, each at its line.
void CaseDocument::Reload()
{
    // Loading comes first because the check, the crop and the outline all read loaded_.
    loaded_ = LoadScenarioSource(source_);
    findings_ = loaded_.findings;
    std::optional<std::filesystem::path> media;
    // A case never saved has an empty folder, which is passed on as no folder at all rather than
    // as an empty path.
    if (!folder_.empty())
        media = folder_;
    for (Finding& finding : CheckSource(loaded_, media, loaded_.crop))
        findings_.push_back(std::move(finding));
    SortByLine(findings_);
    // Without a crop or a parsed source the outline is a bare node with no children, which
    // PlacedFindings takes as the sign to file findings under "Case".
    outline_ = loaded_.crop && loaded_.parsed ? BuildOutline(*loaded_.scenario, *loaded_.crop, source_) : OutlineNode{};
}

std::vector<PlacedFinding> CaseDocument::PlacedFindings() const
{
    std::vector<PlacedFinding> placed;
    for (const Finding& finding : findings_) {
        std::string place = outline_.children.empty() ? "Case" : PlaceOfField(outline_, finding.path);
        if (finding.path.empty() && finding.line > 0)
            place = "Case (line " + std::to_string(finding.line) + " of the source)";
        int command = 0;
        // "no item 625, the solution: ..." asks for a command item the case lacks.
        if (finding.path == "commandItems" && finding.message.starts_with("no item ")) {
            // The 8 skips "no item " and atoi stops at the comma, so the message above gives 625.
            // This depends on the check's exact wording. The number is kept even when the outline
            // has no node for it.
            command = std::atoi(finding.message.c_str() + 8);
            if (const OutlineNode* node = NodeForCommand(outline_, command))
                place = node->name;
        }
        placed.push_back({finding, std::move(place), finding.path, command});
    }
    // Errors first, each kind in the order of the source.
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedFinding& a, const PlacedFinding& b) {
        return a.finding.severity == Severity::Error && b.finding.severity != Severity::Error;
    });
    return placed;
}

int CaseDocument::ErrorCount() const
{
    return static_cast<int>(std::count_if(findings_.begin(), findings_.end(),
                                          [](const Finding& f) { return f.severity == Severity::Error; }));
}

std::optional<std::string> CaseDocument::Compile(std::vector<Finding>& problems) const
{
    std::optional<std::filesystem::path> media;
    if (!folder_.empty())
        media = folder_;
    problems = CompileProblems(loaded_, media, loaded_.crop);
    // Errors from the check stop a compile as well. Path and message together decide whether one
    // is listed already, so the same fault is not told twice; findings of lesser severity are not
    // added here.
    for (const Finding& finding : findings_) {
        bool listed = std::any_of(problems.begin(), problems.end(), [&](const Finding& p) {
            return p.path == finding.path && p.message == finding.message;
        });
        if (finding.severity == Severity::Error && !listed)
            problems.push_back(finding);
    }
    if (!loaded_.crop)
        problems.push_back({Severity::Error, "crop", "the case names no crop", loaded_.cropLine, false});
    // A source that did not parse gives nothing even if problems is empty, so the caller must test
    // the result and not the list alone.
    if (!problems.empty() || !loaded_.parsed)
        return std::nullopt;
    return WriteScenarioToBytes(*loaded_.scenario);
}

std::optional<std::string> CaseDocument::RouteSummaryText(const std::string& outputFileName) const
{
    if (!loaded_.crop || loaded_.route.steps.empty())
        return std::nullopt;
    return FormatRouteSummary(
        SummaryOfRoute(PlayRoute(*loaded_.scenario, *loaded_.crop, loaded_.route.steps), outputFileName));
}

std::vector<std::string> CaseDocument::MediaNames() const
{
    MediaCollector collector;
    Describe(collector, *loaded_.scenario);
    const Scenario& scenario = *loaded_.scenario;
    // The two sponsor pictures are put in by hand; should Describe have reported them too, the set
    // absorbs the repeat.
    for (const std::string* name : {&scenario.startupImage, &scenario.logoImage})
        if (*name != kNotYetSelected && !name->empty())
            collector.names.insert(*name);
    return {collector.names.begin(), collector.names.end()};
}

std::string NewCaseSource(const CropType& crop, const std::string& fileName)
{
    std::ostringstream out;
    WriteSkeleton(out, crop, fileName);
    return out.str();
}

std::string WithCropLine(const std::string& source, const CropType& crop)
{
    // After the comments that open the source, before its first key; after a byte order mark.
    std::size_t at = source.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // Passes whole comment lines and blank lines, judged by their first character. For "# a", an
    // empty line and "phrase: X" it moves from 0 to 4 to 5 and stops at the p, so the crop line
    // lands just before phrase.
    while (at < source.size() && (source[at] == '#' || source[at] == '\n' || source[at] == '\r')) {
        std::size_t next = source.find('\n', at);
        if (next == std::string::npos) {
            at = source.size();
            break;
        }
        at = next + 1;
    }
    // One CRLF anywhere in the source is enough for the new line to end in CRLF too.
    const std::string newline = source.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::string line = "crop: " + std::string(crop.label) + newline;
    // When the source ends in a comment without a line end, the key would otherwise become part of
    // that comment.
    if (at == source.size() && !source.empty() && source.back() != '\n')
        line = newline + line;
    return source.substr(0, at) + line + source.substr(at);
}

std::filesystem::path MediaFolderOf(const std::filesystem::path& sourceFolder)
{
    std::error_code error;
    const std::filesystem::path media = sourceFolder / "media";
    // With the error code argument a missing or unreadable folder gives false instead of an
    // exception.
    return std::filesystem::is_directory(media, error) ? media : sourceFolder;
}

std::string PictureNameFor(const std::string& original, const std::filesystem::path& folder,
                           const std::string& extension)
{
    std::string stem = std::filesystem::path(original).stem().string();
    std::string name;
    // Letters and digits are lower-cased, a run of separators becomes one underscore, and other
    // characters are dropped: "Leaf  Spot (1)" becomes "leaf_spot_1".
    for (char c : stem) {
        // isalnum and tolower are undefined for negative values, which a plain char above 127 can
        // be.
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte))
            name += static_cast<char>(std::tolower(byte));
        else if ((c == '-' || c == '_' || c == ' ' || c == '.') && !name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    if (name.empty())
        name = "picture";
    // For ".bmp" this leaves 80 - 4 - 5 = 71 characters, so the longest numbered name, with
    // "_9999", is 71 + 5 + 4 = 80.
    const std::size_t room = kFileNameLength - extension.size() - 5;  // the extension and "_" and a number
    if (name.size() > room)
        name.resize(room);
    std::error_code error;
    std::string candidate = name + extension;
    // Numbering starts at 2, so leaf.bmp is followed by leaf_2.bmp and then leaf_3.bmp.
    for (int n = 2; std::filesystem::exists(folder / candidate, error) && n < 10000; ++n)
        candidate = name + "_" + std::to_string(n) + extension;
    return candidate;
}

}  // namespace quil
