// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the system refused a file, in words a user reads in a message.

#include <string>

namespace quil {

// For an errno value: "permission denied", "the disk is full", ...; the
// system's own text for the rarer ones.
std::string FileErrorText(int error);

}  // namespace quil
