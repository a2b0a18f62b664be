// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The debriefing built from what the trainee did: for every important clue,
// the author's remark for the task carried out or for the task left undone.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "scenario/Scenario.h"

namespace quil {

// Put in front of every point.
inline constexpr std::string_view kWindowPointSeparator = "\r\n\r\n";  // on-screen feedback
inline constexpr std::string_view kReportPointSeparator = "\n\n";      // results report

// Where a debriefed record sits in the scenario, for naming it to a tutor.
struct ClueSite {
    int partIndex = -1;  // the plant part's number; -1 for the soil
    int insect = -1;     // position in the part's or soil's insect list, or -1
    int fungus = -1;     // position in the part's fungus list, or -1
    const char* task = "";
};

// One important clue as the walk meets it.
struct ImportantClue {
    ClueSite site;
    bool obtained = false;  // shown (a finding) or ordered (a referral list)
    const std::string& carriedOut;
    const std::string& notCarriedOut;
};

// The points in a fixed walk over the plant parts and the soil; empty when
// there is none. Reads the scenario's marks and changes nothing.
std::string CollectPointsToNote(const Scenario& scenario, std::string_view separator);

// Every record the points to note read, in the order they read them; the
// others (command items, resistance lists, the soil's referral lists) never
// become a point.
void ForEachDebriefedRecord(const Scenario& scenario, const std::function<void(const InfoItem&)>& item,
                            const std::function<void(const ReferralList&)>& list);

// The records of that walk that are important clues, with their places.
void WalkImportantClues(const Scenario& scenario, const std::function<void(const ImportantClue&)>& visit);

}  // namespace quil
