// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScenarioCheck.h"

#include <algorithm>
#include <set>
#include <type_traits>
#include <string>
#include <system_error>

#include "CheckTexts.h"
#include "FieldPath.h"
#include "MediaCheck.h"
#include "Route.h"
#include "TraineePaths.h"
#include "TutorNames.h"
#include "debrief/PointsToNote.h"
#include "resources/CommandIds.h"
#include "resources/DialogIds.h"
#include "scenario/TextDecoding.h"
#include "ScenarioSchema.h"

namespace quil {

namespace {

// Gathers findings about one scenario by sending a Checker through the records that Describe
// lists, keeping the current field path so each finding says where it belongs. Checks that need
// the scenario as a whole, such as sponsor pictures, needed debriefing items and the paths of a
// known crop, run after that walk. CheckScenario leaves line numbers at 0; CheckSource fills them
// in from the paths and appends the route's findings. CompileProblems puts the loader's errors in
// front and drops the warnings.
inline constexpr int kLargestCost = 32767;

// Digits only, so that the charge is the number the trainee was shown.
bool IsWholeCost(const std::string& cost)
{
    // An empty text has no foreign character and no digits to add, so it passes as a cost of zero.
    // A sign, a space or a decimal point fails here.
    if (cost.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // Holding the running value at 32768, one above the limit, keeps a digit string of whatever
    // length from overflowing. "99999" goes 9, 99, 999, 9999, then 32768 instead of 99999, and is
    // refused; another digit would give at least 327680 and be cut back to 32768 again. Leading
    // zeros do no harm: "0099" ends as 99.
    long value = 0;
    for (char digit : cost)
        value = std::min<long>(value * 10 + (digit - '0'), kLargestCost + 1);
    return value <= kLargestCost;
}

// Characters as the trainee sees them: decoded, a line break counted once.
std::size_t ShownLength(const std::string& text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a letter of several
    // bytes counts once, at its lead byte. In CR LF the CR counts and the LF does not, while an LF
    // alone does. "é", CR, LF, "a" is five bytes and gives 3.
    const std::string shown = DecodeText(text);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        const bool lineBreakTail = shown[i] == '\n' && i > 0 && shown[i - 1] == '\r';
        if ((byte & 0xC0) != 0x80 && !lineBreakTail)
            ++characters;
    }
    return characters;
}

// The file's limits are in bytes; the tutor counts what the trainee reads.
std::string TooLong(const std::string& text, std::size_t limit)
{
    // When characters and bytes agree, one number tells the tutor enough. Otherwise the message
    // gives both, since a text can look short enough and still exceed a limit measured in bytes.
    const std::size_t characters = ShownLength(text);
    if (characters == text.size())
        return Compose(check::kTooLong, {std::to_string(characters), std::to_string(limit)});
    return Compose(check::kTooLongInBytes,
                   {std::to_string(characters), std::to_string(text.size()), std::to_string(limit)});
}

std::string Quote(const std::string& text)
{
    return '"' + text + '"';
}

class Checker {
public:
    // The Checker keeps references to the findings and the media folder, so both must outlive it.
    // The debriefed records are remembered by address, so Debrief must be handed the scenario's
    // own objects; a copy would look like a record that is never debriefed.
    Checker(std::vector<Finding>& findings, const std::optional<std::filesystem::path>& mediaFolder,
            const Scenario& scenario, bool cropKnown)
        : findings_(findings), mediaFolder_(mediaFolder), cropKnown_(cropKnown)
    {
        ForEachDebriefedRecord(
            scenario, [&](const InfoItem& item) { debriefed_.insert(&item); },
            [&](const ReferralList& list) { debriefed_.insert(&list); });
    }

    void Text(const char* key, const std::string& text, TextKind kind, const char* = "")
    {
        // The path gains the key here and loses it when step goes out of scope, so a Report made
        // in between names this very field.
        auto step = path_.Enter(key);
        // A placeholder gets this one error and nothing more; complaints about its length or its
        // value as a cost would be about text that is due to be replaced.
        if (text.starts_with(kPlaceholderStart)) {
            Report(Severity::Error, Compose(check::kPlaceholder, {Quote(text)}), true, true);
            return;
        }
        // The scenario list cannot show a longer phrase whole, so compiling refuses it too.
        if (text.size() > MaximumLength(kind))
            Report(Severity::Error, TooLong(text, MaximumLength(kind)), kind == TextKind::Phrase,
                   kind == TextKind::Phrase);
        // This limit is on what the trainee sees, so it counts characters, unlike the stored limit
        // above, which counts bytes. It only warns.
        if (kind == TextKind::EntryName && ShownLength(text) > kReferralNameShown)
            Report(Severity::Warning, Compose(check::kReferralNameWraps, {std::to_string(ShownLength(text)),
                                                                          std::to_string(kReferralNameShown)}));
        if (kind == TextKind::Phrase && text.empty())
            Report(Severity::Warning, check::kEmptyPhrase.text);
        // StorageProblem returns a null pointer when the text can be stored; otherwise its message
        // is reported with the unstorable mark set.
        if (const char* problem = StorageProblem(kind, text))
            Report(Severity::Error, problem, true);
        if (kind == TextKind::Cost && !IsWholeCost(text))
            Report(Severity::Error, Compose(check::kNotACost, {Quote(text)}));
        if (kind == TextKind::PictureFile || kind == TextKind::VideoFile)
            CheckMedia(kind == TextKind::PictureFile ? MediaKind::Picture : MediaKind::Video, text);
    }

    // Describe calls this for every number, but no number is judged on its own. The two that
    // matter are read with their neighbours: commandId in CommandItems and importantClue in
    // Debrief.
    void Number(const char*, std::int16_t, NumberField = {}) {}

    template <class R>
    void Record(const char* key, const std::optional<R>& record)
    {
        if (!record)
            return;
        auto step = path_.Enter(key);
        // Only these two record types have the debriefing texts and the clue flag that Debrief
        // reads. The compile-time test keeps it from being instantiated for records without them,
        // such as SoilRecord.
        if constexpr (std::is_same_v<R, InfoItem> || std::is_same_v<R, ReferralList>)
            Debrief(*record);
        Describe(*this, *record);
    }

    template <class R>
    void Records(const char* key, const std::optional<BoundedList<R>>& list)
    {
        if (!list)
            return;
        auto step = path_.Enter(key);
        // An absent list is fine and returned above; a list that is present with nothing in it
        // earns a warning.
        if (list->Count() == 0)
            Report(Severity::Warning, Compose(check::kEmptyList, {RecordName<R>()}));
        for (std::size_t i = 0; i < list->Count(); ++i) {
            auto index = path_.EnterIndex(i);
            Describe(*this, list->At(i));
        }
    }

    void Entries(const char* key, const BoundedList<ReferralEntry>& entries)
    {
        // Reported before the key is entered, so the warning belongs to the referral list itself
        // and not to its entries key.
        if (entries.Count() == 0)
            Report(Severity::Warning, check::kNoEntries.text);
        auto step = path_.Enter(key);
        for (std::size_t i = 0; i < entries.Count(); ++i) {
            auto index = path_.EnterIndex(i);
            Describe(*this, entries.At(i));
        }
    }

    void Parts(const char* key, const BoundedList<PlantPart>& parts)
    {
        auto step = path_.Enter(key);
        for (std::size_t slot = 0; slot < parts.Count(); ++slot) {
            auto index = path_.EnterIndex(slot);
            Describe(*this, parts.At(slot), static_cast<int>(slot));
        }
    }

    // Only the first item answering a command is ever shown.
    void CommandItems(const char* key, const BoundedList<InfoItem>& items)
    {
        auto step = path_.Enter(key);
        for (std::size_t i = 0; i < items.Count(); ++i) {
            auto index = path_.EnterIndex(i);
            const InfoItem& item = items.At(i);
            // Command items come through here and not through Record, so their debriefing texts
            // need this call of their own.
            Debrief(item);
            Describe(*this, item, ItemRole::CommandItem);
            // Describe has left its fields by now, so the key is entered again to put the findings
            // below at the item's commandId.
            auto field = path_.Enter("commandId");
            const std::string command = std::to_string(item.commandId);
            // Without a crop, a command is accepted if the menus of at least one crop offer it.
            // With a crop this broad test is left out, as CheckScenario then adds what
            // CheckTraineePaths finds for that crop. A command refused here is not compared with
            // earlier items as well.
            if (!cropKnown_ && !IsOfferedCommand(item.commandId)) {
                Report(Severity::Error, Compose(check::kNotOffered, {command}));
                continue;
            }
            // Stops at the first match, which is the item that gets shown. With commands 5, 7, 5,
            // 5 the third and the fourth item are both told that item 1 answers already.
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                if (items.At(earlier).commandId == item.commandId) {
                    Report(Severity::Error, Compose(check::kAnsweredAlready, {command, Ordinal(earlier + 1)}));
                    break;
                }
            }
        }
    }

    // The sponsor's pictures are shown only when the scenario asks for them,
    // by the program itself, so a GIF will not do.
    void SponsorImages(const Scenario& scenario)
    {
        if (scenario.sponsorGraphics == 0)
            return;
        // The keys are spelled as in the schema, so a finding's path leads to the line the loader
        // noted for that field. The pointers avoid copying the two names.
        for (auto [key, name] : {std::pair{"startupImage", &scenario.startupImage},
                                 std::pair{"logoImage", &scenario.logoImage}}) {
            auto step = path_.Enter(key);
            CheckMedia(MediaKind::Bitmap, *name);
        }
    }

    // The debriefing's own texts, which only command items can hold.
    void DebriefItems(const Scenario& scenario)
    {
        static constexpr std::pair<int, const char*> kNeeded[] = {
            {cmd::InitialScenarioInformation, check::kNeedInitialInformation},
            {cmd::SolutionItem, check::kNeedSolution},
            {cmd::OptimalRouteItem, check::kNeedOptimalRoute},
            {cmd::RecommendedActionItem, check::kNeedRecommendedAction},
            {cmd::GeneralFeedbackItem, check::kNeedGeneralFeedback},
        };
        // Reported at the commandItems key, so that the tutor sees where to add it.
        auto step = path_.Enter("commandItems");
        // Each missing command gives its own warning, so a scenario without command items gets
        // five.
        for (auto [command, what] : kNeeded)
            if (!FindCommandItem(scenario, command))
                Report(Severity::Warning, Compose(check::kNoItem, {std::to_string(command), what}));
    }

private:
    void Report(Severity severity, std::string message, bool unstorable = false, bool onPurpose = false)
    {
        // The 0 is the line, unknown at this level; CheckSource replaces it by looking up the
        // path.
        findings_.push_back({severity, path_.Text(), std::move(message), 0, unstorable, onPurpose});
    }

    void CheckMedia(MediaKind kind, const std::string& name)
    {
        // This name stands for no file chosen, so there is nothing to look for.
        if (name == kNotYetSelected)
            return;
        std::string problem = MediaProblem(kind, name, mediaFolder_);
        if (!problem.empty())
            Report(Severity::Error,
                   Compose(kind == MediaKind::Video ? check::kVideo : check::kPicture, {Quote(name), problem}));
    }

    // Whether the points to note read what the author wrote for them.
    template <class R>
    void Debrief(const R& record)
    {
        // One of the two texts is enough to count as having texts. A record the debriefing never
        // visits gets a single warning if it holds a clue or a text, and its clue and texts are
        // not compared. For a visited record the two must go together: a nonzero clue with both
        // texts empty warns, and so does a text with a clue of 0.
        bool texts = !record.debriefCarriedOut.empty() || !record.debriefNotCarriedOut.empty();
        if (!debriefed_.contains(&record)) {
            if (record.importantClue != 0 || texts)
                Report(Severity::Warning, Compose(check::kNeverDebriefed, {NotDebriefed<R>()}));
        } else if (record.importantClue != 0 && !texts) {
            Report(Severity::Warning, check::kClueWithoutTexts.text);
        } else if (record.importantClue == 0 && texts) {
            Report(Severity::Warning, check::kTextsWithoutClue.text);
        }
    }

    template <class R>
    static const char* NotDebriefed()
    {
        if constexpr (std::is_same_v<R, InfoItem>)
            return check::kReadByCommandItems;
        else
            return check::kReadByLists;
    }

    std::vector<Finding>& findings_;
    const std::optional<std::filesystem::path>& mediaFolder_;
    bool cropKnown_;
    // Untyped addresses let one set hold both InfoItem and ReferralList records.
    std::set<const void*> debriefed_;
    FieldPath path_;
};

}  // namespace

bool IsOfferedCommand(int commandId)
{
    for (const CropType& crop : CropTypeTable())
        if (FindInformationCommand(InformationCommands(crop), commandId))
            return true;
    return false;
}

std::vector<Finding> CheckScenario(const Scenario& scenario, const std::optional<std::filesystem::path>& mediaFolder,
                                   const CropType* crop)
{
    std::vector<Finding> findings;
    Checker checker(findings, mediaFolder, scenario, crop != nullptr);
    // Walks the whole scenario; the two calls after it add what no single field can show.
    Describe(checker, scenario);
    checker.SponsorImages(scenario);
    checker.DebriefItems(scenario);
    if (crop)
        for (Finding& finding : CheckTraineePaths(scenario, *crop))
            findings.push_back(std::move(finding));
    return findings;
}

std::vector<Finding> CheckRoute(const ScenarioSource& source, const CropType& crop)
{
    std::vector<Finding> findings;
    if (source.route.steps.empty())
        return findings;  // nothing to play: spare the copy of the scenario a play works on
    // A step brings its own line, so these findings need no lookup by path and all share the path
    // "route".
    for (const PlayedStep& step : PlayRoute(*source.scenario, crop, source.route.steps).steps)
        if (!step.error.empty())
            findings.push_back(
                {Severity::Error, "route", "\"" + step.step.text + "\": " + step.error, step.step.line, false});
    return findings;
}

std::vector<Finding> CheckSource(const ScenarioSource& source, const std::optional<std::filesystem::path>& mediaFolder,
                                 const CropType* crop)
{
    std::vector<Finding> findings;
    // A source that did not parse has no scenario worth checking. Its own findings are not
    // repeated here; the caller reads them from source.findings.
    if (!source.parsed)
        return findings;
    for (Finding& finding : CheckScenario(*source.scenario, mediaFolder, crop)) {
        finding.line = source.LineOf(finding.path);
        findings.push_back(std::move(finding));
    }
    // Added after the loop above because route findings already have their lines, and a lookup of
    // "route" would replace them with the line of the key.
    if (crop)
        for (Finding& finding : CheckRoute(source, *crop))
            findings.push_back(std::move(finding));
    return findings;
}

std::vector<Finding> CompileProblems(const ScenarioSource& source,
                                     const std::optional<std::filesystem::path>& mediaFolder, const CropType* crop)
{
    std::vector<Finding> problems;
    // The loader's errors come first and are kept even when parsing failed, since they are then
    // the only explanation there is.
    for (const Finding& finding : source.findings)
        if (finding.severity == Severity::Error)
            problems.push_back(finding);
    if (!source.parsed)
        return problems;
    for (Finding& finding : CheckSource(source, mediaFolder, crop))
        if (finding.severity == Severity::Error)
            problems.push_back(std::move(finding));
    return problems;
}

}  // namespace quil
