#include "platform/qt/QtSystem.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>

namespace quil {

int CaptionBarHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

int MenuBarHeight()
{
    // Measured on a real bar, as our windows show one.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    return bar.sizeHint().height();
}

int ScrollBarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void RaiseWindow(QWidget& window)
{
    // The offscreen platform of the tests has no stacking order.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        window.raise();
}

}  // namespace quil
