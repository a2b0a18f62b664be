// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultsWindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <set>

#include "CaseSummary.h"
#include "results/Gradebook.h"
#include "files/ReplaceFile.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

namespace fs = std::filesystem;

// Watching every file tells a file rewritten in place; past this many only
// the folders are watched, which still tells files that come and go.
constexpr int kWatchedFilesLimit = 4000;

// Text that comes from result and scenario files goes through DecodeText first, because
// fromStdString takes its input as UTF-8.
QString FromBytes(const std::string& bytes)
{
    return QString::fromStdString(DecodeText(bytes));
}

QString FromPath(const fs::path& path)
{
    return QString::fromStdString(DecodeText(path.string()));
}

// Exports never land on a result file: those are only ever read. A link is
// followed to where it leads for this check.
bool LeadsToResultFile(const QString& fileName)
{
    if (fileName.endsWith(".qlm", Qt::CaseInsensitive))
        return true;
    const fs::path path = fileName.toStdString();
    std::error_code error;
    // symlink_status looks at the link itself and not at what it points to, so a plain file or a
    // name not yet in use ends the check here with only its own ending judged.
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return false;
    const fs::path target = fs::weakly_canonical(path, error);
    return !error && QString::fromStdString(target.string()).endsWith(".qlm", Qt::CaseInsensitive);
}

// Gives several lines parted by "\n" for a charted grade, for example "Expected clues obtained: 3
// of 5" and the costs below it, and the grade's note otherwise. The dialog shows the lines as they
// are; the printed report turns the breaks into HTML ones.
QString GradeText(const ClassResult& result)
{
    const Grade& grade = result.grade;
    if (grade.Charted()) {
        QString text = QObject::tr("Expected clues obtained: %1 of %2").arg(grade.expectedObtained).arg(grade.expectedOf);
        text += "\n" + QObject::tr("Unneeded tests: %1 ($ %2)").arg(grade.unneededTests).arg(grade.unneededCost);
        // costOverRoute is dereferenced without a test, so this relies on Charted() being true
        // only when that cost is set.
        text += "\n" + QObject::tr("Cost over the route: $ %1").arg(*grade.costOverRoute);
        if (grade.expectedUntold > 0)
            text += "\n" + QObject::tr("Expected clues the report cannot tell: %1").arg(grade.expectedUntold);
        return text;
    }
    return QString::fromStdString(GradeNote(result));
}

QString ClueStateText(ClueState state)
{
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // state that has no text here. The empty text below is for a value outside the three.
    switch (state) {
    case ClueState::Obtained: return QObject::tr("obtained");
    case ClueState::Missed: return QObject::tr("missed");
    case ClueState::Untold: return QObject::tr("not told by the report");
    }
    return {};
}

}  // namespace

// Places bytes under fileName for the CSV and PDF exports. On failure it returns false with a
// sentence for the user in problem; on success problem is left as it was.
bool WriteExport(const QString& fileName, const std::string& bytes, QString& problem)
{
    if (LeadsToResultFile(fileName)) {
        problem = QObject::tr("Result files (.qlm) are never written. Choose another name.");
        return false;
    }
    // errno is cleared so that a value left by some earlier call is not told as the reason. If the
    // write fails with errno still 0, the message falls back to the text for EIO.
    errno = 0;
    if (!ReplaceFileAtomically(fileName.toStdString(), bytes)) {
        problem = QObject::tr("Could not write %1: %2").arg(fileName, QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO)));
        return false;
    }
    return true;
}

// Builds one HTML document from the heading, grade, mark, clues and full report text, and prints
// it to the device. Names, comments and report text are escaped on the way in, because a "<" in a
// trainee's text would otherwise be read as markup.
bool PrintTraineeReport(QPagedPaintDevice& device, const ClassResult& result, const QString& reportText,
                        const MarkBook* marks)
{
    QString html = "<h2>" + FromBytes(result.report.traineeName).toHtmlEscaped() + " · " +
                   FromBytes(result.casePhrase).toHtmlEscaped() + "</h2>";
    // Escaping comes before the line breaks are put in; the other way round the <br> tags would be
    // printed as text.
    html += "<p>" + GradeText(result).toHtmlEscaped().replace("\n", "<br>") + "</p>";
    if (const Mark* mark = marks != nullptr ? marks->Find(result) : nullptr)
        html += "<p>" + QObject::tr("Final diagnosis marked: %1").arg(MarkText(mark->mark)).toHtmlEscaped() +
                (mark->comment.empty() ? QString() : "<br>" + FromBytes(mark->comment).toHtmlEscaped()) + "</p>";
    // The clue section is left out when there was no scenario to class against, when classing
    // failed and when the scenario marks no clue, so no bare heading is printed.
    if (result.HasClues() && result.clues.Classed() && !result.clues.clues.empty()) {
        html += "<p><b>" + QObject::tr("Important clues").toHtmlEscaped() + "</b><br>";
        for (std::size_t i = 0; i < result.clues.clues.size(); ++i) {
            const ClassedClue& clue = result.clues.clues[i];
            // The position in the clue list is also the number the route knows the clue by, so the
            // list must keep its order. Without a route no clue can be called expected or not
            // needed.
            const QString kind = !result.route ? QString()
                                 : result.route->Expects(i) ? QObject::tr(" (expected)")
                                                            : QObject::tr(" (not needed)");
            html += (FromBytes(std::string(clue.where())) + kind + ": " + ClueStateText(clue.state)).toHtmlEscaped() +
                    "<br>";
        }
        html += "</p>";
    }
    // The pre element keeps the report's own line breaks and spacing, which HTML would otherwise
    // run together.
    html += "<pre>" + reportText.toHtmlEscaped() + "</pre>";
    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 9));
    document.setHtml(html);
    document.print(&device);
    return true;
}

// Shows one report beside its clues and lets the tutor set a mark. The dialog stores no mark
// itself: Save Mark only accepts it, and the caller then reads ChosenMark and puts the result in
// the book.
ReportDialog::ReportDialog(const ClassResult& result, const Mark& mark, QWidget* parent)
    : QDialog(parent), result_(result)
{
    setWindowTitle(tr("Report: %1 (%2)").arg(FromBytes(result.report.traineeName), FromBytes(result.casePhrase)));
    // The table keeps only what it shows; the report is read again.
    const ResultParse parse = ReadResultFile(result.file);
    // If the file has gone or cannot be read any more, the reason takes the place of the report
    // text, both on screen and in what Print sends out.
    text_ = parse.report ? FromBytes(parse.report->text)
                         : tr("The report cannot be read now: %1").arg(QString::fromStdString(parse.problem));

    // The widgets are made without a parent. Adding them to the splitter and layouts further down
    // hands them to the dialog, which frees them with itself.
    auto* report = new QPlainTextEdit(text_);
    report->setReadOnly(true);
    report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    report->setAccessibleName(tr("Report"));

    auto* clues = new QListWidget;
    clues->setAccessibleName(tr("Important clues"));
    clues->setWordWrap(true);
    QString heading;
    // Three cases follow: no usable scenario, a scenario that does not fit the report, and clues
    // that were classed. In the first two the list holds a single line of explanation where the
    // clues would be.
    if (!result.HasClues()) {
        heading = tr("Important clues: %1").arg(QString::fromStdString(result.scenarioProblem));
        // Tell the tutor how to mend it, not only that it failed.
        const QString name = FromBytes(result.report.scenarioFileName);
        auto* help = new QListWidgetItem(
            result.scenarioProblem == kScenarioNotFound
                ? tr("The clues are classed against the case's scenario file, %1. It is neither beside the "
                     "result file, nor in a folder above it up to the folder opened, nor in a scenario folder "
                     "added with File, Add Scenario Folder, nor among the installed samples: add the folder "
                     "that holds it.")
                      .arg(name)
                : tr("The clues are classed against the case's scenario file, %1, which was found but cannot "
                     "be used (%2).")
                      .arg(name, QString::fromStdString(result.scenarioProblem)),
            clues);
        // Enabled but not selectable, because this item is a message and not a clue to choose.
        help->setFlags(Qt::ItemIsEnabled);
    } else if (!result.clues.Classed()) {
        heading = tr("Important clues: not classed");
        new QListWidgetItem(tr("Not classed: %1. The scenario was changed after the report was written, or the "
                               "report is cut off.")
                                .arg(QString::fromStdString(result.clues.problem)),
                            clues);
    } else {
        // The two headings count different things: with a charted grade only the clues the route
        // expects, otherwise every important clue in the scenario, with the words "route not
        // known" to tell them apart.
        heading = result.grade.Charted()
                      ? tr("Expected clues obtained: %1 of %2").arg(result.grade.expectedObtained).arg(result.grade.expectedOf)
                      : tr("Important clues obtained: %1 of %2 (route not known)")
                            .arg(result.clues.obtained)
                            .arg(result.clues.clues.size());
        for (std::size_t i = 0; i < result.clues.clues.size(); ++i) {
            const ClassedClue& clue = result.clues.clues[i];
            const QString kind = !result.route ? QString()
                                 : result.route->Expects(i) ? tr("expected, ")
                                                            : tr("not needed, ");
            // Green is a clue obtained, brown one obtained though the route does not need it, and
            // red one missed that counts. A missed clue the route does not need, or one the report
            // cannot tell, keeps the plain text colour. Without a route every obtained clue is
            // green and every missed one red.
            QColor colour = palette().color(QPalette::Text);
            if (clue.state == ClueState::Obtained)
                colour = result.route && !result.route->Expects(i) ? QColor(0x8a, 0x5a, 0x00) : QColor(0x1b, 0x6e, 0x20);
            else if (clue.state == ClueState::Missed && (!result.route || result.route->Expects(i)))
                colour = QColor(0xb0, 0x1c, 0x1c);
            QString line = tr("%1 — %2%3").arg(FromBytes(std::string(clue.where())), kind, ClueStateText(clue.state));
            // The price is shown only where the test was spent beyond the route.
            if (clue.state == ClueState::Obtained && result.route && !result.route->Expects(i))
                line += tr(" ($ %1)").arg(clue.cost());
            auto* item = new QListWidgetItem(line, clues);
            item->setForeground(colour);
            // The tooltip also serves as the store for the remark: the handler connected below
            // copies it into the label under the list, so changing one changes the other.
            item->setToolTip(FromBytes(std::string(clue.remark())));
        }
        if (result.clues.clues.empty())
            new QListWidgetItem(tr("The scenario marks no important clue."), clues);
    }
    auto* headingLabel = new QLabel(heading);
    headingLabel->setBuddy(clues);
    auto* remark = new QLabel;
    remark->setWordWrap(true);
    remark->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // This must be connected before the first row is chosen at the end of the constructor, or the
    // first clue's remark would not appear until the tutor moved in the list.
    connect(clues, &QListWidget::currentItemChanged, remark, [remark](QListWidgetItem* item) {
        remark->setText(item != nullptr ? item->toolTip() : QString());
    });
    QString source = GradeText(result);
    source += "\n" + tr("Result file: %1").arg(FromPath(result.file));
    // Without a scenario file the name the report asks for is given with the reason it could not
    // be used; otherwise the path actually used.
    source += "\n" + (result.scenarioFile.empty() ? tr("Scenario: %1 (%2)")
                                                        .arg(FromBytes(result.report.scenarioFileName),
                                                             QString::fromStdString(result.scenarioProblem))
                                                  : tr("Scenario: %1").arg(FromPath(result.scenarioFile)));
    if (!result.clues.note.empty())
        source += "\n" + tr("Note: %1").arg(QString::fromStdString(result.clues.note));
    if (result.attempts > 1)
        source += "\n" + tr("Attempt %1 of %2").arg(result.attempt).arg(result.attempts);
    auto* sourceLabel = new QLabel(source);
    sourceLabel->setWordWrap(true);
    sourceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    mark_ = new QComboBox;
    mark_->setAccessibleName(tr("Final diagnosis mark"));
    // Each item carries its enum value as data. The current mark is found by that value and
    // ChosenMark reads it back the same way, so the items can be reordered or reworded without
    // changing what is saved.
    mark_->addItem(tr("Not marked"), static_cast<int>(DiagnosisMark::None));
    mark_->addItem(tr("Right"), static_cast<int>(DiagnosisMark::Right));
    mark_->addItem(tr("Partly right"), static_cast<int>(DiagnosisMark::PartlyRight));
    mark_->addItem(tr("Wrong"), static_cast<int>(DiagnosisMark::Wrong));
    mark_->setCurrentIndex(mark_->findData(static_cast<int>(mark.mark)));
    comment_ = new QPlainTextEdit(FromBytes(mark.comment));
    comment_->setAccessibleName(tr("Mark comment"));
    // Tab leaves the comment for the next field and does not type a tab, so the dialog can be
    // worked from the keyboard.
    comment_->setTabChangesFocus(true);
    comment_->setMaximumHeight(comment_->fontMetrics().height() * 4);
    auto* marking = new QFormLayout;
    auto* markLabel = new QLabel(tr("Final diagnosis &mark:"));
    markLabel->setBuddy(mark_);
    auto* commentLabel = new QLabel(tr("Comm&ent:"));
    commentLabel->setBuddy(comment_);
    marking->addRow(markLabel, mark_);
    marking->addRow(tr("Final diagnosis:"), new QLabel(FromBytes(FirstLineWithText(result.report.finalDiagnosis))));
    marking->addRow(commentLabel, comment_);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(headingLabel);
    sideLayout->addWidget(clues, 1);
    sideLayout->addWidget(remark);
    sideLayout->addWidget(sourceLabel);
    sideLayout->addLayout(marking);

    auto* splitter = new QSplitter;
    splitter->addWidget(report);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close);
    // The button keeps its Save role under the new label and so still raises accepted. Print has
    // the action role, which raises neither accepted nor rejected, so the dialog stays open after
    // printing.
    buttons->button(QDialogButtonBox::Save)->setText(tr("&Save Mark"));
    QPushButton* print = buttons->addButton(tr("&Print Report..."), QDialogButtonBox::ActionRole);
    connect(print, &QPushButton::clicked, this, &ReportDialog::Print);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(1100, 700);
    // Choosing a row runs the handler above and fills the remark label at once.
    if (clues->count() > 0)
        clues->setCurrentRow(0);
    report->setFocus();
}

// Reads the mark as the widgets stand now, saved or not. Blanks and line breaks around the comment
// are trimmed, so a comment of spaces alone comes out empty.
Mark ReportDialog::ChosenMark() const
{
    Mark mark;
    mark.mark = static_cast<DiagnosisMark>(mark_->currentData().toInt());
    mark.comment = comment_->toPlainText().trimmed().toStdString();
    return mark;
}

void ReportDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A book made for this one printout holds the mark now chosen in the dialog. An unsaved mark
    // can thus be printed, and the window's own book is not touched.
    MarkBook current;
    current.Set(result_, ChosenMark());
    PrintTraineeReport(printer, result_, text_, &current);
}

// Sets up the marks, the table with its filter and view, the filter row, the pages and the file
// watcher, and then loads. The order matters, since the handlers reach across these parts: a
// signal sent too early would meet widgets that are not made yet.
ResultsWindow::ResultsWindow(ResultsWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options))
{
    setWindowTitle(tr("Quillomar Class Results"));
    QSettings settings;
    // Scenario folders added in earlier sessions come back from the settings; AddScenarioFolder
    // writes the whole list again when it grows.
    for (const QString& folder : settings.value("scenarioFolders").toStringList())
        addedFolders_.emplace_back(folder.toStdString());

    // A marks file given in the options wins. Otherwise the file lives in the application's data
    // folder, which is created here because writableLocation only names it.
    marksFile_ = options_.marksFile;
    if (marksFile_.isEmpty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data);
        marksFile_ = QDir(data).filePath("marks.txt");
    }
    std::string problem;
    if (std::optional<MarkBook> loaded = MarkBook::Load(marksFile_.toStdString(), problem))
        marks_ = std::move(*loaded);
    else
        QTimer::singleShot(0, this, [this, problem] {
            // The message waits for the event loop, because the window is still being built at
            // this point and a message box would stop the constructor.
            QMessageBox::warning(this, tr("Marks"),
                                 tr("The marks in %1 cannot be read (%2). Marks made now are kept apart until it "
                                    "is mended.")
                                     .arg(marksFile_, QString::fromStdString(problem)));
            // From here on an empty name makes SetMark keep marks in memory and skip saving, so
            // the file that could not be read is not written over.
            marksFile_.clear();
        });

    table_ = new ClassTableModel(this);
    // The table keeps this address, so marks are changed inside marks_ and the table is told
    // through MarkChanged.
    table_->SetMarks(&marks_);
    filter_ = new ClassFilterModel(this);
    filter_->setSourceModel(table_);

    view_ = new ClassTableView;
    view_->setModel(filter_);
    view_->setAccessibleName(tr("Results"));
    view_->setSortingEnabled(true);
    view_->sortByColumn(ClassTableColumns::Trainee, Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);
    view_->horizontalHeader()->setStretchLastSection(true);
    // Column widths from the first rows, not from every row of a year's class.
    view_->horizontalHeader()->setResizeContentsPrecision(100);
    view_->setWordWrap(false);
    // A double click, or Enter on the current row, opens the report.
    connect(view_, &QTableView::activated, this, &ResultsWindow::ShowReport);

    caseChoice_ = new QComboBox;
    caseChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    search_ = new QLineEdit;
    search_->setPlaceholderText(tr("Trainee, number, diagnosis, mark or missed clue"));
    search_->setClearButtonEnabled(true);
    from_ = new QDateEdit;
    to_ = new QDateEdit;
    for (QDateEdit* edit : {from_, to_}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat("yyyy-MM-dd");
        // The earliest date stands for "any": the box shows the special text there, and
        // FiltersChanged turns it into a null date, which leaves that end of the range open.
        // 1990-01-01 therefore cannot be used as a bound itself.
        edit->setMinimumDate(QDate(1990, 1, 1));
        edit->setSpecialValueText(tr("any"));
        edit->setDate(edit->minimumDate());
        // Connected after the date is set, because setDate would otherwise call FiltersChanged,
        // which reads the attempts box, the chart's case box and the tabs, all made further down.
        connect(edit, &QDateEdit::dateChanged, this, &ResultsWindow::FiltersChanged);
    }
    earlier_ = new QCheckBox(tr("Earlier &attempts"));
    earlier_->setToolTip(tr("Show each trainee's earlier attempts on a case, not only the latest"));
    auto* caseLabel = new QLabel(tr("&Case:"));
    caseLabel->setBuddy(caseChoice_);
    auto* searchLabel = new QLabel(tr("&Search:"));
    searchLabel->setBuddy(search_);
    auto* fromLabel = new QLabel(tr("Fro&m:"));
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(tr("T&o:"));
    toLabel->setBuddy(to_);
    connect(search_, &QLineEdit::textChanged, this, &ResultsWindow::FiltersChanged);
    connect(caseChoice_, &QComboBox::currentIndexChanged, this, &ResultsWindow::FiltersChanged);
    connect(earlier_, &QCheckBox::toggled, this, &ResultsWindow::FiltersChanged);

    auto* filters = new QHBoxLayout;
    filters->addWidget(caseLabel);
    filters->addWidget(caseChoice_);
    filters->addSpacing(12);
    filters->addWidget(searchLabel);
    filters->addWidget(search_, 1);
    filters->addSpacing(12);
    filters->addWidget(fromLabel);
    filters->addWidget(from_);
    filters->addWidget(toLabel);
    filters->addWidget(to_);
    filters->addSpacing(12);
    filters->addWidget(earlier_);

    // The chart page; its chart is made when the page is first shown.
    chartPage_ = new QWidget;
    chartCase_ = new QComboBox;
    chartCase_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* chartCaseLabel = new QLabel(tr("C&ase:"));
    chartCaseLabel->setBuddy(chartCase_);
    chartPoints_ = new QListWidget;
    chartPoints_->setAccessibleName(tr("Points of the chart"));
    auto* pointsLabel = new QLabel(tr("&Points:"));
    pointsLabel->setBuddy(chartPoints_);
    spread_ = new QLabel;
    spread_->setWordWrap(true);
    spread_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A case chosen before the chart exists only changes the box; ShowChart reads the box when the
    // page is first opened.
    connect(chartCase_, &QComboBox::currentIndexChanged, this, [this] {
        if (chartBuilt_)
            ShowChart();
    });
    auto* chartLayout = new QVBoxLayout(chartPage_);
    auto* chartTop = new QHBoxLayout;
    chartTop->addWidget(chartCaseLabel);
    chartTop->addWidget(chartCase_);
    chartTop->addStretch(1);
    chartLayout->addLayout(chartTop);
    auto* chartMiddle = new QHBoxLayout;
    auto* pointsBox = new QVBoxLayout;
    pointsBox->addWidget(pointsLabel);
    pointsBox->addWidget(chartPoints_, 1);
    chartMiddle->addLayout(pointsBox, 1);
    // ShowChart finds this row as item 1 of the page's layout in order to put the chart in it, so
    // it must stay the second thing added.
    chartLayout->addLayout(chartMiddle, 1);
    chartLayout->addWidget(spread_);

    gradebook_ = new QTableWidget;
    gradebook_->setAccessibleName(tr("Gradebook"));
    gradebook_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradebook_->verticalHeader()->hide();
    // Enter on a cell shows that trainee's attempts on the case in the table.
    connect(gradebook_, &QTableWidget::cellActivated, this, [this](int row, int column) {
        // The first two columns are the trainee's number and name, so the cases start at column 2:
        // a cell in column 4 belongs to entry 2 of the row.
        if (column < 2 || row < 0 || row >= static_cast<int>(gradebookCells_.size()))
            return;
        const std::vector<const ClassResult*>& cell = gradebookCells_[static_cast<std::size_t>(row)];
        // The pointer is copied out before the filters change. Each change below can run
        // FiltersChanged, which rebuilds gradebookCells_ while this page is shown and would leave
        // cell dangling. The result belongs to the table, which filtering does not alter.
        const ClassResult* result = cell.at(static_cast<std::size_t>(column - 2));
        // A null entry is a case the trainee has no attempt on.
        if (result == nullptr)
            return;
        // The three filter widgets are set as if by hand, and their signals do the filtering. The
        // student number is searched for when there is one and the name otherwise, since two
        // trainees may share a name.
        earlier_->setChecked(true);
        search_->setText(QString::fromStdString(result->report.studentNumber.empty() ? DecodeText(result->report.traineeName)
                                                                                     : DecodeText(result->report.studentNumber)));
        caseChoice_->setCurrentText(FromBytes(result->casePhrase));
        tabs_->setCurrentIndex(0);
        view_->setFocus();
    });

    tally_ = new QTreeWidget;
    tally_->setAccessibleName(tr("Expected clues the class obtained"));
    tally_->setHeaderLabels({tr("Case and expected clue"), tr("Obtained by"), tr("Of")});

    unreadTable_ = new QTableWidget(0, 2);
    unreadTable_->setAccessibleName(tr("Unread files"));
    unreadTable_->setHorizontalHeaderLabels({tr("File or folder"), tr("Why it could not be read")});
    unreadTable_->horizontalHeader()->setStretchLastSection(true);
    unreadTable_->verticalHeader()->hide();
    unreadTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    unreadTable_->setSelectionBehavior(QAbstractItemView::SelectRows);

    tabs_ = new QTabWidget;
    tabs_->addTab(view_, tr("&Results"));
    tabs_->addTab(gradebook_, tr("&Gradebook"));
    tabs_->addTab(chartPage_, tr("Char&t"));
    tabs_->addTab(tally_, tr("C&lues"));
    tabs_->addTab(unreadTable_, tr("&Unread files"));
    // Connected after the pages are added, because the first addTab makes its page current and
    // raises this signal. The gradebook and clue pages are built again whenever they are opened;
    // the chart only when it is stale or was never made.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* page = tabs_->widget(index);
        if (page == chartPage_ && (chartStale_ || !chartBuilt_))
            ShowChart();
        else if (page == gradebook_)
            ShowGradebook();
        else if (page == tally_)
            ShowTally();
    });

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(filters);
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);

    watcher_ = new QFileSystemWatcher(this);
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    // Starting a running timer begins its wait again, so Refresh comes this long after the last
    // change. With a delay of 500 ms, changes at 0, 200 and 400 ms give one reading at 900 ms.
    refreshTimer_->setInterval(options_.watchDelayMs);
    // A burst of changes (a file written in pieces, a class saving at once)
    // is read once it has settled.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, refreshTimer_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, refreshTimer_, qOverload<>(&QTimer::start));
    connect(refreshTimer_, &QTimer::timeout, this, &ResultsWindow::Refresh);

    BuildMenus();
    // Loading comes after everything it touches: the table, the case boxes, the tabs and the
    // watcher must all exist.
    Reload();
    resize(1200, 720);
    // The keyboard starts in the table, so that the arrows, Enter and
    // Show Report work at once.
    view_->setFocus();
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open Folder..."), QKeySequence::Open, this, &ResultsWindow::ChooseFolder);
    file->addAction(tr("Add &Scenario Folder..."), this, &ResultsWindow::ChooseScenarioFolder);
    file->addAction(tr("&Reload"), QKeySequence::Refresh, this, &ResultsWindow::Reload);
    file->addSeparator();
    file->addAction(tr("&Export CSV..."), QKeySequence(tr("Ctrl+E")), this, &ResultsWindow::ChooseCsvFile);
    file->addAction(tr("Export &Gradebook CSV..."), QKeySequence(tr("Ctrl+G")), this,
                    &ResultsWindow::ChooseGradebookFile);
    file->addAction(tr("&Print Summary..."), QKeySequence::Print, this, &ResultsWindow::PrintSummary);
    file->addAction(tr("Save Summary as P&DF..."), QKeySequence(tr("Ctrl+D")), this, &ResultsWindow::ChoosePdfFile);
    file->addSeparator();
    file->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // The action works on the current row. With none, ShowReport gets an invalid index and says so
    // in the status bar.
    view->addAction(tr("Show &Report and Mark"), QKeySequence(tr("Ctrl+R")), this,
                    [this] { ShowReport(view_->currentIndex()); });
    // The header's clicks from the keyboard: choosing the sorted column
    // again turns the order round.
    QMenu* sortBy = view->addMenu(tr("&Sort By"));
    for (int column = 0; column < kShownColumns; ++column)
        sortBy->addAction(QString::fromUtf8(ClassColumnTitle(column)), this, [this, column] {
            QHeaderView* header = view_->horizontalHeader();
            // Only the same column chosen again while ascending turns to descending. For example,
            // Trainee ascending becomes descending, a third choice makes it ascending again, and
            // another column starts ascending.
            const bool again = header->sortIndicatorSection() == column;
            const Qt::SortOrder order = again && header->sortIndicatorOrder() == Qt::AscendingOrder
                                            ? Qt::DescendingOrder
                                            : Qt::AscendingOrder;
            // Moving the indicator is enough to sort, because a view with sorting enabled follows
            // its header's indicator.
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
    // The path is made absolute so that a relative one keeps its meaning if the working directory
    // changes later.
    folder_ = QFileInfo(folder).absoluteFilePath();
    Reload();
}

void ResultsWindow::AddScenarioFolder(const QString& folder)
{
    const fs::path path = QFileInfo(folder).absoluteFilePath().toStdString();
    // A folder already in the list is neither added nor saved twice, but the results are still
    // read again, since its contents may have changed.
    if (std::find(addedFolders_.begin(), addedFolders_.end(), path) == addedFolders_.end()) {
        addedFolders_.push_back(path);
        QStringList remembered;
        for (const fs::path& added : addedFolders_)
            remembered << QString::fromStdString(added.string());
        QSettings().setValue("scenarioFolders", remembered);
    }
    Reload();
}

// Reads the whole class afresh with a new reader, where Refresh asks the existing reader for
// changes only. It is used when the folder or the scenario folders change and when the user asks
// for it.
void ResultsWindow::Reload()
{
    if (folder_.isEmpty()) {
        // Without a reader both Refresh and Watch return at once, so a late signal from the
        // watcher does nothing.
        reader_.reset();
        table_->SetResults(std::vector<std::shared_ptr<const ClassResult>>{});
        unread_.clear();
        AfterChange();
        statusBar()->showMessage(tr("Open a folder of result files with File, Open Folder (Ctrl+O)."));
        return;
    }
    // The search order is the folders from the options, then those the tutor added; the samples
    // folder is handed over separately.
    std::vector<fs::path> folders = options_.scenarioFolders;
    folders.insert(folders.end(), addedFolders_.begin(), addedFolders_.end());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reader_ = std::make_unique<ClassFolderReader>(folder_.toStdString(),
                                                  ScenarioLibrary(folders, options_.samplesFolder));
    reader_->Refresh();
    std::vector<std::shared_ptr<const ClassResult>> results;
    results.reserve(reader_->Results().size());
    for (const auto& [path, result] : reader_->Results())
        results.push_back(result);
    QApplication::restoreOverrideCursor();
    table_->SetResults(std::move(results));
    unread_ = reader_->Unread();
    // Widths are worked out on a full load and not in Refresh, so columns the tutor has resized
    // stay put while files come and go. Each is capped at 320 pixels: one that asks for 500 gets
    // 320.
    view_->resizeColumnsToContents();
    for (int column = 0; column < kShownColumns; ++column)
        view_->setColumnWidth(column, std::min(view_->columnWidth(column), 320));
    setWindowTitle(tr("%1 - Quillomar Class Results").arg(QFileInfo(folder_).fileName()));
    // This must follow both the new rows and the new unread list, because the case boxes, the
    // unread page and the status line are made from them.
    AfterChange();
    Watch();
    // With a current row, the arrow keys and Show Report work right after loading; a row that is
    // already current is left alone.
    if (!view_->currentIndex().isValid() && filter_->rowCount() > 0)
        view_->setCurrentIndex(filter_->index(0, 0));
}

// Runs when the watcher's timer fires. The table is told what was added, changed or removed and is
// not filled anew, so the tutor's selection and sorting last through it.
void ResultsWindow::Refresh()
{
    if (!reader_)
        return;
    const ClassFolderReader::Changes changes = reader_->Refresh();
    // The sizes are compared first because std::equal goes by the length of the first list alone
    // and would read past the end of a shorter second one.
    const bool unreadChanged =
        reader_->Unread().size() != unread_.size() ||
        !std::equal(unread_.begin(), unread_.end(), reader_->Unread().begin(),
                    [](const UnreadFile& a, const UnreadFile& b) { return a.file == b.file && a.reason == b.reason; });
    if (!changes.Any() && !unreadChanged) {
        // The watches are renewed even when nothing differs: Qt stops watching a file once it is
        // removed or renamed, and a file saved by replacement would otherwise go unnoticed the
        // next time.
        Watch();
        return;
    }
    table_->Apply(reader_->Results(), changes.removed, changes.added, changes.changed);
    unread_ = reader_->Unread();
    AfterChange();
    Watch();
}

// Works out the paths that should be watched, compares them with those the watcher has, and
// changes only the difference, so the watches that still fit are not set up again.
void ResultsWindow::Watch()
{
    if (!reader_)
        return;
    QStringList wanted;
    for (const fs::path& folder : reader_->Folders())
        wanted << FromPath(folder);
    // A scenario compiled again, or its route summary, changes the grades.
    for (const fs::path& folder : reader_->ScenarioFolders())
        if (QFileInfo(FromPath(folder)).isDir())
            wanted << FromPath(folder);
    // Results and unread files count together: 3990 results and 20 unread files make 4010, which
    // is over the limit, so only the folders are watched.
    if (static_cast<int>(reader_->Results().size() + unread_.size()) <= kWatchedFilesLimit) {
        for (const auto& [path, result] : reader_->Results())
            wanted << FromPath(path);
        for (const UnreadFile& file : unread_)
            wanted << FromPath(file.file);
    }
    // The watcher's own lists are the only record of what is watched. A path Qt has dropped by
    // itself is missing from them and is therefore added again below.
    QStringList watched = watcher_->directories() + watcher_->files();
    const QSet<QString> want(wanted.begin(), wanted.end());
    const QSet<QString> have(watched.begin(), watched.end());
    QStringList drop;
    for (const QString& path : have)
        if (!want.contains(path))
            drop << path;
    QStringList add;
    for (const QString& path : want)
        if (!have.contains(path))
            add << path;
    // Empty lists are held back because Qt prints a warning when it is given one.
    if (!drop.isEmpty())
        watcher_->removePaths(drop);
    if (!add.isEmpty())
        watcher_->addPaths(add);
}

// The cases come first: ShowCases may reset the filter when the chosen case is gone, and the page
// and the counts drawn last depend on the filter.
void ResultsWindow::AfterChange()
{
    ShowCases();
    ShowUnread();
    ShowCurrentPage();
}

// The chart, gradebook and clue pages are drawn only while shown; a change
// marks the chart stale for when its page is shown next.
void ResultsWindow::ShowCurrentPage()
{
    // Set before the page is looked at, since ShowChart clears it again. If another page is shown,
    // the flag stays for the tab handler to find.
    chartStale_ = true;
    QWidget* page = tabs_->currentWidget();
    if (page == chartPage_)
        ShowChart();
    else if (page == gradebook_)
        ShowGradebook();
    else if (page == tally_)
        ShowTally();
    ShowStatus();
}

void ResultsWindow::ShowStatus()
{
    // With no folder open, the hint Reload puts in the status bar is left standing.
    if (folder_.isEmpty())
        return;
    int missing = 0;
    int notClassed = 0;
    // These counts cover the whole table and not only the rows that pass the filter, so a filter
    // cannot hide that results lack a grade.
    for (const ClassResult* result : table_->Results()) {
        missing += result->HasClues() ? 0 : 1;
        notClassed += result->grade.standing == Grade::Standing::NotClassed ? 1 : 0;
    }
    // The folder goes in last because arg replaces the lowest marker it finds: a folder with "%2"
    // in its name, put in earlier, would have part of its name replaced by a count.
    QString status = tr("%1 of %2 results shown from %3").arg(filter_->rowCount()).arg(table_->rowCount()).arg(folder_);
    if (!unread_.empty())
        status += (unread_.size() == 1 ? tr(" · %1 file or folder could not be read")
                                       : tr(" · %1 files or folders could not be read"))
                      .arg(unread_.size());
    if (missing > 0)
        status += tr(" · %1 without their scenario").arg(missing);
    if (notClassed > 0)
        status += tr(" · %1 not classed").arg(notClassed);
    statusBar()->showMessage(status);
}

// Passes the state of all the filter widgets to the filter model, whichever of them changed, and
// draws the current page again.
void ResultsWindow::FiltersChanged()
{
    const int index = caseChoice_->currentIndex();
    // Entry 0 is "All cases" and -1 means nothing is chosen; both become the empty case, which
    // lets every case through.
    filter_->SetCase(index <= 0 ? QString() : caseChoice_->itemText(index));
    filter_->SetSearchText(search_->text());
    filter_->SetDateRange(from_->date() == from_->minimumDate() ? QDate() : from_->date(),
                          to_->date() == to_->minimumDate() ? QDate() : to_->date());
    filter_->SetShowEarlierAttempts(earlier_->isChecked());
    // The chart follows a case chosen for the table. With all cases shown it keeps its own, since
    // it can draw only one at a time.
    if (index > 0)
        chartCase_->setCurrentText(caseChoice_->itemText(index));
    ShowCurrentPage();
}

// Fills both case boxes again from the rows of the whole table and keeps the choices where their
// cases still exist.
void ResultsWindow::ShowCases()
{
    const QString chosen = filter_->Case();
    const QString charted = chartCase_->currentText();
    // Repeated phrases are dropped while still bytes, so each distinct one is decoded once. The
    // second set then joins any that differ as bytes but read the same once decoded.
    std::set<std::string> raw;
    for (int row = 0; row < table_->Rows(); ++row)
        raw.insert(table_->At(row).casePhrase);
    std::set<QString> unique;
    for (const std::string& phrase : raw)
        unique.insert(FromBytes(phrase));
    const QStringList phrases(unique.begin(), unique.end());
    // Emptying and refilling a box raises index changes. Unblocked, they would run FiltersChanged
    // on a half-filled box and lose the chosen case.
    const QSignalBlocker blockCases(caseChoice_);
    const QSignalBlocker blockChart(chartCase_);
    caseChoice_->clear();
    caseChoice_->addItem(tr("All cases"));
    caseChoice_->addItems(phrases);
    chartCase_->clear();
    chartCase_->addItems(phrases);
    const int kept = phrases.indexOf(chosen);
    // indexOf gives -1 for a case that is gone, which becomes entry 0, "All cases". A case at
    // position 2 of the phrases is entry 3 of the box.
    caseChoice_->setCurrentIndex(kept + 1);
    filter_->SetCase(kept >= 0 ? chosen : QString());
    // The chart takes the table's case if there is one, or else the case it showed before, or else
    // the first. The max turns a -1 from the last search into 0.
    chartCase_->setCurrentIndex(std::max(kept >= 0 ? kept : static_cast<int>(phrases.indexOf(charted)), 0));
}

// Gives the rows that pass the filter, in the order the view sorts them. The pointers lead into
// the table's results, so they are for use at once and must not be kept across a reload or
// refresh.
std::vector<const ClassResult*> ResultsWindow::ShownResults() const
{
    std::vector<const ClassResult*> shown;
    shown.reserve(static_cast<std::size_t>(filter_->rowCount()));
    for (int row = 0; row < filter_->rowCount(); ++row)
        shown.push_back(&table_->At(filter_->mapToSource(filter_->index(row, 0)).row()));
    return shown;
}

// Draws the chosen case from the rows that pass the filter and lists its points beside it. The
// first call also makes the chart view; from then on choosing another case draws at once.
void ResultsWindow::ShowChart()
{
    chartBuilt_ = true;
    chartStale_ = false;
    if (chartView_ == nullptr) {
        chartView_ = new QChartView;
        chartView_->setRenderHint(QPainter::Antialiasing);
        chartView_->setFocusPolicy(Qt::NoFocus);
        chartView_->setAccessibleName(tr("Chart of cost against expected clues"));
        auto* middle = qobject_cast<QHBoxLayout*>(chartPage_->layout()->itemAt(1)->layout());
        // Placed ahead of the list of points, with four parts of the width to the list's one.
        middle->insertWidget(0, chartView_, 4);
    }
    // The chart follows the table's filter.
    const std::vector<CaseSummary> cases = SummariseCases(ShownResults());
    // The old chart is still alive here, and its handler takes the loss of the current row as -1,
    // which merely clears its selection.
    chartPoints_->clear();
    QChart* old = chartView_->chart();
    for (const CaseSummary& summary : cases) {
        if (summary.casePhrase != chartCase_->currentText())
            continue;
        QChart* chart = MakeCaseChart(summary);
        for (const ChartPoint& point : summary.points)
            chartPoints_->addItem(PointText(point, summary.expectedOf));
        if (summary.routeKnown)
            chartPoints_->addItem(tr("The route: %1 expected, $ %2").arg(summary.routeExpected).arg(summary.routeCost));
        // Pointing at a point names everyone on it; choosing it in the list
        // marks it on the chart.
        const std::vector<ChartPoint> named = summary.points;
        // The handlers below outlive the summaries made in this call, so they are given their own
        // copies of the points and the count.
        const int expectedOf = summary.expectedOf;
        std::vector<QScatterSeries*> series;
        for (QAbstractSeries* each : chart->series())
            if (auto* scatter = qobject_cast<QScatterSeries*>(each))
                series.push_back(scatter);
        // The route's marker is taken to be the last scatter series MakeCaseChart adds. It stands
        // for no trainee, so it gets neither the names nor the selection.
        if (summary.routeKnown && !series.empty())
            series.pop_back();
        for (QScatterSeries* points : series)
            connect(points, &QScatterSeries::hovered, chart, [named, expectedOf](const QPointF& where, bool inside) {
                if (!inside) {
                    QToolTip::hideText();
                    return;
                }
                for (const ChartPoint& point : named)
                    if (QPointF(point.expected, point.cost) == where)
                        QToolTip::showText(QCursor::pos(), PointText(point, expectedOf));
            });
        // The chart is the context of this connection, so deleting the chart ends it and the next
        // chart's list cannot reach series that are gone.
        connect(chartPoints_, &QListWidget::currentRowChanged, chart, [series, named](int row) {
            for (QScatterSeries* points : series) {
                points->deselectAllPoints();
                // The route's line comes after the trainees' points and so lies past the end of
                // named. With four points, rows 0 to 3 mark a point, while row 4, or no row at
                // all, only clears the selection.
                if (row < 0 || row >= static_cast<int>(named.size()))
                    continue;
                const QPointF where(named[static_cast<std::size_t>(row)].expected,
                                    named[static_cast<std::size_t>(row)].cost);
                for (int i = 0; i < points->count(); ++i)
                    if (points->at(i) == where)
                        points->selectPoint(i);
            }
        });
        // setChart gives the old chart back to the caller, so it is deleted here, and only after
        // the view has let go of it.
        chartView_->setChart(chart);
        delete old;
        spread_->setText(SpreadText(summary));
        return;
    }
    // Reached when no shown result belongs to the chosen case: an empty chart replaces the old
    // one, so points that no longer apply do not linger.
    chartView_->setChart(new QChart);
    delete old;
    spread_->setText(tr("No results."));
}

// Walks the table's own rows and not the filter's, because the filter hides earlier attempts
// unless they are asked for and the gradebook must count them. The results come in table order,
// not in the view's.
std::vector<const ClassResult*> ResultsWindow::ShownAttempts() const
{
    std::vector<const ClassResult*> shown;
    for (int row = 0; row < table_->Rows(); ++row)
        if (filter_->AcceptsAnyAttempt(row))
            shown.push_back(&table_->At(row));
    return shown;
}

// Builds the page anew from the attempts that pass the case, search and date filters. The cells
// beside it are plain pointers into the table's results, which is why the page is rebuilt when
// opened and after a change while it is shown.
void ResultsWindow::ShowGradebook()
{
    const Gradebook book = BuildGradebook(ShownAttempts());
    gradebook_->clear();
    gradebook_->setColumnCount(2 + static_cast<int>(book.cases.size()));
    gradebook_->setRowCount(static_cast<int>(book.rows.size()));
    QStringList titles{tr("Number"), tr("Trainee")};
    for (const std::string& phrase : book.cases)
        titles << QString::fromStdString(phrase);
    // Labels are set after the column count, since they go to the columns that exist.
    gradebook_->setHorizontalHeaderLabels(titles);
    gradebookCells_.clear();
    for (int row = 0; row < static_cast<int>(book.rows.size()); ++row) {
        const GradebookRow& entry = book.rows[static_cast<std::size_t>(row)];
        gradebook_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(entry.number)));
        gradebook_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(entry.name)));
        // Holds one entry for each case, null where the trainee has no attempt, so that a position
        // here is the column less two, as the activation handler expects.
        std::vector<const ClassResult*> latest;
        for (int column = 0; column < static_cast<int>(entry.cells.size()); ++column) {
            const GradebookCell& cell = entry.cells[static_cast<std::size_t>(column)];
            auto* item = new QTableWidgetItem(QString::fromStdString(GradebookCellText(cell, &marks_)));
            if (cell.latest != nullptr)
                item->setToolTip(cell.earlier.empty() ? QString::fromStdString(GradeNote(*cell.latest))
                                                      : tr("Earlier attempts: %1. Enter shows them all in the table.")
                                                            .arg(cell.earlier.size()));
            gradebook_->setItem(row, column + 2, item);
            latest.push_back(cell.latest);
        }
        gradebookCells_.push_back(std::move(latest));
    }
    gradebook_->resizeColumnsToContents();
}

// Counts over the rows now shown, so the filters and the choice of attempts apply here too. The
// items belong to the tree, and clear deletes those of the last call.
void ResultsWindow::ShowTally()
{
    tally_->clear();
    for (const CaseClueTally& tally : TallyExpectedClues(ShownResults())) {
        auto* top = new QTreeWidgetItem(tally_, {QString::fromStdString(tally.casePhrase),
                                                 tr("%1 graded").arg(tally.graded), QString()});
        for (const ExpectedClueTally& clue : tally.clues)
            new QTreeWidgetItem(top, {QString::fromStdString(clue.where), QString::number(clue.obtained),
                                      QString::number(clue.of)});
        top->setExpanded(true);
    }
    // One line explains an empty page, for instance when no shown result has a route to be graded
    // against.
    if (tally_->topLevelItemCount() == 0)
        new QTreeWidgetItem(tally_, {tr("No result is graded against a known route."), QString(), QString()});
    tally_->resizeColumnToContents(0);
}

void ResultsWindow::ShowUnread()
{
    // The row count drops surplus rows, and setItem replaces and frees what stood in the others,
    // so the table needs no clearing first.
    unreadTable_->setRowCount(static_cast<int>(unread_.size()));
    for (int row = 0; row < static_cast<int>(unread_.size()); ++row) {
        const UnreadFile& file = unread_[static_cast<std::size_t>(row)];
        unreadTable_->setItem(row, 0, new QTableWidgetItem(FromPath(file.file)));
        unreadTable_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(file.reason)));
    }
    unreadTable_->resizeColumnToContents(0);
    // The tab is looked up by its page, so it is found wherever it stands; the count tells the
    // tutor of trouble without opening it.
    tabs_->setTabText(tabs_->indexOf(unreadTable_),
                      unread_.empty() ? tr("&Unread files") : tr("&Unread files (%1)").arg(unread_.size()));
}

// Takes an index of the filter, from a double click, Enter or the menu, and opens the report of
// the table row behind it.
void ResultsWindow::ShowReport(const QModelIndex& index)
{
    if (!index.isValid()) {
        statusBar()->showMessage(filter_->rowCount() == 0 ? tr("No result is shown: there is no report to show.")
                                                          : tr("Choose a result in the table first."));
        return;
    }
    const int row = filter_->mapToSource(index).row();
    // A copy, because the dialog runs its own event loop: the watcher can refresh the table
    // meanwhile and replace or remove the row.
    const ClassResult result = table_->At(row);
    const Mark* known = marks_.Find(result);
    ReportDialog dialog(result, known != nullptr ? *known : Mark{}, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The row may have moved while the dialog was open, so it is looked up again by its file.
        // A negative answer means the result has gone, and the mark is then not stored.
        const int now = table_->RowOf(result.file);
        if (now >= 0)
            SetMark(now, dialog.ChosenMark());
    }
}

// Puts the mark in the book, shows it and saves the book. True means it is on disk; when saving
// fails the mark still stands in memory and in the table, and false is returned.
bool ResultsWindow::SetMark(int sourceRow, const Mark& mark)
{
    if (sourceRow < 0 || sourceRow >= table_->Rows())
        return false;
    marks_.Set(table_->At(sourceRow), mark);
    table_->MarkChanged(sourceRow);
    // The gradebook's cells are texts made when the page was built, so they are made again to show
    // the new mark.
    if (tabs_->currentWidget() == gradebook_)
        ShowGradebook();
    if (marksFile_.isEmpty()) {
        statusBar()->showMessage(tr("Mark kept for this session only: the marks file cannot be used."));
        return false;
    }
    std::string problem;
    if (!marks_.Save(marksFile_.toStdString(), problem)) {
        QMessageBox::warning(this, tr("Marks"),
                             tr("The marks could not be saved in %1: %2").arg(marksFile_, QString::fromStdString(problem)));
        return false;
    }
    statusBar()->showMessage(tr("Mark saved in %1").arg(marksFile_));
    return true;
}

bool ResultsWindow::ExportCsv(const QString& fileName)
{
    // A file for a spreadsheet starts with the UTF-8 byte order mark: without
    // it a spreadsheet takes the text for the old Windows code page and
    // garbles every name with an accent. Standard output stays bare, for scripts.
    const std::string csv = "\xEF\xBB\xBF" + ClassTableCsv(ShownResults(), CsvReader::Spreadsheet, &marks_);
    // The folder is remembered and success reported only once the file is in place; a failure is
    // shown in a box and returned as false.
    QString problem;
    if (!WriteExport(fileName, csv, problem)) {
        QMessageBox::warning(this, tr("Export CSV"), problem);
        return false;
    }
    RememberExport(fileName);
    statusBar()->showMessage(tr("%1 results written to %2").arg(filter_->rowCount()).arg(fileName));
    return true;
}

bool ResultsWindow::ExportGradebookCsv(const QString& fileName)
{
    // Built from the same attempts as the gradebook page, so earlier ones count here even when the
    // table hides them.
    const Gradebook book = BuildGradebook(ShownAttempts());
    // The byte order mark is there for the same reason as in ExportCsv.
    const std::string csv = "\xEF\xBB\xBF" + GradebookCsv(book, CsvReader::Spreadsheet, &marks_);
    QString problem;
    if (!WriteExport(fileName, csv, problem)) {
        QMessageBox::warning(this, tr("Export Gradebook CSV"), problem);
        return false;
    }
    RememberExport(fileName);
    statusBar()->showMessage(tr("%1 trainees written to %2").arg(book.rows.size()).arg(fileName));
    return true;
}

bool ResultsWindow::SaveSummaryPdf(const QString& fileName)
{
    // Checked before the work of painting; WriteExport checks the name once more for all exports.
    if (LeadsToResultFile(fileName)) {
        QMessageBox::warning(this, tr("Save Summary as PDF"),
                             tr("Result files (.qlm) are never written. Choose another name."));
        return false;
    }
    // Painted in memory and then placed like any export, so that a failure
    // leaves an earlier PDF as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The block ends the writer's life before the buffer is closed and read, so the PDF is
        // finished by then.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(tr("Class summary"));
        writer.setCreator(tr("Quillomar Class Results"));
        painted = PrintClassSummary(writer, SummariseCases(ShownResults()), folder_, unread_, &marks_);
    }
    buffer.close();
    // This text stands for a failure to paint. WriteExport runs only after painting succeeded, and
    // replaces the text with its own reason if it fails.
    QString problem = tr("The summary could not be drawn.");
    if (!painted || !WriteExport(fileName, buffer.data().toStdString(), problem)) {
        QMessageBox::warning(this, tr("Save Summary as PDF"), problem);
        return false;
    }
    RememberExport(fileName);
    statusBar()->showMessage(tr("Class summary saved as %1").arg(fileName));
    return true;
}

// Exports start in the tutor's own folders, never in the class folder that
// trainees write into.
QString ResultsWindow::ExportStart(const QString& name) const
{
    QString folder = QSettings().value("exportFolder").toString();
    // A remembered folder that has been deleted or is on a drive no longer there gives way to the
    // documents folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name);
}

void ResultsWindow::RememberExport(const QString& fileName)
{
    QSettings().setValue("exportFolder", QFileInfo(fileName).absolutePath());
}

void ResultsWindow::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Folder of Result Files"), folder_);
    // An empty name means the dialog was cancelled, and the class now open stays as it is; the
    // other choosers below follow the same rule.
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
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Export CSV"), ExportStart("class-results.csv"), tr("CSV files (*.csv)"));
    if (!name.isEmpty())
        ExportCsv(name);
}

void ResultsWindow::ChooseGradebookFile()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Export Gradebook CSV"), ExportStart("gradebook.csv"),
                                                      tr("CSV files (*.csv)"));
    if (!name.isEmpty())
        ExportGradebookCsv(name);
}

void ResultsWindow::ChoosePdfFile()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Save Summary as PDF"), ExportStart("class-summary.pdf"),
                                                      tr("PDF files (*.pdf)"));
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
    // Prints the same summary that SaveSummaryPdf saves, from the rows that pass the filter now.
    if (!PrintClassSummary(printer, SummariseCases(ShownResults()), folder_, unread_, &marks_))
        QMessageBox::warning(this, tr("Print Summary"), tr("Failure to Print.  Retry."));
}

void ResultsWindow::ShowAbout()
{
    QMessageBox::about(this, tr("About Quillomar Class Results"),
                       tr("Quillomar Class Results\n\nA class's result files side by side, graded against each "
                          "case's optimal route: the expected clues each trainee obtained, the tests the case "
                          "does not need, and the cost over the route.\n\nResult files are only read, never "
                          "changed. Marks are kept in %1.")
                           .arg(marksFile_));
}

}  // namespace quil
