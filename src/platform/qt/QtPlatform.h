// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window-system layer on Qt. Windows and dialogs become top-level
// widgets; message boxes, timers, help, started programs, bitmaps and the
// media commands map onto their Qt counterparts. Needs a QApplication; makes
// itself the installed platform for its lifetime.

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/Platform.h"
#include "platform/qt/QtModules.h"

class QObject;
class QTimer;
class QWidget;

namespace quil {

class HelpViewer;
class QtPeer;

class QtPlatform : public TPlatform, private QtModuleHost {
public:
    // An empty data directory means the one found beside the program; no
    // module folders, the program's own (ProgramModuleFolders).
    explicit QtPlatform(std::string dataDirectory = {}, std::vector<std::string> moduleFolders = {});
    ~QtPlatform() override;

    std::unique_ptr<TWindowPeer> CreatePeer(TWindow& window) override;
    int ExecuteDialog(TDialog& dialog) override;
    int MessageBox(TWindow* owner, const std::string& text, const std::string& caption, TIcon icon,
                   TButtons buttons) override;
    void Beep() override;
    bool SetTimer(TWindow& window, int timerId, int milliseconds) override;
    void KillTimer(TWindow& window, int timerId) override;
    TScreenMetrics ScreenMetrics() const override;
    void SetWaitCursor(bool on) override;
    void ShowHelp(const std::string& helpFile, const std::string& keyword) override;
    void QuitHelp(const std::string& helpFile) override;
    bool StartProgram(const std::vector<std::string>& arguments) override;
    std::optional<TBitmap> LoadBitmap(const std::string& path) override;
    int SendMediaCommand(const std::string& command, TWindow* notify) override;
    std::string DataDirectory() const override;

    // --- Text windows ---
    std::unique_ptr<TTextEditor> CreateTextEditor(TWindow& window) override;
    std::optional<std::string> AskSaveFileName(TWindow* owner, const std::string& caption,
                                               const std::string& fileName, const TFileType& type) override;
    // --- end of text windows ---
    // --- Printing ---
    std::vector<TInstalledPrinter> InstalledPrinters() override;
    TPrinterName DefaultPrinter() override;
    std::unique_ptr<TPrintDriver> LoadPrintDriver(const TPrinterName& printer) override;
    std::unique_ptr<TPrintDriver> LoadPdfPrintDriver() override;
    std::string PrintingUnavailable() override;
    void DispatchPendingMessages() override;
    // --- end of printing ---

    int RunMessageLoop() override;
    void Quit(int exitCode) override;

    // Runs a core call made from an event; windows that died in it are
    // deleted once no nested loop of ours is running.
    void Deliver(const std::function<void()>& call);

    // Marks a nested event loop (modal dialog, message box, media wait)
    // for as long as it lives.
    class NestedLoop {
    public:
        explicit NestedLoop(QtPlatform& platform) : platform_(platform) { ++platform_.nestedLoops_; }
        ~NestedLoop() { --platform_.nestedLoops_; }
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

    private:
        QtPlatform& platform_;
    };

    void KillTimersOf(const TWindow& window);

    // Windows waiting for their first showing, in the order they were made.
    void ShowLater(QtPeer* peer);
    void ForgetPendingShow(QtPeer* peer);
    void ShowPendingWindows();

    // The widget that shows a window; null when it has none.
    static QWidget* WidgetOf(const TWindow* window);

private:
    static void StopTimer(QTimer* timer);

    // --- QtModuleHost ---
    QWidget* HostWidgetOf(const TWindow* window) override { return WidgetOf(window); }
    TScreenMetrics HostScreenMetrics() override { return ScreenMetrics(); }
    void NestedLoopBegins() override { ++nestedLoops_; }
    void NestedLoopEnds() override { --nestedLoops_; }

    // Loaded on first use; null, with the reason kept, when it cannot be.
    QtPrintingModule* Printing();
    QtMediaModule* Media();

    std::string dataDirectory_;
    std::unique_ptr<QObject> timerOwner_;
    std::map<std::pair<const TWindow*, int>, QTimer*> timers_;
    std::vector<QtPeer*> pendingShows_;
    std::unique_ptr<HelpViewer> help_;
    std::vector<std::string> moduleFolders_;
    std::unique_ptr<QtPrintingModule> printing_;
    std::string printingProblem_;
    std::unique_ptr<QtMediaModule> media_;
    bool mediaTried_ = false;
    int nestedLoops_ = 0;
    bool waitCursor_ = false;
};

// Chooses the media backend that plays AVI clips, unless the user chose one.
// Must run before the QApplication is made.
void SelectMediaBackend();

}  // namespace quil
