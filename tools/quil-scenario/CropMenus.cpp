// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CropMenus.h"

#include <algorithm>
#include <map>

#include "resources/MenuPruning.h"
#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"
#include "resources/Menus.h"

namespace quil {

namespace {

// Finds what a crop offers a trainee by reading the crop table and the program's own menu
// resources. A crop is looked up by name or by file extension, and its actionMenu then leads to
// the Action menu, which is loaded afresh for each query. PlantParts picks out the popups that
// belong to plant parts, while InformationCommands walks the Action, Ask and laboratory menus
// through Collect and adds the commands shown outside them. Results hold copies of the menu texts,
// so they stay valid after the menus are freed.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsInformationCommand(int command)
{
    // Both ends of the range count. Plant-part and soil commands are ruled out separately, because
    // their texts come from the part and soil records rather than from command items.
    return command >= cmd::FirstFieldAction && command <= cmd::LastFieldAction && !IsPartOrSoilCommand(command);
}

// A menu item's text as the trainee reads it: without the accelerator's
// "&", a shortcut after a tab, or the dots of a popup.
std::string ShownText(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
        // Skips the marker and keeps the character after it, so "&Look" gives "Look" and "A && B"
        // gives "A & B". A lone "&" at the very end is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown.push_back(text[i]);
    }
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == '.'))
        shown.pop_back();
    return shown;
}

void Collect(const TMenu& menu, const std::string& where, std::map<int, std::string>& found)
{
    for (int i = 0; i < menu.ItemCount(); ++i) {
        const TMenuItem& item = *menu.ItemAt(i);
        std::string title = ShownText(item.text);
        std::string here = where + " > " + title;
        if (item.IsPopup()) {
            Collect(*item.popup, here, found);
        } else if (IsInformationCommand(item.command)) {
            std::string& places = found[item.command];
            // A command on several menus gets its places joined by "; ". Route.cpp splits at the
            // same separator, so the two must change together.
            places += places.empty() ? here : "; " + here;
        }
    }
}

}  // namespace

std::string CropExtension(const CropType& crop)
{
    // Drops the first two characters of the mask, so "*.app" gives "app". A mask of one file type
    // is assumed.
    return std::string(crop.fileMask).substr(2);
}

const CropType* FindCropByName(std::string_view name)
{
    std::string wanted = Lower(name);
    // Lets ".ltc" and "ltc" find the same crop. The extension is compared as the table has it, so
    // it has to be lower case there.
    if (!wanted.empty() && wanted.front() == '.')
        wanted.erase(0, 1);
    for (const CropType& crop : CropTypeTable())
        if (wanted == Lower(crop.label) || wanted == CropExtension(crop))
            return &crop;
    return nullptr;
}

const CropType* CropOfFile(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    // A name without an extension gives "" and a name ending in a dot gives "."; neither can name
    // a crop.
    if (extension.size() < 2)
        return nullptr;
    // Letter case counts here, unlike in FindCropByName.
    for (const CropType& crop : CropTypeTable())
        if (extension.substr(1) == CropExtension(crop))
            return &crop;
    return nullptr;
}

std::vector<CropPart> PlantParts(const CropType& crop)
{
    std::vector<CropPart> parts;
    std::unique_ptr<TMenu> action = LoadFieldActionMenu(crop.actionMenu);
    for (int i = 0; i < action->ItemCount(); ++i) {
        TMenu* popup = action->PopupAt(i);
        // A part's popup is known by its first command, which must be a Look below ExamineSoil.
        // Plain items and empty popups yield 0 and are passed over.
        int look = popup && popup->ItemCount() > 0 ? popup->CommandAt(0) : 0;
        if (look < cmd::FirstLook || look >= cmd::ExamineSoil)
            continue;
        std::string title = ReduceMenuText(action->ItemAt(i)->text);
        // The index is the distance from FirstLook. The name is what follows the first blank:
        // "Examine Tubers" gives "Tubers", and a title without a blank stays whole because npos +
        // 1 is 0.
        parts.push_back({look - cmd::FirstLook, title.substr(title.find(' ') + 1)});
    }
    return parts;
}

std::string PartName(const CropType& crop, int index)
{
    for (const CropPart& part : PlantParts(crop))
        if (part.index == index)
            return part.name;
    return {};
}

std::vector<OfferedCommand> InformationCommands(const CropType& crop)
{
    std::map<int, std::string> found;
    Collect(*LoadFieldActionMenu(crop.actionMenu), "Action", found);
    Collect(*LoadMenuResource(kAskMenu), "Ask", found);
    Collect(*LoadMenuResource(kLabMenu), "Lab menu", found);
    // Shown by the program at its own moments rather than from these menus.
    found[cmd::InitialScenarioInformation] = "shown when the case opens, and again from Show > Initial Scenario Information";
    // These assignments replace any place Collect found for the same number.
    found[cmd::InitialLabInformation] = "shown whenever the trainee enters the laboratory";
    found[cmd::SolutionItem] = "the solution, in the debriefing's Solution and Feedback";
    found[cmd::OptimalRouteItem] = "the debriefing's Optimal Route";
    found[cmd::RecommendedActionItem] = "the debriefing's Recommended Action";
    found[cmd::GeneralFeedbackItem] = "general feedback, in the debriefing's Solution and Feedback";
    std::vector<OfferedCommand> commands;
    // The map runs in ascending command number, which gives the result its order.
    for (auto& [command, where] : found)
        commands.push_back({command, std::move(where)});
    return commands;
}

const OfferedCommand* FindInformationCommand(const std::vector<OfferedCommand>& commands, int command)
{
    // The pointer leads into the caller's vector and lasts as long as that vector is left
    // unchanged.
    for (const OfferedCommand& offered : commands)
        if (offered.command == command)
            return &offered;
    return nullptr;
}

}  // namespace quil
