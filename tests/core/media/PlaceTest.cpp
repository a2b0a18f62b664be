// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Place.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// Checks the arithmetic that finds the screen area for pictures and a place in it beside a dialog,
// with plain rectangles and no window. Overlap is the tests' own measure of whether a place covers
// the dialog. It counts rectangles that merely share an edge as apart, which a picture starting
// exactly at the dialog's right edge needs.
bool Overlap(const TRect& a, const TRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(PictureArea, StartsBelowTheMainWindowsMenuBar)
{
    TScreenMetrics metrics;
    metrics.screenWidth = 1024;
    metrics.screenHeight = 768;
    metrics.fullScreenClientHeight = 700;
    // The area starts at 768 - 700 = 68. With 900 below, the same sum would give -132, above the
    // screen.
    EXPECT_EQ(PictureArea(metrics), (TRect{0, 68, 1024, 700}));
    metrics.fullScreenClientHeight = 900;  // nonsense metrics give the whole screen
    EXPECT_EQ(PictureArea(metrics), (TRect{0, 0, 1024, 768}));
}

TEST(PlaceBeside, BesideTheDialogWhereTheScreenAllowsElseCentred)
{
    // The sides are tried in the order right, left, below, above. Pushed up: the area ends at 47 +
    // 553 = 600, so y is 600 - 139 = 461. Centred beside nothing: (640 - 400) / 2 = 120 and 47 +
    // (433 - 300) / 2 = 113, rounded down.
    const struct {
        const char* what;
        TRect area;
        TRect dialog;
        int width;
        int height;
        TRect expected;
    } cases[] = {
        {"right, level with the dialog", {0, 47, 800, 553}, {100, 150, 300, 200}, 200, 139, {400, 150, 200, 139}},
        {"right, pushed up to stay on the screen", {0, 47, 800, 553}, {100, 500, 300, 80}, 200, 139, {400, 461, 200, 139}},
        {"right, never above the menu bar", {0, 47, 800, 553}, {100, 10, 300, 100}, 200, 139, {400, 47, 200, 139}},
        {"left when the right lacks room", {0, 47, 800, 553}, {400, 150, 300, 200}, 300, 139, {100, 150, 300, 139}},
        {"below when neither side has room", {0, 47, 800, 553}, {200, 60, 400, 200}, 500, 139, {200, 260, 500, 139}},
        {"above when below lacks room", {0, 47, 800, 553}, {200, 400, 400, 200}, 500, 139, {200, 261, 500, 139}},
        {"a larger screen holds it right", {0, 68, 1920, 1012}, {810, 390, 300, 300}, 640, 480, {1110, 390, 640, 480}},
        {"centred when nothing beside fits", {0, 47, 640, 433}, {170, 100, 300, 300}, 400, 300, {120, 113, 400, 300}},
        {"centred when there is no dialog", {0, 47, 800, 553}, {}, 200, 139, {300, 254, 200, 139}},
        {"too large: its corner stays below the menu bar", {0, 47, 640, 433}, {}, 1000, 500, {0, 47, 1000, 500}},
        {"area not at the origin", {100, 50, 600, 400}, {120, 60, 200, 100}, 300, 200, {320, 60, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TRect place = PlaceBeside(c.width, c.height, c.dialog, c.area);
        EXPECT_EQ(place, c.expected);
        EXPECT_GE(place.y, c.area.y) << "it covers the menu bar";
        // An empty dialog gives the centred place. A result equal to it is taken as centred and
        // may cover the dialog.
        const bool fitsBeside = place != PlaceBeside(c.width, c.height, {}, c.area);
        if (fitsBeside)
            EXPECT_FALSE(Overlap(place, c.dialog)) << "it covers the dialog";
    }
}

}  // namespace
}  // namespace quil
