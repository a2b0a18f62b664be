// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/VideoPlayback.h"

#include "MediaSession.h"
#include "support/Fifo.h"

namespace quil {
namespace {

// Checks the media commands sent when the trainee asks for a finding's video, and the messages
// shown when the clip is missing or fails. Each test scripts the button press, then the commands
// and messages in the order they must come, and then calls ShowFinding with the clip in place of
// the picture.
class Videos : public test::MediaSession {
protected:
    // The trainee presses "Show Video" once in the finding's dialog.
    void ExpectVideoPressed()
    {
        ExpectFinding("Insects - Look", [](ScriptedDialog& d) {
            d.Press(kShowVideoButton);
            EXPECT_TRUE(d.IsOpen());
            d.Press(IDOK_CONTROL);
        });
    }
};

TEST_F(Videos, ClipIsOpenedPlayedAndClosedAndFailuresReported)
{
    const std::string clip = files.Write("aphids on leaves.avi");  // blanks go in as they are
    const std::string open = "open " + clip + " type AVIvideo alias video";
    const struct {
        const char* what;
        int openResult;
        int playResult;
        std::string message;
    } cases[] = {
        {"plays", 0, 0, ""},
        {"not a clip", 263, 0, "Could not open video file  " + clip},
        {"playback fails", 0, 346, "Could not play video file  " + clip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectVideoPressed();
        // A clip that does not open gets neither play nor close. Once open it is closed in any
        // case, and when playback fails the message comes before the close.
        platform.ExpectMedia(open, c.openResult);
        if (c.openResult == 0)
            platform.ExpectMedia("play video from 0 wait", c.playResult);
        if (!c.message.empty())
            platform.ExpectMessage(c.message, "Error").WithIcon(TIcon::Exclamation).WithButtons(TButtons::Ok);
        if (c.openResult == 0)
            platform.ExpectMedia("close video");
        // Cleared for each case, so that the window left by the case before cannot satisfy the
        // check below.
        platform.mediaNotify = nullptr;
        ShowFinding("Insects - Look", kNotYetSelected, clip);
        EXPECT_EQ(platform.mediaNotify, window.get());  // the window that owns the finding
        platform.ExpectScriptDone();
    }
}

// A FIFO or device is no clip to open: it counts as missing.
TEST_F(Videos, MissingOrIrregularClipSendsNoCommand)
{
    const std::string device = files.Path("null.avi");
    std::filesystem::create_symlink("/dev/null", device);
    std::filesystem::create_directory(files.Path("folder.avi"));
    // No media command is scripted for these: the message must be all that happens. The symbolic
    // link shows that its target counts, not the link itself.
    for (const std::string& clip :
         {files.Path("gone.avi"), test::MakeFifo(files.Path("pipe.avi")), device, files.Path("folder.avi")}) {
        SCOPED_TRACE(clip);
        ExpectVideoPressed();
        platform.ExpectMessage("Could not find file " + clip, "Error").WithIcon(TIcon::Exclamation);
        test::ExpectNoWaitOn({clip}, [&] { ShowFinding("Insects - Look", kNotYetSelected, clip); });
        platform.ExpectScriptDone();
    }
}

}  // namespace
}  // namespace quil
