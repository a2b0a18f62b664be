// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What this system's windowing offers: the sizes of the window furniture in
// pixels, and bringing a window to the top.

#include <QPointer>
#include <QRect>

class QWidget;
class QWindow;

namespace quil {

int CaptionBarHeight();
int MenuBarHeight();
int ScrollBarExtent();

// Where the windowing has a stacking order at all.
void RaiseWindow(QWidget& window);

// Makes a window stay above its owner from its next showing on; the link
// can be made only once the native window exists, just before it is shown.
void KeepAbove(QWidget& window, QPointer<QWindow> owner);
// The native window of a widget, made now if need be.
QWindow* NativeWindow(QWidget& widget);

// Where a window of this size goes so that it covers nothing of `beside`:
// to its right, its left, below or above it, whichever first fits in the
// area; else, or without `beside`, in the area's middle.
QRect PlaceBeside(const QSize& size, const QRect& beside, const QRect& area);

}  // namespace quil
