// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tutor's guide cannot drift from the tool: every YAML example in it
// compiles and checks, every refused example is refused with the message the
// guide prints, and its crop table is the tool's.

#include <sstream>

#include "ScenarioToolFixture.h"
#include "scenario/CropTypes.h"

namespace quil {
namespace {

using namespace test;

// Holds the tutor's guide to what the command line tool does. FencedBlocks cuts the guide, which
// SetUp loads afresh for each test, into blocks that carry their kind and line number. The tests
// then write a block's body to the scratch folder, run the tool on it and compare exit status and
// output with what the guide promises. The order of blocks matters, since the message of a refused
// example is read from the block right after it. The crop table is compared the other way round,
// from the tool's output to the guide's text.
struct Example {
    std::string kind;  // the fence's info string: "yaml", "yaml refused", "text", ...
    std::string body;
    int line = 0;  // of the opening fence in the guide
};

// Fenced blocks, with the indentation of their fence taken off every line.
std::vector<Example> FencedBlocks(const std::string& guide)
{
    std::vector<Example> blocks;
    std::istringstream in(guide);
    std::string line;
    int number = 0;
    std::optional<Example> open;
    std::size_t indent = 0;
    while (std::getline(in, line)) {
        ++number;
        std::size_t start = line.find_first_not_of(' ');
        // Only the first three characters after the blanks are compared, so a line opens or closes
        // a block whatever follows the backticks.
        bool fence = start != std::string::npos && line.compare(start, 3, "```") == 0;
        if (!open && fence) {
            indent = start;
            // The kind is the whole rest of the fence line, which keeps "yaml refused" apart from
            // "yaml".
            open = Example{line.substr(start + 3), "", number};
        } else if (open && fence) {
            blocks.push_back(*open);
            open.reset();
        } else if (open) {
            // A line no longer than the indentation, such as a blank line inside an indented
            // block, becomes empty; without that test substr would throw when the line is shorter
            // than the indentation.
            open->body += (line.size() > indent ? line.substr(indent) : std::string()) + "\n";
        }
    }
    // A block still open at the end of the guide is not returned.
    return blocks;
}

class ScenarioGuideTest : public ScenarioToolTest {
protected:
    void SetUp() override { guide_ = Read(QUIL_GUIDE_PATH); }

    // Takes the text between the first "crop: " (6 characters) and the end of its line, looks it
    // up among the tool's labels, and returns that crop's file mask without its first two
    // characters. An unknown name fails the test but still yields an extension, so the caller can
    // go on.
    std::string CropExtensionOf(const std::string& yaml) const
    {
        std::size_t at = yaml.find("crop: ");
        EXPECT_NE(at, std::string::npos) << "every example names its crop";
        std::string name = yaml.substr(at + 6, yaml.find('\n', at) - at - 6);
        for (const CropType& crop : CropTypeTable())
            if (name == crop.label)
                return std::string(crop.fileMask).substr(2);
        ADD_FAILURE() << "unknown crop " << name;
        return "oth";
    }

    std::string guide_;
};

TEST_F(ScenarioGuideTest, EveryYamlExampleCompilesAndChecks)
{
    std::vector<Example> blocks = FencedBlocks(guide_);
    int examples = 0;
    int refused = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Example& block = blocks[i];
        // A prefix test lets both "yaml" and "yaml refused" through; a "text" block is used only
        // as the message of the example before it.
        if (block.kind.rfind("yaml", 0) != 0)
            continue;
        SCOPED_TRACE("the example at line " + std::to_string(block.line) + " of the guide");
        folder_.Write("source.yaml", block.body);
        const std::string output = "case." + CropExtensionOf(block.body);
        ToolRun compile = Run("compile --media '" QUIL_SAMPLES_SOURCE_DIR "/media' source.yaml " + output);
        if (block.kind == "yaml refused") {
            ++refused;
            EXPECT_EQ(compile.status, 1);
            ASSERT_LT(i + 1, blocks.size());
            ASSERT_EQ(blocks[i + 1].kind, "text") << "a refused example is followed by its message";
            // The line feed is kept in the message, so the tool's line must end where the guide's
            // does; a message cut short in the guide does not match.
            std::string message = blocks[i + 1].body.substr(0, blocks[i + 1].body.find('\n') + 1);
            EXPECT_NE(compile.err.find(message), std::string::npos) << compile.err;
            continue;
        }
        ASSERT_EQ(block.kind, "yaml");
        ++examples;
        EXPECT_EQ(compile.status, 0) << compile.err;
        ToolRun check = Run("check --media '" QUIL_SAMPLES_SOURCE_DIR "/media' source.yaml");
        EXPECT_EQ(check.status, 0) << check.err;
        EXPECT_EQ(check.err.find(": error: "), std::string::npos) << check.err;
        // The compiled case is checked as well as its source, so what compile wrote must also be
        // readable.
        ToolRun compiled = Run("check --media '" QUIL_SAMPLES_SOURCE_DIR "/media' " + output);
        EXPECT_EQ(compiled.status, 0) << compiled.err;
    }
    // These minimums keep the test from passing when the guide has no examples or the fences are
    // no longer recognised.
    EXPECT_GE(examples, 2);
    EXPECT_GE(refused, 1);
}

// The worked example is a complete case: nothing for check to say.
TEST_F(ScenarioGuideTest, TheWorkedExampleHasNoFinding)
{
    for (const Example& block : FencedBlocks(guide_)) {
        // The worked example is found by its phrase, so changing that phrase in the guide ends in
        // the failure below the loop.
        if (block.kind != "yaml" || block.body.find("phrase: Lettuce tipburn") == std::string::npos)
            continue;
        folder_.Write("tipburn.yaml", block.body);
        ToolRun check = Run("check tipburn.yaml");
        EXPECT_EQ(check.err, "");
        EXPECT_EQ(check.out, "tipburn.yaml: 0 errors, 0 warnings\n");
        return;
    }
    FAIL() << "the guide has no worked example";
}

TEST_F(ScenarioGuideTest, CropTableIsTheTools)
{
    ToolRun crops = Run("crops");
    std::istringstream lines(crops.out);
    std::string line;
    // The first line of the output is dropped, as it is not counted as a crop.
    std::getline(lines, line);
    int rows = 0;
    while (std::getline(lines, line)) {
        // Rows have fixed columns: the label fills 0 to 14, the extension 15 to 17, and the parts
        // start at 26. A five-letter label is thus followed by ten blanks, which the next line
        // takes off.
        std::string label = line.substr(0, 15);
        label.erase(label.find_last_not_of(' ') + 1);
        std::string extension = line.substr(15, 3);
        std::string parts = line.substr(26);
        EXPECT_NE(guide_.find("| " + label + " | ." + extension + " | " + parts + " |"), std::string::npos) << line;
        ++rows;
    }
    EXPECT_EQ(rows, kCropTypes);
}

}  // namespace
}  // namespace quil
