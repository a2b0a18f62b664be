#pragma once
// What this system's windowing offers: the sizes of the window furniture in
// pixels, and bringing a window to the top.

class QWidget;

namespace quil {

int CaptionBarHeight();
int MenuBarHeight();
int ScrollBarExtent();

// Where the windowing has a stacking order at all.
void RaiseWindow(QWidget& window);

}  // namespace quil
