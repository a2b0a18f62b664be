#pragma once
// Which important clues a saved report shows as obtained: the scenario's
// clues are walked in the order of the points to note and each one's remark
// for the task carried out or not carried out is matched, in turn, against
// the report's points.

#include <memory>
#include <string>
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

struct ClassedClue {
    std::string where;  // "Fruit: Look", "Soil: Insect 1: Microscope"
    ClueState state = ClueState::Untold;
    std::string remark;  // the remark the report holds for it, if any
};

struct ClueClassing {
    std::vector<ClassedClue> clues;  // in walk order
    int obtained = 0;
    // Empty when the points matched; otherwise why not (the scenario was
    // changed after the report was written, or the report is cut off).
    std::string problem;
};

// The clue's place named for a tutor; parts are named as the crop's Action
// menu names them, by the scenario file name's extension.
std::string ClueSiteName(const ClueSite& site, const std::string& scenarioFileName);

ClueClassing ClassifyClues(const ResultReport& report, const Scenario& scenario);

// The same with the scenario's part worked out once, for many reports; it
// refers to the scenario, which must outlive it.
struct ScenarioClues;
std::shared_ptr<const ScenarioClues> PrepareClues(const Scenario& scenario, const std::string& scenarioFileName);
ClueClassing ClassifyClues(const ResultReport& report, const ScenarioClues& prepared);

// The missed clues' places, joined by "; ".
std::string MissedClues(const ClueClassing& classing);

}  // namespace quil
