// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hourglass for as long as this object lives, whichever way the scope is
// left.

#include "platform/Platform.h"

namespace quil {

class TWaitCursor {
public:
    TWaitCursor() { Platform().SetWaitCursor(true); }
    ~TWaitCursor() { Platform().SetWaitCursor(false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace quil
