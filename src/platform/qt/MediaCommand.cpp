// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/MediaCommand.h"

namespace quil {

namespace {

const std::string kOpen = "open ";
const std::string kOpenTail = " type AVIvideo alias video";
const std::string kPlay = "play video from 0 wait";
const std::string kClose = "close video";

}  // namespace

// Commands are compared exactly: another case or an extra space gives no command.
std::optional<MediaCommand> ParseMediaCommand(const std::string& command)
{
    if (command == kPlay)
        return MediaCommand{MediaCommand::Verb::Play, {}};
    if (command == kClose)
        return MediaCommand{MediaCommand::Verb::Close, {}};
    // Being longer than both ends together means that the file is not empty and the ends do not
    // overlap. They take 5 and 26 characters, so a command of 36 leaves 5 for the file, such as
    // "a.avi".
    if (command.size() > kOpen.size() + kOpenTail.size() && command.starts_with(kOpen) &&
        command.ends_with(kOpenTail))
        return MediaCommand{MediaCommand::Verb::Open,
                            command.substr(kOpen.size(), command.size() - kOpen.size() - kOpenTail.size())};
    return std::nullopt;
}

}  // namespace quil
