#pragma once
// The Quillomar Class Results window: the class table with its filters, the
// chart of each case, the files that could not be read, and the exports.

#include <QDialog>
#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <vector>

#include "ClassTableModel.h"
#include "results/ClassResults.h"

QT_BEGIN_NAMESPACE
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class QTabWidget;
QT_END_NAMESPACE

namespace quil {

// The whole report beside the classed clues.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const ClassResult& result, QWidget* parent);
};

class ResultsWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ResultsWindow(std::vector<std::filesystem::path> scenarioFolders = {}, QWidget* parent = nullptr);

    // Reads every result under the folder; the previous class is replaced.
    void OpenFolder(const QString& folder);
    void AddScenarioFolder(const QString& folder);

    // The table as shown (filtered and sorted) to a CSV file. False with
    // the message shown when it cannot be written.
    bool ExportCsv(const QString& fileName);
    bool SaveSummaryPdf(const QString& fileName);

    ClassTableModel* Table() const { return table_; }
    ClassFilterModel* Filter() const { return filter_; }
    QTableView* View() const { return view_; }
    QComboBox* CaseChoice() const { return caseChoice_; }
    QLineEdit* Search() const { return search_; }
    const std::vector<UnreadFile>& Unread() const { return unread_; }

    void ShowReport(const QModelIndex& index);

private:
    void BuildMenus();
    void Reload();
    void ShowCases();
    void ShowChart();
    void ChooseFolder();
    void ChooseScenarioFolder();
    void ChooseCsvFile();
    void ChoosePdfFile();
    void PrintSummary();
    void ShowAbout();
    std::vector<ClassResult> ShownResults() const;

    std::vector<std::filesystem::path> scenarioFolders_;
    QString folder_;
    std::vector<UnreadFile> unread_;
    ClassTableModel* table_;
    ClassFilterModel* filter_;
    QTableView* view_;
    QComboBox* caseChoice_;
    QLineEdit* search_;
    QTabWidget* tabs_;
    QComboBox* chartCase_;
    QChartView* chartView_;
    QLabel* spread_;
    QTableWidget* unreadTable_;
};

}  // namespace quil
