// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notepad/OpenNotepad.h"

#include "notepad/NotepadWindow.h"
#include "session/CaseState.h"

namespace quil {

namespace {

// Opens a notepad as a child of the host's window and keeps the menu item in step with it.
// OpenNotepad sets the open flag and greys the item; the callback it hands to the window undoes
// both on closing. Both menu bars go through the same helper, which does nothing when the bar, the
// popup or the item is not found.
void GreyNotepadItem(TMenu* bar, bool greyed)
{
    const int show = bar ? bar->FindByReducedText("Show") : -1;
    TMenu* popup = show >= 0 ? bar->PopupAt(show) : nullptr;
    const int at = popup ? popup->FindByReducedText(kNotepadItemText) : -1;
    if (at >= 0)
        popup->ItemAt(at)->greyed = greyed;
}

}  // namespace

void SetNotepadItemGreyed(CaseHost& host, bool greyed)
{
    TWindow& window = host.Window();
    GreyNotepadItem(window.Menu(), greyed);
    GreyNotepadItem(host.Case().savedFieldMenu.get(), greyed);
    window.DrawMenuBar();
}

void OpenNotepad(CaseHost& host)
{
    TWindow& window = host.Window();
    // The callback holds the host by reference, so the host must outlive the notepad.
    auto* notepad = window.AdoptChild(std::make_unique<NotepadWindow>(&window, [&host] {
        host.Case().notepadOpen = false;
        SetNotepadItemGreyed(host, false);
    }));
    // A failed creation returns before the flag and the greying, so the item stays usable.
    if (!notepad->Create()) {
        notepad->Destroy();
        return;
    }
    host.Case().notepadOpen = true;
    SetNotepadItemGreyed(host, true);
}

}  // namespace quil
