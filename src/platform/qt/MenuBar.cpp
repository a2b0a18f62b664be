// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/MenuBar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>

#include <vector>

#include "platform/Menu.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Translation.h"

namespace quil {

namespace {

using CommandHandler = std::function<void(int)>;

// Adds the items of one menu level to a menu or to the bar itself.
template <class Target>
void AddItems(Target& target, const TMenu& menu, QObject* context, const CommandHandler& onCommand)
{
    for (int position = 0; position < menu.ItemCount(); ++position) {
        const TMenuItem& item = *menu.ItemAt(position);
        if (item.separator) {
            target.addSeparator();
        } else if (item.IsPopup()) {
            QMenu* popup = target.addMenu(Translated(context::kMenu, item.text));
            popup->setEnabled(!item.greyed);
            AddItems(*popup, *item.popup, context, onCommand);
        } else {
            QAction* action = target.addAction(Translated(context::kMenu, item.text));
            action->setEnabled(!item.greyed);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            const int command = item.command;
            const bool checked = item.checked;
            // Queued: the command runs after the menu has finished with the
            // click, so that it may rebuild this very bar. The check mark is
            // the core's to change, not the click's.
            QObject::connect(action, &QAction::triggered, context, [=] {
                action->setChecked(checked);
                QMetaObject::invokeMethod(context, [onCommand, command] { onCommand(command); },
                                          Qt::QueuedConnection);
            });
        }
    }
}

std::vector<QAction*> MenusFor(const QMenuBar& bar, const QKeyEvent& event)
{
    std::vector<QAction*> menus;
    if (event.modifiers() != Qt::AltModifier || event.key() < Qt::Key_A || event.key() > Qt::Key_Z)
        return menus;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    for (QAction* action : bar.actions()) {
        if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == wanted)
            menus.push_back(action);
    }
    return menus;
}

}  // namespace

int MenusForAltKey(const QMenuBar& bar, const QKeyEvent& event)
{
    return static_cast<int>(MenusFor(bar, event).size());
}

QAction* OpenMenuForAltKey(QMenuBar& bar, const QKeyEvent& event)
{
    const std::vector<QAction*> menus = MenusFor(bar, event);
    if (menus.empty())
        return nullptr;
    QAction* action = menus.front();
    bar.setActiveAction(action);
    // Down, as a trainee would press it: the first item becomes current the
    // keyboard's way, so that Right opens its submenu rather than the next menu.
    if (QMenu* menu = action->menu(); menu && menu->isVisible()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
    return action;
}

namespace {

// While the bar itself has the keyboard (after Escape from one of its
// menus), Alt and a shared letter would open the next menu of that letter;
// it opens the first, as from the window.
class SharedLetterFilter : public QObject {
public:
    explicit SharedLetterFilter(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (MenusForAltKey(bar_, key) < 2)
            return false;
        if (event->type() == QEvent::KeyPress)
            OpenMenuForAltKey(bar_, key);
        event->accept();
        return true;
    }

private:
    QMenuBar& bar_;
};

}  // namespace

QMenuBar* BuildMenuBar(const TMenu& menu, QObject* context, std::function<void(int)> onCommand)
{
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    bar->installEventFilter(new SharedLetterFilter(*bar));
    AddItems(*bar, menu, context, onCommand);
    return bar;
}

}  // namespace quil
