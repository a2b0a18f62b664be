// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <charconv>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioTexts.h"
#include "scenario/TextShift.h"

namespace quil {

namespace {

// Takes what a string would and keeps only its length: the bytes are laid
// out once to count them, then into a string of exactly that size, instead of
// a string that doubles while the whole scenario is also in memory.
class ByteCount {
public:
    // A terminator counts as one byte even when it is '\0'; literals such as " 1 " go through the
    // string_view overload and count 3.
    ByteCount& operator+=(char) { ++size_; return *this; }
    ByteCount& operator+=(std::string_view bytes) { size_ += bytes.size(); return *this; }
    void append(const char* begin, const char* end) { size_ += static_cast<std::size_t>(end - begin); }
    std::size_t size() const { return size_; }

private:
    std::size_t size_ = 0;
};

// Shifting changes bytes in place and not their number, so the plain length is already right.
void AppendShifted(ByteCount& out, const std::string& text)
{
    out += text;
}

// The item text is stored shifted; shifting it in place after appending
// spares a copy of each text.
void AppendShifted(std::string& out, const std::string& text)
{
    // An offset rather than a pointer, which would dangle if the append moved the string's
    // storage.
    const std::size_t start = out.size();
    out += text;
    ShiftBytes(out.data() + start, text.size());
}

// Lays a scenario out field by field into Out (a string, or a ByteCount). A
// text that cannot be stored marks the whole result unusable.
template <class Out>
class ScenarioComposer {
public:
    explicit ScenarioComposer(Out& out) : out_(out) {}

    // False when the scenario cannot be stored.
    bool Compose(const Scenario& scenario)
    {
        // Parts always stores kPartSlots as the count, so the reader would take a further part's
        // fields for the command items that follow.
        if (scenario.parts.Count() > kPartSlots)
            return false;
        out_ += kVersionTag;
        // The reader takes the tag up to the next white space; without this blank the phrase would
        // run into it and the tag would not match.
        out_ += ' ';
        Text(TextKind::Phrase, scenario.phrase, '\n');
        Text(TextKind::HeaderLine, scenario.reservedName1, '\n');
        Text(TextKind::HeaderLine, scenario.startupImage, '\n');
        Text(TextKind::HeaderLine, scenario.logoImage, '\n');
        Text(TextKind::HeaderLine, scenario.reservedName2, '\n');
        Text(TextKind::HeaderLine, scenario.author, '\n');
        Text(TextKind::HeaderLine, scenario.reservedName3, '\n');
        Text(TextKind::Acknowledgements, scenario.acknowledgements, '\0');
        Spaced(Unsigned(scenario.solutionAvailable));
        Spaced(Unsigned(scenario.sponsorGraphics));
        Parts(scenario.parts);
        Spaced(scenario.commandItems.Count());
        for (const InfoItem& item : scenario.commandItems)
            Item(item);
        if (scenario.soil) {
            out_ += " 1 ";
            Soil(*scenario.soil);
        } else {
            // No trailing blank is needed at the end of the file: the reader accepts a number that
            // the end of the data closes, once it has a digit.
            out_ += " 0";
        }
        return storable_;
    }

private:
    // Negative values are stored as their 16-bit pattern: -1 becomes 65535, which the reader's
    // Number folds back to -1.
    static unsigned Unsigned(std::int16_t value) { return static_cast<std::uint16_t>(value); }

    void Number(long value)
    {
        // Room for any 16-bit value: 65535 takes five characters and -32768 six. No terminating
        // zero is written, so only the range up to ptr is appended.
        char digits[8];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    void NumberBlank(long value)
    {
        Number(value);
        out_ += ' ';
    }

    // SP number SP
    void Spaced(long value)
    {
        out_ += ' ';
        NumberBlank(value);
    }

    // The counting pass decides; the writing pass need not look again.
    void Check(TextKind kind, const std::string& text)
    {
        // In the string pass this compiles to nothing, so Compose then returns true whatever the
        // texts hold. A problem sets the flag without stopping the layout.
        if constexpr (std::is_same_v<Out, ByteCount>) {
            if (StorageProblem(kind, text))
                storable_ = false;
        }
    }

    // The terminator has to be the one the reader expects for this field, because the file holds
    // no lengths to find the end by.
    void Text(TextKind kind, const std::string& text, char terminator)
    {
        Check(kind, text);
        out_ += text;
        out_ += terminator;
    }

    void Item(const InfoItem& item)
    {
        // Closes the number before it: without the blank, a mark of 1 and a picture file "3.bmp"
        // would read as 13. The reader skips all blanks here, which is why a picture file cannot
        // begin with one.
        out_ += ' ';
        Text(TextKind::PictureFile, item.pictureFile, '\0');
        Text(TextKind::VideoFile, item.videoFile, '\0');
        Text(TextKind::ReservedName, item.reservedName, '\0');
        // Text cannot be used here: the check needs the unshifted text, and the terminator must be
        // added after the shift so that it stays a zero byte.
        Check(TextKind::ItemText, item.text);
        AppendShifted(out_, item.text);
        out_ += '\0';
        Text(TextKind::Debrief, item.debriefCarriedOut, '\0');
        Text(TextKind::Debrief, item.debriefNotCarriedOut, '\0');
        Text(TextKind::Cost, item.cost, '\0');
        NumberBlank(Unsigned(item.commandId));
        NumberBlank(Unsigned(item.importantClue));
        NumberBlank(0);  // done is a mark of one session, never stored
    }

    void OptionalItem(const std::optional<InfoItem>& item)
    {
        if (!item) {
            out_ += "0 ";
            return;
        }
        out_ += '1';
        Item(*item);
    }

    // A list without entries is stored as absent.
    void OptionalList(const std::optional<ReferralList>& list)
    {
        if (!list || list->entries.Count() == 0) {
            out_ += "0 ";
            return;
        }
        // The count doubles as the mark that the list is present, as the reader takes 0 for no
        // list.
        NumberBlank(list->entries.Count());
        Text(TextKind::ReferralHeader, list->header, '\0');
        Text(TextKind::Cost, list->costPerTest, '\0');
        Text(TextKind::Debrief, list->debriefCarriedOut, '\0');
        Text(TextKind::Debrief, list->debriefNotCarriedOut, '\0');
        Spaced(Unsigned(list->importantClue));
        for (const ReferralEntry& entry : list->entries) {
            out_ += ' ';
            Text(TextKind::EntryName, entry.name, '\0');
            Text(TextKind::EntryResponse, entry.response, '\0');
            // This blank and the one before the next name both fall where the reader skips blanks,
            // so doubling them does no harm.
            out_ += ' ';
        }
    }

    // Takes the record writer as a template argument, so fungi and insects share one loop,
    // mirroring Records in the reader. The count again serves as the presence mark.
    template <class R, void (ScenarioComposer::*WriteRecord)(const R&)>
    void Records(const std::optional<BoundedList<R>>& list)
    {
        if (!list || list->Count() == 0) {
            out_ += "0 ";
            return;
        }
        NumberBlank(list->Count());
        for (const R& record : *list)
            (this->*WriteRecord)(record);
    }

    void Fungus(const FungusRecord& fungus)
    {
        out_ += ' ';
        OptionalItem(fungus.examine);
        OptionalItem(fungus.pathogenicity);
        OptionalItem(fungus.identification);
        OptionalList(fungus.resistance);
    }

    void Insect(const InsectRecord& insect)
    {
        Spaced(Unsigned(insect.reservedValue));
        // Written with its sign, unlike the value before it. The reader accepts both forms: "-1"
        // and "65535" give the same 16 bits.
        NumberBlank(insect.reservedFlag);
        OptionalItem(insect.examine);
        OptionalItem(insect.sample);
        OptionalItem(insect.microscope);
        OptionalItem(insect.rearing);
        OptionalItem(insect.identification);
        OptionalList(insect.resistance);
    }

    void Insects(const std::optional<InsectList>& insects)
    {
        Records<InsectRecord, &ScenarioComposer<Out>::Insect>(insects);
    }

    // The file carries no field names, so this order must match the reader's Part exactly. An
    // absent item or list still writes its "0 " to keep later fields in step.
    void Part(const PlantPart& part)
    {
        Spaced(part.partIndex);
        NumberBlank(part.reserved);
        OptionalItem(part.look);
        OptionalItem(part.cutInto);
        OptionalItem(part.microscope);
        OptionalItem(part.humidityChambers);
        OptionalItem(part.nematodeExtraction);
        Records<FungusRecord, &ScenarioComposer<Out>::Fungus>(part.fungi);
        OptionalList(part.nutrients);
        OptionalList(part.viruses);
        OptionalList(part.pesticides);
        OptionalList(part.bacteria);
        Insects(part.insects);
    }

    // Every slot is stored; slots the scenario lacks are stored as the
    // reader would leave them.
    void Parts(const BoundedList<PlantPart>& parts)
    {
        // The count is fixed, whatever the scenario holds. With 3 parts, the second loop adds
        // slots 3 to kPartSlots - 1, each carrying its own position as partIndex.
        Spaced(kPartSlots);
        for (const PlantPart& part : parts)
            Part(part);
        for (int i = parts.Count(); i < kPartSlots; ++i) {
            PlantPart slot;
            slot.partIndex = static_cast<std::int16_t>(i);
            Part(slot);
        }
    }

    // Runs only after Compose has written the mark 1. As with a part, the order of the fields is
    // the format and must change together with the reader's Soil.
    void Soil(const SoilRecord& soil)
    {
        Spaced(soil.reserved);
        OptionalItem(soil.examineClosely);
        OptionalItem(soil.examine);
        OptionalItem(soil.centrifugeFlotation);
        OptionalItem(soil.baermannFunnel);
        OptionalList(soil.nutrients);
        OptionalList(soil.pesticides);
        Insects(soil.insects);
        OptionalList(soil.baiting);
    }

    Out& out_;
    // Only ever goes from true to false, so one bad text anywhere decides the result.
    bool storable_ = true;
};

}  // namespace

std::optional<std::string> WriteScenarioToBytes(const Scenario& scenario)
{
    // The first pass finds both the size and whether the scenario can be stored, before any memory
    // is taken for the bytes.
    ByteCount count;
    if (!ScenarioComposer<ByteCount>(count).Compose(scenario))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(count.size());
    // The result can be ignored: the part count has already passed, and texts are not checked in
    // this pass. Both passes run the same layout code, so the bytes fit the reserved size.
    ScenarioComposer<std::string>(bytes).Compose(scenario);
    return bytes;
}

bool WriteScenario(const Scenario& scenario, const std::string& path)
{
    std::optional<std::string> bytes = WriteScenarioToBytes(scenario);
    // When the scenario cannot be stored, the && stops here and WriteFileBytes is not called for
    // the path.
    return bytes && WriteFileBytes(path, *bytes);
}

}  // namespace quil
