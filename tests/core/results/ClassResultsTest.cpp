// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a class's result files back: files saved by the program from
// trainees' runs, their clues classed against the scenario, and files that
// are no results.

#include "results/ClassResults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ResultsCommand.h"
#include "results/Gradebook.h"
#include "results/MarkBook.h"
#include "results/RouteSummary.h"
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
    // Counted from 0 in walk order, the four clues are leaves cut into, leaves under the
    // microscope, leaves nutrient analysis and fruit look. WriteRoute names two of them by these
    // numbers, so adding a clue or changing the order here means changing the route there as well.
    auto s = CreateScenario();
    PlantPart& leaves = *FindPart(*s, 0);
    leaves.look = Item("Olive spots.");  // no clue
    // The carried-out remark is empty, so a trainee who did cut into the leaves leaves no trace of
    // this clue in the points to note. The classing has to conclude that it was obtained from the
    // absence of the other remark.
    leaves.cutInto = Clue("", "You never cut into the leaves.");
    leaves.cutInto->text = "Brown inside.";
    leaves.microscope = Clue("Conidia confirm scab.", "The microscope would have shown conidia.");
    leaves.microscope->text = "Conidia.";
    leaves.microscope->cost = "10";
    leaves.nutrients = Referrals({{"Nitrogen", "Low"}}, "25", "Leaf analysis");
    // The referral is turned into a clue by hand, with the flag and both remarks. The remark for a
    // test left undone runs over two lines, so the match against the report has to carry across a
    // line break.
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

// The tests fill this by position: name, number, result name, then the four flags for fruit,
// cutting, microscope and nutrients, and last the diagnosis. {"Ben Ode", "S2", "some", true,
// false, true, false} looks at the fruit and uses the microscope. A new field belongs at the end,
// or the flags of the existing runs shift their meaning.
struct Work {
    std::string name;
    std::string number;
    std::string resultName;
    bool lookAtFruit = false;
    bool cutLeaves = false;
    bool microscope = false;
    bool referNutrients = false;
    // Two lines, so that the report's full diagnosis can be told from the table cell, which shows
    // "Apple scab" alone.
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
        // Throughout the run an expectation is placed before the action that opens its dialog,
        // because the scripted platform answers from what was queued. Moving an Expect call below
        // its Choose, Select or Start leaves the dialog without an answer.
        ExpectSignIn(work.name, work.number);
        Start();
        platform.Advance(5000);
        auto scenario = Orchard();
        Load(*scenario);
        if (work.lookAtFruit) {
            ExpectFinding("Examine Fruit Closely", "Corky lesions.");
            // Look commands are numbered by part from FirstLook on, so the offset 3 is the fruit,
            // the same part number that Orchard fills.
            Choose(cmd::FirstLook + 3);
        }
        // This branch performs two actions, the look and the cut, and both count in the report's
        // number of actions.
        if (work.cutLeaves) {
            ExpectFinding("Examine Leaves Closely", "Olive spots.");  // cutting needs a look first
            Choose(cmd::FirstLook);
            ExpectFinding("Examine Leaves - Cut Into", "Brown inside.");
            Choose(cmd::FirstCutInto);
        }
        // Both laboratory tests share one visit: the leaves are collected once and then selected
        // again for each test, since every selection opens the procedures dialog anew.
        if (work.microscope || work.referNutrients) {
            CollectPart("Leaves", 0);
            EnterLab();
            if (work.microscope) {
                platform.ExpectDialog(kPlantProceduresDialog, "Procedures",
                                      [](ScriptedDialog& d) { d.Press(kMicroscopeButton).Press(IDOK_CONTROL); });
                ExpectCostedFinding("Leaves - Microscope", "Conidia.", "10");
                Select(kCollectedObjectsList, "Leaves");
            }
            // One selection leads through three dialogs: the procedure, the choice of nutrients
            // and the results of the referral. They are queued in the order in which they appear.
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
        // Choosing the solution below leads to both the file name dialog and the question, and the
        // result is saved along the way. That is why the two expectations stand together ahead of
        // a single command.
        platform.ExpectDialog(kResultsNameDialog, "Enter User File Name", [&](ScriptedDialog& d) {
            d.Type(kResultsNameEdit, work.resultName).Press(IDOK_CONTROL);
        });
        platform.ExpectMessage("Enter the solution menu?", "Solution", IDYES);
        Choose(cmd::ShowSolution);
        platform.ExpectScriptDone();
        // A failed assertion returns from Play alone. The calling test goes on without the file,
        // so its own count of results fails as well.
        ASSERT_EQ(window->results.saved, 1);
        // copy_file throws when the target exists, so runs played into one class folder need
        // different result names.
        fs::copy_file(folder.Path(work.resultName + ".qlm"), classFolder / (work.resultName + ".qlm"));
        // The first run brings the scenario and later runs leave it alone. Without the check a
        // second run would throw, as f.app is already there.
        if (copyScenario && !fs::exists(classFolder / "f.app"))
            fs::copy_file(folder.Path("f.app"), classFolder / "f.app");
    }

    // The empty body makes the fixture a concrete class that can be built outside a test macro.
    // PlayRun constructs it and calls Play itself, so the framework does not call SetUp or
    // TearDown for it.
    void TestBody() override {}
};

void PlayRun(const Work& work, const fs::path& classFolder, bool copyScenario = true)
{
    // A new object per call gives each trainee a session and a script of their own, with no
    // expectation left over from the run before.
    TraineeRun run;
    run.Play(work, classFolder, copyScenario);
}

const ClassResult* ResultOf(const ClassReading& reading, const std::string& name)
{
    // The pointer leads into the reading's own vector, so the reading must outlive it and must not
    // be changed meanwhile. With two results of one trainee the first one listed is returned; with
    // none it is nullptr, which callers assert against before using it.
    for (const ClassResult& result : reading.results)
        if (result.report.traineeName == name)
            return &result;
    return nullptr;
}

std::vector<std::string> ClueStates(const ClassResult& result)
{
    // One text per clue in the order of the classing: its place, then + for obtained, - for missed
    // or ? for untold, as in "Fruit: Look +". Comparing the whole vector checks the order, the
    // number and the states of the clues at once.
    std::vector<std::string> states;
    for (const ClassedClue& clue : result.clues.clues)
        states.push_back(std::string(clue.where()) + (clue.state == ClueState::Obtained ? " +" : clue.state == ClueState::Missed ? " -" : " ?"));
    return states;
}

// The framework builds a new fixture for each test, so a scenario, route or result left in one
// class folder does not reach the next test.
class ClassResults : public ::testing::Test {
protected:
    TempFolder classFolder;
};

TEST_F(ClassResults, SavedRunsAreReadAndEachClueClassedInWalkOrder)
{
    // The four runs obtain no clue, two, all four and the nutrient analysis alone, so each clue is
    // seen both obtained and missed within one class.
    PlayRun({"Ann Lee", "S1", "none"}, classFolder.Folder());
    PlayRun({"Ben Ode", "S2", "some", true, false, true, false}, classFolder.Folder());
    PlayRun({"Cat Ng", "S3", "all", true, true, true, true}, classFolder.Folder());
    PlayRun({"Dan Wu", "S4", "refer", false, false, false, true}, classFolder.Folder());

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 4u);
    EXPECT_TRUE(reading.unread.empty());

    using States = std::vector<std::string>;
    // The states are compared one by one, while the missed clues are compared as the joined text,
    // with "; " between places and an empty text when nothing was missed.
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
        // No route beside the scenario: every other figure, never a 0.
        EXPECT_EQ(result->grade.standing, Grade::Standing::RouteNotKnown);
        for (int column : {ClassTableColumns::ExpectedClues, ClassTableColumns::ExpectedOf,
                           ClassTableColumns::UnneededTests, ClassTableColumns::CostOverRoute})
            EXPECT_EQ(ClassCell(*result, column), "route not known") << ClassColumnTitle(column);
        // The case is named by the scenario's phrase. Orchard sets none, so this is the one
        // CreateScenario supplies; when no scenario is found the file name stands in for it, as
        // the next test shows.
        EXPECT_EQ(result->casePhrase, "Field");
        EXPECT_EQ(result->report.finalDiagnosis, "Apple scab\nVenturia inaequalis");
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::FinalDiagnosis), "Apple scab");
    }
    const ClassResult& cat = *ResultOf(reading, "Cat Ng");
    EXPECT_EQ(cat.report.studentNumber, "S3");
    EXPECT_EQ(cat.report.scenarioFileName, "f.app");
    // The five actions are the look at the fruit, the look at the leaves that cutting needs, the
    // cut, the microscope and the nutrient analysis. Collecting the leaves and entering the
    // laboratory add nothing to the count.
    EXPECT_EQ(cat.report.actionCount, 5);
    // 10 for the microscope and 25 for the leaf analysis; the looks and the cut are free.
    EXPECT_EQ(cat.report.totalCost, 10 + 25);
    EXPECT_EQ(cat.scenarioFile, classFolder.Folder() / "f.app");
}

TEST_F(ClassResults, WithoutItsScenarioAResultKeepsItsFieldsAndIsFoundInAnAddedFolder)
{
    // The last argument keeps the scenario out of the class folder, so the result names an f.app
    // that is not beside it.
    PlayRun({"Ann Lee", "S1", "ann", true}, classFolder.Folder(), false);
    {
        ScenarioLibrary scenarios;
        const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
        ASSERT_EQ(reading.results.size(), 1u);
        const ClassResult& result = reading.results[0];
        EXPECT_FALSE(result.HasClues());
        EXPECT_EQ(ClassCell(result, ClassTableColumns::ExpectedClues), "scenario not found");
        EXPECT_EQ(ClassCell(result, ClassTableColumns::CostOverRoute), "scenario not found");
        // These three fields come from the report alone and so survive the missing scenario: the
        // file name in place of the phrase, the trainee and the one look at the fruit.
        EXPECT_EQ(result.casePhrase, "f.app");
        EXPECT_EQ(result.report.traineeName, "Ann Lee");
        EXPECT_EQ(result.report.actionCount, 1);
    }
    // The scenario kept elsewhere, as a tutor keeps the cases apart.
    TempFolder cases;
    // This is a newly built orchard and not the file the trainee worked on. Classing succeeds
    // because the remarks in it read the same as those in the report.
    ASSERT_TRUE(WriteScenario(*Orchard(), (cases.Folder() / "f.app").string()));
    ScenarioLibrary scenarios({cases.Folder()});
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u);
    EXPECT_EQ(reading.results[0].clues.obtained, 1);
    EXPECT_EQ(reading.results[0].scenarioFile, cases.Folder() / "f.app");
}

// The name stored in a result is reduced to its last component before the search, so a result file
// cannot lead the reader to a path of its choosing. Backslashes count as separators too:
// "C:\\CASES\\f.app" is looked for as f.app.
TEST_F(ClassResults, ANamedScenarioIsLookedForOnlyByItsLastComponent)
{
    PlayRun({"Ann Lee", "S1", "ann"}, classFolder.Folder());
    const fs::path file = classFolder.Folder() / "ann.qlm";
    ResultParse parse = ReadResultFile(file.string());
    ASSERT_TRUE(parse.report);

    TempFolder outside;
    ASSERT_TRUE(WriteScenario(*Orchard(), (outside.Folder() / "g.app").string()));
    // Both names, the full path and this one relative to the class folder, lead to a g.app that
    // exists. Neither may be found, since no g.app lies in the class folder itself.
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
    // Nothing exists under the named path here, yet the search succeeds with the f.app beside the
    // result and hands back that file's path.
    EXPECT_NE(scenarios.Find(classFolder.Folder(), "C:\\CASES\\f.app", found, problem), nullptr);
    EXPECT_EQ(found, classFolder.Folder() / "f.app");
}

TEST_F(ClassResults, ScenarioChangedSinceTheRunIsReportedNotGuessed)
{
    PlayRun({"Ann Lee", "S1", "ann", true}, classFolder.Folder());
    // The trainee looked at the fruit, so the report holds "The fruit shows scab." After the
    // change the scenario offers "Rewritten remark." or the remark for a look left undone, and the
    // report's text matches neither.
    auto changed = Orchard();
    FindPart(*changed, 3)->look->debriefCarriedOut = "Rewritten remark.";
    ASSERT_TRUE(WriteScenario(*changed, (classFolder.Folder() / "f.app").string()));
    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u);
    const ClassResult& result = reading.results[0];
    EXPECT_EQ(result.clues.problem, "the points to note do not match the scenario");
    // One remark that does not fit leaves the whole result unclassed, where guessing at the other
    // clues would give a count that looks real. The count columns say so briefly and the note adds
    // the reason.
    EXPECT_EQ(result.grade.standing, Grade::Standing::NotClassed);
    EXPECT_EQ(ClassCell(result, ClassTableColumns::ExpectedClues), "not classed");
    EXPECT_EQ(ClassCell(result, ClassTableColumns::Note), "not classed: the points to note do not match the scenario");
}

// Every one of these stays out of the table with its reason, and the good
// file beside them is still read.
TEST_F(ClassResults, FilesThatAreNoResultsAreListedWithTheReasonAndNeverChanged)
{
    PlayRun({"Ann Lee", "S1", "good"}, classFolder.Folder());
    std::ifstream in(classFolder.Folder() / "good.qlm", std::ios::binary);
    // The additional parentheses around the first argument keep this from being read as the
    // declaration of a function. The stream is opened in binary mode so that the CR LF line ends
    // reach the spoiled copies unchanged.
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t finalAt = good.find("FINAL DIAGNOSIS");
    ASSERT_NE(finalAt, std::string::npos);

    // The unread files are compared with this table by index, so the leading letters in the names
    // matter: they make the order in which the files are listed the order of the table.
    struct Bad {
        const char* file;
        std::string bytes;
        const char* reason;
    };
    // Each entry spoils a copy of the good report in one place. The first ends five letters into
    // the heading of the final diagnosis, "FINAL"; the last puts an x for the first character
    // after "$ ". The binary entry gives its length, ten characters and three control bytes,
    // because a plain literal would end at the zero byte.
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
    // The spoiled files go into a subfolder and the good one stays above it, so the walk has to
    // descend to meet them.
    fs::create_directories(classFolder.Folder() / "sub");
    for (const Bad& b : bad)
        TempFolder::WriteFile(classFolder.Folder() / "sub" / b.file, b.bytes);
    // Over the limit: a sparse file, so that no disk is filled.
    {
        std::ofstream huge(classFolder.Folder() / "sub" / "h-huge.qlm", std::ios::binary);
        // Writing one byte at the offset of the limit makes the file exactly one byte larger than
        // the limit.
        huge.seekp(static_cast<std::streamoff>(kResultFileLimit));
        huge.put('x');
    }
    // A folder whose name ends like a result file. It is neither read nor reported: the count of
    // unread files below has no place for it.
    fs::create_directories(classFolder.Folder() / "sub" / "i-folder.qlm");
    fs::permissions(classFolder.Folder() / "good.qlm", fs::perms::owner_read);
    // Time, nanoseconds and mode are taken before the reading and compared after it, which would
    // show a write to the file or a change of its permissions.
    struct stat before {};
    ASSERT_EQ(stat((classFolder.Folder() / "good.qlm").c_str(), &before), 0);

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u);
    EXPECT_EQ(reading.results[0].report.traineeName, "Ann Lee");
    // The table's seven files and the oversized one make eight.
    ASSERT_EQ(reading.unread.size(), std::size(bad) + 1);
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(reading.unread[i].file.filename(), bad[i].file);
        EXPECT_EQ(reading.unread[i].reason, bad[i].reason) << bad[i].file;
    }
    EXPECT_EQ(reading.unread.back().file.filename(), "h-huge.qlm");
    // rfind with position 0 asks whether the text begins so; what follows in the reason is left
    // open here.
    EXPECT_EQ(reading.unread.back().reason.rfind("too large for a result file", 0), 0u);

    struct stat after {};
    ASSERT_EQ(stat((classFolder.Folder() / "good.qlm").c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(ClassResults, TheCommandLineWritesTheCsvAndReportsFindingsWithItsExitStatus)
{
    // The diagnosis holds a comma, quotation marks and a second line, so its cell has to be cut to
    // the first line, put in quotes and have the inner quotes doubled.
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
        "Trainee,Number,Case,Date,Attempts,Actions,Cost,Final diagnosis,Mark,Expected clues,Expected of,"
        "Unneeded tests,Unneeded cost,Cost over route,Missed expected clues,Unneeded tests done,Note,"
        "Mark comment,File\r\n";
    // The heading is pinned as a whole, because the cells looked for below are recognized by their
    // position in the row and a column moved or added would change their meaning.
    ASSERT_EQ(csv.substr(0, heading.size()), heading);
    EXPECT_NE(csv.find("\r\nAnn,S1,Field,"), std::string::npos) << csv;
    // After the attempt, the action and the cost come the diagnosis and an empty mark. The eight
    // texts that follow fill the columns from the expected clues to the note, and the mark's
    // comment is empty again.
    EXPECT_NE(csv.find(",1,1,0,\"Scab, \"\"early\"\"\",,route not known,route not known,route not known,route not "
                       "known,route not known,route not known,route not known,route not known,,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\nBen,S2,Field,"), std::string::npos) << csv;
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");

    // A file that is no result changes the exit status and the error output but not a byte of the
    // table, so the rows stay usable while a script can still notice the finding.
    TempFolder::WriteFile(classFolder.Folder() / "junk.qlm", "junk");
    std::ostringstream out2;
    std::ostringstream err2;
    EXPECT_EQ(RunCsv(options, out2, err2), kExitFindings);
    EXPECT_EQ(out2.str(), csv);
    EXPECT_NE(err2.str().find("junk.qlm: not a result file"), std::string::npos) << err2.str();

    std::ostringstream ignored;
    EXPECT_EQ(RunCsv(ParseResultsOptions({"--csv", (classFolder.Folder() / "none").string()}), ignored, ignored),
              kExitTrouble);
    // In turn: no folder given, an unknown option, two folders, and a --scenarios without its
    // value.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--csv"}, {"--bogus"}, {"a", "b"}, {"--scenarios"}})
        EXPECT_NE(ParseResultsOptions(wrong).error, "") << wrong.front();
    // The value may follow as the next argument or after an equals sign, and the folders keep the
    // order in which they were given.
    const ResultsOptions withScenarios = ParseResultsOptions({"--scenarios", "x", "--scenarios=y", "dir"});
    EXPECT_EQ(withScenarios.scenarioFolders, (std::vector<fs::path>{"x", "y"}));
    EXPECT_EQ(withScenarios.folder, "dir");
}

// The report the program writes for a session on the scenario.
std::string Written(Scenario& scenario, const std::string& finalDiagnosis = "")
{
    // Composes the report without dialogs or files. Which remark a clue contributes depends on the
    // done flag that the test sets in the scenario beforehand, and the fixed time keeps the bytes
    // the same from run to run.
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
    // ASSERT macros return without a value and so cannot be used in this function. The failure is
    // recorded instead, and the empty classing makes the caller's check of the number of clues
    // stop the test.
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
    // Both remarks are equal, so the report reads the same whether or not the look was taken and
    // the clue has to stay untold.
    leaves.look = Clue("Same.", "Same.");
    // The carried-out remark is the start of the other one.
    leaves.cutInto = Clue("Cut", "Cut\n\nnot really");
    // With two empty remarks the clue leaves nothing in the report in either case. It is still
    // listed, as untold.
    leaves.microscope = Clue("", "");
    leaves.fungi.emplace(kFungiCapacity);
    // An empty record without clues. It takes the first place in the list, which is why the clue
    // of the next one is reported under "Fungus 2".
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

    // The cut and the grub's microscope are switched in opposite directions, so exactly one clue
    // is obtained in either pass. Uncut, the report begins that clue with "Cut" as well, and a
    // reader that settled for the shorter remark would be left with "not really", which belongs to
    // no clue.
    for (bool cut : {false, true}) {
        leaves.cutInto->done = cut ? 1 : 0;
        s->soil->insects->At(0).microscope->done = cut ? 0 : 1;
        const ClueClassing classing = Classed(Written(*s), *s);
        ASSERT_EQ(classing.problem, "");
        ASSERT_EQ(classing.clues.size(), 6u);
        EXPECT_EQ(classing.clues[0].state, ClueState::Untold);
        EXPECT_EQ(classing.clues[1].state, cut ? ClueState::Obtained : ClueState::Missed);
        EXPECT_EQ(classing.clues[2].state, ClueState::Untold);
        EXPECT_EQ(classing.clues[3].where(), "Leaves: Fungus 2: Pathogenicity");
        EXPECT_EQ(classing.clues[3].state, ClueState::Missed);
        EXPECT_EQ(classing.clues[4].where(), "Soil: Examine");
        EXPECT_EQ(classing.clues[4].state, ClueState::Missed);
        EXPECT_EQ(classing.clues[5].where(), "Soil: Insect 1: Microscope");
        EXPECT_EQ(classing.clues[5].state, cut ? ClueState::Missed : ClueState::Obtained);
        // Untold clues are not counted: of the six, two are untold, three are missed and one is
        // obtained.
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
    // Together with the next two clues this writes "A", "B" and "B" as separate paragraphs. The
    // fourth adds "C", which none of the other remarks can account for.
    leaves.look = Clue("A", "A\n\nB", 0);
    leaves.cutInto = Clue("", "B", 1);
    leaves.microscope = Clue("B", "", 1);
    leaves.humidityChambers = Clue("C", "D", 1);
    const ClueClassing classing = Classed(Written(*s), *s);
    ASSERT_EQ(classing.problem, "");
    ASSERT_EQ(classing.clues.size(), 4u);
    // Over the three readings the look is missed, obtained, missed; the cut obtained, missed,
    // missed; the microscope obtained, obtained, missed. Each of them changes in some reading, and
    // agreement in two out of three is not enough to settle a clue. The last clue reads the same
    // in all three.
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
    // Turns the report into one of the earlier kind by adding a CR to two of its line breaks, one
    // in a remark and one in the diagnosis. The lengths 10 and 6 are the text with its CR LF.
    std::string earlier = written;
    earlier.replace(earlier.find("Line one\r\n"), 10, "Line one\r\r\n");
    earlier.replace(earlier.find("Scab\r\n"), 6, "Scab\r\r\n");
    for (const std::string& bytes : {written, earlier}) {
        std::string diagnosis;
        const ClueClassing classing = Classed(bytes, *s, &diagnosis);
        // Whatever break the file holds, what is read back has a single line feed for it; the same
        // goes for the lone CR in the remark compared below.
        EXPECT_EQ(diagnosis, "Scab\nfor sure");
        ASSERT_EQ(classing.problem, "");
        ASSERT_EQ(classing.clues.size(), 3u);
        EXPECT_EQ(classing.clues[0].state, ClueState::Obtained);
        EXPECT_EQ(classing.clues[1].state, ClueState::Missed);
        EXPECT_EQ(classing.clues[2].state, ClueState::Obtained);
        EXPECT_EQ(classing.clues[1].remark(), "Lone\nbreak and\nfeed");
    }
}

// A spreadsheet would run a text that starts like a formula; its CSV writes
// such texts behind an apostrophe and leaves whole numbers in the count
// columns numbers, a negative cost over the route too.
TEST(ClassTableCsvTest, ASpreadsheetNeverRunsATraineesTextAsAFormula)
{
    // What counts is the first character: =, +, -, @, a tab or a CR gets an apostrophe in front.
    // An equals sign further on, a text that already starts with an apostrophe and an empty text
    // stay as they are.
    const struct {
        const char* text;
        const char* guarded;
    } guard[] = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+44", "'+44"},
        {"-12", "'-12"},
        {"@scab", "'@scab"},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "'\rcmd"},
        {"scab = bad", "scab = bad"},
        {"'quoted", "'quoted"},
        {"", ""},
    };
    for (const auto& g : guard)
        EXPECT_EQ(GuardedForSpreadsheet(g.text), g.guarded) << g.text;

    ClassResult result;
    result.file = "a.qlm";
    result.casePhrase = "Field";
    result.report.traineeName = "=HYPERLINK(\"http://x\")";
    // The same characters, -12, appear as the student number, which is text, and below as the cost
    // over the route, which is a count. In the spreadsheet form the first becomes '-12 and the
    // second stays -12, so the decision goes by the column and not by the characters alone.
    result.report.studentNumber = "-12";
    result.report.finalDiagnosis = "@scab";
    result.report.actionCount = 3;
    result.report.totalCost = -5;
    result.grade.standing = Grade::Standing::Graded;
    result.grade.expectedObtained = 1;
    result.grade.expectedOf = 2;
    result.grade.costOverRoute = -12;

    // Without a second argument the texts are written as they stand, for readers that take a cell
    // literally. Quoting for CSV still applies: the inner quotes are doubled.
    const std::string script = ClassTableCsv({result});
    EXPECT_NE(script.find("\r\n\"=HYPERLINK(\"\"http://x\"\")\",-12,Field,"), std::string::npos) << script;
    EXPECT_NE(script.find(",1,3,-5,@scab,,1,2,0,0,-12,"), std::string::npos) << script;

    const std::string sheet = ClassTableCsv({result}, CsvReader::Spreadsheet);
    EXPECT_NE(sheet.find("\r\n\"'=HYPERLINK(\"\"http://x\"\")\",'-12,Field,"), std::string::npos) << sheet;
    // From the left: attempt 1, three actions, cost -5, the guarded diagnosis, no mark, 1 of 2
    // expected clues, no unneeded tests, no unneeded cost and 12 below the route.
    EXPECT_NE(sheet.find(",1,3,-5,'@scab,,1,2,0,0,-12,"), std::string::npos) << sheet;
}

// The orchard's route: look at the fruit, then the leaves under the
// microscope ($10). Cutting into the leaves and the nutrient analysis are
// important clues the route does without.
void WriteRoute(const fs::path& folder)
{
    RouteSummary route;
    route.cost = 10;
    // The numbers are positions in the walk order of Orchard, counted from 0, and stand beside the
    // place of the clue. The file must be called f.app.route and lie beside f.app to be taken for
    // its route.
    route.expected = {{1, "Leaves: Microscope"}, {3, "Fruit: Look"}};
    TempFolder::WriteFile(folder / "f.app.route", FormatRouteSummary(route));
}

TEST_F(ClassResults, EachRunIsGradedByTheCluesItsRouteExpects)
{
    WriteRoute(classFolder.Folder());
    PlayRun({"Ann Lee", "S1", "none"}, classFolder.Folder());
    PlayRun({"Ben Ode", "S2", "route", true, false, true, false}, classFolder.Folder());
    PlayRun({"Cat Ng", "S3", "all", true, true, true, true}, classFolder.Folder());
    PlayRun({"Dan Wu", "S4", "refer", false, false, false, true}, classFolder.Folder());

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 4u);
    // The last column is the trainee's cost less the route's 10: doing nothing gives 0 - 10 = -10,
    // Cat's 35 gives 25 and Dan's 25 gives 15. Cutting into the leaves is an unneeded test without
    // a price, so Cat's two unneeded tests still cost 25.
    const struct {
        const char* name;
        int obtained;
        const char* missed;
        const char* unneeded;
        int unneededCost;
        int over;
    } table[] = {
        {"Ann Lee", 0, "Leaves: Microscope; Fruit: Look", "", 0, -10},
        {"Ben Ode", 2, "", "", 0, 0},  // the optimal route itself
        {"Cat Ng", 2, "", "Leaves: Cut into; Leaves: Nutrient analysis", 25, 25},
        {"Dan Wu", 0, "Leaves: Microscope; Fruit: Look", "Leaves: Nutrient analysis", 25, 15},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        const ClassResult* result = ResultOf(reading, e.name);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->grade.standing, Grade::Standing::Graded);
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::ExpectedClues), std::to_string(e.obtained));
        // Two, the clues the route expects, and not the four that the scenario holds.
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::ExpectedOf), "2");
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::MissedExpected), e.missed);
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::UnneededDone), e.unneeded);
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::UnneededTests),
                  std::to_string(UnneededTestsDone(*result).size()));
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::UnneededCost), std::to_string(e.unneededCost));
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::CostOverRoute), std::to_string(e.over));
        EXPECT_EQ(ClassCell(*result, ClassTableColumns::Note), "");
    }

    // Which expected clue the class missed: the microscope by two of four.
    std::vector<const ClassResult*> all;
    for (const ClassResult& result : reading.results)
        all.push_back(&result);
    // The tally is given pointers into the reading, which therefore has to stay alive. All four
    // results belong to one case, so one entry comes back, with its clues in the order of the
    // route.
    const std::vector<CaseClueTally> tally = TallyExpectedClues(all);
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].graded, 4);
    ASSERT_EQ(tally[0].clues.size(), 2u);
    EXPECT_EQ(tally[0].clues[0].where, "Leaves: Microscope");
    EXPECT_EQ(tally[0].clues[0].obtained, 2);
    EXPECT_EQ(tally[0].clues[0].of, 4);
    EXPECT_EQ(tally[0].clues[1].where, "Fruit: Look");
}

// The window's reader keeps only each report's summary, read into a buffer of
// its own, and takes each file's time and size from the read: every cell is
// the same as a whole reading's, and the sort numbers are the cells' digits.
TEST_F(ClassResults, TheSummaryReaderShowsWhatAWholeReadingShows)
{
    WriteRoute(classFolder.Folder());
    PlayRun({"Ann Lee", "S1", "none"}, classFolder.Folder());
    PlayRun({"Ben Ode", "S2", "route", true, false, true, false}, classFolder.Folder());
    PlayRun({"Cat Ng", "S3", "all", true, true, true, true}, classFolder.Folder());
    // One in a subfolder whose scenario is nowhere, one whose points were cut.
    const std::string bytes = TempFolder::ReadFile(classFolder.Folder() / "all.qlm");
    fs::create_directories(classFolder.Folder() / "week2");
    std::string lost = bytes;
    // Cat's report under another name and with a scenario that exists nowhere in the class, which
    // gives the standing without a scenario.
    lost.replace(lost.find("Cat Ng"), 6, "Dan Wu").replace(lost.find("f.app"), 5, "g.app");
    TempFolder::WriteFile(classFolder.Folder() / "week2" / "lost.qlm", lost);
    std::string cut = bytes;
    cut.replace(cut.find("Cat Ng"), 6, "Eve Oh");
    // The heading takes 14 of these 20 characters, so the report breaks off almost at once in the
    // points to note. The final diagnosis comes earlier and is intact, so the file is still a
    // result, but one that cannot be classed.
    cut.resize(cut.find("POINTS TO NOTE") + 20);
    TempFolder::WriteFile(classFolder.Folder() / "cut.qlm", cut);

    ScenarioLibrary scenarios;
    const ClassReading whole = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(whole.results.size(), 5u);
    ClassFolderReader reader(classFolder.Folder(), ScenarioLibrary{});
    // The reader holds no results until its first Refresh; after it they are found by the path of
    // their file.
    reader.Refresh();
    ASSERT_EQ(reader.Results().size(), 5u);
    std::set<Grade::Standing> standings;
    for (const ClassResult& expected : whole.results) {
        SCOPED_TRACE(expected.file);
        const ClassResult& summary = *reader.Results().at(expected.file);
        standings.insert(summary.grade.standing);
        // What a summary gives up is the report's text and the further lines of the diagnosis. The
        // cells compared below must not need either of them.
        EXPECT_TRUE(summary.report.text.empty());
        EXPECT_EQ(summary.report.finalDiagnosis, "Apple scab");
        struct stat info {};
        ASSERT_EQ(::stat(expected.file.c_str(), &info), 0);
        EXPECT_EQ(summary.size, info.st_size);
        // The time is one number of nanoseconds, seconds times a thousand million plus the rest: 5
        // s and 7 ns give 5,000,000,007. Widening the seconds first keeps the product in 64 bits.
        EXPECT_EQ(summary.modified, static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec);
        for (int column = 0; column < ClassTableColumns::Count; ++column) {
            const std::string cell = ClassCell(expected, column);
            EXPECT_EQ(ClassCell(summary, column), cell) << ClassColumnTitle(column);
            int value = 0;
            const bool counted = ClassCount(summary, column, value);
            const bool digits = !cell.empty() && cell.find_first_not_of("-0123456789") == std::string::npos;
            // A cell has a sort number exactly when it stands in a count column and is written in
            // digits. "route not known" in a count column has none, and neither has a student
            // number that happens to be all digits.
            EXPECT_EQ(counted, digits && IsCountColumn(column)) << ClassColumnTitle(column) << ": " << cell;
            if (counted)
                EXPECT_EQ(std::to_string(value), cell) << ClassColumnTitle(column);
        }
    }
    // Makes sure the comparison really met a graded result, one not classed and one without a
    // scenario; otherwise equal cells would prove little.
    EXPECT_EQ(standings, (std::set<Grade::Standing>{Grade::Standing::Graded, Grade::Standing::NotClassed,
                                                     Grade::Standing::NoScenario}));
    EXPECT_FALSE(reader.Refresh().Any());
}

// Every cell, attempt and unread file of a class, as the reader has it.
std::vector<std::string> Rows(const std::vector<const ClassResult*>& results, const std::vector<UnreadFile>& unread)
{
    std::vector<std::string> rows;
    for (const ClassResult* result : results) {
        // The attempt, the number of attempts and the size stand in front of the cells, so that
        // two readings that show the same table but number or measure the files differently still
        // compare as different.
        std::string row = result->scenarioFile + "|" + std::to_string(result->attempt) + "/" +
                          std::to_string(result->attempts) + "|" + std::to_string(result->size);
        for (int column = 0; column < ClassTableColumns::Count; ++column)
            row += "|" + ClassCell(*result, column);
        rows.push_back(row);
    }
    for (const UnreadFile& file : unread)
        rows.push_back(file.file.string() + " unread: " + file.reason);
    return rows;
}

std::vector<std::string> ReaderRows(const ClassFolderReader& reader)
{
    std::vector<const ClassResult*> results;
    // The results are kept by path and come out in that order. The comparison by index therefore
    // also checks that a whole reading lists its results in the same order.
    for (const auto& [path, result] : reader.Results())
        results.push_back(result.get());
    return Rows(results, reader.Unread());
}

std::vector<std::string> WholeRows(const fs::path& folder)
{
    // A library of its own for each call, so that the expected rows owe nothing to what the reader
    // under test has kept. The rows are texts, so the local reading may go when the function
    // returns.
    ScenarioLibrary scenarios;
    const ClassReading whole = ReadClassFolder(folder, scenarios);
    std::vector<const ClassResult*> results;
    for (const ClassResult& result : whole.results)
        results.push_back(&result);
    return Rows(results, whole.unread);
}

// A class big enough to be shared out between threads: folders with their
// own scenario, results without theirs, cut ones, files that are no result
// and attempts of one trainee in different folders. The reader gives what
// one whole reading after another gives, at the first look and after files
// changed, came and went.
TEST_F(ClassResults, AClassReadByManyThreadsIsReadAsOneFileAfterAnother)
{
    WriteRoute(classFolder.Folder());
    PlayRun({"Ann Lee", "S1", "none"}, classFolder.Folder());
    PlayRun({"Ben Ode", "S2", "route", true, false, true, false}, classFolder.Folder());
    PlayRun({"Cat Ng", "S3", "all", true, true, true, true}, classFolder.Folder());
    // The three played reports serve as patterns for hundreds of files. The originals are removed
    // so that the class consists of the generated ones alone.
    std::vector<std::string> played;
    for (const char* name : {"none", "route", "all"}) {
        played.push_back(TempFolder::ReadFile(classFolder.Folder() / (std::string(name) + ".qlm")));
        fs::remove(classFolder.Folder() / (std::string(name) + ".qlm"));
    }
    // The same clues under another phrase. It is written to week5 only and has no route beside it,
    // so the results that find it there are not graded, while the other weeks use the orchard and
    // route of the folder above.
    auto pear = Orchard();
    pear->phrase = "Pear orchard";
    // The number alone decides the file: the week by i % 12, the pattern by i % 3, the trainee by
    // i % 150. Files 1, 151, 301 and 451 are thus four results of Trainee 1, spread over week1 and
    // week7.
    const auto write = [&](int i) {
        const fs::path folder = classFolder.Folder() / ("week" + std::to_string(i % 12));
        fs::create_directories(folder);
        if (i % 12 == 5 && !fs::exists(folder / "f.app"))
            ASSERT_TRUE(WriteScenario(*pear, (folder / "f.app").string()));
        std::string bytes = played[static_cast<std::size_t>(i % 3)];
        const std::size_t name = bytes.find("NAME:  ") + 7;
        // Replaces everything from the end of the label to the CR, whatever the length of the old
        // name. The number is searched for afterwards, since its position moves with the new name.
        bytes.replace(name, bytes.find('\r', name) - name, "Trainee " + std::to_string(i % 150));
        const std::size_t number = bytes.find("NUMBER:  ") + 9;
        bytes.replace(number, bytes.find('\r', number) - number, "N" + std::to_string(i % 150));
        // The three faults may fall on one file, and the later one wins: 0 is divisible by 17, 23
        // and 41 and ends as "not a report 0".
        if (i % 17 == 0)
            bytes.replace(bytes.find("f.app"), 5, "lost.app");
        if (i % 23 == 0)
            bytes.resize(bytes.find("POINTS TO NOTE") + 20);
        if (i % 41 == 0)
            bytes = "not a report " + std::to_string(i);
        TempFolder::WriteFile(folder / ("r" + std::to_string(i) + ".qlm"), bytes);
    };
    for (int i = 0; i < 600; ++i)
        write(i);

    ClassFolderReader reader(classFolder.Folder(), ScenarioLibrary{});
    ClassFolderReader::Changes changes = reader.Refresh();
    // Files that are no results are kept in the list of unread ones and are not told as added.
    EXPECT_EQ(changes.added.size(), reader.Results().size());
    std::vector<std::string> expected = WholeRows(classFolder.Folder());
    std::vector<std::string> rows = ReaderRows(reader);
    // Equal sizes are required first, as the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i], expected[i]) << "row " << i;
    // The cases seen are all there: graded, route not known, no scenario,
    // not classed.
    std::set<Grade::Standing> standings;
    for (const auto& [path, result] : reader.Results())
        standings.insert(result->grade.standing);
    EXPECT_EQ(standings.size(), 4u);

    // Later looks read only what changed, scattered through the listing.
    for (int i = 3; i < 600; i += 7)
        write(i + 1000);
    // Existing files are written again with three letters of the name changed, and the odd ones
    // also get a byte more at the end.
    for (int i = 2; i < 600; i += 11) {
        std::string bytes = played[static_cast<std::size_t>(i % 3)];
        bytes.replace(bytes.find("NAME:  ") + 7, 3, "Zed");
        TempFolder::WriteFile(classFolder.Folder() / ("week" + std::to_string(i % 12)) / ("r" + std::to_string(i) + ".qlm"),
                              bytes + (i % 2 == 0 ? "" : "x"));
    }
    // Some of these were rewritten a moment ago, such as 79, which is 2 more than a multiple of 11
    // and 1 more than a multiple of 13. The reader looks only after both steps and sees the final
    // state, a file that is gone.
    for (int i = 1; i < 600; i += 13)
        fs::remove(classFolder.Folder() / ("week" + std::to_string(i % 12)) / ("r" + std::to_string(i) + ".qlm"));
    changes = reader.Refresh();
    EXPECT_FALSE(changes.added.empty());
    EXPECT_FALSE(changes.changed.empty());
    EXPECT_FALSE(changes.removed.empty());
    expected = WholeRows(classFolder.Folder());
    rows = ReaderRows(reader);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i], expected[i]) << "row " << i;
}

TEST_F(ClassResults, ARouteFileThatDoesNotFitTheScenarioLeavesTheRouteNotKnownWithItsReason)
{
    PlayRun({"Ann Lee", "S1", "ann", true}, classFolder.Folder());
    // The first text has the right heading but names clue 9, where the orchard has clues 0 to 3;
    // the second is no route file at all. Neither may cost the trainee's result its place in the
    // table.
    for (const std::string& text : {std::string("QUILLOMAR ROUTE 1\ncost 5\nclue 9 Nowhere\n"), std::string("junk\n")}) {
        TempFolder::WriteFile(classFolder.Folder() / "f.app.route", text);
        ScenarioLibrary scenarios;
        const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
        ASSERT_EQ(reading.results.size(), 1u);
        const ClassResult& result = reading.results[0];
        EXPECT_EQ(result.grade.standing, Grade::Standing::RouteNotKnown);
        EXPECT_EQ(ClassCell(result, ClassTableColumns::ExpectedClues), "route not known");
        EXPECT_EQ(ClassCell(result, ClassTableColumns::Note).rfind("route not known: ", 0), 0u)
            << ClassCell(result, ClassTableColumns::Note);
    }
}

// A file cut inside the points to note, and every report after the
// scenario's remark was edited: "not classed" with the reason, everywhere,
// and the command line says so with exit status 1.
TEST_F(ClassResults, AReportThatCannotBeClassedSaysSoAndFailsTheCommandLine)
{
    WriteRoute(classFolder.Folder());
    PlayRun({"Ann Lee", "S1", "ann", true, false, true}, classFolder.Folder());
    PlayRun({"Ben Ode", "S2", "ben", true, false, true}, classFolder.Folder());
    const std::string good = test::TempFolder::ReadFile(classFolder.Folder() / "ben.qlm");
    const std::size_t cut = good.find("The fruit shows scab.");
    ASSERT_NE(cut, std::string::npos);
    // The file now ends with "The f", which is neither of the remarks for the fruit, so the points
    // to note no longer fit the scenario.
    TempFolder::WriteFile(classFolder.Folder() / "ben.qlm", good.substr(0, cut + 5));

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 2u);
    const ClassResult& ben = *ResultOf(reading, "Ben Ode");
    EXPECT_EQ(ben.grade.standing, Grade::Standing::NotClassed);
    EXPECT_FALSE(ben.grade.Charted());
    for (int column : {ClassTableColumns::ExpectedClues, ClassTableColumns::ExpectedOf,
                       ClassTableColumns::UnneededTests, ClassTableColumns::UnneededCost})
        EXPECT_EQ(ClassCell(ben, column), "not classed") << ClassColumnTitle(column);
    EXPECT_EQ(ClassCell(ben, ClassTableColumns::MissedExpected),
              "not classed: the points to note do not match the scenario");
    // The costs are still the report's own.
    EXPECT_EQ(ClassCell(ben, ClassTableColumns::CostOverRoute), "0");
    // One report that cannot be classed leaves the others in the same folder graded.
    EXPECT_TRUE(ResultOf(reading, "Ann Lee")->grade.Charted());

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCsv(ParseResultsOptions({"--csv", classFolder.Folder().string()}), out, err), kExitFindings);
    EXPECT_NE(err.str().find("ben.qlm: not classed: the points to note do not match the scenario"),
              std::string::npos)
        << err.str();
    // Expected clues, expected of, unneeded tests and unneeded cost are the four texts; the 0 is
    // the cost over the route, 10 spent less the route's 10.
    EXPECT_NE(out.str().find(",not classed,not classed,not classed,not classed,0,"), std::string::npos) << out.str();
}

// A class kept by week: the results in subfolders, the scenario in the
// folder opened, another in an added folder and the samples last.
TEST_F(ClassResults, AScenarioIsFoundInEachFolderUpToTheOneOpenedThenAddedThenSamples)
{
    PlayRun({"Ann Lee", "S1", "ann", true}, classFolder.Folder());
    const fs::path week = classFolder.Folder() / "term1" / "week2";
    fs::create_directories(week);
    // The result moves two levels down while f.app stays in the folder that is opened, so the
    // search has to climb through term1 to reach it.
    fs::rename(classFolder.Folder() / "ann.qlm", week / "ann.qlm");

    ScenarioLibrary scenarios;
    ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u);
    EXPECT_EQ(reading.results[0].scenarioFile, classFolder.Folder() / "f.app");
    EXPECT_TRUE(reading.results[0].HasClues());

    // Opened at the week, the folders above it are not the class's.
    ScenarioLibrary below;
    reading = ReadClassFolder(week, below);
    ASSERT_EQ(reading.results.size(), 1u);
    EXPECT_EQ(reading.results[0].scenarioProblem, "scenario not found");

    TempFolder samples;
    // With the scenario gone from the class folder, the samples are the one place left that holds
    // it.
    fs::rename(classFolder.Folder() / "f.app", samples.Folder() / "f.app");
    ScenarioLibrary withSamples({}, samples.Folder());
    reading = ReadClassFolder(classFolder.Folder(), withSamples);
    EXPECT_EQ(reading.results[0].scenarioFile, samples.Folder() / "f.app");

    TempFolder added;
    ASSERT_TRUE(WriteScenario(*Orchard(), (added.Folder() / "f.app").string()));
    // Both the added folder and the samples now hold an f.app, so the path expected below shows
    // which of them comes first.
    ScenarioLibrary both({added.Folder()}, samples.Folder());
    reading = ReadClassFolder(classFolder.Folder(), both);
    EXPECT_EQ(reading.results[0].scenarioFile, added.Folder() / "f.app");

    std::ostringstream out;
    std::ostringstream err;
    // A folder named on the command line that does not exist is trouble and not a finding. The run
    // ends before any of the table is written, so nobody takes a table with missing scenarios for
    // the result.
    EXPECT_EQ(RunCsv(ParseResultsOptions({"--csv", "--scenarios", (classFolder.Folder() / "gone").string(),
                                          classFolder.Folder().string()}),
                     out, err),
              kExitTrouble);
    EXPECT_NE(err.str().find("gone: no such folder (--scenarios)"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

// A folder the walk cannot enter, as any user meets it (a path too long
// to open serves even where permissions do not bind).
TEST_F(ClassResults, AFolderThatCannotBeEnteredIsListedWithItsReason)
{
    PlayRun({"Ann Lee", "S1", "ann"}, classFolder.Folder());
    const std::string longName(250, 'd');
    fs::path deep = classFolder.Folder() / "deep";
    fs::create_directories(deep);
    int descriptor = ::open(deep.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(descriptor, 0);
    // Twenty names of 250 characters make a path of about 5000, beyond the 4096 that Linux takes
    // in one call, while each name keeps within the usual limit of 255. mkdirat and openat work
    // from the descriptor of the folder above, so no long path is ever passed here.
    for (int level = 0; level < 20; ++level) {
        ASSERT_EQ(::mkdirat(descriptor, longName.c_str(), 0755), 0);
        const int next = ::openat(descriptor, longName.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(descriptor);
        // The parent has been closed by now, so a failed open leaves no descriptor behind.
        ASSERT_GE(next, 0);
        descriptor = next;
    }
    ::close(descriptor);

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    EXPECT_EQ(reading.results.size(), 1u);
    // The walk tells of one folder, the first it cannot open, and the result at the top is read
    // all the same.
    ASSERT_EQ(reading.unread.size(), 1u);
    EXPECT_EQ(reading.unread[0].reason, "folder cannot be read: File name too long");

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCsv(ParseResultsOptions({"--csv", classFolder.Folder().string()}), out, err), kExitFindings);
    EXPECT_NE(err.str().find("folder cannot be read"), std::string::npos) << err.str();
    // Cleared from inside, where each name is short enough.
    const fs::path here = fs::current_path();
    // The working folder belongs to the whole process, so it is changed for the clearing alone and
    // put back at the end. The way goes down to the innermost folder first, as rmdir takes only
    // empty ones, and then up again, removing the level just left.
    fs::current_path(deep);
    for (int level = 0; level < 20; ++level)
        fs::current_path(longName);
    for (int level = 0; level < 20; ++level) {
        fs::current_path("..");
        ::rmdir(longName.c_str());
    }
    fs::current_path(here);
}

TEST_F(ClassResults, AFileSavedWithAByteOrderMarkIsReadAndTheDiagnosisShownByItsFirstLineWithText)
{
    // The diagnosis starts with an empty line and one of blanks. The table has to pass over both
    // and show "Apple scab".
    PlayRun({"Ann Lee", "S1", "ann", true, false, false, false, "\n  \nApple scab\nsecond"}, classFolder.Folder());
    const std::string bytes = test::TempFolder::ReadFile(classFolder.Folder() / "ann.qlm");
    // Gives the owner write permission whatever mode the saved file came with, so that the test
    // can write it again.
    fs::permissions(classFolder.Folder() / "ann.qlm", fs::perms::owner_all, fs::perm_options::add);
    TempFolder::WriteFile(classFolder.Folder() / "ann.qlm", "\xEF\xBB\xBF" + bytes);
    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 1u) << (reading.unread.empty() ? "" : reading.unread[0].reason);
    // A date line such as "Tue Mar 05 02:09:07 2024" has 24 characters. With the three bytes of
    // the mark left in front it would have 27.
    EXPECT_EQ(reading.results[0].report.dateLine.size(), 24u);
    EXPECT_EQ(ClassCell(reading.results[0], ClassTableColumns::FinalDiagnosis), "Apple scab");
    EXPECT_TRUE(reading.results[0].clues.Classed());
}

// The command line guards texts for spreadsheets unless told --raw.
TEST_F(ClassResults, TheCommandLineGuardsItsCsvUnlessRaw)
{
    // The sign-in takes no such name; a file edited afterwards can hold one.
    PlayRun({"Zed", "S1", "ann"}, classFolder.Folder());
    const std::string ann = (classFolder.Folder() / "ann.qlm").string();
    std::string bytes = test::TempFolder::ReadFile(ann);
    // The ten characters replaced are the label with its two blanks and the three letters of the
    // name.
    bytes.replace(bytes.find("NAME:  Zed"), 10, "NAME:  @SUM(A1)");
    fs::permissions(ann, fs::perms::owner_all, fs::perm_options::add);
    TempFolder::WriteFile(ann, bytes);
    for (const bool raw : {false, true}) {
        std::vector<std::string> arguments{"--csv", classFolder.Folder().string()};
        // The option goes in after --csv, giving --csv, --raw and the folder.
        if (raw)
            arguments.insert(arguments.begin() + 1, "--raw");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCsv(ParseResultsOptions(arguments), out, err), kExitOk) << err.str();
        EXPECT_EQ(err.str(), "");
        EXPECT_NE(out.str().find(raw ? "\r\n@SUM(A1),S1," : "\r\n'@SUM(A1),S1,"),
                  std::string::npos)
            << out.str();
    }
    // --raw speaks about the CSV and is refused without --csv.
    EXPECT_NE(ParseResultsOptions({"--raw", "x"}).error, "");
    std::ostringstream help;
    PrintResultsUsage(help);
    EXPECT_NE(help.str().find("--raw"), std::string::npos);
}

// Results of one trainee on one case are attempts, numbered by date.
TEST_F(ClassResults, AttemptsOfATraineeOnACaseAreNumberedByDate)
{
    PlayRun({"Ann Lee", "S1", "first"}, classFolder.Folder());
    PlayRun({"Ben Ode", "S2", "ben"}, classFolder.Folder());
    std::string again = test::TempFolder::ReadFile(classFolder.Folder() / "first.qlm");
    // One year later, as a second attempt.
    const std::size_t year = again.find("\r\n") - 4;
    again.replace(year, 4, std::to_string(std::stoi(again.substr(year, 4)) + 1));
    // This name sorts ahead of first.qlm. Were attempts numbered in the order of the files, the
    // later report would wrongly become the first attempt.
    TempFolder::WriteFile(classFolder.Folder() / "a-again.qlm", again);

    ScenarioLibrary scenarios;
    const ClassReading reading = ReadClassFolder(classFolder.Folder(), scenarios);
    ASSERT_EQ(reading.results.size(), 3u);
    std::map<std::string, std::pair<int, int>> attempts;
    for (const ClassResult& result : reading.results)
        attempts[fs::path(result.file).filename().string()] = {result.attempt, result.attempts};
    EXPECT_EQ(attempts["first.qlm"], std::make_pair(1, 2));
    EXPECT_EQ(attempts["a-again.qlm"], std::make_pair(2, 2));
    EXPECT_EQ(attempts["ben.qlm"], std::make_pair(1, 1));
}

// The watch's reading: a file that appears, is rewritten, is removed, and
// one cut off while it is written that is read once complete.
TEST_F(ClassResults, AFolderReadAgainTellsWhatCameChangedAndWent)
{
    ClassFolderReader reader(classFolder.Folder(), ScenarioLibrary{});
    EXPECT_FALSE(reader.Refresh().Any());
    PlayRun({"Ann Lee", "S1", "ann"}, classFolder.Folder());
    ClassFolderReader::Changes changes = reader.Refresh();
    EXPECT_EQ(changes.added, std::vector<std::string>{(classFolder.Folder() / "ann.qlm").string()});
    EXPECT_FALSE(reader.Refresh().Any());

    const std::string ann = (classFolder.Folder() / "ann.qlm").string();
    std::string bytes = test::TempFolder::ReadFile(ann);
    fs::permissions(ann, fs::perms::owner_all, fs::perm_options::add);
    // The new name is as long as the old one, so the finished file has the size it had before.
    const std::string rewritten = std::string(bytes).replace(bytes.find("Ann Lee"), 7, "Ann Lea");
    // Half a file, as a look in the middle of a write finds it. What was a result is now unread,
    // and the reader tells it as removed.
    TempFolder::WriteFile(ann, rewritten.substr(0, rewritten.size() / 2));
    changes = reader.Refresh();
    EXPECT_EQ(changes.removed, std::vector<std::string>{ann});
    ASSERT_EQ(reader.Unread().size(), 1u);
    EXPECT_EQ(reader.Unread()[0].reason.rfind("truncated", 0), 0u);
    TempFolder::WriteFile(ann, rewritten);
    changes = reader.Refresh();
    // The result had left the table, so its return is told as added and not as changed.
    EXPECT_EQ(changes.added, std::vector<std::string>{ann});
    EXPECT_TRUE(reader.Unread().empty());
    EXPECT_EQ(reader.Results().at(ann)->report.traineeName, "Ann Lea");

    fs::remove(ann);
    changes = reader.Refresh();
    EXPECT_EQ(changes.removed, std::vector<std::string>{ann});
    EXPECT_TRUE(reader.Results().empty());
}

// A tutor who compiles the case again or writes its route while the class
// is open: the results are graded anew at the next look, and so is one
// whose scenario is put in place only later.
TEST_F(ClassResults, AScenarioOrRouteChangedSinceIsGradedAgainAtTheNextLook)
{
    const fs::path& folder = classFolder.Folder();
    PlayRun({"Ben Ode", "S2", "route", true, false, true, false}, folder);
    ClassFolderReader reader(folder, ScenarioLibrary{});
    reader.Refresh();
    const std::string ben = (folder / "route.qlm").string();
    // Looks the result up anew on each call, so that it reads what the latest Refresh put there
    // and not an object from before it.
    const auto expected = [&] { return ClassCell(*reader.Results().at(ben), ClassTableColumns::ExpectedClues); };
    ASSERT_EQ(reader.Results().count(ben), 1u);
    EXPECT_EQ(expected(), "route not known");
    EXPECT_FALSE(reader.Refresh().Any()) << "nothing changed, nothing to tell";

    WriteRoute(folder);
    // The result file itself has not been touched. The reader also has to notice the files a grade
    // depends on, here the new route beside the scenario.
    EXPECT_EQ(reader.Refresh().changed, std::vector<std::string>{ben});
    EXPECT_EQ(expected(), "2");
    EXPECT_FALSE(reader.Refresh().Any());

    fs::rename(folder / "f.app", folder / "f.app.old");
    EXPECT_EQ(reader.Refresh().changed, std::vector<std::string>{ben});
    EXPECT_EQ(expected(), "scenario not found");
    // The route stayed in place all the time, so with the scenario back the grade is the same as
    // before.
    fs::rename(folder / "f.app.old", folder / "f.app");
    EXPECT_EQ(reader.Refresh().changed, std::vector<std::string>{ben});
    EXPECT_EQ(expected(), "2");
    EXPECT_EQ(reader.ScenarioFolders(), std::vector<fs::path>{folder});
}

TEST(MarkBookTest, MarksAreSavedAndLoadedWithTheirCommentsAndBadFilesRefused)
{
    ClassResult ann;
    // The tab in the name, like the line break and the backslash in the comment below, would break
    // a file of lines and tab-separated fields unless it is escaped on saving and restored on
    // loading.
    ann.report.traineeName = "Ann\tLee";
    ann.report.studentNumber = "S1";
    ann.report.scenarioFileName = "C:\\CASES\\f.app";
    ann.report.dateLine = "Tue Mar 05 02:09:07 2024";
    // The same trainee and the same case with another date is another report and has its own mark.
    ClassResult later = ann;
    later.report.dateLine = "Wed Mar 06 02:09:07 2024";
    ClassResult moved = ann;
    moved.report.scenarioFileName = "f.app";  // the same report, its name written elsewhere

    MarkBook book;
    book.Set(ann, {DiagnosisMark::PartlyRight, "Right pathogen,\nwrong stage \\ see notes"});
    book.Set(later, {DiagnosisMark::Wrong, ""});
    TempFolder folder;
    const std::string path = (folder.Folder() / "marks.txt").string();
    std::string problem;
    ASSERT_TRUE(book.Save(path, problem)) << problem;

    std::optional<MarkBook> loaded = MarkBook::Load(path, problem);
    ASSERT_TRUE(loaded) << problem;
    ASSERT_EQ(loaded->Size(), 2u);
    // The mark was set under "C:\\CASES\\f.app" and is found under "f.app": the folder in which
    // the scenario lay is no part of what identifies a report.
    ASSERT_NE(loaded->Find(moved), nullptr);
    EXPECT_EQ(loaded->Find(ann)->mark, DiagnosisMark::PartlyRight);
    EXPECT_EQ(loaded->Find(ann)->comment, "Right pathogen,\nwrong stage \\ see notes");
    EXPECT_EQ(loaded->Find(later)->mark, DiagnosisMark::Wrong);
    EXPECT_EQ(ClassCell(ann, ClassTableColumns::Mark, &*loaded), "partly right");

    // Setting an empty mark takes the entry out, and Find gives nullptr afterwards.
    loaded->Set(later, {});
    EXPECT_EQ(loaded->Find(later), nullptr);

    // A file that is not there is no failure, so a class without marks yet can be opened. A file
    // that is there but cannot be understood is refused.
    EXPECT_TRUE(MarkBook::Load((folder.Folder() / "none.txt").string(), problem));
    // In turn: a wrong heading, a line with too few fields, and a complete line whose mark,
    // "best", is no known one.
    for (const std::string& bad : {std::string("other\n"), std::string("QUILLOMAR MARKS 1\na\tb\n"),
                                   std::string("QUILLOMAR MARKS 1\nS1\tA\tf\td\tbest\t\n")}) {
        TempFolder::WriteFile(path, bad);
        problem.clear();
        EXPECT_FALSE(MarkBook::Load(path, problem)) << bad;
        EXPECT_NE(problem, "") << bad;
    }
}

TEST(GradebookTest, OneRowPerTraineeByNumberWithTheLatestAttemptPerCase)
{
    auto result = [](const char* name, const char* number, const char* phrase, const char* date, int obtained) {
        ClassResult r;
        r.file = std::string(name) + date + ".qlm";
        r.report.traineeName = name;
        r.report.studentNumber = number;
        r.report.sortableDate = date;
        r.report.scenarioFileName = std::string(phrase) + ".app";
        r.casePhrase = phrase;
        r.grade.standing = Grade::Standing::Graded;
        r.grade.expectedObtained = obtained;
        r.grade.expectedOf = 3;
        // Gives a cost on either side of the route: 1 clue makes -10, 2 make 0 and 3 make 10.
        r.grade.costOverRoute = obtained * 10 - 20;
        return r;
    };
    std::vector<ClassResult> results = {
        result("=Ben", "S2", "Pear", "2024-01-01", 1), result("Ann", "S1", "Apple", "2024-01-01", 1),
        result("Ann", "S1", "Apple", "2024-02-01", 3), result("Ann", "S1", "Pear", "2024-01-05", 2),
    };
    results.push_back(result("Cy", "", "Apple", "2024-01-01", 0));
    results.back().grade.standing = Grade::Standing::RouteNotKnown;
    results.back().grade.costOverRoute.reset();
    // The pointers are gathered after the last push_back, since a growing vector may move its
    // elements and leave earlier pointers dangling. The book built from them points into results
    // too.
    std::vector<const ClassResult*> all;
    for (const ClassResult& r : results)
        all.push_back(&r);
    MarkBook marks;
    marks.Set(results[2], {DiagnosisMark::Right, ""});

    const Gradebook book = BuildGradebook(all);
    EXPECT_EQ(book.cases, (std::vector<std::string>{"Apple", "Pear"}));
    ASSERT_EQ(book.rows.size(), 3u);
    // Row 0 is Cy, whose empty number sorts ahead of S1, so Ann is row 1. Her February result is
    // the latest for Apple and the one from January is kept as the earlier attempt.
    EXPECT_EQ(book.rows[1].cells[0].latest, &results[2]);
    EXPECT_EQ(book.rows[1].cells[0].earlier, std::vector<const ClassResult*>{&results[1]});
    EXPECT_EQ(GradebookCellText(book.rows[1].cells[0], &marks), "3 of 3 expected · $ 10 over route · right · 2 attempts");

    const std::string csv = GradebookCsv(book, CsvReader::Spreadsheet, &marks);
    // A case a trainee never did leaves its six cells empty, as with Cy's Pear and Ben's Apple. A
    // case done without a known route says so in four cells and still counts its attempt. Ben's
    // name starts with an equals sign and is written behind an apostrophe.
    const std::string expected =
        "Student number,Trainee,"
        "Apple: Expected clues,Apple: Expected of,Apple: Cost over route,Apple: Unneeded tests,Apple: Mark,"
        "Apple: Attempts,"
        "Pear: Expected clues,Pear: Expected of,Pear: Cost over route,Pear: Unneeded tests,Pear: Mark,"
        "Pear: Attempts\r\n"
        ",Cy,route not known,route not known,route not known,route not known,,1,,,,,,\r\n"
        "S1,Ann,3,3,10,0,right,2,2,3,0,0,,1\r\n"
        "S2,'=Ben,,,,,,,1,3,-10,0,,1\r\n";
    EXPECT_EQ(csv, expected);
}

// Remarks that all read alike: the reading gives up at once instead of
// trying every way the points could be cut.
TEST(ClueClassing, CluesThatShareOneRemarkAreGivenUpAsOneNotToBeTold)
{
    auto s = CreateScenario();
    int n = 0;
    for (PlantPart& part : s->parts) {
        part.insects.emplace(kInsectsCapacity);
        // Five clues for each insect, every second one done. A done clue writes "Seen." and an
        // undone one writes nothing, so the report holds half as many equal remarks as there are
        // clues. Even four clues with two remarks could be read in six ways, and the number grows
        // far too fast to try them all.
        for (int i = 0; i < kInsectsCapacity; ++i) {
            InsectRecord insect;
            for (auto* item :
                 {&insect.examine, &insect.sample, &insect.microscope, &insect.rearing, &insect.identification})
                *item = Clue("Seen.", "", ++n % 2 == 0 ? 1 : 0);
            part.insects->Add(std::move(insect));
        }
    }
    // Guards the test itself: with a smaller capacity or fewer parts the reading might finish in
    // the ordinary way and prove nothing.
    ASSERT_GT(n, 500);
    const ClueClassing classing = Classed(Written(*s), *s);
    EXPECT_EQ(classing.problem, kTooManyReadings);
    EXPECT_FALSE(classing.Classed());
    // The clues are still listed when the reading gives up, but none may keep a state from an
    // attempt that was broken off.
    for (const ClassedClue& clue : classing.clues)
        EXPECT_EQ(clue.state, ClueState::Untold);
}

}  // namespace
}  // namespace quil
