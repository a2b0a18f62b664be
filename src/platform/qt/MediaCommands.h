// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Video clips for the media command interface: "open" loads a clip into a
// player and its playback window (captioned with the file name) and fails
// for a file that is not a playable clip; "play ... wait" plays it from the
// start and returns when it has ended or failed, other windows staying
// drawn meanwhile; "close" stops and closes the window. Built into the
// video library the program loads when a clip is first opened.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include <QImage>
#include <QVideoSink>

class QAudioOutput;
class QMediaPlayer;

namespace quil {

class QtModuleHost;
class TWindow;

// The playback window: paints the player's frames, scaled to fit and
// keeping their shape. Closing it stops playback. (It paints them itself
// rather than through a video widget, whose native window this Qt version
// fails to release.)
class VideoWindow : public QWidget {
    Q_OBJECT
    // For whoever holds the window only as a widget, outside the library.
    Q_PROPERTY(QSize frameSize READ FrameSize)
public:
    VideoWindow();
    QVideoSink* Sink() { return &sink_; }
    const QImage& Frame() const { return frame_; }
    QSize FrameSize() const { return frame_.size(); }

signals:
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVideoSink sink_;
    QImage frame_;
};

class MediaCommands {
public:
    explicit MediaCommands(QtModuleHost& host);
    MediaCommands(const MediaCommands&) = delete;
    MediaCommands& operator=(const MediaCommands&) = delete;
    ~MediaCommands();

    int Send(const std::string& command, TWindow* notify);

    VideoWindow* Window() const { return window_; }

private:
    int Open(const std::string& file, TWindow* notify);
    int Play();
    int Close();
    // Runs a nested loop until done() says so or the time is up (0: none).
    void Wait(const std::function<bool()>& done, int timeoutMilliseconds);

    QtModuleHost& host_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audio_;
    QPointer<VideoWindow> window_;
    bool closedByUser_ = false;
};

}  // namespace quil
