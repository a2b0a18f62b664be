// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of a source keep every byte they do not edit: on every sample, and on
// the forms of YAML a tutor may have written by hand.

#include <gtest/gtest.h>

#include "AuthorTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScenarioSource.h"
#include "SourceEdit.h"
#include "scenario/ScenarioFile.h"

namespace quil {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every cost of every sample, changed one at a time: the source differs from
// the original in that line alone, and reads back with the new cost.
TEST(SourceEdit, EveryCostOfEverySampleChangesOnlyItsLine)
{
    std::vector<std::filesystem::path> samples = SampleSources();
    ASSERT_GE(samples.size(), 19u) << "the samples were not found";
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.filename().string());
        const std::string source = ReadFile(sample);
        const ScenarioSource loaded = LoadScenarioSource(source);
        ASSERT_TRUE(loaded.parsed);
        int costs = 0;
        for (const auto& [path, line] : loaded.lines) {
            if (!path.ends_with(".cost") && !path.ends_with(".costPerTest"))
                continue;
            ++costs;
            SCOPED_TRACE(path);
            SourceEdit edit = SetSourceText(source, path, "987");
            ASSERT_TRUE(edit.Done()) << edit.error;
            std::vector<std::string> before = Lines(source);
            std::vector<std::string> after = Lines(edit.source);
            ASSERT_EQ(before.size(), after.size());
            for (std::size_t i = 0; i < before.size(); ++i) {
                if (static_cast<int>(i) + 1 == line)
                    EXPECT_NE(before[i], after[i]);
                else
                    EXPECT_EQ(before[i], after[i]) << "line " << i + 1;
            }
            EXPECT_EQ(SourceTextAt(edit.source, path), "987");
            // Byte for byte the rest: the edited line's other bytes too.
            EXPECT_EQ(edit.source.size() + SourceTextAt(source, path)->size(), source.size() + 3);
        }
        EXPECT_GT(costs, 0);
    }
}

// The edited scenario is the original with the one field changed.
TEST(SourceEdit, EveryTextOfASampleReadsBackAndChangesNothingElse)
{
    const std::string source = ReadFile(std::filesystem::path(QUIL_SAMPLES_SOURCE_DIR) / "apple-scab.yaml");
    const ScenarioSource original = LoadScenarioSource(source);
    const std::string originalBytes = *WriteScenarioToBytes(*original.scenario);
    const std::vector<std::string> replacements = {
        "A short plain text.", "Two lines\r\nof text.", "Holds: a colon and # a hash", "",
        std::string(300, 'x') + " and a long paragraph " + std::string(200, 'y'), "caf\xE9 in Windows-1252",
    };
    int edited = 0;
    for (const auto& [path, line] : original.lines) {
        if (!path.ends_with(".text") && !path.ends_with("debriefCarriedOut"))
            continue;
        for (const std::string& text : replacements) {
            SCOPED_TRACE(path + " = " + text.substr(0, 20));
            SourceEdit edit = SetSourceText(source, path, text);
            ASSERT_TRUE(edit.Done()) << edit.error;
            EXPECT_EQ(SourceTextAt(edit.source, path), text);
            ScenarioSource loaded = LoadScenarioSource(edit.source);
            ASSERT_TRUE(loaded.parsed);
            EXPECT_EQ(loaded.findings.size(), original.findings.size());
            // Putting the old text back gives the original scenario.
            SourceEdit back = SetSourceText(edit.source, path, *SourceTextAt(source, path));
            ASSERT_TRUE(back.Done()) << back.error;
            EXPECT_EQ(*WriteScenarioToBytes(*LoadScenarioSource(back.source).scenario), originalBytes);
            // The lines before the edited field stay as they were.
            std::vector<std::string> a = Lines(source), b = Lines(edit.source);
            for (int i = 0; i + 1 < line; ++i)
                ASSERT_EQ(a[i], b[i]);
            ++edited;
        }
    }
    EXPECT_GT(edited, 50);
}

struct HandWritten {
    const char* name;
    const char* source;
    const char* path;
    const char* text;
    const char* expected;
};

void PrintTo(const HandWritten& c, std::ostream* out)
{
    *out << c.name;
}

class SourceEditForms : public testing::TestWithParam<HandWritten> {};

TEST_P(SourceEditForms, WritesTheFieldAndKeepsTheRest)
{
    const HandWritten& c = GetParam();
    SourceEdit edit = SetSourceText(c.source, c.path, c.text);
    ASSERT_TRUE(edit.Done()) << edit.error;
    EXPECT_EQ(edit.source, c.expected);
    EXPECT_EQ(SourceTextAt(edit.source, c.path), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SourceEditForms,
    testing::Values(
        HandWritten{"PlainKeepsComment", "a: 1\ncost: \"5\"   # dollars\nb: 2\n", "cost", "7",
                    "a: 1\ncost: \"7\"   # dollars\nb: 2\n"},
        HandWritten{"QuotedWithColon", "x:\n  text: 'it''s: here'\n  cost: \"1\"\n", "x.text", "now: there",
                    "x:\n  text: \"now: there\"\n  cost: \"1\"\n"},
        HandWritten{"LiteralBlockToPlain", "x:\n  text: |\n    one\n    two\n\n  cost: \"1\"\n", "x.text", "one",
                    "x:\n  text: one\n\n  cost: \"1\"\n"},
        HandWritten{"PlainToBlockMovesComment", "x:\n  text: one  # note\n  cost: \"1\"\n", "x.text",
                    "one\r\ntwo", "x:\n  text: |-  # note\n    one\n    two\n  cost: \"1\"\n"},
        HandWritten{"FoldedStaysFolded", "x:\n  text: >-\n    old\n    words\n# after\ny: 1\n", "x.text",
                    "new words", "x:\n  text: >-\n    new words\n# after\ny: 1\n"},
        HandWritten{"MultiLinePlain", "x:\n  text: a plain\n    text going on\n  cost: \"1\"\n", "x.text", "b",
                    "x:\n  text: b\n  cost: \"1\"\n"},
        HandWritten{"AddsKeyAfterLastEntry", "x:\n  text: a\n  # comment\ny: 1\n", "x.cost", "5",
                    "x:\n  text: a\n  cost: \"5\"\n  # comment\ny: 1\n"},
        HandWritten{"AddsNestedRecord", "parts:\n  - partIndex: 0\n    look:\n      text: a\n", "parts[0].cutInto.text",
                    "b", "parts:\n  - partIndex: 0\n    look:\n      text: a\n    cutInto:\n      text: b\n"},
        HandWritten{"EmptyValue", "x:\n  text:   # to write\n  cost: 1\n", "x.text", "t",
                    "x:\n  text: t   # to write\n  cost: 1\n"},
        HandWritten{"NullRecordGetsChild", "soil:  # the soil\nphrase: p\n", "soil.examine.text", "e",
                    "soil:  # the soil\n  examine:\n    text: e\nphrase: p\n"},
        HandWritten{"FlowMap", "x: {text: a, cost: \"1\"}\n", "x.cost", "2", "x: {text: a, cost: \"2\"}\n"},
        HandWritten{"FlowMapGetsKey", "x: {text: a}\n", "x.cost", "2", "x: {text: a, cost: \"2\"}\n"},
        HandWritten{"EmptyFlowMapGetsKey", "x: {}\n", "x.text", "a", "x: {text: \"a\"}\n"},
        HandWritten{"CrLfSource", "x:\r\n  text: a\r\n", "x.cost", "2", "x:\r\n  text: a\r\n  cost: \"2\"\r\n"},
        HandWritten{"NoFinalLineBreak", "x:\n  text: a", "x.cost", "2", "x:\n  text: a\n  cost: \"2\"\n"},
        HandWritten{"BytesTag", "x:\n  text: !bytes \"caf\\xE9\"\n", "x.text", "cafe", "x:\n  text: cafe\n"}),
    [](const testing::TestParamInfo<HandWritten>& info) { return info.param.name; });

TEST(SourceEdit, RemovesRecordsAndListElements)
{
    const std::string source =
        "parts:\n"
        "  - partIndex: 0  # Leaves\n"
        "    look:\n"
        "      text: a\n"
        "    cutInto:\n"
        "      text: b   # cut\n"
        "      cost: \"2\"\n"
        "    # between\n"
        "  - partIndex: 1\n"
        "    look: {text: c}\n"
        "commandItems:\n"
        "  - commandId: 628\n"
        "    text: t\n";
    SourceEdit cut = RemoveSource(source, "parts[0].cutInto");
    ASSERT_TRUE(cut.Done()) << cut.error;
    EXPECT_EQ(cut.source, "parts:\n  - partIndex: 0  # Leaves\n    look:\n      text: a\n    # between\n"
                          "  - partIndex: 1\n    look: {text: c}\ncommandItems:\n  - commandId: 628\n    text: t\n");
    SourceEdit element = RemoveSource(source, "parts[1]");
    ASSERT_TRUE(element.Done()) << element.error;
    EXPECT_EQ(SourceListSize(element.source, "parts"), 1u);
    EXPECT_TRUE(SourceHas(element.source, "parts[0].cutInto"));
    // The only element goes with its list; the only key leaves {}.
    SourceEdit last = RemoveSource(source, "commandItems[0]");
    ASSERT_TRUE(last.Done()) << last.error;
    EXPECT_FALSE(SourceHas(last.source, "commandItems"));
    SourceEdit onlyKey = RemoveSource(source, "parts[0].look.text");
    ASSERT_TRUE(onlyKey.Done()) << onlyKey.error;
    EXPECT_NE(onlyKey.source.find("    look: {}\n    cutInto:"), std::string::npos);
    // The first key beside a dash: the next one moves up.
    SourceEdit first = RemoveSource(source, "parts[0].partIndex");
    ASSERT_TRUE(first.Done()) << first.error;
    EXPECT_NE(first.source.find("parts:\n  - look:\n      text: a\n"), std::string::npos);
}

TEST(SourceEdit, AppendsListElements)
{
    const std::string source = "phrase: p\ncommandItems:\n  - commandId: 628\n    text: t\n# end\n";
    SourceEdit added = AppendSourceElement(source, "commandItems", {{"commandId", "538", true}, {"text", "Drip"}});
    ASSERT_TRUE(added.Done()) << added.error;
    EXPECT_EQ(added.source,
              "phrase: p\ncommandItems:\n  - commandId: 628\n    text: t\n  - commandId: 538\n    text: Drip\n# end\n");
    SourceEdit made = AppendSourceElement("phrase: p\n", "parts", {{"partIndex", "3", true}, {"look.text", ""}});
    ASSERT_TRUE(made.Done()) << made.error;
    EXPECT_EQ(made.source, "phrase: p\nparts:\n  - partIndex: 3\n    look:\n      text: \"\"\n");
    ScenarioSource loaded = LoadScenarioSource(made.source);
    EXPECT_TRUE(loaded.findings.empty());
}

TEST(SourceEdit, WritesARoutesSteps)
{
    // "new" leaves "route:" with nothing after it.
    const std::string empty = "phrase: p\n# the route\nroute:\n# end\n";
    SourceEdit first = AppendSourceText(empty, "route", "Leaves > Look");
    ASSERT_TRUE(first.Done()) << first.error;
    EXPECT_EQ(first.source, "phrase: p\n# the route\nroute:\n  - Leaves > Look\n# end\n");
    SourceEdit second = AppendSourceText(first.source, "route", "Ask Grower about > Past Weather");
    ASSERT_TRUE(second.Done()) << second.error;
    EXPECT_EQ(second.source,
              "phrase: p\n# the route\nroute:\n  - Leaves > Look\n  - Ask Grower about > Past Weather\n# end\n");
    // A step replaced in place, as moving a step does.
    SourceEdit moved = SetSourceText(second.source, "route[0]", "Final Diagnosis");
    ASSERT_TRUE(moved.Done()) << moved.error;
    EXPECT_EQ(moved.source,
              "phrase: p\n# the route\nroute:\n  - Final Diagnosis\n  - Ask Grower about > Past Weather\n# end\n");
    SourceEdit made = AppendSourceText("phrase: p\n", "route", "Soil > Look");
    ASSERT_TRUE(made.Done()) << made.error;
    EXPECT_EQ(made.source, "phrase: p\nroute:\n  - Soil > Look\n");
    SourceEdit flow = AppendSourceText("route: []\n", "route", "Soil > Look");
    ASSERT_TRUE(flow.Done()) << flow.error;
    EXPECT_EQ(flow.source, "route: [\"Soil > Look\"]\n");
}

// A source saved with a byte order mark or old line ends: the edit is exact
// or refused, never a change of something else.
TEST(SourceEdit, ByteOrderMarkAndLineEnds)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string source;
        std::string expected;
        bool edited;  // false: refusing is fine, a wrong edit is not
    };
    for (const Case& c : {Case{bom + "x:\n  text: a\n  cost: \"1\"\n", bom + "x:\n  text: a\n  cost: \"2\"\n", true},
                          Case{bom + "x:\r\n  text: a\r\n  cost: \"1\"\r\n", bom + "x:\r\n  text: a\r\n  cost: \"2\"\r\n", true},
                          Case{"x:\r  text: a\r  cost: \"1\"\r", "x:\r  text: a\r  cost: \"2\"\r", false}}) {
        SCOPED_TRACE(c.source);
        SourceEdit edit = SetSourceText(c.source, "x.cost", "2");
        EXPECT_TRUE(edit.Done() || !c.edited) << edit.error;
        if (edit.Done()) {
            EXPECT_EQ(edit.source, c.expected);
        }
        SourceEdit text = SetSourceText(c.source, "x.text", "one\r\ntwo");
        if (text.Done()) {
            EXPECT_EQ(SourceTextAt(text.source, "x.text"), "one\r\ntwo");
            EXPECT_EQ(SourceTextAt(text.source, "x.cost"), "1");
        }
        SourceEdit added = SetSourceText(c.source, "x.videoFile", "clip.avi");
        if (added.Done()) {
            EXPECT_EQ(SourceTextAt(added.source, "x.cost"), "1");
            EXPECT_EQ(SourceTextAt(added.source, "x.text"), "a");
        }
    }
}

TEST(SourceEdit, RefusesWhatItCannotWriteSafely)
{
    EXPECT_FALSE(SetSourceText("a: [1, 2\n", "a", "x").Done());         // the source does not parse
    EXPECT_FALSE(SetSourceText("x:\n  - 1\n", "x.text", "t").Done());  // a list is no record
    EXPECT_FALSE(SetSourceText("x: 5\n", "x.text", "t").Done());       // nor is a number
    EXPECT_FALSE(SetSourceText("x: {}\n", "x[3].text", "t").Done());
}

}  // namespace
}  // namespace quil
