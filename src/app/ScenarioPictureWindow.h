// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scenario's own start-up picture: like the program's, but without a
// timer; a left click closes it, and so do Enter, Escape and Space.

#include "app/StartupWindows.h"

namespace quil {

class ScenarioPictureWindow : public StartupPictureWindow {
public:
    using StartupPictureWindow::StartupPictureWindow;

    void EvLeftButtonDown(int x, int y) override;
    void EvKeyDown(TKey key) override;

private:
    void Dismiss();
};

}  // namespace quil
