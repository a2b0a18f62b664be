// Reading a class's result files back: files saved by the program from
// trainees' runs, their clues classed against the scenario, and files that
// are no results.

#include "results/ClassResults.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ResultsCommand.h"
#include "debrief/ClueBuilders.h"
#include "lab/LabSession.h"
#include "results/ResultsReport.h"
#include "ReportTestSupport.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::Clue;
using test::ClueList;
using test::Item;
using test::Referrals;
using test::TempFolder;

// The apple orchard of the runs: clues on the fruit (part 3 of the apples
// menu) and on the leaves, one of them debriefed only when left undone.
std::unique_ptr<Scenario> Orchard()
{
    auto s = CreateScenario();
    PlantPart& leaves = *FindPart(*s, 0);
    leaves.look = Item("Olive spots.");  // no clue
    leaves.cutInto = Clue("", "You never cut into the leaves.");
    leaves.cutInto->text = "Brown inside.";
    leaves.microscope = Clue("Conidia confirm scab.", "The microscope would have shown conidia.");
    leaves.microscope->text = "Conidia.";
    leaves.microscope->cost = "10";
    leaves.nutrients = Referrals({{"Nitrogen", "Low"}}, "25", "Leaf analysis");
    leaves.nutrients->importantClue = 1;
    leaves.nutrients->debriefCarriedOut = "Nitrogen is low too.";
    leaves.nutrients->debriefNotCarriedOut = "A nutrient analysis\nwould have shown low nitrogen.";
    PlantPart& fruit = *FindPart(*s, 3);
    fruit.look = Clue("The fruit shows scab.", "The fruit was never looked at.");
    fruit.look->text = "Corky lesions.";
    s->commandItems.Add(Item("Apple scab.", cmd::SolutionItem));
    s->commandItems.Add(Item("Spray in spring.", cmd::RecommendedActionItem));
    return s;
}

struct Work {
    std::string name;
    std::string number;
    std::string resultName;
    bool lookAtFruit = false;
    bool cutLeaves = false;
    bool microscope = false;
    bool referNutrients = false;
    std::string diagnosis = "Apple scab\nVenturia inaequalis";
};

// One trainee at the program on the scripted platform, from sign-in to the
// saved result. A session fixture of its own, run inside the test.
class TraineeRun : public test::LabSession {
public:
    // Plays the work and copies the saved result (and, when wanted, the
    // scenario file) into the class folder.
    void Play(const Work& work, const fs::path& classFolder, bool copyScenario)
    {
        ExpectSignIn(work.name, work.number);
        Start();
        platform.Advance(5000);
        auto scenario = Orchard();
        Load(*scenario);
        if (work.lookAtFruit) {
            ExpectFinding("Examine Fruit Closely", "Corky lesions.");
            Choose(cmd::FirstLook + 3);
        }
        if (work.cutLeaves) {
            ExpectFinding("Examine Leaves Closely", "Olive spots.");  // cutting needs a look first
            Choose(cmd::FirstLook);
            ExpectFinding("Examine Leaves - Cut Into", "Brown inside.");
            Choose(cmd::FirstCutInto);
        }
        if (work.microscope || work.referNutrients) {
            CollectPart("Leaves", 0);
            EnterLab();
            if (work.microscope) {
                platform.ExpectDialog(kPlantProceduresDialog, "Procedures",
                                      [](ScriptedDialog& d) { d.Press(kMicroscopeButton).Press(IDOK_CONTROL); });
                ExpectCostedFinding("Leaves - Microscope", "Conidia.", "10");
                Select(kCollectedObjectsList, "Leaves");
            }
            if (work.referNutrients) {
                platform.ExpectDialog(kPlantProceduresDialog, "Procedures", [](ScriptedDialog& d) {
                    d.Press(kNutrientAnalysisButton).Press(IDOK_CONTROL);
                });
                platform.ExpectDialog(kNutrientsReferralDialog, "Select Nutrients",
                                      [](ScriptedDialog& d) { d.Press(kTestForAllButton).Press(IDOK_CONTROL); });
                platform.ExpectDialog(kReferralResultsDialog, "Referral Results",
                                      [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
                Select(kCollectedObjectsList, "Leaves");
            }
            Choose(cmd::ExitLab);
        }
        platform.ExpectDialog(kDiagnosisDialog, "Final Diagnosis", [&](ScriptedDialog& d) {
            d.Type(kDiagnosisEdit, work.diagnosis).Press(IDOK_CONTROL);
        });
        Choose(cmd::FinalDiagnosis);
        platform.ExpectDialog(kResultsNameDialog, "Enter User File Name", [&](ScriptedDialog& d) {
            d.Type(kResultsNameEdit, work.resultName).Press(IDOK_CONTROL);
        });
        platform.ExpectMessage("Enter the solution menu?", "Solution", IDYES);
        Choose(cmd::ShowSolution);
        platform.ExpectScriptDone();
        ASSERT_EQ(window->results.saved, 1);
        fs::copy_file(folder.Path(work.resultName + ".qlm"), classFolder / (work.resultName + ".qlm"));
        if (copyScenario && !fs::exists(classFolder / "f.app"))
            fs::copy_file(folder.Path("f.app"), classFolder / "f.app");
    }

    void TestBody() override {}
};

void PlayRun(const Work& work, const fs::path& classFolder, bool copyScenario = true)
{
    TraineeRun run;
    run.Play(work, classFolder, copyScenario);
}

const ClassResult* ResultOf(const ClassReading& reading, const std::string& name)
{
    for (const ClassResult& result : reading.results)
        if (result.report.traineeName == name)
            return &result;
    return nullptr;
}

std::vector<std::string> ClueStates(const ClassResult& result)
{
    std::vector<std::string> states;
    for (const ClassedClue& clue : result.clues.clues)
        states.push_back(clue.where + (clue.state == ClueState::Obtained ? " +" : clue.state == ClueState::Missed ? " -" : " ?"));
    return states;
}

class ClassResults : public ::testing::Test {
protected:
    TempFolder classFolder;
};

TEST_F(ClassResults, SavedRunsAreReadAndEachClueClassedInWalkOrder)
{
    PlayRun({"Ann Lee", "S1", "none"}, classFolder.Folder());
    PlayRun({"Ben Ode", "S2", "some", true, false, true, false}, classFolder.Folder());
    PlayRun({"Cat Ng", "S3", "all", true, true, true, true}, classFolder.Folder());
    PlayRun({"Dan Wu", "S4", "refer", false, false, false, true}, classFolder.Folder());

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 4u);
    EXPECT_TRUE(reading.unread.empty());

    using States = std::vector<std::string>;
    struct Expected {
        const char* name;
        States states;
        int obtained;
        const char* missed;
    };
    const Expected table[] = {
        {"Ann Lee",
         {"Leaves: Cut into -", "Leaves: Microscope -", "Leaves: Nutrient analysis -", "Fruit: Look -"},
         0,
         "Leaves: Cut into; Leaves: Microscope; Leaves: Nutrient analysis; Fruit: Look"},
        {"Ben Ode",
         {"Leaves: Cut into -", "Leaves: Microscope +", "Leaves: Nutrient analysis -", "Fruit: Look +"},
         2,
         "Leaves: Cut into; Leaves: Nutrient analysis"},
        {"Cat Ng",
         {"Leaves: Cut into +", "Leaves: Microscope +", "Leaves: Nutrient analysis +", "Fruit: Look +"},
         4,
         ""},
        {"Dan Wu",
         {"Leaves: Cut into -", "Leaves: Microscope -", "Leaves: Nutrient analysis +", "Fruit: Look -"},
         1,
         "Leaves: Cut into; Leaves: Microscope; Fruit: Look"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        const ClassResult* result = ResultOf(reading, e.name);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->HasClues());
        EXPECT_EQ(result->clues.problem, "");
        EXPECT_EQ(ClueStates(*result), e.states);
        EXPECT_EQ(result->clues.obtained, e.obtained);
        EXPECT_EQ(MissedClues(result->clues), e.missed);
        EXPECT_EQ(CluesColumn(*result), std::to_string(e.obtained) + "/4");
        EXPECT_EQ(result->casePhrase, "Field");
        EXPECT_EQ(result->report.finalDiagnosis, "Apple scab\nVenturia inaequalis");
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::FinalDiagnosis), "Apple scab");
    }
    const ClassResult& cat = *ResultOf(reading, "Cat Ng");
    EXPECT_EQ(cat.report.studentNumber, "S3");
    EXPECT_EQ(cat.report.scenarioFileName, "f.app");
    EXPECT_EQ(cat.report.actionCount, 5);
    EXPECT_EQ(cat.report.totalCost, 10 + 25);
    EXPECT_EQ(cat.scenarioFile, classFolder.Folder() / "f.app");
}

TEST_F(ClassResults, WithoutItsScenarioAResultKeepsItsFieldsAndIsFoundInAnAddedFolder)
{
    PlayRun({"Ann Lee", "S1", "ann", true}, classFolder.Folder(), false);
    {
        ScenarioLibrary scenarios;
        const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
        ASSERT_EQ(reading.results.size(), 1u);
        const ClassResult& result = reading.results[0];
        EXPECT_FALSE(result.HasClues());
        EXPECT_EQ(CluesColumn(result), "scenario not found");
        EXPECT_EQ(result.casePhrase, "f.app");
        EXPECT_EQ(result.report.traineeName, "Ann Lee");
        EXPECT_EQ(result.report.actionCount, 1);
    }
    // The scenario kept elsewhere, as a tutor keeps the cases apart.
    TempFolder cases;
    ASSERT_TRUE(WriteScenario(*Orchard(), (cases.Folder() / "f.app").string()));
    ScenarioLibrary scenarios({cases.Folder()});
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u);
    EXPECT_EQ(CluesColumn(reading.results[0]), "1/4");
}

TEST_F(ClassResults, ANamedScenarioIsLookedForOnlyByItsLastComponent)
{
    PlayRun({"Ann Lee", "S1", "ann"}, classFolder.Folder());
    const fs::path file = classFolder.Folder() / "ann.qlm";
    ResultParse parse = ReadResultFile(file.string());
    ASSERT_TRUE(parse.report);

    TempFolder outside;
    ASSERT_TRUE(WriteScenario(*Orchard(), (outside.Folder() / "g.app").string()));
    const fs::path elsewhere = fs::relative(outside.Folder() / "g.app", classFolder.Folder());
    for (const std::string& named : {(outside.Folder() / "g.app").string(), elsewhere.string()}) {
        ScenarioLibrary scenarios;
        fs::path found;
        std::string problem;
        EXPECT_EQ(scenarios.Find(classFolder.Folder(), named, found, problem), nullptr) << named;
        EXPECT_EQ(problem, "scenario not found");
    }
    ScenarioLibrary scenarios;
    fs::path found;
    std::string problem;
    EXPECT_NE(scenarios.Find(classFolder.Folder(), "C:\\CASES\\f.app", found, problem), nullptr);
    EXPECT_EQ(found, classFolder.Folder() / "f.app");
}

TEST_F(ClassResults, ScenarioChangedSinceTheRunIsReportedNotGuessed)
{
    PlayRun({"Ann Lee", "S1", "ann", true}, classFolder.Folder());
    auto changed = Orchard();
    FindPart(*changed, 3)->look->debriefCarriedOut = "Rewritten remark.";
    ASSERT_TRUE(WriteScenario(*changed, (classFolder.Folder() / "f.app").string()));
    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u);
    EXPECT_EQ(reading.results[0].clues.problem, "the points to note do not match the scenario");
    EXPECT_EQ(reading.results[0].clues.obtained, 0);
}

// Every one of these stays out of the table with its reason, and the good
// file beside them is still read.
TEST_F(ClassResults, FilesThatAreNoResultsAreListedWithTheReasonAndNeverChanged)
{
    PlayRun({"Ann Lee", "S1", "good"}, classFolder.Folder());
    std::ifstream in(classFolder.Folder() / "good.qlm", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t finalAt = good.find("FINAL DIAGNOSIS");
    ASSERT_NE(finalAt, std::string::npos);

    struct Bad {
        const char* file;
        std::string bytes;
        const char* reason;
    };
    const Bad bad[] = {
        {"a-cut.qlm", good.substr(0, finalAt + 5), "truncated: it ends before the final diagnosis"},
        {"b-cut-header.qlm", good.substr(0, good.find("NUMBER OF")), "truncated: it ends before the number of actions"},
        {"c-empty.qlm", "", "empty file"},
        {"d-binary.qlm", std::string("Tue Mar 05\0\x01\x02", 13), "binary data, not a result file"},
        {"e-other.qlm", "name,number\r\nAnn,S1\r\n", "not a result file: it does not begin with the date of a report"},
        {"f-edited.qlm", std::string(good).replace(good.find("NAME:"), 5, "WHO:"),
         "not a result file: the trainee's name is missing"},
        {"g-costs.qlm", std::string(good).replace(good.find("$ ") + 2, 1, "x"),
         "not a result file: the number of actions or the costs are no whole numbers"},
    };
    fs::create_directories(classFolder.Folder() / "sub");
    for (const Bad& b : bad)
        TempFolder::WriteFile(classFolder.Folder() / "sub" / b.file, b.bytes);
    // Over the limit: a sparse file, so that no disk is filled.
    {
        std::ofstream huge(classFolder.Folder() / "sub" / "h-huge.qlm", std::ios::binary);
        huge.seekp(static_cast<std::streamoff>(kResultFileLimit));
        huge.put('x');
    }
    fs::create_directories(classFolder.Folder() / "sub" / "i-folder.qlm");
    fs::permissions(classFolder.Folder() / "good.qlm", fs::perms::owner_read);
    struct stat before {};
    ASSERT_EQ(stat((classFolder.Folder() / "good.qlm").c_str(), &before), 0);

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u);
    EXPECT_EQ(reading.results[0].report.traineeName, "Ann Lee");
    ASSERT_EQ(reading.unread.size(), std::size(bad) + 1);
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(reading.unread[i].file.filename(), bad[i].file);
        EXPECT_EQ(reading.unread[i].reason, bad[i].reason) << bad[i].file;
    }
    EXPECT_EQ(reading.unread.back().file.filename(), "h-huge.qlm");
    EXPECT_EQ(reading.unread.back().reason.rfind("too large for a result file", 0), 0u);

    struct stat after {};
    ASSERT_EQ(stat((classFolder.Folder() / "good.qlm").c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(ClassResults, TheCommandLineWritesTheCsvAndReportsFindingsWithItsExitStatus)
{
    PlayRun({"Ann", "S1", "ann", true, false, false, false, "Scab, \"early\"\nsecond line"}, classFolder.Folder());
    PlayRun({"Ben", "S2", "ben"}, classFolder.Folder());

    std::ostringstream out;
    std::ostringstream err;
    ResultsOptions options = ParseResultsOptions({"--csv", classFolder.Folder().string()});
    ASSERT_EQ(options.error, "");
    EXPECT_EQ(RunCsv(options, out, err), kExitOk);
    EXPECT_EQ(err.str(), "");
    const std::string csv = out.str();
    const std::string heading =
        "Trainee,Number,Case,Date,Actions,Cost,Final diagnosis,Clues,Missed clues,File\r\n";
    ASSERT_EQ(csv.substr(0, heading.size()), heading);
    EXPECT_NE(csv.find("\r\nAnn,S1,Field,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",1,0,\"Scab, \"\"early\"\"\",1/4,Leaves: Cut into; Leaves: Microscope; Leaves: Nutrient analysis,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\nBen,S2,Field,"), std::string::npos) << csv;
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");

    TempFolder::WriteFile(classFolder.Folder() / "junk.qlm", "junk");
    std::ostringstream out2;
    std::ostringstream err2;
    EXPECT_EQ(RunCsv(options, out2, err2), kExitFindings);
    EXPECT_EQ(out2.str(), csv);
    EXPECT_NE(err2.str().find("junk.qlm: not a result file"), std::string::npos) << err2.str();

    std::ostringstream ignored;
    EXPECT_EQ(RunCsv(ParseResultsOptions({"--csv", (classFolder.Folder() / "none").string()}), ignored, ignored),
              kExitTrouble);
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--csv"}, {"--bogus"}, {"a", "b"}, {"--scenarios"}})
        EXPECT_NE(ParseResultsOptions(wrong).error, "") << wrong.front();
    const ResultsOptions withScenarios = ParseResultsOptions({"--scenarios", "x", "--scenarios=y", "dir"});
    EXPECT_EQ(withScenarios.scenarioFolders, (std::vector<fs::path>{"x", "y"}));
    EXPECT_EQ(withScenarios.folder, "dir");
}

// The report the program writes for a session on the scenario.
std::string Written(Scenario& scenario, const std::string& finalDiagnosis = "")
{
    TraineeSession session;
    session.scenario = &scenario;
    session.scenarioFileName = "x.app";
    session.finalDiagnosis = finalDiagnosis;
    return ComposeResultsReport(session, test::LocalTime(2024, 1, 1, 1, 9, 0, 0));
}

// A report's bytes read back and classed; a failure to read is a failure.
ClueClassing Classed(const std::string& bytes, const Scenario& scenario, std::string* finalDiagnosis = nullptr)
{
    ResultParse parse = ParseResultReport(bytes);
    if (!parse.report) {
        ADD_FAILURE() << parse.problem;
        return {};
    }
    if (finalDiagnosis != nullptr)
        *finalDiagnosis = parse.report->finalDiagnosis;
    return ClassifyClues(*parse.report, scenario);
}

// The classing itself, where the report alone leaves a choice.
TEST(ClueClassing, EqualRemarksCannotBeToldAndAPrefixRemarkDoesNotMisleadTheMatch)
{
    auto s = CreateScenario();
    PlantPart& leaves = *FindPart(*s, 0);
    leaves.look = Clue("Same.", "Same.");
    // The carried-out remark is the start of the other one.
    leaves.cutInto = Clue("Cut", "Cut\n\nnot really");
    leaves.microscope = Clue("", "");
    leaves.fungi.emplace(kFungiCapacity);
    leaves.fungi->Add(FungusRecord{});
    FungusRecord mould;
    mould.pathogenicity = Clue("Pathogenic.", "Never tested.");
    leaves.fungi->Add(std::move(mould));
    s->soil.emplace();
    s->soil->examine = Clue("Soil seen.", "Soil not seen.");
    s->soil->insects.emplace(kInsectsCapacity);
    InsectRecord grub;
    grub.microscope = Clue("Grub seen.", "Grub missed.");
    s->soil->insects->Add(std::move(grub));

    for (bool cut : {false, true}) {
        leaves.cutInto->done = cut ? 1 : 0;
        s->soil->insects->At(0).microscope->done = cut ? 0 : 1;
        const ClueClassing classing = Classed(Written(*s), *s);
        ASSERT_EQ(classing.problem, "");
        ASSERT_EQ(classing.clues.size(), 6u);
        EXPECT_EQ(classing.clues[0].state, ClueState::Untold);
        EXPECT_EQ(classing.clues[1].state, cut ? ClueState::Obtained : ClueState::Missed);
        EXPECT_EQ(classing.clues[2].state, ClueState::Untold);
        EXPECT_EQ(classing.clues[3].where, "Leaves: Fungus 2: Pathogenicity");
        EXPECT_EQ(classing.clues[3].state, ClueState::Missed);
        EXPECT_EQ(classing.clues[4].where, "Soil: Examine");
        EXPECT_EQ(classing.clues[4].state, ClueState::Missed);
        EXPECT_EQ(classing.clues[5].where, "Soil: Insect 1: Microscope");
        EXPECT_EQ(classing.clues[5].state, cut ? ClueState::Missed : ClueState::Obtained);
        EXPECT_EQ(classing.obtained, 1);
    }
}

TEST(ClueClassing, CluesThatTheReportCouldReadEitherWayAreLeftUntold)
{
    // Missed, obtained (nothing), obtained gives "A\n\nB", "B"; so do
    // obtained, missed, obtained and missed, missed, missed (nothing). Only
    // the last clue can be told.
    auto s = CreateScenario();
    PlantPart& leaves = *FindPart(*s, 0);
    leaves.look = Clue("A", "A\n\nB", 0);
    leaves.cutInto = Clue("", "B", 1);
    leaves.microscope = Clue("B", "", 1);
    leaves.humidityChambers = Clue("C", "D", 1);
    const ClueClassing classing = Classed(Written(*s), *s);
    ASSERT_EQ(classing.problem, "");
    ASSERT_EQ(classing.clues.size(), 4u);
    EXPECT_EQ(classing.clues[0].state, ClueState::Untold);
    EXPECT_EQ(classing.clues[1].state, ClueState::Untold);
    EXPECT_EQ(classing.clues[2].state, ClueState::Untold);
    EXPECT_EQ(classing.clues[3].state, ClueState::Obtained);
    EXPECT_EQ(classing.obtained, 1);
}

// Remarks typed on either system: the report counts CR LF, a lone CR and a
// lone LF as one line break each, and files of earlier versions wrote a
// stored CR LF as CR CR LF.
TEST(ClueClassing, RemarksMatchWhateverTheirLineBreaksAndInEarlierFilesToo)
{
    auto s = CreateScenario();
    PlantPart& leaves = *FindPart(*s, 0);
    leaves.look = Clue("Line one\r\nline two", "Never looked.", 1);
    leaves.cutInto = Clue("Cut.", "Lone\rbreak and\nfeed", 0);
    // Its CR and the line feed after it are written as one line break.
    leaves.microscope = Clue("Ends in a CR\r", "Not seen.", 1);
    s->commandItems.Add(Item("Look first.", cmd::OptimalRouteItem));
    const std::string written = Written(*s, "Scab\r\nfor sure");
    std::string earlier = written;
    earlier.replace(earlier.find("Line one\r\n"), 10, "Line one\r\r\n");
    earlier.replace(earlier.find("Scab\r\n"), 6, "Scab\r\r\n");
    for (const std::string& bytes : {written, earlier}) {
        std::string diagnosis;
        const ClueClassing classing = Classed(bytes, *s, &diagnosis);
        EXPECT_EQ(diagnosis, "Scab\nfor sure");
        ASSERT_EQ(classing.problem, "");
        ASSERT_EQ(classing.clues.size(), 3u);
        EXPECT_EQ(classing.clues[0].state, ClueState::Obtained);
        EXPECT_EQ(classing.clues[1].state, ClueState::Missed);
        EXPECT_EQ(classing.clues[2].state, ClueState::Obtained);
        EXPECT_EQ(classing.clues[1].remark, "Lone\nbreak and\nfeed");
    }
}

// A spreadsheet would run a trainee's text that starts like a formula; its
// CSV writes such texts behind an apostrophe and leaves the counts numbers.
TEST(ClassTableCsvTest, ASpreadsheetNeverRunsATraineesTextAsAFormula)
{
    ClassResult result;
    result.file = "a.qlm";
    result.casePhrase = "Field";
    result.scenarioProblem = kScenarioNotFound;
    result.report.traineeName = "=HYPERLINK(\"http://x\")";
    result.report.studentNumber = "+44";
    result.report.finalDiagnosis = "@scab";
    result.report.actionCount = 3;
    result.report.totalCost = -5;

    const std::string script = ClassTableCsv({result});
    EXPECT_NE(script.find("\r\n\"=HYPERLINK(\"\"http://x\"\")\",+44,Field,"), std::string::npos) << script;
    EXPECT_NE(script.find(",3,-5,@scab,"), std::string::npos) << script;

    const std::string sheet = ClassTableCsv({result}, CsvReader::Spreadsheet);
    EXPECT_NE(sheet.find("\r\n\"'=HYPERLINK(\"\"http://x\"\")\",'+44,Field,"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(",3,-5,'@scab,"), std::string::npos) << sheet;
}

}  // namespace
}  // namespace quil
