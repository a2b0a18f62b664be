// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pieces of scenario files laid out by hand, field by field, so that the
// reader and the writer are each tested against the file layout rather than
// against one another.

#include <initializer_list>
#include <string>

namespace quil::test {

// Built from a count and a character, because a string made from the literal "\0" would stop at
// once and be empty.
inline const std::string kNul(1, '\0');
// Stands for a missing finding or list. Records() without records gives the same two bytes.
inline const std::string kAbsent = "0 ";
inline const std::string kNoSoil = " 0";

// Adds 3 to each byte, so "A finding" becomes "D#ilqglqj". The sum is taken on the unsigned value
// and wraps at the top: 0xFF gives 0x02.
inline std::string Shifted(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(static_cast<unsigned char>(c) + 3);
    return text;
}

// Tag, the seven header lines, the acknowledgements, solutionAvailable 1 and
// sponsorGraphics 0.
inline std::string Header(const std::string& phrase = "Apple scab", const std::string& acknowledgements = "Thanks")
{
    return "Quillomar2a " + phrase + "\nreserved 1\nsponsor.rle\nlogo.bmp\nreserved 2\nA. Tutor\nreserved 3\n"
        + acknowledgements + kNul + " 1  0 ";
}

// Numbers are kept as strings, so a test can also put something in their place that is no number.
struct ItemLayout {
    std::string pictureFile = "Not yet selected";
    std::string text = "A finding";
    std::string cost = "5";
    std::string commandId = "0";
    std::string done = "0";
    std::string videoFile = "Not yet selected";

    // The strings end in a zero byte, the last three numbers in a blank. Of the strings only text
    // is shifted; the order here is the order in the file.
    std::string Bytes() const
    {
        return " " + pictureFile + kNul + videoFile + kNul + "Not yet selected" + kNul + Shifted(text) + kNul
            + "carried out" + kNul + "not carried out" + kNul + cost + kNul + commandId + " 1 " + done + " ";
    }
};

// The flag 1 takes the place of kAbsent; the blank after it is the one Bytes() starts with.
inline std::string Present(const ItemLayout& item)
{
    return "1" + item.Bytes();
}

inline std::string Entry(const std::string& name, const std::string& response)
{
    return " " + name + kNul + response + kNul + " ";
}

// The count comes first, then the fields of the list, then the entries. Entries bring their own
// blanks, so nothing is put between them. A list without entries still has its header and so
// differs from kAbsent.
inline std::string List(const std::string& header, std::initializer_list<std::string> entries)
{
    std::string bytes = std::to_string(entries.size()) + " " + header + kNul + "12" + kNul + "referred" + kNul
        + "not referred" + kNul + " 1 ";
    for (const std::string& entry : entries)
        bytes += entry;
    return bytes;
}

// A list of insects or fungi.
inline std::string Records(std::initializer_list<std::string> records)
{
    std::string bytes = std::to_string(records.size()) + " ";
    for (const std::string& record : records)
        bytes += record;
    return bytes;
}

// Two numbers, then six optional pieces, of which the four in the middle are absent.
inline std::string Insect(const std::string& examine = kAbsent, const std::string& resistance = kAbsent)
{
    return " 0 0 " + examine + kAbsent + kAbsent + kAbsent + kAbsent + resistance;
}

// Unlike an insect, a fungus has no numbers in front, and only two absent pieces lie between
// examine and resistance.
inline std::string Fungus(const std::string& examine = kAbsent, const std::string& resistance = kAbsent)
{
    return " " + examine + kAbsent + kAbsent + resistance;
}

// Members stand in file order, with partIndex first so that PartLayout{slot} sets just the number.
struct PartLayout {
    int partIndex = 0;
    std::string look = kAbsent;
    std::string cutInto = kAbsent;
    std::string microscope = kAbsent;
    std::string humidityChambers = kAbsent;
    std::string nematodeExtraction = kAbsent;
    std::string fungi = kAbsent;
    std::string nutrients = kAbsent;
    std::string viruses = kAbsent;
    std::string pesticides = kAbsent;
    std::string bacteria = kAbsent;
    std::string insects = kAbsent;

    std::string Bytes() const
    {
        return " " + std::to_string(partIndex) + " 0 " + look + cutInto + microscope + humidityChambers
            + nematodeExtraction + fungi + nutrients + viruses + pesticides + bacteria + insects;
    }
};

// The count and the given parts.
inline std::string Parts(std::initializer_list<PartLayout> parts)
{
    std::string bytes = " " + std::to_string(parts.size()) + " ";
    for (const PartLayout& part : parts)
        bytes += part.Bytes();
    return bytes;
}

// All twenty slots: the given parts first, then empty ones numbered by slot.
inline std::string AllParts(std::initializer_list<PartLayout> parts)
{
    std::string bytes = " 20 ";
    for (const PartLayout& part : parts)
        bytes += part.Bytes();
    // With two parts given, slots 2 to 19 are added, which makes up the twenty announced. The
    // caller must give no more than twenty.
    for (int slot = static_cast<int>(parts.size()); slot < 20; ++slot)
        bytes += PartLayout{slot}.Bytes();
    return bytes;
}

// Items follow the count directly, without the flag that Present() puts before an optional
// finding.
inline std::string CommandItems(std::initializer_list<ItemLayout> items)
{
    std::string bytes = " " + std::to_string(items.size()) + " ";
    for (const ItemLayout& item : items)
        bytes += item.Bytes();
    return bytes;
}

// The leading 1 says that there is a soil, where kNoSoil has 0. Five absent pieces lie between
// examineClosely and the insects.
inline std::string Soil(const std::string& examineClosely, const std::string& insects = kAbsent,
                        const std::string& baiting = kAbsent)
{
    return " 1  0 " + examineClosely + kAbsent + kAbsent + kAbsent + kAbsent + kAbsent + insects + baiting;
}

}  // namespace quil::test
