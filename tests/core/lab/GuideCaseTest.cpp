// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The guide's worked example, compiled by the toolkit, plays as the guide
// says: the head's Look unlocks its Cut Into and Collect, the soil's Look its
// Collect, and both reach the laboratory bench.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lab/LabSession.h"
#include "resources/CommandIds.h"

namespace quil {
namespace {

using test::LabSession;

// The test cuts a yaml block out of the guide, compiles it with the tool through the shell and
// plays the result by sending menu commands to the window. Each dialog is scripted before the
// command that opens it. The texts expected here come from the guide's example, so a change to its
// wording there must be matched here.
constexpr int kLettuceType = 186;
constexpr int kHead = 2;

// The first ```yaml block of the guide that holds the phrase.
std::string GuideExample(const std::string& phrase)
{
    // A file that cannot be opened gives no lines, so the result is the empty string that the test
    // asserts against.
    std::ifstream in(QUIL_GUIDE_PATH);
    std::string line;
    std::string block;
    bool inside = false;
    while (std::getline(in, line)) {
        // Fences are compared as whole lines, so an indented fence or one with a trailing space is
        // not recognised.
        if (!inside && line == "```yaml") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            // The newline makes the phrase match up to the end of its line: "Lettuce tipburn" does
            // not find "phrase: Lettuce tipburn late".
            if (block.find("phrase: " + phrase + "\n") != std::string::npos)
                return block;
            inside = false;
        } else if (inside) {
            block += line + "\n";
        }
    }
    return {};
}

class GuideCase : public LabSession {};

TEST_F(GuideCase, TheWorkedExamplePlays)
{
    const std::string source = GuideExample("Lettuce tipburn");
    ASSERT_FALSE(source.empty());
    folder.Write("tipburn.yaml", source);
    // The single quotes keep a tool path with spaces as one shell word. The file names are
    // relative, so the working directory must be the folder written to above.
    std::string compile = "'" QUIL_TOOL_PATH "' compile tipburn.yaml tipburn.ltc";
    ASSERT_EQ(std::system(compile.c_str()), 0);

    platform.ExpectDialog(kScenarioTypeDialog, std::nullopt,
                          [](ScriptedDialog& d) { d.Check(kLettuceType).Press(IDOK_CONTROL); });
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        d.SelectText(kScenarioList, "Lettuce tipburn").Press(IDOK_CONTROL);
    });
    platform.ExpectDialog(kInformationDialog, "Initial Scenario Information", [](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kFindingText).rfind("The grower calls", 0), 0u);
        d.Press(IDOK_CONTROL);
    });
    Choose(cmd::LoadScenario);
    platform.ExpectScriptDone();
    ASSERT_EQ(window->scenarioLoaded, 1);
    EXPECT_EQ(window->Caption(), "Lettuce Scenario");

    const TMenuItem* cutInto = window->Menu()->FindByCommand(cmd::FirstCutInto + kHead);
    ASSERT_NE(cutInto, nullptr);
    // Checked before the look, so that the later choice of the same command shows the look
    // unlocked it.
    EXPECT_TRUE(cutInto->greyed);
    EXPECT_TRUE(window->Menu()->FindByCommand(cmd::QuantitativeNematodes)->greyed);
    platform.ExpectDialog(kInformationDialog, "Examine Head Closely", [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    Choose(cmd::FirstLook + kHead);
    platform.ExpectDialog(kInformationDialog, "Examine Head - Cut Into", [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    Choose(cmd::FirstCutInto + kHead);
    Choose(cmd::FirstCollect + kHead);
    platform.ExpectDialog(kInformationDialog, "Examine Soil Closely", [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    Choose(cmd::ExamineSoil);
    Choose(cmd::CollectSoil);
    platform.ExpectScriptDone();

    EnterLab();
    EXPECT_EQ(Bench()->Control(kCollectedObjectsList)->Rows(), (std::vector<std::string>{"Head", "Soil"}));
}

}  // namespace
}  // namespace quil
