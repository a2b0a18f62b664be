// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window-system layer for tests: no screen, a virtual clock, configurable
// screen metrics, and a script of the trainee's answers. Every message box,
// modal dialog, help call, started program and media command is checked
// against the next step of the script, in order; anything unexpected, missing
// or different fails the running test with an account of both sides.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Platform.h"
#include "platform/TextEditor.h"

namespace quil {

class ScriptedPlatform;

// What a test does inside a modal dialog: the trainee's keys and clicks.
class ScriptedDialog {
public:
    ScriptedDialog(ScriptedPlatform& platform, TDialog& dialog) : platform_(platform), dialog_(dialog) {}

    TDialog& Dialog() { return dialog_; }
    TControl& Control(int id);

    // Types the characters one by one into an edit, through its filter.
    ScriptedDialog& Type(int controlId, const std::string& utf8);
    // Pastes text at the end of an edit, through its filter, cut to fit.
    ScriptedDialog& Paste(int controlId, const std::string& utf8);
    ScriptedDialog& PressEnter(int controlId);  // Enter with the focus in that control (a list: its current row)
    ScriptedDialog& Press(int buttonId);        // a click on a push button
    ScriptedDialog& PressEscape();
    ScriptedDialog& PressCloseBox();            // a close request from the window manager
    ScriptedDialog& Check(int buttonId);        // a click on a radio button or check box
    ScriptedDialog& Select(int listId, int row);  // as the arrow keys do
    ScriptedDialog& SelectText(int listId, const std::string& row);
    ScriptedDialog& Click(int listId, int row);   // a press on the row: selected, then pressed
    ScriptedDialog& ClickText(int listId, const std::string& row);
    ScriptedDialog& DoubleClick(int listId, int row);
    ScriptedDialog& PressSpace(int listId);  // Space on the list's current row
    ScriptedDialog& LoseFocus(int controlId);
    // Lets the virtual clock run while the dialog is open.
    ScriptedDialog& Wait(int milliseconds);

    std::string Text(int controlId) { return Control(controlId).Text(); }
    bool Enabled(int controlId) { return Control(controlId).IsEnabled(); }
    bool Checked(int controlId) { return Control(controlId).IsChecked(); }
    std::vector<std::string> Rows(int controlId) { return Control(controlId).Rows(); }
    bool IsOpen() const;
    // How often the platform was told that the control changed since the dialog was made.
    int Changes(int controlId) const;

private:
    int RowOf(int listId, const std::string& text);  // -1, and a failure, when there is none

    ScriptedPlatform& platform_;
    TDialog& dialog_;
};

using DialogActions = std::function<void(ScriptedDialog&)>;

// --- Text windows ---
// A text window's editor without a screen: the test types and selects, the
// clipboard is the platform's. Selections count bytes of the UTF-8 text.
class ScriptedTextEditor : public TTextEditor {
public:
    ScriptedTextEditor(ScriptedPlatform& platform, TWindow& window);
    ~ScriptedTextEditor() override;

    // What the trainee does: typing replaces the selection and sets the
    // modified flag, as keys would.
    ScriptedTextEditor& Type(const std::string& text);
    ScriptedTextEditor& Select(std::size_t from, std::size_t to);
    std::string Selected() const { return text_.substr(from_, to_ - from_); }

    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    bool IsModified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void DeleteSelection() override;
    void ClearAll() override;

private:
    void Replace(std::size_t from, std::size_t to, const std::string& with);

    struct State {
        std::string text;
        std::size_t from = 0;
        std::size_t to = 0;
    };
    ScriptedPlatform& platform_;
    TWindow& window_;
    std::string text_;
    std::size_t from_ = 0;
    std::size_t to_ = 0;
    bool modified_ = false;
    std::optional<State> undo_;
};
// --- end of text windows ---

struct ScriptStep {
    enum class Kind { Dialog, Message, Help, HelpQuit, Program, Media, FileDialog };
    Kind kind = Kind::Dialog;
    int dialogId = 0;
    std::optional<std::string> caption;  // checked when given
    std::string text;                    // message text, help keyword, media command, chosen file
    std::optional<TIcon> icon;
    std::optional<TButtons> buttons;
    std::vector<std::string> arguments;  // started program
    int answer = IDOK;                   // message button, program start (1 ok, 0 fails), media result,
                                         // file dialog (IDOK or IDCANCEL)
    DialogActions actions;

    std::string Describe() const;
};

class ScriptedPlatform : public TPlatform {
public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // --- The script, written by the test in order ---
    ScriptedPlatform& ExpectDialog(int dialogId, std::optional<std::string> caption, DialogActions actions);
    ScriptedPlatform& ExpectMessage(std::string text, std::optional<std::string> caption = std::nullopt,
                                    int answer = IDOK);
    ScriptedPlatform& WithIcon(TIcon icon);  // refines the last message step
    ScriptedPlatform& WithButtons(TButtons buttons);
    ScriptedPlatform& ExpectHelp(std::string keyword);
    ScriptedPlatform& ExpectHelpQuit();
    ScriptedPlatform& ExpectProgram(std::vector<std::string> arguments, bool starts = true);
    ScriptedPlatform& ExpectMedia(std::string command, int result = 0);
    // A save-file dialog with this caption, answered with a path or, with
    // none, cancelled.
    ScriptedPlatform& ExpectFileDialog(std::string caption, std::optional<std::string> answerPath);
    // Fails the test when steps are left over.
    void ExpectScriptDone();
    std::size_t PendingSteps() const { return script_.size(); }

    // --- Test controls ---
    TScreenMetrics metrics;
    std::string dataDirectory;
    int timersAvailable = 16;        // SetTimer fails once these are used up
    std::function<bool(const TWindow&)> refuseWindow;  // windows that cannot be made
    std::map<std::string, TBitmap> bitmaps;  // what LoadBitmap finds, by path; else it reads the file's header
    std::vector<std::string> bitmapsLoaded;  // every path LoadBitmap was asked for

    // Virtual clock: runs due timers in order.
    void Advance(int milliseconds);
    long long Now() const { return now_; }
    int beeps = 0;
    bool waitCursor = false;
    int waitCursorCalls = 0;
    TWindow* focus = nullptr;        // the window that last took the focus, while it lives
    TWindow* mediaNotify = nullptr;  // the window named with the last media command
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<std::string> log;  // every interaction, in order, for failure accounts

    // --- TPlatform ---
    std::unique_ptr<TWindowPeer> CreatePeer(TWindow& window) override;
    int ExecuteDialog(TDialog& dialog) override;
    int MessageBox(TWindow* owner, const std::string& text, const std::string& caption, TIcon icon,
                   TButtons buttons) override;
    void Beep() override;
    bool SetTimer(TWindow& window, int timerId, int milliseconds) override;
    void KillTimer(TWindow& window, int timerId) override;
    TScreenMetrics ScreenMetrics() const override { return metrics; }
    void SetWaitCursor(bool on) override;
    void ShowHelp(const std::string& helpFile, const std::string& keyword) override;
    void QuitHelp(const std::string& helpFile) override;
    bool StartProgram(const std::vector<std::string>& arguments) override;
    std::optional<TBitmap> LoadBitmap(const std::string& path) override;
    int SendMediaCommand(const std::string& command, TWindow* notify) override;
    std::string DataDirectory() const override { return dataDirectory; }
    int RunMessageLoop() override { return exitCode; }  // tests drive the program themselves
    void Quit(int code) override;

    // --- Printing: the system's printers and what the jobs printed ---
    struct PrintedText {
        int x;
        int y;
        std::string text;
    };
    struct PrintJob {
        TPrinterName printer;
        std::string title;
        std::vector<TPrintFont> fonts;  // every font selected, in order
        std::vector<std::vector<PrintedText>> pages;
        bool ended = false;
        bool aborted = false;
        std::string outputFile;  // the PDF file's name, for the PDF printer
        int driverSetups = 0;    // setup dialogs run on the driver that printed it: its settings
    };
    std::vector<TInstalledPrinter> printers;
    TPrinterName defaultPrinter;
    std::function<bool(const TPrinterName&)> refuseDriver;  // drivers that do not load
    bool refuseContext = false;
    // Page measures and the font's measures on every printer.
    int printHorizontalResolution = 2400;
    int printVerticalResolution = 3300;
    int printDotsPerInch = 300;
    TFontMetrics printFontMetrics{240, 120};
    // Status of a job's call ("StartDocument", "StartPage", "EndPage",
    // "EndDocument") on a page counted from 1; good when not set.
    std::function<int(const std::string& call, int page)> printStatus;
    // The trainee's input while a job runs: called on each dispatch.
    std::function<void()> pendingMessages;
    std::vector<PrintJob> printJobs;
    std::vector<TPrinterName> printerSetups;  // every driver setup dialog, in order
    int driverLoads = 0;                      // drivers loaded, for any printer

    std::vector<TInstalledPrinter> InstalledPrinters() override { return printers; }
    TPrinterName DefaultPrinter() override { return defaultPrinter; }
    std::unique_ptr<TPrintDriver> LoadPrintDriver(const TPrinterName& printer) override;
    // Refused like any driver by refuseDriver.
    std::unique_ptr<TPrintDriver> LoadPdfPrintDriver() override;
    void DispatchPendingMessages() override;
    // --- end of printing ---

    // Live windows, for checks on what is on the screen.
    std::vector<TWindow*> Windows() const;
    // A window's menu bar as last drawn (made, SetMenu or DrawMenuBar): the
    // trainee sees a change to the menu only once it is drawn. Null without one.
    const TMenu* DrawnMenu(const TWindow& window) const;
    void ForgetWindow(TWindow* window);
    std::string helpFileOpened;

    // --- Text windows ---
    std::unique_ptr<TTextEditor> CreateTextEditor(TWindow& window) override;
    std::optional<std::string> AskSaveFileName(TWindow* owner, const std::string& caption,
                                               const std::string& fileName, const TFileType& type) override;
    // The editor of a live text window; null when it has none.
    ScriptedTextEditor* EditorOf(const TWindow& window) const;
    void ForgetEditor(const TWindow& window);
    std::string clipboard;
    std::string fileDialogStart;  // the name the last file dialog started at
    TFileType fileDialogType;     // and the kind of file it offered
    // --- end of text windows ---

private:
    friend class ScriptedDialog;
    std::optional<ScriptStep> NextStep(ScriptStep::Kind kind, const std::string& cameDescription);
    void KillTimersOf(TWindow* window);

    struct Timer {
        TWindow* window;
        int id;
        int interval;
        long long due;
    };
    std::deque<ScriptStep> script_;
    std::vector<Timer> timers_;
    std::vector<TWindow*> windows_;
    long long now_ = 0;
    int modalDepth_ = 0;
    std::map<const TWindow*, ScriptedTextEditor*> editors_;
};

}  // namespace quil
