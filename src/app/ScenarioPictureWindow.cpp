// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ScenarioPictureWindow.h"

namespace quil {

void ScenarioPictureWindow::EvLeftButtonDown(int, int)
{
    Dismiss();
}

void ScenarioPictureWindow::EvKeyDown(TKey key)
{
    if (key != TKey::Other)
        Dismiss();
}

void ScenarioPictureWindow::Dismiss()
{
    TWindow* owner = Parent();
    CloseWindow();
    // The keyboard goes back to the field view rather than to nowhere.
    if (owner)
        owner->SetFocus();
}

}  // namespace quil
