#pragma once
// The Qt platform installed for one test, with beeps counted, and helpers
// that wait for the event loop the way a trainee would wait for the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/Dialog.h"
#include "platform/qt/QtDialogPeer.h"
#include "platform/qt/QtPlatform.h"

namespace quil::testing {

class CountingQtPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void Beep() override { ++beeps; }
    int beeps = 0;
};

class QtPlatformTest : public ::testing::Test {
protected:
    QtPlatformTest() : platform(QUIL_TEST_DATA_DIR) {}
    ~QtPlatformTest() override
    {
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
    // up, as a trainee would.
    template <class Widget>
    static void WhenModal(std::function<void(Widget&)> action)
    {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
            auto* modal = qobject_cast<Widget*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            action(*modal);
        });
        poll->start(10);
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
