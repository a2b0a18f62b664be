// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A graphics window: keeps a list of graphic objects (bitmaps at positions)
// over a solid background and draws them on repaint; its contents scroll by
// whole pixels within set ranges.

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Window.h"

namespace quil {

struct TGraphic {
    TBitmap bitmap;
    int x = 0;
    int y = 0;
};

class TGWindow : public TWindow {
public:
    TGWindow(TWindow* parent, std::string caption);

    TColor background{255, 255, 255};
    void SetBackground(TColor colour);

    const std::vector<TGraphic>& Graphics() const { return graphics_; }
    void ReplaceGraphics(std::vector<TGraphic> graphics);
    void AddGraphic(TGraphic graphic);

    // Scrolling: ranges 0 means no scroll bar in that direction.
    void SetScrollRanges(int horizontal, int vertical);
    int HorizontalRange() const { return horizontalRange_; }
    int VerticalRange() const { return verticalRange_; }
    void ScrollTo(int x, int y);
    int ScrollX() const { return scrollX_; }
    int ScrollY() const { return scrollY_; }

    // The client area's size as the platform reports it.
    TRect ClientRect() const;

private:
    std::vector<TGraphic> graphics_;
    int horizontalRange_ = 0;
    int verticalRange_ = 0;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

}  // namespace quil
