// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/HelpViewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/QtSystem.h"

namespace quil {

namespace {

constexpr QSize kHelpWindowSize(640, 520);

}  // namespace

// The window has no parent that would delete it, so it has to go here.
HelpViewer::~HelpViewer()
{
    Quit();
}

// The file is tested before anything else, so a failed call leaves an open help window as it was,
// page and all.
bool HelpViewer::Show(const QString& path, const QString& keyword)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    // Closing merely hides the window, so a later call finds it here and reuses it where it was
    // left. It is built on the first call and again after Quit.
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setWindowTitle(QCoreApplication::translate("Caption", kHelpCaption));
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new QTextBrowser(window_);
        layout->addWidget(browser_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window_);
        buttons->setContentsMargins(8, 0, 8, 8);
        QObject::connect(buttons, &QDialogButtonBox::rejected, window_, &QWidget::close);
        layout->addWidget(buttons);
        // Beside the window the trainee asked from, so that it stays in sight.
        const QWidget* asking = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                  : QApplication::activeWindow();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        window_->setGeometry(PlaceBeside(kHelpWindowSize, asking ? asking->frameGeometry() : QRect(), area));
        // Closed from the keyboard as well as by its close box.
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            auto* shortcut = new QShortcut(keys, window_);
            QObject::connect(shortcut, &QShortcut::activated, window_, &QWidget::close);
        }
        // The new browser is empty; a remembered path would make the test below skip loading the
        // same file into it.
        path_.clear();
    }
    // The canonical path makes different spellings of one file compare equal, so the page is not
    // loaded again.
    const QString canonical = file.canonicalFilePath();
    if (canonical != path_) {
        // The type is given outright, so the file is read as HTML whatever its extension.
        browser_->setSource(QUrl::fromLocalFile(canonical), QTextDocument::HtmlResource);
        path_ = canonical;
    }
    // Back to the top first: a keyword without an anchor then shows the start of the page, not the
    // place last read.
    browser_->verticalScrollBar()->setValue(0);
    // Waits for the window to be shown when it is not yet.
    browser_->scrollToAnchor(keyword);
    window_->show();
    RaiseWindow(*window_);
    window_->activateWindow();
    return true;
}

// Deleting the window takes the browser with it, and both guarded pointers turn null, so Show can
// build anew. Without a window this does nothing.
void HelpViewer::Quit()
{
    delete window_;
    path_.clear();
}

}  // namespace quil
