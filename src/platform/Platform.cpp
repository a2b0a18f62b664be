// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Platform.h"

#include <cassert>

#include "platform/Window.h"

namespace quil {

namespace {
TPlatform* currentPlatform = nullptr;
}

TPlatform& Platform()
{
    assert(currentPlatform && "no platform installed");
    return *currentPlatform;
}

void SetPlatform(TPlatform* platform)
{
    currentPlatform = platform;
}

void TPlatform::DeleteLater(std::unique_ptr<TWindow> window)
{
    graveyard_.push_back(std::move(window));
}

void TPlatform::FlushDeletedWindows()
{
    // Deleting a window may bury its own children; keep going until empty.
    while (!graveyard_.empty()) {
        auto buried = std::move(graveyard_);
        buried.clear();
    }
}

int ShowMessage(TWindow* owner, const std::string& text, const std::string& caption, TIcon icon,
                TButtons buttons)
{
    return Platform().MessageBox(owner, text, caption, icon, buttons);
}

}  // namespace quil
