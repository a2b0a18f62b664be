// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtPeer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "platform/Dialog.h"
#include "platform/qt/NoteIcon.h"
#include "platform/qt/QtSystem.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Translation.h"
#include "resources/Icons.h"

namespace quil {

namespace {

bool IsRunModally(const TWindow& window)
{
    const auto* dialog = dynamic_cast<const TDialog*>(&window);
    return dialog && dialog->IsModal();
}

}  // namespace

// Tells its peer when the window's frame may have become known.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QtPeer& peer) : peer_(peer) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            peer_.LinkToOwner();
            if (peer_.focusOnShow_) {
                peer_.focusOnShow_ = false;
                peer_.widget_->activateWindow();
            }
        }
        if (event->type() == QEvent::WindowActivate)
            peer_.Activated();
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            peer_.FrameKnown();
        if (event->type() == QEvent::Move || event->type() == QEvent::WindowStateChange)
            peer_.KeepCaptionOnScreen();
        return false;
    }

private:
    QtPeer& peer_;
};

QtPeer::QtPeer(QtPlatform& platform, TWindow& window, QWidget* widget)
    : platform_(platform),
      window_(window),
      widget_(widget),
      guard_(std::make_unique<QObject>()),
      frameWatcher_(std::make_unique<FrameWatcher>(*this))
{
    widget_->installEventFilter(frameWatcher_.get());
}

QtPeer::~QtPeer()
{
    // Cut every route back into the core before the widget goes: hiding it
    // may still send events.
    guard_.reset();
    if (widget_)
        widget_->removeEventFilter(frameWatcher_.get());
    platform_.KillTimersOf(window_);
    platform_.ForgetPendingShow(this);
    if (widget_) {
        widget_->hide();
        // The widget may be inside one of its own event handlers right now.
        widget_->deleteLater();
    }
}

void QtPeer::Deliver(const std::function<void(TWindow&)>& call)
{
    TWindow& window = window_;
    platform_.Deliver([&] { call(window); });
}

void QtPeer::Realise()
{
    const TWindowStyle& style = window_.style;
    Qt::WindowFlags flags = widget_->windowFlags() & Qt::WindowType_Mask;
    if (!style.caption) {
        flags |= Qt::FramelessWindowHint | Qt::Tool;
    } else if (window_.Parent() && !IsRunModally(window_)) {
        // A window beside the main window (the collected items, the bench, a
        // picture) is a utility window, with no minimise box of its own: a
        // window manager minimises the windows it stands for together, so
        // that minimising one would take the whole program down with it.
        // It goes and comes back with the main window.
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.systemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.sizable && style.maximizeBox)
            flags |= Qt::WindowMaximizeButtonHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.systemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.sizable)
            flags |= style.maximizeBox ? Qt::WindowMinMaxButtonsHint : Qt::WindowMinimizeButtonHint;
    }
    if (window_.IsTopmost())
        flags |= Qt::WindowStaysOnTopHint;
    widget_->setWindowFlags(flags);
    if (style.icon == kNoteIcon)
        widget_->setWindowIcon(NoteIcon());
    widget_->setWindowTitle(Translated(context::kCaption, window_.Caption()));
    widget_->setEnabled(window_.IsEnabled());

    platform_.ShowLater(this);
}

void QtPeer::ShowAsCreated()
{
    if (!widget_->isVisible() && !ShowsItself() && window_.ShowState() != TShow::Hidden)
        Show(window_.ShowState());
}

void QtPeer::LinkToOwner()
{
    // A captionless topmost window (a start-up picture) stays above all by
    // itself; linked to its owner, a dialog the owner runs would block its
    // click, and the click would take the keyboard from the dialog.
    if (!window_.style.caption && window_.IsTopmost())
        return;
    QWidget* owner = QtPlatform::WidgetOf(window_.Parent());
    if (owner && widget_->windowHandle())
        widget_->windowHandle()->setTransientParent(NativeWindow(*owner));
}

void QtPeer::Activated()
{
    // Captionless pictures are left alone: no dialog blocks them.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == widget_->window() || !window_.style.caption)
        return;
    const QWindow* own = widget_->window()->windowHandle();
    if (own && modal->windowHandle() && modal->windowHandle()->isAncestorOf(own, QWindow::IncludeTransients))
        return;
    QPointer<QWidget> dialog(modal);
    QTimer::singleShot(0, modal, [dialog] {
        if (dialog && dialog == QApplication::activeModalWidget() && !dialog->isActiveWindow())
            dialog->activateWindow();
    });
}

void QtPeer::SetCaption(const std::string& caption)
{
    widget_->setWindowTitle(Translated(context::kCaption, caption));
}

void QtPeer::Show(TShow how)
{
    switch (how) {
    case TShow::Hidden:
        widget_->hide();
        return;
    case TShow::Maximized:
        // The window manager places a maximised window; centring it on an
        // earlier size would push its caption and menu bar off the screen.
        wantedCentre_.reset();
        if (!widget_->isVisible() && window_.style.sizable) {
            // Filled already, for a desktop without a window manager to do it.
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            widget_->move(area.topLeft());
            widget_->resize(area.size());
        }
        widget_->showMaximized();
        break;
    case TShow::Normal:
        if (widget_->isMaximized() || widget_->isMinimized())
            widget_->showNormal();
        else
            widget_->show();
        break;
    }
    // A window shown comes to the top, as a window made later would.
    RaiseWindow(*widget_);
}

void QtPeer::Enable(bool enabled)
{
    widget_->setEnabled(enabled);
}

void QtPeer::SetFocus()
{
    // While a dialog runs, the keyboard stays with it.
    QWidget* modal = QApplication::activeModalWidget();
    const QWindow* own = widget_->window()->windowHandle();
    // A window of the dialog's own (a finding's picture) takes the keyboard,
    // also before it is first shown and linked to the dialog.
    bool ownedByModal = false;
    for (const TWindow* owner = window_.Parent(); owner && modal && !ownedByModal; owner = owner->Parent())
        ownedByModal = QtPlatform::WidgetOf(owner) == modal;
    if (modal && modal != widget_->window() && !ownedByModal &&
        !(own && modal->windowHandle() && modal->windowHandle()->isAncestorOf(own, QWindow::IncludeTransients))) {
        modal->activateWindow();
        return;
    }
    if (!widget_->isVisible())
        focusOnShow_ = true;
    widget_->activateWindow();
    // The keyboard goes to a control that takes it, such as a list of the
    // window, rather than to the window itself, where the arrows do nothing.
    QWidget* last = widget_->focusWidget();
    if (last && last != widget_) {
        last->setFocus();
        return;
    }
    for (QWidget* w = widget_->nextInFocusChain(); w && w != widget_; w = w->nextInFocusChain()) {
        if (widget_->isAncestorOf(w) && w->isVisibleTo(widget_) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    widget_->setFocus();
}

void QtPeer::SetTopmost()
{
    if (widget_->windowFlags() & Qt::WindowStaysOnTopHint)
        return;
    const bool visible = widget_->isVisible();
    widget_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Changing the flags hides a shown window.
    if (visible)
        widget_->show();
    RaiseWindow(*widget_);
}

QMargins QtPeer::FrameMargins() const
{
    const QRect outer = widget_->frameGeometry();
    const QRect inner = widget_->geometry();
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    // Not framed yet (or no window manager): assume a caption bar only, the
    // same way in both directions so that Rect and Move agree.
    return window_.style.caption ? QMargins(0, CaptionBarHeight(), 0, 0) : QMargins();
}

void QtPeer::SetClientSize(const QSize& size)
{
    const QSize client(std::max(1, size.width()), std::max(1, size.height()));
    if (window_.style.sizable)
        widget_->resize(client);
    else
        widget_->setFixedSize(client);
}

void QtPeer::Move(const TRect& rect)
{
    const QMargins frame = FrameMargins();
    widget_->move(rect.x, rect.y);
    SetClientSize(QSize(rect.width - frame.left() - frame.right(), rect.height - frame.top() - frame.bottom()));
    const bool framed = widget_->frameGeometry() != widget_->geometry();
    if (framed || !window_.style.caption)
        wantedCentre_.reset();
    else
        wantedCentre_ = QRect(rect.x, rect.y, rect.width, rect.height).center();
}

void QtPeer::FrameKnown()
{
    if (!wantedCentre_ || !widget_->isVisible() || widget_->frameGeometry() == widget_->geometry())
        return;
    const QPoint shift = *wantedCentre_ - widget_->frameGeometry().center();
    wantedCentre_.reset();
    if (!shift.isNull())
        widget_->move(widget_->frameGeometry().topLeft() + shift);
}

void QtPeer::KeepCaptionOnScreen()
{
    if (window_.Parent() || !window_.style.caption || !widget_->isVisible() ||
        (widget_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = widget_->frameGeometry();
    const QPoint at(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width() + 1)),
                    std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height() + 1)));
    if (at != frame.topLeft())
        widget_->move(at);
}

TRect QtPeer::Rect() const
{
    const QMargins frame = FrameMargins();
    const QPoint at = widget_->frameGeometry().topLeft();
    return {at.x(), at.y(), widget_->width() + frame.left() + frame.right(),
            widget_->height() + frame.top() + frame.bottom()};
}

}  // namespace quil
