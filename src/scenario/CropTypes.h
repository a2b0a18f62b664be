// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The nineteen crop types: radio button id, label, caption after loading,
// file mask and Action menu.

#include <array>
#include <cstdint>
#include <string_view>

namespace quil {

struct CropType {
    int id;            // radio button id in the type dialog, 170-188
    int order;         // position in the dialog's transfer buffer
    const char* label;
    const char* caption;
    const char* fileMask;
    int actionMenu;
};

inline constexpr int kCropTypes = 19;

const std::array<CropType, kCropTypes>& CropTypeTable();
const CropType* FindCropType(int id);

// The type whose file mask the name matches (by extension, in any case), or
// null.
const CropType* CropTypeForFileName(std::string_view fileName);

// The type whose button is set, testing the buttons in type-id order with
// General Crop (187) after Bananas (188); the first set one wins. Apples when
// none is set.
const CropType& CropTypeFromSelection(const std::array<std::int16_t, kCropTypes>& typeSelection);

}  // namespace quil
