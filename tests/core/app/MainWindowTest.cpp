// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuilWindow.h"

#include "resources/CommandIds.h"
#include "support/MenuDescription.h"
#include "support/QuilSession.h"

namespace quil {
namespace {

using test::DescribeMenu;
using test::QuilSession;

// GoogleTest builds a new fixture object and runs SetUp before each test, so every case starts
// from the signed-in state. Tests that expect message boxes, help calls or dialogs script them on
// platform first, then issue the command, because the answers must be in place when the window
// asks.
class MainWindow : public QuilSession {
protected:
    void SetUp() override { StartSignedIn(); }
};

TEST_F(MainWindow, ShowsMenuOneThousand)
{
    // The whole menu bar is compared as one string, so a changed label, order, separator, mnemonic
    // or number fails here.
    EXPECT_EQ(DescribeMenu(MenuBar()),
              "&File\n"
              "  &Load Scenario 102\n"
              "  -\n"
              "  &Exit 103\n"
              "&Help\n"
              "  &Help 117\n"
              "  -\n"
              "  &About Quillomar 104\n");
}

TEST_F(MainWindow, ExitAnsweredNoKeepsTheProgramRunning)
{
    // IDNO is the scripted reply, so one call sets both the expected prompt and the branch taken
    // after it.
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDNO)
        .WithIcon(TIcon::Question)
        .WithButtons(TButtons::YesNo);
    Choose(cmd::Exit);
    EXPECT_FALSE(platform.quitRequested);
    EXPECT_TRUE(window->IsCreated());
    platform.ExpectScriptDone();
}

TEST_F(MainWindow, ExitAnsweredYesQuitsHelpAndEndsTheProgram)
{
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDYES);
    platform.ExpectHelpQuit();
    Choose(cmd::Exit);
    EXPECT_TRUE(platform.quitRequested);
    EXPECT_FALSE(window->IsCreated());
    EXPECT_TRUE(platform.Windows().empty());
    platform.ExpectScriptDone();
}

TEST_F(MainWindow, CloseBoxAsksTheSameQuestion)
{
    // Answering No first leaves the window alive, which lets the same test go on to the Yes path
    // through a command instead of EvClose.
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDNO);
    window->EvClose();
    EXPECT_TRUE(window->IsCreated());
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDYES);
    platform.ExpectHelpQuit();
    Send(cmd::ExitQuillomar);
    EXPECT_TRUE(platform.quitRequested);
    platform.ExpectScriptDone();
}

TEST_F(MainWindow, HelpCommandsOpenTheirKeywords)
{
    platform.ExpectHelp("The Contents");
    Choose(cmd::Help);
    // The lab and solution menu bars carry these; they reach the main window whatever is up.
    platform.ExpectHelp("Lab Menu");
    Send(cmd::LabHelp);
    platform.ExpectHelp("Solution");
    Send(cmd::FeedbackHelp);
    EXPECT_EQ(platform.helpFileOpened, "quil.hlp");
    platform.ExpectScriptDone();
}

TEST_F(MainWindow, AboutRunsDialog415)
{
    platform.ExpectDialog(kAboutDialog, "About Quillomar", [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    Choose(cmd::AboutQuillomar);
    platform.ExpectScriptDone();
}

TEST_F(MainWindow, RunningTotalsShowSignedValuesAtOpening)
{
    window->session->actionCount = 3;
    // 32767 + 10 is 32777, which does not fit in a signed 16-bit value; subtracting 65536 gives
    // the -32759 expected below.
    window->session->totalCost = Wrap16(32767 + 10);
    platform.ExpectDialog(kRunningTotalDialog, "Current Status", [&](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kCostStatic), "-32759");
        EXPECT_EQ(d.Text(kActionsStatic), "3");
        // The callback captures by reference, so this changes the live session while the dialog is
        // up; the text must stay at 3.
        window->session->actionCount = 4;  // the dialog does not follow later changes
        EXPECT_EQ(d.Text(kActionsStatic), "3");
        d.Press(IDOK_CONTROL);
    });
    Send(cmd::RunningTotals);
    platform.ExpectScriptDone();
}

TEST_F(MainWindow, UnknownCommandsAreIgnored)
{
    Send(9999);
    // A field action sent straight after sign-in must be ignored just like the unknown 9999.
    Send(cmd::FirstFieldAction);
    EXPECT_TRUE(window->IsCreated());
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
