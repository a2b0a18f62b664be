// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The media command interface: only its three command strings, a real clip
// played to its end, and files that are not clips refused at the open.

#include <QElapsedTimer>

#include "QtTestSupport.h"
#include "platform/qt/MediaCommand.h"

namespace quil::testing {
namespace {

// 1.5 seconds, 160 x 120, made with
// ffmpeg -f lavfi -i testsrc=size=160x120:rate=10 -f lavfi -i sine=frequency=440:sample_rate=8000
//        -t 1.5 -c:v mpeg4 -q:v 12 -c:a pcm_u8 -ac 1 clip.avi
const std::string kClip = QUIL_TEST_DATA_DIR "/clip.avi";
const std::string kNotAClip = QUIL_TEST_DATA_DIR "/quil.hlp";

std::string OpenCommand(const std::string& file)
{
    return "open " + file + " type AVIvideo alias video";
}

const std::string kPlay = "play video from 0 wait";
const std::string kClose = "close video";

TEST(MediaCommand, ReadsExactlyTheThreeCommands)
{
    using Verb = MediaCommand::Verb;
    const struct {
        const char* command;
        std::optional<Verb> verb;
        const char* file;
    } cases[] = {
        {"open clips/leaf.avi type AVIvideo alias video", Verb::Open, "clips/leaf.avi"},
        {"open my leaf.avi type AVIvideo alias video", Verb::Open, "my leaf.avi"},
        {"play video from 0 wait", Verb::Play, ""},
        {"close video", Verb::Close, ""},
        {"open  type AVIvideo alias video", std::nullopt, ""},
        {"open type AVIvideo alias video", std::nullopt, ""},
        {"Open leaf.avi type AVIvideo alias video", std::nullopt, ""},
        {"open leaf.avi type avivideo alias video", std::nullopt, ""},
        {"open leaf.avi type AVIvideo alias other", std::nullopt, ""},
        {"play video from 0", std::nullopt, ""},
        {"play video from 5 wait", std::nullopt, ""},
        {"close video ", std::nullopt, ""},
        {"close all", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseMediaCommand(c.command);
        ASSERT_EQ(parsed.has_value(), c.verb.has_value()) << c.command;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->verb, *c.verb) << c.command;
        EXPECT_EQ(parsed->file, c.file) << c.command;
    }
}

class MediaTest : public QtPlatformTest {
protected:
    int Send(const std::string& command) { return platform.SendMediaCommand(command, nullptr); }
    // Made in the video library, whose type information is its own: known
    // by its class name, read through its properties.
    static QWidget* PlaybackWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("quil::VideoWindow"))
                return widget;
        return nullptr;
    }
};

TEST_F(MediaTest, PlaysAClipToItsEnd)
{
    ASSERT_EQ(Send(OpenCommand(kClip)), 0);

    // The rest of the program goes on while the clip plays.
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(100);
    QElapsedTimer played;
    played.start();
    EXPECT_EQ(Send(kPlay), 0);
    EXPECT_GE(played.elapsed(), 1200) << "returns only once the clip has ended";
    EXPECT_GE(ticks, 4);

    EXPECT_EQ(Send(kClose), 0);
    // Closed: the alias is free for the next clip.
    ASSERT_EQ(Send(OpenCommand(kClip)), 0);
    EXPECT_EQ(Send(kClose), 0);
}

TEST_F(MediaTest, ThePlaybackWindowShowsTheClipUnderItsName)
{
    ASSERT_EQ(Send(OpenCommand(kClip)), 0);
    QWidget* window = PlaybackWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), kClip);
    EXPECT_EQ(window->size(), QSize(160, 120));
    EXPECT_EQ(Send(kPlay), 0);
    EXPECT_TRUE(window->isVisible());
    // The clip's last picture stays up until the clip is closed.
    EXPECT_EQ(window->property("frameSize").toSize(), QSize(160, 120));
    const QImage shown = window->grab().toImage();
    EXPECT_NE(shown.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(Send(kClose), 0);
    EXPECT_EQ(PlaybackWindow(), nullptr);
}

TEST_F(MediaTest, ClosingTheWindowStopsPlayback)
{
    ASSERT_EQ(Send(OpenCommand(kClip)), 0);
    QTimer::singleShot(300, [this] { PlaybackWindow()->close(); });
    QElapsedTimer played;
    played.start();
    EXPECT_EQ(Send(kPlay), 0);
    EXPECT_LT(played.elapsed(), 1200);
    EXPECT_EQ(Send(kClose), 0);
}

TEST_F(MediaTest, RefusesWhatIsNotAClip)
{
    EXPECT_NE(Send(OpenCommand(kNotAClip)), 0);
    EXPECT_NE(Send(OpenCommand(QUIL_TEST_DATA_DIR "/missing.avi")), 0);
    // Nothing is left open.
    EXPECT_NE(Send(kPlay), 0);
    EXPECT_NE(Send(kClose), 0);
    EXPECT_EQ(Send(OpenCommand(kClip)), 0);
    EXPECT_EQ(Send(kClose), 0);
}

TEST_F(MediaTest, RefusesMalformedCommandsAndCommandsOutOfTurn)
{
    EXPECT_EQ(Send("play video"), kMediaUnknownCommand);
    EXPECT_EQ(Send("open " + kClip + " alias video"), kMediaUnknownCommand);
    EXPECT_EQ(Send(kPlay), kMediaNotOpen);
    ASSERT_EQ(Send(OpenCommand(kClip)), 0);
    EXPECT_EQ(Send(OpenCommand(kClip)), kMediaAliasInUse);
    EXPECT_EQ(Send(kClose), 0);
    EXPECT_EQ(Send(kClose), kMediaNotOpen);
}

}  // namespace
}  // namespace quil::testing
