// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each crop offers a trainee, read from the program's own crop table and
// menu resources: the plant parts of its Action menu and the commands whose
// information a command item holds.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/CropTypes.h"

namespace quil {

struct CropPart {
    int index;         // the partIndex its popup's commands carry
    std::string name;  // "Tubers"
};

struct OfferedCommand {
    int command;
    std::string where;  // the menus that show it, e.g. "Ask > Ask Grower about > Disease Management"
};

// The extension of the crop's files, without the dot: "app".
std::string CropExtension(const CropType& crop);

// By radio label or extension, in any case: "Lettuce", "ltc", ".ltc".
const CropType* FindCropByName(std::string_view name);

// By the file's extension; null when it is none of the crops'.
const CropType* CropOfFile(const std::filesystem::path& file);

// The plant-part popups of the crop's Action menu, in menu order.
std::vector<CropPart> PlantParts(const CropType& crop);
std::string PartName(const CropType& crop, int index);  // empty when the menu has no such part

// Every command of the crop's menus that a command item answers, with the
// commands the program shows without a menu item of their own, by number.
std::vector<OfferedCommand> InformationCommands(const CropType& crop);
const OfferedCommand* FindInformationCommand(const std::vector<OfferedCommand>& commands, int command);

}  // namespace quil
