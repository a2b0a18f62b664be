// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtSystem.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quil {

namespace {

class TransientLink : public QObject {
public:
    TransientLink(QWidget& window, QPointer<QWindow> owner) : QObject(&window), owner_(std::move(owner))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() == QEvent::Show && owner_ && window.windowHandle())
            window.windowHandle()->setTransientParent(owner_);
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
    widget.winId();
    return widget.windowHandle();
}

QRect PlaceBeside(const QSize& size, const QRect& beside, const QRect& area)
{
    QRect place(QPoint(), size);
    place.moveCenter(area.center());
    if (!beside.isValid())
        return place;
    // Level with it where the area allows, else as near as it does.
    auto within = [](int at, int length, int from, int to) {
        return std::clamp(at, from, std::max(from, to - length + 1));
    };
    const int top = within(beside.top(), size.height(), area.top(), area.bottom());
    const int left = within(beside.left(), size.width(), area.left(), area.right());
    const QRect candidates[] = {
        {QPoint(beside.right() + 1, top), size},
        {QPoint(beside.left() - size.width(), top), size},
        {QPoint(left, beside.bottom() + 1), size},
        {QPoint(left, beside.top() - size.height()), size},
    };
    for (const QRect& candidate : candidates)
        if (area.contains(candidate))
            return candidate;
    return place;
}

}  // namespace quil
