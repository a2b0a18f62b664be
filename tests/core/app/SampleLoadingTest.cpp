// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every bundled sample loads through the menus, and its pruned menu bar is
// the one on record in tests/data/menus. QUIL_UPDATE_GOLDEN=1 rewrites the
// records after a deliberate change; read the difference before committing.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "resources/CommandIds.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "support/MenuDescription.h"
#include "support/QuilSession.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::DescribeMenu;
using test::QuilSession;

// One row per test. `file` is a bare name: it is joined to QUIL_SAMPLES_BUILD_DIR to read the
// sample, compared with the session's scenarioFileName after loading, and used to name the menu
// record. `cropType` is the control checked in the scenario type dialog, and `caption` must match
// the window title exactly.
struct Sample {
    const char* file;
    int cropType;
    const char* caption;
};

// Rows with the same extension share crop type and caption, as the three .cur rows do. The part of
// each name before the dot must stay unique once its dashes are removed, because it becomes the
// test's name.
const Sample kSamples[] = {
    {"apple-scab.app", 170, "Apples Scenario"},
    {"potato-late-blight.pot", 175, "Potato Scenario"},
    {"strawberry-spider-mite.str", 176, "Strawberry Scenario"},
    {"strawberry-powdery-mildew.str", 176, "Strawberry Scenario"},
    {"cereal-take-all.crl", 171, "Cereal Scenario"},
    {"banana-burrowing-nematode.bna", 188, "Banana Scenario"},
    {"brassica-molybdenum.brs", 183, "Brassica Scenario"},
    {"pear-fire-blight.tre", 173, "Tree Crop Scenario"},
    {"cucumber-downy-mildew.cur", 179, "Curcurbit Scenario"},
    {"watermelon-fusarium-wilt.cur", 179, "Curcurbit Scenario"},
    {"sugarcane-white-leaf.sgr", 174, "Sugar Cane Scenario"},
    {"peanut-root-knot.pnt", 177, "Peanut Scenario"},
    {"bean-halo-blight.leg", 178, "Legume Scenario"},
    {"raspberry-spotted-wing-drosophila.bry", 180, "Berry Scenario"},
    {"blueberry-japanese-beetle.bry", 180, "Berry Scenario"},
    {"cotton-hormone-drift.cot", 172, "Cotton Scenario"},
    {"cotton-wilt-root-knot.cot", 172, "Cotton Scenario"},
    {"flower-spotted-wilt.flw", 181, "Flower Scenario"},
    {"pineapple-mealybug-wilt.pne", 182, "Pineapple Scenario"},
    {"onion-white-rot.blb", 184, "Bulb Scenario"},
    {"onion-neck-rot-store.blb", 184, "Bulb Scenario"},
    {"carrot-root-fly.rot", 185, "Root Crop Scenario"},
    {"lettuce-drop.ltc", 186, "Lettuce Scenario"},
    {"tomato-salt-burn.oth", 187, "Other Crop Scenario"},
    {"wheat-yellow-rust.crl", 171, "Cereal Scenario"},
    {"wheat-common-bunt.crl", 171, "Cereal Scenario"},
    {"apple-blossom-frost.app", 170, "Apples Scenario"},
    {"pumpkin-powdery-mildew.cur", 179, "Curcurbit Scenario"},
    {"plum-june-drop.tre", 173, "Tree Crop Scenario"},
    {"potato-verticillium-wilt.pot", 175, "Potato Scenario"},
    {"bean-manure-herbicide.leg", 178, "Legume Scenario"},
};

// Reads in binary so that line ends compare byte for byte. A file that cannot be opened gives an
// empty string, so a sample without a record fails as a menu mismatch and not with an error of its
// own.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SampleLoading : public QuilSession, public ::testing::WithParamInterface<Sample> {
protected:
    void SetUp() override
    {
        // The working folder belongs to the whole process, so the old one is kept for TearDown to
        // put back before other tests run.
        previous_ = fs::current_path();
        fs::current_path(QUIL_SAMPLES_BUILD_DIR);
        StartSignedIn();
    }
    void TearDown() override { fs::current_path(previous_); }

private:
    fs::path previous_;
};

TEST_P(SampleLoading, LoadsWithItsMenusCaptionAndInitialInformation)
{
    const Sample& sample = GetParam();
    // A crop may have several samples: the list shows each by its phrase.
    auto file = CreateScenario();
    // This direct read only finds out the phrase to pick from the list; the load under test goes
    // through the menu below.
    ASSERT_EQ(ReadScenario(*file, (fs::path(QUIL_SAMPLES_BUILD_DIR) / sample.file).string()), kReadDone);
    const std::string listed = file->phrase;
    std::string phrase;
    // The dialogs are scripted before the command that opens them. Their bodies run inside Choose,
    // so the locals they capture by reference are still alive and `phrase` is filled by the time
    // it is compared.
    platform.ExpectDialog(kScenarioTypeDialog, std::nullopt,
                          [&](ScriptedDialog& d) { d.Check(sample.cropType).Press(IDOK_CONTROL); });
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [&](ScriptedDialog& d) {
        d.SelectText(kScenarioList, listed);
        phrase = d.Text(kSelectedScenarioEdit);
        d.Press(IDOK_CONTROL);
    });
    platform.ExpectDialog(kInformationDialog, "Initial Scenario Information", [](ScriptedDialog& d) {
        EXPECT_FALSE(d.Text(401).empty());
        d.Press(IDOK_CONTROL);
    });
    Choose(cmd::LoadScenario);
    platform.ExpectScriptDone();

    // A failed load has to stop here, because the checks below go through the window's scenario.
    ASSERT_EQ(window->scenarioLoaded, 1);
    EXPECT_EQ(window->Caption(), sample.caption);
    EXPECT_EQ(window->session->scenarioFileName, sample.file);
    EXPECT_EQ(window->scenario->phrase, phrase);
    // A signed-in session starts with no actions, so loading the scenario is itself the first one
    // counted.
    EXPECT_EQ(window->session->actionCount, 1);

    // The record keeps the sample's extension: apple-scab.app is compared with apple-scab.app.txt.
    const fs::path golden = fs::path(QUIL_TEST_DATA_DIR) / "menus" / (std::string(sample.file) + ".txt");
    const std::string menus = DescribeMenu(MenuBar());
    // Being set is enough, whatever the value. The temporary stream closes at the end of its
    // statement, so the text is on disk before ReadFile reads it back for the comparison.
    if (std::getenv("QUIL_UPDATE_GOLDEN"))
        std::ofstream(golden, std::ios::binary) << menus;
    EXPECT_EQ(menus, ReadFile(golden)) << "menu bar of " << sample.file;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLoading, ::testing::ValuesIn(kSamples),
                         [](const auto& info) {
                             // GoogleTest takes no dashes or dots in a parameter name, so
                             // "potato-late-blight.pot" becomes "potatolateblight".
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace quil
