// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Device-independent bitmaps, uncompressed or run-length compressed,
// whatever their file is called.

#include <QFile>
#include <QTemporaryDir>

#include "QtTestSupport.h"
#include "platform/qt/QtBitmap.h"

namespace quil::testing {
namespace {

using BitmapTest = QtPlatformTest;

TEST_F(BitmapTest, LoadsTheRunLengthCompressedStartUpPicture)
{
    // Checked before use, because the size and the image are read through the result.
    const auto bitmap = platform.LoadBitmap(QUIL_DATA_SOURCE_DIR "/quil1.rle");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 480);
    EXPECT_EQ(bitmap->height, 300);
    // Colours as an independent reader decodes the same file.
    const QImage& image = *ImageOf(*bitmap);
    // Here (0, 0) is the top left corner, although a run-length compressed bitmap stores its
    // bottom row first.
    const struct {
        int x, y;
        QColor colour;
    } pixels[] = {
        {0, 0, QColor(0xDF, 0xF0, 0xD5)},
        {200, 180, QColor(0x3F, 0x7D, 0x3A)},
        {100, 280, QColor(0xBF, 0xE0, 0xAD)},
        {300, 200, QColor(0x1D, 0x4D, 0x1A)},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// Tries three paths that all end in .bmp: plain text, a sound picture in another format, and a
// file that does not exist. The name must not be enough to get any of them loaded.
TEST_F(BitmapTest, AnythingButABitmapIsRefused)
{
    QTemporaryDir folder;
    const QString notes = folder.filePath("notes.bmp");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("These are not pixels.");
    // Closing flushes the text to disk; without it the loader could find an empty file.
    file.close();
    const QString png = folder.filePath("picture.bmp");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The format is given outright, as QImage would otherwise choose it from the .bmp ending and
    // write a real bitmap.
    ASSERT_TRUE(image.save(png, "PNG"));

    for (const QString& path : {notes, png, folder.filePath("missing.bmp")})
        EXPECT_FALSE(platform.LoadBitmap(path.toStdString())) << path.toStdString();
}

}  // namespace
}  // namespace quil::testing
