// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The class results window offscreen: the table over saved reports, its
// sorting and filters, the report opened from the keyboard, and the exports.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QScatterSeries>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include <QCheckBox>
#include <QChartView>
#include <QDateEdit>
#include <QPdfWriter>
#include <QBuffer>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidget>
#include <fstream>

#include "../QStringPrinter.h"
#include "ResultSelection.h"
#include "ResultsWindow.h"
#include "results/RouteSummary.h"
#include "resources/CommandIds.h"
#include "results/MarkBook.h"
#include "results/ResultsReport.h"
#include "scenario/ScenarioFile.h"

namespace quil {
namespace {

namespace fs = std::filesystem;

// Drives the class results window without a screen, over a folder of saved reports made afresh for
// each fixture test. The fixture writes two scenarios, four trainees' reports and a route for one
// scenario, then opens a window on the folder; the tests act through its views, actions and
// exports and compare the texts shown or written. Expected values are worked out by hand from
// those trainees and that route, so a change to the fixture's data ripples into most of them. Two
// tests need no window and run the table model and filter alone. The main function sets up the Qt
// application that widgets need before the tests run.
InfoItem Clue(const std::string& carriedOut, const std::string& notCarriedOut)
{
    InfoItem item;
    item.importantClue = 1;
    item.debriefCarriedOut = carriedOut;
    item.debriefNotCarriedOut = notCarriedOut;
    return item;
}

// Only parts 0 and 3 are given a clue here. The fixture later writes through look on exactly these
// two parts, so a part used by a test needs its look set here first. The reports name them
// "Leaves: Look" and "Fruit: Look".
std::unique_ptr<Scenario> Case(const std::string& phrase)
{
    auto s = CreateScenario();
    s->phrase = phrase;
    FindPart(*s, 0)->look = Clue("Leaves looked at.", "Leaves never looked at.");
    FindPart(*s, 3)->look = Clue("Fruit looked at.", "Fruit never looked at.");
    return s;
}

// One row of the class. The two flags say which clues the trainee obtained, and caseFile doubles
// as the scenario file name stored in the report. The cost is narrowed to 16 bits when the session
// is filled, so it has to stay at or below 32767.
struct Trainee {
    const char* name;
    const char* caseFile;
    int cost;
    bool leaves;
    bool fruit;
    const char* diagnosis;
};

// Class used by every TEST_F here. GoogleTest builds a new fixture per test, so a test may rewrite
// reports or change the scenarios' flags without affecting the next one.
class ClassWindow : public ::testing::Test {
protected:
    // The order matters: scenarios, reports and route must be on disk before the window is made,
    // because NewWindow opens the folder at once. A failed ASSERT leaves this function early, and
    // GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override
    {
        // Process id and test name together keep test programs that run side by side out of each
        // other's folders.
        folder_ = fs::temp_directory_path() / ("quil-class-" + std::to_string(QCoreApplication::applicationPid()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that broke off may have left under the same name; a stray report would
        // add a row and upset the row counts.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        scab_ = Case("Scab");
        blight_ = Case("Blight");
        ASSERT_TRUE(WriteScenario(*scab_, (folder_ / "scab.app").string()));
        ASSERT_TRUE(WriteScenario(*blight_, (folder_ / "blight.app").string()));
        const Trainee trainees[] = {
            {"Cora", "scab.app", 5, true, true, "Apple scab"},
            {"Abel", "scab.app", 100, false, true, "Powdery mildew, \"probably\""},
            {"Bea", "blight.app", 40, false, false, "Fire blight\r\nwith cankers"},
            {"Dov", "scab.app", 40, true, false, "Scab"},
        };
        for (const Trainee& t : trainees) {
            // Whatever is not "scab.app" falls to the blight scenario, so a third case would need
            // a choice of its own here.
            Scenario& scenario = std::string(t.caseFile) == "scab.app" ? *scab_ : *blight_;
            // The scenario object is shared by the trainees of a case, so both flags are written
            // for each trainee, also when they are 0. Otherwise Dov, who missed the fruit, would
            // inherit Abel's obtained clue. After the loop scab_ is left with Dov's flags.
            FindPart(scenario, 0)->look->done = t.leaves ? 1 : 0;
            FindPart(scenario, 3)->look->done = t.fruit ? 1 : 0;
            TraineeSession session;
            session.scenario = &scenario;
            session.traineeName = t.name;
            session.studentNumber = std::string("N") + t.name;
            session.scenarioFileName = t.caseFile;
            session.totalCost = static_cast<std::int16_t>(t.cost);
            // A fifth of the cost gives 1, 20, 8 and 8 actions, so sorting by actions gives the
            // same order as sorting by cost.
            session.actionCount = static_cast<std::int16_t>(t.cost / 5);
            session.finalDiagnosis = t.diagnosis;
            ASSERT_TRUE(WriteResultsReport(session, (folder_ / (std::string(t.name) + ".qlm")).string()));
        }
        // The scab case's route looks at the fruit for $ 5.
        RouteSummary route;
        route.cost = 5;
        route.expected = {{1, "Fruit: Look"}};
        // The temporary stream is closed at the end of the statement, so the route is complete
        // before the window reads it. The route is named after its scenario file; blight.app gets
        // none, which is why Bea's row reads "route not known".
        std::ofstream(folder_ / "scab.app.route") << FormatRouteSummary(route);
        // The marks file lies beside the class folder, not in it, so a test can tell the tutor's
        // data from the class's. TearDown has to delete it separately for the same reason.
        marksFile_ = QString::fromStdString((folder_.parent_path() / (folder_.filename().string() + "-marks.txt")).string());
        QFile::remove(marksFile_);
        window_ = NewWindow();
    }

    // Also stands for the tutor's next start: a second window made with the same marks file has to
    // find the marks of the first.
    std::unique_ptr<ResultsWindow> NewWindow()
    {
        ResultsWindowOptions options;
        options.marksFile = marksFile_;
        // A short delay lets the test that waits on the folder watcher finish quickly.
        options.watchDelayMs = 50;
        auto window = std::make_unique<ResultsWindow>(options);
        window->OpenFolder(QString::fromStdString(folder_.string()));
        return window;
    }

    // Runs after a SetUp that failed as well, when window_ may still be null. The window goes
    // first so that it no longer watches the folder while the files are deleted, and the error
    // code overload keeps a failed removal from throwing.
    void TearDown() override
    {
        window_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        QFile::remove(marksFile_);
    }

    // Reads through the view's model, so the cells come back as filtered and sorted on screen, top
    // to bottom. An empty table gives an empty list.
    QStringList Column(int column) const
    {
        QStringList cells;
        const QAbstractItemModel* shown = window_->View()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            cells << shown->index(row, column).data().toString();
        return cells;
    }

    // Goes through the header's sort indicator rather than the model, so that the view's own
    // sorting is what is tested.
    void SortBy(int column, Qt::SortOrder order)
    {
        window_->View()->horizontalHeader()->setSortIndicator(column, order);
    }

    // Runs the check on the modal window that the action opens, then closes it.
    static void OnNextModal(std::function<void(QWidget*)> check)
    {
        // Call this before the action. A dialog run modally blocks its caller in an event loop of
        // its own; the zero timer fires inside that loop, when the dialog is already the active
        // modal widget. Because the caller waits until the dialog closes, what the check stores in
        // captured locals can be read right after the action.
        QTimer::singleShot(0, [check] {
            QWidget* modal = QApplication::activeModalWidget();
            // Inside the lambda a failed ASSERT only leaves the lambda; it marks the test as
            // failed but does not stop it.
            ASSERT_NE(modal, nullptr);
            check(modal);
            modal->close();
        });
    }

    QString Path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }

    fs::path folder_;
    QString marksFile_;
    // Sessions hold plain pointers to these scenarios, so they must outlive each report written
    // from them.
    std::unique_ptr<Scenario> scab_;
    std::unique_ptr<Scenario> blight_;
    std::unique_ptr<ResultsWindow> window_;
};

TEST_F(ClassWindow, EveryColumnSortsByItsValue)
{
    using C = ClassTableColumns;
    ASSERT_EQ(window_->View()->model()->rowCount(), 4);
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Abel", "Bea", "Cora", "Dov"})) << "by trainee at the start";

    // The list may be shorter than the table: only the leading rows are compared. Rows left out
    // are those whose order is a tie or adds nothing, such as Abel and Cora with one expected clue
    // each.
    struct Sorted {
        int column;
        Qt::SortOrder order;
        QStringList trainees;
    };
    // Bea comes last when cost over route ascends and first when expected clues descend: an
    // unknown route ranks above every number instead of counting as 0. The known values are cost
    // less the route's 5, so Abel has 100 - 5 = 95.
    const Sorted table[] = {
        {C::Cost, Qt::AscendingOrder, {"Cora", "Bea", "Dov", "Abel"}},  // 5 < 40 < 100, not as text
        {C::Cost, Qt::DescendingOrder, {"Abel", "Bea", "Dov"}},
        {C::Actions, Qt::AscendingOrder, {"Cora", "Bea", "Dov", "Abel"}},
        {C::ExpectedClues, Qt::AscendingOrder, {"Dov"}},  // 0, then 1 and 1, then "route not known"
        {C::ExpectedClues, Qt::DescendingOrder, {"Bea"}},
        {C::CostOverRoute, Qt::AscendingOrder, {"Cora", "Dov", "Abel", "Bea"}},  // 0 < 35 < 95
        {C::Case, Qt::AscendingOrder, {"Bea"}},
        {C::FinalDiagnosis, Qt::AscendingOrder, {"Cora", "Bea", "Abel", "Dov"}},
        {C::Number, Qt::DescendingOrder, {"Dov", "Cora", "Bea", "Abel"}},
        {C::Trainee, Qt::DescendingOrder, {"Dov", "Cora", "Bea", "Abel"}},
    };
    for (const Sorted& s : table) {
        SortBy(s.column, s.order);
        EXPECT_EQ(Column(C::Trainee).mid(0, s.trainees.size()), s.trainees) << "column " << s.column;
    }
    SortBy(C::Trainee, Qt::AscendingOrder);
    // In trainee order, Abel and Cora looked at the fruit, the route's one clue, and Dov did not.
    // Leaves are not on the route, so for Cora and Dov they count as one unneeded test.
    EXPECT_EQ(Column(C::ExpectedClues), (QStringList{"1", "route not known", "1", "0"}));
    EXPECT_EQ(Column(C::UnneededTests), (QStringList{"0", "route not known", "1", "1"}));
    EXPECT_EQ(Column(C::FinalDiagnosis).at(1), "Fire blight") << "first line only";
    EXPECT_EQ(Column(C::Case), (QStringList{"Scab", "Blight", "Scab", "Scab"}));
}

// Texts sort as QString::compare without case orders them, whether they are
// all ASCII (compared by lowered keys) or not.
TEST(ClassTableSort, TextsSortWithoutCaseAsQtComparesThem)
{
    // The list mixes names that differ only by case, both in ASCII (Ann, ANN) and beyond it (É,
    // é). '_' and '[' lie between 'Z' and 'a' in ASCII, so they sort before the letters when these
    // are lowered but after them when raised; a key folded the wrong way shows up here.
    const QStringList names = {"bob", "Ann", QString::fromUtf8("\xC3\x89mile"), "anna", "_x", "ANN",
                               QString::fromUtf8("Zo\xC3\xAB"), "zoe", QString::fromUtf8("\xC3\xA9mile"), "[a]",
                               "Ann Lee", "ann lee", QString::fromUtf8("\xC3\x9F"), "ss"};
    std::vector<ClassResult> results(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        results[static_cast<std::size_t>(i)].report.traineeName = names[i].toStdString();
        results[static_cast<std::size_t>(i)].file = "/class/" + std::to_string(i) + ".qlm";
    }
    ClassTableModel table;
    table.SetResults(std::move(results));
    ClassFilterModel filter;
    // Keeps every result in the table, including ones that might pass for attempts of the same
    // trainee; the size check below relies on it.
    filter.SetShowEarlierAttempts(true);
    filter.setSourceModel(&table);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        filter.sort(ClassTableColumns::Trainee, order);
        std::vector<int> expected(static_cast<std::size_t>(names.size()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i);
        // Descending tests by > 0 instead of negating the ascending answer. Equal names must
        // compare false both ways, or the comparison would no longer be a strict weak ordering,
        // which stable_sort requires.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int by = QString::compare(names[a], names[b], Qt::CaseInsensitive);
            return order == Qt::AscendingOrder ? by < 0 : by > 0;
        });
        QStringList want;
        QStringList got;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            want << names[expected[i]];
            got << filter.index(static_cast<int>(i), ClassTableColumns::Trainee).data().toString();
        }
        // Equal texts may come in either order; compared without case they agree.
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_EQ(QString::compare(got[i], want[i], Qt::CaseInsensitive), 0) << got.join('|').toStdString();
    }
}

// The class view sizes its columns as a plain table view does, from the
// same rows: a long name within the header's precision widens its column,
// one past it does not.
TEST(ClassTableSizing, ColumnsAreAsWideAsAPlainViewMakesThem)
{
    std::vector<ClassResult> results(150);
    for (std::size_t i = 0; i < results.size(); ++i) {
        ClassResult& result = results[i];
        // Counting from 1000 gives every file name four digits, so their text order is also their
        // number order.
        result.file = "/class/" + std::to_string(1000 + i) + ".qlm";
        // Row 90 lies within the first 100 rows that the header measures and row 130 beyond them.
        // The 80 letters W would be by far the widest text, so measuring too many rows is as
        // visible as measuring too few.
        result.report.traineeName = i == 90 ? "Maximiliana Wolkenstein-Oberhausen" : i == 130 ? std::string(80, 'W')
                                                                                             : "T " + std::to_string(i % 7);
        result.report.studentNumber = "N" + std::to_string(i * 37);
        result.report.totalCost = static_cast<int>(i % 5) * 111;
        result.report.finalDiagnosis = i % 3 == 0 ? "Apple scab" : "Fire blight";
        result.casePhrase = "Orchard";
        result.scenarioProblem = kScenarioNotFound;
        result.grade.reason = kScenarioNotFound;
    }
    ClassTableModel table;
    table.SetResults(std::move(results));
    ClassFilterModel filter;
    filter.setSourceModel(&table);
    ClassTableView ours;
    QTableView plain;
    for (QTableView* view : {static_cast<QTableView*>(&ours), &plain}) {
        view->setModel(&filter);
        view->horizontalHeader()->setResizeContentsPrecision(100);
    }
    for (int column = 0; column < kShownColumns; ++column)
        EXPECT_EQ(ours.sizeHintForColumn(column), static_cast<QAbstractItemView&>(plain).sizeHintForColumn(column))
            << ClassColumnTitle(column);
    // With 50 rows measured, row 90 is left out as well and the column must shrink, while the
    // plain view still measures 100. This shows that the precision is obeyed and that the equal
    // widths above were not a coincidence.
    ours.horizontalHeader()->setResizeContentsPrecision(50);
    EXPECT_LT(ours.sizeHintForColumn(ClassTableColumns::Trainee),
              static_cast<QAbstractItemView&>(plain).sizeHintForColumn(ClassTableColumns::Trainee));
}

TEST_F(ClassWindow, TheSortMenuDoesWhatAHeaderClickDoes)
{
    QAction* byCost = nullptr;
    for (QAction* action : window_->findChildren<QAction*>())
        if (action->text() == "Cost")
            byCost = action;
    ASSERT_NE(byCost, nullptr);
    // The first choice sorts upwards and puts Cora's $ 5 on top; the second turns the order round
    // and brings up Abel's $ 100.
    byCost->trigger();
    EXPECT_EQ(Column(ClassTableColumns::Trainee).first(), "Cora");
    byCost->trigger();
    EXPECT_EQ(Column(ClassTableColumns::Trainee).first(), "Abel") << "chosen again, the order turns round";
}

TEST_F(ClassWindow, TheCaseAndTheSearchTextFilterTogether)
{
    using C = ClassTableColumns;
    QComboBox* cases = window_->CaseChoice();
    // "All cases" and one entry for each of the two phrases, although three reports share the scab
    // case.
    ASSERT_EQ(cases->count(), 3);
    EXPECT_EQ(cases->itemText(0), "All cases");
    cases->setCurrentIndex(cases->findText("Scab"));
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Abel", "Cora", "Dov"}));

    // A missed clue by its place, typed as the tutor would.
    QTest::keyClicks(window_->Search(), "fruit: look");
    // Only Dov missed the fruit. The typed text is in lower case and the clue's name is not, so
    // the match must ignore case.
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Dov"}));
    window_->Search()->clear();
    QTest::keyClicks(window_->Search(), "MILDEW");
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Abel"}));
    cases->setCurrentIndex(cases->findText("Blight"));
    // Both conditions have to hold: "MILDEW" still fits Abel, but his case is Scab. Going back to
    // all cases brings him back with the search text unchanged.
    EXPECT_TRUE(Column(C::Trainee).isEmpty());
    cases->setCurrentIndex(0);
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Abel"}));
    window_->Search()->clear();
    EXPECT_EQ(Column(C::Trainee).size(), 4);
}

TEST_F(ClassWindow, TheCsvHoldsTheRowsShownInTheirOrder)
{
    const fs::path csv = folder_ / "class.csv";
    window_->CaseChoice()->setCurrentIndex(window_->CaseChoice()->findText("Scab"));
    SortBy(ClassTableColumns::Cost, Qt::DescendingOrder);
    ASSERT_TRUE(window_->ExportCsv(QString::fromStdString(csv.string())));
    QFile file(QString::fromStdString(csv.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR at the end of each piece, which the checks of the heading and
    // of Cora's line include.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5) << "heading, three rows, and the end after the last CR LF";
    EXPECT_EQ(lines[0], "\xEF\xBB\xBFTrainee,Number,Case,Date,Attempts,Actions,Cost,Final diagnosis,Mark,Expected "
                        "clues,Expected of,Unneeded tests,Unneeded cost,Cost over route,Missed expected clues,Unneeded "
                        "tests done,Note,Mark comment,File\r")
        << "a spreadsheet reads the file as UTF-8 only after its byte order mark";
    EXPECT_TRUE(lines[1].startsWith("Abel,NAbel,Scab,")) << lines[1].constData();
    // Abel's row from Attempts on: 1 attempt, 20 actions, $ 100, and the diagnosis in quotes
    // because it holds a comma, its own quotes doubled. The mark is empty, then come 1 of 1
    // expected, nothing unneeded and 95 over the route. Missed clues, unneeded tests, note and
    // mark comment are empty before the file name.
    EXPECT_TRUE(lines[1].contains(",1,20,100,\"Powdery mildew, \"\"probably\"\"\",,1,1,0,0,95,,,,,"))
        << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith("Dov,")) << lines[2].constData();
    EXPECT_TRUE(lines[3].startsWith("Cora,")) << lines[3].constData();
    EXPECT_TRUE(lines[3].endsWith((folder_ / "Cora.qlm").string() + "\r")) << lines[3].constData();
    EXPECT_EQ(lines[4], "");
}

TEST_F(ClassWindow, ExportsNeverWriteOverAResultFile)
{
    const fs::path result = folder_ / "Abel.qlm";
    const auto before = fs::file_size(result);
    // Both exports must refuse, each with its own message. If no message box comes up, shown stays
    // empty and the comparison fails.
    for (bool pdf : {false, true}) {
        QString shown;
        OnNextModal([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown = box->text();
        });
        const QString name = QString::fromStdString(result.string());
        EXPECT_FALSE(pdf ? window_->SaveSummaryPdf(name) : window_->ExportCsv(name));
        EXPECT_EQ(shown, "Result files (.qlm) are never written. Choose another name.");
    }
    EXPECT_EQ(fs::file_size(result), before);
}

TEST_F(ClassWindow, EnterOnARowShowsItsReportBesideTheClues)
{
    QTableView* view = window_->View();
    window_->show();
    view->setFocus();
    // Row 3 is Dov only because the table starts sorted by trainee.
    view->setCurrentIndex(view->model()->index(3, 0));  // Dov
    QString title;
    QStringList clues;
    // Title and list texts are copied while the dialog is open, as it may be gone by the time the
    // key click returns.
    OnNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        for (QListWidget* list : modal->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                clues << list->item(i)->text();
    });
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(title, "Report: Dov (Scab)");
    EXPECT_EQ(clues, (QStringList{"Leaves: Look — not needed, obtained ($ 0)", "Fruit: Look — expected, missed"}));
}

TEST_F(ClassWindow, ShowReportWorksAtOnceOnTheFirstRow)
{
    // Without a current row, Show Report (Ctrl+R) and Enter would do nothing.
    ASSERT_TRUE(window_->View()->currentIndex().isValid());
    EXPECT_EQ(window_->View()->currentIndex().row(), 0);
    QAction* showReport = nullptr;
    for (QAction* action : window_->findChildren<QAction*>())
        if (action->text() == "Show &Report and Mark")
            showReport = action;
    ASSERT_NE(showReport, nullptr);
    QString title;
    OnNextModal([&](QWidget* modal) { title = modal->windowTitle(); });
    showReport->trigger();
    EXPECT_EQ(title, "Report: Abel (Scab)");

    // No check is armed for this second call, since no dialog may open. One that did would wait
    // with nothing to close it.
    QTest::keyClicks(window_->Search(), "nobody of that name");
    showReport->trigger();
    EXPECT_EQ(window_->statusBar()->currentMessage(), "No result is shown: there is no report to show.");
}

TEST_F(ClassWindow, AReportWithoutItsScenarioSaysHowToFindIt)
{
    fs::remove(folder_ / "blight.app");
    // Opening the folder again reads it at once, so the test need not wait for the watcher to
    // notice the missing scenario.
    window_->OpenFolder(QString::fromStdString(folder_.string()));
    QTableView* view = window_->View();
    const int bea = static_cast<int>(Column(ClassTableColumns::Trainee).indexOf("Bea"));
    ASSERT_GE(bea, 0);
    view->setCurrentIndex(view->model()->index(bea, 0));
    QStringList shown;
    OnNextModal([&](QWidget* modal) {
        for (QListWidget* list : modal->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
    });
    QTest::keyClick(view, Qt::Key_Return);
    // Without the scenario no clue can be listed, so the single line is the explanation.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("blight.app")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("Add Scenario Folder")) << shown[0].toStdString();
}

TEST_F(ClassWindow, TheSummaryPdfIsWritten)
{
    const fs::path pdf = folder_ / "summary.pdf";
    ASSERT_TRUE(window_->SaveSummaryPdf(QString::fromStdString(pdf.string())));
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The header alone would satisfy the check before; the size makes sure that pages with content
    // follow.
    EXPECT_GT(bytes.size(), 2000);
}

// A link planted under the export's name (trainees write into the class
// folder) is replaced, never written through; one that leads to a result
// file is refused.
TEST_F(ClassWindow, ExportsReplaceAPlantedLinkAndNeverWriteThroughIt)
{
    // Lies outside the class folder, so TearDown does not remove it and the test does so itself.
    const fs::path outside = folder_.parent_path() / (folder_.filename().string() + "-outside.txt");
    std::ofstream(outside) << "keep me";
    const fs::path link = folder_ / "class-results.csv";
    fs::create_symlink(outside, link);
    ASSERT_TRUE(window_->ExportCsv(QString::fromStdString(link.string())));
    // Both checks are needed: is_regular_file follows links, so it would also hold for a link that
    // still leads to the outside file.
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_regular_file(link));
    std::ifstream in(outside);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep me");
    fs::remove(outside);

    const fs::path toResult = folder_ / "summary.pdf";
    // The link's own name ends in .pdf, so looking at the name given is not enough; the refusal
    // must depend on where the link leads.
    fs::create_symlink(folder_ / "Abel.qlm", toResult);
    const auto before = fs::file_size(folder_ / "Abel.qlm");
    for (bool pdf : {false, true}) {
        QString shown;
        OnNextModal([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown = box->text();
        });
        const QString name = QString::fromStdString(toResult.string());
        EXPECT_FALSE(pdf ? window_->SaveSummaryPdf(name) : window_->ExportCsv(name));
        EXPECT_EQ(shown, "Result files (.qlm) are never written. Choose another name.");
    }
    EXPECT_TRUE(fs::is_symlink(toResult));
    EXPECT_EQ(fs::file_size(folder_ / "Abel.qlm"), before);
}

// Marks made in the report's dialog are saved in the tutor's file, shown
// and exported, and there again on the next start; no file of the class
// changes.
TEST_F(ClassWindow, AMarkIsSavedInTheTutorsFileAndLoadedOnTheNextStart)
{
    QTableView* view = window_->View();
    view->setCurrentIndex(view->model()->index(0, 0));  // Abel
    OnNextModal([](QWidget* modal) {
        auto* mark = modal->findChild<QComboBox*>();
        ASSERT_NE(mark, nullptr);
        mark->setCurrentText("Partly right");
        auto* comment = modal->findChild<QPlainTextEdit*>(QString(), Qt::FindChildrenRecursively);
        // Picks the edit by its accessible name, since the first one found in the dialog need not
        // be the one for the comment.
        for (QPlainTextEdit* edit : modal->findChildren<QPlainTextEdit*>())
            if (edit->accessibleName() == "Mark comment")
                comment = edit;
        // The text starts with '=' and holds a comma on purpose, so the export below has to deal
        // with both.
        QTest::keyClicks(comment, "=not scab, close");
        // Accepting comes before the close() in OnNextModal. Closing a dialog that is still open
        // rejects it, and the mark would not be taken.
        static_cast<QDialog*>(modal)->accept();
    });
    window_->ShowReport(view->currentIndex());
    EXPECT_EQ(Column(ClassTableColumns::Mark).first(), "partly right");
    ASSERT_TRUE(QFile::exists(marksFile_));
    EXPECT_FALSE(fs::exists(folder_ / "marks.txt"));

    // The new window is built and has read the marks before the assignment destroys the old one.
    // Marks must therefore be on disk as soon as the dialog is accepted; saving them when a window
    // closes would come too late here.
    window_ = NewWindow();
    EXPECT_EQ(Column(ClassTableColumns::Mark), (QStringList{"partly right", "", "", ""}));
    const fs::path csv = folder_.parent_path() / (folder_.filename().string() + ".csv");
    ASSERT_TRUE(window_->ExportCsv(QString::fromStdString(csv.string())));
    std::ifstream in(csv, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(csv);
    // The comment gets an apostrophe before its '=', so a spreadsheet takes it for text and not
    // for a formula, and quotes because of the comma.
    EXPECT_NE(text.find(",partly right,1,1,0,0,95,,,,\"'=not scab, close\","), std::string::npos) << text;
}

// A class at work: files that appear, are rewritten and go are followed,
// the selection and the sort kept.
TEST_F(ClassWindow, TheWindowFollowsTheFolderKeepingTheSelectionAndTheSort)
{
    SortBy(ClassTableColumns::Cost, Qt::DescendingOrder);
    QTableView* view = window_->View();
    view->selectRow(static_cast<int>(Column(ClassTableColumns::Trainee).indexOf("Dov")));
    // Gives an empty text unless exactly one row is selected, so a selection that was lost or has
    // grown fails the comparison too.
    auto selected = [&] {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows[0].data().toString() : QString();
    };
    ASSERT_EQ(selected(), "Dov");

    TraineeSession session;
    session.scenario = scab_.get();
    session.traineeName = "Eve";
    session.studentNumber = "NEve";
    session.scenarioFileName = "scab.app";
    session.totalCost = 500;
    fs::create_directories(folder_ / "week2");
    ASSERT_TRUE(WriteResultsReport(session, (folder_ / "week2" / "Eve.qlm").string()));
    // Runs the event loop until the row appears and gives up after five seconds; the watcher could
    // not report anything without it. Refresh() is not called, so the window has to notice the
    // file by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 5; }, 5000));
    EXPECT_EQ(Column(ClassTableColumns::Trainee).first(), "Eve") << "sorted in by cost";
    EXPECT_EQ(selected(), "Dov");
    EXPECT_EQ(Column(ClassTableColumns::ExpectedOf).first(), "1") << "its scenario found in the folder above";

    session.traineeName = "Evelyn";
    // Written over the same file, so the row must change its name in place: the count stays at 5.
    ASSERT_TRUE(WriteResultsReport(session, (folder_ / "week2" / "Eve.qlm").string()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Column(ClassTableColumns::Trainee).contains("Evelyn"); }, 5000));
    EXPECT_EQ(view->model()->rowCount(), 5);
    EXPECT_EQ(selected(), "Dov");

    fs::remove(folder_ / "Abel.qlm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 4; }, 5000));
    EXPECT_FALSE(Column(ClassTableColumns::Trainee).contains("Abel"));
    EXPECT_EQ(selected(), "Dov");

    // The tutor takes the case's route away: its results are graded anew.
    fs::remove(folder_ / "scab.app.route");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Column(ClassTableColumns::ExpectedOf).contains("route not known"); }, 5000));
    EXPECT_EQ(view->model()->rowCount(), 4);
    EXPECT_EQ(selected(), "Dov");
}

// Several files rewritten at one look move to their places by what they
// say now, in a text column and in a number column alike.
TEST_F(ClassWindow, FilesRewrittenTogetherAreSortedByTheirNewTexts)
{
    // Replaces only the first match. If the text is missing, find gives npos and replace throws,
    // so a change in the report's format cannot pass unnoticed.
    const auto rewrite = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(folder_ / file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.replace(bytes.find(from), from.size(), to);
        std::ofstream(folder_ / file, std::ios::binary | std::ios::trunc) << bytes;
    };
    ASSERT_EQ(Column(ClassTableColumns::Trainee), (QStringList{"Abel", "Bea", "Cora", "Dov"}));
    rewrite("Abel.qlm", "NAME:  Abel", "NAME:  Zed");
    rewrite("Dov.qlm", "NAME:  Dov", "NAME:  Aaron");
    // Both files change before this one call. Abel, now Zed, goes from first to last and Dov, now
    // Aaron, from last to first, which fails if either is placed by its old name.
    window_->Refresh();
    EXPECT_EQ(Column(ClassTableColumns::Trainee), (QStringList{"Aaron", "Bea", "Cora", "Zed"}));

    SortBy(ClassTableColumns::Cost, Qt::AscendingOrder);
    ASSERT_EQ(Column(ClassTableColumns::Cost), (QStringList{"5", "40", "40", "100"}));
    // The ends swap again, this time by number: Cora rises from 5 to 900 and Zed falls from 100 to
    // 1. The two rows at 40 stay between them.
    rewrite("Cora.qlm", "$ 5", "$ 900");
    rewrite("Abel.qlm", "$ 100", "$ 1");
    window_->Refresh();
    EXPECT_EQ(Column(ClassTableColumns::Cost), (QStringList{"1", "40", "40", "900"}));
    EXPECT_EQ(Column(ClassTableColumns::Trainee), (QStringList{"Zed", "Aaron", "Bea", "Cora"}))
        << "equal costs keep the order of the sort before";
}

// Attempts: the latest shown and the earlier counted; a date range.
TEST_F(ClassWindow, EarlierAttemptsAreCountedAndADateRangeFilters)
{
    TraineeSession session;
    session.scenario = scab_.get();
    session.traineeName = "Abel";
    session.studentNumber = "NAbel";
    session.scenarioFileName = "scab.app";
    session.totalCost = 5;
    // The second attempt finds just the route's clue at the route's cost, so it differs clearly
    // from Abel's first, which cost 100.
    FindPart(*scab_, 0)->look->done = 0;
    FindPart(*scab_, 3)->look->done = 1;
    // std::tm counts months from 0 and years from 1900, so 1, 5, 135 is 1 June 2035. That is well
    // after the reports SetUp wrote, and the date limits of 2030 fall between the two.
    const std::string later = ComposeResultsReport(session, std::tm{0, 0, 9, 1, 5, 135, 5, 0, 0, 0, nullptr});
    std::ofstream(folder_ / "Abel-again.qlm", std::ios::binary) << later;
    window_->OpenFolder(QString::fromStdString(folder_.string()));
    ASSERT_EQ(window_->View()->model()->rowCount(), 4);
    EXPECT_EQ(Column(ClassTableColumns::Attempts), (QStringList{"2", "1", "1", "1"}));
    EXPECT_EQ(Column(ClassTableColumns::Date).first(), "2035-06-01 09:00:00") << "the latest attempt";
    window_->EarlierAttempts()->setChecked(true);
    EXPECT_EQ(window_->View()->model()->rowCount(), 5);
    window_->From()->setDate(QDate(2030, 1, 1));
    EXPECT_EQ(Column(ClassTableColumns::Date), (QStringList{"2035-06-01 09:00:00"}));
    window_->From()->setDate(window_->From()->minimumDate());
    window_->To()->setDate(QDate(2030, 1, 1));
    // The four reports from SetUp, with Abel's first attempt among them, as earlier attempts are
    // still being shown.
    EXPECT_EQ(window_->View()->model()->rowCount(), 4);

    // The gradebook: a row per trainee, the latest attempt with the earlier counted.
    window_->To()->setDate(window_->To()->minimumDate());
    window_->Tabs()->setCurrentWidget(window_->GradebookTable());
    QTableWidget* book = window_->GradebookTable();
    ASSERT_EQ(book->rowCount(), 4);
    EXPECT_EQ(book->item(0, 1)->text(), "Abel");
    const int scab = book->horizontalHeaderItem(2)->text() == "Scab" ? 2 : 3;
    // $ 0 over the route is the later attempt's 5 - 5; the first attempt would have given 95.
    EXPECT_EQ(book->item(0, scab)->text().toStdString(), "1 of 1 expected · $ 0 over route · 2 attempts");
    const fs::path csv = folder_.parent_path() / (folder_.filename().string() + "-book.csv");
    ASSERT_TRUE(window_->ExportGradebookCsv(QString::fromStdString(csv.string())));
    std::ifstream in(csv, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(csv);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBFStudent number,Trainee,Blight: Expected clues,", 0), 0u) << text;
    // Each case takes six fields. Abel has no blight result, so his first six are empty; then come
    // the scab fields, beginning with 1 of 1 expected and ending with 2 attempts.
    EXPECT_NE(text.find("\r\nNAbel,Abel,,,,,,,1,1,0,0,,2\r\n"), std::string::npos) << text;
}

// The chart is made when its page is first shown, one marker per point,
// each point named from the keyboard; results on one point share it.
TEST_F(ClassWindow, TheChartIsMadeWhenShownWithOneMarkerPerPointNamedFromTheKeyboard)
{
    TraineeSession session;
    session.scenario = scab_.get();
    session.traineeName = "Fay";
    session.studentNumber = "NFay";
    session.scenarioFileName = "scab.app";
    // Fay costs as much as Abel and finds the same clue, so the two must fall on one point.
    session.totalCost = 100;
    FindPart(*scab_, 3)->look->done = 1;
    FindPart(*scab_, 0)->look->done = 0;
    ASSERT_TRUE(WriteResultsReport(session, (folder_ / "Fay.qlm").string()));
    window_->OpenFolder(QString::fromStdString(folder_.string()));
    EXPECT_FALSE(window_->ChartBuilt());
    window_->CaseChoice()->setCurrentText("Scab");
    window_->Tabs()->setCurrentIndex(2);
    ASSERT_TRUE(window_->ChartBuilt());
    QListWidget* points = window_->ChartPoints();
    QStringList items;
    for (int i = 0; i < points->count(); ++i)
        items << points->item(i)->text();
    // Ordered by expected clues, then by cost, with the route last. Cora and the route have the
    // same values but keep separate entries.
    EXPECT_EQ(items, (QStringList{"0 of 1 expected, $ 40: Dov", "1 of 1 expected, $ 5: Cora",
                                  "1 of 1 expected, $ 100: Abel, Fay", "The route: 1 expected, $ 5"}));
    // A series of single points, one of the shared one, the route's.
    QChart* chart = window_->ChartView()->chart();
    ASSERT_EQ(chart->series().size(), 3);
    // The casts are not checked, so they rely on the order of the series: single points first,
    // then shared ones, then the route.
    auto* single = static_cast<QScatterSeries*>(chart->series()[0]);
    auto* shared = static_cast<QScatterSeries*>(chart->series()[1]);
    EXPECT_EQ(single->count(), 2);
    ASSERT_EQ(shared->count(), 1);
    EXPECT_GT(shared->markerSize(), single->markerSize());
    // Row 2 is the point of Abel and Fay. Selecting it in the list must mark the one point of the
    // shared series and neither Dov's nor Cora's.
    points->setCurrentRow(2);
    EXPECT_TRUE(shared->isPointSelected(0));
    EXPECT_FALSE(single->isPointSelected(0) || single->isPointSelected(1));

    // It follows the table's filter.
    QTest::keyClicks(window_->Search(), "Fay");
    items.clear();
    for (int i = 0; i < points->count(); ++i)
        items << points->item(i)->text();
    EXPECT_EQ(items.first(), "1 of 1 expected, $ 100: Fay");

    // The class's expected clues.
    window_->Search()->clear();
    window_->Tabs()->setCurrentWidget(window_->ClueTally());
    QTreeWidgetItem* scab = window_->ClueTally()->topLevelItem(0);
    ASSERT_NE(scab, nullptr);
    EXPECT_EQ(scab->text(0), "Scab");
    ASSERT_EQ(scab->childCount(), 1);
    EXPECT_EQ(scab->child(0)->text(0), "Fruit: Look");
    // Of the four scab results, Abel, Cora and Fay found the fruit and Dov did not: 3 of 4.
    EXPECT_EQ(scab->child(0)->text(1), "3");
    EXPECT_EQ(scab->child(0)->text(2), "4");
}

TEST_F(ClassWindow, OneTraineesReportPrints)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a scope of its own inside the buffer's, so it has finished writing
        // before the bytes are looked at.
        QPdfWriter writer(&buffer);
        const ClassResult& result = window_->Table()->At(0);
        MarkBook marks;
        marks.Set(result, {DiagnosisMark::Wrong, "see me"});
        EXPECT_TRUE(PrintTraineeReport(writer, result, "NAME:  Abel\nthe report", &marks));
    }
    EXPECT_TRUE(buffer.data().startsWith("%PDF-"));
    EXPECT_GT(buffer.data().size(), 1000);
}

// Opened from the desktop, a results file is the current row, also in a
// sorted table; a file that is no result shown selects nothing.
TEST_F(ClassWindow, AResultFileGivenIsTheCurrentRow)
{
    using C = ClassTableColumns;
    SortBy(C::Cost, Qt::DescendingOrder);
    // By falling cost Bea stands second, after Abel, while by name she is second too; the row is
    // therefore checked by the trainee's name and not by its number.
    ASSERT_TRUE(SelectResultFile(*window_, folder_ / "Bea.qlm"));
    EXPECT_EQ(window_->View()->currentIndex().siblingAtColumn(C::Trainee).data().toString(), "Bea");
    // The scenario file exists but has no row, so the call reports failure and leaves Bea as the
    // current row.
    EXPECT_FALSE(SelectResultFile(*window_, folder_ / "scab.app"));
    EXPECT_EQ(window_->View()->currentIndex().siblingAtColumn(C::Trainee).data().toString(), "Bea");
}

}  // namespace
}  // namespace quil

// GoogleTest takes its own options out of argv first, so QApplication sees only what is left.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Must happen before QApplication is constructed, because that is when Qt loads its platform
    // plugin. A value already set by the caller is kept, which allows watching the tests on a real
    // screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Settings and the tutor's folders of a test never touch the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Qt builds default paths for settings and application data from this name, so it is set
    // before a test opens a window.
    QApplication::setApplicationName("quil-results-test");
    return RUN_ALL_TESTS();
}
