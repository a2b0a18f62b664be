// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "ScenarioBuilders.h"
#include "ScenarioBytes.h"
#include "support/Fifo.h"
#include "support/MemoryLimit.h"
#include "support/TempFolder.h"
#include "scenario/ScenarioFile.h"

namespace quil {
namespace {

using namespace test;

// Checks how the bytes of a scenario file become a Scenario, and which result code comes back. The
// tables of cases build their bytes from layout helpers, read them from memory into a fresh
// scenario, compare the result code and then run the case's own expectations. The later tests go
// through real files and descriptors, to cover refused paths, small buffers, overlong texts and
// memory use. Many cases put a recognisable text after the thing under test: if the reader takes
// too few or too many bytes, that text lands in the wrong field.
struct ReadCase {
    const char* name;
    // Held as a std::string because the bytes may contain NUL. A literal turned into a string ends
    // at its first NUL, so cases add kNul or a counted string instead.
    std::string bytes;
    std::int16_t result;
    // The default expects nothing, so a case without its own function checks the result code only.
    std::function<void(const Scenario&)> expect = [](const Scenario&) {};
};

class ReadScenarioCase : public testing::TestWithParam<ReadCase> {};

// The result code is asserted first, so a case's expectations never look into a scenario whose
// reading ended in an unexpected way.
TEST_P(ReadScenarioCase, ReadsAsTheFormatSays)
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    ASSERT_EQ(ReadScenarioFromBytes(*scenario, GetParam().bytes), GetParam().result);
    GetParam().expect(*scenario);
}

// The smallest file used here with one part and one item and no soil; the file tests below write
// it to disk as their readable example.
const std::string kOneLook = Header() + Parts({{0, Present({})}}) + CommandItems({}) + kNoSoil;

// For cases that must leave the scenario as it was created: a refused file, or a tag with nothing
// after it.
void ExpectUntouched(const Scenario& scenario)
{
    EXPECT_EQ(scenario, *CreateScenario());
}

std::string Repeated(const std::string& piece, int times)
{
    std::string bytes;
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// Records with every field present and a referral list over its capacity, for
// the places where a record beyond its list's capacity is passed over.
std::string RichList()
{
    // The count comes first, then four texts ended by NUL, a flag and the entries. With 41 entries
    // for a capacity of 40, a dropped record also contains a list that overflows in its turn.
    return "41 dropped header" + kNul + "9" + kNul + "r" + kNul + "n" + kNul + " 1 " + Repeated(Entry("n", "r"), 41);
}

// Follows the order of an insect record: two numbers, five items, one referral list. A field
// missing here would shift what follows it in the file.
std::string RichInsect()
{
    const std::string item = Present({.text = "dropped insect"});
    return " 7 3 " + Repeated(item, 5) + RichList();
}

// A fungus record has no numbers of its own: three items and a referral list.
std::string RichFungus()
{
    return " " + Repeated(Present({.text = "dropped fungus"}), 3) + RichList();
}

// The values are given by position, so they must keep the order of PartLayout's members: the
// index, five items, the fungi, four referral lists, the insects. Both record lists hold one rich
// record, so passing over a dropped part goes through each kind of nested record.
PartLayout RichPart(int partIndex)
{
    const std::string item = Present({.text = "dropped part"});
    return {partIndex,   item,          item,       item,       item,     item, Records({RichFungus()}),
            RichList(), RichList(), RichList(), RichList(), Records({RichInsect()})};
}

// The tag must match exactly, in case and in length, and be followed by white space or the end of
// the data. "Quillomar2ab" begins with the right eleven characters and is still refused as another
// version. White space before the tag is skipped, yet a file of white space alone has no tag.
INSTANTIATE_TEST_SUITE_P(
    VersionTag, ReadScenarioCase,
    testing::Values(
        ReadCase{"TagBlankPhrase", "Quillomar2a Apple scab\n", kReadDone,
                 [](const Scenario& s) { EXPECT_EQ(s.phrase, "Apple scab"); }},
        ReadCase{"LastLetterMissing", "Quillomar2 Apple scab\n", kReadOldVersion, ExpectUntouched},
        ReadCase{"OneLetterMore", "Quillomar2ab Apple scab\n", kReadOldVersion, ExpectUntouched},
        ReadCase{"OtherCase", "quillomar2a Apple scab\n", kReadOldVersion},
        ReadCase{"OlderVersion", "Quillomar1 Apple scab\n", kReadOldVersion},
        ReadCase{"EmptyFile", "", kReadOldVersion},
        ReadCase{"OnlyWhiteSpace", " \r\n\t ", kReadOldVersion},
        ReadCase{"OtherKindOfFile", "\x89PNG\r\n\x1a\n", kReadOldVersion},
        ReadCase{"WhiteSpaceBeforeTag", "\r\n  Quillomar2a Apple scab\n", kReadDone,
                 [](const Scenario& s) { EXPECT_EQ(s.phrase, "Apple scab"); }},
        ReadCase{"TagAloneKeepsDefaults", "Quillomar2a", kReadDone, ExpectUntouched},
        // Only blanks are skipped after the tag: a line feed ends an empty phrase.
        ReadCase{"LineFeedAfterTag", "Quillomar2a\nApple scab\n", kReadDone,
                 [](const Scenario& s) {
                     // The phrase ends at once, so the text on the following line belongs to the
                     // next header field.
                     EXPECT_EQ(s.phrase, "");
                     EXPECT_EQ(s.reservedName1, "Apple scab");
                 }}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The header is the phrase and six more lines, each ended by a line feed, then the
// acknowledgements ended by NUL, then two flags. The hand-written cases therefore have seven line
// feeds after the tag, and their last three zeros stand for no parts, no command items and no
// soil. Blanks before the phrase are dropped, those before the next line are kept. A number wider
// than 32 bits is cut like the others: 4294967297 is 2^32 + 1 and leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Header, ReadScenarioCase,
    testing::Values(
        ReadCase{"FieldsInOrder", Header("Apple scab", "Photos\r\nby us\n") + AllParts({}) + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     EXPECT_EQ(s.phrase, "Apple scab");
                     EXPECT_EQ(s.reservedName1, "reserved 1");
                     EXPECT_EQ(s.startupImage, "sponsor.rle");
                     EXPECT_EQ(s.logoImage, "logo.bmp");
                     EXPECT_EQ(s.reservedName2, "reserved 2");
                     EXPECT_EQ(s.author, "A. Tutor");
                     EXPECT_EQ(s.reservedName3, "reserved 3");
                     // The acknowledgements end at NUL and not at a line feed, so they may run
                     // over several lines and keep their CR LF.
                     EXPECT_EQ(s.acknowledgements, "Photos\r\nby us\n");
                     EXPECT_EQ(s.solutionAvailable, 1);
                     EXPECT_EQ(s.sponsorGraphics, 0);
                     EXPECT_FALSE(s.soil);
                 }},
        ReadCase{"PhraseOf24Characters", Header("Scab on Bramley apples!!") + kNoSoil, kReadDone,
                 [](const Scenario& s) { EXPECT_EQ(s.phrase, "Scab on Bramley apples!!"); }},
        ReadCase{"PhraseLosesLeadingBlanks", "Quillomar2a    Apple scab\n", kReadDone,
                 [](const Scenario& s) { EXPECT_EQ(s.phrase, "Apple scab"); }},
        ReadCase{"HeaderLineKeepsLeadingBlanks", "Quillomar2a x\n  r1\n", kReadDone,
                 [](const Scenario& s) { EXPECT_EQ(s.reservedName1, "  r1"); }},
        ReadCase{"UnsignedFlagsKeepLow16Bits",
                 "Quillomar2a x\n\n\n\n\n\n\n" + kNul + " 65535  +7  0  0  0", kReadDone,
                 [](const Scenario& s) {
                     // 65535 has its low 16 bits all set, which is -1 in a signed 16-bit field.
                     // The "+7" shows that a leading plus sign is accepted.
                     EXPECT_EQ(s.solutionAvailable, -1);
                     EXPECT_EQ(s.sponsorGraphics, 7);
                 }},
        ReadCase{"NumbersSkipAnyWhiteSpace",
                 "Quillomar2a x\n\n\n\n\n\n\n" + kNul + "\r\n\t-2\n\n 65537\t0\r\n0\n0", kReadDone,
                 [](const Scenario& s) {
                     // A negative number is read as it stands, while 65537 is 65536 + 1 and keeps
                     // only 1. Line feeds between numbers separate them just as blanks do.
                     EXPECT_EQ(s.solutionAvailable, -2);
                     EXPECT_EQ(s.sponsorGraphics, 1);
                 }},
        ReadCase{"HugeNumberKeepsLow16Bits",
                 "Quillomar2a x\n\n\n\n\n\n\n" + kNul + " 4294967297 0 0 0 0", kReadDone,
                 [](const Scenario& s) { EXPECT_EQ(s.solutionAvailable, 1); }}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// An item starts with its texts, each ended by NUL, and ends with its numbers. These cases check
// which field each text lands in, which texts lose their leading blanks, and that an absent item
// still takes its place in the file.
INSTANTIATE_TEST_SUITE_P(
    Items, ReadScenarioCase,
    testing::Values(
        ReadCase{"ItemFieldsAndShift",
                 Header() + Parts({{0, Present({"leaf.bmp", "Olive spots", "15", "628"})}}) + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     const InfoItem& look = *s.parts.At(0).look;
                     EXPECT_EQ(look.pictureFile, "leaf.bmp");
                     EXPECT_EQ(look.videoFile, "Not yet selected");
                     EXPECT_EQ(look.text, "Olive spots");
                     EXPECT_EQ(look.debriefCarriedOut, "carried out");
                     EXPECT_EQ(look.debriefNotCarriedOut, "not carried out");
                     EXPECT_EQ(look.cost, "15");
                     EXPECT_EQ(look.commandId, 628);
                     EXPECT_EQ(look.importantClue, 1);
                 }},
        ReadCase{"ItemTextKeepsCrLf",
                 Header() + Parts({{0, Present({"a.bmp", "Line one\r\nLine two\r\n"})}}) + CommandItems({}) + kNoSoil,
                 kReadDone, [](const Scenario& s) { EXPECT_EQ(s.parts.At(0).look->text, "Line one\r\nLine two\r\n"); }},
        ReadCase{"StoredDoneReadsAsNotDone",
                 Header() + Parts({{0, Present({.done = "1"})}}) + CommandItems({{.done = "1"}}) + kNoSoil, kReadDone,
                 [](const Scenario& s) {
                     // The file stores 1, but the field is 0 after reading, for an item of a part
                     // and for a command item alike. Progress saved in a file is therefore not
                     // taken over.
                     EXPECT_EQ(s.parts.At(0).look->done, 0);
                     EXPECT_EQ(s.commandItems.At(0).done, 0);
                 }},
        ReadCase{"LeadingBlanksDroppedOnlyFromPictureFile",
                 Header() + Parts({{0, Present({.pictureFile = "  leaf.bmp", .text = "  spots", .cost = " 5",
                                                .videoFile = "  clip.avi"})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // The video file, the text and the cost keep their blanks, so a rule of
                     // trimming shared by all texts would fail here.
                     const InfoItem& look = *s.parts.At(0).look;
                     EXPECT_EQ(look.pictureFile, "leaf.bmp");
                     EXPECT_EQ(look.videoFile, "  clip.avi");
                     EXPECT_EQ(look.text, "  spots");
                     EXPECT_EQ(look.cost, " 5");
                 }},
        ReadCase{"ItemsOfAPartInFileOrder",
                 Header()
                     + Parts({{.look = Present({.text = "look"}), .microscope = Present({.text = "microscope"}),
                               .nematodeExtraction = Present({.text = "nematodes"})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // The two items left out sit between those present. The microscope text would
                     // land in cutInto if an absent item were not marked in the bytes.
                     const PlantPart& part = s.parts.At(0);
                     EXPECT_EQ(part.look->text, "look");
                     EXPECT_FALSE(part.cutInto);
                     EXPECT_EQ(part.microscope->text, "microscope");
                     EXPECT_FALSE(part.humidityChambers);
                     EXPECT_EQ(part.nematodeExtraction->text, "nematodes");
                 }},
        ReadCase{"CommandItemsBeyondFortyAreDropped",
                 Header() + Parts({}) + " 41 " + Repeated(ItemLayout{.commandId = "532"}.Bytes(), 40)
                     + ItemLayout{.text = "41st", .commandId = "533"}.Bytes() + Soil(Present({.text = "soil"})),
                 kReadDone,
                 [](const Scenario& s) {
                     // The first forty carry 532 and the last one 533, so the value at index 39
                     // shows that the surplus item did not replace a kept one. The soil text after
                     // it shows that its bytes were still consumed.
                     EXPECT_EQ(s.commandItems.Count(), 40);
                     EXPECT_EQ(s.commandItems.At(39).commandId, 532);
                     ASSERT_TRUE(s.soil);
                     EXPECT_EQ(s.soil->examineClosely->text, "soil");
                 }}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Covers referral lists, insects and fungi. Referral lists keep at most 40 entries, and insects
// and fungi at most 10 records, but the reader must go through the bytes of the surplus ones too,
// since what follows them has no marker by which to find it again.
INSTANTIATE_TEST_SUITE_P(
    Lists, ReadScenarioCase,
    testing::Values(
        ReadCase{"ReferralList",
                 Header()
                     + Parts({{.nutrients = List("  Leaf analysis", {Entry("  Nitrogen", "  2.4 %"), Entry("K", "1.1")})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // The header and the name of an entry lose their leading blanks, while the
                     // response keeps them: "  Nitrogen" becomes "Nitrogen", but "  2.4 %" stays
                     // as it is.
                     const ReferralList& list = *s.parts.At(0).nutrients;
                     EXPECT_EQ(list.header, "Leaf analysis");
                     EXPECT_EQ(list.costPerTest, "12");
                     EXPECT_EQ(list.debriefCarriedOut, "referred");
                     EXPECT_EQ(list.debriefNotCarriedOut, "not referred");
                     EXPECT_EQ(list.importantClue, 1);
                     ASSERT_EQ(list.entries.Count(), 2);
                     EXPECT_EQ(list.entries.At(0).name, "Nitrogen");
                     EXPECT_EQ(list.entries.At(0).response, "  2.4 %");
                     EXPECT_EQ(list.entries.At(1).name, "K");
                     EXPECT_EQ(list.entries.At(0).selected, 0);
                     EXPECT_EQ(list.referred, 0);
                 }},
        ReadCase{"CountZeroListIsAbsentAndTheRestReads",
                 Header() + Parts({{.nutrients = "0 ", .viruses = List("Viruses", {Entry("PVY", "negative")})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // A count of zero leaves the optional unset instead of giving a list without
                     // entries, so code that uses a list must test for it first.
                     EXPECT_FALSE(s.parts.At(0).nutrients);
                     EXPECT_EQ(s.parts.At(0).viruses->entries.At(0).response, "negative");
                 }},
        ReadCase{"ElevenInsectsKeepTenAndStayInStep",
                 Header()
                     + Parts({{.insects = "11 " + Repeated(Insect(Present({.text = "aphid"})), 10)
                                   + Insect(Present({.text = "eleventh"}))},
                              {1, Present({.text = "next part"})}})
                     + CommandItems({{.text = "start", .commandId = "628"}}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // The assertion guards the access to index 9, which holds the last record
                     // kept. The next part and the command item then show that the eleventh was
                     // read to its end.
                     ASSERT_EQ(s.parts.At(0).insects->Count(), 10);
                     EXPECT_EQ(s.parts.At(0).insects->At(9).examine->text, "aphid");
                     EXPECT_EQ(s.parts.At(1).look->text, "next part");
                     EXPECT_EQ(s.commandItems.At(0).text, "start");
                 }},
        ReadCase{"InsectFieldsInFileOrder",
                 Header()
                     + Parts({{.insects = "1  7 3 " + kAbsent + kAbsent + kAbsent + kAbsent
                                   + Present({.text = "identified"}) + List("Insecticides", {Entry("a", "b")})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // The bytes hold 7 and 3, four absent items, the identification and the
                     // resistance list, so each value checked here has one place it can come from.
                     const InsectRecord& insect = s.parts.At(0).insects->At(0);
                     EXPECT_EQ(insect.reservedValue, 7);
                     EXPECT_EQ(insect.reservedFlag, 3);
                     EXPECT_FALSE(insect.examine);
                     EXPECT_EQ(insect.identification->text, "identified");
                     EXPECT_EQ(insect.resistance->header, "Insecticides");
                 }},
        ReadCase{"ElevenFungiKeepTen",
                 Header()
                     + Parts({{.fungi = "11 " + Repeated(Fungus(Present({})), 11),
                               .nutrients = List("after", {Entry("N", "1")})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // The eleven records are alike, so this case checks only the count and that
                     // the nutrient list after them is found.
                     EXPECT_EQ(s.parts.At(0).fungi->Count(), 10);
                     EXPECT_EQ(s.parts.At(0).nutrients->header, "after");
                 }},
        ReadCase{"FungusFieldsInFileOrder",
                 Header()
                     + Parts({{.fungi = Records({" " + kAbsent + Present({.text = "pathogenic"})
                                                 + Present({.text = "identified"}) + kAbsent})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // Present and absent fields are mixed so that reading them in another order
                     // would show: only the two middle ones are set.
                     const FungusRecord& fungus = s.parts.At(0).fungi->At(0);
                     EXPECT_FALSE(fungus.examine);
                     EXPECT_EQ(fungus.pathogenicity->text, "pathogenic");
                     EXPECT_EQ(fungus.identification->text, "identified");
                     EXPECT_FALSE(fungus.resistance);
                 }},
        ReadCase{"RecordsBeyondCapacityAreReadThroughEveryField",
                 Header()
                     + Parts({{.fungi = "11 " + Repeated(Fungus(Present({.text = "kept"})), 10) + RichFungus(),
                               .nutrients = List("after the fungi", {Entry("N", "1")}),
                               .insects = "11 " + Repeated(Insect(), 10) + RichInsect()},
                              {1, Present({.text = "next part"})}})
                     + " 41 " + Repeated(ItemLayout{.text = "command"}.Bytes(), 40)
                     + ItemLayout{.pictureFile = "dropped.bmp", .text = "dropped", .commandId = "625"}.Bytes()
                     + Soil(Present({.text = "soil"}), "11 " + Repeated(Insect(), 10) + RichInsect(),
                            List("Baits", {Entry("Pythium", "positive")})),
                 kReadDone,
                 [](const Scenario& s) {
                     // Each surplus record here is full of texts and nested lists. If the reader
                     // skipped even one of their fields, the leftover bytes would be taken for the
                     // nutrients, the next part, the soil or the baits, which are checked in that
                     // order.
                     const PlantPart& part = s.parts.At(0);
                     ASSERT_EQ(part.fungi->Count(), 10);
                     EXPECT_EQ(part.fungi->At(9).examine->text, "kept");
                     EXPECT_EQ(part.nutrients->header, "after the fungi");
                     EXPECT_EQ(part.insects->Count(), 10);
                     EXPECT_EQ(s.parts.At(1).look->text, "next part");
                     ASSERT_EQ(s.commandItems.Count(), 40);
                     EXPECT_EQ(s.commandItems.At(39).text, "command");
                     ASSERT_TRUE(s.soil);
                     EXPECT_EQ(s.soil->examineClosely->text, "soil");
                     EXPECT_EQ(s.soil->insects->Count(), 10);
                     EXPECT_EQ(s.soil->baiting->entries.At(0).response, "positive");
                 }},
        ReadCase{"FortyOneTestsKeepForty",
                 Header() + Parts({{.nutrients = "41 h" + kNul + kNul + kNul + kNul + " 0 " + Repeated(Entry("n", "r"), 41),
                                    .viruses = List("after", {Entry("N", "1")})}})
                     + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // Four empty texts stand before the flag, so the header is "h" and the
                     // entries follow directly; the virus list shows that the 41st entry was
                     // consumed.
                     EXPECT_EQ(s.parts.At(0).nutrients->entries.Count(), 40);
                     EXPECT_EQ(s.parts.At(0).viruses->header, "after");
                 }}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A scenario has 20 part slots however many parts its file holds, whereas the soil is optional and
// comes last, after a number that says whether it is there.
INSTANTIATE_TEST_SUITE_P(
    PartsAndSoil, ReadScenarioCase,
    testing::Values(
        ReadCase{"PartCountThreeFillsThreeSlots",
                 Header() + Parts({{7, Present({})}, {8}, {9, Present({.text = "third"})}}) + CommandItems({}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // Parts fill the slots in file order, not by their index: the part with index
                     // 7 goes to slot 0. The slots from 3 on stay as created, with the slot's own
                     // number as part index, so a slot and its partIndex may differ once a file is
                     // read.
                     ASSERT_EQ(s.parts.Count(), 20);
                     EXPECT_EQ(s.parts.At(0).partIndex, 7);
                     EXPECT_EQ(s.parts.At(2).partIndex, 9);
                     EXPECT_EQ(s.parts.At(2).look->text, "third");
                     for (std::size_t slot = 3; slot < 20; ++slot) {
                         PlantPart fresh;
                         fresh.partIndex = static_cast<std::int16_t>(slot);
                         EXPECT_EQ(s.parts.At(slot), fresh);
                     }
                 }},
        ReadCase{"PartsBeyondTwentyAreReadAndDropped",
                 Header() + " 22 " + Repeated(PartLayout{}.Bytes(), 20) + RichPart(20).Bytes() + RichPart(21).Bytes()
                     + CommandItems({{.text = "after the parts", .commandId = "628"}}) + kNoSoil,
                 kReadDone,
                 [](const Scenario& s) {
                     // The file announces 22 parts, and the last two hold full lists and records.
                     // The command item is read correctly only if both were passed over
                     // completely.
                     EXPECT_EQ(s.parts.Count(), 20);
                     EXPECT_EQ(s.commandItems.At(0).text, "after the parts");
                 }},
        ReadCase{"EndingInZeroHasNoSoil", kOneLook, kReadDone,
                 [](const Scenario& s) {
                     // The final 0 means that no soil follows, and it does not disturb the part
                     // read before it.
                     EXPECT_FALSE(s.soil);
                     EXPECT_TRUE(s.parts.At(0).look);
                 }},
        ReadCase{"SoilFieldsInFileOrder",
                 Header() + Parts({}) + CommandItems({})
                     + " 1  4 " + Present({.text = "closely"}) + kAbsent + Present({.text = "centrifuge"}) + kAbsent
                     + List("Soil nutrients", {Entry("pH", "6.5")}) + kAbsent + Records({Insect(), Insect()})
                     + List("Baits", {Entry("Pythium", "positive")}),
                 kReadDone,
                 [](const Scenario& s) {
                     // After the 1 that announces the soil comes a reserved number, here 4, then
                     // four items, two referral lists, the insects and the baits. Every other item
                     // is absent, so a shift by one field would show.
                     ASSERT_TRUE(s.soil);
                     EXPECT_EQ(s.soil->reserved, 4);
                     EXPECT_EQ(s.soil->examineClosely->text, "closely");
                     EXPECT_FALSE(s.soil->examine);
                     EXPECT_EQ(s.soil->centrifugeFlotation->text, "centrifuge");
                     EXPECT_FALSE(s.soil->baermannFunnel);
                     EXPECT_EQ(s.soil->nutrients->entries.At(0).name, "pH");
                     EXPECT_FALSE(s.soil->pesticides);
                     EXPECT_EQ(s.soil->insects->Count(), 2);
                     EXPECT_EQ(s.soil->baiting->entries.At(0).response, "positive");
                 }}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Damage after a good tag still reads, and keeps what came before it.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, ReadScenarioCase,
    testing::Values(
        ReadCase{"MalformedNumberStopsTheReading", Header() + " 20 x 0 0", kReadDone,
                 [](const Scenario& s) {
                     // The count of 20 is read, but "x" is no number, so no part gets filled. The
                     // result is still kReadDone: a caller cannot tell from it that the file was
                     // damaged.
                     EXPECT_EQ(s.author, "A. Tutor");
                     EXPECT_EQ(s.parts.At(0), PlantPart{});
                 }},
        ReadCase{"TextWithoutTerminatorKeepsWhatThereIs", "Quillomar2a x\na\nb\nc\nd\ne\nf\nunfinished ack", kReadDone,
                 [](const Scenario& s) { EXPECT_EQ(s.acknowledgements, "unfinished ack"); }},
        ReadCase{"HugeCountsEndWithTheData",
                 Header() + " 32767  1 0 " + kAbsent + kAbsent + kAbsent + kAbsent + kAbsent + "32767 " + Fungus(),
                 kReadDone,
                 [](const Scenario& s) {
                     // 32767 is the largest signed 16-bit value. The data runs out within the
                     // first part, after one fungus; the loops over the counts must stop there,
                     // and what was read of that part is kept.
                     EXPECT_EQ(s.parts.At(0).partIndex, 1);
                     EXPECT_TRUE(s.parts.At(0).fungi);
                 }},
        ReadCase{"NegativeCountReadsNothing", Header() + Parts({}) + " -5 " + ItemLayout{}.Bytes() + kNoSoil, kReadDone,
                 [](const Scenario& s) {
                     // A count below zero gives an empty list, and the item written after it is
                     // not taken as one.
                     EXPECT_EQ(s.commandItems.Count(), 0);
                     EXPECT_FALSE(s.soil);
                 }},
        ReadCase{"NulBytesAfterTag", "Quillomar2a " + std::string(64, '\0'), kReadDone}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A rich file cut anywhere still reads, never beyond its end.
TEST(ReadScenarioTest, EveryTruncationReads)
{
    // Has a nested record or list in most places a file may hold one, so that the cuts below fall
    // inside many kinds of field.
    const std::string full = Header()
        + Parts({{.look = Present({"leaf.bmp", "spots\r\n"}), .fungi = Records({Fungus(Present({}))}),
                  .nutrients = List("N", {Entry("a", "b")}), .insects = Records({Insect(Present({}))})}})
        + CommandItems({{.commandId = "628"}}) + Soil(Present({}), Records({Insect()}), List("Baits", {Entry("c", "d")}));
    // Starts at the length of the tag because anything shorter is refused as an old version. The
    // upper bound is included, so the uncut file is read as well.
    for (std::size_t length = kVersionTag.size(); length <= full.size(); ++length) {
        std::unique_ptr<Scenario> scenario = CreateScenario();
        std::string cut = full.substr(0, length);  // its own allocation, so that reading past it shows
        ASSERT_EQ(ReadScenarioFromBytes(*scenario, cut), kReadDone) << length;
    }
}

TEST(ReadScenarioTest, GarbageAfterTagReads)
{
    // The bytes look random but are the same on each run, so a failure can be repeated. They start
    // with 13 and 252 (7919 + 13 = 7932, modulo 256). As 7919 is odd, each run of 256 steps yields
    // every byte value once, NUL, digits and line feeds among them.
    std::string bytes = "Quillomar2a ";
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 7919 + 13) % 256);
    std::unique_ptr<Scenario> scenario = CreateScenario();
    EXPECT_EQ(ReadScenarioFromBytes(*scenario, bytes), kReadDone);
}

// Each test gets its own fixture and so its own folder, which lets several tests use the same file
// names.
class ReadScenarioFileTest : public testing::Test {
protected:
    TempFolder folder_;
};

// One scenario serves all the calls, which puts the successful reading after four failures. A
// folder counts as a file that cannot be opened, while an empty file opens and is refused for its
// missing tag.
TEST_F(ReadScenarioFileTest, ResultsByFile)
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    EXPECT_EQ(ReadScenario(*scenario, folder_.Path("missing.app")), kReadCouldNotOpen);
    EXPECT_EQ(ReadScenario(*scenario, folder_.Folder().string()), kReadCouldNotOpen);
    EXPECT_EQ(ReadScenario(*scenario, folder_.Write("old.app", "Quillomar1 Old\n")), kReadOldVersion);
    EXPECT_EQ(ReadScenario(*scenario, folder_.Write("empty.app", "")), kReadOldVersion);
    ASSERT_EQ(ReadScenario(*scenario, folder_.Write("scab.app", kOneLook)), kReadDone);
    EXPECT_EQ(scenario->parts.At(0).look->text, "A finding");
}

TEST_F(ReadScenarioFileTest, OnlyRegularFilesAreRead)
{
    // Opening a pipe for reading normally waits until something opens it for writing, and
    // /dev/zero never comes to an end. Both must be refused without waiting and not read as
    // damaged files.
    const std::string pipe = MakeFifo(folder_.Path("pipe.app"));
    std::filesystem::create_symlink(folder_.Write("scab.app", kOneLook), folder_.Path("link.app"));
    for (const std::string& path : {pipe, std::string("/dev/null"), std::string("/dev/zero")}) {
        std::unique_ptr<Scenario> scenario = CreateScenario();
        ExpectNoWaitOn({path}, [&] { EXPECT_EQ(ReadScenario(*scenario, path), kReadCouldNotOpen) << path; });
    }
    // A symbolic link is followed: what counts is that its target is a regular file.
    std::unique_ptr<Scenario> scenario = CreateScenario();
    EXPECT_EQ(ReadScenario(*scenario, folder_.Path("link.app")), kReadDone);
}

// A file passes through a small buffer filled again and again: a field split
// between two fillings, the tag too, reads as if the bytes were whole, also
// in a file cut short and past records beyond their list's capacity.
TEST_F(ReadScenarioFileTest, ReadsTheSameWhereverTheBufferEnds)
{
    const std::string rich = *WriteScenarioToBytes(*RichScenario());
    // Has eleven insects and 41 command items, the last insect with full texts and lists, so that
    // a buffer may also run out inside a record that is being dropped.
    const std::string overfull = Header() + Parts({{.insects = "11 " + Repeated(Insect(), 10) + RichInsect()}})
        + " 41 " + Repeated(ItemLayout{}.Bytes(), 41) + Soil(Present({.text = "soil"}));
    // The two short inputs test the end of the tag. In "Quillomar2ab" the byte that decides comes
    // after eleven matching ones and may lie in the next filling; in the other the file ends right
    // after the tag, which is accepted.
    for (const std::string& bytes : {rich, rich.substr(0, rich.size() / 2), overfull,
                                     std::string("Quillomar2ab x\n"), std::string("  \r\nQuillomar2a")}) {
        std::unique_ptr<Scenario> whole = CreateScenario();
        // Reading from memory gives the reference, both the result code and the scenario, so the
        // loop needs no expected values of its own.
        const std::int16_t result = ReadScenarioFromBytes(*whole, bytes);
        const std::string path = folder_.Write("chunked.app", bytes);
        // With 1 each byte is a filling of its own. With 7 the input "  \r\nQuillomar2a" is split
        // as four white-space bytes and "Qui", then "llomar2", then "a".
        for (std::size_t chunk : {1, 2, 3, 7, 4096}) {
            SCOPED_TRACE(chunk);
            const int descriptor = ::open(path.c_str(), O_RDONLY);
            ASSERT_GE(descriptor, 0);
            // A fresh scenario for each size, so that nothing left by an earlier pass can make the
            // comparison succeed.
            std::unique_ptr<Scenario> scenario = CreateScenario();
            EXPECT_EQ(ReadScenarioInChunks(*scenario, descriptor, chunk), result);
            ::close(descriptor);
            EXPECT_TRUE(*scenario == *whole);
        }
    }
}

// Line ends are bytes like any other: nothing is translated on reading.
TEST_F(ReadScenarioFileTest, ReadsBytesUntranslated)
{
    // Mixes CR LF, a lone CR and a lone LF within one text, so a translation of any of them would
    // change it.
    std::string bytes = Header("Apple scab", "one\r\ntwo\rthree\n") + Parts({}) + CommandItems({}) + kNoSoil;
    std::unique_ptr<Scenario> scenario = CreateScenario();
    ASSERT_EQ(ReadScenario(*scenario, folder_.Write("scab.app", bytes)), kReadDone);
    EXPECT_EQ(scenario->acknowledgements, "one\r\ntwo\rthree\n");
}

// Texts longer than the format allows keep their first bytes, wherever they
// are, and each cut is named; a text at its maximum is whole.
TEST_F(ReadScenarioFileTest, TextsBeyondTheFormatAreCutAndNamed)
{
    // Five texts are over their maximum: the phrase has 30 characters for 24, the item text 3000
    // and the second response 2600 for 2500, the cost 6 for 5, the picture file 81 for 80. The
    // acknowledgements have exactly 1000 and must not be reported.
    const std::string longText(3000, 't');
    const std::string bytes = Header(std::string(30, 'p'), std::string(1000, 'a'))
        + Parts({{.look = Present({.text = longText}),
                  .nutrients = List("N", {Entry("n", "r"), Entry("n", std::string(2600, 'r'))})}})
        + CommandItems({{.cost = "123456"}}) + Soil(kAbsent, Records({Insect(Present({.pictureFile = std::string(81, 'f')}))}));
    const std::string path = folder_.Write("long.app", bytes);
    // With a buffer of 7 bytes the text of 3000 characters takes more than 400 fillings, so the
    // length kept and the length reported must carry over from one filling to the next.
    for (std::size_t chunk : {std::size_t{7}, kScenarioReadChunk}) {
        SCOPED_TRACE(chunk);
        const int descriptor = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(descriptor, 0);
        std::unique_ptr<Scenario> scenario = CreateScenario();
        // Made anew for each size, so the list compared below holds the cuts of one reading only.
        std::vector<std::string> cuts;
        EXPECT_EQ(ReadScenarioInChunks(*scenario, descriptor, chunk, &cuts), kReadDone);
        ::close(descriptor);
        EXPECT_EQ(scenario->phrase, std::string(24, 'p'));
        EXPECT_EQ(scenario->acknowledgements, std::string(1000, 'a'));
        // Asserted because the next line goes through the optional; the same holds for the
        // nutrients and the soil below.
        ASSERT_TRUE(scenario->parts.At(0).look);
        EXPECT_EQ(scenario->parts.At(0).look->text, std::string(2500, 't'));
        ASSERT_TRUE(scenario->parts.At(0).nutrients);
        EXPECT_EQ(scenario->parts.At(0).nutrients->entries.At(1).response, std::string(2500, 'r'));
        EXPECT_EQ(scenario->commandItems.At(0).cost, "12345");
        ASSERT_TRUE(scenario->soil && scenario->soil->insects);
        EXPECT_EQ(scenario->soil->insects->At(0).examine->pictureFile, std::string(80, 'f'));
        // The cuts are listed in file order, each with the path of its field, counted from 0. The
        // number given is the length in the file and not the length kept, so the reader has to
        // count the bytes it drops: of 30 characters in the phrase, 24 stay and 30 are reported.
        EXPECT_EQ(cuts, (std::vector<std::string>{
                            "phrase: 30 characters, cut to the 24 a scenario file holds",
                            "parts[0].look.text: 3000 characters, cut to the 2500 a scenario file holds",
                            "parts[0].nutrients.entries[1].response: 2600 characters, cut to the 2500 a scenario file holds",
                            "commandItems[0].cost: 6 characters, cut to the 5 a scenario file holds",
                            "soil.insects[0].examine.pictureFile: 81 characters, cut to the 80 a scenario file holds",
                        }));
    }
}

// A line of 64 MB costs the reader no more memory than the format's longest
// text: it reads within a few megabytes more than the process held before.
TEST_F(ReadScenarioFileTest, AHugeTextTakesNoMoreMemoryThanTheFormatAllows)
{
    const std::string path = folder_.Path("huge.app");
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // read.
        std::ofstream out(path, std::ios::binary);
        // One command item is written by hand: its count, the three texts before the long one,
        // then the long text itself, piece by piece.
        out << Header() << Parts({}) << " 1  Not yet selected" << kNul << "Not yet selected" << kNul
            << "Not yet selected" << kNul;
        // A block is 1 << 20 bytes, that is 1048576, and 64 of them make a text of 67108864 bytes
        // while the test itself holds only one.
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 64; ++i)
            out << block;
        // Ends the long text and completes the item with two debriefs, the cost and three numbers,
        // the first of them the command id checked at the end.
        out << kNul << "c" << kNul << "n" << kNul << "5" << kNul << "527 1 0 " << kNoSoil;
    }
    // Created before the limit is set, so its own memory does not count against the reader; the
    // result is declared here so that it outlives the limit.
    std::unique_ptr<Scenario> scenario = CreateScenario();
    std::int16_t result = 0;
    {
        // Leaves 24 MB, well under the 64 MB of the text, so a reader that gathers the whole line
        // before cutting it cannot succeed.
        const MemoryLimit limit(24 << 20);
        if (!limit.Active())
            GTEST_SKIP() << "the address space cannot be limited here";
        result = ReadScenario(*scenario, path);
    }
    // Checked after the limit's block has ended, so the test framework's own allocations are not
    // bound by it.
    ASSERT_EQ(result, kReadDone);
    ASSERT_EQ(scenario->commandItems.Count(), 1u);
    EXPECT_EQ(scenario->commandItems.At(0).text.size(), 2500u);
    // The command id stands after the long text, so it is right only if the reader went through
    // the dropped bytes up to their NUL.
    EXPECT_EQ(scenario->commandItems.At(0).commandId, 527);
}

}  // namespace
}  // namespace quil
