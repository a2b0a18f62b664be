// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A source's route played by "quil-scenario route" and kept by compile, and
// what compile refuses: every error check reports, outputs that are no
// regular file, sources over the size the toolkit reads.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "Commands.h"
#include "Route.h"
#include "ScenarioSource.h"
#include "ScenarioToolFixture.h"
#include "results/RouteSummary.h"

namespace quil {
namespace {

using namespace test;

// A lettuce case with a costed assessment, a laboratory finding, a referral
// of three tests and a soil extraction that unlocks the nematode count.
const std::string kCase = R"(crop: Lettuce
phrase: Drop
parts:
  - partIndex: 0  # Leaves
    look:
      text: Wilted.
      importantClue: 1
      debriefCarriedOut: You saw the wilt.
      debriefNotCarriedOut: Looking at the leaves would have shown the wilt.
    microscope:
      text: Sclerotia.
      cost: "20"
      importantClue: 1
      debriefCarriedOut: The microscope showed sclerotia.
      debriefNotCarriedOut: A microscope would have shown sclerotia.
    nutrients:
      costPerTest: "10"
      importantClue: 1
      debriefCarriedOut: The analysis was normal.
      debriefNotCarriedOut: A leaf analysis would have ruled out a deficiency.
      entries: [{name: N, response: ok}, {name: P, response: ok}, {name: K, response: ok}]
  - partIndex: 1  # Base
    look: {text: Rotten base.}
    cutInto: {text: White mycelium.}
soil:
  examineClosely: {text: Wet.}
  centrifugeFlotation: {text: Few nematodes., cost: "15"}
commandItems:
  - {commandId: 533, text: No fungicides.}
  - {commandId: 612, text: Half the plants., cost: "30"}
  - {commandId: 614, text: 20 per litre., cost: "25"}
)";

// The order matters: Base > Look unlocks Cut Into, something must be collected before the first
// laboratory step, and the soil extraction must come before Nematodes. No step stands for leaving
// the laboratory, so moving on to Nematodes implies it. The costed steps are Plant Damage 30,
// Microscope 20, Nutrient Analysis 27, Centrifugal Flotation 15 and Nematodes 25, which add up to
// the 117 the tests expect. One step is written in lower case to show that names match without
// regard to case.
const std::string kRoute = R"(route:
  - Leaves > Look
  - Base > Look
  - Base > Cut Into
  - Ask Grower about > Disease Management
  - Quantitative Assessment > Plant Damage
  - Soil > Look
  - Leaves > Collect
  - Soil > Collect
  - Leaves > Microscope
  - leaves > nutrient analysis > all tests
  - Soil > Centrifugal Flotation
  - Quantitative Assessment > Nematodes
  - Final Diagnosis
)";

// The line of the route's first step, below kCase and "route:".
const int kFirstStepLine = static_cast<int>(std::count(kCase.begin(), kCase.end(), '\n')) + 2;

// Plays the complete route, in which the three records marked importantClue, all of them under
// Leaves, are seen.
TEST_F(ScenarioToolTest, RoutePrintsEachStepsCostTheTotalThePointsAndTheClues)
{
    folder_.Write("drop.yaml", kCase + kRoute);
    ToolRun run = Run("route drop.yaml");
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    // The costed fragments end in a newline, so "$27" cannot be satisfied by a longer number such
    // as "$270". The lower-case step is expected back as the source spells it, not as the menu
    // does. Changing a cost in kCase means changing its step line here and the total, and the
    // total in the compile test as well.
    for (const char* line : {"  1. Leaves > Look  $0\n", "  5. Quantitative Assessment > Plant Damage  $30\n",
                             "  9. Leaves > Microscope  $20\n",
                             // three tests at 10, all of the list: nine tenths
                             "  10. leaves > nutrient analysis > all tests  $27\n",
                             "  12. Quantitative Assessment > Nematodes  $25\n", "Total cost: $117\n",
                             "Important clues (3 of 3 obtained):\n", "  obtained  Leaves: Nutrient analysis\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    // In the order the trainee reads them.
    const std::size_t look = run.out.find("  - You saw the wilt.\n");
    const std::size_t microscope = run.out.find("  - The microscope showed sclerotia.\n");
    const std::size_t analysis = run.out.find("  - The analysis was normal.\n");
    EXPECT_TRUE(look < microscope && microscope < analysis) << run.out;
}

// A route that stops early is still valid, so the exit status is kExitOk. Both steps are on Base,
// whose records have no cost and no clue, which gives a total of 0 and 0 of 3 clues. The debrief
// then uses the debriefNotCarriedOut texts.
TEST_F(ScenarioToolTest, RouteLeftShortReportsTheMissedClues)
{
    folder_.Write("drop.yaml", kCase + "route:\n  - Base > Look\n  - Base > Cut Into\n");
    ToolRun run = Run("route drop.yaml");
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_NE(run.out.find("Total cost: $0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  - Looking at the leaves would have shown the wilt.\n"), std::string::npos) << run.out;
    // The search text spans two lines, which also fixes that the first missed clue follows
    // directly below the heading.
    EXPECT_NE(run.out.find("Important clues (0 of 3 obtained):\n  missed    Leaves: Look\n"), std::string::npos)
        << run.out;
}

// One route with a step that must be refused. The line is counted from 0, so 0 means the first
// step, and the message is what follows "error: route: " in the output.
struct UntakenStep {
    const char* name;
    std::string steps;  // the route's steps, one a line
    int line;           // of the step that cannot be taken, from the first step
    std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// its type. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const UntakenStep& step, std::ostream* out)
{
    *out << step.name;
}

// ScenarioToolTest already derives from testing::Test, so only the parameter interface is mixed
// in. testing::TestWithParam would bring in a second Test base.
class RouteStepRefused : public ScenarioToolTest, public testing::WithParamInterface<UntakenStep> {};

// Runs one source through route, check and compile, which must all fail. The first two must also
// print the same line, so a reworded message has to change for both.
TEST_P(RouteStepRefused, IsAnErrorAtItsLine)
{
    std::string route = "route:\n";
    std::string steps = GetParam().steps;
    // Turns the lines into YAML list items. The last step has no newline after it, so find returns
    // npos and min brings that back to the size. For "Leaves > Look\nLeaves > Microscope" the
    // first step ends at 13 and the second runs from 14 to 33; start then becomes 34, past the
    // size, and the loop ends.
    for (std::size_t start = 0; start < steps.size();) {
        const std::size_t end = std::min(steps.find('\n', start), steps.size());
        route += "  - " + steps.substr(start, end - start) + "\n";
        start = end + 1;
    }
    folder_.Write("drop.yaml", kCase + route);
    ToolRun run = Run("route drop.yaml");
    EXPECT_EQ(run.status, kExitFailed);
    const std::string expected =
        "drop.yaml:" + std::to_string(kFirstStepLine + GetParam().line) + ": error: route: " + GetParam().message + "\n";
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << run.err;
    // check and compile refuse the same step.
    ToolRun check = Run("check drop.yaml");
    EXPECT_EQ(check.status, kExitFailed);
    EXPECT_NE(check.err.find(expected), std::string::npos) << check.err;
    ToolRun compile = Run("compile drop.yaml drop.ltc");
    EXPECT_EQ(compile.status, kExitFailed);
    // A refused route must not leave a scenario file behind, even though the case above it is
    // valid.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("drop.ltc")));
}

// The steps before the refused one are there to make its own rule the one that fails. In
// ProcedureOnWhatWasNotCollected the soil is collected first, so the laboratory can be entered and
// what is missing is Leaves on the bench. MoreTestsThanTheList relies on the three nutrient
// entries of kCase, and AQuestionNotAnswered on kCase having no item 538. StepWithAColon is
// refused for its YAML form, and its message counts steps from 1 while the line field counts from
// 0. The lambda's names become test names, so they must be unique and use letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, RouteStepRefused,
    testing::Values(
        UntakenStep{"CutIntoBeforeLook", "Base > Cut Into", 0,
                    "\"Base > Cut Into\": Base > Cut Into is greyed: only Base > Look unlocks it"},
        UntakenStep{"LaboratoryWithNothingCollected", "Leaves > Look\nLeaves > Microscope", 1,
                    "\"Leaves > Microscope\": the laboratory cannot be entered before something is collected"},
        UntakenStep{"ProcedureOnWhatWasNotCollected", "Leaves > Look\nSoil > Look\nSoil > Collect\nLeaves > Microscope", 3,
                    "\"Leaves > Microscope\": Leaves is not on the laboratory bench: collect it first (\"Leaves > "
                    "Collect\")"},
        UntakenStep{"CollectWithNothingForTheLaboratory", "Base > Look\nBase > Collect", 1,
                    "\"Base > Collect\": Base > Collect is not on the menu: the case has nothing of Base for the "
                    "laboratory"},
        UntakenStep{"FieldAfterTheLaboratory", "Leaves > Look\nLeaves > Collect\nLeaves > Microscope\nBase > Look", 3,
                    "\"Base > Look\": Base > Look is greyed: the field's menus close when the trainee enters the "
                    "laboratory"},
        UntakenStep{"NematodesBeforeAnExtraction", "Quantitative Assessment > Nematodes", 0,
                    "\"Quantitative Assessment > Nematodes\": Action > Quantitative Assessment > Nematodes is greyed: "
                    "it is unlocked only on leaving the laboratory after a soil nematode extraction was seen there"},
        UntakenStep{"NoSuchPart", "Stems > Look", 0,
                    "\"Stems > Look\": no plant part, soil or menu item of the Lettuce case is called that (name a "
                    "part as the Action menu does, or a question, observation or assessment by its menu text)"},
        UntakenStep{"MoreTestsThanTheList", "Leaves > Look\nLeaves > Collect\nLeaves > Nutrient Analysis > 4 tests", 2,
                    "\"Leaves > Nutrient Analysis > 4 tests\": Leaves > Nutrient Analysis offers 3 tests, not 4"},
        UntakenStep{"AQuestionNotAnswered", "Ask Grower about > Irrigation", 0,
                    "\"Ask Grower about > Irrigation\": Ask > Ask Grower about > Irrigation; Lab menu > Phone Grower > "
                    "Ask About > Irrigation is not on the menus: the case has no commandItem 538 to answer it"},
        UntakenStep{"CollectedTwice", "Leaves > Look\nLeaves > Collect\nLeaves > Collect", 2,
                    "\"Leaves > Collect\": Leaves is already collected"},
        UntakenStep{"AfterTheFinalDiagnosis", "Final Diagnosis\nLeaves > Look", 1,
                    "\"Leaves > Look\": the case ends with the final diagnosis: no step can follow it"},
        UntakenStep{"StepWithAColon", "Leaves: Look", 0,
                    "step 1 is not a text: write it as \"Leaves > Look\" (a \": \" in it makes it a mapping; leave "
                    "colons out)"}),
    [](const testing::TestParamInfo<UntakenStep>& info) { return std::string(info.param.name); });

// The toolkit plays with the program's own charging rule: each showing
// charges, also a repeat.
TEST(RoutePlay, ARepeatChargesAgainAndEachStepKeepsItsLine)
{
    // Loads the source in the test's own process, without the tool, so that the played steps can
    // be examined directly. Plant Damage costs 30 in kCase, so showing it twice must give 60.
    ScenarioSource source = LoadScenarioSource(kCase + "route:\n  - Quantitative Assessment > Plant Damage\n"
                                                       "  - Quantitative Assessment > Plant Damage\n");
    // An assertion and not an expectation, because the next line dereferences the crop.
    ASSERT_TRUE(source.parsed && source.crop);
    const PlayedRoute played = PlayRoute(*source.scenario, *source.crop, source.route.steps);
    ASSERT_EQ(played.steps.size(), 2u);
    EXPECT_EQ(played.steps[0].cost, 30);
    EXPECT_EQ(played.steps[1].cost, 30);
    // The second step repeats the text of the first, so its line number is what tells the two
    // apart: it must be one below the first.
    EXPECT_EQ(played.steps[1].step.line, kFirstStepLine + 1);
    EXPECT_EQ(played.total, 60);
    EXPECT_TRUE(played.Playable());
    // Plant Damage carries no importantClue, so a playable route can still obtain nothing.
    EXPECT_EQ(played.Obtained(), 0);
    // The source's scenario is left as it was read.
    EXPECT_EQ(source.scenario->commandItems.At(1).done, 0);
}

// The summary lies beside the output, under the output's full name with ".route" added. It must
// agree with what the route command prints for the same source: a cost of 117 and three clues, in
// the case's order.
TEST_F(ScenarioToolTest, CompileWritesTheRouteSummaryAndRemovesAStaleOne)
{
    folder_.Write("media/.keep", "");
    folder_.Write("drop.yaml", kCase + kRoute);
    ToolRun compile = Run("compile drop.yaml drop.ltc");
    ASSERT_EQ(compile.status, kExitOk) << compile.err;
    std::string problem;
    std::optional<RouteSummary> summary = ReadRouteSummary(folder_.Path("drop.ltc.route"), problem);
    ASSERT_TRUE(summary) << problem;
    EXPECT_EQ(summary->cost, 117);
    // Stops here on a wrong count, since the lines below index up to element 2.
    ASSERT_EQ(summary->expected.size(), 3u);
    EXPECT_EQ(summary->expected[0].where, "Leaves: Look");
    EXPECT_EQ(summary->expected[2].where, "Leaves: Nutrient analysis");
    EXPECT_EQ(summary->expected[2].index, 2u);

    // Compiles again to the same output with an empty route. This succeeds, because an existing
    // regular file may be replaced, and the summary left by the first compile must go.
    folder_.Write("drop.yaml", kCase + "route:\n");
    compile = Run("compile drop.yaml drop.ltc");
    ASSERT_EQ(compile.status, kExitOk) << compile.err;
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("drop.ltc.route")))
        << "an earlier route would grade the class by steps the case no longer has";
}

// The outputs that compile must never replace, and what it says.
TEST_F(ScenarioToolTest, CompileNeverReplacesWhatIsNotARegularFile)
{
    folder_.Write("drop.yaml", kCase);
    folder_.Write("elsewhere.ltc", "the file a link leads to");
    struct Made {
        const char* output;
        std::function<void(const std::string&)> make;
    };
    // The kinds of output are a link to a real file, a link to nothing, a named pipe, a folder and
    // a device. Opening a pipe for writing normally waits for a reader, so compile has to look at
    // the kind of file before it opens the output, or this test would hang. ASSERT_EQ needs a
    // function returning void and leaves only the lambda when it fails.
    const std::vector<Made> outputs = {
        {"link.ltc", [&](const std::string& path) { ASSERT_EQ(symlink(folder_.Path("elsewhere.ltc").c_str(), path.c_str()), 0); }},
        {"dangling.ltc", [](const std::string& path) { ASSERT_EQ(symlink("nowhere.ltc", path.c_str()), 0); }},
        {"fifo.ltc", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"folder.ltc", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"/dev/null", [](const std::string&) {}},
    };
    for (const Made& made : outputs) {
        SCOPED_TRACE(made.output);
        // An absolute name is used as it stands; the others are placed in the test's folder. The
        // command below may pass the bare name, because Run changes to that folder first.
        const std::string path = made.output[0] == '/' ? made.output : folder_.Path(made.output);
        made.make(path);
        ToolRun run = Run(std::string("compile drop.yaml '") + made.output + "'");
        EXPECT_EQ(run.status, kExitFailed);
        EXPECT_NE(run.err.find(std::string(made.output) + " exists and is not a regular file"), std::string::npos)
            << run.err;
        struct stat status {};
        // lstat describes the link itself. stat would follow link.ltc to elsewhere.ltc and report
        // a regular file although nothing had been replaced.
        ASSERT_EQ(lstat(path.c_str(), &status), 0);
        EXPECT_FALSE(S_ISREG(status.st_mode)) << "replaced by a file";
    }
    // A write through either link would show here: the first target would lose its text, and the
    // missing second one would come into being.
    EXPECT_EQ(Read(folder_.Path("elsewhere.ltc")), "the file a link leads to");
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("nowhere.ltc")));
    // The summary beside the output is held to the same rule.
    folder_.Write("drop.yaml", kCase + kRoute);
    // Here the scenario output is free and only the summary's place is taken by a link. Compile
    // must refuse before it leaves drop.ltc behind, so the pair is never half written.
    ASSERT_EQ(symlink(folder_.Path("elsewhere.ltc").c_str(), folder_.Path("drop.ltc.route").c_str()), 0);
    ToolRun run = Run("compile drop.yaml drop.ltc");
    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("drop.ltc")));
    EXPECT_EQ(Read(folder_.Path("elsewhere.ltc")), "the file a link leads to");
}

// An existence test that follows links reports a dangling link as absent, and a write through it
// would then create the target. The new command must count the link itself as existing, and
// target.yaml must not appear.
TEST_F(ScenarioToolTest, NewRefusesADanglingLink)
{
    ASSERT_EQ(symlink(folder_.Path("target.yaml").c_str(), folder_.Path("case.yaml").c_str()), 0);
    ToolRun run = Run("new Lettuce case.yaml");
    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_NE(run.err.find("case.yaml exists already"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("target.yaml")));
}

// The skeleton shows its example steps as comments above a bare "route:" key. A key with no value
// must count as a route of no steps, so the file can be played straight away at no cost.
TEST_F(ScenarioToolTest, NewWritesAnEmptyRouteThatPlays)
{
    ASSERT_EQ(Run("new Lettuce case.yaml").status, kExitOk);
    const std::string skeleton = Read(folder_.Path("case.yaml"));
    EXPECT_TRUE(skeleton.ends_with("#   - Leaves > Look\n#   - Leaves > Collect\n#   - Leaves > Microscope\n"
                                   "#   - Ask Grower about > Disease Management\n#   - Final Diagnosis\nroute:\n"))
        << skeleton;
    ToolRun run = Run("route case.yaml");
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_NE(run.out.find("Total cost: $0\n"), std::string::npos);
}

struct RefusedCase {
    const char* name;
    std::string body;  // after the crop and phrase lines
    std::string message;
};

void PrintTo(const RefusedCase& refused, std::ostream* out)
{
    *out << refused.name;
}

class CompileRefusesCheckError : public ScenarioToolTest, public testing::WithParamInterface<RefusedCase> {};

// One rule set: whatever check calls an error, compile refuses, naming it as
// check does.
TEST_P(CompileRefusesCheckError, AsCheckReportsIt)
{
    folder_.Write("case.yaml", "crop: Lettuce\nphrase: Drop\n" + GetParam().body);
    ToolRun check = Run("check case.yaml");
    EXPECT_EQ(check.status, kExitFailed);
    // The same text is sought in the output of check and of compile. It is matched as a part of
    // the output, so a message may stop short of the full line.
    EXPECT_NE(check.err.find(GetParam().message), std::string::npos) << check.err;
    ToolRun compile = Run("compile case.yaml case.ltc");
    EXPECT_EQ(compile.status, kExitFailed);
    EXPECT_NE(compile.err.find(GetParam().message), std::string::npos) << compile.err;
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("case.ltc")));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CompileRefusesCheckError,
    testing::Values(
        RefusedCase{"DollarCost", "commandItems:\n  - {commandId: 612, text: Half., cost: \"$5\"}\n",
                    "case.yaml:4: error: command 612 \"Plant Damage\" > cost: \"$5\" is not a whole number of dollars "
                    "from 0 to 32767"},
        RefusedCase{"MissingPicture", "parts:\n  - look: {text: Wilted., pictureFile: wilt.bmp}\n",
                    "case.yaml:4: error: Leaves > look > pictureFile: picture \"wilt.bmp\" is not in"},
        RefusedCase{"UnreachableRecord", "parts:\n  - partIndex: 1\n    cutInto: {text: Brown.}\n",
                    "case.yaml:5: error: Base > cutInto: \"Cut Into\" stays greyed"},
        RefusedCase{"TextOver2500Characters",
                    "parts:\n  - look:\n      text: " + std::string(2501, 'a') + "\n",
                    "case.yaml:5: error: Leaves > look > text: is 2501 characters long; at most 2500 fit"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// A phrase of accented letters is measured in the characters the trainee
// reads; the bytes the file needs are said beside them.
TEST_F(ScenarioToolTest, LengthsAreCountedInCharacters)
{
    // The phrase has 10 letters, 3 spaces and 9 accented letters, which makes 22 characters. Each
    // accented letter takes two bytes in UTF-8, so the bytes come to 22 + 9 = 31. Counting bytes
    // alone would give the trainee's length wrongly.
    folder_.Write("case.yaml", "crop: Lettuce\nphrase: Pourriture éé ééé éééé\n");
    ToolRun run = Run("check case.yaml");
    EXPECT_NE(run.err.find("case.yaml:2: error: phrase: is 22 characters long as the trainee sees it, which the "
                           "file stores in 31 bytes"),
              std::string::npos)
        << run.err;
}

// Line ends of every editor, with and without a byte order mark, give the
// same scenario file and the same lines in messages.
TEST_F(ScenarioToolTest, EveryLineEndGivesTheSameFile)
{
    // The literal block gives the source a text whose own line breaks reach the scenario file, so
    // the line ends are tested in content as well as between keys.
    const std::string source = kCase + "acknowledgements: |\n  Two\n  lines.\n" + kRoute;
    // Swaps each newline for the given end and copies the other characters unchanged. The input
    // must therefore use bare newlines.
    auto withEnds = [](const std::string& text, const std::string& end) {
        std::string out;
        for (char c : text)
            out += c == '\n' ? end : std::string(1, c);
        return out;
    };
    const std::string bom = "\xEF\xBB\xBF";
    struct Form {
        const char* name;
        std::string text;
        std::string end;
    };
    // The end is kept beside the text because the loop builds a second, faulty source in the same
    // form.
    const std::vector<Form> forms = {{"LF", source, "\n"},
                                     {"CR LF", withEnds(source, "\r\n"), "\r\n"},
                                     {"BOM LF", bom + source, "\n"},
                                     {"BOM CR LF", bom + withEnds(source, "\r\n"), "\r\n"},
                                     {"CR", withEnds(source, "\r"), "\r"}};
    std::string first;
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        folder_.Write("case.yaml", form.text);
        ToolRun run = Run("compile case.yaml case.ltc");
        ASSERT_EQ(run.status, kExitOk) << run.err;
        const std::string bytes = Read(folder_.Path("case.ltc"));
        // The plain LF form comes first and becomes the reference the later forms are compared
        // with, byte for byte.
        if (first.empty())
            first = bytes;
        EXPECT_EQ(bytes, first);
        EXPECT_NE(bytes.find("Two\r\nlines.\r\n"), std::string::npos) << "a block keeps CR LF line breaks";
        folder_.Write("bad.yaml", form.text.substr(0, form.text.starts_with(bom) ? 3 : 0)
                                      + withEnds("crop: Lettuce\nphrase: x\nphrse: y\n", form.end));
        ToolRun bad = Run("check bad.yaml");
        EXPECT_NE(bad.err.find("bad.yaml:3: error: unknown key \"phrse\""), std::string::npos) << bad.err;
    }
}

// The finding is the complete error output except for its final newline.
struct SyntaxCase {
    const char* name;
    std::string yaml;
    std::string finding;
};

void PrintTo(const SyntaxCase& syntax, std::ostream* out)
{
    *out << syntax.name;
}

class SyntaxErrorNamed : public ScenarioToolTest, public testing::WithParamInterface<SyntaxCase> {};

TEST_P(SyntaxErrorNamed, ByItsCauseOnItsLine)
{
    folder_.Write("case.yaml", GetParam().yaml);
    ToolRun run = Run("check case.yaml");
    EXPECT_EQ(run.status, kExitFailed);
    // Compares the whole output, so one mistake must give exactly one finding, with no further
    // errors that follow from it.
    EXPECT_EQ(run.err, GetParam().finding + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, SyntaxErrorNamed,
    testing::Values(
        SyntaxCase{"Tab", "crop: Apples\nparts:\n  - partIndex: 0\n    look:\n\ttext: hi\n",
                   "case.yaml:5: error: tabs cannot indent; use spaces"},
        SyntaxCase{"MissingColonBeforeItsRecord", "crop: Apples\nparts:\n  - partIndex: 0\n    look\n      text: hi\n",
                   "case.yaml:4: error: \"look\" has no colon after its key: write \"look:\""},
        SyntaxCase{"MissingColonBeforeItsValue", "crop: Apples\nphrase Spots\nauthor: me\n",
                   "case.yaml:2: error: \"phrase Spots\" has no colon after its key: write \"phrase: Spots\""},
        SyntaxCase{"IndentedMore", "crop: Apples\nparts:\n  - look:\n      text: hi\n        cost: \"5\"\n",
                   "case.yaml:5: error: this line is indented more than the one above it, which has its value "
                   "already: indent it as far as the key it belongs beside, or quote the text above if this line "
                   "goes on with it"},
        SyntaxCase{"IndentedBetween", "crop: Apples\nparts:\n  - look:\n      text: hi\n     cost: \"5\"\n",
                   "case.yaml:5: error: this line is indented less than the one above it, but not as far as any "
                   "key above it: indent it as far as the key it belongs beside"},
        SyntaxCase{"ColonInAPlainText", "crop: Apples\ncommandItems:\n  - commandId: 628\n    text: Note: rang\n",
                   "case.yaml:4: error: illegal map value (a plain text holding \": \" must be quoted, or written "
                   "as a block after | or >-)"}),
    [](const testing::TestParamInfo<SyntaxCase>& info) { return std::string(info.param.name); });

// A source larger than the toolkit reads is refused by name, not cut.
TEST_F(ScenarioToolTest, SourceOverTheLimitIsRefused)
{
    {
        // The inner block closes the stream, so its bytes are in the file before truncate sets the
        // size.
        std::ofstream big(folder_.Path("big.yaml"), std::ios::binary);
        big << "phrase: x\n";
    }
    // Extends the file to one byte over the limit without writing the content; the added bytes
    // read as zeros. An input of exactly the limit would not test the refusal.
    ASSERT_EQ(truncate(folder_.Path("big.yaml").c_str(), static_cast<off_t>(kScenarioReadLimit + 1)), 0);
    ToolRun run = Run("compile big.yaml big.app");
    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_NE(run.err.find("big.yaml: larger than 256 MB, the largest source the toolkit reads"), std::string::npos)
        << run.err;
    // The refusal must come before any output is created.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("big.app")));
}

}  // namespace
}  // namespace quil
