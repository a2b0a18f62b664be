// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/MediaCommands.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QVideoFrame>
#include <QWindow>

#include "platform/Place.h"
#include "platform/qt/MediaCommand.h"
#include "platform/qt/QtModules.h"
#include "platform/qt/QtSystem.h"

namespace quil {

namespace {

constexpr int kLoadTimeoutMilliseconds = 5000;
// Playback that makes no progress for this long has failed.
constexpr int kStallMilliseconds = 5000;
// How often a wait tests its condition when no signal prompts it; playback progress is noticed
// through this alone.
constexpr int kWatchMilliseconds = 100;
constexpr QSize kFallbackVideoSize(320, 240);

}  // namespace

// --- VideoWindow ---

VideoWindow::VideoWindow() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        // The image is kept, so that a repaint between frames can draw the last one again.
        frame_ = frame.toImage();
        update();
    });
}

void VideoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The window is declared opaque, so Qt does not clear it first: the whole area has to be
    // painted here, including the bars beside the picture.
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull())
        return;
    // A frame of 640 by 480 in a window of 800 by 480 keeps its size and gets a bar of 80 pixels
    // on either side.
    QRect target(QPoint(), frame_.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_);
}

// The close is refused and the window just hidden, because MediaCommands still holds it and
// deletes it in its own Close. The signal is what ends a running wait.
void VideoWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    emit Closed();
}

void VideoWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// --- MediaCommands ---

MediaCommands::MediaCommands(QtModuleHost& host) : host_(host) {}

// With no clip open, Close merely answers with an error code, which is of no interest here.
MediaCommands::~MediaCommands()
{
    Close();
}

// Answers 0 or a MediaError. The notify window matters to "open" alone, as a fallback for the
// window the clip is placed beside.
int MediaCommands::Send(const std::string& command, TWindow* notify)
{
    const std::optional<MediaCommand> parsed = ParseMediaCommand(command);
    if (!parsed)
        return kMediaUnknownCommand;
    switch (parsed->verb) {
    case MediaCommand::Verb::Open: return Open(parsed->file, notify);
    case MediaCommand::Verb::Play: return Play();
    case MediaCommand::Verb::Close: return Close();
    }
    return kMediaUnknownCommand;
}

// Needs player_ and window_ to exist. It does not tell why it ended: done() may hold, or an error,
// a closed window or the time limit may have cut it short, so callers look at the player's state
// afterwards. done() is called many times and may keep state of its own.
void MediaCommands::Wait(const std::function<bool()>& done, int timeoutMilliseconds)
{
    // Tested before the loop starts, as a state already reached would send no further signal.
    if (done())
        return;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(kWatchMilliseconds);
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(window_.data(), &VideoWindow::Closed, &loop, &QEventLoop::quit);
    if (timeoutMilliseconds > 0)
        QTimer::singleShot(timeoutMilliseconds, &loop, &QEventLoop::quit);
    const HostNestedLoop nested(host_);
    loop.exec();
}

// Leaves the clip loaded and its window placed but hidden; Play shows it. player_ being set is
// what marks a clip as open, so one clip can be open at a time.
int MediaCommands::Open(const std::string& file, TWindow* notify)
{
    if (player_)
        return kMediaAliasInUse;
    const QString name = QString::fromStdString(file);
    const QFileInfo info(name);
    if (!info.isFile() || !info.isReadable())
        return kMediaFileNotFound;

    player_ = std::make_unique<QMediaPlayer>();
    // A player with an audio output but no device never gets going: sound
    // only where there is somewhere to play it.
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        audio_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(audio_.get());
    }
    window_ = new VideoWindow;
    window_->setWindowTitle(name);
    QObject::connect(window_.data(), &VideoWindow::Closed, window_.data(), [this] { closedByUser_ = true; });
    player_->setVideoSink(window_->Sink());
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));

    QMediaPlayer& player = *player_;
    // Loading goes on in the background after setSource, so its outcome has to be waited for.
    Wait(
        [&player] {
            return player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::LoadedMedia ||
                   player.mediaStatus() == QMediaPlayer::InvalidMedia;
        },
        kLoadTimeoutMilliseconds);
    // A load that ran out of time shows here as a status other than LoadedMedia. A file with sound
    // but no picture is turned down as well.
    if (player.error() != QMediaPlayer::NoError || player.mediaStatus() != QMediaPlayer::LoadedMedia ||
        !player.hasVideo()) {
        // Frees the name for the next "open". The local player reference is dead after this.
        Close();
        return kMediaNotAClip;
    }

    const QSize size = player.metaData().value(QMediaMetaData::Resolution).toSize();
    window_->resize(size.isValid() && !size.isEmpty() ? size : kFallbackVideoSize);
    // Above whatever is modal now, so that the window takes its own input.
    QWindow* owner = QGuiApplication::modalWindow();
    // With neither a modal window nor a notify widget the clip has no owner and is placed against
    // an empty rectangle.
    if (!owner) {
        if (QWidget* notifyWidget = host_.HostWidgetOf(notify))
            owner = NativeWindow(*notifyWidget);
    }
    if (owner)
        KeepAbove(*window_, owner);
    // Beside the finding that plays it, and never over the main window's
    // caption and menu bar.
    const TScreenMetrics metrics = host_.HostScreenMetrics();
    const TRect area = PictureArea(metrics);
    // The caption comes on top of the window's own height, so room is left for it: an area 600
    // high with a caption of 30 allows 570. Width and height are limited separately, and painting
    // keeps the picture's shape.
    window_->resize(window_->size().boundedTo(QSize(area.width, area.height - metrics.captionHeight)));
    const QRect asking = owner ? owner->frameGeometry() : QRect();
    const TRect place = PlaceBeside(window_->width(), window_->height() + metrics.captionHeight,
                                    {asking.x(), asking.y(), asking.width(), asking.height()}, area);
    window_->move(place.x, place.y);
    return 0;
}

// Can be called again for the same clip, even after the user closed its window, since that only
// hid it.
int MediaCommands::Play()
{
    if (!player_)
        return kMediaNotOpen;
    QMediaPlayer& player = *player_;
    // Left over from an earlier playback, this would end the new one at its first test.
    closedByUser_ = false;
    window_->show();
    RaiseWindow(*window_);
    player.setPosition(0);
    player.play();

    // No real position is -1, so the first test counts as progress and starts the stall clock
    // afresh.
    qint64 lastPosition = -1;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    Wait(
        [&] {
            // The limit applies to standing still, not to the clip's length: a long clip goes on
            // as long as its position keeps changing.
            if (player.position() != lastPosition) {
                lastPosition = player.position();
                sinceProgress.restart();
            }
            return sinceProgress.elapsed() >= kStallMilliseconds || closedByUser_ ||
                   player.error() != QMediaPlayer::NoError ||
                   player.mediaStatus() == QMediaPlayer::EndOfMedia ||
                   player.mediaStatus() == QMediaPlayer::InvalidMedia;
        },
        0);
    // Closing the window is a normal end and answers 0. It is tested first, as the clip has not
    // reached its end then and would count as failed below.
    if (closedByUser_) {
        player.stop();
        return 0;
    }
    if (player.mediaStatus() == QMediaPlayer::EndOfMedia && player.error() == QMediaPlayer::NoError)
        return 0;
    // What remains is a stall, a player error or invalid media.
    player.stop();
    return kMediaPlaybackFailed;
}

int MediaCommands::Close()
{
    if (!player_)
        return kMediaNotOpen;
    player_->stop();
    // The sink is a member of the window, so the player lets go of it before the window is
    // deleted. The audio output likewise goes after the player that uses it.
    player_->setVideoSink(nullptr);
    delete window_;
    player_.reset();
    audio_.reset();
    return 0;
}

}  // namespace quil

