// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bitmaps loaded on Qt carry their QImage as the native part.

#include <QImage>

#include "platform/Bitmap.h"

namespace quil {

TBitmap MakeBitmap(QImage image);
// The image of a bitmap loaded here; null for one without pixels.
const QImage* ImageOf(const TBitmap& bitmap);

}  // namespace quil
