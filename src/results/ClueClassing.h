#pragma once
// Which important clues a saved report shows as obtained: the scenario's
// clues are walked in the order of the points to note and each one's remark
// for the task carried out or not carried out is matched, in turn, against
// the report's points.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debrief/PointsToNote.h"
#include "results/ResultFile.h"
#include "scenario/Scenario.h"

namespace quil {

enum class ClueState {
    Obtained,
    Missed,
    Untold,  // the report reads the same either way (equal remarks, or ones that
             // run together like those of the clues beside it)
};

struct ScenarioClues;
struct ClueTexts;

// The texts are the prepared scenario's, which the classing keeps alive:
// a class of thousands holds each case's remarks once.
struct ClassedClue {
    const ClueTexts* texts = nullptr;
    ClueState state = ClueState::Untold;

    std::string_view where() const;   // "Fruit: Look", "Soil: Insect 1: Microscope"
    int cost() const;                 // what doing it costs, by the scenario
    std::string_view remark() const;  // the remark the report holds for it, if any
};

struct ClueClassing {
    std::shared_ptr<const ScenarioClues> source;
    std::vector<ClassedClue> clues;  // in walk order
    int obtained = 0;
    // Empty when the points matched; otherwise why the report cannot be
    // classed (the scenario was changed after the report was written, the
    // report is cut off, or its remarks run together beyond telling).
    std::string problem;
    // A difference that leaves the classing sound, for the report view.
    std::string note;

    bool Classed() const { return problem.empty(); }
};

inline constexpr const char* kPointsDoNotMatch = "the points to note do not match the scenario";
inline constexpr const char* kTooManyReadings =
    "the points to note can be read too many ways: the scenario's remarks run together";

// The clue's place named for a tutor; parts are named as the crop's Action
// menu names them, by the scenario file name's extension.
std::string ClueSiteName(const ClueSite& site, const std::string& scenarioFileName);

ClueClassing ClassifyClues(const ResultReport& report, const Scenario& scenario);

// The same with the scenario's part worked out once, for many reports.
std::shared_ptr<const ScenarioClues> PrepareClues(const Scenario& scenario, const std::string& scenarioFileName);
ClueClassing ClassifyClues(const ResultReport& report, std::shared_ptr<const ScenarioClues> prepared);
// By the report's solution and feedback section alone.
ClueClassing ClassifyFeedback(std::string_view feedback, std::shared_ptr<const ScenarioClues> prepared);

// The missed clues' places, joined by "; ".
std::string MissedClues(const ClueClassing& classing);

}  // namespace quil
