// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/NoteIcon.h"

#include <QPainter>
#include <QPixmap>

namespace quil {

namespace {

// Draws on a 32 by 32 grid that the painter scales to the wanted size: at 48 the factor is 1.5, so
// the sheet's left edge at 5 lands on 7.5.
QPixmap NoteIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // The sheet and its rules.
    painter.setPen(QPen(QColor(90, 90, 90), 1.2));
    painter.setBrush(QColor(255, 252, 225));
    painter.drawRect(QRectF(5, 3, 20, 26));
    painter.setPen(QPen(QColor(120, 150, 210), 1.0));
    // Five rules, at 9, 13, 17, 21 and 25, all within the sheet, which spans 3 to 29.
    for (int y = 9; y <= 25; y += 4)
        painter.drawLine(QPointF(8, y), QPointF(22, y));

    // The pencil across it.
    painter.setPen(QPen(QColor(200, 140, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(29, 9), QPointF(17, 23));
    painter.setPen(QPen(QColor(40, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17, 23), QPointF(15, 26));
    return pixmap;
}

}  // namespace

QIcon NoteIcon()
{
    QIcon icon;
    // Each size is drawn afresh rather than stretched from one picture.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(NoteIconPixmap(size));
    return icon;
}

}  // namespace quil
