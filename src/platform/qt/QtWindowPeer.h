// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A core window on Qt: a top-level widget with the window's menu bar above
// a client area. The client area paints a graphics window's background and
// graphics, scrolls them with scroll bars of the window's ranges, and
// reports left clicks.

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "platform/qt/QtPeer.h"

class QVBoxLayout;

namespace quil {

class QtWindowPeer;

class ClientArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ClientArea(QtWindowPeer& peer);
    void Detach() { peer_ = nullptr; }
    // Scroll bars and picture from the window.
    void Sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QtWindowPeer* peer_;
};

class TopLevelWidget : public QWidget {
    Q_OBJECT
public:
    explicit TopLevelWidget(QtWindowPeer& peer);
    void Detach() { peer_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keys that neither the client area nor a control took.
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QtWindowPeer* peer_;
};

class QtWindowPeer : public QtPeer {
public:
    QtWindowPeer(QtPlatform& platform, TWindow& window);
    ~QtWindowPeer() override;

    TRect ClientRect() const override;
    void SetCaption(const std::string& caption) override;
    void MenuChanged() override;
    void ContentsChanged() override;
    void ControlChanged(int) override {}
    void EndModal(int) override {}

    QMenuBar* MenuBar() const { return bar_; }
    // Puts a widget of the window's own, such as an editor, in place of the
    // client area; the window takes it over.
    void ReplaceClientArea(QWidget* widget);
    ClientArea& Area() const { return *area_; }

private:
    // The picture's words for a screen reader.
    void DescribeContents();

    TopLevelWidget* top_;
    QVBoxLayout* layout_;
    ClientArea* area_;
    QWidget* client_;  // area_ or the widget put in its place
    QPointer<QMenuBar> bar_;
};

}  // namespace quil
