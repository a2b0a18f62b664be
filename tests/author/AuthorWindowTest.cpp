// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The case editor's window, offscreen: a sample opened, a cost and a text
// changed through the form, the checks following, undo, save and compile
// giving the same file as the toolkit's compile of the saved source.

#include <gtest/gtest.h>

#include "AuthorTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AuthorWindow.h"
#include "MediaCheck.h"
#include "SourceEdit.h"

namespace quil {
namespace {

int CountChecks(const AuthorWindow& window, const QString& containing)
{
    int count = 0;
    for (int i = 0; i < window.ChecksList()->count(); ++i)
        count += window.ChecksList()->item(i)->text().contains(containing) ? 1 : 0;
    return count;
}

class AuthorWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setOrganizationName(QStringLiteral("QuillomarTest"));
        ASSERT_TRUE(folder.isValid());
        // The window's settings go to this test's own folder, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        ASSERT_TRUE(folder.isValid());
        const std::filesystem::path samples = QUIL_SAMPLES_SOURCE_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(samples / "media"))
            std::filesystem::copy_file(entry.path(), std::filesystem::path(folder.path().toStdString()) / entry.path().filename());
        source = folder.filePath(QStringLiteral("apple-scab.yaml"));
        std::string text = ReadFile(samples / "apple-scab.yaml");
        if (text.find("\ncrop:") == std::string::npos && !text.starts_with("crop:"))
            text = "crop: Apples\n" + text;
        std::ofstream(source.toStdString(), std::ios::binary) << text;
        original = text;
    }

    QTemporaryDir folder;
    QString source;
    std::string original;
};

TEST_F(AuthorWindowTest, EditsThroughTheFormSaveAndCompileAsTheToolkitDoes)
{
    AuthorWindow window;
    ASSERT_TRUE(window.OpenFile(source));
    ASSERT_NE(window.Document()->Crop(), nullptr);
    EXPECT_TRUE(window.UndoStack().isClean());
    const int errorsBefore = window.Document()->ErrorCount();

    // The menus as the trainee meets them: the apple's parts, with Look first.
    QTreeWidget* tree = window.MenuTree();
    ASSERT_GT(tree->topLevelItemCount(), 3);
    bool leaves = false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
            leaves = leaves || tree->topLevelItem(i)->child(j)->text(0) == QStringLiteral("Examine Leaves");
    EXPECT_TRUE(leaves);

    // The route as the source writes it, played: Leaves > Microscope is one of its steps.
    const QString totalBefore = window.RouteTotal();
    ASSERT_TRUE(totalBefore.startsWith(QStringLiteral("Total: $"))) << totalBefore.toStdString();
    const int dollarsBefore = totalBefore.mid(8).section(QLatin1Char(';'), 0, 0).toInt();
    const int steps = window.RouteList()->count();
    EXPECT_GT(steps, 5);

    // A cost, through its field.
    ASSERT_TRUE(window.ShowPath("parts[0].microscope"));
    auto* cost = window.FormArea()->findChild<QLineEdit*>(QStringLiteral("cost"));
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->text(), QStringLiteral("12"));
    cost->setText(QStringLiteral("15"));
    cost->setModified(true);
    emit cost->editingFinished();
    EXPECT_EQ(SourceTextAt(window.Document()->Source(), "parts[0].microscope.cost"), "15");
    EXPECT_FALSE(window.UndoStack().isClean());
    EXPECT_EQ(window.RouteTotal().mid(8).section(QLatin1Char(';'), 0, 0).toInt(), dollarsBefore + 3);

    // A text too long for the file: the checks say so, named as the trainee reads the place.
    auto* text = window.FormArea()->findChild<QPlainTextEdit*>(QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    text->setPlainText(QString(2600, QLatin1Char('x')));
    text->clearFocus();
    QMetaObject::invokeMethod(text, [text] { static_cast<QWidget*>(text)->setFocus(); });
    window.MenuTree()->setFocus();  // leaving the field writes it
    QApplication::processEvents();
    // Offscreen focus may not move; the field writes on a pause as well.
    for (int i = 0; i < 40 && window.Document()->ErrorCount() == errorsBefore; ++i) {
        QApplication::processEvents();
        QThread::msleep(50);
    }
    EXPECT_EQ(window.Document()->ErrorCount(), errorsBefore + 1);
    EXPECT_EQ(CountChecks(window, QStringLiteral("Leaves: Microscope: Text")), 1);
    EXPECT_EQ(CountChecks(window, QStringLiteral("parts[")), 0);

    // Choosing the finding opens the form with the field marked.
    QListWidget* checks = window.ChecksList();
    for (int i = 0; i < checks->count(); ++i)
        if (checks->item(i)->text().contains(QStringLiteral("Leaves: Microscope: Text")))
            emit checks->itemActivated(checks->item(i));
    auto* marked = window.FormArea()->findChild<QPlainTextEdit*>(QStringLiteral("text"));
    ASSERT_NE(marked, nullptr);
    EXPECT_FALSE(marked->styleSheet().isEmpty());

    // Undo takes the long text back out; the checks follow.
    window.UndoStack().undo();
    EXPECT_EQ(window.Document()->ErrorCount(), errorsBefore);
    EXPECT_EQ(CountChecks(window, QStringLiteral("Leaves: Microscope: Text")), 0);
    ASSERT_TRUE(window.SetField("text", "Olive-brown conidia under the microscope."));

    // The chosen item goes onto the route; undo takes it off again.
    window.AddChosenToRoute();
    // It goes before the final diagnosis, which ends the route, and a repeat charges again.
    ASSERT_EQ(window.RouteList()->count(), steps + 1);
    const QString added = window.RouteList()->item(steps - 1)->text();
    EXPECT_TRUE(added.contains(QStringLiteral("Leaves > Microscope"))) << added.toStdString();
    EXPECT_TRUE(added.contains(QStringLiteral(". $15 (so far $"))) << added.toStdString();
    EXPECT_TRUE(window.RouteList()->item(steps)->text().contains(QStringLiteral("Final Diagnosis")));
    EXPECT_EQ(window.RouteTotal().mid(8).section(QLatin1Char(';'), 0, 0).toInt(), dollarsBefore + 3 + 15);
    window.UndoStack().undo();
    EXPECT_EQ(window.RouteList()->count(), steps);

    // Saved: only the two edited fields differ from the original.
    ASSERT_TRUE(window.SaveTo(source));
    EXPECT_TRUE(window.UndoStack().isClean());
    const std::string saved = ReadFile(source.toStdString());
    // Exactly the two edits, each in its own lines.
    const std::string cost15 = SetSourceText(original, "parts[0].microscope.cost", "15").source;
    EXPECT_EQ(saved, SetSourceText(cost15, "parts[0].microscope.text", "Olive-brown conidia under the microscope.").source);

    // Compiled beside the source, and the same bytes as the toolkit's compile.
    const QString compiled = window.CompileBeside();
    ASSERT_EQ(compiled, folder.filePath(QStringLiteral("apple-scab.app")));
    const QString byTool = folder.filePath(QStringLiteral("by-tool.app"));
    QProcess tool;
    tool.start(QStringLiteral(QUIL_TOOL_PATH), {QStringLiteral("compile"), source, byTool});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(ReadFile(compiled.toStdString()), ReadFile(byTool.toStdString()));
    // The route summary beside it too, for the same file name.
    const QString again = folder.filePath(QStringLiteral("tool/apple-scab.app"));
    QDir(folder.path()).mkdir(QStringLiteral("tool"));
    tool.start(QStringLiteral(QUIL_TOOL_PATH), {QStringLiteral("compile"), QStringLiteral("--media"), folder.path(), source, again});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_FALSE(ReadFile(compiled.toStdString() + ".route").empty());
    EXPECT_EQ(ReadFile(compiled.toStdString() + ".route"), ReadFile(again.toStdString() + ".route"));

    // Play as trainee: the simulator beside the editor, the case named, no shell.
    const QString played = window.CompileForPlay();
    ASSERT_FALSE(played.isEmpty());
    EXPECT_EQ(ReadFile(played.toStdString()), ReadFile(byTool.toStdString()));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(played).absolutePath() + QStringLiteral("/scab_leaf.rle")));
    EXPECT_EQ(window.PlayArguments(played), (QStringList{QStringLiteral("--case"), played}));
    EXPECT_TRUE(window.SimulatorProgram().endsWith(QStringLiteral("/quillomar")));
}

// A case started for the wrong crop is mended in the form, by the keyboard,
// without the tutor writing YAML; the trainee's menus follow.
TEST_F(AuthorWindowTest, TheCropIsChosenInTheFormAndTheChangeUndone)
{
    AuthorWindow window;
    ASSERT_TRUE(window.OpenFile(source));
    auto* crop = window.FormArea()->findChild<QComboBox*>(QStringLiteral("crop"));
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->currentText(), QStringLiteral("Apples"));
    crop->setFocus();
    QTest::keyClick(crop, Qt::Key_Down);  // the next crop of the table
    QCoreApplication::processEvents();
    ASSERT_NE(window.Document()->Crop(), nullptr);
    const std::string chosen = window.Document()->Crop()->label;
    EXPECT_NE(chosen, "Apples");
    const std::string& changed = window.Document()->Source();
    EXPECT_NE(changed.find("crop: " + chosen), std::string::npos);
    EXPECT_EQ(changed.find("crop: Apples"), std::string::npos) << "one crop line, not two";
    crop = window.FormArea()->findChild<QComboBox*>(QStringLiteral("crop"));
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->currentText().toStdString(), chosen);
    window.UndoStack().undo();
    EXPECT_EQ(window.Document()->Source(), original);
    EXPECT_STREQ(window.Document()->Crop()->label, "Apples");
}

TEST_F(AuthorWindowTest, WritingAnAbsentItemAddsItToTheCase)
{
    AuthorWindow window;
    ASSERT_TRUE(window.OpenFile(source));
    // An item the case leaves out is in the tree, slanted; writing it adds it.
    std::function<const OutlineNode*(const OutlineNode&)> absent = [&](const OutlineNode& node) -> const OutlineNode* {
        if (node.state == MenuState::Absent && node.kind == RecordKind::Item)
            return &node;
        for (const OutlineNode& child : node.children)
            if (const OutlineNode* found = absent(child))
                return found;
        return nullptr;
    };
    const OutlineNode* stems = absent(window.Document()->Outline());
    ASSERT_NE(stems, nullptr);
    const std::string path = stems->path;
    const std::string newList = stems->newList;
    const std::string name = stems->name;
    std::function<QTreeWidgetItem*(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* item) -> QTreeWidgetItem* {
        if (item->data(0, Qt::UserRole).toString().toStdString() == name)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            if (QTreeWidgetItem* found = find(item->child(i)))
                return found;
        return nullptr;
    };
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < window.MenuTree()->topLevelItemCount() && !item; ++i)
        item = find(window.MenuTree()->topLevelItem(i));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->font(0).italic());
    window.MenuTree()->setCurrentItem(item);
    ASSERT_TRUE(window.SetField("text", "Nothing unusual."));
    const OutlineNode* added = path.empty() ? nullptr : NodeForPath(window.Document()->Outline(), path);
    if (!added) {
        const std::size_t count = SourceListSize(window.Document()->Source(), newList);
        const std::string element = newList + "[" + std::to_string(count - 1) + "]";
        added = NodeForPath(window.Document()->Outline(), element + (newList == "parts" ? ".look" : ""));
    }
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name, name);
    EXPECT_EQ(added->state, MenuState::Shown);
    EXPECT_EQ(SourceTextAt(window.Document()->Source(), added->path + ".text"), "Nothing unusual.");
    window.UndoStack().undo();
    EXPECT_EQ(window.Document()->Source(), original);
}

TEST_F(AuthorWindowTest, ImportsAPictureAsABitmapTheSimulatorShows)
{
    AuthorWindow window;
    ASSERT_TRUE(window.OpenFile(source));
    ASSERT_TRUE(window.ShowPath("parts[0].cutInto"));
    const QString photo = folder.filePath(QStringLiteral("Leaf Photo (1).png"));
    QImage big(1600, 900, QImage::Format_ARGB32);
    big.fill(QColor(30, 140, 40));
    ASSERT_TRUE(big.save(photo, "PNG"));
    const int errors = window.Document()->ErrorCount();
    const QString bitmap = window.ImportPictureFrom(photo);
    ASSERT_EQ(bitmap, folder.filePath(QStringLiteral("leaf_photo_1.bmp")));
    EXPECT_EQ(SourceTextAt(window.Document()->Source(), "parts[0].cutInto.pictureFile"), "leaf_photo_1.bmp");
    // A bitmap the program reads, fitting the picture window, that the check accepts.
    QImageReader reader(bitmap, "bmp");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull());
    EXPECT_LE(read.width(), 640);
    EXPECT_LE(read.height(), 480);
    EXPECT_EQ(read.width(), 640);
    EXPECT_EQ(window.Document()->ErrorCount(), errors);
    EXPECT_EQ(MediaProblem(MediaKind::Picture, "leaf_photo_1.bmp", std::filesystem::path(folder.path().toStdString())), "");
    // One change: undo takes the name back out.
    window.UndoStack().undo();
    EXPECT_FALSE(SourceHas(window.Document()->Source(), "parts[0].cutInto.pictureFile"));

    // A clip is copied in under a name of the same kind; one that is no AVI is named by the check.
    const QString clip = folder.filePath(QStringLiteral("Field Walk.AVI"));
    QFile(clip).open(QIODevice::WriteOnly);
    ASSERT_EQ(window.AddClipFrom(clip), folder.filePath(QStringLiteral("field_walk.avi")));
    EXPECT_EQ(SourceTextAt(window.Document()->Source(), "parts[0].cutInto.videoFile"), "field_walk.avi");
    EXPECT_EQ(CountChecks(window, QStringLiteral("Leaves: Cut Into: Video: video \"field_walk.avi\" is not an AVI clip")), 1);
}

// Answers the next message box with the button.
void AnswerNextBox(QMessageBox::StandardButton button, int& asked)
{
    QTimer::singleShot(0, [button, &asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++asked;
            box->button(button)->click();
        }
    });
}

TEST_F(AuthorWindowTest, UnsavedChangesAreNeverClosedWithoutAsking)
{
    AuthorWindow window;
    window.show();
    ASSERT_TRUE(window.OpenFile(source));
    ASSERT_TRUE(window.ShowPath("parts[0].microscope"));
    ASSERT_TRUE(window.SetField("cost", "20"));
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("apple-scab.yaml *")));
    int asked = 0;
    AnswerNextBox(QMessageBox::Cancel, asked);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window.isVisible());
    // Undone back to the saved text, nothing is left to ask about.
    window.UndoStack().undo();
    EXPECT_TRUE(window.UndoStack().isClean());
    window.UndoStack().redo();
    AnswerNextBox(QMessageBox::Discard, asked);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ReadFile(source.toStdString()), original);
    // The file is among the recent ones, and the window's size is kept.
    QSettings settings;
    EXPECT_TRUE(settings.value(QStringLiteral("recentFiles")).toStringList().contains(QFileInfo(source).absoluteFilePath()));
    EXPECT_FALSE(settings.value(QStringLiteral("window/geometry")).toByteArray().isEmpty());
}

}  // namespace
}  // namespace quil
