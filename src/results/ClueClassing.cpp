#include "results/ClueClassing.h"

#include <cstdint>
#include <memory>
#include <cstring>
#include <string_view>
#include <algorithm>
#include <array>
#include <unordered_map>

#include "scenario/CropTypes.h"
#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"

namespace quil {

namespace {

constexpr std::string_view kSeparator = kReportPointSeparator;
constexpr std::string_view kOptimalRoute = "\n\nOptimal Route\n\n";
constexpr std::string_view kRecommendedAction = "Recommended Action\n\n";

// A remark with its line breaks as the report holds them. One that ends in
// a lone CR shares that line break with a line feed that follows it.
// Only a remark that holds a CR needs a copy.
class Remark {
public:
    explicit Remark(const std::string& stored)
        : stored_(&stored),
          converted_(stored.find('\r') != std::string::npos),
          sharesLastBreak(!stored.empty() && stored.back() == '\r')
    {
        if (converted_)
            text_ = LineFeedsOnly(stored);
    }

    const std::string& Text() const { return converted_ ? text_ : *stored_; }

private:
    const std::string* stored_;
    bool converted_;
    std::string text_;

public:
    bool sharesLastBreak;
};

struct ClueTexts {
    std::string where;
    Remark carriedOut;
    Remark notCarriedOut;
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
                    for (const std::size_t after : Ends(position, carriedOut ? texts.carriedOut : texts.notCarriedOut)) {
                        if (after == std::string_view::npos || !Fits(clue + 1, after))
                            continue;
                        (carriedOut ? obtained : missed) = true;
                        if (std::find(next.begin(), next.end(), after) == next.end())
                            next.push_back(after);
                    }
                }
            }
            if (obtained != missed && texts.carriedOut.Text() != texts.notCarriedOut.Text())
                states[clue] = obtained ? ClueState::Obtained : ClueState::Missed;
            positions = std::move(next);
        }
        return true;
    }

private:
    // Where the remark can end when the points hold it at position (npos
    // for none). A shared last break may have gone into what follows.
    std::array<std::size_t, 2> Ends(std::size_t position, const Remark& remark) const
    {
        constexpr std::size_t none = std::string_view::npos;
        const std::string& text = remark.Text();
        if (text.empty())
            return {position, none};
        // The shared break is matched apart: it may stand here or have
        // become the first line feed of what follows.
        const std::string_view body =
            std::string_view(text).substr(0, text.size() - (remark.sharesLastBreak ? 1 : 0));
        const std::string_view rest = points_.substr(position);
        if (rest.size() < kSeparator.size() + body.size() || rest.substr(0, kSeparator.size()) != kSeparator ||
            rest.substr(kSeparator.size(), body.size()) != body)
            return {none, none};
        const std::size_t end = position + kSeparator.size() + body.size();
        if (!remark.sharesLastBreak)
            return {end, none};
        return {end, end < points_.size() && points_[end] == '\n' ? end + 1 : none};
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
        for (const Remark* remark : {&texts.carriedOut, &texts.notCarriedOut})
            for (const std::size_t after : Ends(position, *remark))
                fits = fits || (after != std::string_view::npos && Fits(clue + 1, after));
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
    return LineFeedsOnly(head + "POINTS TO NOTE");
}

std::string SolutionTail(const Scenario& scenario)
{
    std::string tail;
    if (const InfoItem* route = FindCommandItem(scenario, cmd::OptimalRouteItem))
        tail += std::string(kOptimalRoute) + route->text + "\n\n";
    if (const InfoItem* action = FindCommandItem(scenario, cmd::RecommendedActionItem))
        tail += std::string(kRecommendedAction) + action->text + "\n\n";
    return LineFeedsOnly(tail);
}

}  // namespace

// What classing needs of a scenario, worked out once however many reports
// are classed against it.
struct ScenarioClues {
    std::vector<ClueTexts> clues;
    std::string head;
    std::string tail;
};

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

std::shared_ptr<const ScenarioClues> PrepareClues(const Scenario& scenario, const std::string& scenarioFileName)
{
    auto prepared = std::make_shared<ScenarioClues>();
    WalkImportantClues(scenario, [&](const ImportantClue& clue) {
        prepared->clues.push_back(
            {ClueSiteName(clue.site, scenarioFileName), Remark(clue.carriedOut), Remark(clue.notCarriedOut)});
    });
    prepared->head = SolutionHead(scenario);
    prepared->tail = SolutionTail(scenario);
    return prepared;
}

ClueClassing ClassifyClues(const ResultReport& report, const Scenario& scenario)
{
    return ClassifyClues(report, *PrepareClues(scenario, report.scenarioFileName));
}

ClueClassing ClassifyClues(const ResultReport& report, const ScenarioClues& prepared)
{
    const std::vector<ClueTexts>& clues = prepared.clues;
    // The section around the points is known from the scenario; where it
    // differs, the points are taken up to the next heading instead.
    const std::string_view feedback = report.Feedback();
    const std::string& head = prepared.head;
    const std::string& tail = prepared.tail;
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
            classed.remark = clues[i].carriedOut.Text();
            ++classing.obtained;
        } else if (classed.state == ClueState::Missed) {
            classed.remark = clues[i].notCarriedOut.Text();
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
