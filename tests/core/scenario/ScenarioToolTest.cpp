// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Commands.h"
#include "ResultsCommand.h"  // with Commands.h: the two tools' exit statuses side by side
#include "ScenarioBuilders.h"
#include "ScenarioSource.h"
#include "ScenarioToolFixture.h"
#include "scenario/TextDecoding.h"

namespace quil {
namespace {

using namespace test;

// The rich scenario holds every kind of text the file can store, with costs
// and pictures no trainee could use, which compile refuses as check does; its
// source is read back as compile reads it.
TEST_F(ScenarioToolTest, DumpThenCompileGivesBackTheSameBytes)
{
    // Each round overwrites first.app, so the order of the list matters: after the loop the file
    // holds the scenario from CreateScenario, the one that compile accepts.
    for (const std::unique_ptr<Scenario>& scenario : {RichScenario(), CreateScenario()}) {
        ASSERT_TRUE(WriteScenario(*scenario, folder_.Path("first.app")));
        ToolRun dump = Run("dump first.app");
        ASSERT_EQ(dump.status, 0) << dump.err;
        EXPECT_TRUE(IsValidUtf8(dump.out));
        ScenarioSource source = LoadScenarioSource(dump.out);
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list of findings.
        EXPECT_TRUE(source.findings.empty()) << FormatFinding("dumped.yaml", source.findings.front());
        // Comparing bytes, not fields, also catches a difference that appears only in how the
        // scenario is stored.
        EXPECT_EQ(WriteScenarioToBytes(*source.scenario), Read(folder_.Path("first.app")));
    }
    // This dump comes from the fresh scenario left by the last round. The full trip through the
    // command line therefore runs on a source that compile does not refuse, while the rich one is
    // checked above through LoadScenarioSource.
    folder_.Write("dumped.yaml", Run("dump first.app").out);
    ToolRun compile = Run("compile dumped.yaml again.app");
    ASSERT_EQ(compile.status, 0) << compile.err;
    EXPECT_EQ(Read(folder_.Path("again.app")), Read(folder_.Path("first.app")));
}

TEST_F(ScenarioToolTest, DumpWritesReadableYaml)
{
    ASSERT_TRUE(WriteScenario(*RichScenario(), folder_.Path("rich.app")));
    std::string yaml = Run("dump rich.app").out;
    // A one-line text with nothing special in it stands without quotes.
    EXPECT_NE(yaml.find("phrase: Scab on Bramley apples\n"), std::string::npos);
    // This text mixes a CR LF with a lone line feed. A block text writes both as a plain line end
    // and would lose the difference, so the dump spells them out as escapes.
    EXPECT_NE(yaml.find("acknowledgements: \"Photographs by\\r\\nthe orchard team\\n\"\n"), std::string::npos)
        << "a lone line feed makes a quoted text";
    // The mark |- says that the text does not end in a line break; the break between the two lines
    // stands for a CR LF.
    EXPECT_NE(yaml.find("      text: |-\n        Olive-green spots\n        on the leaves\n"), std::string::npos);
    // The mark | without the minus keeps the final line break, so this text ends in one.
    EXPECT_NE(yaml.find("  - commandId: 628\n    text: |\n      Welcome to the orchard\n"), std::string::npos);
    // Bytes above ASCII are not valid UTF-8 here, so they are written as one \x escape per byte
    // under the !bytes tag, which keeps the whole dump valid UTF-8.
    EXPECT_NE(yaml.find("text: !bytes \"caf\\xE9 Windows-1252 \\x93quoted\\x94\""), std::string::npos);
    // The run-time mark must not reach the source. The search covers the whole dump, so no text of
    // the rich scenario may contain this word either.
    EXPECT_EQ(yaml.find("done"), std::string::npos);
}

TEST_F(ScenarioToolTest, CompileReadsTheSourceFormat)
{
    // The name holds the single byte 0xE9, not its two-byte UTF-8 form, and so matches what the
    // !bytes pictureFile below stands for.
    folder_.Write("caf\xE9.bmp", BitmapHeader(0));
    // In a raw string the backslashes reach the YAML reader untouched, so \n, \r and \xE9 are YAML
    // escapes here and not C++ ones.
    std::unique_ptr<Scenario> scenario = Compiled(R"(phrase: Scab on Bramley apples
acknowledgements: |
  Photographs by
  the orchard team
parts:
  - look:
      text: "Exact\nbytes\r"
      cost: 15
  - {}
  - reserved: 2
commandItems:
  - commandId: 628
    text: >
      Folded
      text
    pictureFile: !bytes "caf\xE9.bmp"
soil: {}
)");
    // Line ends of a block text are stored as CR LF, the last one included.
    EXPECT_EQ(scenario->acknowledgements, "Photographs by\r\nthe orchard team\r\n");
    // The source gives neither this key nor startupImage, so both show the values a scenario gets
    // when a key is left out.
    EXPECT_EQ(scenario->solutionAvailable, 1);
    EXPECT_EQ(scenario->startupImage, kNotYetSelected);
    const InfoItem& look = *scenario->parts.At(0).look;
    // A quoted text is taken exactly: its lone \n and \r are not turned into CR LF, unlike the
    // block text above.
    EXPECT_EQ(look.text, "Exact\nbytes\r");
    // The cost is a text field, so the unquoted 15 is kept as its characters.
    EXPECT_EQ(look.cost, "15");
    EXPECT_EQ(look.pictureFile, kNotYetSelected);
    // A part's place in the list decides its slot. The empty {} takes slot 1, which puts the part
    // with the reserved value in slot 2; without it that part would land in slot 1.
    EXPECT_EQ(scenario->parts.At(2).partIndex, 2);
    EXPECT_EQ(scenario->parts.At(2).reserved, 2);
    // Only three parts are listed, yet the remaining slots exist up to the last, index 19, each
    // numbered by its place.
    EXPECT_EQ(scenario->parts.At(19).partIndex, 19);
    // The > form folds the inner line break into a space, and the final one becomes CR LF.
    EXPECT_EQ(scenario->commandItems.At(0).text, "Folded text\r\n");
    EXPECT_EQ(scenario->commandItems.At(0).pictureFile, "caf\xE9.bmp");
    // An empty mapping still makes the record present, which differs from leaving the key out.
    EXPECT_TRUE(scenario->soil);
}

// One refused source and the error it must give. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct SourceErrorCase {
    const char* name;
    // A std::string and not a char pointer, because some sources are put together by Repeated and
    // need an owner.
    std::string yaml;
    std::string message;  // a line of the error output
};

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class ScenarioToolSourceError : public ScenarioToolTest, public testing::WithParamInterface<SourceErrorCase> {};

TEST_P(ScenarioToolSourceError, CompileRefusesAndNamesTheLine)
{
    folder_.Write("source.yaml", GetParam().yaml);
    ToolRun run = Run("compile source.yaml out.app");
    EXPECT_EQ(run.status, 1);
    // The added line feed means the message must run to the end of its line, so extra words after
    // it fail the test, while text before it and other lines are allowed.
    EXPECT_NE(run.err.find(GetParam().message + "\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("quil-scenario: out.app not written"), std::string::npos) << run.err;
    // A refused source must leave no output behind, not even a partial file.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("out.app")));
}

// Builds the long lists for the capacity cases, one line per piece, so that the line number in the
// expected error can be counted. Zero times gives an empty text.
std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ScenarioToolSourceError,
    testing::Values(
        SourceErrorCase{"UnknownKey", "phrase: x\nparts:\n  - look:\n      pictureFiles: a.bmp\n",
                        "source.yaml:4: error: Leaves > look: unknown key \"pictureFiles\": did you mean \"pictureFile\"?"},
        SourceErrorCase{"UnknownTopKey", "phrase: x\nsoils: {}\n", "source.yaml:2: error: unknown key \"soils\": did you mean \"soil\"?"},
        SourceErrorCase{"Syntax", "phrase: x\nauthor: [unclosed\n", "source.yaml:3: error: end of sequence flow not found"},
        SourceErrorCase{"NotAMapping", "- phrase\n",
                        "source.yaml:1: error: expected a mapping of scenario keys such as phrase and parts"},
        SourceErrorCase{"KeyTwice", "phrase: x\nphrase: y\n", "source.yaml:2: error: key \"phrase\" is given twice"},
        SourceErrorCase{"NumberOutOfRange", "sponsorGraphics: 65536\n",
                        "source.yaml:1: error: sponsorGraphics: expected a whole number from -32768 to 65535"},
        SourceErrorCase{"NumberNotWhole", "commandItems:\n  - commandId: 6.28\n",
                        "source.yaml:2: error: the 1st command item > commandId: expected a whole number from -32768 to 65535"},
        SourceErrorCase{"TextNotAText", "author:\n  name: x\n", "source.yaml:1: error: author: expected a text"},
        SourceErrorCase{"RecordNotAMapping", "soil: 1\n",
                        "source.yaml:1: error: soil: expected a mapping of its keys (write {} for one with nothing filled in)"},
        SourceErrorCase{"ListNotAList", "parts: {}\n", "source.yaml:1: error: parts: expected a list"},
        SourceErrorCase{"CommandIdRequired", "commandItems:\n  - text: hello\n",
                        "source.yaml:2: error: the 1st command item: commandId is required here"},
        SourceErrorCase{"UnknownTag", "author: !shout x\n",
                        "source.yaml:1: error: author: unknown tag \"!shout\" (a text may carry only !bytes)"},
        SourceErrorCase{"BytesBeyondLatin1", "author: !bytes \"\\u20AC\"\n",
                        "source.yaml:1: error: author: a !bytes text may hold only the characters U+0000 to U+00FF, one per byte"},
        SourceErrorCase{"TwentyOneParts", "parts:\n" + Repeated("  - {}\n", 21),
                        "source.yaml:22: error: the 21st part: never reached: a scenario has 20 part slots"},
        SourceErrorCase{"ElevenInsects", "parts:\n  - insects:\n" + Repeated("      - {}\n", 11),
                        "source.yaml:13: error: Leaves > insect 11: never reached: a list holds at most 10 insects"},
        SourceErrorCase{"ElevenFungi", "parts:\n  - fungi:\n" + Repeated("      - {}\n", 11),
                        "source.yaml:13: error: Leaves > fungus 11: never reached: a list holds at most 10 fungi"},
        SourceErrorCase{"FortyOneTests", "soil:\n  baiting:\n    entries:\n" + Repeated("      - name: n\n", 41),
                        "source.yaml:44: error: soil > baiting > test 41: never reached: a referral list holds at most 40 tests"},
        SourceErrorCase{"FortyOneCommandItems", "commandItems:\n" + Repeated("  - commandId: 532\n", 41),
                        "source.yaml:42: error: the 41st command item: never reached: a scenario holds at most 40 command items"},
        SourceErrorCase{"ShiftCannotStoreFd", "commandItems:\n  - commandId: 628\n    text: !bytes \"\\xFD\"\n",
                        "source.yaml:3: error: command 628 \"Initial Scenario Information\" > text: holds the byte 0xFD (\"\xC3\xBD\" in Windows-1252), "
                        "which the character shift of item texts cannot store"},
        SourceErrorCase{"LineBreakInHeaderLine", "author: \"A.\\nTutor\"\n",
                        "source.yaml:1: error: author: holds a line break, which would end the header line early"},
        SourceErrorCase{"ZeroByte", "acknowledgements: \"a\\0b\"\n",
                        "source.yaml:1: error: acknowledgements: holds a zero byte, which a scenario file cannot store"},
        SourceErrorCase{"LeadingBlanksLost", "parts:\n  - look:\n      pictureFile: \"  leaf.bmp\"\n",
                        "source.yaml:3: error: Leaves > look > pictureFile: begins with blanks, which are dropped when the "
                        "scenario is read"}),
    [](const testing::TestParamInfo<SourceErrorCase>& info) { return info.param.name; });

TEST_F(ScenarioToolTest, ArgumentsAndMissingFiles)
{
    struct Case {
        std::string arguments;
        int status;
        // A piece of the error output, which may span lines, as in the case that also expects the
        // usage line.
        std::string message;
    };
    // The list type is spelled out because nested braces alone give the loop no element type.
    // Wrong arguments and failed work have different statuses. None of the named files exists, so
    // the usage cases also show that bad options, counts and crops are refused before a missing
    // file is reported.
    for (const Case& c : std::initializer_list<Case>{
             {"", kExitUsage, "Usage: quil-scenario COMMAND ARGUMENTS"},
             {"frobnicate x", kExitUsage, "quil-scenario: unknown command \"frobnicate\""},
             {"compile only.yaml", kExitUsage, "quil-scenario: expected 2 arguments, got 1\nUsage: quil-scenario compile [--media DIR] SOURCE.yaml OUTPUT"},
             {"dump --verbose x.app", kExitUsage, "quil-scenario: unknown option \"--verbose\""},
             {"check a b", kExitUsage, "quil-scenario: expected 1 argument, got 2"},
             {"compile missing.yaml out.app", kExitFailed, "quil-scenario: missing.yaml: no such file"},
             {"dump missing.app", kExitFailed, "Could not open file."},
             {"check missing.app", kExitFailed, "Could not open file."},
             {"check missing.yaml", kExitFailed, "quil-scenario: missing.yaml: no such file"},
             {"route a.yaml b.yaml", kExitUsage, "quil-scenario: expected 1 argument, got 2"},
             {"route missing.yaml", kExitFailed, "quil-scenario: missing.yaml: no such file"},
             {"route --crop Kale x.yaml", kExitUsage, "quil-scenario: unknown crop \"Kale\""},
         }) {
        ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    }
}

TEST_F(ScenarioToolTest, HelpForEveryCommand)
{
    for (const char* command : {"--help", "compile --help", "dump --help", "check --help", "new --help", "crops --help",
                                "route --help"}) {
        ToolRun run = Run(command);
        EXPECT_EQ(run.status, 0) << command;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the help begins with the usage line and goes to standard output.
        EXPECT_EQ(run.out.rfind("Usage: quil-scenario ", 0), 0u) << command;
    }
}

TEST_F(ScenarioToolTest, OldVersionIsReportedAsTheProgramDoes)
{
    // The first line alone is enough for the version to be recognised; no further content is
    // needed.
    folder_.Write("old.app", "Quillomar1 Scab\n");
    for (const char* command : {"dump old.app", "check old.app"}) {
        ToolRun run = Run(command);
        EXPECT_EQ(run.status, 1);
        // The whole error output is compared, so the message must stand alone, without the tool's
        // name in front.
        EXPECT_EQ(run.err, "old.app is an old file version of Quillomar.  It must be converted.\n");
    }
}

TEST_F(ScenarioToolTest, CompileReportsAnOutputThatCannotBeWritten)
{
    // This source is accepted, so the failure can come only from the output path.
    folder_.Write("source.yaml", "phrase: x\n");
    ToolRun run = Run("compile source.yaml no/such/folder.app");
    EXPECT_EQ(run.status, 1);
    // An exact comparison: no finding about the source and no second line may accompany the
    // message.
    EXPECT_EQ(run.err, "quil-scenario: no/such/folder.app: cannot be written: the folder does not exist\n");
}

}  // namespace
}  // namespace quil
