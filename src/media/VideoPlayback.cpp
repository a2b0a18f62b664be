// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/VideoPlayback.h"

#include "media/MediaFile.h"
#include "resources/ComposedTexts.h"

namespace quil {

void PlayVideo(TWindow* owner, const std::string& fileName)
{
    if (!MediaFileFound(owner, fileName))
        return;
    if (Platform().SendMediaCommand("open " + fileName + " type AVIvideo alias video", owner) != 0) {
        ShowMessage(owner, Compose(composed::kVideoNotOpened, {fileName}), kMediaErrorCaption);
        return;
    }
    if (Platform().SendMediaCommand("play video from 0 wait", owner) != 0)
        ShowMessage(owner, Compose(composed::kVideoNotPlayed, {fileName}), kMediaErrorCaption);
    // Closed whatever play answered, so that the alias is free for the next clip.
    Platform().SendMediaCommand("close video", owner);
}

}  // namespace quil
