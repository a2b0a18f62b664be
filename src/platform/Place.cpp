// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Place.h"

#include <algorithm>

namespace quil {

namespace {

bool Contains(const TRect& area, const TRect& rect)
{
    return rect.x >= area.x && rect.y >= area.y && rect.x + rect.width <= area.x + area.width &&
           rect.y + rect.height <= area.y + area.height;
}

// As near to `at` as keeps [at, at + length) within [from, from + room); the
// start wins when it does not fit at all.
int Within(int at, int length, int from, int room)
{
    return std::clamp(at, from, std::max(from, from + room - length));
}

}  // namespace

TRect PictureArea(const TScreenMetrics& metrics)
{
    // What the full-screen client area lacks of the screen's height is the
    // main window's caption, menu bar and frame, and any panel.
    const int top = std::max(0, metrics.screenHeight - metrics.fullScreenClientHeight);
    return {0, top, metrics.screenWidth, metrics.screenHeight - top};
}

TRect PlaceBeside(int width, int height, const TRect& beside, const TRect& area)
{
    const TRect centred{Within(area.x + (area.width - width) / 2, width, area.x, area.width),
                        Within(area.y + (area.height - height) / 2, height, area.y, area.height), width,
                        height};
    if (beside.width <= 0 || beside.height <= 0)
        return centred;
    const int top = Within(beside.y, height, area.y, area.height);
    const int left = Within(beside.x, width, area.x, area.width);
    const TRect candidates[] = {
        {beside.x + beside.width, top, width, height},
        {beside.x - width, top, width, height},
        {left, beside.y + beside.height, width, height},
        {left, beside.y - height, width, height},
    };
    for (const TRect& candidate : candidates)
        if (Contains(area, candidate))
            return candidate;
    return centred;
}

}  // namespace quil
