// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Scenario.h"

namespace quil {

// Builds a scenario with its numbered part slots and looks up parts and command items by number.
// The 20 slots fit the list's capacity of 25, so no Add is refused here. Lookups return pointers
// into the scenario's own lists, so adding a record later may move the elements and leave an
// earlier pointer dangling.
std::unique_ptr<Scenario> CreateScenario()
{
    auto scenario = std::make_unique<Scenario>();
    for (int i = 0; i < kPartSlots; ++i) {
        PlantPart part;
        part.partIndex = static_cast<std::int16_t>(i);
        scenario->parts.Add(std::move(part));
    }
    return scenario;
}

void DestroyScenario(std::unique_ptr<Scenario>& scenario)
{
    scenario.reset();
}

// One scan serves both overloads: with a const S the loop yields const parts, so P must be const
// too.
template <class S, class P>
static P* FindPartIn(S& scenario, int partNumber)
{
    for (auto& part : scenario.parts)
        if (part.partIndex == partNumber)
            return &part;
    return nullptr;
}

PlantPart* FindPart(Scenario& scenario, int partNumber)
{
    return FindPartIn<Scenario, PlantPart>(scenario, partNumber);
}

const PlantPart* FindPart(const Scenario& scenario, int partNumber)
{
    return FindPartIn<const Scenario, const PlantPart>(scenario, partNumber);
}

template <class S, class I>
static I* FindItemIn(S& scenario, int commandId)
{
    // A new scenario has no command items, so this finds nothing until some are added.
    for (auto& item : scenario.commandItems)
        if (item.commandId == commandId)
            return &item;
    return nullptr;
}

InfoItem* FindCommandItem(Scenario& scenario, int commandId)
{
    return FindItemIn<Scenario, InfoItem>(scenario, commandId);
}

const InfoItem* FindCommandItem(const Scenario& scenario, int commandId)
{
    return FindItemIn<const Scenario, const InfoItem>(scenario, commandId);
}

}  // namespace quil
