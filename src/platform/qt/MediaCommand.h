// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three command strings of the media interface, read strictly:
//   "open " file " type AVIvideo alias video"
//   "play video from 0 wait"
//   "close video"
// and the error codes it answers with (0 is success).

#include <optional>
#include <string>

namespace quil {

enum MediaError : int {
    kMediaUnknownCommand = 1,
    kMediaFileNotFound = 2,
    kMediaNotAClip = 3,
    kMediaAliasInUse = 4,
    kMediaNotOpen = 5,
    kMediaPlaybackFailed = 6,
};

struct MediaCommand {
    enum class Verb { Open, Play, Close };
    Verb verb = Verb::Open;
    std::string file;  // Open only, exactly as written
};

std::optional<MediaCommand> ParseMediaCommand(const std::string& command);

}  // namespace quil
