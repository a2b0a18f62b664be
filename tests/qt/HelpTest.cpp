// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: the help file opened at a keyword's section, usable while
// a modal dialog is up, closed from the keyboard and when told to quit.

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include "ControlsDialog.h"
#include "QtTestSupport.h"
#include "platform/qt/HelpViewer.h"
#include "platform/qt/QtSystem.h"

namespace quil::testing {
namespace {

// Finds the help window from outside, since the tests hold no pointer to it: it is the visible
// top-level widget titled kHelpCaption, so a hidden window counts as closed. The scroll offset of
// its text stands for the section shown. Browser() and ScrolledTo() dereference HelpWindow() and
// may be called only once it has been seen to exist.
class HelpTest : public QtPlatformTest {
protected:
    static QWidget* HelpWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == kHelpCaption && widget->isVisible())
                return widget;
        return nullptr;
    }
    static QTextBrowser& Browser() { return *HelpWindow()->findChild<QTextBrowser*>(); }
    static int ScrolledTo() { return Browser().verticalScrollBar()->value(); }
};

TEST_F(HelpTest, OpensAtTheKeyword)
{
    platform.ShowHelp("quil.hlp", "Lab Menu");
    // The null check comes first because ScrolledTo() needs a window. An offset above zero shows
    // that the jump to the section has happened, not merely that the window is open.
    ASSERT_TRUE(WaitFor([] { return HelpWindow() && ScrolledTo() > 0; }));
    const int labMenu = ScrolledTo();

    platform.ShowHelp("quil.hlp", "The Contents");
    // Runs the event loop for a moment so that a scroll done after ShowHelp returns is counted
    // too.
    QTest::qWait(50);
    // The first section, at the top (less a margin).
    EXPECT_LT(ScrolledTo(), labMenu / 4) << ScrolledTo() << " " << labMenu;

    // Asked again with the window already open, the same keyword must lead to exactly the offset
    // measured the first time.
    platform.ShowHelp("quil.hlp", "Lab Menu");
    ASSERT_TRUE(WaitFor([=] { return ScrolledTo() == labMenu; }));

    platform.QuitHelp("quil.hlp");
    // Checked without waiting, so the window has to be gone by the time QuitHelp returns.
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpTest, LinksLeadToOtherSections)
{
    platform.ShowHelp("quil.hlp", "Lab Menu");
    ASSERT_TRUE(WaitFor([] { return HelpWindow() && ScrolledTo() > 0; }));
    // Measured through the keyword first, this offset is what following the link must reproduce
    // below.
    const int labMenu = ScrolledTo();
    platform.ShowHelp("quil.hlp", "The Contents");
    ASSERT_TRUE(WaitFor([=] { return ScrolledTo() < labMenu / 4; }));

    // The first link is "Lab Menu": the trainee reaches it with Tab and follows it.
    Browser().setFocus();
    // Tab selects the first link in the text and Return follows it, so both keys have to go to the
    // browser, which holds the focus.
    QTest::keyClick(&Browser(), Qt::Key_Tab);
    QTest::keyClick(&Browser(), Qt::Key_Return);
    EXPECT_TRUE(WaitFor([=] { return ScrolledTo() == labMenu; })) << ScrolledTo() << " " << labMenu;
    platform.QuitHelp("quil.hlp");
}

TEST_F(HelpTest, AnUnknownKeywordShowsTheStart)
{
    // Starts away from the top; otherwise an offset of 0 would prove nothing about the unknown
    // keyword.
    platform.ShowHelp("quil.hlp", "Lab Menu");
    ASSERT_TRUE(WaitFor([] { return HelpWindow() && ScrolledTo() > 0; }));
    platform.ShowHelp("quil.hlp", "No Such Topic");
    EXPECT_TRUE(WaitFor([] { return ScrolledTo() == 0; }));
    platform.QuitHelp("quil.hlp");
}

TEST_F(HelpTest, IsUsableWhileAModalDialogIsUp)
{
    ControlsDialog dialog;
    // Stays -1 if the callback never runs, which fails the check after Execute().
    int endOfHelp = -1;
    // Set up before Execute(), which does not return until the dialog is closed; everything inside
    // runs while the dialog is still modal.
    WhenModal<QuilDialog>([&](QuilDialog& shown) {
        platform.ShowHelp("quil.hlp", "The Contents");
        WaitFor([] { return HelpWindow() != nullptr; });
        // The trainee reads on in the help while the dialog waits.
        QTest::keyClick(&Browser(), Qt::Key_End, Qt::ControlModifier);
        endOfHelp = ScrolledTo();
        // Lets Execute() return; without it the test would hang here.
        shown.close();
    });
    dialog.Execute();
    EXPECT_GT(endOfHelp, 0);
    platform.QuitHelp("quil.hlp");
}

TEST_F(HelpTest, EscapeAndCtrlWCloseIt)
{
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL, Qt::Key_W)}) {
        // Each round opens the help again, because the key of the round before has closed it.
        platform.ShowHelp("quil.hlp", "Lab Menu");
        ASSERT_TRUE(WaitFor([] { return HelpWindow() != nullptr; }));
        ASSERT_TRUE(QTest::qWaitForWindowActive(HelpWindow()));
        Browser().setFocus();
        QTest::keyClick(&Browser(), keys.key(), keys.keyboardModifiers());
        EXPECT_TRUE(WaitFor([] { return HelpWindow() == nullptr; })) << QKeySequence(keys).toString().toStdString();
    }
    // Here the window is already closed, so this also runs QuitHelp with nothing on the screen.
    platform.QuitHelp("quil.hlp");
}

// Uses a platform of its own, whose folder does not exist, in place of the fixture's. ShowHelp
// blocks in a message box, so a timer firing inside the box's event loop has to read and answer
// it.
TEST(HelpWithoutFile, SaysSoAndShowsNothing)
{
    CountingQtPlatform platform("/nonexistent");
    QString said;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Deferred, because the timer's own slot is still running and a direct delete would
            // destroy the lambda in use.
            poll->deleteLater();
            // Read before the click, which closes the box and lets ShowHelp return.
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll->start(10);
    platform.ShowHelp("quil.hlp", "The Contents");
    EXPECT_TRUE(said.contains("quil.hlp"));
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->windowTitle() == kHelpCaption && widget->isVisible());
}

// Closed by a button of its own too, for a mouse without a close box.
TEST_F(HelpTest, ItsCloseButtonClosesIt)
{
    platform.ShowHelp("quil.hlp", "The Contents");
    ASSERT_TRUE(WaitFor([] { return HelpWindow() != nullptr; }));
    auto* buttons = HelpWindow()->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_TRUE(WaitFor([] { return HelpWindow() == nullptr; }));
    platform.QuitHelp("quil.hlp");
}

// The rows follow the order of preference: right, left, below, above, then the middle. With the
// window at x 500 and 400 wide, the right side would end at 900 + 300 = 1200, past 1024, so the
// place is at 500 - 300 = 200. Level with a window at y 650 the help would end at 850, so it moves
// up to 768 - 200 = 568. The middle is (1024 - 300) / 2 = 362 across and (768 - 200) / 2 = 284
// down.
TEST(PlaceBesideTest, ThePlaceCoversNothingOfTheWindowWhereTheAreaAllows)
{
    const QRect area(0, 0, 1024, 768);
    const QSize size(300, 200);
    const struct {
        const char* name;
        QRect beside;
        QRect expected;
    } cases[] = {
        {"to the right, level with it", {100, 100, 400, 300}, {500, 100, 300, 200}},
        {"to the left when the right is short", {500, 100, 400, 300}, {200, 100, 300, 200}},
        {"below when neither side has room", {100, 100, 800, 300}, {100, 400, 300, 200}},
        {"above when below is short too", {100, 400, 800, 300}, {100, 200, 300, 200}},
        {"level as near as the area allows", {100, 650, 400, 100}, {500, 568, 300, 200}},
        {"in the middle when nothing fits", {50, 50, 900, 650}, {362, 284, 300, 200}},
        {"in the middle without a window", {}, {362, 284, 300, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(size, c.beside, area), c.expected) << c.name;
}

}  // namespace
}  // namespace quil::testing
