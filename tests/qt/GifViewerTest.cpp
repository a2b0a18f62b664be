// The GIF viewer's window: the picture at its size, animated, under the
// caption from the command line; Escape closes it.

#include <sys/stat.h>

#include <QLabel>
#include <QMovie>
#include <QProcess>
#include <QTemporaryDir>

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
    // A FIFO would keep the viewer waiting for a writer; a folder holds no picture.
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.gif");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    for (const QString& file : {QStringLiteral(QUIL_TEST_DATA_DIR "/quil.hlp"),
                                QStringLiteral(QUIL_TEST_DATA_DIR "/missing.gif"), pipe, folder.path()}) {
        GifViewer viewer(file, "caption");
        EXPECT_FALSE(viewer.Load()) << file.toStdString();
    }
}

// Picture names and captions come from scenarios. Had Qt taken "-platform" as
// its option, the viewer would end at once for want of that platform plugin;
// as words of the caption they change nothing and the picture stays up.
TEST(GifViewer, TakesNoQtOptionFromItsCommandLine)
{
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    viewer.setProcessEnvironment(environment);
    viewer.start(QUIL_GIF_VIEWER_PATH, {QUIL_TEST_DATA_DIR "/anim.gif", "-platform", "no-such-platform",
                                        "-platformpluginpath", "/no/such/plugins"});
    ASSERT_TRUE(viewer.waitForStarted());
    EXPECT_FALSE(viewer.waitForFinished(3000)) << "the viewer ended with " << viewer.exitCode();
    viewer.kill();
    viewer.waitForFinished();
    EXPECT_FALSE(viewer.readAllStandardError().contains("no-such-platform"));
}

// Asked for its usage or version, the viewer answers on standard output and
// ends at once: with no display to open, a window would fail instead.
TEST(GifViewer, AnswersHelpAndVersionWithoutAWindow)
{
    for (const char* option : {"--help", "--version"}) {
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        viewer.setProcessEnvironment(environment);
        viewer.start(QUIL_GIF_VIEWER_PATH, {option});
        ASSERT_TRUE(viewer.waitForFinished(10000)) << option;
        EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(viewer.exitCode(), 0) << option;
        const QByteArray out = viewer.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith(option == std::string("--help") ? "Usage: gif.exe" : "gif.exe (Quillomar) "))
            << option << ": " << out.toStdString();
        EXPECT_TRUE(viewer.readAllStandardError().isEmpty()) << option;
    }
}

TEST(GifViewer, ArgumentsAreDecodedWhole)
{
    char program[] = "gif.exe";
    char file[] = "x.gif";
    char option[] = "-style";
    char caption[] = "Bl\xc3\xa4tter";
    char* argv[] = {program, file, option, caption, nullptr};
    const QStringList arguments = ArgumentsOf(4, argv);
    EXPECT_EQ(arguments, (QStringList{"gif.exe", "x.gif", "-style", QString::fromUtf8("Bl\xc3\xa4tter")}));
    EXPECT_EQ(CaptionFromArguments(arguments), QString::fromUtf8("-style Bl\xc3\xa4tter"));
}

TEST(GifViewer, TheCaptionIsTheRestOfTheCommandLine)
{
    EXPECT_EQ(CaptionFromArguments({"gif.exe", "a.gif", "Leaf", "spots", "-", "Microscope"}),
              "Leaf spots - Microscope");
    EXPECT_EQ(CaptionFromArguments({"gif.exe", "a.gif"}), "");
}

}  // namespace
}  // namespace quil::testing
