// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/CollectedItemsWindow.h"

#include "field/CollectedLists.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

// The session is kept by reference and read when the lists are filled, so it must still exist
// then.
CollectedItemsWindow::CollectedItemsWindow(TWindow* parent, const TraineeSession& session,
                                           std::function<void()> onClosed)
    : CentredDialog(parent, DialogTemplate(kCollectedItemsDialog)), session_(session), onClosed_(std::move(onClosed))
{
}

// Adds to the objects list only. New insects appear when the window is opened again and refilled.
void CollectedItemsWindow::AddObjectRow(const std::string& row)
{
    Control(kCollectedObjectsList)->AddString(row);
}

void CollectedItemsWindow::TransferIn()
{
    FillCollectedLists(*this, session_);
}

bool CollectedItemsWindow::HandleCommand(int commandId)
{
    // The close button is handled here; other commands go on to the base dialog.
    if (commandId == kCloseCollectedButton) {
        CloseWindow();
        return true;
    }
    return CentredDialog::HandleCommand(commandId);
}

void CollectedItemsWindow::EvDestroyed()
{
    // The callback may be empty, and calling an empty std::function would throw.
    if (onClosed_)
        onClosed_();
}

}  // namespace quil
