#include "platform/qt/gifviewer/GifViewer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace quil {

namespace {

constexpr QSize kSmallestWindow(240, 120);

}  // namespace

GifViewer::GifViewer(const QString& file, const QString& caption) : file_(file), picture_(new QLabel)
{
    setWindowTitle(caption);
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
    // At natural size, but never larger than the screen, nor too small for
    // its caption to be read.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() * 9 / 10;
    resize(size.expandedTo(kSmallestWindow).boundedTo(room));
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
