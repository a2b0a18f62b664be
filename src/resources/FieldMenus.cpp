// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/FieldMenus.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "resources/CommandIds.h"

namespace quil {

namespace {

// Builds the field's menus from a table of crops and fixed lists of commands. LoadActionMenu finds
// a crop's definition by menu number and gives each plant part a popup whose commands are a base
// number plus the part's index, then adds the popups for soil, other observations and assessment.
// ActionMenuPartName reads the same definitions, so an index worked back from a command yields the
// name the menu showed. InsertFieldPopups places a finished Action menu in the main bar among the
// other popups. Each load builds a new menu and hands over its ownership.
std::unique_ptr<TMenu> SinglePopup(std::initializer_list<std::pair<const char*, int>> items)
{
    auto popup = std::make_unique<TMenu>();
    for (const auto& [text, command] : items)
        popup->AppendItem(text, command);
    return popup;
}

struct PartEntry {
    const char* name;
    // Added to the first number of each command range: index 5 gives Look 517, Cut Into 577,
    // Collect 597 and Insects 490. It must stay below 13, because 13 would give 525, 605 and 498,
    // the soil's own commands.
    int index;
};

struct ActionMenuDefinition {
    int id;
    std::vector<PartEntry> parts;
    // Whether the Other Observations popup ends with the Seed Drill item.
    bool seedDrill;
};

// The same index can mean different parts: 3 is Flowers in the common list but Seeds in menu 1012.
// A part's name can therefore be found only together with its menu number.
const std::vector<ActionMenuDefinition>& ActionMenuDefinitions()
{
    // The menus that use this list copy it while the table below is built, so a change here
    // reaches all of them. A crop that differs in a single part needs its own list.
    static const std::vector<PartEntry> common = {{"Leaves", 0}, {"Stems", 1}, {"Seeds", 2}, {"Flowers", 3},
                                                  {"Fruit", 4},  {"Roots", 5}, {"Weeds", 6}};
    // Each entry gives the menu number, the parts in the order they are shown, and the seed drill
    // flag. Moving a part changes only its place in the menu; changing its index changes its
    // commands.
    static const std::vector<ActionMenuDefinition> menus = {
        {1010,
         {{"Leaves", 0}, {"Tillers", 1}, {"Seeds", 2}, {"Inflorescence", 3}, {"Florets", 4}, {"Roots", 5},
          {"Weeds", 6}},
         true},
        {1011,
         {{"Leaves", 0}, {"Stems", 1}, {"Seeds", 2}, {"Flowers", 3}, {"Bolls", 4}, {"Roots", 5}, {"Weeds", 6}},
         true},
        {1012,
         {{"Leaves", 0}, {"Stems", 1}, {"Branches", 2}, {"Seeds", 3}, {"Flowers", 4}, {"Fruit", 5}, {"Roots", 6},
          {"Weeds", 7}},
         true},
        {1013,
         {{"Leaves", 0}, {"Stems", 1}, {"Seeds", 2}, {"Fruit", 3}, {"Flowers", 4}, {"Roots", 5}, {"Tubers", 6},
          {"Weeds", 7}},
         false},
        {1014,
         {{"Leaves", 0}, {"Runners", 1}, {"Petioles", 2}, {"Achenes", 3}, {"Flowers", 4}, {"Berry", 5},
          {"Roots", 6}, {"Crown", 7}, {"Weeds", 8}},
         true},
        {1015,
         {{"Leaves", 0}, {"Stems", 1}, {"Tiller", 2}, {"Sett", 3}, {"Sett Roots", 4}, {"Shoot", 5},
          {"Shoot Roots", 6}, {"Flower", 7}, {"Seeds", 8}, {"Weeds", 9}},
         true},
        {1016,
         {{"Leaves", 0}, {"Stems", 1}, {"Branches", 2}, {"Fruit", 3}, {"Flowers", 4}, {"Roots", 5}, {"Weeds", 6}},
         false},
        {1017,
         {{"Leaves", 0}, {"Stems", 1}, {"Seeds", 2}, {"Flowers", 3}, {"Pods", 4}, {"Roots", 5}, {"Nodules", 6},
          {"Weeds", 7}},
         true},
        {1018, common, true},
        {1019, common, true},
        {1020, common, true},
        {1021,
         {{"Leaves", 0}, {"Crown", 1}, {"Seeds", 2}, {"Flowers", 3}, {"Fruit", 4}, {"Roots", 5}, {"Weeds", 6}},
         true},
        {1022, common, true},
        {1023,
         {{"Leaves", 0}, {"Seeds", 1}, {"Flowers", 2}, {"Fruit", 3}, {"Bulb", 4}, {"Roots", 5}, {"Weeds", 6}},
         true},
        {1024, common, true},
        {1025,
         {{"Leaves", 0}, {"Base", 1}, {"Head", 2}, {"Seeds", 3}, {"Flowers", 4}, {"Fruit", 5}, {"Roots", 6},
          {"Weeds", 7}},
         true},
        {1026,
         {{"Leaves", 0}, {"Stems", 1}, {"Seeds", 2}, {"Flowers", 3}, {"Pods", 4}, {"Nuts", 5}, {"Roots", 6},
          {"Weeds", 7}},
         true},
        {1027, common, true},
        // No part 6: the Suckers popup is the seventh but carries index 7.
        {1028,
         {{"Leaves", 0}, {"Pseudostems", 1}, {"Flowers", 2}, {"Fruit", 3}, {"Roots", 4}, {"Corms/Rhizomes", 5},
          {"Suckers", 7}, {"Weeds", 8}},
         true},
    };
    return menus;
}

std::unique_ptr<TMenu> PartPopup(const PartEntry& part)
{
    auto popup = std::make_unique<TMenu>();
    popup->AppendItem("Look", cmd::FirstLook + part.index);
    // Weeds get no Cut Into. The test goes by name because their index varies, from 6 in the
    // common list to 9 in menu 1015. The std::string makes it compare the characters, not two
    // pointers.
    if (std::string(part.name) != "Weeds")
        popup->AppendItem("Cut Into", cmd::FirstCutInto + part.index, true);
    popup->AppendItem("Collect...", cmd::FirstCollect + part.index, true);
    popup->AppendItem("Insects...", cmd::FirstInsects + part.index, true);
    return popup;
}

std::unique_ptr<TMenu> ActionMenu(const ActionMenuDefinition& definition)
{
    auto bar = std::make_unique<TMenu>();
    for (const auto& part : definition.parts)
        bar->AppendPopup(std::string("&Examine ") + part.name + "...", PartPopup(part));

    // Soil is no plant part: it has single command numbers instead of a base plus an index, and no
    // Cut Into.
    auto soil = std::make_unique<TMenu>();
    soil->AppendItem("Look", cmd::ExamineSoil)
        .AppendItem("Collect...", cmd::CollectSoil, true)
        .AppendItem("Insects...", cmd::SoilInsects, true);
    bar->AppendPopup("&Examine Soil...", std::move(soil));

    auto other = std::make_unique<TMenu>();
    other->AppendItem("&Symptom Distribution", 527)
        .AppendItem("&Insect Traps", 528)
        .AppendSeparator()
        .AppendItem("&Sprayer", 529)
        .AppendItem("&Fertiliser Applicator", 530);
    // Added last, so the items above keep their positions with or without it.
    if (definition.seedDrill)
        other->AppendItem("&Seed Drill", 531);
    // The bar takes over the popup here, so its items have to be complete by now.
    bar->AppendPopup("&Other Observations ...", std::move(other));

    // 614 is the number of cmd::QuantitativeNematodes. All three lie within FirstFieldAction to
    // LastFieldAction.
    auto quantitative = std::make_unique<TMenu>();
    quantitative->AppendItem("&Plant Damage", 612).AppendItem("&Weeds", 613).AppendItem("&Nematodes", 614);
    bar->AppendPopup("&Quantitative Assessment", std::move(quantitative));
    return bar;
}

}  // namespace

std::unique_ptr<TMenu> LoadActionMenu(int id)
{
    for (const auto& definition : ActionMenuDefinitions())
        if (definition.id == id)
            return ActionMenu(definition);
    // The table covers 1010 to 1028 without a gap; any other number ends here, so the caller has
    // to allow for null.
    return nullptr;
}

// partIndex is the part's index and not its position: in menu 1028, 7 gives "Suckers" and 6 gives
// null. The name is a string literal, so the caller may keep the pointer and must not free it.
const char* ActionMenuPartName(int actionMenu, int partIndex)
{
    for (const auto& definition : ActionMenuDefinitions())
        if (definition.id == actionMenu)
            for (const auto& part : definition.parts)
                if (part.index == partIndex)
                    return part.name;
    return nullptr;
}

std::unique_ptr<TMenu> LoadAskMenu()
{
    auto grower = std::make_unique<TMenu>();
    // These numbers lie in the range FirstGrowerAnswer to LastGrowerAnswer, 532 to 551. They don't
    // follow the order shown: Nematicides stands fifth but has 546, so an item's number can't be
    // worked out from its position.
    grower->AppendItem("&Past Weather", 532)
        .AppendItem("&Disease Management", 533)
        .AppendItem("&Weed Management", 534)
        .AppendItem("&Insect Management", 535)
        .AppendItem("&Nematicides", 546)
        .AppendItem("&Fertilizer", 536)
        .AppendItem("&Drainage", 537)
        .AppendItem("&Irrigation", 538)
        .AppendItem("&Variety/Cultivar/Source", 539)
        .AppendItem("&Land Use History", 540)
        .AppendItem("&Neighbours' Crops", 541)
        .AppendItem("&Grower Diagnosis", 542)
        .AppendItem("&Cultivation", 543)
        .AppendItem("&Changes in Management", 544)
        .AppendItem("&History of Problem", 545);
    auto ask = std::make_unique<TMenu>();
    ask->AppendPopup("&Ask Grower about ...", std::move(grower));
    // A plain item beside the grower's popup; its number, 623, lies outside the range of the
    // grower's answers.
    ask->AppendItem("&Ask Neighbour", cmd::AskNeighbour);
    return ask;
}

void InsertFieldPopups(TMenu& bar, std::unique_ptr<TMenu> action)
{
    // The popups go in from left to right, positions 1 to 6, so each lands in its final place.
    // Inserting a lower position later would push the ones already placed to the right. The bar
    // must already hold its File popup at position 0.
    bar.InsertPopup(kFieldShow, "&Show",
                    SinglePopup({{"&Collected Items", cmd::CollectedItems},
                                 {"&Initial Scenario Information", cmd::InitialScenarioInformation},
                                 {"&Running Totals", cmd::RunningTotals},
                                 {"&Notepad", cmd::Notepad}}));
    bar.InsertPopup(kFieldAction, "&Action", std::move(action));
    // The Ask menu is the same for every crop, so it is built here, while the Action menu depends
    // on the crop and comes from the caller.
    bar.InsertPopup(kFieldAsk, "&Ask", LoadAskMenu());
    bar.InsertPopup(kFieldLab, "&Lab", SinglePopup({{"&Go Lab", cmd::GoLab}}));
    bar.InsertPopup(kFieldDiagnosis, "&Diagnosis", SinglePopup({{"&Final Diagnosis", cmd::FinalDiagnosis}}));
    bar.InsertPopup(kFieldSolution, "&Solution", SinglePopup({{"&Show Solution", cmd::ShowSolution}}));
}

}  // namespace quil
