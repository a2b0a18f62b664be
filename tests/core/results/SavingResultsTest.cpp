// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a scenario's results under a name the trainee enters, or under the
// student number: the refusals, the name kept after a failure, and that
// nobody else's file is written over unasked.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "files/FileCalls.h"
#include "support/FieldSession.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::FieldSession;
using test::TempFolder;

// The Expect helpers only queue what the platform is to show and how it is answered. The queue is
// used up while Choose or Send runs, so a test calls them before the command, and ExpectScriptDone
// at its end checks that nothing is left over.
class SavingResults : public FieldSession {
protected:
    void SetUp() override
    {
        StartSignedIn();
        auto s = CreateScenario();
        s->solutionAvailable = 0;  // "&Show Solution" saves, then refuses: a trigger that can be repeated
        Load(*s);
        window->finalEntered = 1;
    }

    void ExpectName(std::function<void(ScriptedDialog&)> actions)
    {
        platform.ExpectDialog(kResultsNameDialog, "Enter User File Name", std::move(actions));
    }

    // Follows each "Show Solution" here, whether the save before it succeeded, failed or was given
    // up, so a test queues one for every Choose. Saving under the number does not bring it.
    void ExpectUnavailable()
    {
        platform.ExpectMessage("Solution and Debriefing Information have not been made available!",
                               "Solution Unavailable");
    }

    void ExpectTaken()
    {
        platform.ExpectMessage("This file already exists. Choose another name.", "Please Note")
            .WithIcon(TIcon::None)
            .WithButtons(TButtons::Ok);
    }

    // Only the save under the student number asks this; a name typed in the dialog gets the flat
    // refusal of ExpectTaken. The answer is the button the script presses, IDYES or IDNO.
    void ExpectOverwriteQuestion(int answer)
    {
        platform.ExpectMessage("This file already exists.  Overwrite?", "Please Note", answer)
            .WithIcon(TIcon::Exclamation)
            .WithButtons(TButtons::YesNo);
    }
};

TEST_F(SavingResults, ATakenNameIsRefusedAndTheOtherTraineesFileStays)
{
    TempFolder::WriteFile("bob.qlm", "Bob's results");
    ExpectName([](ScriptedDialog& d) {
        d.Type(kResultsNameEdit, "bob").Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen()) << "the dialog stays open for another name";
        d.Control(kResultsNameEdit).SetText("");
        d.Type(kResultsNameEdit, "ann").Press(IDOK_CONTROL);
    });
    ExpectTaken();
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_EQ(TempFolder::ReadFile("bob.qlm"), "Bob's results");
    EXPECT_TRUE(fs::exists("ann.qlm"));
    EXPECT_EQ(window->results.saved, 1);
    // The name is kept as typed, without the ".qlm" that the file on disk carries.
    EXPECT_EQ(window->results.lastFileName, "ann");
    platform.ExpectScriptDone();
}

TEST_F(SavingResults, TheNameHoldsEightCharacters)
{
    ExpectName([&](ScriptedDialog& d) {
        d.Type(kResultsNameEdit, "abcdefghij");
        EXPECT_EQ(d.Text(kResultsNameEdit), "abcdefgh");
        // Ten characters typed against a limit of eight make two beeps. The count is a running
        // total, so nothing earlier in the test may beep.
        EXPECT_EQ(platform.beeps, 2) << "the ninth and tenth are refused";
        d.Press(IDOK_CONTROL);
    });
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_TRUE(fs::exists("abcdefgh.qlm"));
    platform.ExpectScriptDone();
}

TEST_F(SavingResults, AFailedNameIsOfferedAgainAtTheNextTrigger)
{
    // A current folder that is gone refuses every new file, also to root.
    const fs::path folder = fs::current_path();
    fs::create_directory("gone");
    fs::current_path("gone");
    // Uses the path taken before the change of folder. POSIX lets an empty directory be removed
    // while a process stands in it; creating a file there then fails, which gives the reason in
    // the message below.
    fs::remove(folder / "gone");
    ExpectName([](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kResultsNameEdit), "");
        d.Type(kResultsNameEdit, "ann").Press(IDOK_CONTROL);
    });
    platform.ExpectMessage("Could not save file.\nann.qlm: the folder does not exist.", "Error")
        .WithIcon(TIcon::Exclamation);
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    // The flag staying 0 is what makes the next trigger ask for the name again.
    EXPECT_EQ(window->results.saved, 0);
    // Back to the real folder before the second trigger, so that the same name can now be written
    // and the relative path below finds it.
    fs::current_path(folder);
    ExpectName([](ScriptedDialog& d) {
        EXPECT_EQ(d.Text(kResultsNameEdit), "ann");
        d.Press(IDOK_CONTROL);
    });
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_EQ(window->results.saved, 1);
    EXPECT_TRUE(fs::exists("ann.qlm"));
    ExpectUnavailable();  // saved: no third question
    Choose(cmd::ShowSolution);
    platform.ExpectScriptDone();
}

// The name is a file in the trainee's folder: one that reaches another folder
// is refused in the dialog, before anything is written.
TEST_F(SavingResults, ANameThatLeadsToAnotherFolderIsRefused)
{
    // The folder exists, so "sub/ann" could be written: its refusal comes from the rule about
    // names and not from a missing folder.
    fs::create_directory("sub");
    // All are within eight characters, so the length limit does not alter them. "a..b" leads
    // nowhere else, yet is refused because the rule looks for ".." anywhere in the name.
    const char* refused[] = {"../esc", "sub/ann", "/tmp/x", "..", "a..b"};
    ExpectName([&](ScriptedDialog& d) {
        for (const char* name : refused) {
            d.Control(kResultsNameEdit).SetText("");
            d.Type(kResultsNameEdit, name).Press(IDOK_CONTROL);
            EXPECT_TRUE(d.IsOpen()) << name;
        }
        d.Control(kResultsNameEdit).SetText("");
        // A single dot is allowed, and the extension is added after it, not put in place of ".b".
        d.Type(kResultsNameEdit, "ann.b").Press(IDOK_CONTROL);
    });
    for (std::size_t i = 0; i < std::size(refused); ++i)
        platform.ExpectMessage(
                    "The results are saved in the current folder: the name may not hold \"/\" or \"..\".",
                    "Please Note")
            .WithIcon(TIcon::None)
            .WithButtons(TButtons::Ok);
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_FALSE(fs::exists("../esc.qlm"));
    EXPECT_FALSE(fs::exists("sub/ann.qlm"));
    EXPECT_FALSE(fs::exists("....qlm"));
    EXPECT_TRUE(fs::exists("ann.b.qlm"));
    platform.ExpectScriptDone();
}

// Escape would lose the whole case's result without a word: it asks first,
// and No goes back to the name as typed.
TEST_F(SavingResults, EscapeAsksBeforeTheResultsAreGivenUp)
{
    ExpectName([](ScriptedDialog& d) {
        d.Type(kResultsNameEdit, "ann").PressEscape();
        EXPECT_TRUE(d.IsOpen()) << "No returns to the name";
        EXPECT_EQ(d.Text(kResultsNameEdit), "ann");
        d.PressCloseBox();  // one a window manager draws all the same
        EXPECT_TRUE(d.IsOpen());
        d.PressEscape();
        EXPECT_FALSE(d.IsOpen());
    });
    // Answers in the order of the three attempts to leave: Escape with No, the close box with No,
    // the second Escape with Yes.
    platform.ExpectMessage("Leave without saving your results?", "Please Note", IDNO)
        .WithIcon(TIcon::Question)
        .WithButtons(TButtons::YesNoDefaultNo);
    platform.ExpectMessage("Leave without saving your results?", "Please Note", IDNO);
    platform.ExpectMessage("Leave without saving your results?", "Please Note", IDYES);
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_EQ(window->results.saved, 0);
    EXPECT_FALSE(fs::exists("ann.qlm"));
    platform.ExpectScriptDone();
}

TEST_F(SavingResults, UnderTheNumberTheFirstEightCharactersNameTheFile)
{
    // Eleven characters: only the file name is cut to eight, and the report inside still holds the
    // full number.
    window->session->studentNumber = "S1234567890";
    // Set so that the 0 checked below can only come from the save.
    window->session->unsavedChanges = 1;
    Send(cmd::SaveResultsUnderNumber);
    EXPECT_TRUE(fs::exists("S1234567.qlm"));
    EXPECT_NE(TempFolder::ReadFile("S1234567.qlm").find("S1234567890"), std::string::npos);
    EXPECT_EQ(window->session->unsavedChanges, 0);
    EXPECT_EQ(window->results.saved, 0) << "the saved flag is the named save's alone";
    platform.ExpectScriptDone();
}

TEST_F(SavingResults, UnderTheNumberAnExistingFileIsReplacedOnlyWhenTheTraineeSaysYes)
{
    window->session->studentNumber = "S123";
    window->session->unsavedChanges = 1;
    TempFolder::WriteFile("S123.qlm", "earlier results");
    ExpectOverwriteQuestion(IDNO);
    Send(cmd::SaveResultsUnderNumber);
    EXPECT_EQ(TempFolder::ReadFile("S123.qlm"), "earlier results") << "No writes nothing";
    EXPECT_EQ(window->session->unsavedChanges, 1);

    ExpectOverwriteQuestion(IDYES);
    Send(cmd::SaveResultsUnderNumber);
    // The earlier text does not hold "S123", so finding it shows that a new report took its place.
    EXPECT_NE(TempFolder::ReadFile("S123.qlm").find("S123"), std::string::npos);
    EXPECT_NE(TempFolder::ReadFile("S123.qlm"), "earlier results");
    EXPECT_EQ(window->session->unsavedChanges, 0);
    platform.ExpectScriptDone();
}

TEST_F(SavingResults, WithoutANumberTheNameIsAskedFor)
{
    // With no number to build a file name from, the same command takes the path of the named save,
    // and so it sets the saved flag that a save under the number leaves at 0.
    window->session->studentNumber.clear();
    ExpectName([](ScriptedDialog& d) { d.Type(kResultsNameEdit, "ann").Press(IDOK_CONTROL); });
    Send(cmd::SaveResultsUnderNumber);
    EXPECT_TRUE(fs::exists("ann.qlm"));
    EXPECT_EQ(window->results.saved, 1);
    platform.ExpectScriptDone();
}

// A disk that refuses one of the calls a save makes, as a full, locked or
// broken one does.
struct DiskFault {
    // Selects the call to replace in SetUp and also names the test instance. The error is the
    // errno value that call reports, and the reason is the wording expected for it, without the
    // full stop.
    const char* call;
    int error;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in place of
// its raw bytes, so it must stay in the namespace of DiskFault.
void PrintTo(const DiskFault& fault, std::ostream* out)
{
    *out << fault.call << " fails: " << fault.reason;
}

// The failing calls keep the signatures of the system ones and have no room for an extra argument,
// so SetUp passes them the error here.
int faultError = 0;

int FailingOpen(const char*, int, mode_t)
{
    errno = faultError;
    return -1;
}

// Reports failure outright, as POSIX write does with -1 and errno, and not a short count, which a
// caller might answer by writing the rest.
ssize_t FailingWrite(int, const void*, size_t)
{
    errno = faultError;
    return -1;
}

// Fails after the data has been handed over, so a save that checked only open and write would
// wrongly count as done.
int FailingFsync(int)
{
    errno = faultError;
    return -1;
}

class SavingResultsOnAFaultyDisk : public SavingResults, public ::testing::WithParamInterface<DiskFault> {
protected:
    void SetUp() override
    {
        // Runs first, while the system calls are still in place, so that the fault touches only
        // the test's own saves.
        SavingResults::SetUp();
        const std::string_view call = GetParam().call;
        faultError = GetParam().error;
        // Starts from the working calls and replaces one, because a failing write or fsync is
        // reached only when open succeeds.
        FileCalls calls = SystemFileCalls();
        // Comparing through string_view compares the characters; two const char pointers would
        // compare addresses. Any name other than "open" or "write" ends up as fsync, so a row for
        // another call needs its own branch.
        if (call == "open")
            calls.open = FailingOpen;
        else if (call == "write")
            calls.write = FailingWrite;
        else
            calls.fsync = FailingFsync;
        ActiveFileCalls() = calls;
    }
    void TearDown() override
    {
        // The table outlives the test, so a replacement left in it would make saves fail in later
        // tests of the same process.
        ActiveFileCalls() = SystemFileCalls();
        SavingResults::TearDown();
    }

    static std::string Expected(const std::string& file)
    {
        // For the write fault and "ann.qlm" the second line reads "ann.qlm: the disk is full."
        return "Could not save file.\n" + file + ": " + GetParam().reason + ".";
    }
};

// The message keeps the program's sentence and says on its second line which
// file failed and why; the trainee's earlier file is left as it was.
TEST_P(SavingResultsOnAFaultyDisk, TheMessageNamesTheFileAndTheReason)
{
    ExpectName([](ScriptedDialog& d) { d.Type(kResultsNameEdit, "ann").Press(IDOK_CONTROL); });
    platform.ExpectMessage(Expected("ann.qlm"), "Error").WithIcon(TIcon::Exclamation);
    ExpectUnavailable();
    Choose(cmd::ShowSolution);
    EXPECT_EQ(window->results.saved, 0);
    EXPECT_FALSE(fs::exists("ann.qlm"));

    window->session->studentNumber = "S123";
    window->session->unsavedChanges = 1;
    platform.ExpectMessage(Expected("S123.qlm"), "Error").WithIcon(TIcon::Exclamation);
    Send(cmd::SaveResultsUnderNumber);
    // Holds for the write and fsync faults too, where open had succeeded: a failed save leaves no
    // empty or partial file under the name.
    EXPECT_FALSE(fs::exists("S123.qlm"));

    // This succeeds while the fault is in force, so the helper does not write through the replaced
    // calls.
    TempFolder::WriteFile("S123.qlm", "earlier results");
    ExpectOverwriteQuestion(IDYES);
    platform.ExpectMessage(Expected("S123.qlm"), "Error").WithIcon(TIcon::Exclamation);
    Send(cmd::SaveResultsUnderNumber);
    // The trainee said Yes, yet the old text is still there: the earlier file must not be emptied
    // or removed before the new one is complete.
    EXPECT_EQ(TempFolder::ReadFile("S123.qlm"), "earlier results");
    EXPECT_EQ(window->session->unsavedChanges, 1);
    platform.ExpectScriptDone();
}

// The call becomes the last part of the test's name, as in "/write". GoogleTest needs these names
// to be unique, so a second row for the same call would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Faults, SavingResultsOnAFaultyDisk,
                         ::testing::Values(DiskFault{"write", ENOSPC, "the disk is full"},
                                           DiskFault{"open", EACCES, "permission denied"},
                                           DiskFault{"fsync", EIO, "the disk reported an input/output error"}),
                         [](const auto& info) { return std::string(info.param.call); });

}  // namespace
}  // namespace quil
