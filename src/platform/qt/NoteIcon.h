// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The notepad's icon "NOTEICON": a ruled sheet with a pencil, drawn at run
// time like the program's own.

#include <QIcon>

namespace quil {

QIcon NoteIcon();

}  // namespace quil
