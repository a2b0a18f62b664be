// The program: the Qt platform installed under the application object.

#include <QApplication>

#include "app/QuilApplication.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QuilIcon.h"

int main(int argc, char** argv)
{
    quil::SelectMediaBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quil::kApplicationName));
    QApplication::setWindowIcon(quil::QuilIcon());
    quil::QtPlatform platform;
    return quil::RunQuillomar();
}
