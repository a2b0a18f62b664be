// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtBitmap.h"

#include <memory>

namespace quil {

TBitmap MakeBitmap(QImage image)
{
    // The size is read before the move below empties the image.
    const int width = image.width();
    const int height = image.height();
    return TBitmap{width, height, std::make_shared<const QImage>(std::move(image))};
}

const QImage* ImageOf(const TBitmap& bitmap)
{
    // The pointer is borrowed: it lasts only while some bitmap shares the image.
    return static_cast<const QImage*>(bitmap.native.get());
}

}  // namespace quil
