// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the collection is listed: the row texts, the rule that fills the two
// lists of a collected-items window, and the lookups from a row back to what
// it lists.

#include <string>

#include "session/TraineeSession.h"
#include "platform/Dialog.h"

namespace quil {

inline constexpr const char* kSoilRow = "Soil";

// Something collected at all: a plant part, an insect or the soil.
bool AnythingCollected(const TraineeSession& session);

// The collecting rules, for the field and for the toolkit's route player: an
// object (by name), an insect (by its collection and number) or the soil is
// collected once; a part or insect collected counts an action, without
// unsaved changes.
enum class Collecting { Collected, AlreadyCollected, Full };
Collecting CollectObject(TraineeSession& session, const std::string& name, PlantPart* part);
Collecting CollectInsect(TraineeSession& session, const std::string& collectionName, InsectRecord& insect,
                         std::int16_t number);
Collecting CollectSoilSample(TraineeSession& session);

// The name followed by the number: Leaves - Insect3.
std::string InsectRowText(const CollectedInsect& insect);

// Fills list 195 with the collected objects, then "Soil" when collected,
// and list 196 with the collected insects, all in collection order.
void FillCollectedLists(TDialog& window, const TraineeSession& session);

// What a row of the objects list stands for: the soil, or the part of the
// first collected object of that name; neither when nothing matches.
struct CollectedObjectMatch {
    std::string name;
    PlantPart* plantPart = nullptr;
    SoilRecord* soil = nullptr;
};
CollectedObjectMatch FindCollectedObject(TraineeSession& session, const std::string& row);

// The first collected insect whose row text is the row; null when none is.
CollectedInsect* FindCollectedInsect(TraineeSession& session, const std::string& row);

}  // namespace quil
