// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QuilIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace quil {

// Draws a leaf from vector shapes laid out on a 32 by 32 grid and scaled to the size asked for, on
// a transparent ground. The icon function runs the same drawing once for each of six sizes.
QPixmap QuilIconPixmap(int size, qreal devicePixelRatio)
{
    // The pixmap holds physical pixels while the painter works in logical ones: size 32 at ratio
    // 2.0 makes 64 by 64 pixels, still drawn as 32 units.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // The blade: two arcs from the stalk's end to the tip.
    QPainterPath blade;
    blade.moveTo(6, 26);
    blade.cubicTo(4, 12, 14, 4, 28, 4);
    blade.cubicTo(28, 18, 20, 28, 6, 26);
    painter.setPen(QPen(QColor(30, 90, 30), 1.5));
    painter.setBrush(QColor(70, 160, 60));
    painter.drawPath(blade);

    // Midrib and stalk.
    painter.setPen(QPen(QColor(200, 235, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 24), QPointF(25, 7));
    painter.setPen(QPen(QColor(90, 60, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3, 29), QPointF(8, 24));
    return pixmap;
}

QIcon QuilIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QuilIconPixmap(size, 1.0));
    return icon;
}

}  // namespace quil
