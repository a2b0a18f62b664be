// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal dialogs in their nested loop: the result they were ended with,
// Escape and the close box as Cancel, message boxes on top of them, timers
// that keep firing, the size and place the core sees, and a start-up
// picture above them that a click still closes.

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "ControlsDialog.h"
#include "QtTestSupport.h"
#include "app/ScenarioTypeDialog.h"
#include "app/SignInDialog.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "results/SaveResults.h"

namespace quil::testing {
namespace {

// A window whose timer counts and can act.
class TickingWindow : public TWindow {
public:
    TickingWindow() : TWindow(nullptr, "Ticking") { initialRect = {0, 0, 200, 100}; }
    void EvTimer(int timerId) override
    {
        ++ticks;
        lastTimer = timerId;
        if (onTick)
            onTick();
    }
    int ticks = 0;
    int lastTimer = 0;
    std::function<void()> onTick;
};

using ModalDialogTest = QtPlatformTest;

QPushButton& Button(QWidget& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return *button;
    throw std::runtime_error("no button " + text.toStdString());
}

TEST_F(ModalDialogTest, ReturnsTheResultItWasEndedWith)
{
    ControlsDialog dialog;
    WhenModal<QuilDialog>([](QuilDialog& shown) { QTest::mouseClick(&Button(shown, "OK"), Qt::LeftButton); });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(dialog.commands, std::vector<int>{IDOK});
    EXPECT_FALSE(dialog.IsCreated());
}

TEST_F(ModalDialogTest, EscapeAndTheCloseBoxAreCancel)
{
    const struct {
        const char* how;
        std::function<void(QuilDialog&)> act;
    } cases[] = {
        {"Escape", [](QuilDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
        {"close box", [](QuilDialog& shown) { shown.close(); }},
    };
    for (const auto& c : cases) {
        ControlsDialog dialog;
        WhenModal<QuilDialog>(c.act);
        EXPECT_EQ(dialog.Execute(), IDCANCEL) << c.how;
        EXPECT_EQ(dialog.commands, std::vector<int>{IDCANCEL}) << c.how;
    }
}

// A captionless topmost picture that a click closes, handing the keyboard
// back to its owner, as the sponsor's picture does.
class ClickToCloseWindow : public TWindow {
public:
    explicit ClickToCloseWindow(TWindow* owner) : TWindow(owner, "")
    {
        style.popup = true;
        style.caption = false;
        style.systemMenu = false;
        style.sizable = false;
        initialRect = {0, 0, 120, 80};
    }
    void EvLeftButtonDown(int, int) override
    {
        TWindow* owner = Parent();
        CloseWindow();
        owner->SetFocus();
    }

protected:
    void SetupWindow() override
    {
        TWindow::SetupWindow();
        SetTopmost();
    }
};

// The field view's dialog is open under the sponsor's picture: a click on
// the picture closes it, and the dialog keeps the keyboard.
TEST_F(ModalDialogTest, APictureAboveTheDialogStillClosesOnAClick)
{
    TickingWindow owner;
    ASSERT_TRUE(owner.Create());
    auto* picture = owner.AdoptChild(std::make_unique<ClickToCloseWindow>(&owner));
    ASSERT_TRUE(picture->Create());
    Settle();
    ControlsDialog dialog(&owner);
    bool closedWhileOpen = false;
    bool dialogKeptTheKeyboard = false;
    WhenModal<QuilDialog>([&](QuilDialog& shown) {
        // Through the window system, which holds back input that a dialog blocks.
        QTest::mouseClick(QtPlatform::WidgetOf(picture)->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        closedWhileOpen = !picture->IsCreated();
        dialogKeptTheKeyboard = QApplication::activeModalWidget() == &shown &&
                                QApplication::activeWindow() != QtPlatform::WidgetOf(&owner);
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_TRUE(closedWhileOpen) << "the dialog blocked the click";
    EXPECT_TRUE(dialogKeptTheKeyboard);
}

// A trainee without a mouse: the arrows move the check from Apples, Enter
// takes the crop that is checked.
TEST_F(ModalDialogTest, TheCropTypeIsChosenWithArrowsAndEnter)
{
    std::array<std::int16_t, kCropTypes> selection{};
    selection[0] = 1;
    ScenarioTypeDialog dialog(nullptr, selection);
    WhenModal<QuilDialog>([&](QuilDialog& shown) {
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        auto& apples = ControlWidget<QRadioButton>(dialog, 170);
        apples.setFocus();
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused) {
                ADD_FAILURE() << "nothing has the focus";
                dialog.EndDialog(IDCANCEL);
                return;
            }
            QTest::keyClick(focused, key);
        }
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    // Bananas, Berry Crops, Brassicas, back to Berry Crops: order 2.
    std::array<std::int16_t, kCropTypes> expected{};
    expected[2] = 1;
    EXPECT_EQ(selection, expected);
}

// A window manager may draw a close box all the same: its request asks, as
// Escape does, before the results are given up.
TEST_F(ModalDialogTest, ADialogWithoutACloseBoxAsksWhenTheWindowManagerCloses)
{
    std::string name;
    bool written = false;
    ResultsNameDialog dialog(nullptr, name, [&](const std::string&) {
        written = true;
        return FilePlacement::Written;
    });
    bool stayed = false;
    bool closeButton = true;
    WhenModal<QuilDialog>([&](QuilDialog& shown) {
        closeButton = shown.windowFlags().testFlag(Qt::WindowCloseButtonHint);
        WhenModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        shown.close();
        QTimer::singleShot(50, &shown, [&] {
            stayed = shown.isVisible();
            WhenModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
            QTest::keyClick(&shown, Qt::Key_Escape);
        });
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(closeButton);
    EXPECT_FALSE(written);
}

// A long finding is read from the keyboard: the view takes no focus, so the
// keys on the focused button scroll it.
TEST_F(ModalDialogTest, TheScrollingKeysOnAButtonScrollTheReadOnlyView)
{
    TDialog dialog(nullptr, DialogTemplate(kInformationDialog));
    std::string text;
    for (int line = 1; line <= 80; ++line)
        text += "Line " + std::to_string(line) + "\r\n";
    dialog.Control(kFindingText)->SetText(text);
    std::vector<std::string> failures;
    WhenModal<QuilDialog>([&](QuilDialog& shown) {
        shown.activateWindow();
        if (!QTest::qWaitForWindowActive(&shown))
            failures.push_back("the dialog did not become active");
        auto& view = ControlWidget<QPlainTextEdit>(dialog, kFindingText);
        auto& ok = Button(shown, "OK");
        ok.setFocus();
        QScrollBar& bar = *view.verticalScrollBar();
        auto expect = [&](Qt::Key key, const std::function<bool(int before, int after)>& moved, const char* what) {
            const int before = bar.value();
            QTest::keyClick(&ok, key);
            if (!moved(before, bar.value()))
                failures.push_back(std::string(what) + ": " + std::to_string(before) + " to " +
                                   std::to_string(bar.value()));
            if (!ok.hasFocus())
                failures.push_back(std::string(what) + " took the focus from OK");
        };
        expect(Qt::Key_PageDown, [&](int b, int a) { return a >= b + bar.pageStep() - 1 && a > b; }, "Page Down");
        expect(Qt::Key_Down, [](int b, int a) { return a > b; }, "Down");
        expect(Qt::Key_Up, [](int b, int a) { return a < b; }, "Up");
        expect(Qt::Key_End, [&](int, int a) { return a == bar.maximum() && a > 0; }, "End");
        expect(Qt::Key_PageUp, [](int b, int a) { return a < b; }, "Page Up");
        expect(Qt::Key_Right, [](int b, int a) { return a == b; }, "Right");
        expect(Qt::Key_Home, [](int, int a) { return a == 0; }, "Home");
        if (view.hasFocus() || view.focusPolicy() != Qt::NoFocus)
            failures.push_back("the view takes the focus");
        QTest::keyClick(&ok, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(failures, std::vector<std::string>{});
}

TEST_F(ModalDialogTest, AMessageBoxOverADialogLeavesItOpen)
{
    SignInBuffer buffer;
    SignInDialog dialog(nullptr, buffer);
    std::string boxText;
    std::string boxCaption;
    WhenModal<QuilDialog>([&](QuilDialog& shown) {
        // OK with empty fields: the box comes up; a timer closes it.
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            boxText = box.text().toStdString();
            boxCaption = box.windowTitle().toStdString();
            box.button(QMessageBox::Ok)->click();
            // Back in the sign-in, which is still open: fill it in.
            QTimer::singleShot(20, &shown, [&] {
                auto& name = ControlWidget<QPlainTextEdit>(dialog, kTraineeNameEdit);
                name.setFocus();
                QTest::keyClicks(&name, "Ann");
                auto& number = ControlWidget<QPlainTextEdit>(dialog, kStudentNumberEdit);
                number.setFocus();
                QTest::keyClicks(&number, "S123");
                QTest::mouseClick(&Button(shown, "OK"), Qt::LeftButton);
            });
        });
        QTest::mouseClick(&Button(shown, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(boxText, "A name and student number must be entered.");
    EXPECT_EQ(boxCaption, "Please Note!");
    EXPECT_EQ(buffer.traineeName, "Ann");
    EXPECT_EQ(buffer.studentNumber, "S123");
}

TEST_F(ModalDialogTest, ADialogEndedInItsSetUpNeverRuns)
{
    ControlsDialog dialog;
    dialog.onSetup = [](ControlsDialog& d) { d.EndDialog(42); };
    EXPECT_EQ(dialog.Execute(), 42);
}

TEST_F(ModalDialogTest, TimersKeepFiringWhileItIsOpen)
{
    TickingWindow window;
    ASSERT_TRUE(window.Create());
    ControlsDialog dialog;
    window.onTick = [&] {
        if (window.ticks == 3)
            dialog.EndDialog(IDOK);
    };
    ASSERT_TRUE(platform.SetTimer(window, 7, 20));
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(window.ticks, 3);
    EXPECT_EQ(window.lastTimer, 7);
}

TEST_F(ModalDialogTest, TheCoreSeesItsRealSizeAndCentresIt)
{
    SignInBuffer buffer;
    SignInDialog dialog(nullptr, buffer);
    TRect seen;
    QRect shownFrame;
    WhenModal<QuilDialog>([&](QuilDialog& shown) {
        seen = dialog.WindowRect();
        shownFrame = shown.frameGeometry();
        // The sign-in ends only with both fields filled.
        for (QWidget* edit : shown.findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(edit) || qobject_cast<QPlainTextEdit*>(edit))
                QTest::keyClicks(edit, QStringLiteral("Ann"));
        QTest::keyClick(&shown, Qt::Key_Return);
    });
    dialog.Execute();
    // Far more pixels than dialog units, and all of them on the screen.
    EXPECT_GT(seen.width, dialog.Template().width);
    EXPECT_GT(seen.height, dialog.Template().height);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(seen.x, (screen.width() - seen.width) / 2);
    EXPECT_EQ(seen.y, (screen.height() - seen.height) / 2);
    EXPECT_EQ(shownFrame.x(), seen.x);
    EXPECT_EQ(shownFrame.width(), seen.width);
}

}  // namespace
}  // namespace quil::testing
