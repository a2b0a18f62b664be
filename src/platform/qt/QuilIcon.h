// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's icon "QUILICON": a green leaf, drawn at run time so that it
// is sharp at every size and scale.

#include <QIcon>
#include <QPixmap>

namespace quil {

inline constexpr int kIconSize = 32;  // pixels, as dialogs show it

QPixmap QuilIconPixmap(int size, qreal devicePixelRatio);
QIcon QuilIcon();

}  // namespace quil
