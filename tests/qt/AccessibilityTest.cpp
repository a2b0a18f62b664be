// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given of our windows: names from the labels, the
// roles, the pictures' words, and no window or menu bar that is gone.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include <memory>

#include "ControlsDialog.h"
#include "QtTestSupport.h"
#include "graphics/GWindow.h"
#include "platform/Menu.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/QtWindowPeer.h"
#include "platform/qt/gifviewer/GifViewer.h"

namespace quil::testing {
namespace {

// Reads windows through Qt's accessibility interfaces, as a screen reader would, and checks the
// role, name, description and state found there. The tests make a window of the core or a plain Qt
// widget, change the core's model where needed, and let Settle() bring the widgets up to date
// before asking, except where the point is that the answer must be right without it. Face() and
// Name() do the asking; Face() throws when an object has no interface, which fails the test
// instead of dereferencing null.
QAccessibleInterface& Face(QObject* object)
{
    // Qt keeps the interface in its own cache and owns it, so callers must not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        throw std::runtime_error("no accessible interface");
    return *face;
}

QString Name(QObject* object)
{
    return Face(object).text(QAccessible::Name);
}

class AccessibilityTest : public QtPlatformTest {};

TEST_F(AccessibilityTest, EachControlIsNamedByTheLabelBeforeItOrItsOwnWords)
{
    ControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    Settle();
    struct Case {
        int id;
        const char* name;
        QAccessible::Role role;
    };
    // The notes, view, list and drop-down list have no label of their own:
    // "Name:" named only the edit right after it; they take the caption.
    const Case cases[] = {
        {kLettersEdit, "Name:", QAccessible::EditableText},
        {kNotesEdit, "Controls", QAccessible::EditableText},
        {kReadOnlyView, "Controls", QAccessible::EditableText},
        {kList, "Controls", QAccessible::List},
        {kCombo, "Controls", QAccessible::ComboBox},
        {kUrgentCheck, "Urgent", QAccessible::CheckBox},
        {kRadioOne, "One", QAccessible::RadioButton},
        {kRadioOther, "Other", QAccessible::RadioButton},
        {kLaterButton, "Later", QAccessible::Button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = DialogPeerOf(dialog).ControlWidgetById(c.id);
        // Ends the whole test, not just this case, because the lines below dereference the widget.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(Name(widget).toStdString(), c.name);
        EXPECT_EQ(Face(widget).role(), c.role);
    }
    EXPECT_EQ(Face(&DialogPeerOf(dialog).DialogWidget()).role(), QAccessible::Dialog);
    EXPECT_EQ(Name(&DialogPeerOf(dialog).DialogWidget()).toStdString(), "Controls");
}

// Goes both ways: a check set in the model must show in the accessible state, and a press through
// the accessible action must reach the model and clear the other button of the group.
TEST_F(AccessibilityTest, RadioButtonsTellTheirCheckAsTheModelMovesIt)
{
    ControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    Settle();
    QWidget* one = DialogPeerOf(dialog).ControlWidgetById(kRadioOne);
    QWidget* two = DialogPeerOf(dialog).ControlWidgetById(kRadioTwo);
    // Two is checked through the model alone, with no click on its widget, so the state read below
    // can only have come from there.
    dialog.Control(kRadioTwo)->SetCheck(true);
    Settle();
    EXPECT_TRUE(Face(two).state().checked);
    EXPECT_TRUE(Face(two).state().checkable);
    EXPECT_FALSE(Face(one).state().checked);
    // Pressed by a screen reader's action, as a click.
    Face(one).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_TRUE(dialog.Control(kRadioOne)->IsChecked());
    EXPECT_FALSE(dialog.Control(kRadioTwo)->IsChecked());
    EXPECT_TRUE(Face(one).state().checked);
}

TEST_F(AccessibilityTest, ALabelChangedLaterRenamesItsControl)
{
    ControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    Settle();
    // The ampersand marks the shortcut letter and is not part of the name: "&Surname:" must be
    // read as "Surname:". The edit's own control is not touched, so its name has to follow the
    // label.
    dialog.Control(kNameLabel)->SetText("&Surname:");
    Settle();
    EXPECT_EQ(Name(DialogPeerOf(dialog).ControlWidgetById(kLettersEdit)).toStdString(), "Surname:");
}

// Has an empty caption, so that the test can first see the name fall back on the description and
// then see a caption take over.
class PictureWindow : public TGWindow {
public:
    PictureWindow() : TGWindow(nullptr, "") { initialRect = {0, 0, 200, 100}; }
};

TEST_F(AccessibilityTest, AWindowIsAFrameAndItsPictureReadsItsDescription)
{
    PictureWindow window;
    window.description = "Olive spots on a leaf";
    ASSERT_TRUE(window.Create());
    Settle();
    // Two widgets are asked in turn: Widget() is the window as a whole, with the Window role, and
    // Area() is the part that shows the picture, with the Graphic role.
    auto& peer = *dynamic_cast<QtWindowPeer*>(window.Peer());
    EXPECT_EQ(Face(peer.Widget()).role(), QAccessible::Window);
    // Without a caption the window is named by its picture.
    EXPECT_EQ(Name(peer.Widget()).toStdString(), "Olive spots on a leaf");
    EXPECT_EQ(Face(&peer.Area()).role(), QAccessible::Graphic);
    EXPECT_EQ(Face(&peer.Area()).text(QAccessible::Description).toStdString(), "Olive spots on a leaf");

    // No Settle() from here on: the new caption, and then the loss of the picture, must be seen by
    // the very next question.
    window.SetCaption("Examine Leaves Closely");
    EXPECT_EQ(Name(&peer.Area()).toStdString(), "Examine Leaves Closely");
    // The words and the graphics both go, and the area turns from Graphic into Client, so no empty
    // image is announced.
    window.description.clear();
    window.ReplaceGraphics({});
    EXPECT_EQ(Face(&peer.Area()).role(), QAccessible::Client) << "no picture, no image";
}

TEST_F(AccessibilityTest, AnOldMenuBarLeavesTheWindowAtOnce)
{
    TWindow window(nullptr, "Menus");
    window.initialRect = {0, 0, 300, 200};
    auto menu = std::make_unique<TMenu>();
    menu->AppendItem("&Look", 512);
    window.SetMenu(std::move(menu));
    ASSERT_TRUE(window.Create());
    Settle();
    // Replaces the bar twice in a row, so that two old bars could still be waiting for deletion
    // when the window is asked.
    for (const char* text : {"&Collect", "&Exit Lab"}) {
        auto next = std::make_unique<TMenu>();
        next->AppendItem(text, 513);
        window.SetMenu(std::move(next));
        window.DrawMenuBar();  // no event loop in between: the deletes wait
    }
    QWidget* top = dynamic_cast<QtWindowPeer*>(window.Peer())->Widget();
    // Counts the bars among the window's child objects at any depth, then below among its
    // accessible children. Both must give 1: an old bar has to leave the window when it is
    // replaced, not when it is deleted.
    EXPECT_EQ(top->findChildren<QMenuBar*>().size(), 1);
    int bars = 0;
    QAccessibleInterface& face = Face(top);
    for (int i = 0; i < face.childCount(); ++i)
        bars += face.child(i)->role() == QAccessible::MenuBar;
    EXPECT_EQ(bars, 1);
}

TEST_F(AccessibilityTest, OnlyWindowsOnTheScreenAreTheProgramsWindows)
{
    // Collects the names afresh on each call, since the list is compared before and after the
    // dialog closes.
    auto application = [] {
        QStringList names;
        QAccessibleInterface& app = Face(qApp);
        for (int i = 0; i < app.childCount(); ++i)
            names << app.child(i)->text(QAccessible::Name);
        return names;
    };
    EXPECT_EQ(Face(qApp).role(), QAccessible::Application);
    auto dialog = std::make_unique<ControlsDialog>();
    ASSERT_TRUE(dialog->Create());
    Settle();
    ASSERT_TRUE(application().contains("Controls"));
    EXPECT_GE(Face(qApp).indexOfChild(&Face(&DialogPeerOf(*dialog).DialogWidget())), 0);
    // Taken while the dialog still has its peer. A QPointer turns null when its widget is deleted,
    // so the check after closing proves that the widget still exists and that its absence from the
    // list is not simply due to deletion.
    QPointer<QWidget> widget = &DialogPeerOf(*dialog).DialogWidget();
    dialog->Destroy();
    dialog.reset();
    // Closed, its widget not yet deleted: no longer read as a window.
    ASSERT_TRUE(widget);
    EXPECT_FALSE(application().contains("Controls"));
}

TEST_F(AccessibilityTest, AMessageBoxIsAnAlertWithItsIconInWords)
{
    QMessageBox box(QMessageBox::Warning, "Collection", "No items have been collected.", QMessageBox::Ok);
    DescribeMessageIcon(box);
    EXPECT_EQ(Face(&box).role(), QAccessible::AlertMessage);
    EXPECT_EQ(Face(&box).text(QAccessible::Description).toStdString(), "No items have been collected.");
    // The icon's label can be reached only by the object name Qt gives it inside the message box;
    // should Qt change that name, the check for null stops the test here.
    auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->accessibleDescription().toStdString(), "Warning");
}

TEST_F(AccessibilityTest, TheGifViewerIsAFrameWithItsPictureDescribed)
{
    GifViewer viewer(QUIL_TEST_DATA_DIR "/anim.gif", "Leaf spots - Microscope");
    ASSERT_TRUE(viewer.Load());
    EXPECT_EQ(Face(&viewer).role(), QAccessible::Window);
    EXPECT_EQ(Name(&viewer).toStdString(), "Leaf spots - Microscope");
    // Searched without an object name, so this takes the first label found in the viewer, which
    // must be the one that shows the picture.
    auto* picture = viewer.findChild<QLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Face(picture).text(QAccessible::Description).toStdString(), "Leaf spots - Microscope");
}

}  // namespace
}  // namespace quil::testing
