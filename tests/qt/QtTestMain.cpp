// Runs the Qt platform's tests inside one application object, offscreen
// unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quil::SelectMediaBackend();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
