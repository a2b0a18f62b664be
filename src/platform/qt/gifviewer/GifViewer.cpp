// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/gifviewer/GifViewer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "platform/Place.h"

namespace quil {

namespace {

constexpr QSize kSmallestWindow(240, 120);

// The viewer's window is a frame to a screen reader, not a bare scroll area.
QAccessibleInterface* ViewerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("quil::GifViewer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

GifViewer::GifViewer(const QString& file, const QString& caption) : file_(file), picture_(new QLabel)
{
    static const bool installed = (QAccessible::installFactory(ViewerAccessible), true);
    (void)installed;
    setWindowTitle(caption);
    // The picture read as the words it was shown with.
    picture_->setAccessibleName(caption);
    picture_->setAccessibleDescription(caption);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setWidget(picture_);
}

bool GifViewer::Load()
{
    if (!QFileInfo(file_).isFile())
        return false;
    movie_.setFileName(file_);
    if (!movie_.isValid() || !movie_.jumpToFrame(0) || movie_.currentImage().isNull())
        return false;
    picture_->setMovie(&movie_);
    const QSize size = movie_.currentImage().size();
    picture_->resize(size);
    // At natural size, but never over the main window's caption and menu
    // bar, nor too small for its caption to be read. The viewer does not know
    // which finding started it, so it is centred in the room below the bar.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int captionHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    TScreenMetrics metrics;
    metrics.screenWidth = screen->geometry().width();
    metrics.screenHeight = screen->geometry().height();
    metrics.fullScreenClientHeight = screen->availableGeometry().height() - captionHeight - bar.sizeHint().height();
    const TRect area = PictureArea(metrics);
    resize(size.expandedTo(kSmallestWindow).boundedTo(QSize(area.width, area.height - captionHeight)));
    const TRect place = PlaceBeside(width(), height() + captionHeight, {}, area);
    move(place.x, place.y);
    if (movie_.frameCount() != 1)
        movie_.start();
    return true;
}

void GifViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QScrollArea::keyPressEvent(event);
}

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString CaptionFromArguments(const QStringList& arguments)
{
    return arguments.mid(2).join(QChar(' '));
}

}  // namespace quil
