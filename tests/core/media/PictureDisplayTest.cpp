// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/PictureDisplay.h"

#include "MediaSession.h"
#include "media/PictureWindow.h"
#include "resources/CommandIds.h"
#include "support/Fifo.h"

namespace quil {
namespace {

// Drives the pictures of a finding through the finding's own dialog and checks which window,
// viewer program or message comes of it. A test first scripts what is to happen, beginning with
// the dialog and its presses, and then calls ShowFinding, which plays that script. Checks on an
// open picture therefore sit in the callback that runs while the dialog is up, and checks on what
// is left over follow ShowFinding. Files come from the session's folder, while bitmap sizes,
// screen metrics and focus are set on the scripted platform. ExpectScriptDone closes each script.
class Pictures : public test::MediaSession {
protected:
    // A picture file on disk that loads as a bitmap of that size.
    std::string Bitmap(const std::string& name, int width, int height)
    {
        const std::string path = files.Write(name);
        platform.bitmaps[path] = TBitmap{width, height, nullptr};
        return path;
    }

    // The trainee presses "Show Picture" once in the finding's dialog.
    void ExpectPicturePressed(const std::string& caption,
                              const std::function<void(ScriptedDialog&)>& whileOpen = {})
    {
        // Captures by value because the lambda runs only later, inside ShowFinding. By then the
        // caption's temporary string and the default whileOpen are gone, and references to them
        // would dangle.
        ExpectFinding(caption, [=](ScriptedDialog& d) {
            d.Press(kShowPictureButton);
            EXPECT_TRUE(d.IsOpen());
            if (whileOpen)
                whileOpen(d);
            // Runs after whileOpen, so the callback sees the dialog and its pictures before OK
            // takes them away.
            d.Press(IDOK_CONTROL);
        });
    }
};

TEST_F(Pictures, SmallBitmapOpensAtNaturalSizeBesideItsFindingAndTopmost)
{
    const std::string file = Bitmap("leaf.bmp", 200, 100);
    // Capturing by reference is fine here: the callback runs within ShowFinding below, while file
    // is still alive.
    ExpectPicturePressed("Leaves - Look", [&](ScriptedDialog& d) {
        auto* picture = FindWindow<PictureWindow>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Parent(), &d.Dialog());
        EXPECT_EQ(picture->Caption(), "Leaves - Look");
        EXPECT_EQ(picture->FileName(), file);
        // The expected picture place is worked out from this rectangle, hence the ASSERT. Its
        // centre is 260 + 280 / 2 = 400 across and 212 + 176 / 2 = 300 down.
        ASSERT_EQ(d.Dialog().WindowRect(), (TRect{260, 212, 280, 176}));  // centred finding
        // The picture starts at the dialog's right edge, 540, and level with its top. Its width is
        // the bitmap's alone, while its height adds 20 for the caption and 19 for the menu bar,
        // giving 139.
        EXPECT_EQ(picture->WindowRect(), (TRect{260 + 280, 212, 200, 100 + 20 + 19})) << "right of the finding";
        EXPECT_TRUE(picture->IsTopmost());
        EXPECT_TRUE(picture->style.popup && picture->style.caption && picture->style.systemMenu);
        EXPECT_FALSE(picture->style.sizable);
        EXPECT_FALSE(picture->style.horizontalScroll || picture->style.verticalScroll);
        EXPECT_EQ(picture->HorizontalRange(), 0);
        EXPECT_EQ(picture->VerticalRange(), 0);
        ASSERT_EQ(picture->Graphics().size(), 1u);
        EXPECT_EQ(picture->Graphics()[0].x, 0);
        EXPECT_EQ(picture->Graphics()[0].y, 0);
        EXPECT_EQ(picture->Graphics()[0].bitmap.width, 200);
        ASSERT_NE(platform.DrawnMenu(*picture), nullptr);
        ASSERT_EQ(platform.DrawnMenu(*picture)->ItemCount(), 1);
        EXPECT_EQ(platform.DrawnMenu(*picture)->ItemAt(0)->text, "&Close");
        EXPECT_EQ(platform.DrawnMenu(*picture)->CommandAt(0), cmd::ClosePicture);
    });
    ShowFinding("Leaves - Look", file, kNotYetSelected);
    // The good bitmap brings up neither a message nor a program, the two things that count as
    // steps in the other tests, so none is found here.
    EXPECT_EQ(StepsUnderHourglass(), 0);
    platform.ExpectScriptDone();
}

TEST_F(Pictures, LargeBitmapsAreCutToTheRoomBelowTheMenuBarAndScroll)
{
    platform.metrics.screenWidth = 640;
    platform.metrics.screenHeight = 480;
    platform.metrics.fullScreenClientWidth = 640;
    platform.metrics.fullScreenClientHeight = 433;
    platform.metrics.captionHeight = 20;
    platform.metrics.menuBarHeight = 19;
    // 47, the first row below the main window's menu bar. The room for a picture is rows 47 to
    // 479, 433 in all.
    const int menuBarEnd = 480 - 433;
    // A range is the part of the bitmap that does not fit. Across, 1000 - 640 leaves 360. Down,
    // caption and menu bar take 39 of the 433 rows, so 394 stay for the bitmap and 900 leaves 506.
    // A bitmap of 394 rows just fits and one of 395 scrolls by 1. The scroll bars take nothing off
    // the room: "wide and tall" has the same two ranges as "wide" and "tall" alone.
    const struct {
        const char* what;
        int width;
        int height;
        int outerWidth;
        int outerHeight;
        int horizontalRange;
        int verticalRange;
    } cases[] = {
        {"wide", 1000, 100, 640, 139, 360, 0},
        {"tall", 300, 900, 300, 433, 0, 900 - (433 - 39)},
        {"wide and tall", 1000, 900, 640, 433, 360, 900 - (433 - 39)},
        {"as wide as the client area", 640, 50, 640, 89, 0, 0},
        {"as high as the client area", 300, 433, 300, 433, 0, 39},
        {"outer height equal to the room", 300, 394, 300, 433, 0, 0},
        {"one row higher than the room", 300, 395, 300, 433, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The size in the name gives each case its own file and its own entry in platform.bitmaps.
        const std::string file = Bitmap(std::string("picture-") + std::to_string(c.width) + "x" +
                                            std::to_string(c.height) + ".bmp",
                                        c.width, c.height);
        ExpectPicturePressed("Field - Look", [&](ScriptedDialog&) {
            auto* picture = FindWindow<PictureWindow>();
            ASSERT_NE(picture, nullptr);
            const TRect rect = picture->WindowRect();
            EXPECT_EQ(rect.width, c.outerWidth);
            EXPECT_EQ(rect.height, c.outerHeight);
            EXPECT_GE(rect.y, menuBarEnd) << "it covers the menu bar";
            EXPECT_LE(rect.y + rect.height, 480);
            EXPECT_EQ(picture->HorizontalRange(), c.horizontalRange);
            EXPECT_EQ(picture->VerticalRange(), c.verticalRange);
            // A scroll bar is there only in the direction that has something to scroll.
            EXPECT_EQ(picture->style.horizontalScroll, c.horizontalRange > 0);
            EXPECT_EQ(picture->style.verticalScroll, c.verticalRange > 0);
            // Asks for 5 beyond the horizontal end and must stop at the range, so "wide" ends at
            // 360 and a picture that fits stays at 0. The 1 downwards is taken wherever there is a
            // vertical range, even one of just 1.
            picture->ScrollTo(c.horizontalRange + 5, 1);
            EXPECT_EQ(picture->ScrollX(), c.horizontalRange);
            EXPECT_EQ(picture->ScrollY(), c.verticalRange > 0 ? 1 : 0);
        });
        ShowFinding("Field - Look", file, kNotYetSelected);
    }
    platform.ExpectScriptDone();
}

TEST_F(Pictures, PictureWindowsCloseFromTheirMenuOrWithTheFinding)
{
    const std::string file = Bitmap("leaf.bmp", 50, 40);
    // Uses ExpectFinding directly because this test presses the button twice and presses OK
    // itself.
    ExpectFinding("Leaves - Look", [&](ScriptedDialog& d) {
        d.Press(kShowPictureButton).Press(kShowPictureButton);
        std::vector<PictureWindow*> pictures;
        // The list is expected in order of creation: the focus check below takes pictures[1] for
        // the newer window.
        for (TWindow* w : platform.Windows())
            if (auto* p = dynamic_cast<PictureWindow*>(w))
                pictures.push_back(p);
        ASSERT_EQ(pictures.size(), 2u);  // each press opens a window of its own
        EXPECT_EQ(platform.focus, pictures[1]) << "the newest picture has the keyboard";
        ASSERT_NE(platform.DrawnMenu(*pictures[0])->FindByCommand(cmd::ClosePicture), nullptr);
        pictures[0]->EvCommand(cmd::ClosePicture);
        // The closed window's object is still read here, so it must outlive its closing.
        // FlushDeletedWindows is called only at the end of the test.
        EXPECT_FALSE(pictures[0]->IsCreated());
        EXPECT_TRUE(pictures[1]->IsCreated());
        // The picture closed was not the one with the keyboard, and the other one is still open,
        // yet the focus goes to the dialog.
        EXPECT_EQ(platform.focus, &d.Dialog()) << "closed, it hands the keyboard back to the finding";
        EXPECT_TRUE(d.IsOpen());
        d.Press(IDOK_CONTROL);
    });
    ShowFinding("Leaves - Look", file, kNotYetSelected);
    // pictures[1] was never closed by command, so it must have gone with the finding.
    EXPECT_EQ(FindWindow<PictureWindow>(), nullptr);
    platform.FlushDeletedWindows();
    platform.ExpectScriptDone();
}

TEST_F(Pictures, NamesWithGifAnywhereGoToTheViewerWithTheCaptionAsPlainWords)
{
    // "a.gif.bmp" shows that the ending does not decide. The caption is split at blanks into
    // separate arguments, with semicolons, quotes, backquotes and the like left in the words as
    // plain characters. Two blanks in a row make no empty word, so "Two  blanks" gives two
    // arguments.
    const struct {
        const char* name;
        const char* caption;
        std::vector<std::string> captionWords;
    } cases[] = {
        {"leaf.gif", "Leaves", {"Leaves"}},
        {"a.gif.bmp", "Leaves - Look", {"Leaves", "-", "Look"}},
        {"spots.gif", "Leaves; rm -rf x", {"Leaves;", "rm", "-rf", "x"}},
        {"rot.gif", "$(touch y) `z` | \"q\" &", {"$(touch", "y)", "`z`", "|", "\"q\"", "&"}},
        {"mite.gif", "Two  blanks", {"Two", "blanks"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = files.Write(c.name);
        std::vector<std::string> arguments = {"gif.exe", file};
        // The program gets the viewer's name, then the file's whole path as one argument, then the
        // caption words in their order.
        arguments.insert(arguments.end(), c.captionWords.begin(), c.captionWords.end());
        ExpectPicturePressed(c.caption);
        platform.ExpectProgram(arguments);
        ShowFinding(c.caption, file, kNotYetSelected);
        // The one step is the start of the viewer.
        EXPECT_EQ(StepsUnderHourglass(), 1);
        EXPECT_EQ(FindWindow<PictureWindow>(), nullptr);
        EXPECT_TRUE(platform.bitmapsLoaded.empty());
        platform.ExpectScriptDone();
    }
}

TEST_F(Pictures, FailuresAreReportedWithTheHourglassGoneAfterwards)
{
    const std::string gif = files.Write("leaf.gif");
    // The search for "gif" minds the case: this name goes the way of a bitmap and fails there,
    // instead of reaching the viewer.
    const std::string upperGif = files.Write("LEAF.GIF", "GIF89a not a bitmap");
    // Unlike the files made by Bitmap, this one has no entry in platform.bitmaps, so loading it
    // fails.
    const std::string damaged = files.Write("damaged.bmp", "BM");
    // Neither may be opened: reading them would wait for a writer or never end.
    const std::string pipe = test::MakeFifo(files.Path("pipe.gif"));
    const std::string device = files.Path("zero.bmp");
    std::filesystem::create_symlink("/dev/zero", device);
    // A message counts as one step and so does a program start. The viewer that does not start
    // therefore has 2, and the other cases, which only report, have 1.
    const struct {
        const char* what;
        std::string file;
        bool viewerStarts;
        std::string message;
        int steps;  // under the hourglass
        bool focusBack;
    } cases[] = {
        {"missing bitmap", files.Path("gone.bmp"), true, "Could not find file " + files.Path("gone.bmp"), 1,
         false},
        {"missing GIF", files.Path("gone.gif"), true, "Could not find file " + files.Path("gone.gif"), 1,
         false},
        {"FIFO", pipe, true, "Could not find file " + pipe, 1, false},
        {"device", device, true, "Could not find file " + device, 1, false},
        {"viewer does not start", gif, false, "Could not create window", 2, false},
        {"GIF in capitals is no bitmap", upperGif, true,
         "Could not display graphics file.  Picture too large or error loading.", 1, true},
        {"damaged bitmap", damaged, true, "Could not display graphics file.  Picture too large or error loading.",
         1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPicturePressed("Leaves", [&](ScriptedDialog& d) {
            // The focus is cleared before ShowFinding, and it stays null in the cases without
            // focusBack. Finding the dialog here therefore means that the failed bitmap gave the
            // keyboard back.
            EXPECT_EQ(platform.focus, c.focusBack ? &d.Dialog() : nullptr);
            EXPECT_EQ(FindWindow<PictureWindow>(), nullptr);
        });
        // Only this case may reach the viewer. A missing or irregular file has to be turned down
        // before any program is started.
        if (!c.viewerStarts)
            platform.ExpectProgram({"gif.exe", c.file, "Leaves"}, false);
        platform.ExpectMessage(c.message, "Error").WithIcon(TIcon::Exclamation).WithButtons(TButtons::Ok);
        platform.focus = nullptr;
        // Covers the whole showing of the finding, so that a wait on the FIFO or the device fails
        // the test instead of hanging it.
        test::ExpectNoWaitOn({c.file}, [&] { ShowFinding("Leaves", c.file, kNotYetSelected); });
        EXPECT_EQ(StepsUnderHourglass(), c.steps);
        platform.ExpectScriptDone();
    }
}

TEST_F(Pictures, WindowThatCannotBeMadeIsReportedAndLeavesNothingBehind)
{
    const std::string file = Bitmap("leaf.bmp", 50, 40);
    // Refuses picture windows only, as the finding's dialog must still open for the button to be
    // pressed.
    platform.refuseWindow = [](const TWindow& w) { return dynamic_cast<const PictureWindow*>(&w) != nullptr; };
    ExpectPicturePressed("Leaves", [&](ScriptedDialog& d) {
        EXPECT_EQ(platform.focus, &d.Dialog());
        // The window that failed must not stay among the dialog's children.
        EXPECT_TRUE(d.Dialog().Children().empty());
    });
    platform.ExpectMessage("Could not create window", "Error").WithIcon(TIcon::Exclamation);
    ShowFinding("Leaves", file, kNotYetSelected);
    EXPECT_EQ(StepsUnderHourglass(), 1);
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
