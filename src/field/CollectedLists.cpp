// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/CollectedLists.h"

#include <charconv>

#include "field/InformationDisplay.h"
#include "resources/DialogIds.h"

namespace quil {

// Duplicates are judged by name alone, so two parts with the same name count as one object. The
// part pointer is stored beside the name for FindCollectedObject to return later.
Collecting CollectObject(TraineeSession& session, const std::string& name, PlantPart* part)
{
    auto& objects = session.collectedObjects;
    // The list is created at the first attempt to collect, so a null list means that nothing of
    // this kind has been collected yet.
    if (!objects)
        objects = std::make_unique<BoundedList<CollectedObject>>(kCollectedObjectsCapacity);
    for (const CollectedObject& held : *objects)
        if (held.name == name)
            return Collecting::AlreadyCollected;
    if (!objects->Add(CollectedObject{name, part}))
        return Collecting::Full;  // thirteen commands give at most thirteen names: never full
    // Reached only when the object was really added; a repeated attempt costs the trainee no
    // action.
    CountAction(session, false);
    return Collecting::Collected;
}

Collecting CollectInsect(TraineeSession& session, const std::string& collectionName, InsectRecord& insect,
                         std::int16_t number)
{
    auto& insects = session.collectedInsects;
    if (!insects)
        insects = std::make_unique<BoundedList<CollectedInsect>>(kCollectedInsectsCapacity);
    // Name and number must both match. Insect 3 of the leaves and insect 3 of the soil are two
    // different finds, because their collection names differ.
    for (const CollectedInsect& held : *insects)
        if (held.name == collectionName && held.number == number)
            return Collecting::AlreadyCollected;
    if (!insects->Add(CollectedInsect{collectionName, &insect, number}))
        return Collecting::Full;
    CountAction(session, false);
    return Collecting::Collected;
}

// Collecting the soil counts no action.
Collecting CollectSoilSample(TraineeSession& session)
{
    if (session.soilCollected)
        return Collecting::AlreadyCollected;
    session.soilCollected = 1;
    return Collecting::Collected;
}

bool AnythingCollected(const TraineeSession& session)
{
    // A list may be missing or may exist with no entries, so both the pointer and the count are
    // tested.
    return (session.collectedObjects && session.collectedObjects->Count() > 0) ||
           (session.collectedInsects && session.collectedInsects->Count() > 0) || session.soilCollected;
}

std::string InsectRowText(const CollectedInsect& insect)
{
    return insect.name + std::to_string(insect.number);
}

void FillCollectedLists(TDialog& window, const TraineeSession& session)
{
    TControl* objects = window.Control(kCollectedObjectsList);
    TControl* insects = window.Control(kCollectedInsectsList);
    if (session.collectedObjects)
        for (const CollectedObject& object : *session.collectedObjects)
            objects->AddString(object.name);
    // The soil is a flag and not an entry in the object list, so its row is added after the
    // objects, whenever it was collected.
    if (session.soilCollected)
        objects->AddString(kSoilRow);
    if (session.collectedInsects)
        for (const CollectedInsect& insect : *session.collectedInsects)
            insects->AddString(InsectRowText(insect));
}

CollectedObjectMatch FindCollectedObject(TraineeSession& session, const std::string& row)
{
    // The soil's row text is tested first and never looked up among the objects. If the scenario
    // has no soil, the match comes back with an empty name and two null pointers.
    if (row == kSoilRow) {
        if (session.scenario && session.scenario->soil)
            return {row, nullptr, &*session.scenario->soil};
        return {};
    }
    if (session.collectedObjects)
        for (CollectedObject& object : *session.collectedObjects)
            if (object.name == row)
                return {row, object.plantPart, nullptr};
    return {};
}

CollectedInsect* FindCollectedInsect(TraineeSession& session, const std::string& row)
{
    // The name ends with the "t" of "Insect"; the number follows it.
    const std::size_t split = row.rfind('t');
    // The split is at the last "t" in the row. For "Leaves - Insect3" that is position 14, which
    // gives the name "Leaves - Insect" and leaves "3" as the number.
    if (split == std::string::npos || !session.collectedInsects)
        return nullptr;
    const std::string name = row.substr(0, split + 1);
    int number = 0;
    const char* digits = row.data() + split + 1;
    const char* end = row.data() + row.size();
    // The number must be present and must run to the end of the row: "Leaves - Insect" and "Leaves
    // - Insect3a" both give null.
    if (std::from_chars(digits, end, number).ptr != end || digits == end)
        return nullptr;
    for (CollectedInsect& insect : *session.collectedInsects)
        if (insect.name == name && insect.number == number)
            return &insect;
    return nullptr;
}

}  // namespace quil
