// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/CropTypes.h"

#include <cctype>

namespace quil {

// Holds the crop types in one fixed table and finds a row by button id, by file extension or by
// the dialog's transfer buffer. The lookups hand out pointers and references into that table,
// which is built on the first call and lasts until the program ends, so callers never free them.
// The order values cover 0 to 18 once each, which makes them usable as indexes into the transfer
// buffer.
const std::array<CropType, kCropTypes>& CropTypeTable()
{
    // Apples must stay the first row, since it is the fallback when no button is set. Masks need
    // one leading "*" and a lower-case extension, because the file name lookup drops the first
    // character and lowers only the name.
    static const std::array<CropType, kCropTypes> table = {{
        {170, 0, "Apples", "Apples Scenario", "*.app", 1016},
        {171, 5, "Cereal", "Cereal Scenario", "*.crl", 1010},
        {172, 6, "Cotton", "Cotton Scenario", "*.cot", 1011},
        {173, 17, "Tree Crops", "Tree Crop Scenario", "*.tre", 1012},
        {174, 15, "Sugar Cane", "Sugar Cane Scenario", "*.sgr", 1015},
        {175, 13, "Potatoes", "Potato Scenario", "*.pot", 1013},
        {176, 16, "Strawberries", "Strawberry Scenario", "*.str", 1014},
        {177, 11, "Peanuts", "Peanut Scenario", "*.pnt", 1026},
        {178, 9, "Legume", "Legume Scenario", "*.leg", 1017},
        {179, 7, "Curcurbit", "Curcurbit Scenario", "*.cur", 1018},
        {180, 2, "Berry Crops", "Berry Scenario", "*.bry", 1019},
        {181, 8, "Flowers", "Flower Scenario", "*.flw", 1020},
        {182, 12, "Pineapples", "Pineapple Scenario", "*.pne", 1021},
        {183, 3, "Brassicas", "Brassica Scenario", "*.brs", 1022},
        {184, 4, "Bulb Crops", "Bulb Scenario", "*.blb", 1023},
        {185, 14, "Root Crops", "Root Crop Scenario", "*.rot", 1024},
        {186, 10, "Lettuce", "Lettuce Scenario", "*.ltc", 1025},
        {187, 18, "General Crop", "Other Crop Scenario", "*.oth", 1027},
        {188, 1, "Bananas", "Banana Scenario", "*.bna", 1028},
    }};
    return table;
}

const CropType* FindCropType(int id)
{
    for (const auto& type : CropTypeTable())
        if (type.id == id)
            return &type;
    return nullptr;
}

const CropType* CropTypeForFileName(std::string_view fileName)
{
    for (const auto& type : CropTypeTable()) {
        const std::string_view extension = std::string_view(type.fileMask).substr(1);  // "*.app" -> ".app"
        // Keeps the subtraction below from wrapping round, and refuses a bare ".app" with nothing
        // before it.
        if (fileName.size() <= extension.size())
            continue;
        const std::string_view tail = fileName.substr(fileName.size() - extension.size());
        bool same = true;
        // The cast is needed because tolower is undefined for negative char values. "CASE.APP"
        // matches ".app", while "case.app.route" does not, as its last four characters are "oute".
        for (std::size_t i = 0; i < extension.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(tail[i])) == extension[i];
        if (same)
            return &type;
    }
    return nullptr;
}

const CropType& CropTypeFromSelection(const std::array<std::int16_t, kCropTypes>& typeSelection)
{
    // Table order is the testing order: 170 ... 186, then 187's place is
    // taken by 188 before it.
    static constexpr int testingOrder[kCropTypes] = {170, 171, 172, 173, 174, 175, 176, 177, 178, 179,
                                                     180, 181, 182, 183, 184, 185, 186, 188, 187};
    for (int id : testingOrder) {
        const CropType* type = FindCropType(id);
        // The pointer goes unchecked because each id in testingOrder has a row in the table. With
        // slots 1 and 18 both set, id 188 is tested first and Bananas wins.
        if (typeSelection[type->order] != 0)
            return *type;
    }
    return CropTypeTable()[0];
}

}  // namespace quil
