// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics/GWindow.h"

#include <algorithm>

namespace quil {

// Keeps the graphics, background colour and scroll state of a window and asks for a repaint after
// each change made through its methods. The scroll offset stays between 0 and its range.
TGWindow::TGWindow(TWindow* parent, std::string caption) : TWindow(parent, std::move(caption)) {}

void TGWindow::SetBackground(TColor colour)
{
    background = colour;
    Invalidate();
}

void TGWindow::ReplaceGraphics(std::vector<TGraphic> graphics)
{
    graphics_ = std::move(graphics);
    Invalidate();
}

void TGWindow::AddGraphic(TGraphic graphic)
{
    graphics_.push_back(std::move(graphic));
    Invalidate();
}

void TGWindow::SetScrollRanges(int horizontal, int vertical)
{
    horizontalRange_ = std::max(0, horizontal);
    verticalRange_ = std::max(0, vertical);
    style.horizontalScroll = horizontalRange_ > 0;
    style.verticalScroll = verticalRange_ > 0;
    // The old offset goes through the clamp again: at 300, with the range cut to 120, it lands on
    // 120.
    ScrollTo(scrollX_, scrollY_);
}

void TGWindow::ScrollTo(int x, int y)
{
    scrollX_ = std::clamp(x, 0, horizontalRange_);
    scrollY_ = std::clamp(y, 0, verticalRange_);
    Invalidate();
}

TRect TGWindow::ClientRect() const
{
    // Without a peer the initial size stands in.
    return Peer() ? Peer()->ClientRect() : TRect{0, 0, initialRect.width, initialRect.height};
}

}  // namespace quil
