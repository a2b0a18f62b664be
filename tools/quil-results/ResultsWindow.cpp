#include "ResultsWindow.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QScatterSeries>
#include <QToolTip>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CaseSummary.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

QString FromBytes(const std::string& bytes)
{
    return QString::fromStdString(DecodeText(bytes));
}

QString FromPath(const std::filesystem::path& path)
{
    return QString::fromStdString(DecodeText(path.string()));
}

// Exports never land on a result file: those are only ever read.
bool IsResultName(const QString& fileName)
{
    return fileName.endsWith(".qlm", Qt::CaseInsensitive);
}

}  // namespace

ReportDialog::ReportDialog(const ClassResult& result, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Report: %1 (%2)").arg(FromBytes(result.report.traineeName), FromBytes(result.casePhrase)));

    auto* report = new QPlainTextEdit(FromBytes(result.report.text));
    report->setReadOnly(true);
    report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* clues = new QListWidget;
    QString heading;
    if (!result.HasClues()) {
        heading = tr("Important clues: %1").arg(QString::fromStdString(result.scenarioProblem));
        // Tell the tutor how to mend it, not only that it failed.
        const QString name = FromBytes(result.report.scenarioFileName);
        auto* help = new QListWidgetItem(
            result.scenarioProblem == kScenarioNotFound
                ? tr("The clues are classed against the case's scenario file, %1. It is neither beside the "
                     "result file nor in a scenario folder added with File, Add Scenario Folder: add the "
                     "folder that holds it.")
                      .arg(name)
                : tr("The clues are classed against the case's scenario file, %1, which was found but cannot "
                     "be used (%2).")
                      .arg(name, QString::fromStdString(result.scenarioProblem)),
            clues);
        help->setFlags(Qt::ItemIsEnabled);
        clues->setWordWrap(true);
    } else {
        heading = tr("Important clues obtained: %1 of %2").arg(result.clues.obtained).arg(result.clues.clues.size());
        for (const ClassedClue& clue : result.clues.clues) {
            const QString where = FromBytes(clue.where);
            QString state;
            QColor colour;
            switch (clue.state) {
            case ClueState::Obtained: state = tr("obtained"); colour = QColor(0x1b, 0x6e, 0x20); break;
            case ClueState::Missed: state = tr("missed"); colour = QColor(0xb0, 0x1c, 0x1c); break;
            case ClueState::Untold: state = tr("not told by the report"); colour = palette().color(QPalette::Text); break;
            }
            auto* item = new QListWidgetItem(tr("%1 — %2").arg(where, state), clues);
            item->setForeground(colour);
            item->setToolTip(FromBytes(clue.remark));
        }
        if (result.clues.clues.empty())
            new QListWidgetItem(tr("The scenario marks no important clue."), clues);
    }
    auto* headingLabel = new QLabel(heading);
    headingLabel->setBuddy(clues);
    auto* remark = new QLabel;
    remark->setWordWrap(true);
    remark->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(clues, &QListWidget::currentItemChanged, remark, [remark](QListWidgetItem* item) {
        remark->setText(item != nullptr ? item->toolTip() : QString());
    });
    QString source = tr("Result file: %1").arg(FromPath(result.file));
    source += "\n" + (result.scenarioFile.empty() ? tr("Scenario: %1 (%2)")
                                                        .arg(FromBytes(result.report.scenarioFileName),
                                                             QString::fromStdString(result.scenarioProblem))
                                                  : tr("Scenario: %1").arg(FromPath(result.scenarioFile)));
    if (result.HasClues() && !result.clues.problem.empty())
        source += "\n" + tr("Note: %1").arg(QString::fromStdString(result.clues.problem));
    auto* sourceLabel = new QLabel(source);
    sourceLabel->setWordWrap(true);
    sourceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(headingLabel);
    sideLayout->addWidget(clues, 1);
    sideLayout->addWidget(remark);
    sideLayout->addWidget(sourceLabel);

    auto* splitter = new QSplitter;
    splitter->addWidget(report);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(1000, 640);
    if (clues->count() > 0)
        clues->setCurrentRow(0);
    report->setFocus();
}

ResultsWindow::ResultsWindow(std::vector<std::filesystem::path> scenarioFolders, QWidget* parent)
    : QMainWindow(parent), scenarioFolders_(std::move(scenarioFolders))
{
    setWindowTitle(tr("Quillomar Class Results"));

    table_ = new ClassTableModel(this);
    filter_ = new ClassFilterModel(this);
    filter_->setSourceModel(table_);

    view_ = new QTableView;
    view_->setModel(filter_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(ClassTableColumns::Trainee, Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);
    view_->horizontalHeader()->setStretchLastSection(false);
    view_->horizontalHeader()->setSectionResizeMode(ClassTableColumns::FinalDiagnosis, QHeaderView::Stretch);
    view_->setWordWrap(false);
    // A double click, or Enter on the current row, opens the report.
    connect(view_, &QTableView::activated, this, &ResultsWindow::ShowReport);

    caseChoice_ = new QComboBox;
    caseChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    search_ = new QLineEdit;
    search_->setPlaceholderText(tr("Trainee, number, diagnosis or missed clue"));
    search_->setClearButtonEnabled(true);
    auto* caseLabel = new QLabel(tr("&Case:"));
    caseLabel->setBuddy(caseChoice_);
    auto* searchLabel = new QLabel(tr("&Search:"));
    searchLabel->setBuddy(search_);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->SetSearchText(text);
        statusBar()->showMessage(tr("%1 of %2 results shown").arg(filter_->rowCount()).arg(table_->rowCount()));
    });
    connect(caseChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        filter_->SetCase(index <= 0 ? QString() : caseChoice_->itemText(index));
        if (index > 0)
            chartCase_->setCurrentText(caseChoice_->itemText(index));
        statusBar()->showMessage(tr("%1 of %2 results shown").arg(filter_->rowCount()).arg(table_->rowCount()));
    });

    auto* filters = new QHBoxLayout;
    filters->addWidget(caseLabel);
    filters->addWidget(caseChoice_);
    filters->addSpacing(16);
    filters->addWidget(searchLabel);
    filters->addWidget(search_, 1);

    chartCase_ = new QComboBox;
    chartCase_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* chartCaseLabel = new QLabel(tr("C&ase:"));
    chartCaseLabel->setBuddy(chartCase_);
    chartView_ = new QChartView;
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setFocusPolicy(Qt::NoFocus);
    spread_ = new QLabel;
    spread_->setWordWrap(true);
    spread_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(chartCase_, &QComboBox::currentIndexChanged, this, &ResultsWindow::ShowChart);
    auto* chartPage = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartPage);
    auto* chartTop = new QHBoxLayout;
    chartTop->addWidget(chartCaseLabel);
    chartTop->addWidget(chartCase_);
    chartTop->addStretch(1);
    chartLayout->addLayout(chartTop);
    chartLayout->addWidget(chartView_, 1);
    chartLayout->addWidget(spread_);

    unreadTable_ = new QTableWidget(0, 2);
    unreadTable_->setHorizontalHeaderLabels({tr("File"), tr("Why it could not be read")});
    unreadTable_->horizontalHeader()->setStretchLastSection(true);
    unreadTable_->verticalHeader()->hide();
    unreadTable_->verticalHeader()->setDefaultSectionSize(unreadTable_->fontMetrics().height() + 8);
    unreadTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    unreadTable_->setSelectionBehavior(QAbstractItemView::SelectRows);

    tabs_ = new QTabWidget;
    tabs_->addTab(view_, tr("&Results"));
    tabs_->addTab(chartPage, tr("Char&t"));
    tabs_->addTab(unreadTable_, tr("&Unread files"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(filters);
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);

    BuildMenus();
    Reload();
    resize(1100, 700);
    // The keyboard starts in the table, so that the arrows, Enter and
    // Show Report work at once.
    view_->setFocus();
}

void ResultsWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open Folder..."), QKeySequence::Open, this, &ResultsWindow::ChooseFolder);
    file->addAction(tr("Add &Scenario Folder..."), this, &ResultsWindow::ChooseScenarioFolder);
    file->addAction(tr("&Reload"), QKeySequence::Refresh, this, &ResultsWindow::Reload);
    file->addSeparator();
    file->addAction(tr("&Export CSV..."), QKeySequence(tr("Ctrl+E")), this, &ResultsWindow::ChooseCsvFile);
    file->addAction(tr("&Print Summary..."), QKeySequence::Print, this, &ResultsWindow::PrintSummary);
    file->addAction(tr("Save Summary as P&DF..."), QKeySequence(tr("Ctrl+D")), this, &ResultsWindow::ChoosePdfFile);
    file->addSeparator();
    file->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Show &Report"), QKeySequence(tr("Ctrl+R")), this,
                    [this] { ShowReport(view_->currentIndex()); });
    // The header's clicks from the keyboard: choosing the sorted column
    // again turns the order round.
    QMenu* sortBy = view->addMenu(tr("&Sort By"));
    const char* const mnemonics[kShownColumns] = {"&Trainee", "&Number", "&Case", "&Date", "&Actions", "C&ost",
                                                  "&Final diagnosis", "C&lues"};
    for (int column = 0; column < kShownColumns; ++column)
        sortBy->addAction(tr(mnemonics[column]), this, [this, column] {
            QHeaderView* header = view_->horizontalHeader();
            const bool again = header->sortIndicatorSection() == column;
            const Qt::SortOrder order = again && header->sortIndicatorOrder() == Qt::AscendingOrder
                                            ? Qt::DescendingOrder
                                            : Qt::AscendingOrder;
            header->setSortIndicator(column, order);
        });
    view->addAction(tr("&Find..."), QKeySequence::Find, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About Quillomar Class Results"), this, &ResultsWindow::ShowAbout);
}

void ResultsWindow::OpenFolder(const QString& folder)
{
    folder_ = QFileInfo(folder).absoluteFilePath();
    Reload();
}

void ResultsWindow::AddScenarioFolder(const QString& folder)
{
    scenarioFolders_.emplace_back(folder.toStdString());
    Reload();
}

void ResultsWindow::Reload()
{
    if (folder_.isEmpty()) {
        table_->SetResults({});
        unread_.clear();
        ShowCases();
        statusBar()->showMessage(tr("Open a folder of result files with File, Open Folder (Ctrl+O)."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ScenarioLibrary scenarios(scenarioFolders_);
    ClassReading reading = ReadClassFolder(folder_.toStdString(), scenarios);
    QApplication::restoreOverrideCursor();
    unread_ = std::move(reading.unread);
    int missing = 0;
    for (const ClassResult& result : reading.results)
        missing += result.HasClues() ? 0 : 1;
    table_->SetResults(std::move(reading.results));
    view_->resizeColumnsToContents();
    view_->horizontalHeader()->setSectionResizeMode(ClassTableColumns::FinalDiagnosis, QHeaderView::Stretch);

    unreadTable_->setRowCount(static_cast<int>(unread_.size()));
    for (int row = 0; row < static_cast<int>(unread_.size()); ++row) {
        const UnreadFile& file = unread_[static_cast<std::size_t>(row)];
        unreadTable_->setItem(row, 0, new QTableWidgetItem(FromPath(file.file)));
        unreadTable_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(file.reason)));
    }
    unreadTable_->resizeColumnToContents(0);
    tabs_->setTabText(2, unread_.empty() ? tr("&Unread files") : tr("&Unread files (%1)").arg(unread_.size()));
    setWindowTitle(tr("%1 - Quillomar Class Results").arg(QFileInfo(folder_).fileName()));
    ShowCases();

    QString status = (table_->rowCount() == 1 ? tr("%1 result read from %2") : tr("%1 results read from %2"))
                         .arg(table_->rowCount())
                         .arg(folder_);
    if (!unread_.empty())
        status += (unread_.size() == 1 ? tr(" · %1 file could not be read") : tr(" · %1 files could not be read"))
                      .arg(unread_.size());
    if (missing > 0)
        status += tr(" · %1 without their scenario").arg(missing);
    statusBar()->showMessage(status);
    if (!view_->currentIndex().isValid() && filter_->rowCount() > 0)
        view_->setCurrentIndex(filter_->index(0, 0));
}

void ResultsWindow::ShowCases()
{
    const QString chosen = filter_->Case();
    QStringList phrases;
    for (const CaseSummary& summary : SummariseCases(table_->Results()))
        phrases << summary.casePhrase;
    {
        const QSignalBlocker blockCases(caseChoice_);
        const QSignalBlocker blockChart(chartCase_);
        caseChoice_->clear();
        caseChoice_->addItem(tr("All cases"));
        caseChoice_->addItems(phrases);
        chartCase_->clear();
        chartCase_->addItems(phrases);
        const int kept = phrases.indexOf(chosen);
        caseChoice_->setCurrentIndex(kept + 1);
        filter_->SetCase(kept >= 0 ? chosen : QString());
        chartCase_->setCurrentIndex(std::max(kept, 0));
    }
    ShowChart();
}

void ResultsWindow::ShowChart()
{
    const std::vector<CaseSummary> cases = SummariseCases(table_->Results());
    for (const CaseSummary& summary : cases) {
        if (summary.casePhrase != chartCase_->currentText())
            continue;
        QChart* old = chartView_->chart();
        QChart* chart = MakeCaseChart(summary);
        // Pointing at a trainee's point names the trainee.
        auto* points = qobject_cast<QScatterSeries*>(chart->series().value(0));
        std::vector<std::pair<QPointF, QString>> names;
        for (const ClassResult* result : summary.results)
            if (result->HasClues())
                names.emplace_back(QPointF(result->clues.obtained, result->report.totalCost),
                                   FromBytes(result->report.traineeName));
        if (points != nullptr)
            connect(points, &QScatterSeries::hovered, chart, [names](const QPointF& point, bool inside) {
                if (!inside) {
                    QToolTip::hideText();
                    return;
                }
                QStringList here;
                for (const auto& [where, name] : names)
                    if (where == point)
                        here << name;
                QToolTip::showText(QCursor::pos(), here.join("\n"));
            });
        chartView_->setChart(chart);
        delete old;
        spread_->setText(SpreadText(summary));
        return;
    }
    QChart* old = chartView_->chart();
    chartView_->setChart(new QChart);
    delete old;
    spread_->setText(tr("No results."));
}

std::vector<ClassResult> ResultsWindow::ShownResults() const
{
    std::vector<ClassResult> shown;
    for (int row = 0; row < filter_->rowCount(); ++row)
        shown.push_back(table_->At(filter_->mapToSource(filter_->index(row, 0)).row()));
    return shown;
}

void ResultsWindow::ShowReport(const QModelIndex& index)
{
    if (!index.isValid()) {
        statusBar()->showMessage(filter_->rowCount() == 0 ? tr("No result is shown: there is no report to show.")
                                                          : tr("Choose a result in the table first."));
        return;
    }
    ReportDialog dialog(table_->At(filter_->mapToSource(index).row()), this);
    dialog.exec();
}

bool ResultsWindow::ExportCsv(const QString& fileName)
{
    if (IsResultName(fileName)) {
        QMessageBox::warning(this, tr("Export CSV"), tr("Result files (.qlm) are never written. Choose another name."));
        return false;
    }
    QSaveFile file(fileName);
    // A file for a spreadsheet starts with the UTF-8 byte order mark: without
    // it a spreadsheet takes the text for the old Windows code page and
    // garbles every name with an accent. Standard output stays bare, for scripts.
    const std::string csv = "\xEF\xBB\xBF" + ClassTableCsv(ShownResults(), CsvReader::Spreadsheet);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) || !file.commit()) {
        QMessageBox::warning(this, tr("Export CSV"), tr("Could not write %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    statusBar()->showMessage(tr("%1 results written to %2").arg(filter_->rowCount()).arg(fileName));
    return true;
}

bool ResultsWindow::SaveSummaryPdf(const QString& fileName)
{
    if (IsResultName(fileName)) {
        QMessageBox::warning(this, tr("Save Summary as PDF"),
                             tr("Result files (.qlm) are never written. Choose another name."));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(tr("Class summary"));
    const std::vector<ClassResult> shown = ShownResults();
    if (!PrintClassSummary(printer, SummariseCases(shown), folder_, unread_)) {
        QMessageBox::warning(this, tr("Save Summary as PDF"), tr("Could not write %1.").arg(fileName));
        return false;
    }
    statusBar()->showMessage(tr("Class summary saved as %1").arg(fileName));
    return true;
}

void ResultsWindow::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Folder of Result Files"), folder_);
    if (!folder.isEmpty())
        OpenFolder(folder);
}

void ResultsWindow::ChooseScenarioFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add Scenario Folder"), folder_);
    if (!folder.isEmpty())
        AddScenarioFolder(folder);
}

void ResultsWindow::ChooseCsvFile()
{
    const QString start = QDir(folder_.isEmpty() ? QDir::currentPath() : folder_).filePath("class-results.csv");
    const QString name = QFileDialog::getSaveFileName(this, tr("Export CSV"), start, tr("CSV files (*.csv)"));
    if (!name.isEmpty())
        ExportCsv(name);
}

void ResultsWindow::ChoosePdfFile()
{
    const QString start = QDir(folder_.isEmpty() ? QDir::currentPath() : folder_).filePath("class-summary.pdf");
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Save Summary as PDF"), start, tr("PDF files (*.pdf)"));
    if (!name.isEmpty())
        SaveSummaryPdf(name);
}

void ResultsWindow::PrintSummary()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Class summary"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Summary"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintClassSummary(printer, SummariseCases(ShownResults()), folder_, unread_))
        QMessageBox::warning(this, tr("Print Summary"), tr("The summary could not be printed."));
}

void ResultsWindow::ShowAbout()
{
    QMessageBox::about(this, tr("About Quillomar Class Results"),
                       tr("Quillomar Class Results\n\nA class's result files side by side: the important clues "
                          "each trainee obtained, and per case the costs against the clues.\n\nResult files are "
                          "only read, never changed."));
}

}  // namespace quil
