// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MaximalScenario.h"

#include <algorithm>
#include <string>

#include "ScenarioCheck.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioTexts.h"

namespace quil {

namespace {

// Prose-like bytes with a CR LF now and then; never a byte that cannot be
// stored.
std::string TextOf(TextKind kind)
{
    static const std::string kProse =
        "Olive-green to brown velvety spots, 5 to 10 mm across, on the upper leaf surface.\r\n";
    std::string text;
    // Whole sentences are added until the limit is reached or passed, and the resize then cuts the
    // text to exactly the maximum.
    while (text.size() < MaximumLength(kind))
        text += kProse;
    text.resize(MaximumLength(kind));
    if (kind == TextKind::Cost)
        text = "32767";  // the largest cost a check accepts, at the longest a cost is
    return text;
}

InfoItem FullItem()
{
    InfoItem item;
    item.pictureFile = TextOf(TextKind::PictureFile);
    item.videoFile = TextOf(TextKind::VideoFile);
    item.reservedName = TextOf(TextKind::ReservedName);
    item.text = TextOf(TextKind::ItemText);
    item.debriefCarriedOut = TextOf(TextKind::Debrief);
    item.debriefNotCarriedOut = TextOf(TextKind::Debrief);
    item.cost = TextOf(TextKind::Cost);
    // A placeholder id shared by these items; MaximalScenario overwrites it for the command list.
    item.commandId = 628;
    item.importantClue = 1;
    return item;
}

ReferralList FullList()
{
    ReferralList list;
    list.header = TextOf(TextKind::ReferralHeader);
    list.costPerTest = TextOf(TextKind::Cost);
    list.debriefCarriedOut = TextOf(TextKind::Debrief);
    list.debriefNotCarriedOut = TextOf(TextKind::Debrief);
    list.importantClue = 1;
    // Add refuses an entry once the list is full, which ends the loop, so the capacity need not be
    // named here.
    while (list.entries.Add(ReferralEntry{0, TextOf(TextKind::EntryName), TextOf(TextKind::EntryResponse)})) {
    }
    return list;
}

InsectList FullInsects()
{
    InsectList insects(kInsectsCapacity);
    // Runs until Add refuses a record, so one insect more is built than the list keeps.
    for (;;) {
        InsectRecord insect;
        insect.examine = FullItem();
        insect.sample = FullItem();
        insect.microscope = FullItem();
        insect.rearing = FullItem();
        insect.identification = FullItem();
        insect.resistance = FullList();
        if (!insects.Add(std::move(insect)))
            return insects;
    }
}

// Filled as FullInsects does it, with three items and a resistance list to each fungus.
FungusList FullFungi()
{
    FungusList fungi(kFungiCapacity);
    for (;;) {
        FungusRecord fungus;
        fungus.examine = FullItem();
        fungus.pathogenicity = FullItem();
        fungus.identification = FullItem();
        fungus.resistance = FullList();
        if (!fungi.Add(std::move(fungus)))
            return fungi;
    }
}

}  // namespace

std::unique_ptr<Scenario> MaximalScenario()
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    scenario->phrase = TextOf(TextKind::Phrase);
    for (std::string* line : {&scenario->reservedName1, &scenario->startupImage, &scenario->logoImage,
                              &scenario->reservedName2, &scenario->author, &scenario->reservedName3})
        *line = TextOf(TextKind::HeaderLine);
    scenario->acknowledgements = TextOf(TextKind::Acknowledgements);
    // The part slots come from CreateScenario; this loop fills each one and adds none.
    for (PlantPart& part : scenario->parts) {
        part.look = FullItem();
        part.cutInto = FullItem();
        part.microscope = FullItem();
        part.humidityChambers = FullItem();
        part.nematodeExtraction = FullItem();
        part.nutrients = FullList();
        part.pesticides = FullList();
        part.bacteria = FullList();
        part.viruses = FullList();
        part.fungi = FullFungi();
        part.insects = FullInsects();
    }
    // The commands the menus offer, each answered once while they last, as a
    // clean source has them; the list is filled all the same.
    int command = 0;
    for (;;) {
        // The search goes on from the last id found, starting at 1, so no offered id is used
        // twice. Once command reaches 32767 it stays there, and the remaining items take 628.
        while (command < 32767 && !IsOfferedCommand(++command)) {
        }
        InfoItem item = FullItem();
        item.commandId = static_cast<std::int16_t>(command < 32767 ? command : 628);
        // The refusal of a full list is the only way out of the outer loop.
        if (!scenario->commandItems.Add(std::move(item)))
            break;
    }
    SoilRecord& soil = scenario->soil.emplace();
    soil.examineClosely = FullItem();
    soil.examine = FullItem();
    soil.centrifugeFlotation = FullItem();
    soil.baermannFunnel = FullItem();
    soil.nutrients = FullList();
    soil.pesticides = FullList();
    soil.baiting = FullList();
    soil.insects = FullInsects();
    return scenario;
}

std::string OverfullScenarioBytes(std::size_t size)
{
    // The writer keeps to the capacities, so the file is spliced from two
    // that differ by one command item: "<rest> 0  0" and "<rest> 1 <item> 0".
    std::unique_ptr<Scenario> scenario = MaximalScenario();
    // Without soil the file ends in a bare 0 after the command list, which puts the list at a
    // known distance from the end.
    scenario->soil.reset();
    scenario->commandItems = BoundedList<InfoItem>(kCommandItemsCapacity);
    const std::string none = *WriteScenarioToBytes(*scenario);
    scenario->commandItems.Add(FullItem());
    const std::string one = *WriteScenarioToBytes(*scenario);
    // Drops the five characters " 0  0": the empty list's count and the missing soil.
    const std::string rest = none.substr(0, none.size() - 5);
    // Skips " 1 " after rest and leaves off the closing " 0", three and two characters. With a
    // rest of 100 and an item of 50, one has 155 characters and the item is the 50 from position
    // 103.
    const std::string item = one.substr(rest.size() + 3, one.size() - rest.size() - 5);
    // Rounds down, so the file stays near the size asked for: size 1,000, rest 100 and item 50
    // give 18 items. The subtraction is unsigned, so size must not be below that of rest. The
    // count is capped at 32767, the largest signed 16-bit number.
    const std::size_t count = std::min<std::size_t>(32767, (size - rest.size()) / item.size());
    std::string bytes = rest + " " + std::to_string(count) + " ";
    // The 16 spare bytes cover the count of at most five digits and the spaces round it, so the
    // loop appends without reallocating.
    bytes.reserve(rest.size() + count * item.size() + 16);
    for (std::size_t i = 0; i < count; ++i)
        bytes += item;
    return bytes + " 0";
}

}  // namespace quil
