// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A loaded field session with the notepad a command away, and the notepad's
// editor as the test types into it.

#include <fstream>
#include <sstream>

#include "notepad/NotepadWindow.h"
#include "support/FieldSession.h"

namespace quil::test {

class NotepadSession : public FieldSession {
protected:
    void SetUp() override
    {
        StartSignedIn();
        auto s = CreateScenario();
        Load(*s);
    }

    NotepadWindow* Notepad() const { return FindWindow<NotepadWindow>(); }

    ScriptedTextEditor& Editor()
    {
        ScriptedTextEditor* editor = Notepad() ? platform.EditorOf(*Notepad()) : nullptr;
        if (!editor)
            throw std::runtime_error("no notepad editor");
        return *editor;
    }

    NotepadWindow& OpenNotepad()
    {
        Choose(cmd::Notepad);
        if (!Notepad())
            throw std::runtime_error("the notepad did not open");
        return *Notepad();
    }

    // A command of the notepad's menu, as a click would send it.
    void ChooseInNotepad(int command)
    {
        NotepadWindow* notepad = Notepad();
        ASSERT_NE(notepad, nullptr);
        const TMenu* drawn = platform.DrawnMenu(*notepad);
        ASSERT_NE(drawn, nullptr) << "the notepad shows no menu bar";
        ASSERT_NE(drawn->FindByCommand(command), nullptr) << "command " << command << " not on the notepad";
        notepad->EvCommand(command);
        platform.FlushDeletedWindows();
    }

    bool NotepadItemGreyed() const { return MenuBar().FindByCommand(cmd::Notepad)->greyed; }

    void ExpectChangedQuestion(const std::string& text, int answer)
    {
        platform.ExpectMessage(text, "File Changed", answer).WithIcon(TIcon::Question).WithButtons(
            TButtons::YesNoCancel);
    }

    static std::string FileText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace quil::test
