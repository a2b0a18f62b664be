#include "results/ClueClassing.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "app/CropTypes.h"
#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"

namespace quil {

namespace {

constexpr std::string_view kSeparator = kReportPointSeparator;
constexpr std::string_view kOptimalRoute = "\n\nOptimal Route\n\n";
constexpr std::string_view kRecommendedAction = "Recommended Action\n\n";

struct ClueTexts {
    std::string where;
    const std::string* carriedOut;
    const std::string* notCarriedOut;
};

// Finds, by search with backtracking, the one choice per clue whose remarks
// put end to end give the report's points exactly.
class PointsMatch {
public:
    PointsMatch(std::string_view points, bool endsAtTail, const std::vector<ClueTexts>& clues)
        : points_(points), endsAtTail_(endsAtTail), clues_(clues), choices_(clues.size(), ClueState::Untold)
    {
    }

    bool Run() { return From(0, 0); }
    ClueState Choice(std::size_t clue) const { return choices_[clue]; }

private:
    // Where the remark ends when the points hold it at position, or npos.
    std::size_t Consume(std::size_t position, const std::string& remark) const
    {
        if (remark.empty())
            return position;
        const std::string_view rest = points_.substr(position);
        if (rest.size() < kSeparator.size() + remark.size() || rest.substr(0, kSeparator.size()) != kSeparator ||
            rest.substr(kSeparator.size(), remark.size()) != remark)
            return std::string_view::npos;
        return position + kSeparator.size() + remark.size();
    }

    bool AtEnd(std::size_t position) const
    {
        if (position == points_.size())
            return true;
        const std::string_view rest = points_.substr(position);
        return !endsAtTail_ && (rest.substr(0, kOptimalRoute.size()) == kOptimalRoute ||
                                rest.substr(0, kRecommendedAction.size()) == kRecommendedAction);
    }

    bool From(std::size_t clue, std::size_t position)
    {
        if (clue == clues_.size())
            return AtEnd(position);
        const std::uint64_t state = (std::uint64_t{clue} << 40) | position;
        if (failed_.count(state) != 0)
            return false;
        const ClueTexts& texts = clues_[clue];
        if (*texts.carriedOut == *texts.notCarriedOut) {
            const std::size_t next = Consume(position, *texts.carriedOut);
            if (next != std::string_view::npos && From(clue + 1, next)) {
                choices_[clue] = ClueState::Untold;
                return true;
            }
        } else {
            // A remark that the report holds is tried before an empty one.
            const bool missedFirst = texts.carriedOut->empty();
            for (const ClueState choice : {missedFirst ? ClueState::Missed : ClueState::Obtained,
                                           missedFirst ? ClueState::Obtained : ClueState::Missed}) {
                const std::string& remark = choice == ClueState::Obtained ? *texts.carriedOut : *texts.notCarriedOut;
                const std::size_t next = Consume(position, remark);
                if (next != std::string_view::npos && From(clue + 1, next)) {
                    choices_[clue] = choice;
                    return true;
                }
            }
        }
        failed_.insert(state);
        return false;
    }

    std::string_view points_;
    bool endsAtTail_;
    const std::vector<ClueTexts>& clues_;
    std::vector<ClueState> choices_;
    std::unordered_set<std::uint64_t> failed_;
};

std::string SolutionHead(const Scenario& scenario)
{
    std::string head = "SOLUTION AND FEEDBACK\n\nTHE SOLUTION IS:\n\n";
    const InfoItem* solution = FindCommandItem(scenario, cmd::SolutionItem);
    head += solution != nullptr ? solution->text : "SOLUTION NOT ENTERED!";
    head += "\n\n";
    if (const InfoItem* general = FindCommandItem(scenario, cmd::GeneralFeedbackItem))
        head += "GENERAL DEBRIEFING\n\n" + general->text + "\n\n";
    return head + "POINTS TO NOTE";
}

std::string SolutionTail(const Scenario& scenario)
{
    std::string tail;
    if (const InfoItem* route = FindCommandItem(scenario, cmd::OptimalRouteItem))
        tail += std::string(kOptimalRoute) + route->text + "\n\n";
    if (const InfoItem* action = FindCommandItem(scenario, cmd::RecommendedActionItem))
        tail += std::string(kRecommendedAction) + action->text + "\n\n";
    return tail;
}

}  // namespace

std::string ClueSiteName(const ClueSite& site, const std::string& scenarioFileName)
{
    std::string name;
    if (site.partIndex < 0) {
        name = "Soil";
    } else {
        const CropType* crop = CropTypeForFileName(scenarioFileName);
        const char* part = crop != nullptr ? ActionMenuPartName(crop->actionMenu, site.partIndex) : nullptr;
        name = part != nullptr ? part : "Part " + std::to_string(site.partIndex);
    }
    if (site.insect >= 0)
        name += ": Insect " + std::to_string(site.insect + 1);
    if (site.fungus >= 0)
        name += ": Fungus " + std::to_string(site.fungus + 1);
    return name + ": " + site.task;
}

ClueClassing ClassifyClues(const ResultReport& report, const Scenario& scenario)
{
    std::vector<ClueTexts> clues;
    WalkImportantClues(scenario, [&](const ImportantClue& clue) {
        clues.push_back({ClueSiteName(clue.site, report.scenarioFileName), &clue.carriedOut, &clue.notCarriedOut});
    });

    // The section around the points is known from the scenario; where it
    // differs, the points are taken up to the next heading instead.
    const std::string_view feedback = report.Feedback();
    const std::string head = SolutionHead(scenario);
    const std::string tail = SolutionTail(scenario);
    std::string_view points;
    bool endsAtTail = false;
    if (feedback.size() >= head.size() + tail.size() && feedback.substr(0, head.size()) == head &&
        feedback.substr(feedback.size() - tail.size()) == tail) {
        points = feedback.substr(head.size(), feedback.size() - head.size() - tail.size());
        endsAtTail = true;
    } else {
        const std::size_t start = feedback.find("POINTS TO NOTE");
        points = feedback.substr(start == std::string_view::npos ? feedback.size()
                                                                 : start + std::strlen("POINTS TO NOTE"));
    }

    ClueClassing classing;
    PointsMatch match(points, endsAtTail, clues);
    const bool matched = match.Run();
    if (!matched)
        classing.problem = "the points to note do not match the scenario";
    else if (!endsAtTail)
        classing.problem = "the solution and feedback differ from the scenario's";
    for (std::size_t i = 0; i < clues.size(); ++i) {
        ClassedClue classed;
        classed.where = clues[i].where;
        classed.state = matched ? match.Choice(i) : ClueState::Untold;
        if (classed.state == ClueState::Obtained) {
            classed.remark = *clues[i].carriedOut;
            ++classing.obtained;
        } else if (classed.state == ClueState::Missed) {
            classed.remark = *clues[i].notCarriedOut;
        }
        classing.clues.push_back(std::move(classed));
    }
    return classing;
}

std::string MissedClues(const ClueClassing& classing)
{
    std::string missed;
    for (const ClassedClue& clue : classing.clues)
        if (clue.state == ClueState::Missed)
            missed += (missed.empty() ? "" : "; ") + clue.where;
    return missed;
}

}  // namespace quil
