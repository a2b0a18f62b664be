// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Our window-system layer: what the program needs of a windowing platform,
// stated as operations. The Qt implementation draws it; the scripted one runs
// it headless for tests. The core reaches it through Platform().

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Printing.h"

namespace quil {

class TWindow;
class TDialog;
class TWindowPeer;
class TTextEditor;

// Results of dialogs and message boxes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

enum class TIcon { None, Exclamation, Question, Error };
// YesNoDefaultNo: for a question whose Yes throws work away, so that a
// reflexive Enter keeps it.
enum class TButtons { Ok, YesNo, YesNoCancel, YesNoDefaultNo };

// A kind of file offered by the save-file dialog: "Text files" and "txt".
struct TFileType {
    std::string description;
    std::string extension;  // without the dot; added to a name typed without one
};

inline TFileType TextFileType()
{
    return {"Text files", "txt"};
}

struct TScreenMetrics {
    int screenWidth = 800;
    int screenHeight = 600;
    int fullScreenClientWidth = 800;   // client area of a maximised window
    int fullScreenClientHeight = 553;
    int captionHeight = 20;
    int menuBarHeight = 19;
    int horizontalScrollBarHeight = 17;
    int verticalScrollBarWidth = 17;
};

class TPlatform {
public:
    virtual ~TPlatform() = default;

    // The peer that realises a window or a modeless dialog on this platform.
    // Null when the window cannot be made.
    virtual std::unique_ptr<TWindowPeer> CreatePeer(TWindow& window) = 0;

    // Runs a dialog modally in a nested loop (timers keep firing); returns
    // the value it was ended with.
    virtual int ExecuteDialog(TDialog& dialog) = 0;

    virtual int MessageBox(TWindow* owner, const std::string& text, const std::string& caption,
                           TIcon icon, TButtons buttons) = 0;
    virtual void Beep() = 0;

    // Repeating timers delivered to the window's EvTimer until killed.
    virtual bool SetTimer(TWindow& window, int timerId, int milliseconds) = 0;
    virtual void KillTimer(TWindow& window, int timerId) = 0;

    virtual TScreenMetrics ScreenMetrics() const = 0;
    virtual void SetWaitCursor(bool on) = 0;

    // Help viewer: open the help file at a keyword; tell it to quit.
    virtual void ShowHelp(const std::string& helpFile, const std::string& keyword) = 0;
    virtual void QuitHelp(const std::string& helpFile) = 0;

    // Starts a program without waiting and without a shell: arguments[0] is
    // the program, found first beside this program, then on the search path.
    virtual bool StartProgram(const std::vector<std::string>& arguments) = 0;

    // Device-independent bitmap files, uncompressed or run-length compressed.
    virtual std::optional<TBitmap> LoadBitmap(const std::string& path) = 0;

    // The media command interface: answers 0 or an error code.
    virtual int SendMediaCommand(const std::string& command, TWindow* notify) = 0;

    // Folder of the program's own data (start-up pictures, help).
    virtual std::string DataDirectory() const = 0;

    // --- Text windows ---
    // The editor that fills a created window's client area; null when it
    // cannot be made.
    virtual std::unique_ptr<TTextEditor> CreateTextEditor(TWindow& window) = 0;
    // Asks where to save a file of the type, starting at fileName (may be
    // empty); none when the trainee cancels.
    virtual std::optional<std::string> AskSaveFileName(TWindow* owner, const std::string& caption,
                                                       const std::string& fileName,
                                                       const TFileType& type = TextFileType()) = 0;
    // --- end of text windows ---
    // --- Printing ---
    virtual std::vector<TInstalledPrinter> InstalledPrinters() = 0;
    // The system's default printer; an empty device when there is none.
    virtual TPrinterName DefaultPrinter() = 0;
    // Null when the printer's driver cannot be loaded.
    virtual std::unique_ptr<TPrintDriver> LoadPrintDriver(const TPrinterName& printer) = 0;
    // The driver of PdfFilePrinter(); null when PDF files cannot be made.
    virtual std::unique_ptr<TPrintDriver> LoadPdfPrintDriver() = 0;
    // After a driver could not be loaded: why no printing can be had at all,
    // in the user's words; empty when printing as such is there.
    virtual std::string PrintingUnavailable() { return {}; }
    // Dispatches the messages waiting, while a job keeps the program busy.
    virtual void DispatchPendingMessages() = 0;
    // --- end of printing ---

    // Runs the message loop until Quit; returns the exit code.
    virtual int RunMessageLoop() = 0;
    // Ends the message loop once control returns to it.
    virtual void Quit(int exitCode) = 0;

    // Windows destroyed while one of their own handlers runs are deleted here
    // once control is back in the message loop.
    void DeleteLater(std::unique_ptr<TWindow> window);
    void FlushDeletedWindows();

private:
    std::vector<std::unique_ptr<TWindow>> graveyard_;
};

TPlatform& Platform();
void SetPlatform(TPlatform* platform);

// Shorthand for the common exclamation-and-OK box.
int ShowMessage(TWindow* owner, const std::string& text, const std::string& caption,
                TIcon icon = TIcon::Exclamation, TButtons buttons = TButtons::Ok);

}  // namespace quil
