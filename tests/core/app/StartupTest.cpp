// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuilWindow.h"

#include "resources/CommandIds.h"
#include "support/QuilSession.h"

namespace quil {
namespace {

using test::QuilSession;

// The platform's metrics, timers and window refusals take effect during Start(), so each test sets
// them before calling it.
class Startup : public QuilSession {};

TEST_F(Startup, PictureIsChosenByScreenSize)
{
    // The first picture needs a width above 700 and a height above 500. 800x500 fails on height
    // alone and 700x600 on width alone, while 701x501 is the smallest screen that gets it.
    const struct {
        int width;
        int height;
        const char* picture;
    } cases[] = {
        {800, 600, "quil1.rle"}, {800, 500, "quil2.rle"}, {700, 600, "quil2.rle"},
        {701, 501, "quil1.rle"}, {640, 480, "quil2.rle"},
    };
    for (const auto& c : cases) {
        TScreenMetrics metrics;
        metrics.screenWidth = c.width;
        metrics.screenHeight = c.height;
        EXPECT_EQ(StartupPictureFor(metrics), c.picture) << c.width << "x" << c.height;
    }
    // The same choice through a whole start-up: exactly one bitmap is loaded, and it comes from
    // the data folder.
    platform.metrics.screenWidth = 800;
    platform.metrics.screenHeight = 500;
    ExpectSignIn();
    Start();
    ASSERT_EQ(platform.bitmapsLoaded.size(), 1u);
    EXPECT_EQ(platform.bitmapsLoaded[0], std::string(QUIL_DATA_DIR) + "/quil2.rle");
    platform.ExpectScriptDone();
}

TEST_F(Startup, PictureIsCentredTopmostAtNaturalSize)
{
    platform.metrics.screenWidth = 1024;
    platform.metrics.screenHeight = 768;
    ExpectSignIn();
    Start();
    auto* picture = FindWindow<StartupPictureWindow>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsTopmost());
    EXPECT_FALSE(picture->style.caption);
    // The picture is 480 by 300, so on this screen its corner lies at 272, 234.
    EXPECT_EQ(picture->WindowRect(), (TRect{(1024 - 480) / 2, (768 - 300) / 2, 480, 300}));
    auto* backdrop = window->Backdrop();
    ASSERT_NE(backdrop, nullptr);
    // The backdrop covers the whole screen and is disabled, so it takes no input itself.
    EXPECT_EQ(backdrop->WindowRect(), (TRect{0, 0, 1024, 768}));
    EXPECT_EQ(backdrop->background, (TColor{0, 255, 255}));
    EXPECT_FALSE(backdrop->IsEnabled());
    EXPECT_EQ(backdrop->Caption(), "Quillomar for Windows");
}

TEST_F(Startup, OversizedPictureIsLimitedToTheClientArea)
{
    // The 480 by 300 picture is larger than this area both ways. Its width is cut to 300 and its
    // height to 181, because the menu bar's 19 are taken off the 200 first.
    platform.metrics.fullScreenClientWidth = 300;
    platform.metrics.fullScreenClientHeight = 200;
    platform.metrics.menuBarHeight = 19;
    ExpectSignIn();
    Start();
    auto* picture = FindWindow<StartupPictureWindow>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->WindowRect().width, 300);
    EXPECT_EQ(picture->WindowRect().height, 200 - 19);
}

TEST_F(Startup, PictureClosesFourSecondsAfterItAppearedWhileSignInIsOpen)
{
    // Time passes while the dialog is open. The picture's four seconds run from its appearance and
    // end here at exactly 4000 ms, whereas the backdrop stays for as long as signing in takes.
    platform.ExpectDialog(kSignInDialog, std::nullopt, [&](ScriptedDialog& d) {
        d.Wait(3999);
        EXPECT_NE(FindWindow<StartupPictureWindow>(), nullptr);
        d.Wait(1);
        EXPECT_EQ(FindWindow<StartupPictureWindow>(), nullptr);
        EXPECT_TRUE(window->Backdrop()->IsCreated());
        d.Type(kTraineeNameEdit, "Ann").Type(kStudentNumberEdit, "1").Press(IDOK_CONTROL);
    });
    Start();
    // The backdrop's own second starts only when the sign-in is over: it is still there after 999
    // ms and gone at 1000.
    platform.Advance(999);
    EXPECT_TRUE(window->Backdrop()->IsCreated());
    platform.Advance(1);
    EXPECT_FALSE(window->Backdrop()->IsCreated());
    platform.Advance(10000);  // the stopped timers never fire again
    platform.ExpectScriptDone();
}

TEST_F(Startup, QuickSignInLeavesThePictureUpUntilItsTime)
{
    ExpectSignIn();
    Start();
    // The sign-in took no time, so the backdrop goes first, at 1000 ms. The picture needs the
    // further 3000 to reach its four seconds.
    platform.Advance(1000);
    EXPECT_FALSE(window->Backdrop()->IsCreated());
    auto* picture = FindWindow<StartupPictureWindow>();
    ASSERT_NE(picture, nullptr);
    picture->EvLeftButtonDown(10, 10);  // a click does nothing: only the timer ends it
    // Pending deletions are carried out first; otherwise a picture closed by the click could still
    // be found and the check would prove nothing.
    platform.FlushDeletedWindows();
    EXPECT_EQ(FindWindow<StartupPictureWindow>(), picture);
    EXPECT_TRUE(picture->IsCreated());
    platform.Advance(3000);
    EXPECT_EQ(FindWindow<StartupPictureWindow>(), nullptr);
}

TEST_F(Startup, NoTimersAreReportedAndStartUpGoesOn)
{
    // Each window asks for its own timer, so the message comes twice: for the picture before the
    // sign-in, and for the backdrop after it. The script keeps that order.
    platform.timersAvailable = 0;
    platform.ExpectMessage("Too many clocks or timers!", "Error").WithIcon(TIcon::Exclamation);
    ExpectSignIn("Ann", "77");
    platform.ExpectMessage("Too many clocks or timers!", "Error");
    Start();
    platform.Advance(60000);
    // Without their timers both windows stay up.
    EXPECT_NE(FindWindow<StartupPictureWindow>(), nullptr);
    EXPECT_TRUE(window->Backdrop()->IsCreated());
    EXPECT_EQ(window->session->studentNumber, "77");
    platform.ExpectScriptDone();
}

TEST_F(Startup, WithoutBackdropTheTraineeStillSignsIn)
{
    // Refuses only the backdrop; other windows are still created. The picture goes with it, as no
    // bitmap is loaded, but the sign-in dialog must still come up.
    platform.refuseWindow = [](const TWindow& w) { return dynamic_cast<const BackdropWindow*>(&w) != nullptr; };
    ExpectSignIn("Bea", "9");
    Start();
    EXPECT_EQ(window->Backdrop(), nullptr);
    EXPECT_TRUE(platform.bitmapsLoaded.empty());
    ASSERT_NE(window->session, nullptr);
    EXPECT_EQ(window->session->traineeName, "Bea");
    platform.ExpectScriptDone();
}

TEST_F(Startup, SessionStartsWithDefaultsAndTheSignedInNames)
{
    // The blanks inside both entries must reach the session unchanged. The texts and counts below
    // are what a session holds before any scenario is loaded.
    ExpectSignIn("Ann Lee", "AB 12");
    Start();
    ASSERT_NE(window->session, nullptr);
    const TraineeSession& s = *window->session;
    EXPECT_EQ(s.traineeName, "Ann Lee");
    EXPECT_EQ(s.studentNumber, "AB 12");
    EXPECT_EQ(s.actionCount, 0);
    EXPECT_EQ(s.totalCost, 0);
    EXPECT_EQ(s.scenario, nullptr);
    EXPECT_EQ(s.collectedObjects, nullptr);
    EXPECT_EQ(s.preliminaryDiagnosis, "No preliminary diagnosis entered");
    EXPECT_EQ(s.finalRecommendation, "No final recommendation entered");
    EXPECT_EQ(window->Caption(), "Quillomar for Crop Protection");
    EXPECT_EQ(window->scenarioLoaded, 0);
    EXPECT_EQ(window->typeSelection[0], 1);
    EXPECT_EQ(window->ShowState(), TShow::Maximized);
}

}  // namespace
}  // namespace quil
