// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The trainee's notepad: a modeless text-file editor window owned by the main
// window. Its notes are the trainee's own and never reach the session.

#include <functional>
#include <memory>
#include <string>

#include "platform/TextEditor.h"
#include "platform/Window.h"

namespace quil {

inline constexpr const char* kNotepadCaption = "Quillomar Notepad";
inline constexpr const char* kNotepadItemText = "Notepad";
inline constexpr const char* kSaveNotepadCaption = "Save Notepad As";

class NotepadWindow : public TWindow {
public:
    // onClosed runs once the window is gone, however it was closed.
    NotepadWindow(TWindow* parent, std::function<void()> onClosed);

    // Empty for an untitled text.
    const std::string& FileName() const { return fileName_; }
    // Null until the window is created.
    TTextEditor* Editor() const { return editor_.get(); }

    // The unsaved-changes question, when the text changed since it was saved.
    bool CanClose() override;

protected:
    void SetupWindow() override;
    bool HandleCommand(int commandId) override;
    void EvDestroyed() override;

private:
    bool Save();
    bool SaveAs();
    bool WriteTo(const std::string& path);

    std::string fileName_;
    std::unique_ptr<TTextEditor> editor_;
    std::function<void()> onClosed_;
};

// Where the notepad opens: the top-right third of the screen.
TRect NotepadPlacement(const TScreenMetrics& metrics);

}  // namespace quil
