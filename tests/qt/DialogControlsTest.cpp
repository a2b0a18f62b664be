// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A modeless dialog on the screen: its widgets show what the controls hold,
// and the trainee's typing and clicks reach the controls and the handlers.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ControlsDialog.h"
#include "platform/qt/ControlWidgets.h"
#include "QtTestSupport.h"

namespace quil::testing {
namespace {

// Creates the dialog on the screen for each test. Tests act on one side, through Control() or
// through Of(), and then check the other side and the dialog's records. GoogleTest builds a new
// fixture for each test, so the records start empty.
class DialogControlsTest : public QtPlatformTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT here keeps the test body from running, so the bodies can use the widgets
        // without checking them.
        ASSERT_TRUE(dialog.Create());
        Settle();
        ASSERT_TRUE(Widget().isVisible());
        // Qt gives the keyboard focus only to widgets of the active window. Without the wait, the
        // tests on focus and keys would depend on how fast the window comes up.
        Widget().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Widget()));
    }

    QWidget& Widget() { return DialogPeerOf(dialog).DialogWidget(); }
    TControl& Control(int id) { return *dialog.Control(id); }
    // W has to be the widget type that stands for the control: a QLineEdit for the letters, a
    // QPlainTextEdit for the multi-line fields.
    template <class W>
    W& Of(int id)
    {
        return ControlWidget<W>(dialog, id);
    }

    // What reached the dialog from one control.
    std::vector<TNotification> NotificationsOf(int id) const
    {
        // Keeps the order of arrival, which the tests compare along with the content.
        std::vector<TNotification> of;
        for (const auto& [from, notification] : dialog.notifications)
            if (from == id)
                of.push_back(notification);
        return of;
    }

    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the list itself. The row must exist, as item() gives null for one out of range.
    static void ClickRow(QListWidget& list, int row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

    // The first click picks the row, the second comes as the double click.
    static void DoubleClickRow(QListWidget& list, int row)
    {
        // Taken once, before the first press: a handler may replace the rows between the events,
        // and all of them must still land on the same spot.
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }

    // Each record in it lasts for one test; a test that wants only its later events clears them on
    // the way.
    ControlsDialog dialog;
};

TEST_F(DialogControlsTest, WidgetsStartAsTheTemplateSays)
{
    EXPECT_EQ(Widget().windowTitle(), "Controls");
    EXPECT_EQ(Of<QLabel>(kNameLabel).text(), "Name:");
    EXPECT_EQ(Of<QPlainTextEdit>(kReadOnlyView).toPlainText(), "Shown, not edited");
    EXPECT_TRUE(Of<QPlainTextEdit>(kReadOnlyView).isReadOnly());
    EXPECT_FALSE(Of<QPushButton>(kLaterButton).isEnabled());
    EXPECT_TRUE(Of<QPushButton>(1).isDefault());
    // The ampersand stays in the text, where Qt reads it as the mark of the shortcut key.
    EXPECT_EQ(Of<QCheckBox>(kUrgentCheck).text(), "&Urgent");
    EXPECT_EQ(DialogPeerOf(dialog).DialogWidget().findChild<QGroupBox*>()->title(), "Choices");
}

TEST_F(DialogControlsTest, WidgetsFollowTheControls)
{
    Control(kNameLabel).SetText("Grower:");
    EXPECT_EQ(Of<QLabel>(kNameLabel).text(), "Grower:");

    // The control holds CR LF for a line break, while QPlainTextEdit gives a single LF. Tests on
    // the notes field therefore expect different strings from the two sides.
    Control(kNotesEdit).SetText("first\r\nsecond");
    EXPECT_EQ(Of<QPlainTextEdit>(kNotesEdit).toPlainText(), "first\nsecond");

    Control(kList).Enable(false);
    EXPECT_FALSE(Of<QListWidget>(kList).isEnabled());
    Control(kList).Enable(true);
    EXPECT_TRUE(Of<QListWidget>(kList).isEnabled());

    for (const char* row : {"Leaves", "Stems", "Roots"})
        Control(kList).AddString(row);
    Control(kList).SetSelection(1);
    // The same reference is used before and after ClearList(), as the rows go but the widget
    // stays.
    auto& list = Of<QListWidget>(kList);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2)->text(), "Roots");
    EXPECT_EQ(list.currentRow(), 1);
    Control(kList).ClearList();
    EXPECT_EQ(list.count(), 0);

    Control(kCombo).AddString("Apples");
    Control(kCombo).AddString("Pears");
    Control(kCombo).SetSelection(1);
    EXPECT_EQ(Of<QComboBox>(kCombo).count(), 2);
    EXPECT_EQ(Of<QComboBox>(kCombo).currentText(), "Pears");

    Control(kUrgentCheck).SetCheck(true);
    EXPECT_TRUE(Of<QCheckBox>(kUrgentCheck).isChecked());
    // Both are checked by the program, and the group rule holds here as it does for clicks:
    // checking Two takes the mark from One.
    Control(kRadioOne).SetCheck(true);
    Control(kRadioTwo).SetCheck(true);
    EXPECT_FALSE(Of<QRadioButton>(kRadioOne).isChecked());
    EXPECT_TRUE(Of<QRadioButton>(kRadioTwo).isChecked());

    // Changes made by the core are not reported back as the trainee's.
    EXPECT_TRUE(dialog.notifications.empty());
    // Selections and checks were all set through the controls above, so a command here would mean
    // that a widget echoed one of them back.
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(DialogControlsTest, TypingGoesThroughTheControlsFilter)
{
    auto& letters = Of<QLineEdit>(kLettersEdit);
    letters.setFocus();
    // The 1 is refused with one beep, and the c after it still gets in: a refused key does not end
    // the typing.
    QTest::keyClicks(&letters, "Ab1c");
    EXPECT_EQ(Control(kLettersEdit).Text(), "Abc");
    EXPECT_EQ(letters.text(), "Abc");
    EXPECT_EQ(platform.beeps, 1);

    // Deleting passes the filter too, and the control follows the widget down to two letters.
    QTest::keyClick(&letters, Qt::Key_Backspace);
    EXPECT_EQ(Control(kLettersEdit).Text(), "Ab");
}

TEST_F(DialogControlsTest, TypingStopsAtTheMaximumLength)
{
    auto& letters = Of<QLineEdit>(kLettersEdit);
    letters.setFocus();
    // Eight letters fit; the i and the j are refused one by one, which makes two beeps.
    QTest::keyClicks(&letters, "abcdefghij");
    EXPECT_EQ(Control(kLettersEdit).Text(), "abcdefgh");
    EXPECT_EQ(platform.beeps, 2);

    // A selection that is typed over makes room again.
    letters.selectAll();
    // The x replaces all eight selected letters, so the length is 1 before the y comes. A check
    // that added the new letter to the old length would refuse it.
    QTest::keyClicks(&letters, "xy");
    EXPECT_EQ(Control(kLettersEdit).Text(), "xy");
}

TEST_F(DialogControlsTest, LineBreaksCountTwiceAgainstTheMaximum)
{
    auto& notes = Of<QPlainTextEdit>(kNotesEdit);
    notes.setFocus();
    // Fills 39 of the 40 places. A line break is stored as CR LF and needs two, and 39 + 2 = 41 is
    // too many, so it is refused whole, with one beep and no lone CR left behind.
    QTest::keyClicks(&notes, std::string(kNotesMax - 1, 'n').c_str());
    QTest::keyClick(&notes, Qt::Key_Return);
    EXPECT_EQ(Control(kNotesEdit).Text(), std::string(kNotesMax - 1, 'n'));
    EXPECT_EQ(platform.beeps, 1);
}

TEST_F(DialogControlsTest, EnterInAFieldThatKeepsItBreaksTheLine)
{
    auto& notes = Of<QPlainTextEdit>(kNotesEdit);
    notes.setFocus();
    QTest::keyClicks(&notes, "ab");
    QTest::keyClick(&notes, Qt::Key_Return);
    QTest::keyClicks(&notes, "cd");
    EXPECT_EQ(Control(kNotesEdit).Text(), "ab\r\ncd");
    // OK is the default button, so an Enter that escaped the field would show up here as a
    // command.
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(DialogControlsTest, EnterElsewherePressesTheDefaultButton)
{
    auto& letters = Of<QLineEdit>(kLettersEdit);
    letters.setFocus();
    QTest::keyClick(&letters, Qt::Key_Return);
    // The OK button has the id 1 in the template, and its press arrives as IDOK. The record is
    // read after the dialog has closed, which works because it belongs to the dialog object and
    // not to the window.
    EXPECT_EQ(dialog.commands, std::vector<int>{IDOK});
    // A modeless dialog closes on OK.
    EXPECT_FALSE(dialog.IsCreated());
}

TEST_F(DialogControlsTest, EscapeIsCancel)
{
    // The key is sent to the edit and not to the dialog, so this also covers its way up from a
    // control.
    QTest::keyClick(&Of<QLineEdit>(kLettersEdit), Qt::Key_Escape);
    EXPECT_EQ(dialog.commands, std::vector<int>{IDCANCEL});
    EXPECT_FALSE(dialog.IsCreated());
}

TEST_F(DialogControlsTest, PastedTextIsFilteredToo)
{
    // The digits are dropped one by one and the letters around them stay; the paste is not refused
    // as a whole for holding them.
    QGuiApplication::clipboard()->setText("x1y2z");
    auto& letters = Of<QLineEdit>(kLettersEdit);
    letters.setFocus();
    QTest::keySequence(&letters, QKeySequence::Paste);
    EXPECT_EQ(Control(kLettersEdit).Text(), "xyz");

    // The clipboard has a bare LF, and the control must get CR LF all the same.
    QGuiApplication::clipboard()->setText("one\ntwo");
    auto& notes = Of<QPlainTextEdit>(kNotesEdit);
    notes.setFocus();
    QTest::keySequence(&notes, QKeySequence::Paste);
    EXPECT_EQ(Control(kNotesEdit).Text(), "one\r\ntwo");

    // A CR LF pair from the clipboard is one line break, not two.
    QGuiApplication::clipboard()->setText("\r\nthree");
    // The caret stands after "two" from the paste before, so this text is added at the end. Taking
    // CR and LF as a break each would leave an empty line in the result.
    QTest::keySequence(&notes, QKeySequence::Paste);
    EXPECT_EQ(Control(kNotesEdit).Text(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(notes.toPlainText(), "one\ntwo\nthree");
}

TEST_F(DialogControlsTest, AReadOnlyViewTakesNoTyping)
{
    auto& view = Of<QPlainTextEdit>(kReadOnlyView);
    view.setFocus();
    QTest::keyClicks(&view, "zz");
    EXPECT_EQ(Control(kReadOnlyView).Text(), "Shown, not edited");
    // Without text interaction the view offers no selecting either, not just no typing.
    EXPECT_EQ(view.textInteractionFlags(), Qt::NoTextInteraction);
}

TEST_F(DialogControlsTest, ListPicksReachTheControlAndTheHandler)
{
    for (const char* row : {"Leaves", "Stems"})
        Control(kList).AddString(row);
    auto& list = Of<QListWidget>(kList);

    // The selection is read before Settle() and the notifications after it: the control has to
    // know the row as soon as the click is over, while the reports may take a turn of the event
    // loop.
    ClickRow(list, 1);
    EXPECT_EQ(Control(kList).Selection(), 1);
    Settle();
    EXPECT_EQ(NotificationsOf(kList), (std::vector{TNotification::SelectionChange, TNotification::Press}));

    dialog.notifications.clear();
    // Far enough from the click before, so that it is not part of the double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The first click of the pair is a full pick of row 0, and the second adds DoubleClick alone,
    // not another pick.
    DoubleClickRow(list, 0);
    Settle();
    EXPECT_EQ(Control(kList).Selection(), 0);
    EXPECT_EQ(NotificationsOf(kList), (std::vector{TNotification::SelectionChange, TNotification::Press,
                                                   TNotification::DoubleClick}));
}

// Row 0 is already current when it is clicked, so Qt sees no change of row. The click must be
// reported in full even so, and a report that hung on the change alone would miss it.
TEST_F(DialogControlsTest, ClickingTheRowTheProgramSelectedPicksIt)
{
    for (const char* row : {"Leaves", "Stems"})
        Control(kList).AddString(row);
    Control(kList).SetSelection(0);
    Settle();
    // Selecting by program is silent, so what is found further down comes from the click.
    EXPECT_TRUE(NotificationsOf(kList).empty());
    ClickRow(Of<QListWidget>(kList), 0);
    Settle();
    EXPECT_EQ(Control(kList).Selection(), 0);
    EXPECT_EQ(NotificationsOf(kList), (std::vector{TNotification::SelectionChange, TNotification::Press}));
}

// A pick may open a dialog whose nested loop takes the mouse release; the
// next click on the same row must still be a pick.
TEST_F(DialogControlsTest, EveryClickOnARowPicksItWhateverBecameOfTheRelease)
{
    for (const char* row : {"Leaves", "Stems"})
        Control(kList).AddString(row);
    auto& list = Of<QListWidget>(kList);
    const QPoint leaves = list.visualItemRect(list.item(0)).center();
    // A press without its release stands for the release that the nested loop swallowed.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, leaves);
    Settle();
    // Waits longer than the double click interval, so that the next press on the same spot counts
    // as a new click. The same is done before the third.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ClickRow(list, 0);
    Settle();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ClickRow(list, 0);
    Settle();
    EXPECT_EQ(Control(kList).Selection(), 0);
    // One lone press and two whole clicks make three picks, each a SelectionChange followed by a
    // Press.
    std::vector<TNotification> picks;
    for (int i = 0; i < 3; ++i)
        picks.insert(picks.end(), {TNotification::SelectionChange, TNotification::Press});
    EXPECT_EQ(NotificationsOf(kList), picks);
}

TEST_F(DialogControlsTest, SpaceReportsTheRowUnderTheCursor)
{
    for (const char* row : {"Leaves", "Stems", "Roots"})
        Control(kList).AddString(row);
    auto& list = Of<QListWidget>(kList);
    // The click gives SelectionChange and Press for row 0, Down gives SelectionChange for row 1,
    // and Space then adds only Space, as row 1 is already selected.
    ClickRow(list, 0);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Control(kList).Selection(), 1);
    EXPECT_EQ(NotificationsOf(kList), (std::vector{TNotification::SelectionChange, TNotification::Press,
                                                   TNotification::SelectionChange, TNotification::Space}));
}

// A bench opens what is pressed, Entered or Spaced, not what the arrow keys
// pass: a move is a selection change alone, and Enter on the row reached is
// Enter alone.
TEST_F(DialogControlsTest, ArrowKeysOnlySelectAndEnterReportsTheRowReached)
{
    for (const char* row : {"Leaves", "Stems", "Roots"})
        Control(kList).AddString(row);
    auto& list = Of<QListWidget>(kList);
    list.setFocus(Qt::TabFocusReason);
    // Gives the arrows a row to start from. Whatever this reports is cleared below, before the
    // keys that are tested.
    list.setCurrentRow(0);
    // As on the bench, which has no button to take Enter after the list.
    Of<QPushButton>(1).setDefault(false);
    Settle();
    dialog.notifications.clear();
    // Two moves, from row 0 to 1 and on to 2, with one SelectionChange each and no Press.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    Settle();
    EXPECT_EQ(NotificationsOf(kList), std::vector<TNotification>(2, TNotification::SelectionChange));
    dialog.notifications.clear();
    // The records were cleared just before, so the single Enter shows that the key does not report
    // the selection again.
    QTest::keyClick(&list, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Control(kList).Selection(), 2);
    EXPECT_EQ(NotificationsOf(kList), std::vector{TNotification::Enter});
}

// With a default button, Enter on a list reports the row and then presses
// that button, as in the scenario list, where it loads the row reached.
TEST_F(DialogControlsTest, EnterOnAListThenPressesTheDefaultButton)
{
    for (const char* row : {"Leaves", "Stems"})
        Control(kList).AddString(row);
    auto& list = Of<QListWidget>(kList);
    // The case above takes the default away from OK; this one depends on having it.
    ASSERT_TRUE(Of<QPushButton>(1).isDefault());
    std::vector<int> order;
    dialog.onNotify = [&](int id, TNotification n) {
        if (id == kList && n == TNotification::Enter)
            order.push_back(-1);
    };
    list.setFocus(Qt::TabFocusReason);
    list.setCurrentRow(1);
    Settle();
    dialog.commands.clear();
    QTest::keyClick(&list, Qt::Key_Return);
    Settle();
    for (int command : dialog.commands)
        order.push_back(command);
    EXPECT_EQ(order, (std::vector<int>{-1, IDOK})) << "the row first, then the default button";
}

// A row longer than the list wraps, so that its end, where a mark stands,
// stays in sight.
TEST_F(DialogControlsTest, ALongRowWrapsAndKeepsItsEnd)
{
    Control(kList).AddString("Resistance to the dicarboximide fungicides at the field rate and twice that rate*");
    Control(kList).AddString("Stems");
    Settle();
    auto& list = Of<QListWidget>(kList);
    const QRect row = list.visualItemRect(list.item(0));
    // A row no wider than the viewport has its end in sight without scrolling sideways.
    EXPECT_LE(row.width(), list.viewport()->width());
    // The short second row gives the height of one line in the font in use, so no pixel count is
    // needed.
    EXPECT_GT(row.height(), list.visualItemRect(list.item(1)).height()) << "more than one line";
}

// A window given the keyboard hands it to its first control that takes it,
// as the lab bench does to its list, where the arrows then pick a row.
TEST_F(DialogControlsTest, TheKeyboardGoesToTheFirstControlThatTakesIt)
{
    // Puts the focus on the dialog's own widget first, so that SetFocus() has to move it on to a
    // control.
    Widget().setFocus();
    dialog.SetFocus();
    Settle();
    QWidget* focused = Widget().focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused, &Widget());
    // The first control in the template is a label; the focus must end on a widget that accepts
    // it.
    EXPECT_NE(focused->focusPolicy(), Qt::NoFocus);
}

// Tabbed into, the list has a current row but no selection: Space picks
// that row and reports it once, as Space alone.
TEST_F(DialogControlsTest, SpaceOnARowNotYetSelectedIsReportedOnce)
{
    Control(kList).AddString("Roots");
    auto& list = Of<QListWidget>(kList);
    list.setFocus(Qt::TabFocusReason);
    // NoUpdate moves the current row and leaves the selection alone, which is the state that
    // tabbing into the list leaves behind.
    list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::keyClick(&list, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Control(kList).Selection(), 0);
    // Space changes the selection here as well, but a SelectionChange beside it would make a
    // handler act twice for one key.
    EXPECT_EQ(NotificationsOf(kList), std::vector{TNotification::Space});
}

TEST_F(DialogControlsTest, TabbingIntoAListPicksNothing)
{
    Control(kList).AddString("Leaves");
    Of<QListWidget>(kList).setFocus(Qt::TabFocusReason);
    Settle();
    // A selection of -1 means that no row is picked.
    EXPECT_EQ(Control(kList).Selection(), -1);
    EXPECT_TRUE(NotificationsOf(kList).empty());
}

TEST_F(DialogControlsTest, AHandlerMayRefillTheListThatReported)
{
    // As a directory list does: every pick fills the list anew.
    int refills = 0;
    // Runs while the list is reporting and removes the very row that was picked. Refilling through
    // the control sends no notifications, so the handler does not call itself.
    dialog.onNotify = [&](int id, TNotification) {
        if (id != kList)
            return;
        Control(kList).ClearList();
        for (const char* row : {"..", "sub"})
            Control(kList).AddString(row);
        ++refills;
    };
    Control(kList).AddString("start");
    Control(kList).AddString("other");
    auto& list = Of<QListWidget>(kList);
    // The first click picks "other" and the refill puts "sub" in its place, so the rest of the
    // double click may land on a row that was not there at its start.
    DoubleClickRow(list, 1);
    Settle();
    // How many refills there are depends on how the events fall, so only one is asked for. The
    // count of two rows below shows that each refill replaced the rows and did not add to them.
    EXPECT_GE(refills, 1);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), "sub");
}

TEST_F(DialogControlsTest, ComboPicksReachTheControlAndTheHandler)
{
    Control(kCombo).AddString("Apples");
    Control(kCombo).AddString("Pears");
    auto& combo = Of<QComboBox>(kCombo);
    // Nothing picked yet: the field is blank, and Down picks the first.
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.setFocus();
    // From -1 the first Down goes to Apples at 0 and the second to Pears at 1, with one
    // SelectionChange for each.
    QTest::keyClick(&combo, Qt::Key_Down);
    QTest::keyClick(&combo, Qt::Key_Down);
    Settle();
    EXPECT_EQ(Control(kCombo).Selection(), 1);
    EXPECT_EQ(NotificationsOf(kCombo), (std::vector{TNotification::SelectionChange, TNotification::SelectionChange}));
}

TEST_F(DialogControlsTest, LosingTheFocusIsReported)
{
    Control(kList).AddString("Leaves");
    Of<QListWidget>(kList).setFocus();
    Of<QLineEdit>(kLettersEdit).setFocus();
    Settle();
    // FocusLost stands alone: getting the focus is not reported, and it picks no row either.
    EXPECT_EQ(NotificationsOf(kList), std::vector{TNotification::FocusLost});
}

TEST_F(DialogControlsTest, CheckClicksSetTheMarkAndReachTheHandler)
{
    QTest::mouseClick(&Of<QCheckBox>(kUrgentCheck), Qt::LeftButton);
    EXPECT_TRUE(Control(kUrgentCheck).IsChecked());
    QTest::mouseClick(&Of<QCheckBox>(kUrgentCheck), Qt::LeftButton);
    EXPECT_FALSE(Control(kUrgentCheck).IsChecked());
    // Every click sends the box's id as a command, whether it sets the mark or takes it away.
    EXPECT_EQ(dialog.commands, (std::vector<int>{kUrgentCheck, kUrgentCheck}));
}

TEST_F(DialogControlsTest, RadioButtonsExcludeEachOtherWithinTheirGroup)
{
    // Other is checked first, so that the clicks in the first group have the chance to clear it by
    // mistake.
    QTest::mouseClick(&Of<QRadioButton>(kRadioOther), Qt::LeftButton);
    QTest::mouseClick(&Of<QRadioButton>(kRadioOne), Qt::LeftButton);
    QTest::mouseClick(&Of<QRadioButton>(kRadioTwo), Qt::LeftButton);
    // A second click leaves a radio button checked.
    QTest::mouseClick(&Of<QRadioButton>(kRadioTwo), Qt::LeftButton);

    EXPECT_FALSE(Control(kRadioOne).IsChecked());
    EXPECT_TRUE(Control(kRadioTwo).IsChecked());
    EXPECT_TRUE(Control(kRadioOther).IsChecked());
    EXPECT_FALSE(Of<QRadioButton>(kRadioOne).isChecked());
    EXPECT_TRUE(Of<QRadioButton>(kRadioTwo).isChecked());
    EXPECT_TRUE(Of<QRadioButton>(kRadioOther).isChecked());
    // The repeated click on Two changes no mark but still sends its command, hence four entries.
    EXPECT_EQ(dialog.commands, (std::vector<int>{kRadioOther, kRadioOne, kRadioTwo, kRadioTwo}));
}

TEST_F(DialogControlsTest, ArrowKeysMoveTheCheckWithinTheGroup)
{
    QTest::mouseClick(&Of<QRadioButton>(kRadioOne), Qt::LeftButton);
    QTest::mouseClick(&Of<QRadioButton>(kRadioOther), Qt::LeftButton);
    Of<QRadioButton>(kRadioOne).setFocus();
    // Drops the two commands of the setup clicks, so that the arrow keys' commands can be compared
    // exactly.
    dialog.commands.clear();

    // Starts from One. With two buttons in the group each key moves to the other one, so Down from
    // Two and Left from One both show the wrap at an end.
    const struct {
        Qt::Key key;
        int checked;  // and focused
    } steps[] = {
        {Qt::Key_Down, kRadioTwo},
        {Qt::Key_Down, kRadioOne},  // round to the group's first
        {Qt::Key_Left, kRadioTwo},
        {Qt::Key_Right, kRadioOne},
        {Qt::Key_Up, kRadioTwo},
    };
    for (const auto& step : steps) {
        // Sent to whichever widget has the focus, so each step goes on from where the one before
        // has led.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        const int other = step.checked == kRadioOne ? kRadioTwo : kRadioOne;
        EXPECT_TRUE(Control(step.checked).IsChecked()) << step.checked;
        EXPECT_FALSE(Control(other).IsChecked());
        EXPECT_TRUE(Of<QRadioButton>(step.checked).hasFocus());
        EXPECT_FALSE(Of<QRadioButton>(other).isChecked());
    }
    EXPECT_TRUE(Control(kRadioOther).IsChecked()) << "another group is untouched";
    // Moving the check by key sends the command of the button reached, once for each step, just as
    // a click would.
    EXPECT_EQ(dialog.commands, (std::vector<int>{kRadioTwo, kRadioOne, kRadioTwo, kRadioOne, kRadioTwo}));

    // A group of one keeps its check and the focus.
    Of<QRadioButton>(kRadioOther).setFocus();
    // The only button of its group has nowhere to go: the key must neither clear it nor carry the
    // focus into the other group.
    QTest::keyClick(&Of<QRadioButton>(kRadioOther), Qt::Key_Down);
    EXPECT_TRUE(Of<QRadioButton>(kRadioOther).hasFocus());
    EXPECT_TRUE(Control(kRadioOther).IsChecked());
}

TEST_F(DialogControlsTest, ADisabledButtonSendsNothing)
{
    QTest::mouseClick(&Of<QPushButton>(kLaterButton), Qt::LeftButton);
    EXPECT_TRUE(dialog.commands.empty());
    // The same click on the same button now gets through, which shows that the silence before came
    // from the disabled state and not from a click that missed.
    Control(kLaterButton).Enable(true);
    QTest::mouseClick(&Of<QPushButton>(kLaterButton), Qt::LeftButton);
    EXPECT_EQ(dialog.commands, std::vector<int>{kLaterButton});
}

TEST_F(DialogControlsTest, TheCloseBoxOfAModelessDialogClosesIt)
{
    // Goes through Qt's close event, as the window's close box does.
    Widget().close();
    EXPECT_FALSE(dialog.IsCreated());
}

TEST_F(DialogControlsTest, NothingReachesADialogAfterItHasGone)
{
    Control(kList).AddString("Leaves");
    // There is no Settle() between the click and Destroy(), so reports of the click may still be
    // waiting. Those that arrived are cleared, and the Settle() after Destroy() gives late ones
    // their chance to show up.
    ClickRow(Of<QListWidget>(kList), 0);
    dialog.notifications.clear();
    dialog.Destroy();
    Settle();
    EXPECT_TRUE(dialog.notifications.empty());
}

// A long folder keeps its start and its end in sight; the whole path is
// there for the mouse and a screen reader.
TEST(PathLabelTest, ALongPathLosesItsMiddleAndIsWholeOnDemand)
{
    const QString path = "/home/trainee/Quillomar/courses/2026/crop-protection/week-seven/orchard-cases";
    PathLabel label;
    label.show();
    // Half of the measured width, so the path is too long whatever font the machine has.
    label.resize(label.fontMetrics().horizontalAdvance(path) / 2, 20);
    label.SetPath(path);
    EXPECT_TRUE(label.text().startsWith("/home")) << label.text().toStdString();
    EXPECT_TRUE(label.text().endsWith("orchard-cases")) << label.text().toStdString();
    EXPECT_LT(label.text().size(), path.size());
    EXPECT_EQ(label.toolTip(), path);
    EXPECT_EQ(label.accessibleName(), path);
    // The whole width and a little to spare. The label must work from the full path it was given,
    // since the shortened text has lost the middle.
    label.resize(label.fontMetrics().horizontalAdvance(path) + 20, 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(label.text(), path) << "widened, the whole path shows";
}

}  // namespace
}  // namespace quil::testing
