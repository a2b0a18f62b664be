// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt platform installed for one test, with beeps counted, and helpers
// that wait for the event loop the way a trainee would wait for the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "QStringPrinter.h"
#include "platform/Dialog.h"
#include "platform/qt/QtDialogPeer.h"
#include "platform/qt/QtPlatform.h"

namespace quil::testing {

// Time a modal window has to come up, and to close once answered: generous
// for a loaded machine and a sanitizer build, short beside a test's timeout.
inline constexpr int kModalDeadlineMs = 10000;

// A modal window a test has said it will answer.
struct PendingModal {
    QPointer<QTimer> poll;
    bool optional = false;  // the test checks that it does not come
    bool answered = false;
};

inline std::vector<std::shared_ptr<PendingModal>>& PendingModals()
{
    static std::vector<std::shared_ptr<PendingModal>> pending;
    return pending;
}

class CountingQtPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void Beep() override { ++beeps; }
    int beeps = 0;
};

class QtPlatformTest : public ::testing::Test {
protected:
    QtPlatformTest() : QtPlatformTest(QUIL_MODULE_DIR) {}
    // The platform with its printing and video libraries looked for in that folder.
    explicit QtPlatformTest(const std::string& moduleFolder) : platform(QUIL_TEST_DATA_DIR, {moduleFolder}) {}
    ~QtPlatformTest() override
    {
        ExpectNoPendingModals();
        platform.FlushDeletedWindows();
        // Deferred deletions of widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Lets the event loop run once: queued commands, first showings.
    static void Settle() { QTest::qWait(0); }

    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
    {
        return QTest::qWaitFor(condition, milliseconds);
    }

    // Does something inside the next modal window of that kind once it is
    // up, as a trainee would. A window that does not come, or that the action
    // leaves open, fails the test within a few seconds and is closed, so that
    // the modal loop waiting on it returns rather than hanging the test.
    template <class Widget>
    static void WhenModal(std::function<void(Widget&)> action, bool optional = false)
    {
        auto* poll = new QTimer(qApp);
        auto pending = std::make_shared<PendingModal>(PendingModal{poll, optional});
        PendingModals().push_back(pending);
        auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        auto acted = std::make_shared<QPointer<Widget>>();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, action, waited, acted, pending] {
            bool& done = pending->answered;
            if (done) {
                if (!*acted || !(*acted)->isVisible()) {
                    poll->stop();
                    poll->deleteLater();
                }
            } else if (auto* modal = qobject_cast<Widget*>(QApplication::activeModalWidget());
                       modal && modal->isVisible()) {
                done = true;
                *acted = modal;
                waited->restart();
                action(*modal);
                return;
            }
            if (poll->isActive() && waited->elapsed() > kModalDeadlineMs && !done && pending->optional) {
                poll->stop();
                poll->deleteLater();
            } else if (poll->isActive() && waited->elapsed() > kModalDeadlineMs) {
                ADD_FAILURE() << (done ? "the modal window stayed open after the test's answer"
                                        : "the modal window the test waits for did not come");
                poll->stop();
                poll->deleteLater();
                CloseModalWindows();
            }
        });
        poll->start(10);
    }

    // The answer to a modal window that should not come at all.
    template <class Widget>
    static void IfModal(std::function<void(Widget&)> action)
    {
        WhenModal<Widget>(std::move(action), true);
    }

    // A modal window the test answers but never saw fails the test that set
    // it up, never a later one.
    static void ExpectNoPendingModals()
    {
        for (const auto& pending : PendingModals()) {
            if (pending->poll && pending->poll->isActive() && !pending->answered && !pending->optional)
                ADD_FAILURE() << "a modal window the test meant to answer never came";
            if (pending->poll)
                pending->poll->deleteLater();
        }
        PendingModals().clear();
    }

    static void CloseModalWindows()
    {
        for (int tries = 0; tries < 10; ++tries) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            QCoreApplication::processEvents();
        }
    }

    CountingQtPlatform platform;
};

inline QtDialogPeer& DialogPeerOf(TDialog& dialog)
{
    return *dynamic_cast<QtDialogPeer*>(dialog.Peer());
}

template <class Widget>
Widget& ControlWidget(TDialog& dialog, int id)
{
    auto* widget = qobject_cast<Widget*>(DialogPeerOf(dialog).ControlWidgetById(id));
    if (!widget)
        throw std::runtime_error("no widget of that kind for control " + std::to_string(id));
    return *widget;
}

}  // namespace quil::testing
