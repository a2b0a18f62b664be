#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "ScenarioBuilders.h"
#include "scenario/FileBytes.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TextDecoding.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

using namespace test;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ScenarioToolTest : public testing::Test {
protected:
    std::string Read(const std::string& path) const { return ReadFileBytes(path, kScenarioReadLimit).value_or(""); }

    ToolRun Run(const std::string& arguments) const
    {
        std::string command = "cd '" + folder_.Folder().string() + "' && '" QUIL_TOOL_PATH "' " + arguments + " >'"
            + folder_.Path("stdout") + "' 2>'" + folder_.Path("stderr") + "'";
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(folder_.Path("stdout")), Read(folder_.Path("stderr"))};
    }

    // Compiles the YAML and reads the result back.
    std::unique_ptr<Scenario> Compiled(const std::string& yaml)
    {
        folder_.Write("source.yaml", yaml);
        ToolRun run = Run("compile source.yaml out.app");
        EXPECT_EQ(run.status, 0) << run.err;
        std::unique_ptr<Scenario> scenario = CreateScenario();
        EXPECT_EQ(ReadScenario(*scenario, folder_.Path("out.app")), kReadDone);
        return scenario;
    }

    TempFolder folder_;
};

TEST_F(ScenarioToolTest, DumpThenCompileGivesBackTheSameBytes)
{
    for (const std::unique_ptr<Scenario>& scenario : {RichScenario(), CreateScenario()}) {
        ASSERT_TRUE(WriteScenario(*scenario, folder_.Path("first.app")));
        ToolRun dump = Run("dump first.app");
        ASSERT_EQ(dump.status, 0) << dump.err;
        EXPECT_TRUE(IsValidUtf8(dump.out));
        folder_.Write("dumped.yaml", dump.out);
        ToolRun compile = Run("compile dumped.yaml again.app");
        ASSERT_EQ(compile.status, 0) << compile.err;
        EXPECT_EQ(Read(folder_.Path("again.app")), Read(folder_.Path("first.app")));
    }
}

TEST_F(ScenarioToolTest, DumpWritesReadableYaml)
{
    ASSERT_TRUE(WriteScenario(*RichScenario(), folder_.Path("rich.app")));
    std::string yaml = Run("dump rich.app").out;
    EXPECT_NE(yaml.find("phrase: Scab on Bramley apples\n"), std::string::npos);
    EXPECT_NE(yaml.find("acknowledgements: \"Photographs by\\r\\nthe orchard team\\n\"\n"), std::string::npos)
        << "a lone line feed makes a quoted text";
    EXPECT_NE(yaml.find("      text: |-\n        Olive-green spots\n        on the leaves\n"), std::string::npos);
    EXPECT_NE(yaml.find("  - commandId: 628\n    text: |\n      Welcome to the orchard\n"), std::string::npos);
    EXPECT_NE(yaml.find("text: !bytes \"caf\\xE9 Windows-1252 \\x93quoted\\x94\""), std::string::npos);
    EXPECT_EQ(yaml.find("done"), std::string::npos);
}

TEST_F(ScenarioToolTest, CompileReadsTheSourceFormat)
{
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
    EXPECT_EQ(scenario->acknowledgements, "Photographs by\r\nthe orchard team\r\n");
    EXPECT_EQ(scenario->solutionAvailable, 1);
    EXPECT_EQ(scenario->startupImage, kNotYetSelected);
    const InfoItem& look = *scenario->parts.At(0).look;
    EXPECT_EQ(look.text, "Exact\nbytes\r");
    EXPECT_EQ(look.cost, "15");
    EXPECT_EQ(look.pictureFile, kNotYetSelected);
    EXPECT_EQ(scenario->parts.At(2).partIndex, 2);
    EXPECT_EQ(scenario->parts.At(2).reserved, 2);
    EXPECT_EQ(scenario->parts.At(19).partIndex, 19);
    EXPECT_EQ(scenario->commandItems.At(0).text, "Folded text\r\n");
    EXPECT_EQ(scenario->commandItems.At(0).pictureFile, "caf\xE9.bmp");
    EXPECT_TRUE(scenario->soil);
}

struct SourceErrorCase {
    const char* name;
    std::string yaml;
    std::string message;  // a line of the error output
};

class ScenarioToolSourceError : public ScenarioToolTest, public testing::WithParamInterface<SourceErrorCase> {};

TEST_P(ScenarioToolSourceError, CompileRefusesAndNamesTheLine)
{
    folder_.Write("source.yaml", GetParam().yaml);
    ToolRun run = Run("compile source.yaml out.app");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(GetParam().message + "\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("quil-scenario: out.app not written"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("out.app")));
}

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
                        "source.yaml:4: error: parts[0].look: unknown key \"pictureFiles\""},
        SourceErrorCase{"UnknownTopKey", "phrase: x\nsoils: {}\n", "source.yaml:2: error: unknown key \"soils\""},
        SourceErrorCase{"Syntax", "phrase: x\nauthor: [unclosed\n", "source.yaml:3: error: end of sequence flow not found"},
        SourceErrorCase{"NotAMapping", "- phrase\n",
                        "source.yaml:1: error: expected a mapping of scenario keys such as phrase and parts"},
        SourceErrorCase{"KeyTwice", "phrase: x\nphrase: y\n", "source.yaml:2: error: key \"phrase\" is given twice"},
        SourceErrorCase{"NumberOutOfRange", "sponsorGraphics: 65536\n",
                        "source.yaml:1: error: sponsorGraphics: expected a whole number from -32768 to 65535"},
        SourceErrorCase{"NumberNotWhole", "commandItems:\n  - commandId: 6.28\n",
                        "source.yaml:2: error: commandItems[0].commandId: expected a whole number from -32768 to 65535"},
        SourceErrorCase{"TextNotAText", "author:\n  name: x\n", "source.yaml:1: error: author: expected a text"},
        SourceErrorCase{"RecordNotAMapping", "soil: 1\n",
                        "source.yaml:1: error: soil: expected a mapping of its keys (write {} for one with nothing filled in)"},
        SourceErrorCase{"ListNotAList", "parts: {}\n", "source.yaml:1: error: parts: expected a list"},
        SourceErrorCase{"CommandIdRequired", "commandItems:\n  - text: hello\n",
                        "source.yaml:2: error: commandItems[0]: commandId is required here"},
        SourceErrorCase{"UnknownTag", "author: !shout x\n",
                        "source.yaml:1: error: author: unknown tag \"!shout\" (a text may carry only !bytes)"},
        SourceErrorCase{"BytesBeyondLatin1", "author: !bytes \"\\u20AC\"\n",
                        "source.yaml:1: error: author: a !bytes text may hold only the characters U+0000 to U+00FF, one per byte"},
        SourceErrorCase{"TwentyOneParts", "parts:\n" + Repeated("  - {}\n", 21),
                        "source.yaml:22: error: parts[20]: never reached: a scenario has 20 part slots"},
        SourceErrorCase{"ElevenInsects", "parts:\n  - insects:\n" + Repeated("      - {}\n", 11),
                        "source.yaml:13: error: parts[0].insects[10]: never reached: a list holds at most 10 insects"},
        SourceErrorCase{"ElevenFungi", "parts:\n  - fungi:\n" + Repeated("      - {}\n", 11),
                        "source.yaml:13: error: parts[0].fungi[10]: never reached: a list holds at most 10 fungi"},
        SourceErrorCase{"FortyOneTests", "soil:\n  baiting:\n    entries:\n" + Repeated("      - name: n\n", 41),
                        "source.yaml:44: error: soil.baiting.entries[40]: never reached: a referral list holds at most 40 tests"},
        SourceErrorCase{"FortyOneCommandItems", "commandItems:\n" + Repeated("  - commandId: 532\n", 41),
                        "source.yaml:42: error: commandItems[40]: never reached: a scenario holds at most 40 command items"},
        SourceErrorCase{"ShiftCannotStoreFd", "commandItems:\n  - commandId: 628\n    text: !bytes \"\\xFD\"\n",
                        "source.yaml:3: error: commandItems[0].text: holds the byte 0xFD (\"\xC3\xBD\" in Windows-1252), "
                        "which the character shift of item texts cannot store"},
        SourceErrorCase{"LineBreakInHeaderLine", "author: \"A.\\nTutor\"\n",
                        "source.yaml:1: error: author: holds a line break, which would end the header line early"},
        SourceErrorCase{"ZeroByte", "acknowledgements: \"a\\0b\"\n",
                        "source.yaml:1: error: acknowledgements: holds a zero byte, which a scenario file cannot store"},
        SourceErrorCase{"LeadingBlanksLost", "parts:\n  - look:\n      pictureFile: \"  leaf.bmp\"\n",
                        "source.yaml:3: error: parts[0].look.pictureFile: begins with blanks, which are dropped when the "
                        "scenario is read"}),
    [](const testing::TestParamInfo<SourceErrorCase>& info) { return info.param.name; });

TEST_F(ScenarioToolTest, ArgumentsAndMissingFiles)
{
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"", 2, "Usage: quil-scenario COMMAND ARGUMENTS"},
             {"frobnicate x", 2, "quil-scenario: unknown command \"frobnicate\""},
             {"compile only.yaml", 2, "quil-scenario: expected 2 arguments, got 1\nUsage: quil-scenario compile SOURCE.yaml OUTPUT"},
             {"dump --verbose x.app", 2, "quil-scenario: unknown option \"--verbose\""},
             {"check a b", 2, "quil-scenario: expected 1 argument, got 2"},
             {"compile missing.yaml out.app", 1, "quil-scenario: missing.yaml: no such file"},
             {"dump missing.app", 1, "Could not open file."},
             {"check missing.app", 1, "Could not open file."},
             {"check missing.yaml", 1, "quil-scenario: missing.yaml: no such file"},
         }) {
        ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    }
}

TEST_F(ScenarioToolTest, HelpForEveryCommand)
{
    for (const char* command : {"--help", "compile --help", "dump --help", "check --help"}) {
        ToolRun run = Run(command);
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out.rfind("Usage: quil-scenario ", 0), 0u) << command;
    }
}

TEST_F(ScenarioToolTest, OldVersionIsReportedAsTheProgramDoes)
{
    folder_.Write("old.app", "Quillomar1 Scab\n");
    for (const char* command : {"dump old.app", "check old.app"}) {
        ToolRun run = Run(command);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "old.app is an old file version of Quillomar.  It must be converted.\n");
    }
}

TEST_F(ScenarioToolTest, CompileReportsAnOutputThatCannotBeWritten)
{
    folder_.Write("source.yaml", "phrase: x\n");
    ToolRun run = Run("compile source.yaml no/such/folder.app");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quil-scenario: no/such/folder.app: cannot be written\n");
}

// What a trainee would meet, found in a scenario file.
TEST_F(ScenarioToolTest, CheckReportsTraineeProblemsInAScenarioFile)
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    scenario->phrase = std::string(25, 'p');
    scenario->sponsorGraphics = 1;
    scenario->startupImage = "sponsor.rle";
    scenario->parts.At(0).look = Finding("spots", "leaf.bmp", "12a");
    scenario->parts.At(0).look->videoFile = "clip.avi";
    scenario->parts.At(1).cutInto = Finding(std::string(2501, 't'), "present.bmp", "40000");
    scenario->parts.At(2).look = Finding("spots", kNotYetSelected, std::string(30, '9'));
    scenario->commandItems.Add(Finding("weather", kNotYetSelected, "", 532));
    scenario->commandItems.Add(Finding("again", kNotYetSelected, "", 532));
    scenario->commandItems.Add(Finding("nowhere", kNotYetSelected, "", 547));
    ASSERT_TRUE(WriteScenario(*scenario, folder_.Path("scab.app")));
    folder_.Write("present.bmp", "BM");

    ToolRun run = Run("check scab.app");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "scab.app: error: phrase: is 25 bytes long; at most 24 fit\n"
              "scab.app: error: parts[0].look.pictureFile: picture \"leaf.bmp\" is not in \".\"\n"
              "scab.app: error: parts[0].look.videoFile: video \"clip.avi\" is not in \".\"\n"
              "scab.app: error: parts[0].look.cost: \"12a\" is not a whole number of dollars from 0 to 32767\n"
              "scab.app: error: parts[1].cutInto.text: is 2501 bytes long; at most 2500 fit\n"
              "scab.app: error: parts[1].cutInto.cost: \"40000\" is not a whole number of dollars from 0 to 32767\n"
              "scab.app: error: parts[2].look.cost: is 30 bytes long; at most 5 fit\n"
              "scab.app: error: parts[2].look.cost: \"" + std::string(30, '9') + "\" is not a whole number of dollars from 0 to 32767\n"
              "scab.app: error: commandItems[1].commandId: command 532 is answered already by commandItems[0]: "
              "this item is never shown\n"
              "scab.app: error: commandItems[2].commandId: command 547 is offered by no menu: the item is never shown\n"
              "scab.app: error: startupImage: picture \"sponsor.rle\" is not in \".\"\n"
              "scab.app: 11 errors, 0 warnings\n");
}

TEST_F(ScenarioToolTest, CheckOfACleanScenarioSucceeds)
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    scenario->phrase = "Scab on Bramley apples";
    scenario->parts.At(0).look = Finding("spots", "leaf.bmp", "");
    scenario->commandItems.Add(Finding("Welcome", kNotYetSelected, "0", 628));
    ASSERT_TRUE(WriteScenario(*scenario, folder_.Path("scab.app")));
    folder_.Write("leaf.bmp", "BM");
    ToolRun run = Run("check scab.app");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "scab.app: 0 errors, 0 warnings\n");
}

// A source is checked before compiling, so what the file could not hold
// shows, with its line.
TEST_F(ScenarioToolTest, CheckOfASourceShowsLines)
{
    std::filesystem::create_directories(folder_.Folder() / "media");
    folder_.Write("media/leaf.bmp", "BM");
    folder_.Write("media/scab.yaml", "phrase: Scab\n"
                             "parts:\n"
                             "  - look:\n"
                             "      pictureFile: leaf.bmp\n"
                             "      videoFile: gone.avi\n"
                             "    nutrients:\n"
                             "      header: Leaf analysis\n"
                             "    insects:\n" + Repeated("      - {}\n", 11) +
                             "commandItems:\n"
                             "  - commandId: 628\n"
                             "    text: !bytes \"\\xFD\"\n");
    ToolRun run = Run("check media/scab.yaml");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "media/scab.yaml:5: error: parts[0].look.videoFile: video \"gone.avi\" is not in \"media\"\n"
              "media/scab.yaml:6: warning: parts[0].nutrients: a referral list without entries is stored as no list: "
              "its tests are not offered\n"
              "media/scab.yaml:19: error: parts[0].insects[10]: never reached: a list holds at most 10 insects\n"
              "media/scab.yaml:22: error: commandItems[0].text: holds the byte 0xFD (\"\xC3\xBD\" in Windows-1252), "
              "which the character shift of item texts cannot store\n"
              "media/scab.yaml: 3 errors, 1 warning\n");
}

TEST_F(ScenarioToolTest, WarningsAloneDoNotFailTheCheck)
{
    folder_.Write("scab.yaml", "phrase: Scab\nparts:\n  - insects: []\n");
    ToolRun run = Run("check scab.yaml");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "scab.yaml:3: warning: parts[0].insects: an empty list is stored as no list: the trainee "
                       "finds no insects\nscab.yaml: 0 errors, 1 warning\n");
}

}  // namespace
}  // namespace quil
