// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Quillomar Class Results window: the class table with its filters, the
// gradebook, the chart of each case, the expected clues the class missed,
// the files that could not be read, the marks, and the exports. The window
// watches the class folder and follows the files as trainees save them.

#include <QDialog>
#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <vector>

#include "ClassTableModel.h"
#include "results/ClassResults.h"
#include "results/MarkBook.h"

QT_BEGIN_NAMESPACE
class QCheckBox;
class QChartView;
class QComboBox;
class QDateEdit;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QPagedPaintDevice;
class QPlainTextEdit;
class QTableView;
class QTableWidget;
class QTabWidget;
class QTimer;
class QTreeWidget;
QT_END_NAMESPACE

namespace quil {

// One trainee's report on paper or as PDF: the report's text with the
// expected clues, the grade and the tutor's mark.
bool PrintTraineeReport(QPagedPaintDevice& device, const ClassResult& result, const QString& reportText,
                        const MarkBook* marks);

// Exports are written beside their target and renamed into place, so a link
// planted under the name is replaced, never written through. A name that is
// or leads to a result file is refused. False with the reason.
bool WriteExport(const QString& fileName, const std::string& bytes, QString& problem);

// The whole report beside the classed clues, with the mark of its final
// diagnosis.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const ClassResult& result, const Mark& mark, QWidget* parent);
    Mark ChosenMark() const;
    const QString& ReportText() const { return text_; }

private:
    void Print();

    const ClassResult& result_;
    QString text_;
    QComboBox* mark_;
    QPlainTextEdit* comment_;
};

struct ResultsWindowOptions {
    std::vector<std::filesystem::path> scenarioFolders;  // from the command line
    std::filesystem::path samplesFolder;
    QString marksFile;  // empty: the tutor's data folder
    int watchDelayMs = 400;
};

class ResultsWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ResultsWindow(ResultsWindowOptions options = {}, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Reads every result under the folder; the previous class is replaced.
    void OpenFolder(const QString& folder);
    // Remembered for the next start.
    void AddScenarioFolder(const QString& folder);
    // Reads the folder again for files that came, changed or went.
    void Refresh();

    // The table as shown (filtered and sorted) to a CSV file. False with
    // the message shown when it cannot be written.
    bool ExportCsv(const QString& fileName);
    bool ExportGradebookCsv(const QString& fileName);
    bool SaveSummaryPdf(const QString& fileName);
    // The mark of a row of the table (the source model's row), saved at once.
    bool SetMark(int sourceRow, const Mark& mark);

    ClassTableModel* Table() const { return table_; }
    ClassFilterModel* Filter() const { return filter_; }
    QTableView* View() const { return view_; }
    QComboBox* CaseChoice() const { return caseChoice_; }
    QLineEdit* Search() const { return search_; }
    QDateEdit* From() const { return from_; }
    QDateEdit* To() const { return to_; }
    QCheckBox* EarlierAttempts() const { return earlier_; }
    QTabWidget* Tabs() const { return tabs_; }
    QChartView* ChartView() const { return chartView_; }
    QListWidget* ChartPoints() const { return chartPoints_; }
    QTableWidget* GradebookTable() const { return gradebook_; }
    QTreeWidget* ClueTally() const { return tally_; }
    const std::vector<UnreadFile>& Unread() const { return unread_; }
    const MarkBook& Marks() const { return marks_; }
    const QString& MarksFile() const { return marksFile_; }
    bool ChartBuilt() const { return chartBuilt_; }
    std::vector<const ClassResult*> ShownResults() const;
    // Every attempt that passes the other filters.
    std::vector<const ClassResult*> ShownAttempts() const;

    void ShowReport(const QModelIndex& index);

private:
    void BuildMenus();
    void Reload();
    void AfterChange();
    void ShowCurrentPage();
    void Watch();
    void ShowCases();
    void ShowChart();
    void ShowGradebook();
    void ShowTally();
    void ShowUnread();
    void ShowStatus();
    void FiltersChanged();
    void ChooseFolder();
    void ChooseScenarioFolder();
    void ChooseCsvFile();
    void ChooseGradebookFile();
    void ChoosePdfFile();
    QString ExportStart(const QString& name) const;
    void RememberExport(const QString& fileName);
    void PrintSummary();
    void ShowAbout();

    ResultsWindowOptions options_;
    std::vector<std::filesystem::path> addedFolders_;
    QString folder_;
    std::unique_ptr<ClassFolderReader> reader_;
    std::vector<UnreadFile> unread_;
    MarkBook marks_;
    QString marksFile_;
    ClassTableModel* table_;
    ClassFilterModel* filter_;
    QTableView* view_;
    QComboBox* caseChoice_;
    QLineEdit* search_;
    QDateEdit* from_;
    QDateEdit* to_;
    QCheckBox* earlier_;
    QTabWidget* tabs_;
    QWidget* chartPage_;
    QComboBox* chartCase_;
    QChartView* chartView_ = nullptr;
    QListWidget* chartPoints_;
    QLabel* spread_;
    bool chartBuilt_ = false;
    bool chartStale_ = true;
    QTableWidget* gradebook_;
    std::vector<std::vector<const ClassResult*>> gradebookCells_;
    QTreeWidget* tally_;
    QTableWidget* unreadTable_;
    QFileSystemWatcher* watcher_;
    QTimer* refreshTimer_;
};

}  // namespace quil
