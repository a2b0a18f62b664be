// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What "quil-scenario check" reports: what no trainee of the crop can reach,
// what the debriefing never reads, media the program cannot show, damaged
// compiled files; and what the source reader refuses.

#include <algorithm>
#include <cstdio>
#include <regex>

#include "ScenarioBuilders.h"
#include "ScenarioToolFixture.h"
#include "scenario/CropTypes.h"

namespace quil {
namespace {

using namespace test;

// Adds nothing to ScenarioToolTest, whose folder_ and Run the tests work with; the two
// parameterised fixtures further down build on it as well.
class ScenarioCheckTest : public ScenarioToolTest {};

// As many findings as the tool prints before it sums up the rest.
constexpr std::size_t kShownFindings = 100;

// A complete case apart from what a test adds: every debriefing item is
// there, so that only the finding under test shows. Extra command items start
// on line 9; the rest on line 9 plus the extra items' lines.
std::string Source(const std::string& crop, const std::string& extraItems, const std::string& rest)
{
    return "crop: " + crop + "\n"
           "phrase: Tipburn\n"
           "commandItems:\n"
           "  - {commandId: 628, text: The grower calls.}\n"
           "  - {commandId: 625, text: Calcium deficiency.}\n"
           "  - {commandId: 626, text: Look at the leaves.}\n"
           "  - {commandId: 629, text: Water evenly.}\n"
           "  - {commandId: 630, text: Well done.}\n"
        + extraItems + rest;
}

// Splits at line feeds and leaves them out. Text after the last line feed is dropped: "a\nb" gives
// just "a", and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The condition both searches and stores the position, so the loop ends as soon as no further
    // line feed is found.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The name becomes part of the test's name, so GoogleTest wants letters and digits in it. The
// finding starts with its colon, because the test puts the file name before it.
struct CheckCase {
    const char* name;
    std::string yaml;
    std::string finding;  // the one line expected on standard error after the file name; empty for none
};

// One test body serves the three groups below: TraineePaths, Debriefing and Media.
class CheckFinds : public ScenarioCheckTest, public testing::WithParamInterface<CheckCase> {};

// Each case gives exactly its one finding, with file, line and field.
TEST_P(CheckFinds, ExactlyTheFinding)
{
    // Every case gets the same media folder, also those that name no picture, so the command line
    // is the same for all of them.
    std::filesystem::create_directories(folder_.Folder() / "media");
    // The length 10 is needed: without it the string would end at the first zero byte, after seven
    // bytes.
    const std::string gif = std::string("GIF89a\x01\x00\x01\x00", 10);
    // The files hold only their first bytes, which is enough to tell the kinds apart. Several
    // names and contents disagree on purpose of the cases: fake.bmp starts like a PNG picture and
    // jpeg.bmp is a bitmap header with compression 4. spores.gif and spores.GIF are two files only
    // where the file system tells upper from lower case. The literal for clip.mp4 is split after
    // \x18, since the f that follows would be read as another hex digit.
    for (const auto& [name, bytes] : std::initializer_list<std::pair<std::string, std::string>>{
             {"leaf.bmp", BitmapHeader(0)}, {"rle8.rle", BitmapHeader(1)}, {"rle4.rle", BitmapHeader(2)},
             {"jpeg.bmp", BitmapHeader(4)}, {"photo.jpg", "\xFF\xD8\xFF\xE0JFIF"}, {"fake.bmp", "\x89PNG\r\n"},
             {"spores.gif", gif}, {"spores.GIF", gif}, {"leaf spots.gif", gif},
             {"clip.avi", std::string("RIFF\0\0\0\0AVI LIST", 16)}, {"clip.mp4", std::string("\0\0\0\x18" "ftypmp42", 12)}})
        folder_.Write("media/" + name, bytes);
    folder_.Write("source.yaml", GetParam().yaml);
    // Both paths are relative, so the findings name the source as "source.yaml", without a folder.
    ToolRun run = Run("check --media media source.yaml");
    // A case without a finding must leave standard error empty; a stray warning would not show in
    // the status, which is 0 with warnings too.
    if (GetParam().finding.empty()) {
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "source.yaml: 0 errors, 0 warnings\n");
        return;
    }
    // The whole list of lines is compared, so a second finding fails the case just as a missing
    // one does.
    EXPECT_EQ(Lines(run.err), std::vector<std::string>{"source.yaml" + GetParam().finding});
    // The severity is read from the expected line itself. An error gives status 1, a warning
    // leaves it at 0, and the summary line changes between "1 error" and "0 errors" to match.
    bool error = GetParam().finding.find(": error: ") != std::string::npos;
    EXPECT_EQ(run.status, error ? 1 : 0);
    EXPECT_EQ(run.out, error ? "source.yaml: 1 error, 0 warnings\n" : "source.yaml: 0 errors, 1 warning\n");
}

INSTANTIATE_TEST_SUITE_P(
    TraineePaths, CheckFinds,
    testing::Values(
        CheckCase{"ReachableLettuce",
                  Source("Lettuce", "",
                         "parts:\n  - partIndex: 2\n    look: {text: Brown leaf margins.}\n"
                         "    cutInto: {text: Brown inside.}\n    microscope: {text: No fungi.}\n"
                         "    insects:\n      - {examine: {text: An aphid.}, identification: {text: Nasonovia.}}\n"
                         "soil:\n  examineClosely: {text: Dry.}\n  baermannFunnel: {text: None.}\n"
                         "  insects:\n    - {examine: {text: A larva.}}\n"),
                  ""},
        CheckCase{"PartNotOnTheCropsMenu",
                  Source("Lettuce", "", "parts:\n  - partIndex: 9\n    look: {text: Burnt tips.}\n"),
                  ":10: error: the part with partIndex 9 > partIndex: the Lettuce Action menu has no plant part 9 (it has 0 Leaves, "
                  "1 Base, 2 Head, 3 Seeds, 4 Flowers, 5 Fruit, 6 Roots, 7 Weeds): nothing of this part is ever shown"},
        CheckCase{"BananaHasNoPartSix",
                  Source("Bananas", "", "parts:\n  - partIndex: 7\n    look: {text: Suckers.}\n"
                                        "  - partIndex: 6\n    look: {text: Nothing.}\n"),
                  ":12: error: the part with partIndex 6 > partIndex: the Bananas Action menu has no plant part 6 (it has 0 Leaves, "
                  "1 Pseudostems, 2 Flowers, 3 Fruit, 4 Roots, 5 Corms/Rhizomes, 7 Suckers, 8 Weeds): nothing of "
                  "this part is ever shown"},
        CheckCase{"CutIntoWithoutLook", Source("Lettuce", "", "parts:\n  - cutInto: {text: Brown.}\n"),
                  ":10: error: Leaves > cutInto: \"Cut Into\" stays greyed: only Look unlocks the Examine Leaves "
                  "popup, and this part has no look"},
        CheckCase{"WeedsHaveNoCutInto",
                  Source("Lettuce", "", "parts:\n  - partIndex: 7\n    look: {text: a}\n    cutInto: {text: b}\n"),
                  ":12: error: Weeds > cutInto: the Examine Weeds popup has no \"Cut Into\": this is never shown"},
        CheckCase{"LaboratoryWithoutLook",
                  Source("Lettuce", "", "parts:\n  - partIndex: 2\n    humidityChambers: {text: Grey mould.}\n"),
                  ":11: error: Head > humidityChambers: never reached in the laboratory: \"Collect...\" stays "
                  "greyed, so the part never reaches the laboratory: only Look unlocks the Examine Head popup, and "
                  "this part has no look"},
        CheckCase{"InsectsWithoutLook",
                  Source("Lettuce", "", "parts:\n  - insects:\n      - {identification: {text: Aphid.}}\n"),
                  ":10: error: Leaves > insects: \"Insects...\" stays greyed: only Look unlocks the Examine Leaves "
                  "popup, and this part has no look"},
        CheckCase{"SoilLaboratoryWithoutExamineClosely",
                  Source("Lettuce", "", "soil:\n  examine: {text: Sandy.}\n"),
                  ":10: error: soil > examine: never reached in the laboratory: the soil cannot be collected: its "
                  "\"Collect...\" is unlocked only by showing examineClosely (Examine Soil > Look), which this soil "
                  "does not have"},
        CheckCase{"SoilInsectsWithoutExamineClosely",
                  Source("Lettuce", "", "soil:\n  insects:\n    - {examine: {text: A larva.}}\n"),
                  ":10: error: soil > insects: the soil's \"Insects...\" stays greyed: it is unlocked only by showing "
                  "examineClosely (Examine Soil > Look), which this soil does not have"},
        CheckCase{"NematodeCountWithoutExtraction",
                  Source("Lettuce", "  - {commandId: 614, text: 20 per litre.}\n",
                         "soil:\n  examineClosely: {text: Dry.}\n  examine: {text: Sandy.}\n"),
                  ":9: error: command 614 \"Nematodes\" > commandId: the Nematodes assessment stays greyed: it is unlocked only "
                  "after a soil nematode extraction (the soil's centrifugeFlotation or baermannFunnel) was seen in "
                  "the laboratory, which this case does not offer"},
        CheckCase{"NematodeCountAfterExtraction",
                  Source("Lettuce", "  - {commandId: 614, text: 20 per litre.}\n",
                         "soil:\n  examineClosely: {text: Dry.}\n  centrifugeFlotation: {text: Few.}\n"),
                  ""},
        CheckCase{"NoSeedDrillForPotatoes", Source("Potatoes", "  - {commandId: 531, text: Drill.}\n", ""),
                  ":9: error: command 531 \"Seed Drill\" > commandId: command 531 is offered by no menu of the Potatoes case: the "
                  "item is never shown"},
        CheckCase{"SeedDrillForLettuce", Source("Lettuce", "  - {commandId: 531, text: Drill.}\n", ""), ""},
        CheckCase{"DuplicatedPartIndex",
                  Source("Lettuce", "", "parts:\n  - look: {text: a}\n  - partIndex: 0\n    look: {text: b}\n"),
                  ":11: error: Leaves > partIndex: partIndex 0 is also that of the 1st part of the list, which the program finds "
                  "first: nothing of this part is ever shown"},
        CheckCase{"CommandAnsweredTwice",
                  Source("Lettuce", "  - {commandId: 628, text: Again.}\n", ""),
                  ":9: error: command 628 \"Initial Scenario Information\" > commandId: command 628 is answered already by the 1st command item: this "
                  "item is never shown"},
        CheckCase{"ReferralNameLongerThanTheListShows",
                  Source("Lettuce", "",
                         "parts:\n  - look: {text: a}\n    nutrients:\n      entries:\n        - {name: " +
                             std::string(91, 'n') + ", response: Low}\n"),
                  ":13: warning: Leaves > nutrients > test 1 > name: is 91 characters long; the referral list "
                  "shows 90 on one line and wraps the rest"},
        CheckCase{"ReferralNameTheListShowsWhole",
                  Source("Lettuce", "",
                         "parts:\n  - look: {text: a}\n    nutrients:\n      entries:\n        - {name: " +
                             std::string(90, 'n') + ", response: Low}\n"),
                  ""}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Debriefing, CheckFinds,
    testing::Values(
        CheckCase{"ClueOnACommandItem",
                  Source("Lettuce", "  - {commandId: 532, text: Wet., importantClue: 1, debriefCarriedOut: Good.}\n",
                         ""),
                  ":9: warning: command 532 \"Past Weather\": the points to note never read command items: its importantClue "
                  "and debriefing texts are never shown"},
        CheckCase{"ClueOnAResistanceList",
                  Source("Lettuce", "",
                         "parts:\n  - look: {text: a}\n    insects:\n      - identification: {text: Aphid.}\n"
                         "        resistance:\n          importantClue: 1\n          debriefNotCarriedOut: Test it.\n"
                         "          entries: [{name: Pirimicarb, response: Resistant}]\n"),
                  ":13: warning: Leaves > insect 1 > resistance: the points to note never read resistance lists or "
                  "the soil's nutrients, pesticides and baiting lists: its importantClue and debriefing texts are "
                  "never shown"},
        CheckCase{"ClueOnTheSoilsBaiting",
                  Source("Lettuce", "",
                         "soil:\n  examineClosely: {text: Dry.}\n  baiting:\n    debriefCarriedOut: Baited.\n"
                         "    entries: [{name: Pythium, response: Found}]\n"),
                  ":11: warning: soil > baiting: the points to note never read resistance lists or the soil's "
                  "nutrients, pesticides and baiting lists: its importantClue and debriefing texts are never shown"},
        CheckCase{"ClueWithoutTexts", Source("Lettuce", "", "parts:\n  - look: {text: a, importantClue: 1}\n"),
                  ":10: warning: Leaves > look: importantClue is set but both debriefing texts are empty: the point "
                  "to note says nothing"},
        CheckCase{"TextsWithoutClue", Source("Lettuce", "", "parts:\n  - look: {text: a, debriefCarriedOut: b}\n"),
                  ":10: warning: Leaves > look: has debriefing texts but importantClue is 0: the points to note "
                  "leave them out"},
        CheckCase{"ClueOnALookIsRead",
                  Source("Lettuce", "", "parts:\n  - look: {text: a, importantClue: 1, debriefNotCarriedOut: b}\n"),
                  ""},
        CheckCase{"EmptyPhrase", std::regex_replace(Source("Lettuce", "", ""), std::regex("Tipburn"), "\"\""),
                  ":2: warning: phrase: is empty: the scenario list shows a blank line for this case"},
        CheckCase{"NoSolution",
                  "crop: Lettuce\nphrase: Tipburn\ncommandItems:\n  - {commandId: 628, text: a}\n"
                  "  - {commandId: 626, text: c}\n  - {commandId: 629, text: d}\n  - {commandId: 630, text: e}\n",
                  ":3: warning: commandItems: no item 625, the solution: the debriefing has no solution to show"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

std::string WithPicture(const std::string& field, const std::string& name)
{
    return Source("Lettuce", "", "parts:\n  - look:\n      text: Spots.\n      " + field + ": \"" + name + "\"\n");
}

// Each finding here is an error. The extension does not settle the kind: fake.bmp is reported as a
// PNG picture. ClimbsOut names a file that does exist, since media/../media/leaf.bmp is the same
// as media/leaf.bmp, so the complaint is about the path and not about a missing file. The same
// spores.gif passes as the picture of a finding in GoodMedia and is refused as the sponsor's
// picture.
INSTANTIATE_TEST_SUITE_P(
    Media, CheckFinds,
    testing::Values(
        CheckCase{"Jpeg", WithPicture("pictureFile", "photo.jpg"),
                  ":12: error: Leaves > look > pictureFile: picture \"photo.jpg\" is a JPEG picture, not a bitmap: the "
                  "trainee meets \"Could not display graphics file.  Picture too large or error loading.\" (the "
                  "program shows bitmaps, .bmp and .rle, itself, and hands .gif pictures to its viewer)"},
        CheckCase{"PngNamedBmp", WithPicture("pictureFile", "fake.bmp"),
                  ":12: error: Leaves > look > pictureFile: picture \"fake.bmp\" is a PNG picture, not a bitmap: the "
                  "trainee meets \"Could not display graphics file.  Picture too large or error loading.\" (the "
                  "program shows bitmaps, .bmp and .rle, itself, and hands .gif pictures to its viewer)"},
        CheckCase{"JpegCompressedBitmap", WithPicture("pictureFile", "jpeg.bmp"),
                  ":12: error: Leaves > look > pictureFile: picture \"jpeg.bmp\" is a bitmap compressed as JPEG, "
                  "which the program cannot show (only uncompressed, RLE8 and RLE4 bitmaps): the trainee meets "
                  "\"Could not display graphics file.  Picture too large or error loading.\""},
        CheckCase{"UpperCaseGif", WithPicture("pictureFile", "spores.GIF"),
                  ":12: error: Leaves > look > pictureFile: picture \"spores.GIF\" ends in \".GIF\": only a lower-case "
                  "\".gif\" goes to the GIF viewer, so the program tries it as a bitmap and the trainee meets "
                  "\"Could not display graphics file.  Picture too large or error loading.\""},
        CheckCase{"BlankInAGifName", WithPicture("pictureFile", "leaf spots.gif"),
                  ":12: error: Leaves > look > pictureFile: picture \"leaf spots.gif\" holds a blank: the GIF viewer's "
                  "command line splits at blanks, so the viewer cannot find the file"},
        CheckCase{"AbsolutePath", WithPicture("pictureFile", "/srv/cases/leaf.bmp"),
                  ":12: error: Leaves > look > pictureFile: picture \"/srv/cases/leaf.bmp\" is an absolute path: the "
                  "case shows it only on a computer where that file is; name a file in the case's folder"},
        CheckCase{"ClimbsOut", WithPicture("pictureFile", "../media/leaf.bmp"),
                  ":12: error: Leaves > look > pictureFile: picture \"../media/leaf.bmp\" climbs out of the case's "
                  "folder with \"..\": keep pictures and videos beside the case"},
        CheckCase{"Missing", WithPicture("pictureFile", "gone.rle"),
                  ":12: error: Leaves > look > pictureFile: picture \"gone.rle\" is not in \"media\": the trainee meets "
                  "\"Could not find file gone.rle\""},
        CheckCase{"VideoNotAvi", WithPicture("videoFile", "clip.mp4"),
                  ":12: error: Leaves > look > videoFile: video \"clip.mp4\" is not an AVI clip: the trainee meets "
                  "\"Could not open video file  clip.mp4\""},
        CheckCase{"GifAsTheSponsorsPicture",
                  Source("Lettuce", "", "sponsorGraphics: 1\nstartupImage: spores.gif\nlogoImage: leaf.bmp\n"),
                  ":10: error: startupImage: picture \"spores.gif\" is a GIF picture, not a bitmap: the case opens "
                  "without it (the sponsor's pictures must be bitmaps, .bmp or .rle)"},
        CheckCase{"GoodMedia",
                  Source("Lettuce", "",
                         "parts:\n  - look: {text: a, pictureFile: leaf.bmp, videoFile: clip.avi}\n"
                         "    cutInto: {text: b, pictureFile: rle8.rle}\n"
                         "    microscope: {text: c, pictureFile: rle4.rle}\n"
                         "    humidityChambers: {text: d, pictureFile: spores.gif}\n"),
                  ""}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// A compiled file is read and written back; where the two part is reported.
TEST_F(ScenarioCheckTest, AMissingPictureNamesTheFolderItWasLookedFor)
{
    // The source sits in the folder check runs in: "." would tell the tutor nothing.
    folder_.Write("source.yaml", WithPicture("pictureFile", "gone.bmp"));
    // Without --media the picture is looked for in the folder of the source, which is also the
    // folder the tool runs in.
    ToolRun run = Run("check source.yaml");
    EXPECT_EQ(run.status, 1);
    // canonical() resolves symbolic links and relative parts. If the temporary folder is reached
    // through a link, the plain path would differ from the resolved one expected in the message.
    const std::string folder = std::filesystem::canonical(folder_.Folder()).string();
    // Only this part of the output is looked for; the words around it are left open.
    EXPECT_NE(run.err.find("picture \"gone.bmp\" is not in \"" + folder + "\": the trainee meets \"Could not find file "
                           "gone.bmp\""),
              std::string::npos)
        << run.err;
}

// One intact file is compiled and then damaged in two ways, too long and too short, so that each
// report can be traced to the damage.
TEST_F(ScenarioCheckTest, DamagedCompiledFileIsReportedWithTheOffset)
{
    folder_.Write("source.yaml", Source("Lettuce", "", "parts:\n  - look: {text: Brown leaf margins.}\n"));
    ASSERT_EQ(Run("compile source.yaml good.ltc").status, 0);
    const std::string good = Read(folder_.Path("good.ltc"));
    // Shows that the file has no error before it is changed.
    ASSERT_EQ(Run("check good.ltc").status, 0);

    // The five letters of "extra" are the "5 more bytes" of the message, and the offset is the
    // size of the intact file.
    folder_.Write("long.ltc", good + "extra");
    ToolRun run = Run("check long.ltc");
    EXPECT_EQ(run.status, 1);
    // The whole output is compared, so the surplus bytes must be the one finding.
    EXPECT_EQ(run.err, "long.ltc: error: the scenario ends at byte " + std::to_string(good.size())
                           + " but the file goes on for 5 more bytes, which the program never reads\n");

    // The cut needs an intact file of more than 100 bytes; with a shorter one substr would return
    // it whole.
    folder_.Write("short.ltc", good.substr(0, 100));
    run = Run("check short.ltc");
    EXPECT_EQ(run.status, 1);
    // Searched for within the output, because a scenario cut off in the middle may give further
    // findings.
    EXPECT_NE(run.err.find("short.ltc: error: the file stops at byte 100 in the middle of the scenario: it is "
                           "truncated, and the trainee meets only what comes before\n"),
              std::string::npos)
        << run.err;
}

// The crop can be given in three places. The option is used before the others, and a contradiction
// with the source or the extension is itself reported. If none of them names a crop, the checks
// that depend on the menus are left out with a warning.
TEST_F(ScenarioCheckTest, CropComesFromTheOptionTheSourceOrTheExtension)
{
    // Part 6 tells the crops apart: it is Tubers for Potatoes, while Bananas have no such part.
    const std::string potatoCase = Source("Potatoes", "", "parts:\n  - partIndex: 6\n    look: {text: Tubers.}\n");
    folder_.Write("potato.yaml", potatoCase);
    EXPECT_EQ(Run("check potato.yaml").status, 0);
    // The option wins: lettuce has no part 6 ... it has Roots there; bananas have none.
    ToolRun run = Run("check --crop bna potato.yaml");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the Bananas Action menu has no plant part 6"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("potato.yaml:1: error: crop: --crop names Bananas, but the source is a case for Potatoes: "
                           "it was checked with the Bananas menus, and the trainee meets the Potatoes ones"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Run("check --crop pot potato.yaml").status, 0) << "the same crop twice is no finding";
    // From here on a compiled file is checked, and the crop comes from its extension .pot.
    ASSERT_EQ(Run("compile potato.yaml potato.pot").status, 0);
    EXPECT_EQ(Run("check potato.pot").status, 0);
    run = Run("check --crop Lettuce potato.pot");
    // No line number follows the file name, since a compiled file has no source lines.
    EXPECT_NE(run.err.find("potato.pot: error: crop: --crop names Lettuce, but the file's extension makes it a case "
                           "for Potatoes"),
              std::string::npos)
        << run.err;
    // The bytes are the same and only the extension changes, so the new finding can come from the
    // name alone.
    std::filesystem::copy_file(folder_.Path("potato.pot"), folder_.Path("potato.bna"));
    EXPECT_NE(Run("check potato.bna").err.find("the Bananas Action menu has no plant part 6"), std::string::npos);

    // Taking out the whole first line, break included, leaves an otherwise valid source without a
    // crop.
    folder_.Write("nocrop.yaml", std::regex_replace(potatoCase, std::regex("crop: Potatoes\n"), ""));
    run = Run("check nocrop.yaml");
    EXPECT_EQ(run.status, 0);
    // The exact comparison also shows that part 6 raises no finding while the crop is unknown.
    EXPECT_EQ(run.err, "nocrop.yaml: warning: the crop is not known, so the plant parts and menus a trainee meets "
                       "were not checked: write \"crop: NAME\" in the source or give --crop NAME\n");

    // An unknown crop in the source is a finding on its line; the same name after --crop is a
    // wrong command line and gives status 2.
    folder_.Write("badcrop.yaml", "crop: Turnips\n");
    EXPECT_NE(Run("check badcrop.yaml").err.find("badcrop.yaml:1: error: crop: unknown crop"), std::string::npos);
    run = Run("check --crop Turnips potato.yaml");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("quil-scenario: unknown crop \"Turnips\""), std::string::npos);
    // A media folder that does not exist and an option without its value count as wrong command
    // lines as well.
    EXPECT_EQ(Run("check --media nowhere potato.yaml").status, 2);
    EXPECT_EQ(Run("check --crop").status, 2);
}

// Unlike the finding of a CheckCase, the error here is the full line with the file name in front.
struct SourceFaultCase {
    const char* name;
    std::string yaml;
    std::string error;  // the first error on standard error
};

// A fixture apart from CheckFinds, because here the source cannot be read at all and both commands
// have to turn it down.
class SourceFaults : public ScenarioCheckTest, public testing::WithParamInterface<SourceFaultCase> {};

// Both check and compile refuse, at the line of the fault.
TEST_P(SourceFaults, AreRefusedAtTheirLine)
{
    folder_.Write("source.yaml", GetParam().yaml);
    // The commands share one expected text, so check and compile must report the same first error.
    for (const char* command : {"check source.yaml", "compile source.yaml out.app"}) {
        ToolRun run = Run(command);
        EXPECT_EQ(run.status, 1) << command;
        std::vector<std::string> lines = Lines(run.err);
        // Lines without ": error: " are passed over, and errors after the first are not compared.
        auto error = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.find(": error: ") != std::string::npos; });
        // Has to stop the test here, since the next line reads through the iterator.
        ASSERT_NE(error, lines.end()) << command;
        EXPECT_EQ(*error, GetParam().error) << command << "\n" << run.err;
    }
    // A refused source must leave no output behind, not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("out.app")));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceFaults,
    testing::Values(
        SourceFaultCase{"QuoteLeftOpenBeforeALaterQuote",
                        "phrase: Burnt shoots\ncommandItems:\n  - commandId: 628\n"
                        "    text: \"The grower calls about burnt shoots.\n  - commandId: 532\n    text: Wet.\n"
                        "  - commandId: 533\n    text: \"Copper.\"\n  - commandId: 535\n    text: None.\n",
                        "source.yaml:4: error: the quoted text opened on this line is not closed and runs on into "
                        "line 5, which is not indented under it: the texts after it would be lost; close the quote, "
                        "or indent the lines that continue it"},
        SourceFaultCase{"QuoteLeftOpenToTheEnd",
                        "phrase: Burnt shoots\ncommandItems:\n  - commandId: 628\n"
                        "    text: 'The grower calls about burnt shoots.\n      He is worried.\n",
                        "source.yaml:4: error: the quoted text opened on this line is not closed and runs to the "
                        "end of the file: the texts after it would be lost; close the quote, or indent the lines "
                        "that continue it"},
        SourceFaultCase{"Alias", "phrase: &p Scab\nauthor: *p\n",
                        "source.yaml:1: error: an anchor (&name) marks a part of the source for repeating; a "
                        "scenario source has none: write each text out in full"},
        SourceFaultCase{"AnchorInAFlowList", "phrase: Leaves & stems\nauthor: 5 * 10 mm\nacknowledgements: [&a x]\n",
                        "source.yaml:3: error: an anchor (&name) marks a part of the source for repeating; a "
                        "scenario source has none: write each text out in full"},
        SourceFaultCase{"SecondDocument", "phrase: Scab\n---\nphrase: Blight\n",
                        "source.yaml:2: error: a second YAML document (after \"---\") is never read: a source holds "
                        "one case"},
        SourceFaultCase{"UnknownEscape", "phrase: Scab\nauthor: \"C:\\\\lab\\\\notes\"\nacknowledgements: \"a \\l b\"\n",
                        "source.yaml:3: error: in a text in double quotes a backslash starts an escape such as \\n, "
                        "and \\l is none: write two backslashes for one, or put the text in single quotes"},
        SourceFaultCase{"PhraseTooLong", "phrase: " + std::string(25, 'p') + "\n",
                        "source.yaml:1: error: phrase: is 25 characters long; at most 24 fit"},
        SourceFaultCase{"Placeholder", "phrase: \"[write: the case's name]\"\n",
                        "source.yaml:1: error: phrase: is still to be written (it holds the placeholder \"[write: the "
                        "case's name]\")"}),
    [](const testing::TestParamInfo<SourceFaultCase>& info) { return info.param.name; });

// An ampersand or a star in prose is no anchor or alias.
TEST_F(ScenarioCheckTest, AmpersandsAndStarsInProseAreText)
{
    // In YAML these signs have a meaning only where a value begins. Here they stand inside plain
    // texts, even *sic*, which would look like an alias on its own.
    std::unique_ptr<Scenario> scenario = Compiled("phrase: Leaves & stems\nauthor: 5 * 10 mm, *sic*\n");
    EXPECT_EQ(scenario->phrase, "Leaves & stems");
    EXPECT_EQ(scenario->author, "5 * 10 mm, *sic*");
}

// Quotes that close in time, apostrophes and quotes inside plain and block
// texts are all a tutor's ordinary writing.
TEST_F(ScenarioCheckTest, QuotesThatCloseAreRead)
{
    // Covers each way of writing a text: plain with an apostrophe, single quotes with a doubled
    // one, a block with unpaired quotes, double quotes running over two lines, escaped quotes in a
    // flow mapping, and a plain text with quotes inside. The quote in the comment after # must not
    // count as an opening one.
    std::unique_ptr<Scenario> scenario = Compiled(
        "phrase: It's the grower's\n"
        "author: 'O''Neill'\n"
        "acknowledgements: |\n  He said \"look\n  at 'this\n"
        "commandItems:\n"
        "  - commandId: 628\n"
        "    text: \"A long text\n      that goes on\"   # a comment with \" in it\n"
        "  - {commandId: 532, text: \"Wet, \\\"very\\\" wet\"}\n"
        "  - commandId: 533\n    text: Sprays \"weekly\"\n");
    EXPECT_EQ(scenario->phrase, "It's the grower's");
    EXPECT_EQ(scenario->author, "O'Neill");
    // The block keeps its line breaks, and each comes out as CR LF, the last one included.
    EXPECT_EQ(scenario->acknowledgements, "He said \"look\r\nat 'this\r\n");
    // YAML folds the line break inside double quotes, with the indent after it, into one blank.
    EXPECT_EQ(scenario->commandItems.At(0).text, "A long text that goes on");
    EXPECT_EQ(scenario->commandItems.At(1).text, "Wet, \"very\" wet");
    EXPECT_EQ(scenario->commandItems.At(2).text, "Sprays \"weekly\"");
}

// A few lines of anchors would stand for millions of nodes; they are refused
// before the tree is built, and the findings are cut short.
TEST_F(ScenarioCheckTest, HostileSourcesStopEarly)
{
    // The list a holds ten texts, and each later letter refers six times to the one before.
    // Written out, z would hold 10 times 6 to the power of 25 texts, though the file has just 26
    // lines.
    std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
    for (char level = 'b'; level <= 'z'; ++level)
        bomb += std::string(1, level) + ": &" + level + " [*" + char(level - 1) + ", *" + char(level - 1) + ", *"
            + char(level - 1) + ", *" + char(level - 1) + ", *" + char(level - 1) + ", *" + char(level - 1) + "]\n";
    folder_.Write("bomb.yaml", bomb);
    ToolRun run = Run("check bomb.yaml");
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> lines = Lines(run.err);
    // A hundred findings are printed and one line sums up the rest.
    ASSERT_EQ(lines.size(), kShownFindings + 1);
    // The 26 anchors and the 25 times 6 aliases count as one finding each: 176 in all, of which 76
    // are left after the first 100.
    EXPECT_EQ(lines.back(), "bomb.yaml: ... and " + std::to_string(26 + 25 * 6 - kShownFindings) + " more");

    std::string unknown;
    for (int i = 0; i < 150; ++i)
        unknown += "key" + std::to_string(i) + ": x\n";
    folder_.Write("unknown.yaml", unknown);
    run = Run("compile unknown.yaml out.app");
    lines = Lines(run.err);
    // compile prints one line more than check did above: 100 findings, the sum at index 100, and a
    // closing line that is not compared here.
    ASSERT_EQ(lines.size(), kShownFindings + 2);
    EXPECT_EQ(lines[0], "unknown.yaml:1: error: unknown key \"key0\"");
    EXPECT_EQ(lines[kShownFindings], "unknown.yaml: ... and 50 more");

    // yaml-cpp reads a lone "," as documents without end; the scan for a
    // second document must still stop, and name no document that is not there.
    folder_.Write("comma.yaml", ",");
    // The run has to come to an end for the test to go on, so a scan that does not stop would show
    // as a hang.
    run = Run("check comma.yaml");
    EXPECT_EQ(run.status, 1);
    // The lone comma must be reported for what it is, a source that is no mapping, and not as a
    // second document.
    EXPECT_EQ(run.err.find("second YAML document"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("comma.yaml:1: error: expected a mapping"), std::string::npos) << run.err;
}

// A compile must not lose what is already on disk: neither the source when it is named as the
// output, nor an earlier output when the new compile does not succeed.
TEST_F(ScenarioCheckTest, CompileKeepsTheSourceAndTheEarlierFile)
{
    const std::string source = Source("Lettuce", "", "");
    folder_.Write("case.yaml", source);
    // Three spellings of one file, so comparing the two arguments as text would miss the second
    // and the third.
    for (const char* output : {"case.yaml", "./case.yaml", "../" /* replaced below */}) {
        // Builds a path that leaves the test's folder and comes back by its name. It leads to the
        // source because the tool runs in that folder.
        std::string target = std::string(output) == "../" ? "../" + folder_.Folder().filename().string() + "/case.yaml"
                                                           : output;
        ToolRun run = Run("compile case.yaml " + target);
        // Naming the source as the output counts as a wrong command line, status 2, and the
        // content is compared afterwards.
        EXPECT_EQ(run.status, 2) << target;
        EXPECT_NE(run.err.find("is the source itself"), std::string::npos) << run.err;
        EXPECT_EQ(Read(folder_.Path("case.yaml")), source);
    }

    // Makes the earlier output that the next compile must leave alone.
    ASSERT_EQ(Run("compile case.yaml case.ltc").status, 0);
    const std::string good = Read(folder_.Path("case.ltc"));
    // The bracket is never closed, so the source stops being valid YAML after a part that was
    // fine.
    folder_.Write("broken.yaml", source + "parts: [\n");
    EXPECT_EQ(Run("compile broken.yaml case.ltc").status, 1);
    EXPECT_EQ(Read(folder_.Path("case.ltc")), good);
    // An output that cannot be replaced leaves the earlier file too.
    std::filesystem::create_directory(folder_.Folder() / "taken.ltc");
    // A folder already has the name of the output, so no file can take its place.
    EXPECT_EQ(Run("compile case.yaml taken.ltc").status, 1);
    // No file with ".part" in its path may remain after the compile that did not succeed. The
    // search covers the full path, so the name of the temporary folder must not hold ".part"
    // either.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Folder()))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();

    ToolRun run = Run("compile case.yaml case.app");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("case.yaml:1: error: crop: the source is a case for Lettuce, but the extension of "
                           "case.app makes it a case for Apples: compile it to a \".ltc\" file"),
              std::string::npos)
        << run.err;
    // An extension that belongs to no crop contradicts nothing: the file is written, and a warning
    // is all that follows.
    run = Run("compile case.yaml case.bin");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("case.bin: warning: the extension is none of the crops'"), std::string::npos);
}

// Every shipped sample source passes with no finding, against its crop and
// the samples' media folder. The crop is the extension the build compiles
// the source to.
TEST(SampleSources, PassTheCheckWithNoFinding)
{
    namespace fs = std::filesystem;
    // Counts the sources that were checked, so that an empty or wrong folder cannot pass unnoticed
    // at the end.
    int checked = 0;
    for (const auto& source : fs::directory_iterator(QUIL_SAMPLES_SOURCE_DIR)) {
        // Also passes over the media folder, which lies among the sources.
        if (source.path().extension() != ".yaml")
            continue;
        std::string crop;
        // Looks for a built file with the same stem: for a source x.yaml, a file x.pot gives
        // "pot". The matching file must have an extension, since substr(1) throws on an empty one.
        // If several match, the last one listed is used.
        for (const auto& compiled : fs::directory_iterator(QUIL_SAMPLES_BUILD_DIR))
            if (compiled.path().stem() == source.path().stem())
                crop = compiled.path().extension().string().substr(1);
        // Stops the whole test, because no command can be put together without a crop.
        ASSERT_FALSE(crop.empty()) << source.path() << " is compiled by no build rule";
        // The single quotes keep paths with blanks in one piece, so a path must not contain a
        // single quote itself. The order of the redirections matters: standard error goes to the
        // pipe first, and only then is standard output thrown away. The other way round, both
        // would be lost and the check for findings would see nothing.
        std::string command = "'" QUIL_TOOL_PATH "' check --media '" QUIL_SAMPLES_SOURCE_DIR "/media' --crop " + crop
            + " '" + source.path().string() + "' 2>&1 >/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string err;
        char buffer[512];
        // Reads until the tool closes its end, in pieces of up to 511 characters, and joins them
        // again; pclose comes after that.
        while (std::fgets(buffer, sizeof buffer, pipe))
            err += buffer;
        int status = pclose(pipe);
        // pclose returns a wait status and not the exit code, so it has to be taken apart. A
        // status of 0 still allows warnings, which the comparison with an empty text rules out.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << source.path();
        EXPECT_EQ(err, "") << source.path();
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

// For every crop: the skeleton names each part and command of the crop's
// menus; untouched it does not compile and lists what is to write; once the
// placeholders are written it checks clean and compiles.
TEST_F(ScenarioCheckTest, NewWritesASkeletonForEveryCrop)
{
    for (const CropType& crop : CropTypeTable()) {
        // Cuts off the first two characters of the mask: "*.pot" gives "pot".
        const std::string extension = std::string(crop.fileMask).substr(2);
        const std::string file = extension + ".yaml";
        // The label is quoted for the shell, because a name such as Sugar Cane has a blank in it.
        ToolRun run = Run("new '" + std::string(crop.label) + "' " + file);
        ASSERT_EQ(run.status, 0) << crop.label << run.err;
        const std::string skeleton = Read(folder_.Path(file));
        EXPECT_NE(skeleton.find("crop: " + std::string(crop.label) + "\n"), std::string::npos);

        run = Run("compile " + file + " case." + extension);
        EXPECT_EQ(run.status, 1) << crop.label;
        EXPECT_NE(run.err.find(file + ":9: error: phrase: is still to be written"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder_.Path("case." + extension)));

        // Replaces everything from "[write: " to the next closing bracket, so a placeholder must
        // not have such a bracket inside it. The file is overwritten, and the later reads in this
        // test see the filled version.
        folder_.Write(file, std::regex_replace(skeleton, std::regex("\\[write: [^\\]]*\\]"), "Written"));
        run = Run("check " + file);
        EXPECT_EQ(run.status, 0) << crop.label << run.err;
        // Stricter than the status: a filled skeleton must not even give a warning.
        EXPECT_EQ(run.err, "") << crop.label;
        ASSERT_EQ(Run("compile " + file + " case." + extension).status, 0) << crop.label;
        // Reads the compiled file back to see that the soil's examineClosely and command 628 were
        // in the skeleton and survived the compile.
        std::unique_ptr<Scenario> scenario = CreateScenario();
        ASSERT_EQ(ReadScenario(*scenario, folder_.Path("case." + extension)), kReadDone);
        // The soil is tested first because it is optional and may not be there to look into.
        EXPECT_TRUE(scenario->soil && scenario->soil->examineClosely);
        EXPECT_TRUE(FindCommandItem(*scenario, 628));
    }
    // The loop left one file per crop, and this is the one for Potatoes after its placeholders
    // were filled.
    const std::string potatoes = Read(folder_.Path("pot.yaml"));
    EXPECT_NE(potatoes.find("  - partIndex: 6  # Tubers\n"), std::string::npos);
    EXPECT_NE(potatoes.find("  - commandId: 533  # Ask > Ask Grower about > Disease Management; Lab menu > Phone "
                            "Grower > Ask About > Fungicides\n"),
              std::string::npos);
    EXPECT_NE(potatoes.find("  - commandId: 541  # Ask > Ask Grower about > Neighbours' Crops;"), std::string::npos)
        << "menu texts read as the trainee sees them, with their apostrophe";
    EXPECT_EQ(potatoes.find("commandId: 531"), std::string::npos) << "the potato menu has no Seed Drill";
    EXPECT_NE(Read(folder_.Path("bna.yaml")).find("  - partIndex: 7  # Suckers\n"), std::string::npos);

    // The file exists from the loop, so the command must refuse with status 1 and leave the
    // content as it was.
    ToolRun run = Run("new Potatoes pot.yaml");
    EXPECT_EQ(run.status, 1) << "an existing file is kept";
    EXPECT_EQ(Read(folder_.Path("pot.yaml")), potatoes);
    // An unknown crop and a target that does not end in .yaml are wrong command lines, status 2,
    // unlike the refusal above.
    EXPECT_EQ(Run("new Turnips t.yaml").status, 2);
    EXPECT_EQ(Run("new Potatoes t.txt").status, 2);
}

TEST_F(ScenarioCheckTest, CropsListsEveryCropWithItsParts)
{
    ToolRun run = Run("crops");
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> lines = Lines(run.out);
    // The heading and nineteen lines after it. A new crop in the list changes this number.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Crop type      Extension  Plant parts (partIndex)");
    // The gap in the numbers is part of the check: Bananas go from 5 straight to 7, so the numbers
    // cannot come from counting the names.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Bananas        bna        0 Leaves, 1 Pseudostems, 2 Flowers, 3 Fruit, 4 Roots, "
                        "5 Corms/Rhizomes, 7 Suckers, 8 Weeds"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Sugar Cane     sgr        0 Leaves, 1 Stems, 2 Tiller, 3 Sett, 4 Sett Roots, 5 Shoot, "
                        "6 Shoot Roots, 7 Flower, 8 Seeds, 9 Weeds"),
              lines.end());
}

// The crop line of a dump follows the extension of the compiled file, as the empty scenario shows,
// for which no source ever named a crop.
TEST_F(ScenarioCheckTest, DumpNamesTheCropOfTheFile)
{
    folder_.Write("case.yaml", Source("Lettuce", "", ""));
    ASSERT_EQ(Run("compile case.yaml case.ltc").status, 0);
    ToolRun run = Run("dump case.ltc");
    // rfind with position 0 looks at the start only, so the crop must come first and the phrase
    // directly after it.
    EXPECT_EQ(run.out.rfind("crop: Lettuce\nphrase: Tipburn\n", 0), 0u) << run.out;
    // Written without the tool, straight from a new scenario, so nothing but the name .pot can
    // tell the crop.
    ASSERT_TRUE(WriteScenario(*CreateScenario(), folder_.Path("empty.pot")));
    // With nothing filled in, the crop line is the whole dump: fields that hold their starting
    // values are left out.
    EXPECT_EQ(Run("dump empty.pot").out, "crop: Potatoes\n");
}

}  // namespace
}  // namespace quil
