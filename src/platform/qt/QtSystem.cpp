// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtSystem.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/Place.h"

namespace quil {

namespace {

// Answers pixel-size questions from the application's style and controls where top-level windows
// stack and go. To hold a window above its owner, an event filter waits for the window's Show
// event, when its native window exists, and sets the transient parent there. The filter is a child
// of the window it watches, so it lives as long as that window.
class TransientLink : public QObject {
public:
    TransientLink(QWidget& window, QPointer<QWindow> owner) : QObject(&window), owner_(std::move(owner))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& window = static_cast<QWidget&>(*watched);
        // The QPointer turns null once the owner's native window is destroyed, so a later showing
        // sets no link to it.
        if (event->type() == QEvent::Show && owner_ && window.windowHandle())
            window.windowHandle()->setTransientParent(owner_);
        // False passes the event on, so the widget still handles its own showing.
        return false;
    }

private:
    QPointer<QWindow> owner_;
};

}  // namespace

int CaptionBarHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

int MenuBarHeight()
{
    // Measured on a real bar, as our windows show one.
    QMenuBar bar;
    // The size hint is worked out from the bar's entries, so the bar needs one.
    bar.addMenu(QStringLiteral("&File"));
    return bar.sizeHint().height();
}

int ScrollBarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void RaiseWindow(QWidget& window)
{
    // The offscreen platform of the tests has no stacking order.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        window.raise();
}

void KeepAbove(QWidget& window, QPointer<QWindow> owner)
{
    new TransientLink(window, std::move(owner));
}

QWindow* NativeWindow(QWidget& widget)
{
    // Asking for the id forces the native window into being; before that, windowHandle() may
    // return null.
    widget.winId();
    return widget.windowHandle();
}

// The inner call passes width and height as separate numbers and so reaches the core's overload,
// not this one.
QRect PlaceBeside(const QSize& size, const QRect& beside, const QRect& area)
{
    // The core's rule, so that help and pictures are placed alike.
    const TRect place = PlaceBeside(size.width(), size.height(),
                                    beside.isValid() ? TRect{beside.x(), beside.y(), beside.width(), beside.height()}
                                                     : TRect{},
                                    {area.x(), area.y(), area.width(), area.height()});
    return {place.x, place.y, place.width, place.height};
}

}  // namespace quil
