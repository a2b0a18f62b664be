// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A loaded bitmap: its size for the core, its pixels for the platform.

#include <memory>

namespace quil {

struct TBitmap {
    int width = 0;
    int height = 0;
    std::shared_ptr<const void> native;  // the platform's image; opaque to the core
};

struct TColor {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    bool operator==(const TColor&) const = default;
};

}  // namespace quil
