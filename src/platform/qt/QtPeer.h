// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What windows and dialogs share on Qt: one top-level widget per core
// window, its flags from the window's style, its owner as transient parent,
// and geometry in the core's terms (outer rectangle, frame included).
// The core window is the source of truth; the widget only shows it.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "platform/Window.h"
#include "platform/qt/QtPlatform.h"

namespace quil {

class QtPeer : public TWindowPeer {
public:
    QtPeer(QtPlatform& platform, TWindow& window, QWidget* widget);
    ~QtPeer() override;

    QWidget* Widget() const { return widget_; }
    TWindow& Window() const { return window_; }

    void SetCaption(const std::string& caption) override;
    void Show(TShow how) override;
    void Enable(bool enabled) override;
    void SetFocus() override;
    void SetTopmost() override;
    void Move(const TRect& rect) override;
    TRect Rect() const override;

    // The first showing of a window made visible: once control is back in
    // an event loop, or before a modal loop starts so that the modal window
    // comes out on top.
    void ShowAsCreated();

    // Runs a core call on the window from one of the widget's events; the
    // call may destroy the window and with it this peer.
    void Deliver(const std::function<void(TWindow&)>& call);


protected:
    // A window that its own modal loop shows, rather than its creation.
    virtual bool ShowsItself() const { return false; }
    // Flags from the style; a window the core wants visible appears once
    // control is back in an event loop, after its set-up has placed it.
    void Realise();
    // Fixed for windows that cannot be sized.
    void SetClientSize(const QSize& size);
    // Context for connections and deferred calls: gone with the peer.
    QObject* Guard() const { return guard_.get(); }
    QtPlatform& platform_;
    TWindow& window_;

private:
    friend class FrameWatcher;
    QMargins FrameMargins() const;
    // The real frame is known only once the window is on the screen: then
    // the window is moved so that its outer rectangle has the centre the
    // core gave it.
    void FrameKnown();
    // The main window, restored from maximised by the window manager, may
    // come back with its caption above the screen: brought back onto it.
    void KeepCaptionOnScreen();
    // Makes the owner's widget this one's transient parent as it is shown,
    // so that it stays above its owner and modal loops block the right
    // windows.
    void LinkToOwner();
    // A window that a running dialog blocks was given the keyboard (by the
    // window manager, or by a menu closing): the dialog takes it back.
    void Activated();

    QPointer<QWidget> widget_;
    std::unique_ptr<QObject> guard_;
    std::unique_ptr<QObject> frameWatcher_;
    std::optional<QPoint> wantedCentre_;
    bool focusOnShow_ = false;  // SetFocus came before the first showing
};

}  // namespace quil
