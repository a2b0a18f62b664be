// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's menu bar rebuilt from its menu tree: items, states, popups and
// separators as the tree has them, chosen commands reaching the window, and
// the bar's menus opened from a modeless window beside it.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "ControlsDialog.h"
#include "QtTestSupport.h"
#include "platform/qt/QtWindowPeer.h"

namespace quil::testing {
namespace {

class CommandWindow : public TWindow {
public:
    CommandWindow() : TWindow(nullptr, "Menus") { initialRect = {0, 0, 400, 300}; }
    std::vector<int> commands;
    std::function<void(int)> onCommand;

protected:
    bool HandleCommand(int commandId) override
    {
        commands.push_back(commandId);
        if (onCommand)
            onCommand(commandId);
        return true;
    }
};

std::unique_ptr<TMenu> FieldMenu()
{
    auto file = std::make_unique<TMenu>();
    file->AppendItem("&Load Scenario", 102).AppendSeparator().AppendItem("&Exit", 103, true);
    auto show = std::make_unique<TMenu>();
    show->AppendItem("&Collected Items", 205).AppendItem("&Running Totals", 4487);
    show->CheckByCommand(205, true);
    auto leaves = std::make_unique<TMenu>();
    leaves->AppendItem("Look", 512).AppendItem("Cut Into", 572, true);
    auto action = std::make_unique<TMenu>();
    action->AppendPopup("&Leaves", std::move(leaves));
    auto bar = std::make_unique<TMenu>();
    bar->AppendPopup("&File", std::move(file));
    bar->AppendPopup("&Show", std::move(show));
    bar->AppendPopup("&Action", std::move(action));
    bar->AppendItem("Exit &Lab", 202);
    return bar;
}

class MenuBarTest : public QtPlatformTest {
protected:
    void SetUp() override
    {
        window.SetMenu(FieldMenu());
        ASSERT_TRUE(window.Create());
        Settle();
    }
    QMenuBar& Bar() { return *dynamic_cast<QtWindowPeer*>(window.Peer())->MenuBar(); }

    // The bar as text: titles, "-" for separators, "(grey)" and "(checked)"
    // marks, popups in brackets.
    static std::string Describe(const QList<QAction*>& actions)
    {
        std::string out;
        for (QAction* action : actions) {
            if (!out.empty())
                out += " ";
            if (action->isSeparator()) {
                out += "-";
                continue;
            }
            out += action->text().toStdString();
            if (!action->isEnabled())
                out += "(grey)";
            if (action->isChecked())
                out += "(checked)";
            if (action->menu())
                out += " [" + Describe(action->menu()->actions()) + "]";
        }
        return out;
    }

    static QAction* Find(const QList<QAction*>& actions, const QString& text)
    {
        for (QAction* action : actions) {
            if (action->text() == text)
                return action;
            if (action->menu())
                if (QAction* inner = Find(action->menu()->actions(), text))
                    return inner;
        }
        return nullptr;
    }
    QAction& Item(const QString& text)
    {
        QAction* found = Find(Bar().actions(), text);
        if (!found)
            throw std::runtime_error("no menu item " + text.toStdString());
        return *found;
    }

    CommandWindow window;
};

TEST_F(MenuBarTest, ShowsTheTree)
{
    EXPECT_EQ(Describe(Bar().actions()),
              "&File [&Load Scenario - &Exit(grey)] "
              "&Show [&Collected Items(checked) &Running Totals] "
              "&Action [&Leaves [Look Cut Into(grey)]] "
              "Exit &Lab");
}

TEST_F(MenuBarTest, ChosenCommandsReachTheWindow)
{
    Item("Look").trigger();
    Item("Exit &Lab").trigger();
    EXPECT_TRUE(window.commands.empty()) << "commands run once the menu has closed";
    Settle();
    EXPECT_EQ(window.commands, (std::vector<int>{512, 202}));
}

TEST_F(MenuBarTest, TheCoreKeepsTheCheckMarks)
{
    QAction& collected = Item("&Collected Items");
    collected.trigger();
    EXPECT_TRUE(collected.isChecked());
}

TEST_F(MenuBarTest, FollowsChangesToTheTree)
{
    window.Menu()->GreyByCommand(572, false);
    window.Menu()->DeleteByCommand(102);
    window.DrawMenuBar();
    EXPECT_EQ(Describe(Bar().actions()),
              "&File [- &Exit(grey)] "
              "&Show [&Collected Items(checked) &Running Totals] "
              "&Action [&Leaves [Look Cut Into]] "
              "Exit &Lab");
}

TEST_F(MenuBarTest, ACommandMayReplaceTheBarItCameFrom)
{
    window.onCommand = [this](int) {
        auto lab = std::make_unique<TMenu>();
        auto exit = std::make_unique<TMenu>();
        exit->AppendItem("Exit Lab", 202);
        lab->AppendPopup("&Exit", std::move(exit));
        window.SetMenu(std::move(lab));
    };
    Item("Look").trigger();
    Settle();
    EXPECT_EQ(Describe(Bar().actions()), "&Exit [Exit Lab]");
    Item("Exit Lab").trigger();
    Settle();
    EXPECT_EQ(window.commands, (std::vector<int>{512, 202}));
}

TEST_F(MenuBarTest, AWindowWithoutAMenuHasNoBar)
{
    window.SetMenu(nullptr);
    EXPECT_EQ(dynamic_cast<QtWindowPeer*>(window.Peer())->MenuBar(), nullptr);
}

// "&Action" and "&Ask" share their letter: Alt+A opens the Action menu every
// time, with its first item current the keyboard's way, also while the bar
// itself has the keyboard after Escape.
TEST_F(MenuBarTest, AltAndASharedLetterOpensTheFirstMenuEveryTime)
{
    auto ask = std::make_unique<TMenu>();
    ask->AppendItem("Ask &Neighbour", 4466);
    window.Menu()->InsertPopup(3, "&Ask", std::move(ask));
    window.DrawMenuBar();
    Settle();
    QWidget& widget = *QtPlatform::WidgetOf(&window);
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &widget;
        QTest::keyClick(focused, Qt::Key_A, Qt::AltModifier);
        Settle();
        ASSERT_NE(Bar().activeAction(), nullptr);
        EXPECT_EQ(Bar().activeAction()->text(), "&Action");
        QMenu* menu = Bar().activeAction()->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->text(), "&Leaves");
        QTest::keyClick(menu, Qt::Key_Escape);
        Settle();
    }
}

// The lab bench has the keyboard beside the main window: Alt and a letter
// opens the main window's menu of that letter; a letter no menu has does
// nothing, and a menu closed without a choice hands the keyboard back.
TEST_F(MenuBarTest, AltAndALetterInAModelessWindowOpenTheOwnersMenu)
{
    ControlsDialog bench(&window);
    ASSERT_TRUE(bench.Create());
    Settle();
    QWidget& benchWidget = DialogPeerOf(bench).DialogWidget();
    QTest::keyClick(&benchWidget, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(Bar().activeAction(), nullptr);
    QTest::keyClick(&benchWidget, Qt::Key_S, Qt::AltModifier);
    ASSERT_NE(Bar().activeAction(), nullptr);
    EXPECT_EQ(Bar().activeAction()->text(), "&Show");
    ASSERT_NE(Bar().activeAction()->menu()->activeAction(), nullptr);
    EXPECT_EQ(Bar().activeAction()->menu()->activeAction()->text(), "&Collected Items") << "ready for Enter";
    // Closed without a choice, the menu gives the keyboard back to the bench.
    Bar().activeAction()->menu()->hide();
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &benchWidget; }));
    bench.Destroy();
}

}  // namespace
}  // namespace quil::testing
