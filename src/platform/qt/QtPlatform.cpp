// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <filesystem>

#include "files/ProgramFolders.h"
#include "platform/Dialog.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/HelpViewer.h"
#include "platform/qt/MediaCommand.h"
#include "platform/qt/ProgramStarter.h"
#include "platform/qt/QtBitmap.h"
#include "platform/qt/QtDialogPeer.h"
#include "platform/qt/QtSystem.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTextEditor.h"
#include "platform/qt/QtWindowPeer.h"
#include "platform/qt/Translation.h"

namespace quil {

namespace {

// Connects the core's requests to Qt: peers for windows, modal dialogs and message boxes, timers,
// metrics, files, help, and the printing and video libraries. Widget events and timeouts enter the
// core through Deliver, which also decides when deleted windows may be flushed. Windows made
// visible wait in a pending list, emptied by a zero timer or just before a dialog or message box
// runs, so that the modal window comes out on top. Code that spins an inner event loop holds a
// NestedLoop meanwhile. The two libraries are loaded on first use, and a failed load is remembered
// rather than tried again.
QMessageBox::Icon BoxIcon(TIcon icon)
{
    switch (icon) {
    case TIcon::Exclamation: return QMessageBox::Warning;
    case TIcon::Question: return QMessageBox::Question;
    case TIcon::Error: return QMessageBox::Critical;
    case TIcon::None: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(TButtons buttons)
{
    switch (buttons) {
    case TButtons::Ok: return QMessageBox::Ok;
    case TButtons::YesNo:
    case TButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case TButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

int BoxResult(int clicked, TButtons buttons)
{
    switch (clicked) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    // Any other code becomes the least committing answer the buttons offer: IDOK for Ok, IDCANCEL
    // for YesNoCancel, IDNO for both Yes/No sets. The caller thus never gets an answer its box did
    // not have.
    default: return buttons == TButtons::Ok ? IDOK : buttons == TButtons::YesNoCancel ? IDCANCEL : IDNO;
    }
}

// A box or dialog blocks only its owner's family of windows; one without an
// owner blocks the whole program.
void MakeModalFor(QWidget& widget, const TWindow* owner)
{
    // The test is on the owner's widget, not its pointer: an owner that has no peer yet counts as
    // no owner, and the whole program is blocked. Call this while the widget is still hidden,
    // since Qt does not apply a changed modality to a window already shown.
    widget.setWindowModality(QtPlatform::WidgetOf(owner) ? Qt::WindowModal : Qt::ApplicationModal);
}

}  // namespace

QtPlatform::QtPlatform(std::string dataDirectory, std::vector<std::string> moduleFolders)
    : dataDirectory_(std::move(dataDirectory)),
      timerOwner_(std::make_unique<QObject>()),
      moduleFolders_(std::move(moduleFolders))
{
    // The core decides when the program ends, not the last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Without a directory passed in, DataDirectory() asks for the application's folder, so the
    // QApplication must exist before this object. SetPlatform comes last, once the members and
    // translations are in place.
    InstallAccessibility();
    InstallTranslations(QString::fromStdString(DataDirectory()) + QStringLiteral("/translations"));
    SetPlatform(this);
}

QtPlatform::~QtPlatform()
{
    // The order matters: deleted windows go first, while timers, pending shows and modules are
    // still there for them. The modules follow while this object, which they were given as their
    // host, is still whole; their code is still mapped, because LoadModuleEntry never closes a
    // library. SetPlatform(nullptr) comes last.
    FlushDeletedWindows();
    media_.reset();
    printing_.reset();
    help_.reset();
    SetWaitCursor(false);
    SetPlatform(nullptr);
}

QWidget* QtPlatform::WidgetOf(const TWindow* window)
{
    // Null comes back for no window, for a window without a peer and for a peer that is not a
    // QtPeer, so callers can pass an optional owner straight in.
    if (!window)
        return nullptr;
    auto* peer = dynamic_cast<QtPeer*>(window->Peer());
    return peer ? peer->Widget() : nullptr;
}

void QtPlatform::Deliver(const std::function<void()>& call)
{
    call();
    // The call may have destroyed windows. While an inner loop runs, an outer core call is still
    // waiting beneath it and may be using one of them, so the flush is left to a later Deliver
    // made with no nested loop.
    if (nestedLoops_ == 0)
        FlushDeletedWindows();
}

void QtPlatform::ShowLater(QtPeer* peer)
{
    // One timer serves the whole batch: only the first entry of an empty list starts it. If a
    // modal call empties the list earlier, the timer finds nothing to do.
    if (pendingShows_.empty())
        QTimer::singleShot(0, timerOwner_.get(), [this] { ShowPendingWindows(); });
    pendingShows_.push_back(peer);
}

void QtPlatform::ForgetPendingShow(QtPeer* peer)
{
    // Called from the peer's destructor; a peer left in the list would be a dangling pointer when
    // the list is shown.
    std::erase(pendingShows_, peer);
}

void QtPlatform::ShowPendingWindows()
{
    // Each peer is taken off before it is shown, because showing sends events that may add peers
    // or destroy some. Going back to the front each time, instead of holding an iterator, stands
    // up to both.
    while (!pendingShows_.empty()) {
        QtPeer* peer = pendingShows_.front();
        pendingShows_.erase(pendingShows_.begin());
        peer->ShowAsCreated();
    }
}

std::unique_ptr<TWindowPeer> QtPlatform::CreatePeer(TWindow& window)
{
    // Dialogs are tested first because a TDialog is a TWindow too and would otherwise get a plain
    // window peer.
    if (auto* dialog = dynamic_cast<TDialog*>(&window))
        return std::make_unique<QtDialogPeer>(*this, *dialog);
    return std::make_unique<QtWindowPeer>(*this, window);
}

int QtPlatform::ExecuteDialog(TDialog& dialog)
{
    // -1 means the dialog could not be created, which keeps it apart from IDCANCEL, the result
    // when it has no Qt dialog peer.
    if (!dialog.Create())
        return -1;
    int result = IDCANCEL;
    if (auto* peer = dynamic_cast<QtDialogPeer*>(dialog.Peer())) {
        QuilDialog& widget = peer->DialogWidget();
        ShowPendingWindows();
        MakeModalFor(widget, dialog.Parent());
        const NestedLoop nested(*this);
        result = widget.RunModal();
    }
    // The nested scope has closed by now, so the dialog is destroyed after its loop has ended, not
    // from within it.
    dialog.Destroy();
    return result;
}

namespace {

// A message's caption is often the caption or the button of what it is about
// ("Viruses", "Leaves - Microscope"): those words, when not a message's own.
QString MessageCaption(const std::string& caption)
{
    // translate() hands back its source when a context has no entry, so an unchanged text means
    // "try the next context". A caption known only as a window caption fails in kMessage and is
    // found on the second pass.
    for (const char* context : {context::kMessage, context::kCaption, context::kDialog}) {
        const QString translated = QCoreApplication::translate(context, caption.c_str());
        if (translated != QString::fromUtf8(caption.c_str()))
            return translated;
    }
    return Translated(context::kCaption, caption);
}

}  // namespace

int QtPlatform::MessageBox(TWindow* owner, const std::string& text, const std::string& caption, TIcon icon,
                           TButtons buttons)
{
    QMessageBox box(BoxIcon(icon), MessageCaption(caption), Translated(context::kMessage, text), BoxButtons(buttons));
    // Qt would otherwise guess the format, and a text that looks like markup would be shown as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    DescribeMessageIcon(box);
    // Enter answers Yes for both YesNo and YesNoCancel; only YesNoDefaultNo puts the default on
    // No.
    box.setDefaultButton(buttons == TButtons::Ok               ? QMessageBox::Ok
                         : buttons == TButtons::YesNoDefaultNo ? QMessageBox::No
                                                               : QMessageBox::Yes);
    ShowPendingWindows();
    MakeModalFor(box, owner);
    // The box is built without a parent widget, so its place above the owner has to be arranged
    // through the native window.
    if (QWidget* ownerWidget = WidgetOf(owner))
        KeepAbove(box, NativeWindow(*ownerWidget));
    const NestedLoop nested(*this);
    return BoxResult(box.exec(), buttons);
}

void QtPlatform::Beep()
{
    QApplication::beep();
}

bool QtPlatform::SetTimer(TWindow& window, int timerId, int milliseconds)
{
    if (!window.IsCreated())
        return false;
    // Setting a timer again replaces the one with the same window and id. The old one is gone even
    // if the new one then fails to start.
    KillTimer(window, timerId);
    auto* timer = new QTimer(timerOwner_.get());
    // The raw pointer is good only while the window lives; the peer's destructor calls
    // KillTimersOf, which removes the timers before they can fire on a dead window.
    TWindow* target = &window;
    QObject::connect(timer, &QTimer::timeout, timer, [this, target, timerId] {
        Deliver([target, timerId] { target->EvTimer(timerId); });
    });
    timer->start(std::max(0, milliseconds));
    if (!timer->isActive()) {
        // Deleted at once, unlike in StopTimer: this timer never started, so none of its handlers
        // can be running.
        delete timer;
        return false;
    }
    timers_[{&window, timerId}] = timer;
    return true;
}

void QtPlatform::StopTimer(QTimer* timer)
{
    timer->stop();
    // The object lives on until an event loop deletes it; cut off here, it can no longer reach the
    // window.
    timer->disconnect();
    // It may be the timer whose timeout is running now.
    timer->deleteLater();
}

void QtPlatform::KillTimer(TWindow& window, int timerId)
{
    auto found = timers_.find({&window, timerId});
    if (found == timers_.end())
        return;
    StopTimer(found->second);
    timers_.erase(found);
}

void QtPlatform::KillTimersOf(const TWindow& window)
{
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->first.first == &window) {
            StopTimer(it->second);
            // erase() returns the next entry, so the iterator advances only in the other branch;
            // doing both would skip a timer.
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
}

TScreenMetrics QtPlatform::ScreenMetrics() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    TScreenMetrics metrics;
    metrics.screenWidth = whole.width();
    metrics.screenHeight = whole.height();
    metrics.captionHeight = CaptionBarHeight();
    metrics.menuBarHeight = MenuBarHeight();
    metrics.fullScreenClientWidth = available.width();
    // What is left for a client area once desktop panels, caption and menu bar are taken off: 1040
    // available, a caption of 30 and a menu bar of 25 leave 985. The width has no side frame
    // deducted.
    metrics.fullScreenClientHeight = available.height() - metrics.captionHeight - metrics.menuBarHeight;
    metrics.horizontalScrollBarHeight = ScrollBarExtent();
    metrics.verticalScrollBarWidth = ScrollBarExtent();
    return metrics;
}

void QtPlatform::SetWaitCursor(bool on)
{
    // Qt stacks override cursors, so switching on twice would need two restores. Ignoring a
    // repeated state keeps one push to one pop, and lets the destructor switch it off
    // unconditionally.
    if (on == waitCursor_)
        return;
    waitCursor_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::ShowHelp(const std::string& helpFile, const std::string& keyword)
{
    const QString name = QString::fromStdString(helpFile);
    // The help in the desktop's language when the program brings it.
    const QString path = LocalisedFile(
        QDir::isAbsolutePath(name) ? name : QDir(QString::fromStdString(DataDirectory())).filePath(name),
        QLocale::system());
    if (!help_)
        help_ = std::make_unique<HelpViewer>();
    if (!help_->Show(path, QString::fromStdString(keyword)))
        MessageBox(nullptr, "The help file " + path.toStdString() + " cannot be opened.", "Help",
                   TIcon::Exclamation, TButtons::Ok);
}

void QtPlatform::QuitHelp(const std::string&)
{
    if (help_)
        help_->Quit();
}

bool QtPlatform::StartProgram(const std::vector<std::string>& arguments)
{
    return StartDetached(arguments);
}

std::optional<TBitmap> QtPlatform::LoadBitmap(const std::string& path)
{
    // A FIFO or device would keep the reader waiting.
    const QString name = QString::fromStdString(path);
    if (!QFileInfo(name).isFile())
        return std::nullopt;
    // The format is forced: run-length compressed bitmaps are usually named
    // ".rle", which says nothing to the reader.
    QImageReader reader(name, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return MakeBitmap(std::move(image));
}

QtMediaModule* QtPlatform::Media()
{
    // One attempt per run: after a failure this returns null at once, so the warning below is
    // logged a single time.
    if (media_ || mediaTried_)
        return media_.get();
    mediaTried_ = true;
    std::string problem;
    if (auto entry = reinterpret_cast<MediaModuleEntry>(LoadModuleEntry(
            moduleFolders_.empty() ? ProgramModuleFolders() : moduleFolders_, kMediaModuleFile, kMediaModuleEntry,
            problem))) {
        // The entry point returns null when its interface number differs from ours.
        // LoadModuleEntry succeeded in that case and gave no reason, so one is written here.
        media_.reset(entry(kQtModuleInterface, this));
        if (!media_)
            problem = std::string("the file ") + kMediaModuleFile + " is from another version of the program";
    }
    // The trainee is told that the clip cannot be opened; the reason is for
    // whoever installed the program.
    if (!media_)
        qWarning("Video cannot be played: %s", problem.c_str());
    return media_.get();
}

int QtPlatform::SendMediaCommand(const std::string& command, TWindow* notify)
{
    QtMediaModule* media = Media();
    // With no library, a command starting with "open " fails as a clip that cannot be opened; any
    // other, such as "play clip", fails as if nothing had been opened.
    if (!media)
        return command.starts_with("open ") ? kMediaNotAClip : kMediaNotOpen;
    return media->Send(command, notify);
}

std::string QtPlatform::DataDirectory() const
{
    // A directory given to the constructor wins; otherwise the folders are looked up from the
    // program's own place on each call.
    if (!dataDirectory_.empty())
        return dataDirectory_;
    return FindProgramFolders(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()))
        .data.string();
}

// Returns the exit code that Quit passed on.
int QtPlatform::RunMessageLoop()
{
    return QApplication::exec();
}

void QtPlatform::Quit(int exitCode)
{
    // Once control is back in a loop: a quit asked for before the loop runs
    // must not be lost.
    QMetaObject::invokeMethod(
        qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

// Call it before Qt's multimedia is first used, as the variable is read when the backend is
// chosen. A value already in the environment is left alone.
void SelectMediaBackend()
{
    // Qt's FFmpeg backend plays AVI clips; the GStreamer one, Qt's default
    // here, does not without extra plug-ins.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

// --- Text windows ---

std::unique_ptr<TTextEditor> QtPlatform::CreateTextEditor(TWindow& window)
{
    // Null for a window that has no peer yet, and for a dialog, whose peer is of another class.
    auto* peer = dynamic_cast<QtWindowPeer*>(window.Peer());
    if (!peer)
        return nullptr;
    return std::make_unique<QtTextEditor>(*peer);
}

std::optional<std::string> QtPlatform::AskSaveFileName(TWindow* owner, const std::string& caption,
                                                       const std::string& fileName, const TFileType& type)
{
    // A description "Notes" with the extension "txt" gives "Notes (*.txt);;All files (*)"; the
    // double semicolon separates Qt's filters.
    const QString filter = ToQt(type.description) + " (*." + ToQt(type.extension) + ");;All files (*)";
    QFileDialog dialog(WidgetOf(owner), ToQt(caption), ToQt(fileName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added only to a name typed without a suffix: "leaf" becomes "leaf.txt", while "leaf.dat"
    // stays as it is.
    dialog.setDefaultSuffix(ToQt(type.extension));
    const NestedLoop nested(*this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(dialog.selectedFiles().constFirst());
}

// --- end of text windows ---

// --- Printing ---

QtPrintingModule* QtPlatform::Printing()
{
    // The problem text doubles as the mark of a failed attempt. Its fixed opening words keep it
    // from being empty after a failure, so the load is not repeated.
    if (printing_ || !printingProblem_.empty())
        return printing_.get();
    std::string problem;
    if (auto entry = reinterpret_cast<PrintingModuleEntry>(LoadModuleEntry(
            moduleFolders_.empty() ? ProgramModuleFolders() : moduleFolders_, kPrintingModuleFile,
            kPrintingModuleEntry, problem))) {
        printing_.reset(entry(kQtModuleInterface, this));
        if (!printing_)
            problem = std::string("the file ") + kPrintingModuleFile + " is from another version of the program";
    }
    if (!printing_)
        printingProblem_ = "Printing is not available: " + problem;
    return printing_.get();
}

// Without the printing library there are no printers, and no driver to load.
std::vector<TInstalledPrinter> QtPlatform::InstalledPrinters()
{
    QtPrintingModule* printing = Printing();
    return printing ? printing->SystemPrinters() : std::vector<TInstalledPrinter>{};
}

TPrinterName QtPlatform::DefaultPrinter()
{
    QtPrintingModule* printing = Printing();
    return printing ? printing->SystemDefaultPrinter() : TPrinterName{};
}

// Null has two meanings here: no printing library, or no printer of that name. PrintingUnavailable
// tells them apart.
std::unique_ptr<TPrintDriver> QtPlatform::LoadPrintDriver(const TPrinterName& printer)
{
    QtPrintingModule* printing = Printing();
    return printing ? printing->LoadSystemPrintDriver(printer) : nullptr;
}

std::unique_ptr<TPrintDriver> QtPlatform::LoadPdfPrintDriver()
{
    QtPrintingModule* printing = Printing();
    return printing ? printing->LoadPdfPrintDriver() : nullptr;
}

std::string QtPlatform::PrintingUnavailable()
{
    // Called for its effect: it makes the first attempt if there was none, so that an empty result
    // really means printing is available.
    Printing();
    return printingProblem_;
}

void QtPlatform::DispatchPendingMessages()
{
    // The caller is still in the middle of its own work while these events run, so it counts as a
    // nested loop: windows deleted by a handler are not flushed under the caller.
    const NestedLoop nested(*this);
    QCoreApplication::processEvents();
}

}  // namespace quil
