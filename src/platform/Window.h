// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window of our window-system layer. The core object holds the state
// (caption, menu, style, children); its peer realises it on the platform and
// routes input back as Ev... calls.

#include <memory>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/Platform.h"

namespace quil {

struct TRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TRect&) const = default;
};

struct TWindowStyle {
    bool popup = false;       // a top-level window of its own, not a child control
    bool caption = true;      // caption bar
    bool systemMenu = true;
    bool sizable = true;
    bool maximizeBox = true;
    bool visible = true;
    bool horizontalScroll = false;
    bool verticalScroll = false;
    int icon = 0;  // icon resource; 0 for the program's own
};

enum class TShow { Normal, Maximized, Hidden };

// The keys a window without controls answers.
enum class TKey { Enter, Escape, Space, Other };

class TWindowPeer {
public:
    virtual ~TWindowPeer() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Show(TShow how) = 0;
    virtual void Enable(bool enabled) = 0;
    virtual void SetFocus() = 0;
    virtual void SetTopmost() = 0;
    virtual void Move(const TRect& rect) = 0;
    virtual TRect Rect() const = 0;        // outer rectangle on the screen
    virtual TRect ClientRect() const = 0;  // client area, origin 0,0
    virtual void MenuChanged() = 0;       // rebuild the menu bar from the window's menu
    virtual void ContentsChanged() = 0;   // repaint: graphics, scroll ranges and position
    virtual void ControlChanged(int controlId) = 0;  // dialogs: a control's state changed
    virtual void EndModal(int result) = 0;           // dialogs run by ExecuteDialog
};

class TWindow {
public:
    TWindow(TWindow* parent, std::string caption);
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;
    virtual ~TWindow();

    // Makes the platform window and runs SetupWindow. False when it cannot be made.
    bool Create();
    bool IsCreated() const { return peer_ != nullptr; }

    // Asks CanClose, then destroys the window.
    void CloseWindow();
    // Destroys the platform window and the children; a child also leaves its
    // parent, which deletes it once control is back in the message loop.
    void Destroy();
    virtual bool CanClose();

    // Children owned by this window (modeless windows, picture windows).
    TWindow* AdoptChild(std::unique_ptr<TWindow> child);
    void ShutDownChildren();
    bool ChildrenCanClose();
    const std::vector<std::unique_ptr<TWindow>>& Children() const { return children_; }
    TWindow* Parent() const { return parent_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TMenu* Menu() const { return menu_.get(); }
    // Installs a new menu bar and hands back the old one.
    std::unique_ptr<TMenu> SetMenu(std::unique_ptr<TMenu> menu);
    void DrawMenuBar();

    void Show(TShow how);
    TShow ShowState() const { return show_; }
    void EnableWindow(bool enabled);
    bool IsEnabled() const { return enabled_; }
    void SetFocus();
    void SetTopmost();
    bool IsTopmost() const { return topmost_; }
    void MoveWindow(const TRect& rect);
    TRect WindowRect() const;
    void CentreOnScreen();

    TWindowStyle style;
    TRect initialRect;  // where and how big the window is made
    // What the window's picture shows, in words, for a trainee who cannot
    // see it; empty when it shows none. Set before the window is made, or
    // followed by Invalidate.
    std::string description;

    // Input routed back from the platform.
    void EvCommand(int commandId);
    virtual void EvTimer(int timerId);
    virtual void EvLeftButtonDown(int x, int y);
    virtual void EvKeyDown(TKey key);
    // Close box or system menu: asks CanClose first. Ignored by a window
    // without a close box (no system menu).
    virtual void EvClose();

    TWindowPeer* Peer() const { return peer_.get(); }

protected:
    virtual void SetupWindow();
    // Fixed commands of this window; false when it has none for the id.
    virtual bool HandleCommand(int commandId);
    // Where unhandled commands go.
    virtual void DefCommandProc(int commandId);
    // Runs at the end of Destroy, once the platform window is gone.
    virtual void EvDestroyed() {}
    void Invalidate();

private:
    void ReleaseChild(TWindow* child);

    TWindow* parent_;
    std::string caption_;
    std::unique_ptr<TMenu> menu_;
    std::unique_ptr<TWindowPeer> peer_;
    std::vector<std::unique_ptr<TWindow>> children_;
    TShow show_ = TShow::Hidden;
    bool enabled_ = true;
    bool topmost_ = false;
};

}  // namespace quil
