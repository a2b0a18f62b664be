// The GIF viewer's window: the picture at its size, animated, under the
// caption from the command line; Escape closes it.

#include <QLabel>
#include <QMovie>

#include "QtTestSupport.h"
#include "platform/qt/gifviewer/GifViewer.h"

namespace quil::testing {
namespace {

TEST(GifViewer, ShowsTheAnimatedPictureUnderItsCaption)
{
    GifViewer viewer(QUIL_TEST_DATA_DIR "/anim.gif", "Leaf spots - Microscope");
    ASSERT_TRUE(viewer.Load());
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), "Leaf spots - Microscope");
    auto* picture = qobject_cast<QLabel*>(viewer.widget());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->movie(), nullptr);
    EXPECT_EQ(picture->size(), QSize(24, 16));
    EXPECT_EQ(picture->movie()->state(), QMovie::Running);

    QTest::keyClick(&viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

TEST(GifViewer, RefusesAFileThatIsNoPicture)
{
    for (const char* file : {QUIL_TEST_DATA_DIR "/quil.hlp", QUIL_TEST_DATA_DIR "/missing.gif"}) {
        GifViewer viewer(file, "caption");
        EXPECT_FALSE(viewer.Load()) << file;
    }
}

TEST(GifViewer, TheCaptionIsTheRestOfTheCommandLine)
{
    EXPECT_EQ(CaptionFromArguments({"gif.exe", "a.gif", "Leaf", "spots", "-", "Microscope"}),
              "Leaf spots - Microscope");
    EXPECT_EQ(CaptionFromArguments({"gif.exe", "a.gif"}), "");
}

}  // namespace
}  // namespace quil::testing
