// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A case's intended route, written in its source under "route:", and its
// play through the program's own rules: its crop's menus as the case prunes
// them, what each look unlocks, what can be collected, the laboratory's
// buttons and the charging rule. Nothing of the simulator's windows is used.
//
// A step is one text, its places and tasks joined by ">", named as the
// trainee reads them (letter case, "&" and trailing dots do not matter):
//   Leaves > Look            Fruit > Cut Into         Soil > Look
//   Leaves > Collect         Soil > Collect
//   Leaves > Insect 1 > Examine | Sample | Collect
//   Disease Management       (a menu item, by its text or the end of its
//   Ask Grower about > Disease Management      menu path: questions,
//   Quantitative Assessment > Nematodes        observations, assessments)
//   Leaves > Microscope | Humidity Chambers | Nematode Extraction
//   Leaves > Nutrient Analysis | Pesticide Residue | Bacterial Tests |
//            Virus Testing > 3 tests           (the first three of the list;
//                                               "all tests" for every one)
//   Leaves > Fungus 1 > Examine | Pathogenicity | Identification
//   Leaves > Fungus 1 > Resistance > 2 tests
//   Leaves > Insect 1 > Microscope | Rearing | Identification
//   Leaves > Insect 1 > Resistance > 1 test
//   Soil > Examine | Centrifugal Flotation | Baermann Funnel
//   Soil > Nutrient Analysis | Pesticide Residue | Baiting > 1 test
//   Soil > Insect 1 > Identification
//   Final Diagnosis          (the route's end; optional)
// The first laboratory step enters the laboratory (a preliminary diagnosis
// is taken as given); the field's menus are closed from then on, but for the
// quantitative assessments, as for a trainee.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CropMenus.h"
#include "Finding.h"
#include "debrief/PointsToNote.h"
#include "results/RouteSummary.h"
#include "scenario/Scenario.h"

namespace YAML {
class Node;
}

namespace quil {

struct RouteStep {
    std::string text;  // as written
    int line = 0;      // in the source; 0 when not from one
};

struct RouteSource {
    bool present = false;  // the source has a "route:" key
    int line = 0;          // of that key
    std::vector<RouteStep> steps;
};

struct PlayedStep {
    RouteStep step;
    int cost = 0;       // what the step charged, in whole dollars
    std::string error;  // why the step cannot be taken; empty when it was taken
};

struct RouteClue {
    std::size_t index = 0;  // position in the walk of WalkImportantClues
    ClueSite site;
    std::string where;  // "Leaves: Look", as ClueSiteName names it
    bool obtained = false;
    std::string remark;  // the point to note it gives after the route, if any
};

struct PlayedRoute {
    std::vector<PlayedStep> steps;
    int total = 0;             // the session's running total after the route
    std::string pointsToNote;  // CollectPointsToNote's text, points separated by kReportPointSeparator
    std::vector<RouteClue> clues;

    bool Playable() const;  // no step has an error
    int Obtained() const;   // important clues obtained
};

// The steps of a source's route block, a list of texts; problems (not a
// list, a step that is not a text) are added to findings with their lines.
// LoadScenarioSource calls it for the "route" key.
RouteSource ReadRouteNode(const YAML::Node& node, int keyLine, std::vector<Finding>& findings);

// Plays the steps, in order, on a copy of the scenario as a trainee of the
// crop would take them; a step that cannot be taken is left out and named.
PlayedRoute PlayRoute(const Scenario& scenario, const CropType& crop, const std::vector<RouteStep>& steps);

// What the class results grade by: the route's cost and the clues it
// obtains, named as for the scenario file of that name.
RouteSummary SummaryOfRoute(const PlayedRoute& played, const std::string& scenarioFileName);

}  // namespace quil
