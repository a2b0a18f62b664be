#include "results/ClueClassing.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <algorithm>
#include <unordered_map>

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

// Finds every choice per clue whose remarks, put end to end, give the
// report's points exactly. A clue that is obtained in one such reading and
// missed in another cannot be told from the report.
class PointsMatch {
public:
    PointsMatch(std::string_view points, bool endsAtTail, const std::vector<ClueTexts>& clues)
        : points_(points), endsAtTail_(endsAtTail), clues_(clues)
    {
    }

    // False when no reading fits; otherwise each clue's state.
    bool Run(std::vector<ClueState>& states)
    {
        if (!Fits(0, 0))
            return false;
        states.assign(clues_.size(), ClueState::Untold);
        std::vector<std::size_t> positions{0};
        for (std::size_t clue = 0; clue < clues_.size(); ++clue) {
            const ClueTexts& texts = clues_[clue];
            bool obtained = false;
            bool missed = false;
            std::vector<std::size_t> next;
            for (const std::size_t position : positions) {
                for (const bool carriedOut : {true, false}) {
                    const std::size_t after =
                        Consume(position, carriedOut ? *texts.carriedOut : *texts.notCarriedOut);
                    if (after == std::string_view::npos || !Fits(clue + 1, after))
                        continue;
                    (carriedOut ? obtained : missed) = true;
                    if (std::find(next.begin(), next.end(), after) == next.end())
                        next.push_back(after);
                }
            }
            if (obtained != missed && *texts.carriedOut != *texts.notCarriedOut)
                states[clue] = obtained ? ClueState::Obtained : ClueState::Missed;
            positions = std::move(next);
        }
        return true;
    }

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

    // Whether the clues from this one on can give the rest of the points.
    bool Fits(std::size_t clue, std::size_t position)
    {
        if (clue == clues_.size())
            return AtEnd(position);
        const std::uint64_t state = (std::uint64_t{clue} << 40) | position;
        if (const auto known = fits_.find(state); known != fits_.end())
            return known->second;
        const ClueTexts& texts = clues_[clue];
        bool fits = false;
        for (const std::string* remark : {texts.carriedOut, texts.notCarriedOut}) {
            const std::size_t after = Consume(position, *remark);
            if (after != std::string_view::npos && Fits(clue + 1, after)) {
                fits = true;
                break;
            }
        }
        fits_.emplace(state, fits);
        return fits;
    }

    std::string_view points_;
    bool endsAtTail_;
    const std::vector<ClueTexts>& clues_;
    std::unordered_map<std::uint64_t, bool> fits_;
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
    std::vector<ClueState> states;
    const bool matched = match.Run(states);
    if (!matched)
        classing.problem = "the points to note do not match the scenario";
    else if (!endsAtTail)
        classing.problem = "the solution and feedback differ from the scenario's";
    for (std::size_t i = 0; i < clues.size(); ++i) {
        ClassedClue classed;
        classed.where = clues[i].where;
        classed.state = matched ? states[i] : ClueState::Untold;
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
