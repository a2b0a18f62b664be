#include "results/ClueClassing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "scenario/CropTypes.h"
#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"

namespace quil {

// A remark with its line breaks as the report holds them, kept apart from
// the scenario so that classings outlive it. One that ends in a lone CR
// shares that line break with a line feed that follows it.
struct ClueRemark {
    explicit ClueRemark(const std::string& stored)
        : text(LineFeedsOnly(stored)), sharesLastBreak(!stored.empty() && stored.back() == '\r')
    {
    }

    const std::string& Text() const { return text; }

    std::string text;
    bool sharesLastBreak;
};

struct ClueTexts {
    std::string where;
    int cost = 0;
    ClueRemark carriedOut;
    ClueRemark notCarriedOut;
};

namespace {

constexpr std::string_view kSeparator = kReportPointSeparator;
constexpr std::string_view kOptimalRoute = "\n\nOptimal Route\n\n";
constexpr std::string_view kRecommendedAction = "Recommended Action\n\n";

// Finds every choice per clue whose remarks, put end to end, give the
// report's points exactly. A clue that is obtained in one such reading and
// missed in another cannot be told from the report.
//
// The readings are followed as the set of places in the points that each
// clue can start at: forward from the start, then back from the end to keep
// only the places that lead to a whole reading. Remarks that run together
// make these sets grow; past a budget proportional to the clues the report
// is given up as one that cannot tell its clues apart, so that the work
// stays linear in the clues whatever the remarks.
class PointsMatch {
public:
    static constexpr std::size_t kPlacesPerClue = 16;

    enum class Outcome { Fits, FitsNone, TooManyReadings };

    PointsMatch(std::string_view points, bool endsAtTail, const std::vector<ClueTexts>& clues)
        : points_(points), endsAtTail_(endsAtTail), clues_(clues)
    {
    }

    Outcome Run(std::vector<ClueState>& states)
    {
        const std::size_t count = clues_.size();
        const std::size_t budget = kPlacesPerClue * (count + 1);
        // Every clue's start places end to end, sorted within each clue:
        // clue i's are places[first[i]] up to places[first[i + 1]]. The
        // buffers are kept per thread, as a class classes thousands of reports.
        thread_local std::vector<std::size_t> places;
        thread_local std::vector<std::size_t> first;
        thread_local std::vector<std::size_t> live;
        thread_local std::vector<std::size_t> kept;
        places.assign(1, 0);
        first.assign(1, 0);
        first.push_back(1);
        for (std::size_t clue = 0; clue < count; ++clue) {
            const std::size_t from = first[clue];
            const std::size_t to = first[clue + 1];
            for (std::size_t i = from; i < to; ++i) {
                const std::size_t position = places[i];
                for (const ClueRemark* remark : {&clues_[clue].carriedOut, &clues_[clue].notCarriedOut})
                    for (const std::size_t after : Ends(position, *remark))
                        if (after != std::string_view::npos)
                            places.push_back(after);
            }
            const auto next = places.begin() + static_cast<std::ptrdiff_t>(to);
            std::sort(next, places.end());
            places.erase(std::unique(next, places.end()), places.end());
            const std::size_t found = places.size() - to;
            first.push_back(places.size());
            if (places.size() > budget)
                return Outcome::TooManyReadings;
            if (found == 0)
                return Outcome::FitsNone;
        }
        live.clear();
        for (std::size_t i = first[count]; i < first[count + 1]; ++i)
            if (AtEnd(places[i]))
                live.push_back(places[i]);
        if (live.empty())
            return Outcome::FitsNone;
        states.assign(count, ClueState::Untold);
        for (std::size_t clue = count; clue-- > 0;) {
            const ClueTexts& texts = clues_[clue];
            bool obtained = false;
            bool missed = false;
            kept.clear();
            for (std::size_t i = first[clue]; i < first[clue + 1]; ++i) {
                const std::size_t position = places[i];
                bool leads = false;
                for (const bool carriedOut : {true, false})
                    for (const std::size_t after : Ends(position, carriedOut ? texts.carriedOut : texts.notCarriedOut))
                        if (after != std::string_view::npos && std::binary_search(live.begin(), live.end(), after)) {
                            (carriedOut ? obtained : missed) = true;
                            leads = true;
                        }
                if (leads)
                    kept.push_back(position);
            }
            if (obtained != missed && texts.carriedOut.Text() != texts.notCarriedOut.Text())
                states[clue] = obtained ? ClueState::Obtained : ClueState::Missed;
            std::swap(live, kept);
        }
        return Outcome::Fits;
    }

private:
    // Where the remark can end when the points hold it at position (npos
    // for none). A shared last break may have gone into what follows.
    std::array<std::size_t, 2> Ends(std::size_t position, const ClueRemark& remark) const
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

    std::string_view points_;
    bool endsAtTail_;
    const std::vector<ClueTexts>& clues_;
};

// A cost text as the charging reads it: blanks, a sign, the digits up to the
// first other character; anything else is free.
int CostOf(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    if (text[at] == '+')
        ++at;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    (void)stop;
    return error == std::errc() ? value : 0;
}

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

std::string_view ClassedClue::where() const
{
    return texts != nullptr ? std::string_view(texts->where) : std::string_view();
}

int ClassedClue::cost() const
{
    return texts != nullptr ? texts->cost : 0;
}

std::string_view ClassedClue::remark() const
{
    if (texts == nullptr || state == ClueState::Untold)
        return {};
    return state == ClueState::Obtained ? texts->carriedOut.Text() : texts->notCarriedOut.Text();
}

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
            {ClueSiteName(clue.site, scenarioFileName), 0, ClueRemark(clue.carriedOut), ClueRemark(clue.notCarriedOut)});
    });
    // The same walk again for what each clue costs; a referral list is
    // counted at its price for one test, the least that ordering it costs.
    std::size_t at = 0;
    ForEachDebriefedRecord(
        scenario,
        [&](const InfoItem& item) {
            if (item.importantClue != 0 && at < prepared->clues.size())
                prepared->clues[at++].cost = CostOf(item.cost);
        },
        [&](const ReferralList& list) {
            if (list.importantClue != 0 && at < prepared->clues.size())
                prepared->clues[at++].cost = CostOf(list.costPerTest);
        });
    prepared->head = SolutionHead(scenario);
    prepared->tail = SolutionTail(scenario);
    return prepared;
}

ClueClassing ClassifyClues(const ResultReport& report, const Scenario& scenario)
{
    return ClassifyClues(report, PrepareClues(scenario, report.scenarioFileName));
}

ClueClassing ClassifyClues(const ResultReport& report, std::shared_ptr<const ScenarioClues> source)
{
    return ClassifyFeedback(report.Feedback(), std::move(source));
}

ClueClassing ClassifyFeedback(std::string_view feedback, std::shared_ptr<const ScenarioClues> source)
{
    const ScenarioClues& prepared = *source;
    const std::vector<ClueTexts>& clues = prepared.clues;
    // The section around the points is known from the scenario; where it
    // differs, the points are taken up to the next heading instead.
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
    classing.source = std::move(source);
    PointsMatch match(points, endsAtTail, clues);
    thread_local std::vector<ClueState> states;
    const PointsMatch::Outcome outcome = match.Run(states);
    const bool matched = outcome == PointsMatch::Outcome::Fits;
    if (outcome == PointsMatch::Outcome::FitsNone)
        classing.problem = kPointsDoNotMatch;
    else if (outcome == PointsMatch::Outcome::TooManyReadings)
        classing.problem = kTooManyReadings;
    else if (!endsAtTail)
        classing.note = "the solution and feedback differ from the scenario's";
    classing.clues.reserve(clues.size());
    for (std::size_t i = 0; i < clues.size(); ++i) {
        ClassedClue classed;
        classed.texts = &clues[i];
        classed.state = matched ? states[i] : ClueState::Untold;
        if (classed.state == ClueState::Obtained)
            ++classing.obtained;
        classing.clues.push_back(classed);
    }
    return classing;
}

std::string MissedClues(const ClueClassing& classing)
{
    std::string missed;
    for (const ClassedClue& clue : classing.clues)
        if (clue.state == ClueState::Missed)
            missed += (missed.empty() ? "" : "; ") + std::string(clue.where());
    return missed;
}

}  // namespace quil
