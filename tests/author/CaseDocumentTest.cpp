// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's view of a case agrees with the toolkit: the same findings as
// "quil-scenario check", the menus pruned by the program's rules, every route
// step of the samples reachable from the menu tree, and places named as the
// trainee reads them.

#include <gtest/gtest.h>

#include "AuthorTestSupport.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "CaseDocument.h"
#include "Route.h"
#include "SourceEdit.h"
#include "TutorNames.h"

namespace quil {
namespace {

void ForEachNode(const OutlineNode& node, const std::function<void(const OutlineNode&)>& visit)
{
    visit(node);
    for (const OutlineNode& child : node.children)
        ForEachNode(child, visit);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What the toolkit's check prints for a source, one finding a line.
std::vector<std::string> ToolFindings(const std::filesystem::path& source, const std::filesystem::path& media)
{
    std::vector<std::string> lines;
    const std::string command = std::string("'") + QUIL_TOOL_PATH + "' check --media '" + media.string() + "' '"
        + source.string() + "' 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    char buffer[4096];
    std::string text;
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    pclose(pipe);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CaseDocument, FindsWhatCheckFindsInEverySampleAndItsFaultyCopies)
{
    const test::TempFolder temp;  // its own: other builds may run these tests at the same time
    const std::filesystem::path& folder = temp.Folder();
    const std::filesystem::path media = std::filesystem::path(QUIL_SAMPLES_SOURCE_DIR) / "media";
    for (const auto& sample : SampleSources()) {
        SCOPED_TRACE(sample.filename().string());
        const std::string original = ReadFile(sample);
        // The sample, and copies with faults of several kinds written into them.
        std::vector<std::string> sources = {original};
        const ScenarioSource loaded = LoadScenarioSource(original);
        for (const auto& [path, line] : loaded.lines) {
            if (path.ends_with(".cost") && sources.size() < 2)
                sources.push_back(SetSourceText(original, path, "$5").source);
            if (path.ends_with("look.text") && sources.size() < 3)
                sources.push_back(SetSourceText(original, path, std::string(2600, 'x')).source);
            if (path.ends_with(".look") && sources.size() < 4)
                sources.push_back(RemoveSource(original, path).source);
        }
        for (const std::string& source : sources) {
            const std::filesystem::path file = folder / sample.filename();
            std::ofstream(file, std::ios::binary) << source;
            CaseDocument document(source, media);
            // Check names the fields for the tutor as it prints them; the editor names the places itself.
            std::vector<Finding> named = document.Findings();
            NameForTutor(named, document.Case(), document.Crop());
            std::vector<std::string> ours;
            for (const Finding& finding : named)
                ours.push_back(FormatFinding(file.string(), finding));
            std::vector<std::string> tool = ToolFindings(file, media);
            std::sort(ours.begin(), ours.end());
            std::sort(tool.begin(), tool.end());
            EXPECT_EQ(ours, tool);
        }
    }
}

// Every step the samples' routes take is the step of an item in the tree.
TEST(CaseOutline, EveryRouteStepOfTheSamplesIsAnItemOfTheMenus)
{
    int matched = 0;
    for (const auto& sample : SampleSources()) {
        SCOPED_TRACE(sample.filename().string());
        CaseDocument document(ReadFile(sample), std::filesystem::path(QUIL_SAMPLES_SOURCE_DIR) / "media");
        ASSERT_NE(document.Crop(), nullptr);
        std::vector<std::string> offered;
        ForEachNode(document.Outline(), [&](const OutlineNode& node) {
            if (std::string step = RouteStepFor(node); !step.empty())
                offered.push_back(Lower(step));
        });
        for (const RouteStep& step : document.Loaded().route.steps) {
            std::string wanted = Lower(step.text);
            if (wanted == "final diagnosis")
                continue;
            // "Resistance > 3 tests": the tree offers the list with all its tests.
            if (std::size_t tests = wanted.rfind(" > "); tests != std::string::npos
                && wanted.find(" test", tests) != std::string::npos)
                wanted = wanted.substr(0, tests) + " > all tests";
            EXPECT_NE(std::find(offered.begin(), offered.end(), wanted), offered.end()) << step.text;
            ++matched;
        }
    }
    EXPECT_GT(matched, 100);
}

// Each of the tree's steps on its own, after what unlocks it, is one the
// toolkit's play takes: the tree never offers a step that cannot be written.
TEST(CaseOutline, TheStepOfEveryShownItemCanBeTaken)
{
    const std::string source = ReadFile(std::filesystem::path(QUIL_SAMPLES_SOURCE_DIR) / "apple-scab.yaml");
    CaseDocument document(source, std::filesystem::path(QUIL_SAMPLES_SOURCE_DIR) / "media");
    int played = 0;
    ForEachNode(document.Outline(), [&](const OutlineNode& node) {
        std::string step = RouteStepFor(node);
        // The nematode count opens only after leaving the laboratory, which the samples' own routes play.
        if (step.empty() || node.state != MenuState::Shown || step.ends_with("Nematodes"))
            return;
        std::vector<RouteStep> steps;
        const std::string place = step.substr(0, step.find(" > "));
        // Looking unlocks a popup, collecting takes it to the laboratory.
        steps.push_back({place + " > Look", 0});
        if (step.starts_with("Weather > ")) {  // the laboratory's own menu: something collected first
            steps = {{"Leaves > Look", 0}, {"Leaves > Collect", 0}};
        }
        if (node.name.find(": Insect ") != std::string::npos && !step.ends_with("Examine") && !step.ends_with("Sample")
            && !step.ends_with(" > Collect"))
            steps.push_back({step.substr(0, step.find(" > ", place.size() + 3)) + " > Collect", 0});
        else if (node.kind != RecordKind::Heading && node.command == 0 && node.title != "Look"
                 && node.title != "Cut Into" && node.kind != RecordKind::Insect
                 && node.name.find(": Insect ") == std::string::npos)
            steps.push_back({place + " > Collect", 0});
        steps.push_back({step, 0});
        PlayedRoute route = PlayRoute(document.Case(), *document.Crop(), steps);
        ASSERT_FALSE(route.steps.empty());
        EXPECT_EQ(route.steps.back().error, "") << step;
        ++played;
    });
    EXPECT_GT(played, 30);
}

TEST(CaseOutline, ShowsEachItemAsTheTraineesMenusDo)
{
    const std::string source =
        "crop: Potatoes\n"
        "phrase: States\n"
        "parts:\n"
        "  - partIndex: 0  # Leaves: looked at, cut into\n"
        "    look: {text: a}\n"
        "    cutInto: {text: b, cost: \"$5\"}\n"
        "  - partIndex: 6  # Tubers: a cut without a look stays greyed\n"
        "    cutInto: {text: c}\n"
        "    microscope: {text: d}\n"
        "commandItems:\n"
        "  - {commandId: 532, text: Rain}\n";
    CaseDocument document(source, {});
    const OutlineNode& outline = document.Outline();
    auto state = [&](const std::string& path) {
        const OutlineNode* node = NodeForPath(outline, path);
        return node ? node->state : MenuState::Absent;
    };
    EXPECT_EQ(state("parts[0].look"), MenuState::Shown);
    EXPECT_EQ(state("parts[0].cutInto"), MenuState::Shown);
    EXPECT_EQ(state("parts[1].cutInto"), MenuState::Greyed);
    EXPECT_EQ(state("parts[1].microscope"), MenuState::Greyed);
    EXPECT_EQ(NodeForPath(outline, "parts[1].cutInto")->name, "Tubers: Cut Into");
    EXPECT_EQ(NodeForCommand(outline, 532)->state, MenuState::Shown);
    EXPECT_EQ(NodeForCommand(outline, 532)->name, "Ask Grower about: Past Weather");
    EXPECT_EQ(NodeForCommand(outline, 533)->state, MenuState::Absent);
    EXPECT_EQ(NodeForCommand(outline, 533)->newList, "commandItems");
    // Stems have no slot: writing their look appends a part with its index.
    const OutlineNode* stems = nullptr;
    ForEachNode(outline, [&](const OutlineNode& node) {
        if (node.name == "Stems: Look")
            stems = &node;
    });
    ASSERT_NE(stems, nullptr);
    EXPECT_EQ(stems->state, MenuState::Absent);
    EXPECT_EQ(stems->newList, "parts");
    EXPECT_EQ(stems->newElement.front().text, "1");

    // Findings are named by the place, never by a position.
    std::vector<PlacedFinding> placed = document.PlacedFindings();
    auto has = [&](const std::string& place) {
        return std::any_of(placed.begin(), placed.end(), [&](const PlacedFinding& p) { return p.place == place; });
    };
    EXPECT_TRUE(has("Leaves: Cut Into: Cost"));
    EXPECT_TRUE(has("Tubers: Cut Into"));
    EXPECT_TRUE(has("Debriefing: Solution"));  // "no item 625": the item the case lacks
    for (const PlacedFinding& p : placed)
        EXPECT_EQ(p.place.find('['), std::string::npos) << p.place;
    EXPECT_EQ(document.ErrorCount(), 3);
    std::vector<Finding> problems;
    EXPECT_FALSE(document.Compile(problems));
    EXPECT_FALSE(problems.empty());
}

TEST(CaseDocument, NamesImportedPicturesWithinTheFormat)
{
    const test::TempFolder temp;
    const std::filesystem::path& folder = temp.Folder();
    EXPECT_EQ(PictureNameFor("IMG 2031 (leaf).JPG", folder), "img_2031_leaf.bmp");
    EXPECT_EQ(PictureNameFor("ÉTÉ.png", folder), "t.bmp");
    EXPECT_EQ(PictureNameFor("---.png", folder), "picture.bmp");
    std::ofstream(folder / "leaf.bmp") << "taken";
    EXPECT_EQ(PictureNameFor("Leaf.png", folder), "leaf_2.bmp");
    EXPECT_LE(PictureNameFor(std::string(300, 'a') + ".png", folder).size(), 80u);
}

// The samples and the installed examples keep their pictures in "media"
// beside the sources; a tutor's own case keeps them beside itself.
TEST(CaseDocument, FindsPicturesInAMediaFolderBesideTheSourceElseBesideIt)
{
    const test::TempFolder temp;
    const std::filesystem::path& folder = temp.Folder();
    EXPECT_EQ(MediaFolderOf(folder), folder);
    std::ofstream(folder / "media") << "a file, not a folder";
    EXPECT_EQ(MediaFolderOf(folder), folder);
    std::filesystem::remove(folder / "media");
    std::filesystem::create_directory(folder / "media");
    EXPECT_EQ(MediaFolderOf(folder), folder / "media");
    const std::filesystem::path samples(QUIL_SAMPLES_SOURCE_DIR);
    const std::filesystem::path scab = samples / "apple-scab.yaml";
    CaseDocument document(ReadFile(scab), MediaFolderOf(samples));
    for (const Finding& finding : document.Findings())
        EXPECT_EQ(finding.message.find("is not in"), std::string::npos) << finding.message;
}

TEST(CaseDocument, ANewCaseIsTheToolkitsSkeletonAndNamesItsCrop)
{
    for (const CropType& crop : CropTypeTable()) {
        CaseDocument document(NewCaseSource(crop, "new.yaml"), {});
        EXPECT_EQ(document.Crop(), &crop);
        EXPECT_TRUE(document.Loaded().parsed);
        EXPECT_GT(document.ErrorCount(), 0);  // the placeholders still to be written
    }
    const std::string withCrop = WithCropLine("# a case\n# by me\nphrase: p\n", *FindCropByName("Lettuce"));
    EXPECT_EQ(withCrop, "# a case\n# by me\ncrop: Lettuce\nphrase: p\n");
    EXPECT_EQ(WithCropLine("\xEF\xBB\xBFphrase: p\r\n", *FindCropByName("ltc")), "\xEF\xBB\xBF" "crop: Lettuce\r\nphrase: p\r\n");
}

}  // namespace
}  // namespace quil
