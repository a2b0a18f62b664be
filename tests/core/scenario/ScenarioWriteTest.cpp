// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "ScenarioBuilders.h"
#include "ScenarioBytes.h"
#include "files/FileBytes.h"
#include "support/TempFolder.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TextShift.h"

namespace quil {
namespace {

using namespace test;

// A scenario whose header texts are filled in to match what Header() lays out, with parts, command
// items and soil left as created. All the texts differ, so two fields written in the wrong order
// would show.
std::unique_ptr<Scenario> HeaderOnly()
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    scenario->phrase = "Apple scab";
    scenario->reservedName1 = "reserved 1";
    scenario->startupImage = "sponsor.rle";
    scenario->logoImage = "logo.bmp";
    scenario->reservedName2 = "reserved 2";
    scenario->author = "A. Tutor";
    scenario->reservedName3 = "reserved 3";
    scenario->acknowledgements = "Thanks";
    return scenario;
}

// Gives the bytes for tests that expect the write to succeed. ASSERT cannot be used in a function
// that returns a value, so a refusal is recorded as a failure and an empty text is returned, which
// avoids reading an empty optional.
std::string Written(const Scenario& scenario)
{
    std::optional<std::string> bytes = WriteScenarioToBytes(scenario);
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
}

TEST(WriteScenarioTest, FreshScenarioHasAllTwentySlotsAndEndsWithoutSoil)
{
    std::unique_ptr<Scenario> scenario = HeaderOnly();
    // The expected bytes are built from the test's own layout helpers and not by the writer, so a
    // change in the stored format cannot pass unnoticed.
    EXPECT_EQ(Written(*scenario), Header() + AllParts({}) + CommandItems({}) + kNoSoil);
}

TEST(WriteScenarioTest, LaysOutEveryKindOfRecord)
{
    std::unique_ptr<Scenario> scenario = HeaderOnly();
    PlantPart& leaves = scenario->parts.At(0);
    leaves.look = Finding("Olive spots\r\n", "leaf.bmp", "15");
    // The lists are optional and start out absent, so each must be created with its capacity
    // before anything can be added.
    leaves.fungi.emplace(kFungiCapacity);
    FungusRecord fungus;
    fungus.examine = Finding("Colonies");
    fungus.resistance = Referral("Fungicides", {{"Captan", "susceptible"}});
    leaves.fungi->Add(std::move(fungus));
    leaves.nutrients = Referral("Leaf analysis", {{"N", "2.4"}, {"K", "1.1"}});
    leaves.insects.emplace(kInsectsCapacity);
    InsectRecord insect;
    insect.examine = Finding("Aphids");
    leaves.insects->Add(std::move(insect));
    // The empty cost is deliberate and is matched by .cost = "" in the expected layout; the last
    // argument is the command id.
    scenario->commandItems.Add(Finding("Welcome", kNotYetSelected, "", 628));
    scenario->soil.emplace();
    scenario->soil->examineClosely = Finding("Loam");
    scenario->soil->insects.emplace(kInsectsCapacity);
    // An insect with nothing filled in still counts as a record and is expected as Insect() below.
    // Only a list without any records is stored as absent.
    scenario->soil->insects->Add(InsectRecord{});
    scenario->soil->baiting = Referral("Baits", {{"Pythium", "positive"}});

    // The expected side describes the same part in file terms. The leading 0 is the slot, and
    // fields not named in the braces keep the helper's defaults.
    PartLayout expectedLeaves{0, Present({"leaf.bmp", "Olive spots\r\n", "15"})};
    expectedLeaves.fungi = Records({Fungus(Present({.text = "Colonies"}), List("Fungicides", {Entry("Captan", "susceptible")}))});
    expectedLeaves.nutrients = List("Leaf analysis", {Entry("N", "2.4"), Entry("K", "1.1")});
    expectedLeaves.insects = Records({Insect(Present({.text = "Aphids"}))});
    // The order is fixed: header, all parts, command items, then soil at the end.
    EXPECT_EQ(Written(*scenario),
              Header() + AllParts({expectedLeaves}) + CommandItems({{.text = "Welcome", .cost = "", .commandId = "628"}})
                  + Soil(Present({.text = "Loam"}), Records({Insect()}), List("Baits", {Entry("Pythium", "positive")})));
}

// Flags and the insect's first value are written unsigned, the rest signed.
TEST(WriteScenarioTest, WritesUnsignedFieldsUnsigned)
{
    std::unique_ptr<Scenario> scenario = HeaderOnly();
    // Negative values tell the two forms apart: in 16 bits, -1 written unsigned is 65535 and -2 is
    // 65534, while small positive numbers would look the same either way.
    scenario->solutionAvailable = -1;
    scenario->parts.At(0).partIndex = -1;
    scenario->parts.At(0).reserved = -3;
    scenario->parts.At(0).insects.emplace(kInsectsCapacity);
    InsectRecord insect;
    // This field and the next get the same value on purpose: one must come out as 65534 and the
    // other as -2.
    insect.reservedValue = -2;
    insect.reservedFlag = -2;
    scenario->parts.At(0).insects->Add(std::move(insect));
    InfoItem item = Finding("x");
    item.commandId = -1;
    item.importantClue = -1;
    scenario->commandItems.Add(std::move(item));
    std::string bytes = Written(*scenario);
    // The flag set to -1 appears as 65535, while the part's index and reserved value keep their
    // signs. The neighbouring values are part of the search, so a match elsewhere in the file
    // cannot satisfy it.
    EXPECT_NE(bytes.find(kNul + " 65535  0  20  -1 -3 "), std::string::npos);
    EXPECT_NE(bytes.find("1  65534 -2 "), std::string::npos);
    // Both the command id and the clue flag were -1, and both must be written as 65535.
    EXPECT_NE(bytes.find("5" + kNul + "65535 65535 0 "), std::string::npos);
}

TEST(WriteScenarioTest, RunTimeMarksAreNotStored)
{
    std::unique_ptr<Scenario> marked = RichScenario();
    // The marks are set at every level that has one here: a finding, a referral, an entry of it
    // and a command item. This relies on the rich scenario having all of these in part 0 and in
    // its first command item.
    marked->parts.At(0).look->done = 1;
    marked->parts.At(0).nutrients->referred = 1;
    marked->parts.At(0).nutrients->entries.At(0).selected = 1;
    marked->commandItems.At(0).done = 1;
    // RichScenario builds a new object on each call, so the right side is free of the marks set
    // above.
    EXPECT_EQ(Written(*marked), Written(*RichScenario()));
}

// A list that is present but empty gives the same bytes as no list, so the difference is lost on
// reading: such a list comes back as absent.
TEST(WriteScenarioTest, EmptyListsAreStoredAsAbsent)
{
    std::unique_ptr<Scenario> scenario = HeaderOnly();
    scenario->parts.At(0).nutrients.emplace();
    scenario->parts.At(0).insects.emplace(kInsectsCapacity);
    scenario->parts.At(0).fungi.emplace(kFungiCapacity);
    EXPECT_EQ(Written(*scenario), Written(*HeaderOnly()));
}

TEST(WriteScenarioTest, MissingSlotsAreWrittenAsTheReaderLeavesThem)
{
    // Built directly and not through CreateScenario, so its part slots are not set up. The writer
    // has to supply them, because the file has a place for every slot.
    Scenario noSlots;
    EXPECT_EQ(Written(noSlots), Written(*CreateScenario()));
}

TEST(WriteScenarioTest, ReadingBackGivesTheSameScenario)
{
    std::unique_ptr<Scenario> original = RichScenario();
    std::string bytes = Written(*original);
    // The reader fills an existing scenario, so the target starts as a freshly created one.
    std::unique_ptr<Scenario> read = CreateScenario();
    ASSERT_EQ(ReadScenarioFromBytes(*read, bytes), kReadDone);
    EXPECT_EQ(*read, *original);
    // Writing again guards against a loss that the comparison of fields would not see.
    EXPECT_EQ(Written(*read), bytes);
}

// The shift works on eight bytes at once: every byte value, at every place
// in a word and in the tail, must come out as one byte added modulo 256.
TEST(TextShiftTest, AddsToEveryByteAloneAndUndoes)
{
    // The lengths lie around the word size: 0, 1 and 7 have only a tail, 8 is one whole word, 9 a
    // word and one byte, 256 is 32 words, and 263 is 32 words with the longest tail, 7 bytes.
    for (std::size_t length : {0, 1, 7, 8, 9, 255, 256, 263}) {
        std::string text;
        // Since 37 is odd, 256 positions in a row give each byte value once. The length shifts the
        // start: for length 8 the text begins 8, 45, 82.
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(static_cast<char>((i * 37 + length) & 0xff));
        const std::string original = text;
        ShiftText(text);
        // The sum is made as an int and cast back to one byte, which gives the expected wrap past
        // 255. A carry leaking from one byte to the next inside a word would show in the
        // neighbour.
        for (std::size_t i = 0; i < length; ++i)
            ASSERT_EQ(static_cast<unsigned char>(text[i]),
                      static_cast<unsigned char>(static_cast<unsigned char>(original[i]) + kShiftAmount))
                << "byte " << i << " of " << length;
        UnshiftText(text);
        EXPECT_EQ(text, original) << length;
    }
}

// One edit to the rich scenario and whether the result can still be stored. The edit works in
// place, so each case changes only what it tests.
struct StorageCase {
    const char* name;
    std::function<void(Scenario&)> change;
    bool storable;
};

class WriteScenarioStorage : public testing::TestWithParam<StorageCase> {};

// The rule behind all the cases: the writer either refuses a scenario or produces bytes that read
// back as an equal one. A text that would come back changed must be refused.
TEST_P(WriteScenarioStorage, RefusesWhatWouldNotReadBack)
{
    std::unique_ptr<Scenario> scenario = RichScenario();
    GetParam().change(*scenario);
    std::optional<std::string> bytes = WriteScenarioToBytes(*scenario);
    ASSERT_EQ(bytes.has_value(), GetParam().storable);
    // A refusal was expected if this point is reached without bytes, so there is nothing to read
    // back.
    if (!bytes)
        return;
    std::unique_ptr<Scenario> read = CreateScenario();
    // The status is not looked at here, since any trouble in reading shows in the comparison that
    // follows.
    ReadScenarioFromBytes(*read, *bytes);
    EXPECT_EQ(*read, *scenario);
}

// Many cases come in pairs that show where a rule stops. A line feed ends a header line, so it is
// refused in the phrase but allowed in the acknowledgements. The byte 0xFD is refused in an item's
// shifted text but allowed in the debrief. Leading blanks are refused in a picture file, yet a
// video file keeps them. The last case adds one part to the 20 slots already there.
INSTANTIATE_TEST_SUITE_P(
    Texts, WriteScenarioStorage,
    testing::Values(
        StorageCase{"ZeroByteInAcknowledgements", [](Scenario& s) { s.acknowledgements += '\0'; }, false},
        StorageCase{"ZeroByteInItemText", [](Scenario& s) { s.parts.At(0).look->text += '\0'; }, false},
        StorageCase{"ZeroByteInEntryResponse",
                    [](Scenario& s) { s.parts.At(0).nutrients->entries.At(0).response += '\0'; }, false},
        StorageCase{"LineFeedInPhrase", [](Scenario& s) { s.phrase = "Apple\nscab"; }, false},
        StorageCase{"LineFeedInAuthor", [](Scenario& s) { s.author = "A.\nTutor"; }, false},
        StorageCase{"LineFeedInAcknowledgements", [](Scenario& s) { s.acknowledgements = "a\nb"; }, true},
        StorageCase{"CarriageReturnInPhrase", [](Scenario& s) { s.phrase = "Apple\rscab"; }, true},
        StorageCase{"ShiftCannotStoreFdInItemText", [](Scenario& s) { s.parts.At(0).look->text = "\xFD"; }, false},
        StorageCase{"FdInDebrief", [](Scenario& s) { s.parts.At(0).look->debriefCarriedOut = "\xFD"; }, true},
        StorageCase{"EveryOtherByteInItemText",
                    [](Scenario& s) {
                        std::string all;
                        // The counter is an int because a one-byte type could never reach 256.
                        // Zero and 0xFD are left out as refused by the cases above, which leaves
                        // 254 values in a single text.
                        for (int byte = 1; byte < 256; ++byte)
                            if (byte != 0xFD)
                                all += static_cast<char>(byte);
                        s.parts.At(0).look->text = all;
                    },
                    true},
        StorageCase{"BlankBeforePhrase", [](Scenario& s) { s.phrase = " Apple scab"; }, false},
        StorageCase{"BlankBeforePictureFile", [](Scenario& s) { s.parts.At(0).look->pictureFile = " a.bmp"; }, false},
        StorageCase{"BlankBeforeReferralHeader", [](Scenario& s) { s.parts.At(0).nutrients->header = " N"; }, false},
        StorageCase{"BlankBeforeEntryName",
                    [](Scenario& s) { s.parts.At(0).nutrients->entries.At(0).name = " N"; }, false},
        StorageCase{"BlankBeforeVideoFile", [](Scenario& s) { s.parts.At(0).look->videoFile = " a.avi"; }, true},
        StorageCase{"BlankBeforeItemText", [](Scenario& s) { s.parts.At(0).look->text = " spots"; }, true},
        StorageCase{"TwentyOneParts", [](Scenario& s) { s.parts.Add(PlantPart{}); }, false}),
    [](const testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

class WriteScenarioFileTest : public testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so files written by one test
    // are not shared with another.
    TempFolder folder_;
};

TEST_F(WriteScenarioFileTest, WritesTheBytes)
{
    std::string path = folder_.Path("scab.app");
    ASSERT_TRUE(WriteScenario(*RichScenario(), path));
    // The file must hold exactly what WriteScenarioToBytes gives, so the layout tests above hold
    // for files as well.
    EXPECT_EQ(ReadFileBytes(path, kScenarioReadLimit), WriteScenarioToBytes(*RichScenario()));
}

TEST_F(WriteScenarioFileTest, ReportsFilesThatCannotBeWritten)
{
    // Three different causes must all be reported as false: a folder that does not exist, a path
    // that is itself a folder, and a scenario that cannot be stored.
    EXPECT_FALSE(WriteScenario(*RichScenario(), folder_.Path("no/such/folder.app")));
    EXPECT_FALSE(WriteScenario(*RichScenario(), folder_.Folder().string()));
    std::unique_ptr<Scenario> unstorable = RichScenario();
    unstorable->phrase = "two\nlines";
    EXPECT_FALSE(WriteScenario(*unstorable, folder_.Path("unstorable.app")));
    // Refused content must not leave an empty or partial file at the path.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("unstorable.app")));
}

// A full disk shows only when the buffer is flushed; the device stays.
TEST_F(WriteScenarioFileTest, ReportsAFullDisk)
{
    // The device exists only on some systems, so the test is skipped elsewhere and not failed.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // Opening the device works and every write to it fails for lack of space. Small output can sit
    // in the buffer until the flush, so a writer that ignored the flush result would wrongly
    // report success.
    EXPECT_FALSE(WriteScenario(*RichScenario(), "/dev/full"));
    // Clearing away a failed output must not extend to a path that is a device and not an ordinary
    // file.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace quil
