// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the Qt platform's tests inside one application object, offscreen
// unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "platform/qt/QtPlatform.h"

namespace {

// A modal window nothing answers (a question the test did not expect) fails
// the test and is closed, so that its loop returns instead of hanging.
constexpr int kUnansweredModalMs = 15000;

void WatchForUnansweredModals(QApplication& application)
{
    auto* watch = new QTimer(&application);
    auto seen = std::make_shared<QPointer<QWidget>>();
    auto since = std::make_shared<QElapsedTimer>();
    QObject::connect(watch, &QTimer::timeout, watch, [seen, since] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != *seen) {
            *seen = modal;
            since->start();
            return;
        }
        if (!modal || since->elapsed() < kUnansweredModalMs)
            return;
        ADD_FAILURE() << "a modal window no test answered: \"" << modal->windowTitle().toStdString() << '"';
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        since->start();
    });
    watch->start(100);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quil::SelectMediaBackend();
    QApplication application(argc, argv);
    WatchForUnansweredModals(application);
    return RUN_ALL_TESTS();
}
