// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A signed-in trainee looking at a finding that names a picture or a video
// clip, with real files in a folder of the test's own.

#include <algorithm>

#include "field/InformationDisplay.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil::test {

class MediaSession : public QuilSession {
protected:
    void SetUp() override { StartSignedIn(); }

    // The finding's dialog, first in the script: the actions are the
    // trainee's inside it; what they bring about is expected after this.
    void ExpectFinding(const std::string& caption, DialogActions actions)
    {
        platform.ExpectDialog(kInformationDialog, caption, std::move(actions));
    }

    // Shows a finding with these files under the caption; the platform's
    // records start afresh.
    void ShowFinding(const std::string& caption, const std::string& pictureFile, const std::string& videoFile)
    {
        InfoItem item;
        item.text = "Brown lesions on the leaves.";
        item.pictureFile = pictureFile;
        item.videoFile = videoFile;
        platform.log.clear();
        platform.waitCursorCalls = 0;
        platform.bitmapsLoaded.clear();
        ShowInformation(window.get(), &item, caption);
    }

    // How many script steps came while the hourglass was on; it must have
    // come on once and be off again.
    int StepsUnderHourglass() const
    {
        EXPECT_FALSE(platform.waitCursor);
        EXPECT_EQ(platform.waitCursorCalls, 2);
        const auto& log = platform.log;
        const auto on = std::find(log.begin(), log.end(), "wait cursor on");
        const auto off = std::find(on, log.end(), "wait cursor off");
        EXPECT_TRUE(on != log.end() && off != log.end()) << "no hourglass around the call";
        return on == log.end() || off == log.end() ? -1 : static_cast<int>(off - on) - 1;
    }

    TempFolder files;
};

}  // namespace quil::test
