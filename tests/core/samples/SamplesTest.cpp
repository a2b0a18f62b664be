// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample scenarios as the build compiled them: each passes the toolkit's
// check, reads back with what its author meant, offers only what its crop's
// menu can reach, and together they use the whole scenario model. Each
// case's optimal route is played through the program to its debriefing.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CropMenus.h"
#include "Route.h"
#include "ScenarioSource.h"
#include "scenario/CropTypes.h"
#include "debrief/PointsToNote.h"
#include "field/CollectedLists.h"
#include "lab/LabBench.h"
#include "resources/CommandIds.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

namespace fs = std::filesystem;

// Both folders come from build definitions and must be absolute: RouteTest moves the process to
// kBuildDir and later to its results folder, and still reads sources and runs the tool through
// these paths afterwards. The build folder holds the compiled cases beside their media; the source
// folder holds the .yaml sources, README.md and the media folder.
const fs::path kBuildDir = QUIL_SAMPLES_BUILD_DIR;
const fs::path kSourceDir = QUIL_SAMPLES_SOURCE_DIR;

// Singled out of the commands 527 to 546 because not every crop's menu has it. A menu without the
// seed drill must not carry an answer to it, and a menu with it must.
constexpr int kSeedDrillCommand = 531;

// The plant parts of a crop's Action menu, its Weeds part (which has no
// "Cut Into") and whether its Other Observations offer the seed drill.
struct CropMenu {
    // Values of PlantPart::partIndex, which need not be contiguous: the banana menu goes from 5 to
    // 7.
    std::set<int> parts;
    // Also listed in parts, so a Look there is demanded like anywhere else; only the Cut Into
    // rules make an exception for this number.
    int weeds;
    // False for apples and potatoes only. It decides whether command 531 is forbidden or required.
    bool seedDrill;
};

// The sets are written by hand and are the reference that the compiled cases are held against, so
// a change of a crop's popups must be repeated here. One menu may serve several crop types, as
// kCommonMenu does for .cur, .bry, .flw, .rot and .oth files.
const CropMenu kApplesMenu{{0, 1, 2, 3, 4, 5, 6}, 6, false};
const CropMenu kPotatoMenu{{0, 1, 2, 3, 4, 5, 6, 7}, 7, false};
const CropMenu kStrawberryMenu{{0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, true};
const CropMenu kCerealMenu{{0, 1, 2, 3, 4, 5, 6}, 6, true};
// Part 6 is absent, so a banana case with anything recorded under 6 fails with "is on no popup",
// and no Look is asked for it.
const CropMenu kBananaMenu{{0, 1, 2, 3, 4, 5, 7, 8}, 8, true};
const CropMenu kBrassicaMenu{{0, 1, 2, 3, 4, 5, 6}, 6, true};
const CropMenu kCottonMenu{{0, 1, 2, 3, 4, 5, 6}, 6, true};
const CropMenu kTreeCropMenu{{0, 1, 2, 3, 4, 5, 6, 7}, 7, true};
const CropMenu kSugarCaneMenu{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, true};
const CropMenu kPeanutMenu{{0, 1, 2, 3, 4, 5, 6, 7}, 7, true};
const CropMenu kLegumeMenu{{0, 1, 2, 3, 4, 5, 6, 7}, 7, true};
const CropMenu kCommonMenu{{0, 1, 2, 3, 4, 5, 6}, 6, true};
const CropMenu kPineappleMenu{{0, 1, 2, 3, 4, 5, 6}, 6, true};
const CropMenu kBulbMenu{{0, 1, 2, 3, 4, 5, 6}, 6, true};
const CropMenu kLettuceMenu{{0, 1, 2, 3, 4, 5, 6, 7}, 7, true};

// What the author meant a case to hold, stated apart from its source, so that an accidental edit
// of the source shows up as a difference. The pointers refer to string literals and to the menus
// above, which live as long as the program.
struct SampleCase {
    // A name inside kBuildDir. The extension picks the crop type. The stem, with its hyphens
    // removed, becomes the test's name and also leads to the .yaml source, so two cases may not
    // share a stem even under different extensions.
    const char* file;
    const char* phrase;
    const CropMenu* menu;
    // 0 withholds the solution: the program then shows a message in place of the debriefing, and
    // the lessons of the route are looked for in the saved results only. At least one sample must
    // have 0, or TogetherUseTheWholeModel misses "solutionWithheld".
    std::int16_t solutionAvailable;
    std::int16_t sponsorGraphics;
    const char* cause;        // named in the solution text
    int cluePart;             // its look is the case's first important clue
    const char* cluePicture;  // the picture of that look
};

// A new case needs three things to pass: an entry here, a .yaml source with the same stem, and an
// entry in kRoutes. SampleSetTest compares these as sets, so the order of the entries is free. The
// size of the array is deduced from the list.
const std::array kSamples = {
    SampleCase{"apple-scab.app", "Spotty leaves and fruit", &kApplesMenu, 1, 1, "Venturia inaequalis", 0,
               "scab_leaf.rle"},
    SampleCase{"potato-late-blight.pot", "Potato crop collapsing", &kPotatoMenu, 1, 0, "Phytophthora infestans", 0,
               "blight_leaf.bmp"},
    SampleCase{"strawberry-spider-mite.str", "Bronzed strawberry beds", &kStrawberryMenu, 1, 0,
               "Tetranychus urticae", 0, "mite_leaf.bmp"},
    SampleCase{"cereal-take-all.crl", "Whiteheads in wheat", &kCerealMenu, 1, 0, "Gaeumannomyces tritici", 3,
               "takeall_plants.bmp"},
    SampleCase{"banana-burrowing-nematode.bna", "Bananas falling over", &kBananaMenu, 1, 0, "Radopholus similis", 4,
               "banana_roots.bmp"},
    SampleCase{"brassica-molybdenum.brs", "Strappy cauliflowers", &kBrassicaMenu, 0, 0, "Molybdenum deficiency", 0,
               "whiptail.bmp"},
    SampleCase{"pear-fire-blight.tre", "Pear shoots scorched", &kTreeCropMenu, 1, 0, "Erwinia amylovora", 1,
               "blight_shoot.bmp"},
    SampleCase{"cucumber-downy-mildew.cur", "Blotchy cucumber leaves", &kCommonMenu, 1, 0,
               "Pseudoperonospora cubensis", 0, "dm_leaf.bmp"},
    SampleCase{"sugarcane-white-leaf.sgr", "White, grassy cane", &kSugarCaneMenu, 1, 0,
               "sugarcane white leaf phytoplasma", 0, "swl_leaves.bmp"},
    SampleCase{"peanut-root-knot.pnt", "Patchy, stunted peanuts", &kPeanutMenu, 1, 0, "Meloidogyne arenaria", 6,
               "rkn_roots.bmp"},
    SampleCase{"bean-halo-blight.leg", "Haloed spots on beans", &kLegumeMenu, 1, 0,
               "Pseudomonas savastanoi pv. phaseolicola", 0, "halo_leaf.bmp"},
    SampleCase{"raspberry-spotted-wing-drosophila.bry", "Leaky raspberries", &kCommonMenu, 1, 0,
               "Drosophila suzukii", 4, "swd_fruit.bmp"},
    SampleCase{"cotton-hormone-drift.cot", "Strappy cotton leaves", &kCottonMenu, 1, 0, "2,4-D", 0,
               "drift_leaves.bmp"},
    SampleCase{"flower-spotted-wilt.flw", "Streaked chrysanthemums", &kCommonMenu, 1, 0,
               "Frankliniella occidentalis", 0, "flower_leaf.bmp"},
    SampleCase{"pineapple-mealybug-wilt.pne", "Red wilting pineapples", &kPineappleMenu, 1, 0,
               "Dysmicoccus brevipes", 0, "pineapple_plant.bmp"},
    SampleCase{"onion-white-rot.blb", "Onions collapsing", &kBulbMenu, 1, 0,
               "Stromatinia cepivora", 4, "onion_bulb.bmp"},
    SampleCase{"onion-neck-rot-store.blb", "Onions rotting in store", &kBulbMenu, 1, 0, "Botrytis aclada", 4,
               "neck_bulb.bmp"},
    SampleCase{"carrot-root-fly.rot", "Rusty tunnels in carrots", &kCommonMenu, 1, 0,
               "Psila rosae", 5, "carrot_roots.bmp"},
    SampleCase{"lettuce-drop.ltc", "Lettuces flopping flat", &kLettuceMenu, 1, 0,
               "Sclerotinia minor", 1, "lettuce_base.bmp"},
    SampleCase{"tomato-salt-burn.oth", "Scorched tomato leaves", &kCommonMenu, 1, 0,
               "Salt damage", 0, "salt_leaf.bmp"},
    SampleCase{"wheat-yellow-rust.crl", "Yellow patches in wheat", &kCerealMenu, 1, 0,
               "Puccinia striiformis", 0, "rust_leaf.bmp"},
    SampleCase{"wheat-common-bunt.crl", "Fishy-smelling wheat", &kCerealMenu, 1, 0, "Tilletia caries", 3,
               "bunt_ears.bmp"},
    SampleCase{"blueberry-japanese-beetle.bry", "Lace-eaten blueberries", &kCommonMenu, 1, 0,
               "Popillia japonica", 0, "popillia_leaf.bmp"},
    SampleCase{"watermelon-fusarium-wilt.cur", "Wilting watermelon vines", &kCommonMenu, 1, 0,
               "Fusarium oxysporum f. sp. niveum", 1, "fon_plant.bmp"},
    SampleCase{"strawberry-powdery-mildew.str", "Cupped strawberry leaves", &kStrawberryMenu, 0, 0,
               "Podosphaera aphanis", 0, "spm_leaf.bmp"},
    SampleCase{"cotton-wilt-root-knot.cot", "Yellow, wilting cotton", &kCottonMenu, 1, 0,
               "Meloidogyne incognita", 0, "fwrk_leaf.bmp"},
    SampleCase{"apple-blossom-frost.app", "Apple blossom dying", &kApplesMenu, 1, 0, "Spring frost", 4,
               "frost_flowers.bmp"},
    SampleCase{"pumpkin-powdery-mildew.cur", "White dust on pumpkins", &kCommonMenu, 1, 0, "Podosphaera xanthii",
               0, "pm_leaf.bmp"},
    SampleCase{"plum-june-drop.tre", "Plums dropping in June", &kTreeCropMenu, 1, 0, "June drop", 5,
               "plum_fruitlets.bmp"},
    SampleCase{"potato-verticillium-wilt.pot", "Potatoes dying early", &kPotatoMenu, 1, 0, "Verticillium dahliae",
               0, "vw_leaf.bmp"},
    SampleCase{"bean-manure-herbicide.leg", "Twisted French beans", &kLegumeMenu, 0, 0, "aminopyralid", 0,
               "amp_leaves.bmp"},
};

// GoogleTest finds this by argument-dependent lookup. Without it the parameter would be printed as
// the raw bytes of the struct, pointers included, which say nothing to a reader and can differ
// from run to run.
void PrintTo(const SampleCase& sample, std::ostream* out)
{
    *out << sample.file;
}

// Leaves the judgement of the result to the caller and hands the scenario back whatever the result
// was. EverySourceIsACompiledCase uses this form to report a case that was not compiled in its own
// words.
std::unique_ptr<Scenario> ReadSample(const char* file, std::int16_t& result)
{
    auto scenario = CreateScenario();
    result = ReadScenario(*scenario, (kBuildDir / file).string());
    return scenario;
}

// The check does not stop the test: after a failed read the caller goes on with whatever the
// scenario holds, so follow-on failures in the same test may only be echoes of this one.
std::unique_ptr<Scenario> ReadSample(const char* file)
{
    std::int16_t result = 0;
    auto scenario = ReadSample(file, result);
    EXPECT_EQ(result, kReadDone) << file;
    return scenario;
}

// The status stays -1 if the pipe could not be opened or the command did not end by a normal exit,
// so a comparison with 0 fails in those cases too.
struct ToolRun {
    int exitStatus = -1;
    std::string output;
};

// Runs the toolkit through the shell and gathers its standard output and standard error in one
// text, so that a failing test can print both. The arguments go into the command line as they are:
// callers put single quotes around their paths, which keeps a path with spaces in one piece.
ToolRun RunTool(const std::string& arguments)
{
    ToolRun run;
    std::string command = std::string("'") + QUIL_TOOL_PATH + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in several pieces, which the appending joins
    // again. Reading on to the end before pclose lets the tool write all its output without losing
    // its reader.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        run.output += buffer.data();
    // pclose waits for the command and gives a wait status, not the exit code: the code has to be
    // taken out with WEXITSTATUS, which means something only after WIFEXITED.
    int status = pclose(pipe);
    if (WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    return run;
}

// An empty part is found in every text. Tests that look for a text taken from a scenario therefore
// have to establish first that it is not empty.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The entries of a part that are worked on in the laboratory, and so depend on the part having
// been collected. Look, Cut Into and insects are left out, as they belong to the field. Only the
// presence of a list counts here, not how many records it has.
bool HasLaboratoryEntry(const PlantPart& part)
{
    return part.nutrients || part.pesticides || part.microscope || part.fungi || part.humidityChambers
        || part.nematodeExtraction || part.bacteria || part.viruses;
}

// Tells a part that the case uses from a bare record with an index and nothing else. The menu test
// passes over the latter, so such a record under an unlisted index does no harm.
bool HasContent(const PlantPart& part)
{
    return part.look || part.cutInto || part.insects || HasLaboratoryEntry(part);
}

// Visits the findings that are present, in the order of the list. Each item points at an optional,
// so *item asks whether the finding exists and **item is the finding itself. The insect's
// resistance is a ReferralList, not an InfoItem, and cannot be visited here.
void ForEachInsectItem(const InsectRecord& insect, const std::function<void(const InfoItem&)>& visit)
{
    for (const auto* item : {&insect.examine, &insect.sample, &insect.microscope, &insect.rearing,
                             &insect.identification})
        if (*item)
            visit(**item);
}

// Every finding of the scenario, wherever it stands.
void ForEachItem(const Scenario& scenario, const std::function<void(const InfoItem&)>& visit)
{
    // Referral lists are of another type and are passed over throughout, so whatever is built on
    // this walk, such as MediaNames and the "costed.finding" feature, looks at findings alone.
    for (const PlantPart& part : scenario.parts) {
        for (const auto* item : {&part.look, &part.cutInto, &part.microscope, &part.humidityChambers,
                                 &part.nematodeExtraction})
            if (*item)
                visit(**item);
        if (part.insects)
            for (const InsectRecord& insect : *part.insects)
                ForEachInsectItem(insect, visit);
        if (part.fungi)
            for (const FungusRecord& fungus : *part.fungi)
                for (const auto* item : {&fungus.examine, &fungus.pathogenicity, &fungus.identification})
                    if (*item)
                        visit(**item);
    }
    // The answers to menu commands stand in a plain list, where an item exists or does not, so
    // there is no optional to test as there is for the parts and the soil.
    for (const InfoItem& item : scenario.commandItems)
        visit(item);
    if (scenario.soil) {
        for (const auto* item : {&scenario.soil->examineClosely, &scenario.soil->examine,
                                 &scenario.soil->centrifugeFlotation, &scenario.soil->baermannFunnel})
            if (*item)
                visit(**item);
        if (scenario.soil->insects)
            for (const InsectRecord& insect : *scenario.soil->insects)
                ForEachInsectItem(insect, visit);
    }
}

// Gives each file name once, however many findings share the picture. The names are copied, so the
// set stays good after the scenario is gone, which callers that pass a temporary scenario rely on.
// An item without media holds kNotYetSelected, which is no file name and must not get in.
std::set<std::string> MediaNames(const Scenario& scenario)
{
    std::set<std::string> names;
    ForEachItem(scenario, [&](const InfoItem& item) {
        for (const std::string* name : {&item.pictureFile, &item.videoFile})
            if (*name != kNotYetSelected)
                names.insert(*name);
    });
    // The sponsor's images belong to the scenario and not to a finding. Left out here, they would
    // be reported as unused by EveryMediaFileIsNamed and would escape the check of bitmap formats.
    for (const std::string* name : {&scenario.startupImage, &scenario.logoImage})
        if (*name != kNotYetSelected)
            names.insert(*name);
    return names;
}

// The debriefing's reproaches left after a trainee's work: the important
// clues, of the records the points to note read, not obtained.
void ForEachMissedClue(const Scenario& scenario, const std::function<void(const std::string&)>& visit)
{
    // A clue counts as missed only if all four conditions hold: it exists, is marked important,
    // was not obtained, and has a text for that case. A clue whose reproach is empty is passed
    // over, since there would be nothing to show.
    auto item = [&](const std::optional<InfoItem>& clue) {
        if (clue && clue->importantClue && !clue->done && !clue->debriefNotCarriedOut.empty())
            visit(clue->debriefNotCarriedOut);
    };
    // The same rule for a referral, which keeps its state in "referred" where a finding has
    // "done".
    auto list = [&](const std::optional<ReferralList>& clue) {
        if (clue && clue->importantClue && !clue->referred && !clue->debriefNotCarriedOut.empty())
            visit(clue->debriefNotCarriedOut);
    };
    auto insects = [&](const std::optional<InsectList>& records) {
        if (records)
            for (const InsectRecord& insect : *records)
                for (const auto* clue : {&insect.examine, &insect.sample, &insect.microscope, &insect.rearing,
                                         &insect.identification})
                    item(*clue);
    };
    // The walk covers the findings and the four referral lists of each part, its insects and its
    // fungi. Resistance lists, the soil's referral lists and the answers to menu commands are not
    // visited, so a route is not held to clues there.
    for (const PlantPart& part : scenario.parts) {
        for (const auto* clue : {&part.look, &part.cutInto, &part.microscope, &part.humidityChambers,
                                 &part.nematodeExtraction})
            item(*clue);
        insects(part.insects);
        for (const auto* clue : {&part.nutrients, &part.pesticides, &part.bacteria, &part.viruses})
            list(*clue);
        if (part.fungi)
            for (const FungusRecord& fungus : *part.fungi)
                for (const auto* clue : {&fungus.examine, &fungus.pathogenicity, &fungus.identification})
                    item(*clue);
    }
    if (const auto& soil = scenario.soil) {
        for (const auto* clue : {&soil->examineClosely, &soil->examine, &soil->centrifugeFlotation,
                                 &soil->baermannFunnel})
            item(*clue);
        insects(soil->insects);
    }
}

// Has no state of its own: each test reads its case afresh from the build folder, so that one test
// may change a scenario without touching another.
class SampleTest : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleTest, PassesTheToolkitCheck)
{
    ToolRun run = RunTool("check '" + (kBuildDir / GetParam().file).string() + "'");
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // The leading ": " matters: "10 errors, 0 warnings" contains "0 errors, 0 warnings", but not
    // ": 0 errors, 0 warnings". The text is checked beside the exit status so that warnings fail
    // the test as well.
    EXPECT_TRUE(Contains(run.output, ": 0 errors, 0 warnings")) << run.output;
}

TEST_P(SampleTest, ReadsWithItsIntendedContent)
{
    const SampleCase& sample = GetParam();
    auto scenario = ReadSample(sample.file);
    EXPECT_EQ(scenario->phrase, sample.phrase);
    EXPECT_EQ(scenario->solutionAvailable, sample.solutionAvailable);
    EXPECT_EQ(scenario->sponsorGraphics, sample.sponsorGraphics);

    // Command 625 holds the solution. The pointer is null if the case has no such item, hence the
    // fatal check before its text is read.
    const InfoItem* solution = FindCommandItem(*scenario, 625);
    ASSERT_NE(solution, nullptr);
    // Only the name of the cause is looked for, letter by letter, so the rest of the solution may
    // be reworded without a change here.
    EXPECT_TRUE(Contains(solution->text, sample.cause)) << solution->text;
    for (int command : {626, 627, 628, 629, 630})
        EXPECT_NE(FindCommandItem(*scenario, command), nullptr) << "command " << command;

    // Ties the case to its key clue: the part exists, has a Look, and that Look shows the expected
    // picture and is marked important. The two fatal checks guard the dereferences that follow
    // them.
    const PlantPart* part = FindPart(*scenario, sample.cluePart);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->look);
    EXPECT_EQ(part->look->pictureFile, sample.cluePicture);
    EXPECT_EQ(part->look->importantClue, 1);
}

TEST_P(SampleTest, OffersOnlyWhatItsCropMenuReaches)
{
    const SampleCase& sample = GetParam();
    const CropMenu& menu = *sample.menu;
    auto scenario = ReadSample(sample.file);
    std::set<int> seen;
    // Each record is tested against what the popups can open. For example, an apple case may use
    // parts 0 to 6, with a Cut Into on 0 to 5 but not on 6, its Weeds part.
    for (const PlantPart& part : scenario->parts) {
        if (!HasContent(part))
            continue;
        const int number = part.partIndex;
        // insert gives false in "second" when the number was already there. A second record with
        // the same index would hold content that no trainee could open, because a lookup by index
        // stops at the other one.
        EXPECT_TRUE(seen.insert(number).second) << "a second part " << number << " is never found";
        EXPECT_TRUE(menu.parts.count(number)) << "part " << number << " is on no popup";
        EXPECT_TRUE(number != menu.weeds || !part.cutInto) << "the Weeds popup has no Cut Into";
        // Cut Into, Collect and Insects stay greyed until the part's Look.
        EXPECT_TRUE(part.look || !(part.cutInto || part.insects || HasLaboratoryEntry(part)))
            << "part " << number << " cannot be unlocked";
    }
    // Passes if the menu has the seed drill, whether or not the case answers it; that an answer
    // exists is asked separately by AnswersEveryQuestionItsMenusOffer.
    EXPECT_TRUE(menu.seedDrill || FindCommandItem(*scenario, kSeedDrillCommand) == nullptr);
    if (const auto& soil = scenario->soil) {
        // The soil follows the same unlocking rule as a plant part. These six entries need a soil
        // sample in the laboratory, so any of them, or soil insects, without examineClosely would
        // stay out of the trainee's reach.
        bool collectable = soil->examine || soil->nutrients || soil->pesticides || soil->centrifugeFlotation
                        || soil->baermannFunnel || soil->baiting;
        EXPECT_TRUE(soil->examineClosely || !(collectable || soil->insects))
            << "the soil's Collect and Insects need its Look";
    }
}

// Asks for the points to note twice from the same scenario, once with the key clue untouched and
// once with it marked as done, and expects exactly one of the clue's two texts each time.
TEST_P(SampleTest, DebriefingReportsTheKeyClue)
{
    auto scenario = ReadSample(GetParam().file);
    PlantPart* part = FindPart(*scenario, GetParam().cluePart);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->look);
    InfoItem& clue = *part->look;
    // An empty text would be found in any report, which would make the positive checks below
    // meaningless and the negative ones fail for the wrong reason.
    ASSERT_FALSE(clue.debriefCarriedOut.empty());
    ASSERT_FALSE(clue.debriefNotCarriedOut.empty());

    std::string untouched = CollectPointsToNote(*scenario, kWindowPointSeparator);
    EXPECT_TRUE(Contains(untouched, clue.debriefNotCarriedOut));
    EXPECT_FALSE(Contains(untouched, clue.debriefCarriedOut));

    // clue is a reference into the scenario, so this is what looking at the part leaves behind.
    // Nothing else changes between the two reports, so the difference comes from this flag alone.
    clue.done = 1;
    std::string looked = CollectPointsToNote(*scenario, kWindowPointSeparator);
    EXPECT_TRUE(Contains(looked, clue.debriefCarriedOut));
    EXPECT_FALSE(Contains(looked, clue.debriefNotCarriedOut));
}

// Test names may hold letters and digits but no hyphens, and must be unique: "apple-scab.app"
// becomes "applescab".
INSTANTIATE_TEST_SUITE_P(Samples, SampleTest, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<SampleCase>& info) {
                             std::string name = fs::path(info.param.file).stem().string();
                             std::erase(name, '-');
                             return name;
                         });

// The optimal route of a case, as its source's "route:" block writes it, in
// the toolkit's words ("Leaves > Look", "Soil > Baiting > 1 test"), played
// step by step as a trainee would take it. What the route must teach stays
// here, beside the program's own cost and clues, which the toolkit must agree
// with.
struct RouteLessons {
    // Must be the name of a sample in full, extension included: EveryCaseHasARouteThatIsPlayed
    // compares the two lists as sets and refuses a second route for the same file.
    const char* file;
    const CropMenu* menu;
    std::vector<std::string> lessons;     // phrases the points to note must hold after the route
    // Openings of important clues' texts for a trainee who left them out,
    // where the route's own text leaves them out too: a test the case
    // praises the trainee for not ordering, or a second confirmation.
    std::vector<std::string> leftOut = {};
};

// The lessons are matched as exact substrings, upper and lower case included, of the saved results
// and, where the solution is available, of the debriefing shown on screen. An entry of leftOut is
// compared with the beginning of a reproach, so it has to be quoted from the text's first word.
// Rewording a debriefing text in a source may therefore call for a change here.
const std::vector<RouteLessons> kRoutes = {
    {"apple-scab.app",
     &kApplesMenu,
     {"olive-green velvety spots with feathery margins", "distinct from the smooth band of frost russet",
      "pear-shaped olive conidia", "last year's leaf litter"},
     {"A humidity chamber was optional here", "A pathogenicity test was not needed here",
      "The slow-growing olive fungus on the plates"}},
    {"potato-late-blight.pot",
     &kPotatoMenu,
     {"water-soaked lesions with a white downy margin", "lemon-shaped sporangia", "late blight and not blackleg",
      "reddish-brown granular rot of tuber blight"},
     {"An overnight humidity chamber is the other quick confirmation", "The slow white isolate from the rye agar plates"}},
    {"strawberry-spider-mite.str",
     &kStrawberryMenu,
     {"silk webbing underneath", "two-spotted spider mites", "far above the action threshold",
      "identified as Tetranychus urticae"},
     {"A microscope look at the leaf undersides"}},
    {"cereal-take-all.crl",
     &kCerealMenu,
     {"premature ripening in patches", "black, rotted roots", "shiny black stem base of take-all",
      "runner hyphae on the roots were the key laboratory clue", "couch grass"}},
    {"banana-burrowing-nematode.bna",
     &kBananaMenu,
     {"few live roots with reddish-brown to black lesions", "cortical lesions with a white centre",
      "rules out Fusarium wilt and bacterial wilt", "far above damaging numbers", "distinct males of Radopholus"}},
    {"brassica-molybdenum.brs",
     &kBrassicaMenu,
     {"whiptail of molybdenum deficiency", "without the brown curds of boron deficiency", "no clubroot",
      "molybdenum far below the adequate range", "light, unlimed sandy soil"},
     {"Hormone herbicides also cause narrow, twisted leaves"}},
    {"pear-fire-blight.tre",
     &kTreeCropMenu,
     {"shepherd's crook", "ahead of the visible margin", "bacterial streaming", "confirmed Erwinia amylovora",
      "hawthorn is a host"}},
    {"cucumber-downy-mildew.cur",
     &kCommonMenu,
     {"signature of downy mildew", "lemon-shaped sporangia", "sporulate freely", "does not attack the fruit"}},
    {"sugarcane-white-leaf.sgr",
     &kSugarCaneMenu,
     {"white leaf, a phytoplasma disease", "proliferation typical of a phytoplasma", "cannot be cultured",
      "phloem-feeding vector", "spreading in the field as well as with the setts"}},
    {"peanut-root-knot.pnt",
     &kPeanutMenu,
     {"galls of the root itself", "nodules rub off", "identified Meloidogyne arenaria", "8,400 eggs a gram",
      "far above the risk threshold of 25", "drought on sandy ground did not explain them"}},
    {"bean-halo-blight.leg",
     &kLegumeMenu,
     {"wide lime-yellow halo", "not a virus mosaic", "bacteria streaming", "grew only an epiphyte",
      "found the halo blight bacterium in the seed"}},
    {"raspberry-spotted-wing-drosophila.bry",
     &kCommonMenu,
     {"lays in sound fruit", "46 larvae in 100 berries", "males with a dark", "saw-toothed ovipositor",
      "reared the maggots to adults", "wild hosts"}},
    {"cotton-hormone-drift.cot",
     &kCottonMenu,
     {"mark of a phenoxy herbicide", "growth-regulator symptoms", "grasses unharmed",
      "found 2,4-D in the young cotton leaves"}},
    {"flower-spotted-wilt.flw",
     &kCommonMenu,
     {"typical symptoms of a tospovirus", "found in every plant with symptoms", "not a wilt coming up from the roots",
      "ruled out in seconds", "the vector of the virus lives in the flowers", "carry the virus from plant to plant",
      "the main vector of tomato spotted wilt virus", "carry the virus from crop to crop",
      "a reservoir that the next crop would meet"}},
    {"pineapple-mealybug-wilt.pne",
     &kPineappleMenu,
     {"typical symptoms of mealybug wilt", "not the Phytophthora heart rot", "The virus and the mealybugs act together",
      "tended by ants sat on the stem base", "breeding fast", "a vector of the mealybug wilt viruses",
      "without ant control", "big-headed ants"}},
    {"onion-white-rot.blb",
     &kBulbMenu,
     {"point below ground", "is the sign of white rot", "confirmed in minutes", "a cheap confirmation",
      "why the plants pull up so easily", "lumps of foreign soil", "unfit for onions for many years"}},
    {"onion-neck-rot-store.blb",
     &kBulbMenu,
     {"the way neck rot gets into the bulb", "an untreated lot with no seed health test",
      "the disease was sown with the crop", "is neck rot and not basal rot",
      "smaller than those of common grey mould", "lifted and loaded wet"},
     {"A nematode test was not needed", "Plating the rotting necks was optional",
      "Bacterial tests were not needed"}},
    {"carrot-root-fly.rot",
     &kCommonMenu,
     {"damage below ground rather than", "typical damage of carrot root fly", "not the straight bore holes of wireworm",
      "legless larvae of a fly", "carrot root fly, Psila rosae", "Wireworms were rare"}},
    {"lettuce-drop.ltc",
     &kLettuceMenu,
     {"the typical picture of lettuce drop", "not the grower's bottom rot", "small black sclerotia is lettuce drop",
      "which can also infect from the air", "infecting from the air, in the wet end only",
      "shoot ascospores into the crop", "needs a break from lettuce"}},
    {"tomato-salt-burn.oth",
     &kCommonMenu,
     {"salt damage to the roots", "salt, not a deficiency", "ruled out, as the grower feared",
      "ruled out Fusarium wilt and crown and root rot", "cuts the water and calcium", "the root damage that salt causes",
      "more than twice the target", "its source in the over-strong feed"}},
    {"wheat-yellow-rust.crl",
     &kCerealMenu,
     {"stripes of yellow-orange pustules between the veins", "not of a nutrient shortage",
      "urediniospores of yellow rust", "no black stem base", "does not come from the roots"}},
    {"wheat-common-bunt.crl",
     &kCerealMenu,
     {"mark of bunt, not of head blight", "the grains are replaced by bunt balls", "smell of rotten fish",
      "also rule out Karnal bunt", "only a test can clear farm-saved seed",
      "forty times the threshold of 1 spore per seed", "nearly every ear of the plant bunted",
      "not take-all whiteheads"}},
    {"blueberry-japanese-beetle.bry",
     &kCommonMenu,
     {"five white hair tufts along each side", "enough to report a suspicion at once",
      "official laboratory, which confirmed Popillia japonica", "a beetle of hundreds of hosts",
      "customers' punnets", "where Japanese beetle lays its eggs"}},
    {"watermelon-fusarium-wilt.cur",
     &kCommonMenu,
     {"not recovering overnight", "too few to wilt plants", "a dark streak down one side of the crown",
      "brown water-conducting strands with sound pith", "not the bacterial wilt",
      "Fusarium oxysporum, with microconidia in false heads", "f. sp. niveum race 2"}},
    {"strawberry-powdery-mildew.str",
     &kStrawberryMenu,
     {"white felty growth beneath and purple blotches above", "conidia in chains, with fibrosin bodies",
      "0.3 spider mites a leaflet", "the achenes standing proud", "not the work of the strawberry tarsonemid mite"}},
    {"cotton-wilt-root-knot.cot",
     &kCottonMenu,
     {"wilting that does not recover overnight", "continuous dark brown discolouration of the wood",
      "grew Fusarium oxysporum and no Verticillium", "named race 1", "galls of root-knot nematode on the roots",
      "named Meloidogyne incognita"}},
    {"apple-blossom-frost.app",
     &kApplesMenu,
     {"typical picture of frost at bloom", "killed the part that becomes the fruit", "no sign of fire blight",
      "frost injury, which strikes leaves and flowers alike", "points to the weather", "not a pathogen"}},
    {"pumpkin-powdery-mildew.cur",
     &kCommonMenu,
     {"the mark of powdery mildew, not of downy mildew", "conidia with fibrosin bodies", "makes the handles wither",
      "the rinds are clean"}},
    {"plum-june-drop.tre",
     &kTreeCropMenu,
     {"the normal June drop", "no larva and no rot", "the trees shed the fruitlets themselves",
      "the trees still carry a big crop", "so the trees are not sick"}},
    {"potato-verticillium-wilt.pot",
     &kPotatoMenu,
     {"the mark of a vascular wilt", "a light brown ring in the vascular tissue",
      "verticillate conidiophores and dark microsclerotia", "so not blackleg", "stem-end browning",
      "the rotation must lengthen"}},
    {"bean-manure-herbicide.leg",
     &kLegumeMenu,
     {"the mark of a growth-regulator herbicide", "found aminopyralid in the young leaves",
      "point to a hormone-type herbicide"}},
};

// Keeps the listing of a parameter down to the case's file name, where GoogleTest would otherwise
// print raw bytes.
void PrintTo(const RouteLessons& route, std::ostream* out)
{
    *out << route.file;
}

// Swaps the crop's extension for that of the sources: "apple-scab.app" leads to "apple-scab.yaml"
// in the source folder.
fs::path SourceOf(const char* file)
{
    return kSourceDir / fs::path(file).replace_extension(".yaml");
}

// The route as the sample's source writes it, and as the toolkit plays it.
struct SourceRoute {
    // Stays empty if the source could not be parsed, which the route test refuses before it plays
    // anything.
    std::vector<RouteStep> steps;
    // The toolkit's own account of the route: total cost, clues obtained and points to note. It is
    // the other side of the comparison with the program's session.
    PlayedRoute played;
};

// Loads the source text and plays its route on the scenario built from that source, not on the
// compiled case. The program plays the compiled case, so their agreement also says that compiling
// changed nothing the route depends on.
SourceRoute ReadSourceRoute(const char* file)
{
    SourceRoute route;
    ScenarioSource source = LoadScenarioSource(test::TempFolder::ReadFile(SourceOf(file)));
    EXPECT_TRUE(source.parsed && source.crop) << file;
    EXPECT_TRUE(source.route.present) << SourceOf(file) << " has no route";
    // The expectations above do not stop the function, and PlayRoute needs both the scenario and
    // the crop, so a source that failed to load must leave here.
    if (!source.parsed || !source.crop)
        return route;
    route.steps = source.route.steps;
    route.played = PlayRoute(*source.scenario, *source.crop, route.steps);
    return route;
}

// Costs are kept as text. An empty text and "0" are free; any other text counts as a price, for
// which the tests expect the cost confirmation to appear.
bool IsFree(const std::string& cost)
{
    return cost.empty() || cost == "0";
}

// The crop type whose file mask the case's name matches.
const CropType* CropTypeOfFile(const fs::path& file)
{
    // "potato-late-blight.pot" gives the mask "*.pot", which must equal a table entry exactly. A
    // name that matches none gives null, which Load turns into a failure.
    const std::string mask = "*" + file.extension().string();
    for (const CropType& type : CropTypeTable())
        if (mask == type.fileMask)
            return &type;
    return nullptr;
}

using DialogActions = std::function<void(ScriptedDialog&)>;

// A route played through the program itself on the scripted platform: each
// step is the menu command, bench row or button that the trainee would
// choose, and every dialog it opens is answered as the trainee would answer
// it. A step the program does not offer, or one that opens something else
// than the step should, fails the test under the step's text.
class RouteTest : public test::QuilSession, public testing::WithParamInterface<RouteLessons> {
protected:
    // The current folder belongs to the whole process, so the old one is remembered before it is
    // changed. The move comes before the program starts, so that the session begins where the
    // cases lie.
    void SetUp() override
    {
        previous_ = fs::current_path();
        fs::current_path(kBuildDir);  // where the trainee finds the cases
        StartSignedIn();
    }
    // Runs after a failed test as well. Finish may have left the process inside the results
    // folder, which goes away with the fixture after this, so the process has to be out of it by
    // then.
    void TearDown() override { fs::current_path(previous_); }

    // Through the type and list dialogs, as the trainee loads a case.
    void Load(const RouteLessons& route)
    {
        // Has to succeed before anything else in the fixture is used: it sets crop_, which Words
        // dereferences, and gives the window its scenario. The phrase is read from the file first
        // because the list dialog offers the cases by phrase and not by file name.
        const CropType* type = CropTypeOfFile(route.file);
        ASSERT_NE(type, nullptr) << route.file << " matches no crop type";
        const std::string phrase = ReadSample(route.file)->phrase;
        // The answers are queued before the command is chosen, in the order in which the dialogs
        // open: the type, the list, then the case's opening information. They are run later, so
        // what they need is captured by value.
        platform.ExpectDialog(kScenarioTypeDialog, std::nullopt,
                              [=](ScriptedDialog& d) { d.Check(type->id).Press(IDOK_CONTROL); });
        platform.ExpectDialog(kScenarioListDialog, std::nullopt,
                              [=](ScriptedDialog& d) { d.SelectText(kScenarioList, phrase).Press(IDOK_CONTROL); });
        ExpectFinding();
        Choose(cmd::LoadScenario);
        platform.ExpectScriptDone();
        // These checks catch a list that opened another case than the one selected. Being fatal,
        // they end only this helper, so the test itself has to ask HasFatalFailure before it goes
        // on.
        ASSERT_EQ(window->scenarioLoaded, 1);
        ASSERT_EQ(Session().scenarioFileName, route.file);
        crop_ = CropOfFile(route.file);
        ASSERT_NE(crop_, nullptr);
    }

    // The source's step in the words Play takes: "look P", "cut P", "collect
    // P", "insect P N examine|sample|collect", "soil look|collect",
    // "soilinsect N ...", "command C", the laboratory's "microscope P",
    // "nutrients P TESTS", "fungus P N resistance TESTS", "soil baiting TESTS"
    // and so on (N counts from 1 as the dialogs do; a referral marks the
    // first TESTS of its list), "end" for the final diagnosis.
    std::string Words(const std::string& text) const
    {
        // Splits the step at " > ", three characters long: "Soil > Baiting > 1 test" becomes
        // "Soil", "Baiting" and "1 test". When no separator is left, end is npos and the rest of
        // the text is the last element.
        std::vector<std::string> path;
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find(" > ", start);
            path.push_back(text.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos)
                break;
            start = end + 3;
        }
        if (path == std::vector<std::string>{"Final Diagnosis"})
            return "end";
        // Gives the number as text, "2" for "Insect 2", or an empty string if the element is not
        // of that kind. The callers use the empty string as their "no".
        auto number = [](const std::string& element, const std::string& kind) {
            return element.starts_with(kind + " ") ? element.substr(kind.size() + 1) : std::string();
        };
        // "1 test" gives "1". Without a space the whole element is taken.
        auto tests = [](const std::string& count) { return count.substr(0, count.find(' ')); };
        const std::map<std::string, std::string> tasks = {
            {"Look", "look"}, {"Cut Into", "cut"}, {"Collect", "collect"}, {"Microscope", "microscope"},
            {"Humidity Chambers", "humidityChambers"}, {"Nematode Extraction", "nematodeExtraction"},
            {"Nutrient Analysis", "nutrients"}, {"Pesticide Residue", "pesticides"}, {"Bacterial Tests", "bacteria"},
            {"Virus Testing", "viruses"}, {"Examine", "examine"}, {"Sample", "sample"}, {"Rearing", "rearing"},
            {"Identification", "identification"}, {"Resistance", "resistance"}, {"Pathogenicity", "pathogenicity"},
            {"Centrifugal Flotation", "centrifugeFlotation"}, {"Baermann Funnel", "baermannFunnel"},
            {"Baiting", "baiting"}};
        // An unlisted name does not fail here but puts "unknown-" into the result. The test
        // searches the finished words for "unknown" and stops there, with the offending name in
        // its message.
        auto task = [&](const std::string& name) {
            auto found = tasks.find(name);
            return found == tasks.end() ? "unknown-" + name : found->second;
        };
        // Becomes "soil", the index of a plant part as text, or stays empty, which means that the
        // step is a menu item.
        std::string place;
        if (path[0] == "Soil")
            place = "soil";
        for (const CropPart& part : PlantParts(*crop_))
            if (part.name == path[0])
                place = std::to_string(part.index);
        if (place.empty()) {
            // A menu item, by the end of its menu path.
            for (const OfferedCommand& offered : InformationCommands(*crop_)) {
                // An offered command may name several menu paths, separated by "; ", and only the
                // first is compared. With a single path the search gives npos and the whole text
                // is taken.
                const std::string first = offered.where.substr(0, offered.where.find("; "));
                // The " > " in front makes the comparison start at a whole menu element: the step
                // "B > C" matches the path "A > B > C" but not "A > XB > C".
                if (first.ends_with(" > " + text))
                    return "command " + std::to_string(offered.command);
            }
            return "unknown";
        }
        std::string words;
        // Only a path of three or more elements can address a single insect or fungus, since the
        // element after the number has to name the task.
        const std::string insect = path.size() > 2 ? number(path[1], "Insect") : "";
        const std::string fungus = path.size() > 2 ? number(path[1], "Fungus") : "";
        if (!insect.empty())
            words = (place == "soil" ? "soilinsect " : "insect " + place + " ") + insect + " " + task(path[2]);
        else if (!fungus.empty())
            words = "fungus " + place + " " + fungus + " " + task(path[2]);
        else if (place == "soil")
            words = "soil " + task(path[1]);
        else
            words = task(path[1]) + " " + place;
        // One element more than the task needs is the number of tests: the third for a part or the
        // soil, the fourth after an insect or a fungus. So "Soil > Baiting > 1 test" ends as "soil
        // baiting 1", and, for a part with index 0, its "Insect 1 > Resistance > 2 tests" ends as
        // "insect 0 1 resistance 2".
        if (path.size() == (insect.empty() && fungus.empty() ? 3u : 4u))
            words += " " + tests(path.back());
        return words;
    }

    // The first word picks the branch and the stream is handed on, so each helper reads its own
    // words from where the previous reader stopped. Helpers move between field and laboratory by
    // themselves, which lets a route mix the two.
    void Play(const std::string& step)
    {
        std::istringstream words(step);
        std::string kind;
        words >> kind;
        if (kind == "end")
            return;  // Finish takes the final diagnosis
        if (kind == "command") {
            int command = 0;
            words >> command;
            PlayCommand(command);
        } else if (kind == "soil") {
            std::string what;
            words >> what;
            if (what == "look") {
                InField();
                ExpectFinding();
                Choose(cmd::ExamineSoil);
            } else if (what == "collect") {
                InField();
                // No dialog is expected: collecting soil or a plant part is silent, while
                // collecting an insect opens a dialog of its own.
                Choose(cmd::CollectSoil);
            } else {
                PlaySoil(what, words);
            }
        } else if (kind == "soilinsect") {
            PlayInsect(kSoilInsects, words);
        } else {
            // The part's index is added to the first command of a row of consecutive ids, so part
            // 4 is looked at with FirstLook + 4. The index must be the one of the crop's menu, as
            // Words supplies it.
            int part = -1;
            words >> part;
            if (kind == "collect") {
                InField();
                Choose(cmd::FirstCollect + part);
            } else if (kind == "look" || kind == "cut") {
                InField();
                ExpectFinding();
                Choose((kind == "look" ? cmd::FirstLook : cmd::FirstCutInto) + part);
            } else if (kind == "insect") {
                PlayInsect(part, words);
            } else {
                PlayPartProcedure(kind, part, words);
            }
        }
        // Each branch above that plays something comes through here, so a dialog that was scripted
        // but did not open is charged to this step and not to a later one.
        platform.ExpectScriptDone();
    }

    // The final diagnosis, then Show Solution: the results saved under a
    // name in the test's own folder, and the solution menu entered where the
    // case offers its debriefing. Gives the debriefing's text, if shown.
    std::string Finish(const std::string& cause)
    {
        // The final diagnosis is taken from the field, so a route that ended in the laboratory
        // leaves it first.
        InField();
        platform.ExpectDialog(kDiagnosisDialog, "Final Diagnosis", [=](ScriptedDialog& d) {
            d.Type(kDiagnosisEdit, cause).Type(kJustificationEdit, "As the route found.")
                .Type(kRecommendationEdit, "As the route recommends.").Press(IDOK_CONTROL);
        });
        Choose(cmd::FinalDiagnosis);
        // Has to come before Show Solution, which does the saving. The process stays in this
        // folder until TearDown, which is why later paths in the test must not be relative.
        fs::current_path(results_.Folder());  // results are saved in the current folder
        platform.ExpectDialog(kResultsNameDialog, "Enter User File Name",
                              [](ScriptedDialog& d) { d.Type(kResultsNameEdit, "route").Press(IDOK_CONTROL); });
        // The same choice follows but leads to different messages. With the solution withheld
        // there is no debriefing to open, and the text returned stays empty.
        const bool available = Loaded().solutionAvailable != 0;
        if (available)
            platform.ExpectMessage("Enter the solution menu?", "Solution", IDYES);
        else
            platform.ExpectMessage("Solution and Debriefing Information have not been made available!",
                                   "Solution Unavailable");
        Choose(cmd::ShowSolution);
        platform.ExpectScriptDone();
        std::string shown;
        if (available) {
            // Captures by reference, which holds because the dialog opens and closes within the
            // Choose below, while "shown" is still there.
            platform.ExpectDialog(kFeedbackDialog, "Solution and Feedback", [&](ScriptedDialog& d) {
                shown = d.Text(kFeedbackText);
                d.Press(IDOK_CONTROL);
            });
            Choose(cmd::SolutionAndFeedback);
            platform.ExpectScriptDone();
        }
        return shown;
    }

    // The name follows from the "route" typed in Finish, so this can be read only after Finish has
    // run.
    std::string SavedResults() const { return test::TempFolder::ReadFile(results_.Folder() / "route.qlm"); }

    // Both refer to what the program itself holds and changes as the route is played: costs and
    // collected things in the session, obtained findings in the scenario.
    TraineeSession& Session() { return *window->session; }
    Scenario& Loaded() { return *window->scenario; }

private:
    // Lies outside the part indices, so that the insect helpers can serve the soil as well. It has
    // to be tested for before an index is added to a command id.
    static constexpr int kSoilInsects = -1;

    void ExpectFinding()
    {
        platform.ExpectDialog(kInformationDialog, std::nullopt, [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    }

    // A costed finding: its cost confirmed first unless it is free.
    void ExpectCostedFinding(const InfoItem* item)
    {
        // A cost of "35" brings two dialogs, the confirmation and then the finding, while "0"
        // brings only the finding. A null item, where the case has nothing recorded, also counts
        // as free.
        if (item && !IsFree(item->cost))
            platform.ExpectDialog(kCostConfirmationDialog, "Cost of Procedure",
                                  [](ScriptedDialog& d) { d.Press(IDYES_CONTROL); });
        platform.ExpectDialog(kCostedInformationDialog, std::nullopt,
                              [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    }

    // A referral: the first `tests` of the list marked, the order sent and
    // its results read.
    void ExpectReferral(int selectionDialog, int tests)
    {
        // The selection is answered when it opens, since its rows are known only then. The results
        // dialog is queued behind it and follows once the order is sent.
        platform.ExpectDialog(selectionDialog, std::nullopt, [=](ScriptedDialog& d) {
            const std::vector<std::string> rows = d.Rows(kReferralList);
            EXPECT_GE(tests, 1);
            EXPECT_LE(static_cast<std::size_t>(tests), rows.size()) << "more tests than the list offers";
            // The second bound is needed because the expectations above do not stop the loop when
            // a step asks for more tests than there are rows. A row ending in "*" is marked
            // already and is not double-clicked: with the rows "A", "B*" and "C" and two tests,
            // only row 0 is.
            for (int row = 0; row < tests && row < static_cast<int>(rows.size()); ++row)
                if (!rows[row].ends_with('*'))
                    d.DoubleClick(kReferralList, row);
            d.Press(IDOK_CONTROL);
        });
        platform.ExpectDialog(kReferralResultsDialog, "Referral Results",
                              [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    }

    // Gives 0 if there is no number to read. That is no valid insect, fungus or count of tests, so
    // the checks of those ranges report it.
    static int Number(std::istringstream& words)
    {
        int number = 0;
        words >> number;
        return number;
    }

    // What a button of a procedures dialog obtains: a finding or a referral.
    struct Procedure {
        // Compared with the task word from Words. The view refers to a literal in the tables below
        // and so outlives the copies made of a Procedure.
        std::string_view name;
        int button;
        // An entry sets either this or referral, and a non-null referral is what makes a button
        // count as a referral. Both point into the loaded scenario, so a Procedure must not
        // outlast it.
        std::optional<InfoItem>* finding = nullptr;
        std::optional<ReferralList>* referral = nullptr;
        // Used only with a referral: the dialog in which its tests are marked.
        int selectionDialog = 0;

        // Null both for a referral and for a finding that the case does not have;
        // ExpectCostedFinding takes null as free.
        const InfoItem* Item() const { return finding && *finding ? &**finding : nullptr; }
    };

    // Returns a copy because the array behind the initializer list ends with the caller's
    // statement.
    static std::optional<Procedure> Named(std::initializer_list<Procedure> procedures, const std::string& what)
    {
        for (const Procedure& procedure : procedures)
            if (procedure.name == what)
                return procedure;
        return std::nullopt;
    }

    // Opens a bench row's procedures and takes the named one there.
    void OnBench(int list, const std::string& row, int proceduresDialog, const std::string& what,
                 std::initializer_list<Procedure> procedures, std::istringstream& words)
    {
        // Looks the task up before anything is opened, so a word that the bench row has no button
        // for fails with its name and not as a missing dialog.
        const std::optional<Procedure> found = Named(procedures, what);
        ASSERT_TRUE(found.has_value()) << "unknown step " << what;
        const Procedure procedure = *found;
        // A count follows in the words only for a referral. For a finding nothing is read.
        const int tests = procedure.referral ? Number(words) : 0;
        // These actions run while the procedures dialog is open: the dialogs behind the button are
        // scripted first, and only then is the button pressed.
        OpenOnBench(list, row, proceduresDialog, [=, this](ScriptedDialog& d) {
            if (procedure.referral)
                ExpectReferral(procedure.selectionDialog, tests);
            else
                ExpectCostedFinding(procedure.Item());
            d.Press(procedure.button);
        });
    }

    // Common to all work in the laboratory: enters it if necessary, finds the row, and closes the
    // procedures dialog with OK after "inside" has done its part.
    void OpenOnBench(int list, const std::string& row, int proceduresDialog, DialogActions inside)
    {
        EnterLab();
        // Checked again although EnterLab has its own check, because a fatal failure there returns
        // only from EnterLab.
        ASSERT_NE(Bench(), nullptr);
        const std::vector<std::string> rows = Bench()->Control(list)->Rows();
        // A row is missing if the route did not collect the thing first; an empty row text, from a
        // search without a hit, ends here too. The message lists what is on the bench.
        ASSERT_NE(std::find(rows.begin(), rows.end(), row), rows.end())
            << "\"" << row << "\" is not on the bench: " << testing::PrintToString(rows);
        platform.ExpectDialog(proceduresDialog, std::nullopt, [=](ScriptedDialog& d) {
            inside(d);
            d.Press(IDOK_CONTROL);
        });
        ScriptedDialog(platform, *Bench()).ClickText(list, row);
        platform.FlushDeletedWindows();
    }

    void PlayCommand(int command)
    {
        // Sorts the command by the place it is available: the weather record needs the laboratory,
        // the grower's answers work in either place, and the others are chosen in the field. A
        // question to the grower therefore does not send the trainee back out.
        const bool grower = command >= cmd::FirstGrowerAnswer && command <= cmd::LastGrowerAnswer;
        const bool quantitative = command >= 612 && command <= 614;
        if (command == cmd::ResearchWeather)
            EnterLab();  // the weather record is on the laboratory's menu
        else if (!grower)  // the grower answers the phone in the laboratory too
            InField();
        // Commands 612 to 614 are the assessments that may carry a cost, so they open the costed
        // dialog, with a confirmation where the price is not zero.
        if (quantitative)
            ExpectCostedFinding(FindCommandItem(Loaded(), command));
        else
            ExpectFinding();
        Choose(command);
    }

    // Gives null if there is no soil, no such part, no list of insects, or a number outside 1 to
    // Count. The pointer to the optional list lets a part and the soil share one range check.
    InsectRecord* Insect(int part, int number)
    {
        std::optional<InsectList>* insects = nullptr;
        if (part == kSoilInsects) {
            if (Loaded().soil)
                insects = &Loaded().soil->insects;
        } else if (PlantPart* found = FindPart(Loaded(), part)) {
            insects = &found->insects;
        }
        if (!insects || !*insects || number < 1 || number > (*insects)->Count())
            return nullptr;
        // Steps count insects from 1 and the list counts from 0, so insect 1 is At(0).
        return &(*insects)->At(number - 1);
    }

    // The Insects dialog of a part (or the soil) stepped to the insect, a
    // button pressed there.
    void InInsectsDialog(int part, int number, int button, std::function<void()> expectOpened)
    {
        // The dialog opens on the first insect, so insect 3 takes two presses of Next.
        InField();
        platform.ExpectDialog(kShowInsectsDialog, std::nullopt, [=](ScriptedDialog& d) {
            for (int i = 1; i < number; ++i)
                d.Press(kNextInsectButton);
            // Queued only now, just before the button that opens the next dialog is pressed.
            expectOpened();
            d.Press(button).Press(IDOK_CONTROL);
        });
        Choose(part == kSoilInsects ? cmd::SoilInsects : cmd::FirstInsects + part);
    }

    // Collecting, examining and sampling are done in the field through the Insects dialog; the
    // other tasks work on a collected insect at the bench.
    void PlayInsect(int part, std::istringstream& words)
    {
        const int number = Number(words);
        std::string what;
        words >> what;
        if (what == "collect") {
            InInsectsDialog(part, number, kCollectInsectButton, [this] {
                platform.ExpectDialog(kItemCollectedDialog, std::nullopt,
                                      [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
            });
            return;
        }
        if (what == "examine" || what == "sample") {
            InInsectsDialog(part, number, what == "examine" ? kExamineInsectButton : kSampleInsectButton,
                            [this] { ExpectFinding(); });
            return;
        }
        EnterLab();
        InsectRecord* insect = Insect(part, number);
        ASSERT_NE(insect, nullptr) << "no insect " << number << " there";
        std::string row;
        // Looks for the collected insect by the identity of its record, not by a name that two
        // insects could share, and takes its row text the way the bench writes it. If it was not
        // collected, row stays empty and OpenOnBench reports it.
        if (Session().collectedInsects)
            for (const CollectedInsect& held : *Session().collectedInsects)
                if (held.insect == insect)
                    row = InsectRowText(held);
        // Findings give their optional directly; the referral leaves that place null and adds its
        // own list and selection dialog.
        OnBench(kCollectedInsectsList, row, kInsectProceduresDialog, what,
                {{"microscope", kMicroscopeButton, &insect->microscope},
                 {"rearing", kInsectRearingButton, &insect->rearing},
                 {"identification", kPestIdentificationButton, &insect->identification},
                 {"resistance", kInsectResistanceButton, nullptr, &insect->resistance, kInsecticideReferralDialog}},
                words);
    }

    // Needs the part to have been collected by an earlier step. The row is found through the
    // record's address, as for insects, and its text is the name under which the part was
    // collected.
    void PlayPartProcedure(const std::string& kind, int number, std::istringstream& words)
    {
        PlantPart* part = FindPart(Loaded(), number);
        ASSERT_NE(part, nullptr) << "no part " << number;
        EnterLab();
        std::string row;
        if (Session().collectedObjects)
            for (const CollectedObject& held : *Session().collectedObjects)
                if (held.plantPart == part)
                    row = held.name;
        // The fungi lie one dialog deeper, behind the Agar Plates button, so they cannot go
        // through OnBench. The row has been found by now and is the same for both ways.
        if (kind == "fungus") {
            PlayFungus(*part, row, words);
            return;
        }
        OnBench(kCollectedObjectsList, row, kPlantProceduresDialog, kind,
                {{"microscope", kMicroscopeButton, &part->microscope},
                 {"humidityChambers", kHumidityChambersButton, &part->humidityChambers},
                 {"nematodeExtraction", kNematodeExtractionButton, &part->nematodeExtraction},
                 {"nutrients", kNutrientAnalysisButton, nullptr, &part->nutrients, kNutrientsReferralDialog},
                 {"pesticides", kPesticideResidueButton, nullptr, &part->pesticides, kPesticideReferralDialog},
                 {"bacteria", kBacterialTestsButton, nullptr, &part->bacteria, kBacteriaReferralDialog},
                 {"viruses", kVirusTestingButton, nullptr, &part->viruses, kVirusReferralDialog}},
                words);
    }

    // The agar plates opened, stepped to the fungus, and a button pressed there.
    void PlayFungus(PlantPart& part, const std::string& row, std::istringstream& words)
    {
        // The fungus number and the task come before any count of tests in the words, so they have
        // to be read in this order.
        const int number = Number(words);
        std::string what;
        words >> what;
        ASSERT_TRUE(part.fungi && number >= 1 && number <= part.fungi->Count()) << "no fungus " << number;
        FungusRecord& fungus = part.fungi->At(number - 1);
        const std::initializer_list<Procedure> procedures = {
            {"examine", kExamineFungusButton, &fungus.examine},
            {"pathogenicity", kPathogenicityButton, &fungus.pathogenicity},
            {"identification", kFungusIdentificationButton, &fungus.identification},
            {"resistance", kFungusResistanceButton, nullptr, &fungus.resistance, kFungicideReferralDialog}};
        const std::optional<Procedure> found = Named(procedures, what);
        ASSERT_TRUE(found.has_value()) << "unknown step " << what;
        const Procedure procedure = *found;
        const int tests = procedure.referral ? Number(words) : 0;
        // Three dialogs deep: the procedures open the plates, and the plates open the finding or
        // the referral. Each level scripts the next one just before it presses the button that
        // opens it. The procedure is captured by value, while its pointers lead into the loaded
        // scenario.
        OpenOnBench(kCollectedObjectsList, row, kPlantProceduresDialog, [=, this](ScriptedDialog& d) {
            platform.ExpectDialog(kFungiDialog, "Show Fungi", [=, this](ScriptedDialog& plates) {
                for (int i = 1; i < number; ++i)
                    plates.Press(kNextFungusButton);
                if (procedure.referral)
                    ExpectReferral(procedure.selectionDialog, tests);
                else
                    ExpectCostedFinding(procedure.Item());
                plates.Press(procedure.button).Press(IDOK_CONTROL);
            });
            d.Press(kAgarPlatesButton);
        });
    }

    void PlaySoil(const std::string& what, std::istringstream& words)
    {
        ASSERT_TRUE(Loaded().soil.has_value()) << "the case has no soil";
        SoilRecord& soil = *Loaded().soil;
        // Both nematode methods sit behind one bench button, and a further dialog asks which is
        // meant. That is why they do not fit the table below, where a button leads straight to its
        // result.
        if (what == "centrifugeFlotation" || what == "baermannFunnel") {
            const int method = what == "centrifugeFlotation" ? kCentrifugeFlotationButton : kBaermannFunnelButton;
            const std::optional<InfoItem>& found =
                what == "centrifugeFlotation" ? soil.centrifugeFlotation : soil.baermannFunnel;
            const InfoItem* item = found ? &*found : nullptr;
            // Two dialogs follow the same button, so both are scripted before it is pressed, the
            // choice of method ahead of the finding with its cost.
            OpenOnBench(kCollectedObjectsList, kSoilRow, kSoilProceduresDialog, [=, this](ScriptedDialog& d) {
                platform.ExpectDialog(kNematodeMethodsDialog, std::nullopt,
                                      [=](ScriptedDialog& methods) { methods.Press(method); });
                ExpectCostedFinding(item);
                d.Press(kSoilNematodeButton);
            });
            return;
        }
        // "examine" here is the examination of a collected sample on the bench; the Look at the
        // soil in the field is "soil look" and goes through Play.
        OnBench(kCollectedObjectsList, kSoilRow, kSoilProceduresDialog, what,
                {{"examine", kSoilExamineButton, &soil.examine},
                 {"nutrients", kSoilNutrientsButton, nullptr, &soil.nutrients, kNutrientsReferralDialog},
                 {"pesticides", kSoilPesticidesButton, nullptr, &soil.pesticides, kPesticideReferralDialog},
                 {"baiting", kBaitingButton, nullptr, &soil.baiting, kBaitingReferralDialog}},
                words);
    }

    // The field again, from the laboratory: only the quantitative
    // assessments are still open there.
    void InField()
    {
        // Does nothing in the field, so every field step can call it without knowing where the
        // step before it ended.
        if (!window->labWindow)
            return;
        Choose(cmd::ExitLab);
        ASSERT_EQ(window->labWindow, nullptr);
    }

    // Into the laboratory; on the first visit, everything the route works on
    // there is collected first, as the field closes behind the trainee.
    void EnterLab()
    {
        // Steps in the laboratory that follow one another stay there, so the dialogs on entering
        // are expected only when the trainee really comes in from the field.
        if (window->labWindow)
            return;
        // Asked on the first entry only. The flag is the program's own, so a route that returns to
        // the laboratory expects no second preliminary diagnosis.
        if (!window->preliminaryEntered) {
            platform.ExpectDialog(kDiagnosisDialog, "Preliminary Diagnosis", [](ScriptedDialog& d) {
                d.Type(kDiagnosisEdit, "From the field").Press(IDOK_CONTROL);
            });
        }
        // Expected on every entry, but only where the case has this information. It is queued
        // behind the preliminary diagnosis because it opens after it.
        if (FindCommandItem(Loaded(), cmd::InitialLabInformation))
            ExpectFinding();
        Choose(cmd::GoLab);
        ASSERT_NE(Bench(), nullptr) << "no lab bench";
    }

    // Null when no laboratory window is open or when the window is not a LabBench, so callers
    // check it before use.
    LabBench* Bench() const { return dynamic_cast<LabBench*>(window->labWindow); }

    // One for each test, so that the fixed name "route" cannot meet a file of another case.
    test::TempFolder results_;
    fs::path previous_;
    // Null until Load has succeeded.
    const CropType* crop_ = nullptr;
};

// The route is playable in the program, costs what its text says, and leaves
// the trainee with the debriefing's praise only: no important clue
// reproaches a trainee who took it.
TEST_P(RouteTest, TheOptimalRouteReachesTheSolutionAndTheLessons)
{
    const RouteLessons& route = GetParam();
    const SourceRoute source = ReadSourceRoute(route.file);
    ASSERT_FALSE(source.steps.empty()) << route.file;
    Load(route);
    if (HasFatalFailure())
        return;
    // The trace adds the source file, the line and the text of the step to each failure inside the
    // loop, which would otherwise point only into the helpers.
    for (const RouteStep& step : source.steps) {
        SCOPED_TRACE(SourceOf(route.file).filename().string() + ":" + std::to_string(step.line) + ": step \""
                     + step.text + "\"");
        const std::string words = Words(step.text);
        ASSERT_EQ(words.find("unknown"), std::string::npos) << words;
        Play(words);
        if (HasFailure())
            return;  // later steps would only repeat the fault
    }
    const InfoItem* solution = FindCommandItem(Loaded(), cmd::SolutionItem);
    ASSERT_NE(solution, nullptr);
    // Types the first sentence of the solution as the trainee's diagnosis, up to but not including
    // the first full stop; a text without one is typed whole.
    const std::string shown = Finish(solution->text.substr(0, solution->text.find('.')));
    // The toolkit's play of the route agrees with the program's.
    const int cost = Session().totalCost;
    EXPECT_TRUE(source.played.Playable());
    EXPECT_EQ(source.played.total, cost) << "quil-scenario route prices the route otherwise";
    std::vector<bool> obtained;
    // The two lists are compared by position, so both plays have to go through the important clues
    // in the same order, and a difference in their number fails as well.
    WalkImportantClues(Loaded(), [&](const ImportantClue& clue) { obtained.push_back(clue.obtained); });
    std::vector<bool> toolkit;
    for (const RouteClue& clue : source.played.clues)
        toolkit.push_back(clue.obtained);
    EXPECT_EQ(toolkit, obtained) << "quil-scenario route obtains other clues";
    EXPECT_EQ(source.played.pointsToNote, CollectPointsToNote(Loaded(), kReportPointSeparator));
    // Runs the toolkit as its own process too, so that its command line and printed total are
    // tested along with the function called above.
    const ToolRun run = RunTool("route '" + SourceOf(route.file).string() + "'");
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // The line breaks on both sides hold the number in: a cost of 12 must not be satisfied by a
    // printed 120.
    EXPECT_TRUE(Contains(run.output, "\nTotal cost: $" + std::to_string(cost) + "\n")) << run.output;

    const InfoItem* text = FindCommandItem(Loaded(), cmd::OptimalRouteItem);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(Contains(text->text, "$" + std::to_string(cost))) << text->text;
    for (int command : {cmd::RecommendedActionItem, cmd::GeneralFeedbackItem})
        EXPECT_NE(FindCommandItem(Loaded(), command), nullptr) << "command " << command;

    const std::string saved = SavedResults();
    // The results file ends its lines with a carriage return and a line feed, and here too the
    // line end keeps a longer number from matching.
    EXPECT_TRUE(Contains(saved, "ACCUMULATED COSTS:   $ " + std::to_string(cost) + "\r\n"))
        << "the saved results give another cost";
    for (const std::string& lesson : route.lessons) {
        EXPECT_TRUE(Contains(saved, lesson)) << "the saved points to note lack: " << lesson;
        // Without an available solution "shown" is empty, so only the saved results can carry the
        // lesson.
        if (Loaded().solutionAvailable) {
            EXPECT_TRUE(Contains(shown, lesson)) << "the debriefing lacks: " << lesson;
        }
    }
    // Runs after the whole route, when the scenario's flags say what was obtained. The return
    // inside the visitor excuses this one clue and lets the walk go on to the next.
    ForEachMissedClue(Loaded(), [&](const std::string& notCarriedOut) {
        for (const std::string& left : route.leftOut)
            if (notCarriedOut.starts_with(left))
                return;
        ADD_FAILURE() << "the route misses a clue: " << notCarriedOut;
        // Asked only for a clue already reported as missed: it tells whether the saved results
        // name the omission.
        EXPECT_TRUE(Contains(saved, notCarriedOut)) << "and the results do not even say so";
    });
}

// A case with a route answers whatever the trainee can ask: every question
// and observation of the crop's menus, and a Look and a Cut Into for every
// plant part (the Weeds popup has no Cut Into).
TEST_P(RouteTest, AnswersEveryQuestionItsMenusOffer)
{
    const RouteLessons& route = GetParam();
    const CropMenu& menu = *route.menu;
    auto scenario = ReadSample(route.file);
    // Comes to 25 commands where the menu has the seed drill, 20 from the range and 5 single ones,
    // and to 24 for apples and potatoes.
    std::vector<int> commands;
    for (int command = 527; command <= 546; ++command)
        if (command != kSeedDrillCommand || menu.seedDrill)
            commands.push_back(command);
    for (int command : {612, 613, 614, 623, 624})
        commands.push_back(command);
    for (int command : commands)
        EXPECT_NE(FindCommandItem(*scenario, command), nullptr) << "command " << command << " is not answered";
    for (int number : menu.parts) {
        const PlantPart* part = FindPart(*scenario, number);
        // Fatal because the record is read next, so the first missing part ends the test and hides
        // the later ones.
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->look) << "part " << number << " has no Look";
        EXPECT_TRUE(number == menu.weeds || part->cutInto) << "part " << number << " has no Cut Into";
    }
}

// The README's entry for the case gives the cost that the route charges.
TEST_P(RouteTest, ReadmeGivesTheRoutesCost)
{
    const RouteLessons& route = GetParam();
    const std::string readme = test::TempFolder::ReadFile(kSourceDir / "README.md");
    // The bracket and the backquote before the name pick out the case's own entry from a plain
    // mention elsewhere in the text.
    const std::size_t entry = readme.find(std::string("(`") + route.file + "`");
    ASSERT_NE(entry, std::string::npos) << route.file << " is not described";
    // The entry ends at the first blank line, or at the end of the file if none follows. This
    // keeps the search from finding the cost of the next case.
    const std::size_t end = readme.find("\n\n", entry);
    // Markdown wraps its lines anywhere, so the paragraph is read as one line.
    std::string paragraph = readme.substr(entry, end == std::string::npos ? std::string::npos : end - entry);
    // Without this, a phrase wrapped as "Optimal" and "route:" on two lines would not be found.
    std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
    const std::string cost = "Optimal route: $" + std::to_string(ReadSourceRoute(route.file).played.total);
    const std::size_t at = paragraph.find(cost);
    ASSERT_NE(at, std::string::npos) << paragraph;
    const std::size_t after = at + cost.size();
    // Refuses a longer number: a cost of 12 must not be satisfied by "$125". The cast is needed
    // because isdigit is undefined for the negative values that a plain char can take in text
    // beyond ASCII.
    EXPECT_TRUE(after == paragraph.size() || !std::isdigit(static_cast<unsigned char>(paragraph[after])))
        << paragraph;
}

INSTANTIATE_TEST_SUITE_P(Samples, RouteTest, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<RouteLessons>& info) {
                             std::string name = fs::path(info.param.file).stem().string();
                             std::erase(name, '-');
                             return name;
                         });

TEST(SampleSetTest, EverySourceIsACompiledCase)
{
    std::set<std::string> sources;
    // Only .yaml files count, so README.md and the media folder can stand beside them.
    for (const auto& entry : fs::directory_iterator(kSourceDir))
        if (entry.path().extension() == ".yaml")
            sources.insert(entry.path().stem().string());
    std::set<std::string> cases;
    for (const SampleCase& sample : kSamples) {
        cases.insert(fs::path(sample.file).stem().string());
        std::int16_t result = 0;
        ReadSample(sample.file, result);
        EXPECT_EQ(result, kReadDone) << sample.file << " was not compiled";
    }
    // Fails in both directions: for a source that has no entry in kSamples, and for an entry whose
    // source is gone.
    EXPECT_EQ(sources, cases);
}

TEST(SampleSetTest, EveryCaseHasARouteThatIsPlayed)
{
    std::set<std::string> cases;
    for (const SampleCase& sample : kSamples)
        cases.insert(sample.file);
    std::set<std::string> routes;
    // insert reports a repeat, which the comparison of the sets below could not show.
    for (const RouteLessons& route : kRoutes)
        EXPECT_TRUE(routes.insert(route.file).second) << route.file << " has two routes";
    EXPECT_EQ(routes, cases);
}

// The compression field of a device-independent bitmap: 1 for 8-bit and 2
// for 4-bit run-length encoding.
struct BitmapHeader {
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
};

// Reads just the first 34 bytes, which reach to the end of the compression field. A shorter file,
// or one that does not begin with "BM", gives false and leaves the header as it was.
bool ReadBitmapHeader(const fs::path& path, BitmapHeader& header)
{
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 34> bytes{};
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size()) || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    // Numbers in a bitmap are stored low byte first: the bytes 8 and 0 give 8 bits per pixel.
    header.bitsPerPixel = static_cast<std::uint16_t>(bytes[28] | bytes[29] << 8);
    // The top byte is widened to unsigned before its shift, since a value of 128 or more moved up
    // by 24 would not fit a signed int.
    header.compression = bytes[30] | bytes[31] << 8 | bytes[32] << 16 | static_cast<std::uint32_t>(bytes[33]) << 24;
    return true;
}

TEST(SampleSetTest, MediaAreWhatTheirNamesSay)
{
    std::set<std::uint32_t> compressions;
    for (const SampleCase& sample : kSamples) {
        // The scenario is a temporary that is gone before the loop starts. This works because
        // MediaNames returns a set of its own, which the loop keeps alive.
        for (const std::string& name : MediaNames(*ReadSample(sample.file))) {
            fs::path path = kBuildDir / name;
            std::string extension = path.extension().string();
            if (extension == ".rle" || extension == ".bmp") {
                BitmapHeader header;
                ASSERT_TRUE(ReadBitmapHeader(path, header)) << name << " is not a bitmap";
                // A .bmp must be uncompressed, and an .rle must pair its compression with the
                // matching depth: 1 with 8 bits or 2 with 4. Other media are judged by their
                // extension alone and are not opened.
                if (extension == ".bmp") {
                    EXPECT_EQ(header.compression, 0u) << name;
                } else {
                    EXPECT_TRUE((header.compression == 1 && header.bitsPerPixel == 8)
                                || (header.compression == 2 && header.bitsPerPixel == 4))
                        << name << " is not run-length compressed";
                }
                compressions.insert(header.compression);
            } else {
                EXPECT_TRUE(extension == ".gif" || extension == ".avi") << name;
            }
        }
    }
    // Taken together, the samples have to show uncompressed bitmaps and both kinds of run-length
    // encoding, and nothing else. Replacing the only picture of a kind therefore fails here,
    // although each file passes by itself.
    EXPECT_EQ(compressions, (std::set<std::uint32_t>{0, 1, 2}));
}

TEST(SampleSetTest, EveryMediaFileIsNamed)
{
    // The other direction of the media check: each file in the source's media folder must be named
    // by at least one case. The names are compared without a folder and with upper and lower case
    // kept apart.
    std::set<std::string> named;
    for (const SampleCase& sample : kSamples)
        named.merge(MediaNames(*ReadSample(sample.file)));
    for (const auto& entry : fs::directory_iterator(kSourceDir / "media"))
        EXPECT_TRUE(named.count(entry.path().filename().string())) << entry.path().filename() << " is unused";
}

// What a sample uses, by the name of the model's field or command.
void AddFeatures(const Scenario& scenario, std::set<std::string>& features)
{
    // Adds to a set shared by all samples, so one case is enough for a feature to count as used.
    // The names must be spelled as in the expected list of TogetherUseTheWholeModel, since text is
    // all that connects them.
    auto add = [&](bool present, const std::string& name) {
        if (present)
            features.insert(name);
    };
    // The prefix keeps the insects of plant parts apart from those of the soil, as
    // "part.insect.examine" and "soil.insect.examine".
    auto addInsects = [&](const std::optional<InsectList>& insects, const std::string& where) {
        if (!insects)
            return;
        for (const InsectRecord& insect : *insects) {
            add(insect.examine.has_value(), where + ".examine");
            add(insect.sample.has_value(), where + ".sample");
            add(insect.microscope.has_value(), where + ".microscope");
            add(insect.rearing.has_value(), where + ".rearing");
            add(insect.identification.has_value(), where + ".identification");
            add(insect.resistance.has_value(), where + ".resistance");
        }
    };
    for (const PlantPart& part : scenario.parts) {
        add(part.look.has_value(), "part.look");
        add(part.cutInto.has_value(), "part.cutInto");
        add(part.microscope.has_value(), "part.microscope");
        add(part.humidityChambers.has_value(), "part.humidityChambers");
        add(part.nematodeExtraction.has_value(), "part.nematodeExtraction");
        add(part.nutrients.has_value(), "part.nutrients");
        add(part.pesticides.has_value(), "part.pesticides");
        add(part.bacteria.has_value(), "part.bacteria");
        add(part.viruses.has_value(), "part.viruses");
        addInsects(part.insects, "part.insect");
        if (part.fungi)
            for (const FungusRecord& fungus : *part.fungi) {
                add(fungus.examine.has_value(), "fungus.examine");
                add(fungus.pathogenicity.has_value(), "fungus.pathogenicity");
                add(fungus.identification.has_value(), "fungus.identification");
                add(fungus.resistance.has_value(), "fungus.resistance");
            }
    }
    if (const auto& soil = scenario.soil) {
        add(soil->examineClosely.has_value(), "soil.examineClosely");
        add(soil->examine.has_value(), "soil.examine");
        add(soil->centrifugeFlotation.has_value(), "soil.centrifugeFlotation");
        add(soil->baermannFunnel.has_value(), "soil.baermannFunnel");
        add(soil->nutrients.has_value(), "soil.nutrients");
        add(soil->pesticides.has_value(), "soil.pesticides");
        add(soil->baiting.has_value(), "soil.baiting");
        addInsects(soil->insects, "soil.insect");
    }
    for (const InfoItem& item : scenario.commandItems) {
        // An answer is recorded by its number, "command.612" for instance, and a second time under
        // "costed." if it has a price other than "0".
        features.insert("command." + std::to_string(item.commandId));
        add(!item.cost.empty() && item.cost != "0", "costed.command." + std::to_string(item.commandId));
    }
    ForEachItem(scenario, [&](const InfoItem& item) {
        // Needs one finding that is important and has both debriefing texts; two findings with one
        // text each do not add up to it.
        add(item.importantClue != 0 && !item.debriefCarriedOut.empty() && !item.debriefNotCarriedOut.empty(),
            "clue.bothTexts");
        add(!item.cost.empty() && item.cost != "0", "costed.finding");
    });
    // Recorded by extension, the dot included, which gives names such as "media.bmp".
    for (const std::string& name : MediaNames(scenario))
        features.insert("media" + fs::path(name).extension().string());
    // The flag alone is not enough: both images must have been chosen as well.
    add(scenario.sponsorGraphics != 0 && scenario.startupImage != kNotYetSelected
            && scenario.logoImage != kNotYetSelected,
        "sponsorGraphics");
    add(scenario.solutionAvailable == 0, "solutionWithheld");
    add(!scenario.author.empty(), "author");
    add(!scenario.acknowledgements.empty(), "acknowledgements");
}

TEST(SampleSetTest, TogetherUseTheWholeModel)
{
    // The least that the samples must use between them. The comparison goes one way only, so a
    // feature that AddFeatures finds but that is not listed here, such as "soil.insect.sample", is
    // allowed and not demanded.
    std::set<std::string> expected = {
        "part.look", "part.cutInto", "part.microscope", "part.humidityChambers", "part.nematodeExtraction",
        "part.nutrients", "part.pesticides", "part.bacteria", "part.viruses",
        "part.insect.examine", "part.insect.sample", "part.insect.microscope", "part.insect.rearing",
        "part.insect.identification", "part.insect.resistance",
        "fungus.examine", "fungus.pathogenicity", "fungus.identification", "fungus.resistance",
        "soil.examineClosely", "soil.examine", "soil.centrifugeFlotation", "soil.baermannFunnel",
        "soil.nutrients", "soil.pesticides", "soil.baiting", "soil.insect.examine", "soil.insect.identification",
        "costed.command.612", "costed.command.613", "costed.command.614",
        "clue.bothTexts", "costed.finding", "media.bmp", "media.rle", "media.gif", "media.avi",
        "sponsorGraphics", "solutionWithheld", "author", "acknowledgements"};
    // Includes the seed drill's 531, which only a crop whose menu offers it can supply.
    for (int command = 527; command <= 546; ++command)
        expected.insert("command." + std::to_string(command));
    for (int command = 612; command <= 614; ++command)
        expected.insert("command." + std::to_string(command));
    for (int command = 623; command <= 630; ++command)
        expected.insert("command." + std::to_string(command));

    std::set<std::string> used;
    for (const SampleCase& sample : kSamples)
        AddFeatures(*ReadSample(sample.file), used);
    // Gathered before the check, so that a single failure names everything that is unused.
    std::vector<std::string> missing;
    for (const std::string& feature : expected)
        if (!used.count(feature))
            missing.push_back(feature);
    EXPECT_TRUE(missing.empty()) << "unused: " << testing::PrintToString(missing);
}

}  // namespace
}  // namespace quil
