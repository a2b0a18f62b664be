// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A graphics window on the screen: its background and bitmaps where the
// graphics list puts them, scrolled by whole pixels, left clicks and the
// keys a picture answers.

#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include "QtTestSupport.h"
#include "graphics/GWindow.h"
#include "platform/qt/QtWindowPeer.h"

namespace quil::testing {
namespace {

const QColor kBackground(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);

class ClickWindow : public TGWindow {
public:
    ClickWindow() : TGWindow(nullptr, "Picture") { initialRect = {0, 0, 200, 150}; }
    void EvLeftButtonDown(int x, int y) override { clicks.emplace_back(x, y); }
    void EvKeyDown(TKey key) override { keys.push_back(key); }
    std::vector<std::pair<int, int>> clicks;
    std::vector<TKey> keys;
};

class GraphicsWindowTest : public QtPlatformTest {
protected:
    void SetUp() override
    {
        // A 40 x 20 bitmap: blue, with a green left half.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(kBlue);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                image.setPixelColor(x, y, kGreen);
        const QString path = folder.filePath("picture.bmp");
        ASSERT_TRUE(image.save(path, "BMP"));
        auto bitmap = platform.LoadBitmap(path.toStdString());
        ASSERT_TRUE(bitmap);
        window.background = {255, 0, 0};
        window.AddGraphic(TGraphic{*bitmap, 10, 5});
        window.style.caption = false;
        ASSERT_TRUE(window.Create());
        Settle();
    }

    ClientArea& Area() { return dynamic_cast<QtWindowPeer*>(window.Peer())->Area(); }
    QColor PixelAt(int x, int y) { return Area().viewport()->grab().toImage().pixelColor(x, y); }

    QTemporaryDir folder;
    ClickWindow window;
};

TEST_F(GraphicsWindowTest, PaintsTheBackgroundAndTheBitmapsInPlace)
{
    EXPECT_EQ(PixelAt(5, 5), kBackground);
    EXPECT_EQ(PixelAt(10, 5), kGreen);
    EXPECT_EQ(PixelAt(29, 24), kGreen);
    EXPECT_EQ(PixelAt(30, 24), kBlue);
    EXPECT_EQ(PixelAt(49, 24), kBlue);
    EXPECT_EQ(PixelAt(50, 24), kBackground);
    EXPECT_EQ(PixelAt(10, 25), kBackground);
}

TEST_F(GraphicsWindowTest, ScrollsByWholePixels)
{
    window.SetScrollRanges(30, 4);
    QScrollBar& across = *Area().horizontalScrollBar();
    EXPECT_TRUE(across.isVisible());
    EXPECT_EQ(across.maximum(), 30);
    EXPECT_EQ(across.singleStep(), 1);
    EXPECT_EQ(Area().verticalScrollBar()->maximum(), 4);

    window.ScrollTo(15, 0);
    EXPECT_EQ(across.value(), 15);
    // The bitmap's left edge is now 15 pixels further left.
    EXPECT_EQ(PixelAt(14, 5), kGreen);
    EXPECT_EQ(PixelAt(15, 5), kBlue);

    // The trainee drags the bar; the window scrolls with it.
    across.setValue(20);
    EXPECT_EQ(window.ScrollX(), 20);
    EXPECT_EQ(PixelAt(9, 5), kGreen);
    EXPECT_EQ(PixelAt(10, 5), kBlue);
    across.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window.ScrollX(), 21);
}

TEST_F(GraphicsWindowTest, WithoutRangesThereAreNoScrollBars)
{
    EXPECT_FALSE(Area().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Area().verticalScrollBar()->isVisible());
}

TEST_F(GraphicsWindowTest, LeftClicksReachTheWindow)
{
    QTest::mouseClick(Area().viewport(), Qt::LeftButton, {}, QPoint(12, 7));
    QTest::mouseClick(Area().viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(window.clicks, (std::vector<std::pair<int, int>>{{12, 7}}));
}

TEST_F(GraphicsWindowTest, EnterEscapeAndSpaceReachTheWindowCombinationsDoNot)
{
    // Typed into the client area, which has the keyboard, as on the screen.
    QWidget* area = &Area();
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClick(area, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(area, Qt::Key_Escape);
    QTest::keyClick(area, Qt::Key_Space);
    QTest::keyClick(area, Qt::Key_A);
    QTest::keyClick(area, Qt::Key_Space, Qt::AltModifier);
    QTest::keyClick(area, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window.keys, (std::vector<TKey>{TKey::Enter, TKey::Enter, TKey::Escape, TKey::Space}));
}

}  // namespace
}  // namespace quil::testing
