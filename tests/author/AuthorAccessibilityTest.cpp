// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The case editor as a screen reader meets it, offscreen: every control of
// every form the menus open has a name, pictures are described, the window
// is a named frame; and in Spanish the editor speaks Spanish.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <fstream>

#include "AuthorTestSupport.h"
#include "AuthorWindow.h"
#include "SpanishTranslation.h"

namespace quil {
namespace {

// Roles a user acts on: each must be read by a name.
bool Interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTabList:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Lists, trees and tables are not named by a buddy label on every desktop:
// they need their own name.
// A view's header is read as part of its view.
bool NeedsOwnName(const QWidget* widget)
{
    return widget->inherits("QAbstractItemView") && !widget->inherits("QHeaderView");
}

// What a screen reader could not read in the window as it is now shown,
// one line a fault.
std::string Unnamed(QWidget& window)
{
    QStringList faults;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face)
            continue;
        const QString what = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                             + widget->objectName();
        if (Interactive(face->role()) && face->text(QAccessible::Name).trimmed().isEmpty())
            faults << what + QStringLiteral(": no name");
        if (NeedsOwnName(widget) && widget->accessibleName().isEmpty())
            faults << what + QStringLiteral(": no name of its own");
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && (!label->pixmap().isNull() || label->movie())
            && face->text(QAccessible::Description).isEmpty())
            faults << what + QStringLiteral(": picture without a description");
    }
    return faults.join(QLatin1Char('\n')).toStdString();
}

class AuthorAccessibilityTest : public testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        const std::filesystem::path samples = QUIL_SAMPLES_SOURCE_DIR;
        const std::filesystem::path here = folder.path().toStdString();
        // The pictures beside the case, so that the forms show their previews.
        for (const auto& entry : std::filesystem::directory_iterator(samples / "media"))
            std::filesystem::copy_file(entry.path(), here / entry.path().filename());
        source = folder.filePath(QStringLiteral("apple-scab.yaml"));
        std::string text = ReadFile(samples / "apple-scab.yaml");
        if (text.find("\ncrop:") == std::string::npos && !text.starts_with("crop:"))
            text = "crop: Apples\n" + text;
        std::ofstream(source.toStdString(), std::ios::binary) << text;
    }

    QTemporaryDir folder;
    QString source;
};

TEST_F(AuthorAccessibilityTest, EveryFormOfTheMenusHasNamedControlsAndDescribedPictures)
{
    AuthorWindow window;
    window.show();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->text(QAccessible::Name).contains(QStringLiteral("Quillomar Case Editor")));

    EXPECT_EQ(Unnamed(window), "") << "with no case open";
    ASSERT_TRUE(window.OpenFile(source));
    EXPECT_TRUE(frame->text(QAccessible::Name).contains(QStringLiteral("apple-scab.yaml")));

    auto* panels = window.findChild<QTabWidget*>();
    ASSERT_NE(panels, nullptr);
    for (int i = 0; i < panels->count(); ++i) {
        EXPECT_FALSE(panels->widget(i)->accessibleName().isEmpty()) << "tab page " << i;
        panels->setCurrentIndex(i);
        EXPECT_EQ(Unnamed(window), "") << "tab " << panels->tabText(i).toStdString();
    }

    // Every item of the trainee's menus: its form, with the previews of its pictures.
    int forms = 0;
    int described = 0;
    for (QTreeWidgetItemIterator it(window.MenuTree()); *it; ++it) {
        window.MenuTree()->setCurrentItem(*it);
        QApplication::processEvents();
        EXPECT_EQ(Unnamed(window), "") << (*it)->text(0).toStdString();
        for (QLabel* label : window.FormArea()->findChildren<QLabel*>())
            described += !label->pixmap().isNull() && !label->accessibleDescription().isEmpty() ? 1 : 0;
        ++forms;
    }
    EXPECT_GT(forms, 10);
    // The sample's pictures are shown and described somewhere in its forms.
    EXPECT_GT(described, 0);
}

TEST_F(AuthorAccessibilityTest, InSpanishTheWindowAndItsFormsSpeakSpanish)
{
    const SpanishTranslation spanish;
    ASSERT_TRUE(spanish.Loaded());

    AuthorWindow window;
    window.show();
    ASSERT_TRUE(window.OpenFile(source));
    QStringList menus;
    for (QAction* action : window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus.front(), QStringLiteral("&Archivo"));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Editor de casos de Quillomar")))
        << window.windowTitle().toStdString();

    // The case's own form: its labels and the names a screen reader reads are Spanish.
    for (QTreeWidgetItemIterator it(window.MenuTree()); *it && !window.FormArea()->findChild<QWidget*>("phrase"); ++it)
        window.MenuTree()->setCurrentItem(*it);
    ASSERT_NE(window.FormArea()->findChild<QWidget*>("phrase"), nullptr);
    QStringList names;
    for (QWidget* widget : window.FormArea()->findChildren<QWidget*>())
        if (!widget->accessibleName().isEmpty())
            names << widget->accessibleName();
    EXPECT_TRUE(names.contains(QStringLiteral("Nombre del caso:"))) << names.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("Case name:")));
}

}  // namespace
}  // namespace quil
