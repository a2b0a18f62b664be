// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AuthorWindow.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QMessageBox>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "CropMenus.h"
#include "Route.h"
#include "ScenarioCheck.h"
#include "SourceEdit.h"
#include "files/ReplaceFile.h"
#include "results/RouteSummary.h"
#include "scenario/ScenarioTexts.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

// AddRecent trims the stored list to this length. FillRecent numbers the entries from 1 and uses
// the number as the menu mnemonic, so a limit of 8 keeps each mnemonic a single digit; from 10 on,
// two entries would share the key 1.
constexpr int kRecentFiles = 8;
constexpr int kPictureWidth = 640;  // the picture window opens at the picture's own size
constexpr int kPictureHeight = 480;
// Data kept on list and tree items. Tree items carry the outline node's name under kNameRole, with
// which CurrentNode finds the node again; rows of the checks carry the path and field that
// ShowPath needs. No item holds a pointer into the outline, since the items outlive a change of
// the source.
constexpr int kNameRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kFieldRole = Qt::UserRole + 2;

// For text that comes from the case itself: it goes through DecodeText before
// QString::fromStdString, which expects UTF-8. The editor's own strings, such as node names and
// error messages, are converted without this step.
QString Q(const std::string& text)
{
    return QString::fromStdString(DecodeText(text));
}

// The way back from the widgets: toStdString gives UTF-8, so a letter such as é becomes two bytes.
// Lengths measured on the result are bytes, not characters.
std::string S(const QString& text)
{
    return text.toStdString();
}

// One change of the source; undoing puts the source back as it was.
class SourceChange : public QUndoCommand {
public:
    // Holds the whole source before and after the change, not a difference. Any edit can therefore
    // be undone without knowing how it was made, at the cost of two full copies for each undo
    // step.
    SourceChange(AuthorWindow& window, std::string before, std::string after, const QString& what)
        : QUndoCommand(what), window_(window), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { window_.ApplySource(before_); }
    // QUndoStack::push calls redo() at once, so pushing the command is what applies a change the
    // first time. Code that pushes a SourceChange must not also set the source itself.
    void redo() override { window_.ApplySource(after_); }

private:
    AuthorWindow& window_;
    std::string before_;
    std::string after_;
};

// A text field that writes its text once the tutor pauses or leaves it.
class TextField : public QPlainTextEdit {
public:
    // Each change of the text restarts the single-shot timer, so the commit comes 800 ms after the
    // last key, not after the first. Keys at 0, 500 and 900 ms give one commit at 1700 ms, and so
    // one undo step for the burst of typing.
    TextField(std::function<void(const QString&)> commit, QWidget* parent)
        : QPlainTextEdit(parent), commit_(std::move(commit))
    {
        timer_.setSingleShot(true);
        timer_.setInterval(800);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Commit(); });
        QObject::connect(this, &QPlainTextEdit::textChanged, [this] { timer_.start(); });
        // Tab goes on to the next field instead of putting a tab character into the text, so that
        // the form can be walked through from the keyboard.
        setTabChangesFocus(true);
    }
    // Called by the timer and on leaving the field, whichever comes first. The comparison with
    // written_ makes the second call do nothing. written_ is set before commit_ runs, because the
    // commit may open a message box that takes the focus and so leads back here; by then the text
    // already counts as written.
    void Commit()
    {
        timer_.stop();
        if (toPlainText() != written_) {
            written_ = toPlainText();
            commit_(written_);
        }
    }
    // Fills the field from the source without writing it back. setPlainText emits textChanged,
    // which starts the timer, so the timer must be stopped after it and not before; otherwise
    // showing a form would lead to a commit 800 ms later.
    void SetWritten(const QString& text)
    {
        written_ = text;
        setPlainText(text);
        timer_.stop();
    }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        Commit();
        QPlainTextEdit::focusOutEvent(event);
    }

private:
    std::function<void(const QString&)> commit_;
    QString written_;
    QTimer timer_;
};

// The dialogs show line breaks as CR LF; the editor's fields as LF.
std::string ToScenarioText(const QString& text)
{
    std::string out;
    for (char c : S(text)) {
        // Puts a CR before each LF: the three characters "a", LF, "b" become four bytes. Going
        // byte by byte through UTF-8 is correct here, since the byte of a line feed does not occur
        // inside a longer sequence. The input is expected to hold bare LF, as toPlainText gives
        // it.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The reverse of ToScenarioText: each CR LF pair becomes one LF. A CR or LF that stands alone is
// left as it is.
QString FromScenarioText(const std::string& text)
{
    QString shown = Q(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// "312 characters of 2500", as the trainee reads them; bytes only when they differ.
QString LengthNote(const QString& text, TextKind kind)
{
    // Measures the text in the form SetField would write, with CR LF for line breaks. For "é"
    // followed by a line break the result is four bytes, two for the letter and two for the break,
    // while the tutor sees two characters.
    const std::string bytes = ToScenarioText(text);
    // As the trainee reads them: a letter such as é is one, though the file takes two bytes for it.
    const qsizetype characters = text.toUcs4().size();
    const std::size_t limit = MaximumLength(kind);
    QString note = QCoreApplication::translate("quil::AuthorWindow", "%1 characters").arg(characters);
    // A single line break is enough to make the two counts differ, because its CR is counted in
    // the bytes but not in the characters.
    if (bytes.size() != static_cast<std::size_t>(characters))
        note += QCoreApplication::translate("quil::AuthorWindow", " (%1 bytes in the file)").arg(bytes.size());
    note += QCoreApplication::translate("quil::AuthorWindow", "; the file holds %1 bytes").arg(limit);
    // The limit is compared with the bytes, and a text of exactly the limit still fits. This only
    // words the note; nothing is cut here.
    if (bytes.size() > limit)
        note = QCoreApplication::translate("quil::AuthorWindow", "Too long: %1").arg(note);
    return note;
}

// The texts are marked for translation but returned untranslated; ShowForm passes them through tr.
// The empty string for Shown tells ShowForm to add no label at all.
const char* StateNote(MenuState state)
{
    switch (state) {
    case MenuState::Shown: return "";
    case MenuState::Greyed: return QT_TRANSLATE_NOOP("quil::AuthorWindow", "Written, but greyed for ever in the trainee's menus: see the checks.");
    case MenuState::Absent: return QT_TRANSLATE_NOOP("quil::AuthorWindow", "Not in the case: the trainee's menu leaves this out, or says there is no "
                                   "information. Write its text to add it.");
    }
    return "";
}

}  // namespace

// Builds the tree of menus on the left, the form above the panels on the right, then the menus. No
// case is open yet: document_ stays null until OpenFile or StartNewCase, and the methods that work
// on the case test for that. From then on the source text is the one state that is edited:
// ChangeSource pushes an undo command, the command calls ApplySource, and Refresh fills the tree,
// checks, route and form anew from the document.
AuthorWindow::AuthorWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AuthorWindow"));
    auto* split = new QSplitter(Qt::Horizontal, this);
    tree_ = new QTreeWidget(split);
    tree_->setHeaderLabel(tr("The case as the trainee meets it"));
    tree_->setAccessibleName(tr("The trainee's menus"));
    tree_->setMinimumWidth(280);
    auto* right = new QSplitter(Qt::Vertical, split);
    formScroll_ = new QScrollArea(right);
    formScroll_->setWidgetResizable(true);
    formScroll_->setAccessibleName(tr("Form of the chosen item"));
    panels_ = new QTabWidget(right);
    auto* checksBox = new QWidget(panels_);
    auto* checksLayout = new QVBoxLayout(checksBox);
    checksLayout->setContentsMargins(4, 4, 4, 4);
    checksTitle_ = new QLabel(tr("Checks"), checksBox);
    checks_ = new QListWidget(checksBox);
    checks_->setAccessibleName(tr("Checks"));
    checks_->setWordWrap(true);
    checksTitle_->setBuddy(checks_);
    checksLayout->addWidget(checksTitle_);
    checksLayout->addWidget(checks_);
    checksBox->setAccessibleName(tr("Checks"));
    // This tab must stay the first and the route the second: the View menu switches to them by the
    // indexes 0 and 1, and FillChecks writes its counts into the title of tab 0.
    panels_->addTab(checksBox, tr("Checks"));

    // The route: its steps with their costs, and what it teaches.
    auto* routeBox = new QWidget(panels_);
    auto* routeLayout = new QHBoxLayout(routeBox);
    routeLayout->setContentsMargins(4, 4, 4, 4);
    auto* stepsColumn = new QVBoxLayout;
    auto* stepsLabel = new QLabel(tr("Route &steps:"), routeBox);
    route_ = new QListWidget(routeBox);
    route_->setAccessibleName(tr("Route steps"));
    route_->setWordWrap(true);
    stepsLabel->setBuddy(route_);
    routeTotal_ = new QLabel(routeBox);
    routeTotal_->setAccessibleName(tr("Route total"));
    routeTotal_->setWordWrap(true);
    stepsColumn->addWidget(stepsLabel);
    stepsColumn->addWidget(route_);
    stepsColumn->addWidget(routeTotal_);
    auto* buttons = new QVBoxLayout;
    addStep_ = new QPushButton(tr("&Add Chosen Item"), routeBox);
    auto* addDiagnosis = new QPushButton(tr("Add Final Dia&gnosis"), routeBox);
    auto* up = new QPushButton(tr("Move &Up"), routeBox);
    auto* down = new QPushButton(tr("Move Do&wn"), routeBox);
    auto* removeStep = new QPushButton(tr("Ta&ke Step Out"), routeBox);
    for (QPushButton* button : {addStep_, addDiagnosis, up, down, removeStep})
        buttons->addWidget(button);
    buttons->addStretch();
    connect(addStep_, &QPushButton::clicked, this, [this] { AddChosenToRoute(); });
    // The step is given in English, the wording written to the source, whatever the language of
    // the button. AddRouteStep treats this step apart and leaves it at the end.
    connect(addDiagnosis, &QPushButton::clicked, this, [this] { AddRouteStep("Final Diagnosis"); });
    connect(up, &QPushButton::clicked, this, [this] { MoveRouteStep(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveRouteStep(1); });
    connect(removeStep, &QPushButton::clicked, this, [this] { RemoveRouteStep(); });
    auto* learned = new QVBoxLayout;
    auto* cluesLabel = new QLabel(tr("Clues o&btained and missed:"), routeBox);
    routeClues_ = new QListWidget(routeBox);
    routeClues_->setAccessibleName(tr("Important clues of the route"));
    routeClues_->setWordWrap(true);
    cluesLabel->setBuddy(routeClues_);
    auto* pointsLabel = new QLabel(tr("Points to note after the &route:"), routeBox);
    routePoints_ = new QPlainTextEdit(routeBox);
    routePoints_->setReadOnly(true);
    routePoints_->setAccessibleName(tr("Points to note after the route"));
    pointsLabel->setBuddy(routePoints_);
    learned->addWidget(cluesLabel);
    learned->addWidget(routeClues_);
    learned->addWidget(pointsLabel);
    learned->addWidget(routePoints_);
    routeLayout->addLayout(stepsColumn, 3);
    routeLayout->addLayout(buttons);
    routeLayout->addLayout(learned, 3);
    routeBox->setAccessibleName(tr("Route"));
    panels_->addTab(routeBox, tr("Route"));
    right->setStretchFactor(0, 4);
    right->setStretchFactor(1, 1);
    right->setSizes({480, 240});
    right->setChildrenCollapsible(false);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setSizes({320, 640});
    split->setChildrenCollapsible(false);
    setCentralWidget(split);

    // Runs when the tutor moves through the tree; FillTree blocks the tree's signals, so refilling
    // does not come here. shownName_ has to be set first, because CurrentNode searches by it. The
    // item is null when the tree loses its current item.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item || !document_)
            return;
        shownName_ = S(item->data(0, kNameRole).toString());
        ShowForm(CurrentNode());
    });
    // Reads back what FillChecks stored on the row and lets ShowPath open the form with the field
    // marked.
    auto openFinding = [this](QListWidgetItem* item) {
        if (item)
            ShowPath(S(item->data(kPathRole).toString()), S(item->data(kFieldRole).toString()));
    };
    // Activation serves the keyboard and a click serves the mouse. Where the desktop activates on
    // a single click both signals arrive, and the second merely shows the same form again.
    connect(checks_, &QListWidget::itemActivated, this, openFinding);
    connect(checks_, &QListWidget::itemClicked, this, openFinding);
    // The star in the title follows the undo stack: it goes when the tutor undoes back to the
    // saved state and returns with the next change, without a separate flag to keep in step.
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { UpdateTitle(); });

    BuildMenus();
    QSettings settings;
    // Without a stored geometry the value is an empty array, which restoreGeometry refuses; the
    // size is then worked out from the screen. On the fallback of 1024 by 768 that gives 972 by
    // 691; on a large screen the caps of 1100 and 800 apply.
    if (!restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray())) {
        // Most of a small screen, never more than it.
        const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                              : QRect(0, 0, 1024, 768);
        resize(std::min(1100, screen.width() * 19 / 20), std::min(800, screen.height() * 9 / 10));
    }
    // With no node this shows the opening hint, so the scroll area has a form from the start.
    ShowForm(nullptr);
    UpdateTitle();
}

namespace {

// Signal 0 delivers nothing; kill only reports whether the process could be signalled. The test
// for a positive pid is needed because 0 and negative numbers address process groups. Any failure
// of the call counts as not running.
bool IsRunning(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

}  // namespace

// QTemporaryDir deletes its folder when it is destroyed. Turning that off for programs still
// running leaves just their folders behind; those of programs that have ended go with played_.
AuthorWindow::~AuthorWindow()
{
    // A simulator still open reads its pictures from its folder: that folder stays.
    for (Played& play : played_)
        if (IsRunning(play.pid))
            play.folder->setAutoRemove(false);
}

// The form now shown. ShowForm replaces it with a new widget, so the pointer must not be kept
// across a change of the chosen item or of the source.
QWidget* AuthorWindow::FormArea() const
{
    return formScroll_->widget();
}

// Makes the menus once, from the constructor. The actions look up the current node when they are
// triggered, not here, so they follow the tree without being updated; an action that does not fit
// the chosen item explains what to choose.
void AuthorWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New Case..."), QKeySequence::New, this, [this] { NewCase(); });
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] { Open(); });
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { Save(); });
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { SaveAs(); });
    file->addSeparator();
    file->addAction(tr("&Compile Scenario File"), QKeySequence(Qt::CTRL | Qt::Key_B), this,
                    [this] { Compile(); });
    file->addAction(tr("&Play as Trainee"), QKeySequence(Qt::Key_F5), this, [this] { Play(); });
    file->addSeparator();
    // close() goes through closeEvent, so quitting from the menu asks about unsaved changes just
    // as the window's close button does.
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // The undo stack enables and disables these two actions and adds the name of the next change
    // to their text, so UpdateTitle and Refresh have nothing to do for them.
    QAction* undo = undo_.createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undo_.createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(tr("Import &Picture..."), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                    [this] { ImportPicture(); });
    edit->addAction(tr("Add &Insect"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), this, [this] {
        // Titles in the outline are the English ones; TreeTitle translates them for display only,
        // so the comparison holds in any language. An empty path means the plant part is not in
        // the source yet and there is no list to append to.
        const OutlineNode* node = CurrentNode();
        if (node && node->title == "Insects" && !node->path.empty())
            AddListElement(node->path, {{"examine.text", ""}}, tr("Add an insect"));
        else
            QMessageBox::information(this, tr("Add Insect"),
                                     tr("Choose the Insects item of a plant part or the soil whose "
                                                    "Look is written, then add the insect."));
    });
    edit->addAction(tr("Add &Fungus"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this, [this] {
        const OutlineNode* node = CurrentNode();
        // The same rule as for insects: the new fungus is an element appended to the list at the
        // node's path, so that path has to exist.
        if (node && node->title == "Agar Plates" && !node->path.empty()) {
            AddListElement(node->path, {{"examine.text", ""}}, tr("Add a fungus"));
        } else {
            QMessageBox::information(this, tr("Add Fungus"),
                                     tr("Choose the Agar Plates item of a plant part whose Look is "
                                                    "written, then add the fungus."));
        }
    });
    edit->addAction(tr("Add Chosen Item to the Ro&ute"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                    [this] { AddChosenToRoute(); });
    edit->addAction(tr("Re&move Item from the Case"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this,
                    [this] { RemoveRecord(); });

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("The Trainee's &Menus"), QKeySequence(Qt::CTRL | Qt::Key_1), this,
                    [this] { tree_->setFocus(); });
    view->addAction(tr("The &Form"), QKeySequence(Qt::CTRL | Qt::Key_2), this, [this] {
        // The form itself is a plain container. Giving it the focus and then moving to the next
        // widget in the chain lands on a field of the form, whichever kind of record it shows.
        if (QWidget* form = FormArea()) {
            form->setFocus();
            form->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        }
    });
    view->addAction(tr("The &Checks"), QKeySequence(Qt::CTRL | Qt::Key_3), this, [this] {
        panels_->setCurrentIndex(0);
        checks_->setFocus();
    });
    view->addAction(tr("The &Route"), QKeySequence(Qt::CTRL | Qt::Key_4), this, [this] {
        panels_->setCurrentIndex(1);
        route_->setFocus();
    });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About Quillomar Case Editor"), this, [this] {
        QMessageBox::about(this, tr("About Quillomar Case Editor"),
                           tr("Quillomar Case Editor writes the cases of Quillomar for Crop Protection "
                                          "in forms, shows them as the trainee meets them, and checks them as "
                                          "quil-scenario check does."));
    });
    FillRecent();
}

// Rebuilds the submenu from the settings each time, so the settings are the one place where the
// list lives. Each action captures its path by value, since the list read here is gone when the
// action is chosen.
void AuthorWindow::FillRecent()
{
    recentMenu_->clear();
    const QStringList recent = QSettings().value(QStringLiteral("recentFiles")).toStringList();
    int n = 1;
    for (const QString& path : recent) {
        recentMenu_->addAction(QStringLiteral("&%1 %2").arg(n++).arg(QFileInfo(path).fileName()), this,
                               [this, path] {
                                   // Opening another case replaces the present one, so unsaved
                                   // changes are asked about first; OpenFile itself does not ask.
                                   if (MaybeSave())
                                       OpenFile(path);
                               });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

// Paths are made absolute first, so the same file reached by different relative paths is one
// entry. Removing before prepending moves a known file to the top instead of listing it twice; a
// ninth file pushes out the oldest.
void AuthorWindow::AddRecent(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(QStringLiteral("recentFiles")).toStringList();
    const QString full = QFileInfo(path).absoluteFilePath();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > kRecentFiles)
        recent.removeLast();
    settings.setValue(QStringLiteral("recentFiles"), recent);
    FillRecent();
}

// Shows the file name, "New case" for a case without a path, or "No case" when nothing is open,
// which overrides the other two. The star comes from the undo stack alone, so every place that
// changes path_ or replaces the document calls this itself.
void AuthorWindow::UpdateTitle()
{
    QString name = path_.isEmpty() ? tr("New case") : QFileInfo(path_).fileName();
    if (!document_)
        name = tr("No case");
    setWindowTitle(name + (undo_.isClean() ? QString() : QStringLiteral(" *")) + QStringLiteral(" - ")
                   + tr("Quillomar Case Editor"));
    setWindowModified(!undo_.isClean());
}

// Replaces the open case; the caller must have called MaybeSave. All tests that can refuse the
// file come before any member is changed, so after a failure the present case is still open with
// its undo history.
bool AuthorWindow::OpenFile(const QString& path)
{
    QFile file(path);
    // Directories and files above 16 MiB are refused before anything is read into memory; a file
    // of exactly that size is still taken.
    if (!QFileInfo(path).isFile() || file.size() > 16 * 1024 * 1024 || !file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Open"), tr("%1 cannot be read.").arg(path));
        return false;
    }
    std::string source = file.readAll().toStdString();
    // The commands on the stack hold the source of the previous case. Left there, an undo would
    // put that source into the newly opened document. Clearing also makes the stack clean, so the
    // new case counts as saved.
    undo_.clear();
    document_ = std::make_unique<CaseDocument>(source, MediaFolderOf(std::filesystem::path(S(QFileInfo(path).absolutePath()))));
    path_ = path;
    // An empty name tells FillTree, called through Refresh, to choose the first item; the name
    // from the former case might not exist in this one.
    shownName_.clear();
    AddRecent(path);
    Refresh();
    UpdateTitle();
    // Asked only when the source could be parsed and has no crop line at all. A line that names an
    // unknown crop has a line number above 0 and does not bring up this question.
    if (document_->Loaded().parsed && !document_->Crop() && document_->Loaded().cropLine == 0) {
        // The crop decides the menus; a source written before "crop:" existed says none.
        QStringList crops;
        for (const CropType& crop : CropTypeTable())
            crops << QString::fromLatin1(crop.label);
        bool ok = false;
        // The list is not editable, so the answer is one of the labels from CropTypeTable; the
        // unchecked dereference of FindCropByName below relies on that. Cancelling leaves the case
        // open without a crop, and OpenFile still reports success.
        const QString chosen = QInputDialog::getItem(
            this, tr("Crop of the Case"),
            tr("The source names no crop. The &crop whose menus the trainee meets:"), crops, 0, false,
            &ok);
        if (ok)
            ChangeSource(WithCropLine(document_->Source(), *FindCropByName(S(chosen))), tr("Name the crop"));
    }
    return true;
}

// Starts from a source generated for the crop, with no path and an empty media folder. The command
// is pushed directly although both its texts are equal, because ChangeSource drops a change that
// changes nothing; here the command is wanted just to make the stack unclean, so that MaybeSave
// asks.
void AuthorWindow::StartNewCase(const CropType& crop)
{
    undo_.clear();
    document_ = std::make_unique<CaseDocument>(NewCaseSource(crop, "new-case.yaml"), std::filesystem::path());
    path_.clear();
    shownName_.clear();
    Refresh();
    // Never saved: closing asks.
    undo_.push(new SourceChange(*this, document_->Source(), document_->Source(), tr("New case")));
    UpdateTitle();
}

// Unsaved changes are dealt with before the crop is asked for. The present case is replaced only
// after a crop was chosen, so cancelling the second dialog leaves it open.
void AuthorWindow::NewCase()
{
    if (!MaybeSave())
        return;
    QStringList crops;
    for (const CropType& crop : CropTypeTable())
        crops << QString::fromLatin1(crop.label);
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, tr("New Case"),
                                                 tr("The &crop of the new case:"), crops, 0, false, &ok);
    if (ok)
        StartNewCase(*FindCropByName(S(chosen)));
}

void AuthorWindow::Open()
{
    if (!MaybeSave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Case Source"), QString(),
                                                      tr("Case sources (*.yaml *.yml)"));
    if (!path.isEmpty())
        OpenFile(path);
}

// Writes first and changes the members afterwards: if the file cannot be written, the path, the
// media folder and the unsaved mark stay as they were. The result tells MaybeSave whether the
// changes are really on disk.
bool AuthorWindow::SaveTo(const QString& path)
{
    if (!document_)
        return false;
    if (!ReplaceFileAtomically(S(path), document_->Source())) {
        QMessageBox::warning(this, tr("Save"), tr("%1 cannot be written.").arg(path));
        return false;
    }
    path_ = path;
    // After Save As the source may lie in another directory, and its pictures and clips are looked
    // for relative to that. Refresh then brings the checks and the form's previews up to date with
    // the new folder.
    document_->SetMediaFolder(MediaFolderOf(std::filesystem::path(S(QFileInfo(path).absolutePath()))));
    // Marks the present position in the undo history as the saved one; the history itself is kept,
    // so the tutor can still undo past a save.
    undo_.setClean();
    AddRecent(path);
    Refresh();
    UpdateTitle();
    return true;
}

bool AuthorWindow::Save()
{
    if (path_.isEmpty())
        return SaveAs();
    return SaveTo(path_);
}

// Asks for a name, proposing the present path or new-case.yaml. A name without either extension
// gets one: "blight" is saved as "blight.yaml", while "blight.yml" stays. Cancelling returns
// false, which also stops an action that wanted the case saved first.
bool AuthorWindow::SaveAs()
{
    if (!document_)
        return false;
    QString path = QFileDialog::getSaveFileName(this, tr("Save Case Source"),
                                                path_.isEmpty() ? QStringLiteral("new-case.yaml") : path_,
                                                tr("Case sources (*.yaml *.yml)"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QStringLiteral(".yaml")) && !path.endsWith(QStringLiteral(".yml")))
        path += QStringLiteral(".yaml");
    return SaveTo(path);
}

// True means the caller may go on and drop the present case: nothing is unsaved, it was saved now,
// or the tutor discards it. Save can itself fail or be cancelled in the file dialog, so its result
// is passed on instead of assuming success.
bool AuthorWindow::MaybeSave()
{
    if (!document_ || undo_.isClean())
        return true;
    const auto answer = QMessageBox::question(
        this, tr("Quillomar Case Editor"),
        tr("The case has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void AuthorWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open. The geometry is stored only once closing is
    // certain.
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    QSettings().setValue(QStringLiteral("window/geometry"), saveGeometry());
    event->accept();
}

namespace {

// Lists up to twelve problems, one to a line, each with the place in the menus where its field is
// found. With 15 problems the thirteenth turn of the loop adds "... and 3 more." and stops, which
// keeps the message box within the screen.
QString ProblemList(const std::vector<Finding>& problems, const OutlineNode& outline)
{
    QString list;
    int shown = 0;
    for (const Finding& problem : problems) {
        if (++shown > 12) {
            list += QCoreApplication::translate("quil::AuthorWindow", "... and %1 more.").arg(problems.size() - 12) + QLatin1Char('\n');
            break;
        }
        list += QString::fromStdString(PlaceOfField(outline, problem.path) + ": " + problem.message) + "\n";
    }
    return list;
}

}  // namespace

// Compiles the case as it stands in the editor, saved or not. When there are errors it shows them
// under the given title and returns nothing, so a caller just stops without a message of its own.
// The caller must have checked that a case is open.
std::optional<std::string> AuthorWindow::CompiledOrTold(const QString& title, const QString& refusal)
{
    std::vector<Finding> problems;
    std::optional<std::string> bytes = document_->Compile(problems);
    if (!bytes)
        QMessageBox::warning(this, title, refusal + QStringLiteral("\n\n") + ProblemList(problems, document_->Outline()));
    return bytes;
}

// The common way for a finished SourceEdit to reach the document: an edit that failed is told and
// changes nothing, a good one becomes an undo step. False means the source is as before.
bool AuthorWindow::ApplyEdit(const SourceEdit& edit, const QString& title, const QString& what, bool keepForm)
{
    if (!edit.Done()) {
        QMessageBox::warning(this, title, QString::fromStdString(edit.error));
        return false;
    }
    // The whole chain from ChangeSource through the undo command to Refresh runs inside the next
    // call, so the flag is in force for exactly this change. A later undo or redo finds it false
    // and has the form built anew.
    writing_ = keepForm;
    ChangeSource(edit.source, what);
    writing_ = false;
    return true;
}

// Writes the compiled case next to its source and returns the path written, or an empty string
// when the case has no crop, has errors, has no path or cannot be written. A case without a path
// must be saved first, since the path decides folder and name; a named case is compiled from the
// editor's text without being saved.
QString AuthorWindow::CompileBeside()
{
    if (!document_ || !document_->Crop())
        return {};
    if (path_.isEmpty() && !SaveAs())
        return {};
    std::optional<std::string> bytes = CompiledOrTold(
        tr("Compile"), tr("The scenario file is not written, because of these errors:"));
    if (!bytes)
        return {};
    // completeBaseName drops just the last extension: "leaf.spot.yaml" gives "leaf.spot", followed
    // by the crop's own extension.
    const QFileInfo source(path_);
    const QString target = source.absolutePath() + QLatin1Char('/') + source.completeBaseName() + QLatin1Char('.')
        + QString::fromStdString(CropExtension(*document_->Crop()));
    if (!ReplaceFileAtomically(S(target), *bytes)) {
        QMessageBox::warning(this, tr("Compile"), tr("%1 cannot be written.").arg(target));
        return {};
    }
    // The route's cost and clues beside it, for the class results; an earlier
    // summary would grade by a route the case no longer has.
    const std::string summaryPath = RouteSummaryPath(S(target));
    // Two cases: a case with a route gets its summary written, one without has the old summary
    // removed. remove returns false without an error when there was no file, so the warning
    // appears only if an existing file could not be removed. Trouble with the summary is told but
    // does not undo the compile: the target is still returned.
    std::error_code error;
    if (std::optional<std::string> summary = document_->RouteSummaryText(S(QFileInfo(target).fileName()))) {
        if (!ReplaceFileAtomically(summaryPath, *summary))
            QMessageBox::warning(this, tr("Compile"),
                                 tr("%1 cannot be written.").arg(QString::fromStdString(summaryPath)));
    } else if (!std::filesystem::remove(summaryPath, error) && error) {
        QMessageBox::warning(this, tr("Compile"),
                             tr("The earlier route summary %1 cannot be removed.")
                                 .arg(QString::fromStdString(summaryPath)));
    }
    statusBar()->showMessage(tr("Written %1").arg(target), 8000);
    return target;
}

void AuthorWindow::Compile()
{
    CompileBeside();
}

QString AuthorWindow::SimulatorProgram() const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillomar");
}

QStringList AuthorWindow::PlayArguments(const QString& scenarioFile) const
{
    return {QStringLiteral("--case"), scenarioFile};
}

// Like CompileBeside, but into a fresh temporary folder, so the case can be played before it is
// saved and the tutor's folder is left alone. playFolder_ owns that folder until Play hands it on;
// a folder still held from a failed start is deleted when the new one takes its place.
QString AuthorWindow::CompileForPlay()
{
    if (!document_ || !document_->Crop())
        return {};
    std::optional<std::string> bytes = CompiledOrTold(
        tr("Play as Trainee"), tr("The case cannot be played yet, because of these errors:"));
    if (!bytes)
        return {};
    playFolder_ = std::make_unique<QTemporaryDir>();
    if (!playFolder_->isValid())
        return {};
    const QString base = path_.isEmpty() ? QStringLiteral("new-case") : QFileInfo(path_).completeBaseName();
    const QString target = playFolder_->filePath(base + QLatin1Char('.')
                                                 + QString::fromStdString(CropExtension(*document_->Crop())));
    if (!ReplaceFileAtomically(S(target), *bytes))
        return {};
    // The program finds the pictures beside the case.
    for (const std::string& name : document_->MediaNames()) {
        // Names may contain subfolders, which are made in the copy as well. A picture that is
        // missing or cannot be copied does not stop the play: the error codes are deliberately not
        // looked at, and the case is played without it. A new case has an empty media folder and
        // copies nothing.
        const std::filesystem::path from = document_->MediaFolder() / name;
        std::error_code error;
        if (!document_->MediaFolder().empty() && std::filesystem::is_regular_file(from, error)) {
            std::filesystem::path to = std::filesystem::path(S(playFolder_->path())) / name;
            std::filesystem::create_directories(to.parent_path(), error);
            std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        }
    }
    return target;
}

// The simulator is started detached, so it goes on when the editor is closed and does not block
// it; several cases may be played at once. It runs with the temporary folder as its working
// directory.
void AuthorWindow::Play()
{
    const QString scenario = CompileForPlay();
    if (scenario.isEmpty())
        return;
    // The simulator as a program of its own, with no shell between.
    qint64 pid = 0;
    if (!QProcess::startDetached(SimulatorProgram(), PlayArguments(scenario), playFolder_->path(), &pid)) {
        QMessageBox::warning(this, tr("Play as Trainee"),
                             tr("%1 cannot be started.").arg(SimulatorProgram()));
        return;
    }
    // A good moment to tidy up: entries whose program has ended are dropped, and their folders are
    // deleted with them. The new folder then moves into played_ together with its pid, so that it
    // lasts as long as its program and the destructor can tell whether to keep it.
    std::erase_if(played_, [](const Played& play) { return !IsRunning(play.pid); });
    played_.push_back({std::move(playFolder_), pid});
}

// Asks for everything ImportPictureFrom needs: an item or the case's own form, a saved case and a
// file. The node is only tested here; ImportPictureFrom looks it up again, because saving
// refreshes the document in between.
void AuthorWindow::ImportPicture()
{
    const OutlineNode* node = CurrentNode();
    if (!document_ || !node || (node->kind != RecordKind::Item && node->kind != RecordKind::CaseInfo)) {
        QMessageBox::information(this, tr("Import Picture"),
                                 tr("Choose the item the picture belongs to first."));
        return;
    }
    if (path_.isEmpty()) {
        QMessageBox::information(this, tr("Import Picture"),
                                 tr("Save the case first: its pictures go into its folder."));
        if (!SaveAs())
            return;
    }
    // The file dialog offers the formats the installed Qt can read, as a pattern such as *.png for
    // each.
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString from = QFileDialog::getOpenFileName(this, tr("Import Picture"), QString(),
                                                      tr("Pictures (%1)").arg(patterns.join(' ')));
    if (!from.isEmpty())
        ImportPictureFrom(from);
}

// The part of the import without questions about the file. The picture is read, shrunk to fit 640
// by 480 if needed, written as a bitmap into the media folder, and named in the current record.
// Proportions are kept: 1600 by 900 becomes 640 by 360, and 300 by 200 is not enlarged. Returns
// the file written, or an empty string.
QString AuthorWindow::ImportPictureFrom(const QString& from)
{
    const OutlineNode* node = CurrentNode();
    if (!document_ || !node || path_.isEmpty())
        return {};
    QImageReader reader(from);
    // Applies the orientation stored in the file, as cameras write it, while reading. Width and
    // height are therefore already those of the upright picture when they are compared with the
    // limits.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        QMessageBox::warning(this, tr("Import Picture"),
                             tr("%1 cannot be read as a picture: %2").arg(from, reader.errorString()));
        return {};
    }
    // The picture window opens at the picture's own size.
    if (image.width() > kPictureWidth || image.height() > kPictureHeight)
        image = image.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // An uncompressed 24-bit bitmap, which the program draws itself.
    image = image.convertToFormat(QImage::Format_RGB888);
    const std::string name = PictureNameFor(S(QFileInfo(from).fileName()), document_->MediaFolder());
    const QString target = QString::fromStdString((document_->MediaFolder() / name).string());
    if (!image.save(target, "BMP")) {
        QMessageBox::warning(this, tr("Import Picture"), tr("%1 cannot be written.").arg(target));
        return {};
    }
    // The check looks for the file, which is there now.
    if (!SetField(node->kind == RecordKind::CaseInfo ? "startupImage" : "pictureFile", name))
        return {};
    // SetField leaves the form as it is, as if the name had been typed there. The form is built
    // again here so that it shows the new file name and the preview. The node is asked for anew
    // since the source has changed.
    ShowForm(CurrentNode());
    return target;
}

// The counterpart of ImportPicture for clips; the case must have a path, because the clip is
// copied into the folder that belongs to it.
void AuthorWindow::AddClip()
{
    if (!document_ || !CurrentNode())
        return;
    if (path_.isEmpty()) {
        QMessageBox::information(this, tr("Add a Clip"),
                                 tr("Save the case first: its clips go into its folder."));
        if (!SaveAs())
            return;
    }
    const QString from = QFileDialog::getOpenFileName(this, tr("Add a Clip to the Case"), QString(),
                                                      tr("AVI clips (*.avi *.AVI)"));
    if (!from.isEmpty())
        AddClipFrom(from);
}

// Copies the clip byte for byte, with no conversion, and writes its name into the record.
// QFile::copy does not overwrite, so a target that already exists ends in the warning and leaves
// the record untouched.
QString AuthorWindow::AddClipFrom(const QString& from)
{
    if (!document_ || !CurrentNode() || path_.isEmpty())
        return {};
    // The program plays AVI clips only; the check says so for any other.
    const std::string name = PictureNameFor(S(QFileInfo(from).fileName()), document_->MediaFolder(), ".avi");
    const QString target = QString::fromStdString((document_->MediaFolder() / name).string());
    if (!QFile::copy(from, target)) {
        QMessageBox::warning(this, tr("Add a Clip"), tr("%1 cannot be copied to %2.").arg(from, target));
        return {};
    }
    if (!SetField("videoFile", name))
        return {};
    ShowForm(CurrentNode());
    return target;
}

// Finds the chosen node by its name, depth first, each time it is asked. Keeping the name instead
// of a pointer lets the choice survive a change of the source. Null when no case is open, nothing
// is chosen, or the name is no longer in the outline; callers test for it and should not keep the
// pointer across a change.
const OutlineNode* AuthorWindow::CurrentNode() const
{
    if (!document_ || shownName_.empty())
        return nullptr;
    std::function<const OutlineNode*(const OutlineNode&)> find = [&](const OutlineNode& node) -> const OutlineNode* {
        if (node.name == shownName_)
            return &node;
        for (const OutlineNode& child : node.children)
            if (const OutlineNode* found = find(child))
                return found;
        return nullptr;
    };
    return find(document_->Outline());
}

// Called by the undo command in both directions, so doing, undoing and redoing take the same path
// through the window. It must not push a command itself: it runs while the stack is at work.
void AuthorWindow::ApplySource(const std::string& source)
{
    if (!document_)
        return;
    document_->SetSource(source);
    Refresh();
    UpdateTitle();
}

// Choosing the crop already set does nothing. A source with a crop line has the value in it
// replaced; one without gets a line added.
void AuthorWindow::ChangeCrop(const std::string& label)
{
    const CropType* crop = FindCropByName(label);
    if (!document_ || !crop || crop == document_->Crop())
        return;
    const std::string& source = document_->Source();
    const std::string changed = document_->Loaded().cropLine > 0 ? SetSourceText(source, "crop", crop->label).source
                                                                 : WithCropLine(source, *crop);
    ChangeSource(changed, tr("Change the crop"));
}

// The gate for edits of the source. An edit that leaves the text as it was adds no undo step and
// does not mark the case as unsaved. Otherwise the push applies the change at once, so document_
// and the panels are up to date when this returns.
void AuthorWindow::ChangeSource(const std::string& source, const QString& what)
{
    if (!document_ || source == document_->Source())
        return;
    undo_.push(new SourceChange(*this, document_->Source(), source, what));
}

// Writes one field of the current record. A record in the source has its field set; one that is
// absent but belongs to a list is created with the field as its first content; for anything else
// the tutor is told to write the Look first. The text must be a number when number is set, as it
// goes through std::stoi. Returns false after a refusal.
bool AuthorWindow::SetField(const std::string& field, const std::string& text, bool number)
{
    const OutlineNode* node = CurrentNode();
    if (!document_ || !node)
        return false;
    const std::string& source = document_->Source();
    SourceEdit edit;
    // Clearing a picture or clip takes the key out of the source, so that no entry with an empty
    // file name is left behind. Other fields keep their key with an empty text.
    const bool unset = !number && text.empty() && (field == "pictureFile" || field == "videoFile"
                                                   || field == "startupImage" || field == "logoImage");
    // Fields of the case itself stand at the top level and are addressed by their bare name, such
    // as "author"; those of other records come after the record's path and a dot.
    if (node->kind == RecordKind::CaseInfo || !node->path.empty()) {
        const std::string path = node->kind == RecordKind::CaseInfo ? field : node->path + "." + field;
        if (unset)
            edit = RemoveSource(source, path);
        else
            edit = number ? SetSourceNumber(source, path, std::stoi(text)) : SetSourceText(source, path, text);
    } else if (!node->newList.empty()) {
        // newElement is the template for the missing record, and its last field is the place for
        // the value; it must not be empty. The prefix of that last path is kept: with
        // "examine.text" as the last path and "cost" as the field, the prefix is "examine." and
        // the new field "examine.cost". Without a dot the prefix is empty.
        std::vector<NewField> fields = node->newElement;
        const std::string last = fields.back().path;
        const std::string prefix = last.substr(0, last.rfind('.') == std::string::npos ? 0 : last.rfind('.') + 1);
        fields.back() = {prefix + field, text, number};
        edit = AppendSourceElement(source, node->newList, fields);
    } else {
        edit.error = "write the part's Look first: the other records of the part come with it";
    }
    if (!edit.Done()) {
        QMessageBox::warning(this, tr("Quillomar Case Editor"),
                             QString::fromStdString(node->name + ": " + FieldLabel(field) + ": " + edit.error));
        return false;
    }
    // Keeps Refresh from rebuilding the form under the tutor's cursor. When the edit has just
    // created the record its path is new, and Refresh builds the form in spite of the flag.
    writing_ = true;
    ChangeSource(edit.source, QString::fromStdString("Change " + node->name + ": " + FieldLabel(field)));
    writing_ = false;
    return true;
}

// The one text serves as title of a possible warning and as name of the undo step. The form is
// rebuilt, since the new element may have to appear in it. A case must be open; the callers have
// their list path from a node of it.
void AuthorWindow::AddListElement(const std::string& listPath, const std::vector<NewField>& fields, const QString& what)
{
    ApplyEdit(AppendSourceElement(document_->Source(), listPath, fields), what, what, false);
}

// Takes the current record out after a question. Nodes with nothing of their own in the source,
// headings and the case's own form are passed over silently. shownName_ stays, so if the outline
// still lists the item as absent, it is chosen again and its text can be written anew.
void AuthorWindow::RemoveRecord()
{
    const OutlineNode* node = CurrentNode();
    if (!node || node->path.empty() || node->kind == RecordKind::Heading || node->kind == RecordKind::CaseInfo
        || node->state == MenuState::Absent)
        return;
    if (QMessageBox::question(this, tr("Remove"),
                              QString::fromStdString("Take " + node->name + " out of the case?"))
        != QMessageBox::Yes)
        return;
    ApplyEdit(RemoveSource(document_->Source(), node->path), tr("Remove"),
              QString::fromStdString("Remove " + node->name), false);
}

// Brings all panels in line with the document. FillTree has to come before CurrentNode, since for
// a case just opened it chooses the first item and sets shownName_.
void AuthorWindow::Refresh()
{
    // The path the visible form was built for. It is compared below with the node's path now:
    // writing the first text of an absent item turns an empty path into a real one, and the form
    // must then be rebuilt, for instance to enable the button that takes the item out.
    const std::string before = shownPath_;
    FillTree();
    FillChecks();
    FillRoute();
    const OutlineNode* node = CurrentNode();
    // A change typed in the form leaves the form alone unless its record moved.
    if (!writing_ || !node || node->path != before)
        ShowForm(node);
}

namespace {

// The editor's own headings of the outline, which the trainee never reads.
[[maybe_unused]] const char* const kOutlineHeadings[] = {
    QT_TRANSLATE_NOOP("quil::AuthorWindow", "Case name, author and pictures"),
    QT_TRANSLATE_NOOP("quil::AuthorWindow", "Shown by the program"),
    QT_TRANSLATE_NOOP("quil::AuthorWindow", "Initial Lab Information"),
};

// The trainee's own words in the trainee's language, as the simulator shows
// them; else the editor's heading.
QString TreeTitle(const std::string& title)
{
    // translate returns the text itself when it has no translation, so an unchanged result is
    // taken as "not one of the trainee's words" and the editor's own context is tried. In English
    // both lookups give the title back.
    const QString caption = QCoreApplication::translate("Caption", title.c_str());
    if (caption != QString::fromStdString(title))
        return caption;
    return QCoreApplication::translate("quil::AuthorWindow", title.c_str());
}

}  // namespace

// Rebuilds the tree from the outline and chooses the item named by shownName_ again. The signals
// are blocked because clearing the tree and setting the current item would otherwise call ShowForm
// and throw away the form the tutor is typing in; callers that want a new form call ShowForm
// themselves.
void AuthorWindow::FillTree()
{
    const QSignalBlocker block(tree_);
    tree_->clear();
    if (!document_)
        return;
    QTreeWidgetItem* current = nullptr;
    // A std::function, so that the lambda can call itself for the children. The root of the
    // outline is not shown; its children become the top level.
    std::function<void(const OutlineNode&, QTreeWidgetItem*)> add = [&](const OutlineNode& node,
                                                                         QTreeWidgetItem* parent) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        QString title = TreeTitle(node.title);
        QFont font = item->font(0);
        if (node.state == MenuState::Absent) {
            item->setForeground(0, QApplication::palette().brush(QPalette::Disabled, QPalette::Text));
            font.setItalic(true);
            item->setToolTip(0, tr("Not in the case"));
        } else if (node.state == MenuState::Greyed) {
            item->setForeground(0, QApplication::palette().brush(QPalette::Disabled, QPalette::Text));
            title += tr("  (greyed)");
            item->setToolTip(0, tr("The trainee can never enable it"));
        }
        item->setFont(0, font);
        item->setText(0, title);
        // The name, not the translated title with its "(greyed)", since the name is what
        // CurrentNode compares.
        item->setData(0, kNameRole, QString::fromStdString(node.name));
        if (node.name == shownName_)
            current = item;
        for (const OutlineNode& child : node.children)
            add(child, item);
    };
    for (const OutlineNode& child : document_->Outline().children)
        add(child, nullptr);
    // Opens the first two levels. Further down, the ancestors of the chosen item are expanded
    // below, so that the item can be seen wherever it lies.
    tree_->expandToDepth(1);
    // Applies only when no name was set. If a name is set but its item has vanished, nothing is
    // chosen, and Refresh shows the hint instead of jumping to another record.
    if (!current && shownName_.empty() && tree_->topLevelItemCount() > 0) {
        // A case just opened shows its own keys first.
        current = tree_->topLevelItem(0);
        shownName_ = S(current->data(0, kNameRole).toString());
    }
    if (current) {
        tree_->setCurrentItem(current);
        for (QTreeWidgetItem* up = current->parent(); up; up = up->parent())
            up->setExpanded(true);
    }
}

// One row for each finding, errors in red, with the counts in the panel's title and on its tab,
// where they can be read while the route is in front.
void AuthorWindow::FillChecks()
{
    checks_->clear();
    if (!document_)
        return;
    int errors = 0;
    int warnings = 0;
    for (const PlacedFinding& placed : document_->PlacedFindings()) {
        const bool error = placed.finding.severity == Severity::Error;
        (error ? errors : warnings) += 1;
        auto* item = new QListWidgetItem(
            (error ? tr("Error: %1: %2") : tr("Warning: %1: %2")).arg(QString::fromStdString(placed.place), QString::fromStdString(placed.finding.message)),
            checks_);
        // A finding about a menu command is stored as its number, for instance "#625", and any
        // other by its path. ShowPath tells the two apart by the leading "#".
        item->setData(kPathRole, QString::fromStdString(placed.command ? "#" + std::to_string(placed.command)
                                                                         : placed.path));
        // The field is what follows the last dot: "commandItems[3].text" gives "text", which is
        // the object name of the widget to mark. A path without a dot is a field of the case
        // itself and is taken whole.
        const std::size_t cut = placed.path.find_last_of('.');
        item->setData(kFieldRole, QString::fromStdString(cut == std::string::npos ? placed.path
                                                                                  : placed.path.substr(cut + 1)));
        if (error)
            item->setForeground(QColor(0xA0, 0x10, 0x10));
    }
    // Whole phrases, so that a language can put its own plural ending.
    const QString counts = tr("%1, %2").arg(errors == 1 ? tr("1 error") : tr("%1 errors").arg(errors),
                                            warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(warnings));
    checksTitle_->setText(tr("Checks: %1").arg(counts));
    panels_->setTabText(0, tr("Checks (%1)").arg(counts));
}

// Plays the written route through the case and shows what each step costs, which clues it brings
// and the resulting points to note. Without a crop or with a source that cannot be parsed the
// panel stays empty. RemoveRouteStep and MoveRouteStep use the row of this list as the index into
// the route, so the rows must keep the route's order.
void AuthorWindow::FillRoute()
{
    // Read before the list is cleared, which resets it.
    const int row = route_->currentRow();
    route_->clear();
    routeClues_->clear();
    routePoints_->clear();
    routeTotal_->clear();
    if (!document_ || !document_->Crop() || !document_->Loaded().parsed)
        return;
    const RouteSource& written = document_->Loaded().route;
    if (written.steps.empty()) {
        routeTotal_->setText(tr("No route yet: choose an item in the menus and Add Chosen Item (Ctrl+R)."));
        routeTotal_->setWordWrap(true);
        return;
    }
    const PlayedRoute played = PlayRoute(document_->Case(), *document_->Crop(), written.steps);
    int running = 0;
    int number = 1;
    for (const PlayedStep& step : played.steps) {
        // Costs of 10, 0 and 25 are shown as "so far" 10, 10 and 35.
        running += step.cost;
        // The cost first, so that a narrow panel never hides it.
        QString text = step.error.empty()
            ? tr("%1. $%2 (so far $%3): %4").arg(number).arg(step.cost).arg(running)
                  .arg(QString::fromStdString(step.step.text))
            : tr("%1. %2: cannot be taken: %3").arg(number).arg(QString::fromStdString(step.step.text))
                  .arg(QString::fromStdString(step.error));
        ++number;
        auto* item = new QListWidgetItem(text, route_);
        if (!step.error.empty())
            item->setForeground(QColor(0xA0, 0x10, 0x10));
    }
    // Keeps the tutor's place after a change. When the last of five steps is taken out, row 4
    // becomes row 3. With no row chosen before, -1 stays -1 and none is chosen now.
    route_->setCurrentRow(std::min(row, route_->count() - 1));
    int missed = 0;
    for (const RouteClue& clue : played.clues) {
        missed += clue.obtained ? 0 : 1;
        auto* item = new QListWidgetItem((clue.obtained ? tr("Obtained: %1") : tr("Missed: %1")).arg(QString::fromStdString(clue.where)),
                                         routeClues_);
        if (!clue.obtained)
            item->setForeground(QColor(0xA0, 0x10, 0x10));
    }
    routeTotal_->setText(tr("Total: $%1; important clues obtained %2 of %3")
                             .arg(played.total)
                             .arg(played.clues.size() - missed)
                             .arg(played.clues.size()));
    QString points = QString::fromStdString(DecodeText(played.pointsToNote)).trimmed();
    routePoints_->setPlainText(points.isEmpty() ? tr("(none)") : points);
}

QString AuthorWindow::RouteTotal() const
{
    return routeTotal_->text();
}

// Lets RouteStepFor name the step for the chosen item. An empty name means that the item is
// nothing a trainee takes, and the tutor is told what can be chosen.
void AuthorWindow::AddChosenToRoute()
{
    const OutlineNode* node = CurrentNode();
    const std::string step = node ? RouteStepFor(*node) : std::string();
    if (step.empty()) {
        QMessageBox::information(this, tr("Add to the Route"),
                                 tr("Choose an item a trainee takes: a Look, a question, a laboratory "
                                                "procedure, an insect to collect."));
        return;
    }
    AddRouteStep(step);
}

// Appends the step and, where the route already ended with the final diagnosis, exchanges the two.
// Everything happens on the edited text before ApplyEdit, so the tutor sees a single undo step.
void AuthorWindow::AddRouteStep(const std::string& step)
{
    if (!document_)
        return;
    SourceEdit edit = AppendSourceText(document_->Source(), "route", step);
    // The final diagnosis ends the route: a new step goes before it.
    const std::size_t count = edit.Done() ? SourceListSize(edit.source, "route") : 0;
    // With fewer than two steps the subtraction wraps around, but the names made here are used
    // only after the test for at least two.
    const std::string last = "route[" + std::to_string(count - 1) + "]";
    const std::string before = "route[" + std::to_string(count - 2) + "]";
    if (count >= 2 && step != "Final Diagnosis"
        && QString::fromStdString(SourceTextAt(edit.source, before).value_or(""))
                   .compare(tr("Final Diagnosis"), Qt::CaseInsensitive)
            == 0) {
        // From Look, Final Diagnosis and the appended Soil, position 1 receives Soil and position
        // 2 the diagnosis. The ending is copied from the source before it is overwritten, so the
        // tutor's own spelling and capitals are kept.
        const std::string ending = *SourceTextAt(edit.source, before);
        edit = SetSourceText(edit.source, before, step);
        if (edit.Done())
            edit = SetSourceText(edit.source, last, ending);
    }
    if (!ApplyEdit(edit, tr("Add to the Route"), tr("Add %1 to the route").arg(QString::fromStdString(step)),
                   true))
        return;
    for (int row = route_->count() - 1; row >= 0; --row)
        if (route_->item(row)->text().contains(QString::fromStdString(". " + step))) {
            route_->setCurrentRow(row);
            break;
        }
}

// The row counts from 0, as the list in the source does; the name of the undo step counts from 1,
// as the tutor sees it. The form is kept, because the route is no part of it.
void AuthorWindow::RemoveRouteStep()
{
    const int row = route_->currentRow();
    if (!document_ || row < 0)
        return;
    ApplyEdit(RemoveSource(document_->Source(), "route[" + std::to_string(row) + "]"), tr("Remove Step"),
              tr("Remove step %1 of the route").arg(row + 1), true);
}

// Exchanges the chosen step with its neighbour, above for -1 and below for 1. At either end of the
// list the neighbour does not exist and nothing happens.
void AuthorWindow::MoveRouteStep(int by)
{
    const int row = route_->currentRow();
    const int other = row + by;
    if (!document_ || row < 0 || other < 0 || other >= route_->count())
        return;
    const std::string a = "route[" + std::to_string(row) + "]";
    const std::string b = "route[" + std::to_string(other) + "]";
    const std::string& source = document_->Source();
    // Both texts are read before either is written; after the first write the text at that place
    // is already the other one.
    std::optional<std::string> first = SourceTextAt(source, a);
    std::optional<std::string> second = SourceTextAt(source, b);
    if (!first || !second)
        return;
    SourceEdit edit = SetSourceText(source, a, *second);
    if (edit.Done())
        edit = SetSourceText(edit.source, b, *first);
    // FillRoute has put the choice back on the old row, where the neighbour now stands. Following
    // the moved step lets repeated presses carry it further.
    if (ApplyEdit(edit, tr("Move Step"), tr("Move step %1 of the route").arg(row + 1), true))
        route_->setCurrentRow(other);
}

// Opens the form a finding belongs to and marks the field. Returns false, leaving the window as it
// is, when the path belongs to no node; the bare list of command items and an empty path are such
// cases.
bool AuthorWindow::ShowPath(const std::string& path, const std::string& field)
{
    if (!document_)
        return false;
    const OutlineNode* node = nullptr;
    // "no item 625, the solution" names a command item the case lacks.
    if (path.starts_with("#"))
        node = NodeForCommand(document_->Outline(), std::stoi(path.substr(1)));
    else if (path == "commandItems" || path.empty())
        node = nullptr;
    else
        node = NodeForPath(document_->Outline(), path);
    if (!node)
        return false;
    // The name is set first so that FillTree chooses the item. FillTree blocks the tree's signals,
    // so the form has to be shown here, and only this way does it learn which field to mark.
    shownName_ = node->name;
    FillTree();
    ShowForm(node, field);
    return true;
}

// Builds a new form for the node. Setting it on the scroll area deletes the former form with all
// its widgets, so this must not run while one of them is still inside its own signal; the crop
// list and the table of tests put their changes off with a zero timer for that reason. Without a
// case or a node a hint is shown.
void AuthorWindow::ShowForm(const OutlineNode* node, const std::string& markField)
{
    auto* form = new QWidget;
    auto* outer = new QVBoxLayout(form);
    auto* heading = new QLabel(form);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    heading->setFont(big);
    outer->addWidget(heading);
    if (!document_ || !node) {
        heading->setText(document_ ? tr("Choose an item of the trainee's menus")
                                   : tr("Open a case source or start a new case"));
        auto* hint = new QLabel(
            document_ ? tr("On the left are the crop's menus as the trainee sees them. Greyed, slanted "
                                       "items are not in the case yet: choose one and write its text to add it.")
                      : tr("File > New Case starts a case for one of the nineteen crops; File > Open "
                                       "opens a case source (.yaml)."),
            form);
        hint->setWordWrap(true);
        outer->addWidget(hint);
        outer->addStretch();
        shownPath_.clear();
        formScroll_->setWidget(form);
        return;
    }
    // Remembered for later calls: the name lets CurrentNode find the record again, and the path
    // lets Refresh see whether this form still fits it.
    shownName_ = node->name;
    shownPath_ = node->path;
    heading->setText(TreeTitle(node->name));
    heading->setWordWrap(true);
    // An absent heading has no text to write, so it gets a note of its own; the others take theirs
    // from StateNote. The condition looks at the first character, so an empty note adds no label.
    if (const char* note = node->kind == RecordKind::Heading && node->state == MenuState::Absent
                               ? QT_TRANSLATE_NOOP("quil::AuthorWindow", "Not in the trainee's menu: nothing under it is in the case yet.")
                               : StateNote(node->state);
        *note) {
        auto* label = new QLabel(tr(note), form);
        label->setWordWrap(true);
        outer->addWidget(label);
    }
    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    outer->addLayout(fields);

    // This reference and the helper lambdas below live only while the form is built. Handlers
    // connected to widgets run later and therefore capture their field names, values and paths by
    // copy.
    const std::string& source = document_->Source();
    // The text of a field as it stands in the source. A record not in the case and a key not
    // written both give an empty string, so a form looks the same for either.
    auto valueOf = [&](const std::string& field) -> std::string {
        const std::string path = node->kind == RecordKind::CaseInfo ? field : node->path + "." + field;
        if (node->kind != RecordKind::CaseInfo && node->path.empty())
            return {};
        return SourceTextAt(source, path).value_or("");
    };
    QWidget* marked = nullptr;
    // Gives the widget its field's name, and frames it when a finding pointed to it. The focus is
    // not set yet, since the form is not in the window at this point.
    auto mark = [&](const std::string& field, QWidget* widget) {
        widget->setObjectName(QString::fromStdString(field));
        if (field == markField) {
            widget->setStyleSheet(QStringLiteral("border: 2px solid #c02020;"));
            marked = widget;
        }
    };
    // Adds a one-line field with its label and returns it, so that the caller can set a hint of
    // its own. The marker for a file not yet chosen is shown as an empty field.
    auto line = [&](const char* label, const std::string& field, TextKind kind) {
        auto* edit = new QLineEdit(form);
        std::string value = valueOf(field);
        if (value == kNotYetSelected)
            value.clear();
        // Text still to be written stands in brackets in the source and is shown as a hint, so the
        // tutor need not delete it first. The length taken leaves out the start and the closing
        // bracket: of 20 characters with a start of 7, 12 remain.
        if (value.starts_with(kPlaceholderStart) && value.ends_with("]")) {
            edit->setPlaceholderText(tr("Write ")
                                     + Q(value.substr(kPlaceholderStart.size(), value.size() - kPlaceholderStart.size() - 1)));
        } else {
            edit->setText(Q(value));
        }
        edit->setMaxLength(static_cast<int>(MaximumLength(kind)));
        mark(field, edit);
        auto* text = new QLabel(tr(label), form);
        text->setBuddy(edit);
        edit->setAccessibleName(tr(label).remove(QLatin1Char('&')));
        fields->addRow(text, edit);
        // editingFinished also comes when the field is merely left, so a write needs a text that
        // was changed by hand and differs from the one loaded. The modified flag is cleared before
        // SetField, because a message box there takes the focus and makes the signal come a second
        // time.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, field, value] {
            if (S(edit->text()) != value && edit->isModified()) {
                edit->setModified(false);
                SetField(field, S(edit->text()));
            }
        });
        return edit;
    };
    // Adds a field of several lines with a length note under it. Unlike line(), it saves after a
    // pause in typing, through TextField, and turns line breaks into those of the scenario.
    auto paragraph = [&](const char* label, const std::string& field, TextKind kind, int lines) {
        auto* lengthNote = new QLabel(form);
        auto* edit = new TextField([this, field](const QString& text) { SetField(field, ToScenarioText(text)); }, form);
        const std::string value = valueOf(field);
        // What "new" left to be written shows as a hint in an empty field.
        if (value.starts_with(kPlaceholderStart) && value.ends_with("]")) {
            edit->setPlaceholderText(tr("Write ")
                                     + Q(value.substr(kPlaceholderStart.size(), value.size() - kPlaceholderStart.size() - 1)));
            edit->SetWritten(QString());
        } else {
            edit->SetWritten(FromScenarioText(value));
        }
        // The field may grow to twice its lines: with 6 lines of 16 pixels it is between 108 and
        // 204 pixels high.
        edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * lines + 12);
        edit->setMaximumHeight(edit->fontMetrics().lineSpacing() * lines * 2 + 12);
        mark(field, edit);
        auto* text = new QLabel(tr(label), form);
        text->setBuddy(edit);
        edit->setAccessibleName(tr(label).remove(QLatin1Char('&')));
        auto* box = new QVBoxLayout;
        box->addWidget(edit);
        box->addWidget(lengthNote);
        fields->addRow(text, box);
        auto update = [edit, lengthNote, kind] {
            lengthNote->setText(LengthNote(edit->toPlainText(), kind));
        };
        // Called once by hand for the text already loaded, since the connection is made after it;
        // from then on the note follows the typing, not the delayed commit.
        update();
        connect(edit, &QPlainTextEdit::textChanged, lengthNote, update);
        return edit;
    };
    // A value of "0" is off and any other written value is on. When the key is not written,
    // unwritten decides what is shown; the solution, for example, appears as available. The box is
    // set before the connection is made, so that showing the form does not write to the source.
    auto check = [&](const char* label, const std::string& field, bool unwritten = false) {
        auto* box = new QCheckBox(tr(label), form);
        const std::string value = valueOf(field);
        box->setChecked(value.empty() ? unwritten : value != "0");
        mark(field, box);
        fields->addRow(QString(), box);
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) { SetField(field, on ? "1" : "0", true); });
        return box;
    };
    // Adds a preview row for a file named in the record, or a button in the case of a clip.
    // Nothing is added when no file is named. The file is looked up in the media folder.
    auto picturePreview = [&](const std::string& field, bool video) {
        std::string name = valueOf(field);
        if (name.empty() || name == kNotYetSelected)
            return;
        const QString file = QString::fromStdString((document_->MediaFolder() / name).string());
        if (video) {
            auto* play = new QPushButton(tr("Pla&y Video"), form);
            fields->addRow(QString(), play);
            connect(play, &QPushButton::clicked, this, [this, file] {
                // The window deletes itself when closed, and with it the player and the picture
                // area, which are its children. It is shown without blocking, so the tutor can go
                // on editing while the clip runs.
                auto* dialog = new QDialog(this);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->setWindowTitle(tr("Video Preview"));
                auto* layout = new QVBoxLayout(dialog);
                auto* screen = new QVideoWidget(dialog);
                screen->setMinimumSize(320, 240);
                screen->setAccessibleName(tr("Video preview"));
                screen->setAccessibleDescription(QFileInfo(file).fileName());
                layout->addWidget(screen);
                auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
                connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
                layout->addWidget(buttons);
                auto* player = new QMediaPlayer(dialog);
                player->setVideoOutput(screen);
                player->setSource(QUrl::fromLocalFile(file));
                player->play();
                dialog->show();
            });
            return;
        }
        auto* preview = new QLabel(form);
        preview->setAccessibleName(tr("Picture preview"));
        // A screen reader reads the picture's file and size, as a sighted tutor sees them.
        preview->setAccessibleDescription(tr("Picture %1").arg(QString::fromStdString(name)));
        // A .gif is shown as a movie, so that an animation runs; the movie belongs to the label
        // and ends with it. Any other file is read as a bitmap, and one that cannot be read is
        // replaced by a notice.
        if (QString::fromStdString(name).endsWith(QStringLiteral(".gif"))) {
            auto* movie = new QMovie(file, QByteArray(), preview);
            preview->setMovie(movie);
            movie->start();
        } else {
            QImageReader reader(file, "bmp");
            QImage image = reader.read();
            if (image.isNull()) {
                preview->setText(tr("The program cannot show this file: see the checks."));
            } else {
                // Only the preview is narrowed: a picture of 640 by 480 is shown at 360 by 270,
                // while the tool tip gives the real size.
                preview->setPixmap(QPixmap::fromImage(
                    image.width() > 360 ? image.scaledToWidth(360, Qt::SmoothTransformation) : image));
                preview->setToolTip(tr("%1 x %2 pixels").arg(image.width()).arg(image.height()));
                preview->setAccessibleDescription(tr("Picture %1, %2 x %3 pixels")
                                                      .arg(QString::fromStdString(name))
                                                      .arg(image.width())
                                                      .arg(image.height()));
            }
        }
        fields->addRow(QString(), preview);
    };

    switch (node->kind) {
    case RecordKind::CaseInfo: {
        // The crop decides the trainee's menus and the compiled file's extension.
        auto* crop = new QComboBox(form);
        crop->setObjectName(QStringLiteral("crop"));
        for (const CropType& type : CropTypeTable())
            crop->addItem(QString::fromLatin1(type.label));
        // Index -1 leaves the box blank when the source names no known crop, so that none seems to
        // have been chosen.
        crop->setCurrentIndex(document_->Crop() ? crop->findText(QString::fromLatin1(document_->Crop()->label)) : -1);
        fields->addRow(tr("C&rop:"), crop);
        // activated is sent for a choice by the user and not for setCurrentIndex, so filling the
        // box above changes nothing. The label is copied out at once, because the box may be gone
        // when the timer fires.
        connect(crop, &QComboBox::activated, this, [this, crop](int index) {
            const std::string chosen = S(crop->itemText(index));
            // The form is made anew by the change: not while its combo box is still signalling.
            QTimer::singleShot(0, this, [this, chosen] { ChangeCrop(chosen); });
        });
        line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Case &name:"), "phrase", TextKind::Phrase);
        line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "&Author:"), "author", TextKind::HeaderLine);
        paragraph(QT_TRANSLATE_NOOP("quil::AuthorWindow", "A&cknowledgements:"), "acknowledgements", TextKind::Acknowledgements, 3);
        check(QT_TRANSLATE_NOOP("quil::AuthorWindow", "&Solution and debriefing available to the trainee"), "solutionAvailable", true);
        check(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Show the sponsor's &pictures when the case opens"), "sponsorGraphics");
        line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Sponsor's p&icture:"), "startupImage", TextKind::HeaderLine);
        picturePreview("startupImage", false);
        line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Sponsor's &logo:"), "logoImage", TextKind::HeaderLine);
        picturePreview("logoImage", false);
        break;
    }
    case RecordKind::Item: {
        // The points to note never read command items, and only the assessments charge.
        const bool commandItem = node->path.starts_with("commandItems") || node->newList == "commandItems";
        // Of the command items, 612, 613 and 614 can cost something; 625, for example, cannot.
        // Items outside that list are all counted as costed.
        const bool costed = !commandItem || (node->command >= 612 && node->command <= 614);
        paragraph(QT_TRANSLATE_NOOP("quil::AuthorWindow", "&Text:"), "text", TextKind::ItemText, 6);
        // A cost already written where none is charged is still shown, so that the tutor can see
        // and change it.
        if (costed || !valueOf("cost").empty())
            line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "&Cost ($):"), "cost", TextKind::Cost)
                ->setPlaceholderText(tr("charged only by the laboratory and Quantitative Assessment"));
        auto* picture = line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "&Picture:"), "pictureFile", TextKind::PictureFile);
        picture->setPlaceholderText(tr("a .bmp, .rle or .gif file in the case's folder"));
        auto* import = new QPushButton(tr("I&mport Picture..."), form);
        fields->addRow(QString(), import);
        connect(import, &QPushButton::clicked, this, [this] { ImportPicture(); });
        picturePreview("pictureFile", false);
        line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "V&ideo:"), "videoFile", TextKind::VideoFile)->setPlaceholderText(tr("an .avi clip"));
        auto* clip = new QPushButton(tr("Add a Clip to the Case..."), form);
        fields->addRow(QString(), clip);
        connect(clip, &QPushButton::clicked, this, [this] { AddClip(); });
        picturePreview("videoFile", true);
        // The clue and debriefing fields are left out for a command item as long as none of the
        // three is written. If the source has one, the form goes on and shows them all, so that
        // nothing in the source stays hidden.
        if (commandItem && valueOf("importantClue").empty() && valueOf("debriefCarriedOut").empty()
            && valueOf("debriefNotCarriedOut").empty()) {
            auto* note = new QLabel(tr("The points to note never read the answers to menu items, so "
                                                   "this item has no important clue or debriefing texts."),
                                    form);
            note->setWordWrap(true);
            outer->addWidget(note);
            break;
        }
        check(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Important c&lue: a point to note in the debriefing"), "importantClue");
        paragraph(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Debriefing when &done:"), "debriefCarriedOut", TextKind::Debrief, 3);
        paragraph(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Debriefing when &not done:"), "debriefNotCarriedOut", TextKind::Debrief, 3);
        break;
    }
    case RecordKind::Referral: {
        line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Head&ing:"), "header", TextKind::ReferralHeader);
        line(QT_TRANSLATE_NOOP("quil::AuthorWindow", "&Cost per test ($):"), "costPerTest", TextKind::Cost);
        auto* table = new QTableWidget(form);
        table->setObjectName(QStringLiteral("entries"));
        table->setAccessibleName(tr("Tests"));
        table->setColumnCount(2);
        table->setHorizontalHeaderLabels({tr("Test"), tr("Result")});
        // The corner button selects every test; a screen reader says so.
        if (auto* corner = table->findChild<QAbstractButton*>())
            corner->setAccessibleName(tr("Select all tests"));
        table->horizontalHeader()->setStretchLastSection(true);
        table->setColumnWidth(0, 200);
        // A referral not in the case has no path and so an empty table.
        const std::size_t count = node->path.empty() ? 0 : SourceListSize(source, node->path + ".entries");
        table->setRowCount(static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            const std::string at = "entries[" + std::to_string(i) + "]";
            // The rows are filled before itemChanged is connected further down; otherwise setting
            // each cell would write its value back to the source.
            table->setItem(static_cast<int>(i), 0, new QTableWidgetItem(Q(valueOf(at + ".name"))));
            table->setItem(static_cast<int>(i), 1, new QTableWidgetItem(Q(valueOf(at + ".response"))));
        }
        table->setMinimumHeight(160);
        auto* tests = new QLabel(tr("&Tests:"), form);
        tests->setBuddy(table);
        fields->addRow(tests, table);
        // The cell's place gives the field: row 2, column 1 becomes "entries[2].response". The
        // write waits for the table's signal to end, since it can lead to a new form that deletes
        // the table. Place and text are copied for that reason too.
        connect(table, &QTableWidget::itemChanged, this, [this, table](QTableWidgetItem* item) {
            const std::string at = "entries[" + std::to_string(item->row()) + "]." + (item->column() == 0 ? "name" : "response");
            const std::string text = S(item->text());
            QTimer::singleShot(0, this, [this, at, text] { SetField(at, text); });
        });
        auto* add = new QPushButton(tr("A&dd Test"), form);
        // Without a record there is no list to append to. Once the heading or the cost is written
        // the record exists, Refresh builds the form again, and the button is enabled.
        add->setEnabled(!node->path.empty() && node->state != MenuState::Absent);
        auto* testButtons = new QHBoxLayout;
        testButtons->addWidget(add);
        fields->addRow(QString(), testButtons);
        const std::string listPath = node->path + ".entries";
        connect(add, &QPushButton::clicked, this, [this, listPath] {
            AddListElement(listPath, {{"name", "New test"}, {"response", ""}}, tr("Add a test"));
        });
        auto* drop = new QPushButton(tr("Take Test O&ut"), form);
        drop->setEnabled(count > 0);
        testButtons->addWidget(drop);
        testButtons->addStretch();
        // Takes out the test in the current row; with no current row nothing happens. The form is
        // rebuilt afterwards, because the rows below move up by one and their places in the source
        // with them.
        connect(drop, &QPushButton::clicked, this, [this, table, listPath] {
            const int row = table->currentRow();
            if (row < 0)
                return;
            ApplyEdit(RemoveSource(document_->Source(), listPath + "[" + std::to_string(row) + "]"),
                      tr("Take Test Out"), tr("Take out test %1").arg(row + 1), false);
        });
        check(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Important c&lue: a point to note in the debriefing"), "importantClue");
        paragraph(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Debriefing when &done:"), "debriefCarriedOut", TextKind::Debrief, 3);
        paragraph(QT_TRANSLATE_NOOP("quil::AuthorWindow", "Debriefing when &not done:"), "debriefNotCarriedOut", TextKind::Debrief, 3);
        break;
    }
    // These kinds have no fields of their own, just an explanation chosen by the node's English
    // title, and for the lists of insects and fungi a way to add an element.
    case RecordKind::Insect:
    case RecordKind::Fungus:
    case RecordKind::Heading: {
        QString text = tr("Choose one of the items under it.");
        if (node->title == "Insects")
            text = tr("Each insect the trainee finds here is one item below. Edit > Add Insect "
                                  "(Ctrl+Shift+I) adds one.");
        else if (node->title == "Agar Plates")
            text = tr("Each fungus on the plates is one item below. Edit > Add Fungus (Ctrl+Shift+F) "
                                  "adds one.");
        else if (node->title == "Collect")
            text = tr("Collect takes this to the laboratory, where the procedures below show their "
                                  "findings. It is in the trainee's menu when one of them is written.");
        auto* label = new QLabel(text, form);
        label->setWordWrap(true);
        outer->addWidget(label);
        const bool insects = node->title == "Insects";
        // A path means that the list's plant part is in the source and elements can be appended.
        // Without one, the tutor is told to write the part's Look first, the same rule the Edit
        // menu applies.
        if ((insects || node->title == "Agar Plates") && !node->path.empty()) {
            auto* add = new QPushButton(insects ? tr("Add an &Insect") : tr("Add a Fu&ngus"), form);
            // The path is copied for the handler instead of the node, which belongs to an outline
            // that may have been replaced by the time the button is pressed.
            const std::string listPath = node->path;
            connect(add, &QPushButton::clicked, this, [this, listPath, insects] {
                AddListElement(listPath, {{"examine.text", ""}},
                               insects ? tr("Add an insect") : tr("Add a fungus"));
            });
            outer->addWidget(add, 0, Qt::AlignLeft);
        } else if (insects || node->title == "Agar Plates") {
            auto* first = new QLabel(tr("Write the part's Look first: the part comes into the case with it."),
                                     form);
            first->setWordWrap(true);
            outer->addWidget(first);
        }
        break;
    }
    }
    if (node->kind == RecordKind::Item || node->kind == RecordKind::Referral || node->kind == RecordKind::Insect
        || node->kind == RecordKind::Fungus) {
        auto* remove = new QPushButton(tr("Take &Out of the Case"), form);
        // Enabled under the conditions RemoveRecord itself requires, so that the button does not
        // invite a press that would do nothing.
        remove->setEnabled(node->state != MenuState::Absent && !node->path.empty());
        connect(remove, &QPushButton::clicked, this, [this] { RemoveRecord(); });
        outer->addWidget(remove, 0, Qt::AlignLeft);
    }
    outer->addStretch();
    // The scroll area takes ownership of the new form and deletes the old one.
    formScroll_->setWidget(form);
    // Only now is the field part of the window and able to take the focus, so this must come after
    // setWidget.
    if (marked)
        marked->setFocus();
}

}  // namespace quil
