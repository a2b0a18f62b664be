// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TutorNames.h"

#include <map>
#include <string>
#include <vector>

namespace quil {

namespace {

// The text of a command's menu item as the trainee reads it, from the crop's
// menus, else from any crop's.
std::string MenuText(int command, const CropType* crop)
{
    // Takes the first of the places parted by "; " and keeps what follows its last " > ": "A > B >
    // C; D > E" gives "C". A place without an arrow gives an empty text, which counts as not found
    // below.
    auto lastStep = [](const std::string& where) {
        const std::string first = where.substr(0, where.find("; "));
        const std::size_t arrow = first.rfind(" > ");
        return arrow == std::string::npos ? std::string() : first.substr(arrow + 3);
    };
    // The commands are kept while the pointer into them is read.
    auto textIn = [&](const CropType& menus) {
        const std::vector<OfferedCommand> commands = InformationCommands(menus);
        const OfferedCommand* offered = FindInformationCommand(commands, command);
        return offered ? lastStep(offered->where) : std::string();
    };
    if (crop)
        if (std::string text = textIn(*crop); !text.empty())
            return text;
    // The first crop in table order whose menus yield a text decides. A command that none of them
    // offers ends in the empty text below.
    for (const CropType& any : CropTypeTable())
        if (std::string text = textIn(any); !text.empty())
            return text;
    return {};
}

// The slot picks the scenario's entry, and that entry's partIndex, not the slot, picks the name,
// so a part keeps its name wherever it stands in the list. A slot past the end, say 5, becomes
// "the 6th part".
std::string PartName(std::size_t slot, const Scenario& scenario, const CropType* crop)
{
    if (slot >= scenario.parts.Count())
        return "the " + Ordinal(slot + 1) + " part";
    const int index = scenario.parts.At(slot).partIndex;
    const std::string name = crop ? PartName(*crop, index) : std::string();
    return name.empty() ? "the part with partIndex " + std::to_string(index) : name;
}

using MenuTexts = std::map<int, std::string>;

// The map is keyed by the command alone, so one map must serve one crop only. An empty text is
// remembered too, which spares a second search through the crop table.
std::string CommandName(std::size_t slot, const Scenario& scenario, const CropType* crop, MenuTexts& texts)
{
    if (slot >= scenario.commandItems.Count())
        return "the " + Ordinal(slot + 1) + " command item";
    const int command = scenario.commandItems.At(slot).commandId;
    if (command == 0)  // not written, or not a number
        return "the " + Ordinal(slot + 1) + " command item";
    // Each text is looked up in the menus once, however many findings name it.
    auto known = texts.find(command);
    if (known == texts.end())
        known = texts.emplace(command, MenuText(command, crop)).first;
    const std::string& text = known->second;
    return "command " + std::to_string(command) + (text.empty() ? "" : " \"" + text + "\"");
}

}  // namespace

// 11, 12 and 13 take "th" in each hundred, so the remainder by 100 is tested before the last
// digit: 112 leaves 12 and gives "112th", 122 leaves 22 and gives "122nd".
std::string Ordinal(std::size_t number)
{
    const std::size_t tens = number % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : number % 10 == 1       ? "st"
                         : number % 10 == 2       ? "nd"
                         : number % 10 == 3       ? "rd"
                                                  : "th";
    return std::to_string(number) + suffix;
}

namespace {

// Cuts the path at "." and "[", turns each key with its index into one step and joins the steps
// with " > ": "entries[2].result" gives "test 3 > result".
std::string NamedPath(std::string_view path, const Scenario& scenario, const CropType* crop, MenuTexts& texts)
{
    std::string named;
    std::size_t at = 0;
    while (at < path.size()) {
        std::size_t end = path.find_first_of(".[", at);
        const std::string key(path.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? path.size() : end;
        std::string step = key;
        if (at < path.size() && path[at] == '[') {
            const std::size_t close = path.find(']', at);
            // An unclosed bracket gives back the path as it came, without the steps named so far.
            if (close == std::string_view::npos)
                return std::string(path);
            // std::stoul throws when it finds no number, so the brackets must hold a decimal
            // index, counted from 0.
            const std::size_t slot = std::stoul(std::string(path.substr(at + 1, close - at - 1)));
            at = close + 1;
            if (key == "parts")
                step = PartName(slot, scenario, crop);
            else if (key == "commandItems")
                step = CommandName(slot, scenario, crop, texts);
            else if (key == "insects")
                step = "insect " + std::to_string(slot + 1);
            else if (key == "fungi")
                step = "fungus " + std::to_string(slot + 1);
            else if (key == "entries")
                step = "test " + std::to_string(slot + 1);
            else
                step = key + " " + std::to_string(slot + 1);
        }
        if (at < path.size() && path[at] == '.')
            ++at;
        if (!step.empty())
            named += (named.empty() ? "" : " > ") + step;
    }
    return named;
}

}  // namespace

std::string TutorPath(std::string_view path, const Scenario& scenario, const CropType* crop)
{
    MenuTexts texts;
    return NamedPath(path, scenario, crop, texts);
}

void NameForTutor(std::vector<Finding>& findings, const Scenario& scenario, const CropType* crop)
{
    // One map serves the whole list, since the crop is the same throughout. The paths are
    // overwritten in place.
    MenuTexts texts;
    for (Finding& finding : findings)
        finding.path = NamedPath(finding.path, scenario, crop, texts);
}

}  // namespace quil
