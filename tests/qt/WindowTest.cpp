// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows on the screen: what the core sets reaches the widget, geometry
// comes back in the core's terms, the close box and timers reach the
// window, and a window may end itself inside its own handler.

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "QtTestSupport.h"
#include "graphics/GWindow.h"
#include "platform/qt/QtWindowPeer.h"

namespace quil::testing {
namespace {

// Drives real top-level windows through the installed Qt platform and compares the widget behind
// each with what the core asked for. RecordingWindow is the window under test: its handlers store
// what reaches them in public vectors, while mayClose and onTimer let a test steer its replies.
// Create makes the widget but only queues its first showing, so most tests call Settle before they
// look at visibility, frame or stacking.
class RecordingWindow : public TGWindow {
public:
    explicit RecordingWindow(TWindow* parent = nullptr, std::string caption = "Recording")
        : TGWindow(parent, std::move(caption))
    {
        initialRect = {40, 30, 300, 200};
    }

    // While mayClose is false the base class is not even asked; when it is true the base may still
    // refuse.
    bool CanClose() override { return mayClose && TGWindow::CanClose(); }
    void EvTimer(int timerId) override
    {
        // Recorded before the callback runs, because onTimer may close this very window; nothing
        // here touches a member afterwards.
        timers.push_back(timerId);
        if (onTimer)
            onTimer(timerId);
    }
    void EvLeftButtonDown(int x, int y) override { clicks.emplace_back(x, y); }

    bool mayClose = true;
    std::vector<int> commands;
    std::vector<int> timers;
    std::vector<std::pair<int, int>> clicks;
    std::function<void(int)> onTimer;

protected:
    bool HandleCommand(int commandId) override
    {
        commands.push_back(commandId);
        return true;
    }
};

class WindowTest : public QtPlatformTest {
protected:
    // Dereferences without a check, so each test first asserts that Create succeeded.
    QWidget& WidgetOf(TWindow& window) { return *QtPlatform::WidgetOf(&window); }
};

TEST_F(WindowTest, AppearsAsTheCoreSays)
{
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    QWidget& widget = WidgetOf(window);
    EXPECT_FALSE(widget.isVisible()) << "shown only once control is back in the loop";
    Settle();
    EXPECT_TRUE(widget.isVisible());
    EXPECT_EQ(widget.windowTitle(), "Recording");

    // From here there is no Settle: once the window has been shown, each change must reach the
    // widget at once.
    window.SetCaption("Apples Scenario");
    EXPECT_EQ(widget.windowTitle(), "Apples Scenario");
    window.EnableWindow(false);
    EXPECT_FALSE(widget.isEnabled());
    window.Show(TShow::Hidden);
    EXPECT_FALSE(widget.isVisible());
    window.Show(TShow::Maximized);
    EXPECT_TRUE(widget.isMaximized());
}

TEST_F(WindowTest, AWindowMadeHiddenStaysHidden)
{
    RecordingWindow window;
    window.style.visible = false;
    ASSERT_TRUE(window.Create());
    // Runs the loop past the point where a queued first showing would have happened; without it
    // the check would pass for any new window.
    Settle();
    EXPECT_FALSE(WidgetOf(window).isVisible());
}

TEST_F(WindowTest, StylesChooseTheFrame)
{
    RecordingWindow popup;
    popup.style.popup = true;
    popup.style.caption = false;
    popup.style.sizable = false;
    ASSERT_TRUE(popup.Create());
    popup.SetTopmost();
    const Qt::WindowFlags flags = WidgetOf(popup).windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    // Qt has no fixed-size flag; equal minimum and maximum sizes leave no room to resize.
    EXPECT_EQ(WidgetOf(popup).minimumSize(), WidgetOf(popup).maximumSize()) << "fixed size";

    RecordingWindow framed;
    ASSERT_TRUE(framed.Create());
    EXPECT_FALSE(WidgetOf(framed).windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NE(WidgetOf(framed).minimumSize(), WidgetOf(framed).maximumSize()) << "sizable";
}

TEST_F(WindowTest, GeometryComesBackAsItWasGiven)
{
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    const TRect wanted{50, 60, 320, 240};
    // Tried twice because the frame's margins are not known until the window is on screen: {50,
    // 60, 320, 240} must come back the same with and without them.
    window.MoveWindow(wanted);
    EXPECT_EQ(window.WindowRect(), wanted) << "before it is shown";
    Settle();
    window.MoveWindow(wanted);
    Settle();
    EXPECT_EQ(window.WindowRect(), wanted) << "once shown, with its frame";
}

// Un-maximised, a main window comes back where the window manager kept its
// earlier place, which may lie above the screen: its caption must be reachable.
TEST_F(WindowTest, AMainWindowComesBackOnTheScreen)
{
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    Settle();
    QWidget& widget = WidgetOf(window);
    // Moves the widget directly, not through MoveWindow, as a window manager would.
    widget.move(-30, -40);
    Settle();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(widget.frameGeometry().top(), area.top());
    EXPECT_GE(widget.frameGeometry().left(), area.left());

    // Has a parent, so it is not a main window, and the same move must leave it above the screen.
    RecordingWindow owned(&window, "Owned");
    ASSERT_TRUE(owned.Create());
    Settle();
    WidgetOf(owned).move(-30, -40);
    Settle();
    EXPECT_LT(WidgetOf(owned).frameGeometry().top(), area.top()) << "only the main window is moved";
}

TEST_F(WindowTest, TheClientAreaLiesBelowTheMenuBar)
{
    RecordingWindow window;
    auto menu = std::make_unique<TMenu>();
    menu->AppendItem("&Close", 315);
    window.SetMenu(std::move(menu));
    // A range of 0 across and 50 down brings only a vertical scroll bar, so the checks below take
    // its width off the width and only the menu bar off the height.
    window.SetScrollRanges(0, 50);
    ASSERT_TRUE(window.Create());
    // Taken before the first showing, so the room for both bars must already be accounted for.
    const TRect beforeShown = window.ClientRect();
    Settle();
    EXPECT_EQ(window.ClientRect(), beforeShown);
    auto& peer = *dynamic_cast<QtWindowPeer*>(window.Peer());
    const int barHeight = peer.MenuBar()->height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(window.ClientRect().height, WidgetOf(window).height() - barHeight);
    EXPECT_EQ(window.ClientRect().width, WidgetOf(window).width() - peer.Area().verticalScrollBar()->width());
}

TEST_F(WindowTest, TheCloseBoxAsksTheWindow)
{
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    Settle();
    window.mayClose = false;
    // Goes through Qt's close event, as a click on the close box does.
    WidgetOf(window).close();
    EXPECT_TRUE(window.IsCreated());
    EXPECT_TRUE(WidgetOf(window).isVisible());
    window.mayClose = true;
    WidgetOf(window).close();
    EXPECT_FALSE(window.IsCreated());
}

TEST_F(WindowTest, AnOwnedWindowStaysAboveItsOwner)
{
    RecordingWindow owner;
    ASSERT_TRUE(owner.Create());
    auto* owned = owner.AdoptChild(std::make_unique<RecordingWindow>(&owner, "Picture"));
    ASSERT_TRUE(owned->Create());
    Settle();
    // The native window handle is null until the widget has one, hence the Settle above.
    ASSERT_NE(WidgetOf(*owned).windowHandle(), nullptr);
    EXPECT_EQ(WidgetOf(*owned).windowHandle()->transientParent(), WidgetOf(owner).windowHandle());
    // Its own top-level window, not a part of the owner's.
    EXPECT_TRUE(WidgetOf(*owned).isWindow());
    EXPECT_EQ(WidgetOf(*owned).parentWidget(), nullptr);
}

TEST_F(WindowTest, TimersRepeatUntilKilled)
{
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    ASSERT_TRUE(platform.SetTimer(window, 1, 10));
    ASSERT_TRUE(WaitFor([&] { return window.timers.size() >= 3; }));
    platform.KillTimer(window, 1);
    // Counted after the kill; the 60 ms wait spans about six 10 ms intervals, so a surviving timer
    // would raise it.
    const std::size_t fired = window.timers.size();
    QTest::qWait(60);
    EXPECT_EQ(window.timers.size(), fired);
    EXPECT_EQ(window.timers.front(), 1);
}

TEST_F(WindowTest, ATimerNeedsAWindowOnTheScreen)
{
    RecordingWindow window;
    EXPECT_FALSE(platform.SetTimer(window, 1, 10));
}

TEST_F(WindowTest, AWindowMayCloseItselfFromItsOwnTimer)
{
    RecordingWindow owner;
    ASSERT_TRUE(owner.Create());
    auto* picture = static_cast<RecordingWindow*>(owner.AdoptChild(std::make_unique<RecordingWindow>(&owner)));
    ASSERT_TRUE(picture->Create());
    // The closure is stored in the window it closes, so that window must outlive the call.
    picture->onTimer = [picture](int id) {
        Platform().KillTimer(*picture, id);
        picture->CloseWindow();
    };
    ASSERT_TRUE(platform.SetTimer(*picture, 1, 10));
    // Asks the owner, since picture dangles once the child is gone.
    ASSERT_TRUE(WaitFor([&] { return owner.Children().empty(); }));
    // Deleted once its handler had returned; the timer went with it.
    QTest::qWait(40);
}

TEST_F(WindowTest, DestroyingAWindowEndsItsTimers)
{
    auto window = std::make_unique<RecordingWindow>();
    ASSERT_TRUE(window->Create());
    ASSERT_TRUE(platform.SetTimer(*window, 1, 5));
    // Destroyed with its 5 ms timer still set; the wait covers about eight ticks, and the test
    // passes by surviving them.
    window.reset();
    // Nothing may reach the deleted window now.
    QTest::qWait(40);
}

}  // namespace
}  // namespace quil::testing
