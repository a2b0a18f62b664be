// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Window.h"

#include <algorithm>

namespace quil {

TWindow::TWindow(TWindow* parent, std::string caption) : parent_(parent), caption_(std::move(caption)) {}

// Children go while this window's peer still exists. Plain deletion calls neither EvDestroyed nor
// ReleaseChild; those belong to Destroy.
TWindow::~TWindow()
{
    children_.clear();
    peer_.reset();
}

// Calling it again on a created window returns true without running SetupWindow a second time.
bool TWindow::Create()
{
    if (peer_)
        return true;
    peer_ = Platform().CreatePeer(*this);
    if (!peer_)
        return false;
    if (style.visible)
        show_ = TShow::Normal;
    // Runs only after peer_ is set, so an override can already reach the platform window through
    // Peer().
    SetupWindow();
    return true;
}

void TWindow::SetupWindow() {}

bool TWindow::CanClose()
{
    return ChildrenCanClose();
}

// A child without a peer has nothing to ask and counts as willing. The first refusal ends the
// search, so later children are not asked; with no children the answer is true.
bool TWindow::ChildrenCanClose()
{
    return std::all_of(children_.begin(), children_.end(),
                       [](const auto& child) { return !child->IsCreated() || child->CanClose(); });
}

void TWindow::CloseWindow()
{
    if (CanClose())
        Destroy();
}

void TWindow::EvClose()
{
    // A window without a close box stays, whatever the window manager asks.
    if (!style.systemMenu)
        return;
    CloseWindow();
}

// ReleaseChild comes last because it gives up the parent's ownership of this object. DeleteLater
// then keeps the object alive until FlushDeletedWindows, so handlers still on the stack can return
// into it. Without a peer EvDestroyed is skipped, but the child still leaves its parent.
void TWindow::Destroy()
{
    ShutDownChildren();
    const bool wasCreated = peer_ != nullptr;
    peer_.reset();
    show_ = TShow::Hidden;
    if (wasCreated)
        EvDestroyed();
    if (parent_)
        parent_->ReleaseChild(this);
}

// Resetting parent_ matters: Destroy finds its owner through it, and the loop in ShutDownChildren
// ends only because each child takes itself out of this list.
TWindow* TWindow::AdoptChild(std::unique_ptr<TWindow> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

void TWindow::ReleaseChild(TWindow* child)
{
    auto found = std::find_if(children_.begin(), children_.end(),
                              [child](const auto& owned) { return owned.get() == child; });
    if (found == children_.end())
        return;  // not owned by us, e.g. a modal dialog on the stack
    // Moved out before the erase, which would otherwise delete the window in the middle of its own
    // Destroy.
    auto released = std::move(*found);
    children_.erase(found);
    Platform().DeleteLater(std::move(released));
}

void TWindow::ShutDownChildren()
{
    // Destroying a child removes it from children_.
    while (!children_.empty())
        children_.back()->Destroy();
}

void TWindow::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (peer_)
        peer_->SetCaption(caption_);
}

std::unique_ptr<TMenu> TWindow::SetMenu(std::unique_ptr<TMenu> menu)
{
    auto old = std::move(menu_);
    menu_ = std::move(menu);
    if (peer_)
        peer_->MenuChanged();
    return old;
}

void TWindow::DrawMenuBar()
{
    if (peer_)
        peer_->MenuChanged();
}

void TWindow::Show(TShow how)
{
    show_ = how;
    if (peer_)
        peer_->Show(how);
}

void TWindow::EnableWindow(bool enabled)
{
    enabled_ = enabled;
    if (peer_)
        peer_->Enable(enabled);
}

void TWindow::SetFocus()
{
    if (peer_)
        peer_->SetFocus();
}

void TWindow::SetTopmost()
{
    topmost_ = true;
    if (peer_)
        peer_->SetTopmost();
}

void TWindow::MoveWindow(const TRect& rect)
{
    initialRect = rect;
    if (peer_)
        peer_->Move(rect);
}

TRect TWindow::WindowRect() const
{
    return peer_ ? peer_->Rect() : initialRect;
}

// Keeps the size and moves only the corner: a 400 by 300 window on an 800 by 600 screen lands at
// 200,150.
void TWindow::CentreOnScreen()
{
    const TScreenMetrics metrics = Platform().ScreenMetrics();
    TRect rect = WindowRect();
    rect.x = (metrics.screenWidth - rect.width) / 2;
    rect.y = (metrics.screenHeight - rect.height) / 2;
    MoveWindow(rect);
}

void TWindow::Invalidate()
{
    if (peer_)
        peer_->ContentsChanged();
}

void TWindow::EvCommand(int commandId)
{
    if (!HandleCommand(commandId))
        DefCommandProc(commandId);
}

bool TWindow::HandleCommand(int)
{
    return false;
}

void TWindow::DefCommandProc(int) {}

void TWindow::EvTimer(int) {}

void TWindow::EvLeftButtonDown(int, int) {}

void TWindow::EvKeyDown(TKey) {}

}  // namespace quil
