// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scenarios for the file and toolkit tests: one with every record present and
// texts that are awkward to store or to write as YAML.

#include <memory>
#include <string>

#include "scenario/Scenario.h"

namespace quil::test {

// Both debriefing texts and importantClue 1 are set whatever the arguments, so each item carries a
// clue with its texts. The remaining fields, such as videoFile and reservedName, keep what a new
// InfoItem holds until the caller sets them.
inline InfoItem Finding(const std::string& text, const std::string& pictureFile = kNotYetSelected,
                        const std::string& cost = "5", std::int16_t commandId = 0)
{
    InfoItem item;
    item.pictureFile = pictureFile;
    item.text = text;
    item.debriefCarriedOut = "carried out";
    item.debriefNotCarriedOut = "not carried out";
    item.cost = cost;
    item.commandId = commandId;
    item.importantClue = 1;
    return item;
}

// Entries keep the order of the given pairs. The cost "12", the two debriefing texts and the clue
// 1 are the values List() in ScenarioBytes.h writes by hand.
inline ReferralList Referral(const std::string& header,
                             std::initializer_list<std::pair<std::string, std::string>> tests)
{
    ReferralList list;
    list.header = header;
    list.costPerTest = "12";
    list.debriefCarriedOut = "referred";
    list.debriefNotCarriedOut = "not referred";
    list.importantClue = 1;
    for (const auto& [name, response] : tests)
        list.entries.Add(ReferralEntry{0, name, response});
    return list;
}

// Texts that a naive store or a naive YAML writer would change.
inline const std::string kAwkwardTexts[] = {
    "Line one\r\nLine two\r\n",
    "Ends without a break\r\nsecond line",
    "Two breaks at the end\r\n\r\n",
    "\r\nStarts with a break",
    "Lone line feed\nhere",
    "Lone carriage return\rhere",
    "Mixed\r\nbreaks\n",
    "  Leading blanks and trailing blanks  ",
    "  Indented first line\r\nsecond",
    "first\r\n   \r\nblank-only line",
    "Tab\there\r\n\tand at a line start",
    "yes",
    "null",
    "~",
    "12.50",
    "- looks like a list",
    "key: looks like a mapping",
    "# looks like a comment",
    "'single' and \"double\" quotes \\ backslash",
    "caf\xC3\xA9 \xE2\x82\xAC UTF-8",
    "caf\xE9 Windows-1252 \x93quoted\x94",
    "C0 \x01\x02\x1B and DEL \x7F",
    "C1 in UTF-8 \xC2\x85 and separators \xE2\x80\xA8",
    "",
};

// Builds on an empty scenario and hands ownership to the caller. Tests may rely on the fixed
// positions: leaves in slot 0, fruit in slot 3, the awkward texts from slot 6 on.
inline std::unique_ptr<Scenario> RichScenario()
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    Scenario& s = *scenario;
    s.phrase = "Scab on Bramley apples";
    s.reservedName1 = "reserved 1";
    s.startupImage = "sponsor.rle";
    s.logoImage = "logo.bmp";
    s.reservedName2 = "";
    s.author = "A. Tutor";
    s.reservedName3 = "reserved 3";
    // One break is CR LF and the other a lone LF, so a store that evens out line ends changes this
    // text.
    s.acknowledgements = "Photographs by\r\nthe orchard team\n";
    s.solutionAvailable = 0;
    s.sponsorGraphics = 1;

    PlantPart& leaves = s.parts.At(0);
    // Reserved fields get values other than zero here and below; a copy that drops them and falls
    // back to zero then differs.
    leaves.reserved = -3;
    leaves.look = Finding("Olive-green spots\r\non the leaves", "leaf1.bmp", "0");
    leaves.look->videoFile = "spots.avi";
    leaves.look->reservedName = "";
    // Picture and cost are empty strings here, which is not the same as the default
    // kNotYetSelected.
    leaves.cutInto = Finding("Brown tissue", "", "");
    leaves.microscope = Finding("Conidia", "conidia.bmp", "25");
    leaves.humidityChambers = Finding("Sporulation after 2 days");
    leaves.nematodeExtraction = Finding("No nematodes", kNotYetSelected, "40");
    leaves.nutrients = Referral("Leaf nutrient analysis, % dry matter", {{"Nitrogen", "2.4 % (adequate)"}, {"K", "1.1"}});
    leaves.pesticides = Referral("Residues", {{"Captan", "0.2 ppm"}});
    leaves.bacteria = Referral("Bacteria", {{"Erwinia", "negative"}});
    leaves.viruses = Referral("Viruses", {{"ApMV", "negative"}});
    // The lists of fungi and insects are optional: emplace must come before the first Add through
    // the arrow.
    leaves.fungi.emplace(kFungiCapacity);
    FungusRecord venturia;
    venturia.examine = Finding("Olive colonies");
    venturia.pathogenicity = Finding("Pathogenic on seedlings");
    venturia.identification = Finding("Venturia inaequalis");
    venturia.resistance = Referral("Fungicides", {{"Myclobutanil", "resistant"}});
    leaves.fungi->Add(std::move(venturia));
    // A record without a single finding follows a full one, so presence has to be kept per finding
    // and not per list.
    leaves.fungi->Add(FungusRecord{});
    leaves.insects.emplace(kInsectsCapacity);
    InsectRecord aphid;
    aphid.reservedValue = -2;
    aphid.reservedFlag = -2;
    aphid.examine = Finding("Green aphids");
    aphid.sample = Finding("Ten per shoot");
    aphid.microscope = Finding("Siphunculi");
    aphid.rearing = Finding("Parasitised");
    aphid.identification = Finding("Aphis pomi");
    aphid.resistance = Referral("Insecticides", {{"Pirimicarb", "susceptible"}});
    leaves.insects->Add(std::move(aphid));

    PlantPart& fruit = s.parts.At(3);
    // Slot 3 carries partIndex 12, so code that takes the slot number for the part index gives a
    // different result.
    fruit.partIndex = 12;
    fruit.look = Finding("Scabby fruit");
    fruit.insects.emplace(kInsectsCapacity);
    fruit.insects->Add(InsectRecord{});

    // Spread over parts 6 on, ten fungi to a part.
    std::size_t placed = 0;
    // The 24 texts fill slots 6 and 7 with ten fungi each and slot 8 with the last four.
    for (const std::string& text : kAwkwardTexts) {
        // The old value of placed is divided before 6 is added: the text at index 12 goes to 6 +
        // 12 / 10, slot 7.
        std::optional<FungusList>& fungi = s.parts.At(6 + placed++ / kFungiCapacity).fungi;
        // Runs for the first text of a part only; a second emplace would throw away the fungi
        // already added.
        if (!fungi)
            fungi.emplace(kFungiCapacity);
        // An empty text or one with a leading blank is replaced by "x" as the picture file. The
        // test for empty comes first because front() needs a character. The cost is the first five
        // bytes, or the whole text if it is shorter.
        InfoItem item = Finding(text, text.empty() || text.front() == ' ' ? "x" : text, text.substr(0, 5), 1);
        item.debriefCarriedOut = text;
        item.reservedName = text;
        FungusRecord fungus;
        fungus.examine = std::move(item);
        // The header falls back to "h" under the same condition as the picture file, while the
        // response keeps the text unchanged.
        fungus.resistance = Referral(text.empty() || text.front() == ' ' ? "h" : text, {{"n", text}});
        fungi->Add(std::move(fungus));
    }

    s.commandItems.Add(Finding("Welcome to the orchard\r\n", kNotYetSelected, "", 628));
    s.commandItems.Add(Finding("Wet spring", "rain.bmp", "", 532));
    // Shares command 532 with the item before it, so the order of the two has to survive storing.
    s.commandItems.Add(Finding("Later answer, never shown", kNotYetSelected, "", 532));
    s.commandItems.Add(Finding("Damage 20 %", kNotYetSelected, "30", -1));

    // The soil is optional too and has to exist before its fields are filled.
    s.soil.emplace();
    s.soil->reserved = 4;
    s.soil->examineClosely = Finding("Moist loam");
    s.soil->examine = Finding("No sclerotia");
    s.soil->centrifugeFlotation = Finding("Few nematodes");
    s.soil->baermannFunnel = Finding("Pratylenchus");
    s.soil->nutrients = Referral("Soil analysis", {{"pH", "6.5"}});
    s.soil->pesticides = Referral("Soil residues", {{"Simazine", "none"}});
    s.soil->insects.emplace(kInsectsCapacity);
    s.soil->insects->Add(InsectRecord{});
    s.soil->baiting = Referral("Baits", {{"Pythium", "positive"}});
    return scenario;
}

}  // namespace quil::test
