// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A case as the trainee meets it: the crop's menus, the laboratory's
// procedures and the debriefing, each item tied to the record of the source
// that answers it, or to none. The menus are the program's own, pruned by its
// own rules; an item that the trainee can never enable is marked so by the
// toolkit's reachability check, so the outline and "check" say the same.

#include <string>
#include <string_view>
#include <vector>

#include "CropMenus.h"
#include "Finding.h"
#include "SourceEdit.h"
#include "scenario/Scenario.h"

namespace quil {

enum class RecordKind {
    Heading,   // a menu or group; holds no record of its own
    CaseInfo,  // the case's own keys: phrase, author, ...
    Item,
    Referral,
    Insect,
    Fungus,
};

enum class MenuState {
    Shown,   // the trainee can reach it
    Greyed,  // written, but the trainee can never enable it
    Absent,  // no record: the program removes the item or says there is no information
};

struct OutlineNode {
    std::string title;  // as the menu, button or window reads: "Cut Into"
    std::string name;   // the place as the trainee reads it: "Leaves: Cut Into"
    std::string path;   // the record in the source, "parts[0].cutInto"; empty for a heading
    RecordKind kind = RecordKind::Heading;
    MenuState state = MenuState::Shown;
    int command = 0;  // the menu command the record answers, if any
    // For an absent record that is a new element of a list (a part not yet
    // written, a command item): the list and the element's first fields.
    std::string newList;
    std::vector<NewField> newElement;
    std::vector<OutlineNode> children;
};

// The source is the text the scenario was loaded from; list positions in
// paths are those of the source.
OutlineNode BuildOutline(const Scenario& scenario, const CropType& crop, std::string_view source);

// The node whose record holds the field at path, or the nearest heading; null
// when no node does.
const OutlineNode* NodeForPath(const OutlineNode& root, std::string_view path);
const OutlineNode* NodeForCommand(const OutlineNode& root, int command);

// The route step that takes the item, in the words of the source's route:
// "Leaves > Insect 1 > Examine"; empty for what no step takes (headings, the
// debriefing's texts).
std::string RouteStepFor(const OutlineNode& node);

// A field of a record as a tutor reads it: "text" is "Text".
std::string FieldLabel(std::string_view key);
// Every label FieldLabel gives, for the translations.
std::vector<std::string> FieldLabels();

// A finding's field named as the trainee reads the place: "Leaves: Cut
// Into: Cost"; "Case" for the whole case.
std::string PlaceOfField(const OutlineNode& root, std::string_view path);

}  // namespace quil
