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
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "../QStringPrinter.h"
#include "ResultSelection.h"
#include "ResultsWindow.h"
#include "resources/CommandIds.h"
#include "results/ResultsReport.h"
#include "scenario/ScenarioFile.h"

namespace quil {
namespace {

namespace fs = std::filesystem;

InfoItem Clue(const std::string& carriedOut, const std::string& notCarriedOut)
{
    InfoItem item;
    item.importantClue = 1;
    item.debriefCarriedOut = carriedOut;
    item.debriefNotCarriedOut = notCarriedOut;
    return item;
}

std::unique_ptr<Scenario> Case(const std::string& phrase)
{
    auto s = CreateScenario();
    s->phrase = phrase;
    FindPart(*s, 0)->look = Clue("Leaves looked at.", "Leaves never looked at.");
    FindPart(*s, 3)->look = Clue("Fruit looked at.", "Fruit never looked at.");
    return s;
}

struct Trainee {
    const char* name;
    const char* caseFile;
    int cost;
    bool leaves;
    bool fruit;
    const char* diagnosis;
};

class ClassWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("quil-class-" + std::to_string(QCoreApplication::applicationPid()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
            Scenario& scenario = std::string(t.caseFile) == "scab.app" ? *scab_ : *blight_;
            FindPart(scenario, 0)->look->done = t.leaves ? 1 : 0;
            FindPart(scenario, 3)->look->done = t.fruit ? 1 : 0;
            TraineeSession session;
            session.scenario = &scenario;
            session.traineeName = t.name;
            session.studentNumber = std::string("N") + t.name;
            session.scenarioFileName = t.caseFile;
            session.totalCost = static_cast<std::int16_t>(t.cost);
            session.actionCount = static_cast<std::int16_t>(t.cost / 5);
            session.finalDiagnosis = t.diagnosis;
            ASSERT_TRUE(WriteResultsReport(session, (folder_ / (std::string(t.name) + ".qlm")).string()));
        }
        window_ = std::make_unique<ResultsWindow>();
        window_->OpenFolder(QString::fromStdString(folder_.string()));
    }

    void TearDown() override
    {
        window_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    QStringList Column(int column) const
    {
        QStringList cells;
        const QAbstractItemModel* shown = window_->View()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            cells << shown->index(row, column).data().toString();
        return cells;
    }

    void SortBy(int column, Qt::SortOrder order)
    {
        window_->View()->horizontalHeader()->setSortIndicator(column, order);
    }

    // Runs the check on the modal window that the action opens, then closes it.
    static void OnNextModal(std::function<void(QWidget*)> check)
    {
        QTimer::singleShot(0, [check] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            check(modal);
            modal->close();
        });
    }

    fs::path folder_;
    std::unique_ptr<Scenario> scab_;
    std::unique_ptr<Scenario> blight_;
    std::unique_ptr<ResultsWindow> window_;
};

TEST_F(ClassWindow, EveryColumnSortsByItsValue)
{
    using C = ClassTableColumns;
    ASSERT_EQ(window_->View()->model()->rowCount(), 4);
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Abel", "Bea", "Cora", "Dov"})) << "by trainee at the start";

    struct Sorted {
        int column;
        Qt::SortOrder order;
        QStringList trainees;
    };
    const Sorted table[] = {
        {C::Cost, Qt::AscendingOrder, {"Cora", "Bea", "Dov", "Abel"}},  // 5 < 40 < 100, not as text
        {C::Cost, Qt::DescendingOrder, {"Abel", "Bea", "Dov"}},
        {C::Actions, Qt::AscendingOrder, {"Cora", "Bea", "Dov", "Abel"}},
        {C::Clues, Qt::DescendingOrder, {"Cora"}},
        {C::Clues, Qt::AscendingOrder, {"Bea"}},
        {C::Case, Qt::AscendingOrder, {"Bea"}},
        {C::FinalDiagnosis, Qt::AscendingOrder, {"Cora", "Bea", "Abel", "Dov"}},
        {C::Number, Qt::DescendingOrder, {"Dov", "Cora", "Bea", "Abel"}},
        {C::Trainee, Qt::DescendingOrder, {"Dov", "Cora", "Bea", "Abel"}},
    };
    for (const Sorted& s : table) {
        SortBy(s.column, s.order);
        EXPECT_EQ(Column(C::Trainee).mid(0, s.trainees.size()), s.trainees) << "column " << s.column;
    }
    EXPECT_EQ(Column(C::Clues).size(), 4);
    SortBy(C::Trainee, Qt::AscendingOrder);
    EXPECT_EQ(Column(C::Clues), (QStringList{"1/2", "0/2", "2/2", "1/2"}));
    EXPECT_EQ(Column(C::FinalDiagnosis).at(1), "Fire blight") << "first line only";
    EXPECT_EQ(Column(C::Case), (QStringList{"Scab", "Blight", "Scab", "Scab"}));
}

TEST_F(ClassWindow, TheSortMenuDoesWhatAHeaderClickDoes)
{
    QAction* byCost = nullptr;
    for (QAction* action : window_->findChildren<QAction*>())
        if (action->text() == "C&ost")
            byCost = action;
    ASSERT_NE(byCost, nullptr);
    byCost->trigger();
    EXPECT_EQ(Column(ClassTableColumns::Trainee).first(), "Cora");
    byCost->trigger();
    EXPECT_EQ(Column(ClassTableColumns::Trainee).first(), "Abel") << "chosen again, the order turns round";
}

TEST_F(ClassWindow, TheCaseAndTheSearchTextFilterTogether)
{
    using C = ClassTableColumns;
    QComboBox* cases = window_->CaseChoice();
    ASSERT_EQ(cases->count(), 3);
    EXPECT_EQ(cases->itemText(0), "All cases");
    cases->setCurrentIndex(cases->findText("Scab"));
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Abel", "Cora", "Dov"}));

    // A missed clue by its place, typed as the tutor would.
    QTest::keyClicks(window_->Search(), "fruit: look");
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Dov"}));
    window_->Search()->clear();
    QTest::keyClicks(window_->Search(), "MILDEW");
    EXPECT_EQ(Column(C::Trainee), (QStringList{"Abel"}));
    cases->setCurrentIndex(cases->findText("Blight"));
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
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5) << "heading, three rows, and the end after the last CR LF";
    EXPECT_EQ(lines[0], "\xEF\xBB\xBFTrainee,Number,Case,Date,Actions,Cost,Final diagnosis,Clues,Missed clues,File\r")
        << "a spreadsheet reads the file as UTF-8 only after its byte order mark";
    EXPECT_TRUE(lines[1].startsWith("Abel,NAbel,Scab,")) << lines[1].constData();
    EXPECT_TRUE(lines[1].contains(",20,100,\"Powdery mildew, \"\"probably\"\"\",1/2,Leaves: Look,"))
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
    view->setCurrentIndex(view->model()->index(3, 0));  // Dov
    QString title;
    QStringList clues;
    OnNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        for (QListWidget* list : modal->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                clues << list->item(i)->text();
    });
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(title, "Report: Dov (Scab)");
    EXPECT_EQ(clues, (QStringList{"Leaves: Look — obtained", "Fruit: Look — missed"}));
}

TEST_F(ClassWindow, ShowReportWorksAtOnceOnTheFirstRow)
{
    // Without a current row, Show Report (Ctrl+R) and Enter would do nothing.
    ASSERT_TRUE(window_->View()->currentIndex().isValid());
    EXPECT_EQ(window_->View()->currentIndex().row(), 0);
    QAction* showReport = nullptr;
    for (QAction* action : window_->findChildren<QAction*>())
        if (action->text() == "Show &Report")
            showReport = action;
    ASSERT_NE(showReport, nullptr);
    QString title;
    OnNextModal([&](QWidget* modal) { title = modal->windowTitle(); });
    showReport->trigger();
    EXPECT_EQ(title, "Report: Abel (Scab)");

    QTest::keyClicks(window_->Search(), "nobody of that name");
    showReport->trigger();
    EXPECT_EQ(window_->statusBar()->currentMessage(), "No result is shown: there is no report to show.");
}

TEST_F(ClassWindow, AReportWithoutItsScenarioSaysHowToFindIt)
{
    fs::remove(folder_ / "blight.app");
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
    EXPECT_GT(bytes.size(), 2000);
}

// Opened from the desktop, a results file is the current row, also in a
// sorted table; a file that is no result shown selects nothing.
TEST_F(ClassWindow, AResultFileGivenIsTheCurrentRow)
{
    SortBy(5, Qt::DescendingOrder);
    ASSERT_TRUE(SelectResultFile(*window_, folder_ / "Bea.qlm"));
    EXPECT_EQ(window_->View()->currentIndex().siblingAtColumn(0).data().toString(), "Bea");
    EXPECT_FALSE(SelectResultFile(*window_, folder_ / "scab.app"));
    EXPECT_EQ(window_->View()->currentIndex().siblingAtColumn(0).data().toString(), "Bea");
}

}  // namespace
}  // namespace quil

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
