// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Show Video": a clip played to its end through the media command
// interface under the alias "video".

#include <string>

#include "platform/Window.h"

namespace quil {

// Returns when the clip has finished playing, or after an error message.
// The owner is told of the media commands and owns the messages.
void PlayVideo(TWindow* owner, const std::string& fileName);

}  // namespace quil
