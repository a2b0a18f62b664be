// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtWindowPeer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

#include "graphics/GWindow.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/QtBitmap.h"
#include "platform/qt/QtSystem.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Translation.h"

namespace quil {

namespace {

// Size of a window made without one.
constexpr QSize kDefaultClientSize(640, 480);

void SyncScrollBar(QScrollBar& bar, int range, int position, int page)
{
    const QSignalBlocker blocker(bar);
    bar.setRange(0, range);
    bar.setSingleStep(1);
    bar.setPageStep(std::max(1, page));
    bar.setValue(position);
}

}  // namespace

// --- ClientArea ---

ClientArea::ClientArea(QtWindowPeer& peer) : peer_(&peer)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ClientArea::Sync()
{
    if (!peer_)
        return;
    const TWindowStyle& style = peer_->Window().style;
    setHorizontalScrollBarPolicy(style.horizontalScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(style.verticalScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (const auto* graphics = dynamic_cast<const TGWindow*>(&peer_->Window())) {
        SyncScrollBar(*horizontalScrollBar(), graphics->HorizontalRange(), graphics->ScrollX(), viewport()->width());
        SyncScrollBar(*verticalScrollBar(), graphics->VerticalRange(), graphics->ScrollY(), viewport()->height());
    }
    viewport()->update();
}

void ClientArea::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const auto* graphics = peer_ ? dynamic_cast<const TGWindow*>(&peer_->Window()) : nullptr;
    if (!graphics) {
        painter.fillRect(viewport()->rect(), palette().window());
        return;
    }
    const TColor colour = graphics->background;
    painter.fillRect(viewport()->rect(), QColor(colour.red, colour.green, colour.blue));
    const QPoint scrolled(graphics->ScrollX(), graphics->ScrollY());
    for (const TGraphic& graphic : graphics->Graphics()) {
        if (const QImage* image = ImageOf(graphic.bitmap))
            painter.drawImage(QPoint(graphic.x, graphic.y) - scrolled, *image);
    }
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !peer_)
        return;
    const QPoint at = event->position().toPoint();
    peer_->Deliver([at](TWindow& window) { window.EvLeftButtonDown(at.x(), at.y()); });
}

void ClientArea::scrollContentsBy(int, int)
{
    if (!peer_)
        return;
    const int x = horizontalScrollBar()->value();
    const int y = verticalScrollBar()->value();
    peer_->Deliver([x, y](TWindow& window) {
        if (auto* graphics = dynamic_cast<TGWindow*>(&window))
            graphics->ScrollTo(x, y);
    });
}

// --- TopLevelWidget ---

TopLevelWidget::TopLevelWidget(QtWindowPeer& peer) : QWidget(nullptr, Qt::Window), peer_(&peer) {}

void TopLevelWidget::closeEvent(QCloseEvent* event)
{
    // The core decides whether and when the window goes.
    event->ignore();
    if (peer_)
        peer_->Deliver([](TWindow& window) { window.EvClose(); });
}

namespace {

// Alt and a letter that two menus of the bar share ("&Action" and "&Ask"):
// left to the shortcuts, one press opens the one and the next the other.
bool SharedMenuLetter(QtWindowPeer* peer, const QKeyEvent& event)
{
    QMenuBar* bar = peer ? peer->MenuBar() : nullptr;
    return bar && MenusForAltKey(*bar, event) > 1;
}

}  // namespace

bool TopLevelWidget::event(QEvent* event)
{
    // A shared letter comes back as a key press, which opens the first of
    // its menus every time.
    if (event->type() == QEvent::ShortcutOverride && SharedMenuLetter(peer_, *static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TopLevelWidget::keyPressEvent(QKeyEvent* event)
{
    if (SharedMenuLetter(peer_, *event)) {
        OpenMenuForAltKey(*peer_->MenuBar(), *event);
        return;
    }
    TKey key = TKey::Other;
    if (event->modifiers() & ~Qt::KeypadModifier) {
        // Alt, Ctrl and Shift combinations belong to the menu bar and shortcuts.
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        key = TKey::Enter;
    } else if (event->key() == Qt::Key_Escape) {
        key = TKey::Escape;
    } else if (event->key() == Qt::Key_Space) {
        key = TKey::Space;
    }
    if (key == TKey::Other || !peer_) {
        QWidget::keyPressEvent(event);
        return;
    }
    peer_->Deliver([key](TWindow& window) { window.EvKeyDown(key); });
}

// --- QtWindowPeer ---

QtWindowPeer::QtWindowPeer(QtPlatform& platform, TWindow& window)
    : QtPeer(platform, window, new TopLevelWidget(*this)),
      top_(static_cast<TopLevelWidget*>(Widget())),
      layout_(new QVBoxLayout(top_)),
      area_(new ClientArea(*this)),
      client_(area_)
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(area_);
    Realise();
    if (window.Menu())
        MenuChanged();
    TRect rect = window.initialRect;
    if (rect.width <= 0 || rect.height <= 0) {
        rect.width = kDefaultClientSize.width();
        rect.height = kDefaultClientSize.height();
    }
    Move(rect);
    ContentsChanged();
}

QtWindowPeer::~QtWindowPeer()
{
    top_->Detach();
    area_->Detach();
}

TRect QtWindowPeer::ClientRect() const
{
    if (top_->isVisible()) {
        const QSize size = client_ == area_ ? area_->viewport()->size() : client_->size();
        return {0, 0, size.width(), size.height()};
    }
    // Not laid out before it is shown: what the layout will leave.
    QSize size = top_->size();
    if (bar_)
        size.rheight() -= bar_->heightForWidth(size.width());
    if (window_.style.verticalScroll)
        size.rwidth() -= ScrollBarExtent();
    if (window_.style.horizontalScroll)
        size.rheight() -= ScrollBarExtent();
    return {0, 0, std::max(0, size.width()), std::max(0, size.height())};
}

void QtWindowPeer::ReplaceClientArea(QWidget* widget)
{
    // The layout hands back the old widget's item for us to delete.
    std::unique_ptr<QLayoutItem>(layout_->replaceWidget(client_, widget));
    client_->hide();
    client_ = widget;
}

void QtWindowPeer::MenuChanged()
{
    if (bar_) {
        layout_->setMenuBar(nullptr);
        bar_->hide();
        // Out of the window at once, so that a screen reader never finds an
        // old bar beside the new one while a nested loop defers the delete.
        bar_->setParent(nullptr);
        bar_->deleteLater();
        bar_ = nullptr;
    }
    const TMenu* menu = window_.Menu();
    if (!menu)
        return;
    bar_ = BuildMenuBar(*menu, Guard(), [this](int command) {
        Deliver([command](TWindow& window) { window.EvCommand(command); });
    });
    layout_->setMenuBar(bar_);
}

void QtWindowPeer::SetCaption(const std::string& caption)
{
    QtPeer::SetCaption(caption);
    DescribeContents();
}

void QtWindowPeer::ContentsChanged()
{
    area_->Sync();
    DescribeContents();
}

void QtWindowPeer::DescribeContents()
{
    // A window without a caption (the start-up pictures) is named by what
    // it shows.
    const QString description = Translated(context::kCaption, window_.description);
    const QString caption = top_->windowTitle();
    DescribePicture(*area_, caption.isEmpty() ? description : caption, description);
    if (caption.isEmpty() && top_->accessibleName() != description)
        top_->setAccessibleName(description);
}

}  // namespace quil
