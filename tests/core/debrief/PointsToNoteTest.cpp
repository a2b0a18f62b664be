// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/PointsToNote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClueBuilders.h"

namespace quil {
namespace {

using test::Clue;
using test::ClueList;

// Checks the text that CollectPointsToNote gathers from a scenario's clues: which remark a clue
// gives and in what order the remarks appear. A table pairs functions that fill a fresh scenario
// with the remarks expected from it, and one test runs every row with both separators. A second
// test pins the separators themselves. Remarks are labelled by where they come from, so a wrong
// order shows as a readable difference between two strings.
InsectRecord InsectWithClues(const std::string& name)
{
    InsectRecord insect;
    // Three of the five items are marked as shown and two are not, and the remark that should not
    // be chosen is left empty. Choosing the wrong side would therefore drop a remark from the
    // expected five.
    insect.examine = Clue(name + " examined", "", 1);
    insect.sample = Clue("", name + " not sampled");
    insect.microscope = Clue(name + " microscope", "", 1);
    insect.rearing = Clue(name + " reared", "", 1);
    insect.identification = Clue("", name + " not identified");
    return insect;
}

// Picks the first part by its place in the list, not by partIndex, and returns a reference so that
// a case changes the scenario itself.
PlantPart& Leaves(Scenario& scenario) { return scenario.parts.At(0); }

struct PointsCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; a case works
    // solely on the scenario it is handed.
    void (*build)(Scenario&);
    // The bare remarks in the order expected; the test adds the separators.
    std::vector<std::string> points;
};

const PointsCase kCases[] = {
    {"no clue anywhere gives no text", [](Scenario&) {}, {}},
    {"a clue never shown gives the remark for the task not carried out",
     [](Scenario& s) { Leaves(s).look = Clue("You looked.", "You never looked."); },
     {"You never looked."}},
    {"a clue shown gives the remark for the task carried out",
     [](Scenario& s) { Leaves(s).look = Clue("You looked.", "You never looked.", 1); },
     {"You looked."}},
    {"any mark of having shown it counts, not only 1",
     [](Scenario& s) { Leaves(s).look = Clue("You looked.", "You never looked.", 2); },
     {"You looked."}},
    {"an item that is no clue contributes nothing, shown or not",
     [](Scenario& s) {
         Leaves(s).look = Clue("looked", "not looked", 1);
         // The flag is cleared after the builder has run. Both remarks are filled in, so an item
         // visited by mistake would show up whichever one was chosen.
         Leaves(s).look->importantClue = 0;
         Leaves(s).cutInto = Clue("cut", "not cut");
         Leaves(s).cutInto->importantClue = 0;
         Leaves(s).nutrients = ClueList("tested", "not tested", 1);
         Leaves(s).nutrients->importantClue = 0;
     },
     {}},
    {"an empty chosen remark adds not even a separator",
     [](Scenario& s) {
         // The remark is chosen first and tested for being empty afterwards, with no fallback to
         // the other one. Here look and cutInto both choose an empty remark, so the result is one
         // separator and "No microscope.", not three separators.
         Leaves(s).look = Clue("", "You never looked.", 1);
         Leaves(s).cutInto = Clue("You cut.", "");
         Leaves(s).microscope = Clue("", "No microscope.");
     },
     {"No microscope."}},
    {"a referral ordered and later deselected still counts as carried out",
     [](Scenario& s) {
         ReferralList list = ClueList("Nutrients tested.", "Nutrients not tested.", 1);
         ReferralEntry entry;
         entry.name = "Nitrogen";
         // The list carries mark 1 while its entry is deselected, which shows that the list's mark
         // decides and not the state of its entries.
         entry.selected = 0;
         list.entries.Add(std::move(entry));
         Leaves(s).nutrients = std::move(list);
     },
     {"Nutrients tested."}},
    {"a referral never ordered",
     [](Scenario& s) { Leaves(s).viruses = ClueList("Viruses tested.", "Viruses not tested."); },
     {"Viruses not tested."}},
    {"a plant part in its fixed order: items, insects, referrals, fungi",
     [](Scenario& s) {
         // The fields are filled in the reverse of the expected order, so the order of the result
         // can come from the visiting alone and not from the order of assignment.
         PlantPart& part = Leaves(s);
         FungusRecord fungus;
         fungus.identification = Clue("", "fungus not identified");
         fungus.pathogenicity = Clue("pathogenicity", "", 1);
         fungus.examine = Clue("fungus examined", "", 1);
         part.fungi.emplace(kFungiCapacity);
         part.fungi->Add(std::move(fungus));
         part.viruses = ClueList("", "no viruses");
         part.bacteria = ClueList("bacteria", "", 1);
         part.pesticides = ClueList("", "no pesticides");
         part.nutrients = ClueList("nutrients", "", 1);
         part.insects.emplace(kInsectsCapacity);
         part.insects->Add(InsectWithClues("aphid"));
         part.insects->Add(InsectWithClues("thrips"));
         part.nematodeExtraction = Clue("", "no nematodes");
         part.humidityChambers = Clue("chambers", "", 1);
         part.microscope = Clue("", "no microscope");
         part.cutInto = Clue("cut", "", 1);
         part.look = Clue("", "no look");
         // A second part with one remark shows that everything on the leaves, fungi included, is
         // finished before the next part begins.
         s.parts.At(1).look = Clue("stems looked", "", 1);
     },
     {"no look", "cut", "no microscope", "chambers", "no nematodes",
      "aphid examined", "aphid not sampled", "aphid microscope", "aphid reared", "aphid not identified",
      "thrips examined", "thrips not sampled", "thrips microscope", "thrips reared", "thrips not identified",
      "nutrients", "no pesticides", "bacteria", "no viruses",
      "fungus examined", "pathogenicity", "fungus not identified", "stems looked"}},
    {"parts in list order, whatever their numbers",
     [](Scenario& s) {
         // Sorting by partIndex would put the part numbered 0 first and so turn the two remarks
         // round.
         s.parts.At(0).partIndex = 9;
         s.parts.At(0).look = Clue("", "first in list");
         s.parts.At(5).partIndex = 0;
         s.parts.At(5).look = Clue("", "later in list");
     },
     {"first in list", "later in list"}},
    {"the soil after the plant parts; its examine between examining closely and the extractions",
     [](Scenario& s) {
         // The soil is set before the leaves and again filled backwards, yet the leaves' remark
         // must come first.
         SoilRecord soil;
         soil.insects.emplace(kInsectsCapacity);
         soil.insects->Add(InsectWithClues("grub"));
         soil.baermannFunnel = Clue("funnel", "", 1);
         soil.centrifugeFlotation = Clue("", "no flotation");
         soil.examine = Clue("soil examined in the lab", "", 1);
         soil.examineClosely = Clue("", "soil not examined closely");
         s.soil = std::move(soil);
         Leaves(s).look = Clue("leaves", "", 1);
     },
     {"leaves", "soil not examined closely", "soil examined in the lab", "no flotation", "funnel",
      "grub examined", "grub not sampled", "grub microscope", "grub reared", "grub not identified"}},
    {"the soil's referral lists never contribute, ordered or not",
     [](Scenario& s) {
         SoilRecord soil;
         // One of the three lists is left unordered and the remarks on both sides are filled in,
         // so a visit to any of them would leave text behind.
         soil.nutrients = ClueList("soil nutrients", "no soil nutrients", 1);
         soil.pesticides = ClueList("soil pesticides", "no soil pesticides");
         soil.baiting = ClueList("baiting", "no baiting", 1);
         s.soil = std::move(soil);
     },
     {}},
    {"resistance lists and command items are not visited",
     [](Scenario& s) {
         // The insect's and the fungus's other items keep their defaults, so the resistance lists
         // are the sole possible source of text here.
         InsectRecord insect;
         insect.resistance = ClueList("insect resistance", "no insect resistance");
         Leaves(s).insects.emplace(kInsectsCapacity);
         Leaves(s).insects->Add(std::move(insect));
         FungusRecord fungus;
         fungus.resistance = ClueList("fungus resistance", "no fungus resistance", 1);
         Leaves(s).fungi.emplace(kFungiCapacity);
         Leaves(s).fungi->Add(std::move(fungus));
         // Built as a clue that was not shown, so a visit to the command items would add "never
         // asked grower".
         InfoItem command = Clue("asked grower", "never asked grower");
         command.commandId = 600;
         s.commandItems.Add(std::move(command));
     },
     {}},
};

TEST(PointsToNote, FollowsTheVisitingOrderAndTheClueRuleWithEitherSeparator)
{
    for (const PointsCase& testCase : kCases) {
        for (std::string_view separator : {kWindowPointSeparator, kReportPointSeparator}) {
            SCOPED_TRACE(testCase.name);
            SCOPED_TRACE(separator == kWindowPointSeparator ? "window separator" : "report separator");
            // The scenario is built anew for each separator, because build changes it.
            auto scenario = CreateScenario();
            testCase.build(*scenario);
            std::string expected;
            // The separator goes before every remark, the first included: with the report
            // separator the list-order case expects "\n\nfirst in list\n\nlater in list". An empty
            // list expects an empty string.
            for (const std::string& point : testCase.points)
                expected += std::string(separator) + point;
            EXPECT_EQ(CollectPointsToNote(*scenario, separator), expected);
        }
    }
}

// The table test uses the same constants on both sides of its comparison, so a changed separator
// would go unnoticed there; the literal values are held here.
TEST(PointsToNote, SeparatorsAreTheWindowsAndTheReportsLineBreaks)
{
    EXPECT_EQ(kWindowPointSeparator, "\r\n\r\n");
    EXPECT_EQ(kReportPointSeparator, "\n\n");
}

}  // namespace
}  // namespace quil
