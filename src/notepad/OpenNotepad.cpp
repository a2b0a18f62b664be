#include "notepad/OpenNotepad.h"

#include "app/QuilWindow.h"
#include "notepad/NotepadWindow.h"

namespace quil {

namespace {

void GreyNotepadItem(TMenu* bar, bool greyed)
{
    const int show = bar ? bar->FindByReducedText("Show") : -1;
    TMenu* popup = show >= 0 ? bar->PopupAt(show) : nullptr;
    const int at = popup ? popup->FindByReducedText(kNotepadItemText) : -1;
    if (at >= 0)
        popup->ItemAt(at)->greyed = greyed;
}

}  // namespace

void SetNotepadItemGreyed(QuilWindow& window, bool greyed)
{
    GreyNotepadItem(window.Menu(), greyed);
    GreyNotepadItem(window.savedFieldMenu.get(), greyed);
    window.DrawMenuBar();
}

void OpenNotepad(QuilWindow& window)
{
    auto* notepad = window.AdoptChild(std::make_unique<NotepadWindow>(&window, [&window] {
        window.notepadOpen = 0;
        SetNotepadItemGreyed(window, false);
    }));
    if (!notepad->Create()) {
        notepad->Destroy();
        return;
    }
    window.notepadOpen = 1;
    SetNotepadItemGreyed(window, true);
}

}  // namespace quil
