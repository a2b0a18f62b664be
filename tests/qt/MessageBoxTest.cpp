// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: the text, caption, icon and buttons asked for, and the
// button the trainee pressed as the answer.

#include <QMessageBox>
#include <QPushButton>

#include "QtTestSupport.h"

namespace quil::testing {
namespace {

using MessageBoxTest = QtPlatformTest;

// Each row asks for a box, inspects it while it is open and presses one of its buttons.
// MessageBox() blocks until then, so the callback is set up first and copies what it sees into
// locals that are compared after the call returns. The two YesNo rows differ only in the button
// pressed, which shows that the answer follows the click and not the set of buttons.
TEST_F(MessageBoxTest, ShowsWhatWasAskedAndAnswersWithThePressedButton)
{
    const struct {
        TIcon icon;
        TButtons buttons;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButtons shownButtons;
        QMessageBox::StandardButton pressed;
        int answer;
    } cases[] = {
        {TIcon::Exclamation, TButtons::Ok, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        {TIcon::Question, TButtons::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, IDYES},
        {TIcon::Question, TButtons::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, IDNO},
        {TIcon::Error, TButtons::YesNoCancel, QMessageBox::Critical,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, IDCANCEL},
        {TIcon::None, TButtons::Ok, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, IDOK},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that no row can pass on values left over from the one
        // before.
        QString text, caption;
        QMessageBox::Icon icon{};
        QMessageBox::StandardButtons buttons{};
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            caption = box.windowTitle();
            icon = box.icon();
            buttons = box.standardButtons();
            // Ends the box's event loop; the button pressed here decides what MessageBox()
            // returns.
            box.button(c.pressed)->click();
        });
        const int answer = platform.MessageBox(nullptr, "Do you really want to exit Quillomar?\r\nSure?", "Exit",
                                               c.icon, c.buttons);
        EXPECT_EQ(answer, c.answer);
        // The carriage return is gone: "\r\n" in the text asked for arrives in the box as a single
        // "\n".
        EXPECT_EQ(text, "Do you really want to exit Quillomar?\nSure?");
        EXPECT_EQ(caption, "Exit");
        EXPECT_EQ(icon, c.shownIcon);
        EXPECT_EQ(buttons, c.shownButtons);
    }
}

// Enter answers with the default button; where Yes would throw work away
// that is No.
TEST_F(MessageBoxTest, EnterAnswersWithTheDefaultButton)
{
    // YesNo and YesNoDefaultNo get the same key but expect IDYES and IDNO, so the default button
    // alone makes the difference.
    const struct {
        TButtons buttons;
        int answer;
    } cases[] = {
        {TButtons::Ok, IDOK},
        {TButtons::YesNo, IDYES},
        {TButtons::YesNoCancel, IDYES},
        {TButtons::YesNoDefaultNo, IDNO},
    };
    for (const auto& c : cases) {
        // The key goes to the box itself and not to a particular button, leaving it to the dialog
        // to click its default.
        WhenModal<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        EXPECT_EQ(platform.MessageBox(nullptr, "Leave without saving your results?", "Please Note", TIcon::Question,
                                      c.buttons),
                  c.answer);
    }
}

// The text holds tags and an ampersand. Left to detect the format itself, Qt would take the tags
// for rich text and show bold type instead of them. text() returns the string as it was set in
// either case, so it is the check for PlainText that proves the tags are displayed.
TEST_F(MessageBoxTest, TextIsShownAsWritten)
{
    QString shown;
    Qt::TextFormat format{};
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        format = box.textFormat();
        // Pressed only after text and format are copied, since the box is gone once MessageBox()
        // returns.
        box.button(QMessageBox::Ok)->click();
    });
    platform.MessageBox(nullptr, "<b>Could not find file </b>a&b.bmp", "Error", TIcon::Exclamation, TButtons::Ok);
    EXPECT_EQ(shown, "<b>Could not find file </b>a&b.bmp");
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace quil::testing
