// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The notepad on the screen: its editor fills the window and wraps long
// lines without a horizontal scroll bar, typing marks the text changed, the
// menu's edit commands reach the editor and the clipboard, and Save As goes
// through the file dialog to the file.

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include "QtTestSupport.h"
#include "notepad/NotepadWindow.h"
#include "platform/qt/QtWindowPeer.h"
#include "resources/CommandIds.h"

namespace quil::testing {
namespace {

class NotepadWindowTest : public QtPlatformTest {
protected:
    NotepadWindowTest()
    {
        notepad = std::make_unique<NotepadWindow>(nullptr, [this] { ++closed; });
        EXPECT_TRUE(notepad->Create());
        Settle();
    }
    ~NotepadWindowTest() override { notepad.reset(); }

    QPlainTextEdit& Edit() const
    {
        auto* edit = QtPlatform::WidgetOf(notepad.get())->findChild<QPlainTextEdit*>();
        if (!edit)
            throw std::runtime_error("no editor in the notepad");
        return *edit;
    }

    std::unique_ptr<NotepadWindow> notepad;
    int closed = 0;
};

TEST_F(NotepadWindowTest, TheEditorFillsTheWindowAndWrapsLongLines)
{
    QWidget& top = *QtPlatform::WidgetOf(notepad.get());
    EXPECT_TRUE(top.isVisible());
    EXPECT_EQ(top.windowTitle(), "Quillomar Notepad");
    EXPECT_FALSE(top.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(top.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(top.windowIcon().isNull()) << "the notepad's own icon";

    QPlainTextEdit& edit = Edit();
    EXPECT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QTest::keyClicks(&edit, QString(400, 'w'));
    Settle();
    EXPECT_FALSE(edit.horizontalScrollBar()->isVisible());
    EXPECT_EQ(edit.horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
    EXPECT_GT(edit.document()->documentLayout()->documentSize().height(), 1) << "wrapped onto several lines";
    EXPECT_GT(edit.width(), top.width() / 2) << "the editor fills the window";
}

TEST_F(NotepadWindowTest, TypingMarksTheTextChangedAndEditCommandsUseTheClipboard)
{
    TTextEditor& editor = *notepad->Editor();
    EXPECT_FALSE(editor.IsModified());
    QTest::keyClicks(&Edit(), "aphids");
    QTest::keyClick(&Edit(), Qt::Key_Return);
    QTest::keyClicks(&Edit(), "mites");
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(editor.Text(), "aphids\r\nmites");

    Edit().selectAll();
    notepad->EvCommand(cmd::EditCut);
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "aphids\nmites");
    notepad->EvCommand(cmd::EditPaste);
    notepad->EvCommand(cmd::EditPaste);
    EXPECT_EQ(editor.Text(), "aphids\r\nmitesaphids\r\nmites");
    notepad->EvCommand(cmd::EditClearAll);
    EXPECT_EQ(editor.Text(), "");
    notepad->EvCommand(cmd::EditUndo);
    EXPECT_EQ(editor.Text(), "aphids\r\nmitesaphids\r\nmites");
}

TEST_F(NotepadWindowTest, SaveAsWritesTheChosenFileAndClosingThenAsksNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.txt");
    QTest::keyClicks(&Edit(), "wet soil");
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save Notepad As");
        // The name goes into the name field, as a trainee types it:
        // selectFile() leaves that field alone whenever it has the focus,
        // which depends on when the window manager activates the dialog.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
    notepad->EvCommand(cmd::FileSaveAs);
    EXPECT_EQ(notepad->FileName(), path.toStdString());
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "wet soil");
    EXPECT_FALSE(notepad->Editor()->IsModified());

    notepad->EvCommand(cmd::ExitNotepad);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(notepad->IsCreated());
}

}  // namespace
}  // namespace quil::testing
