// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The results name dialog when another trainee takes the name between the
// check and the writing: the other file stays and the dialog asks again.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReportTestSupport.h"
#include "results/ResultsReport.h"
#include "results/SaveResults.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that the bytes compare exactly as written. A file that is missing yields an
// empty string, so a wrong name shows up as a failed comparison and not as an exception.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class ResultsNameRace : public test::QuilSession {
protected:
    void SetUp() override
    {
        StartSignedIn();
        test::AddCommandItem(*scenario_, 625, "Apple scab.");
        session_.traineeName = "Ann Lee";
        session_.scenario = scenario_.get();
    }

    test::TempFolder folder_{true};
    // Declared before session_, which keeps a plain pointer to it, so the scenario is destroyed
    // after the session.
    std::unique_ptr<Scenario> scenario_ = CreateScenario();
    TraineeSession session_;
};

TEST_F(ResultsNameRace, ANameTakenAtTheMomentOfWritingKeepsTheDialogOpen)
{
    std::string name;
    int writes = 0;
    // The callback runs when the dialog goes to write, after its own look at the name. Planting
    // the other file here, before the real writer is called, makes the writer the one that finds
    // the name taken.
    ResultsNameDialog dialog(window.get(), name, [&](const std::string& fileName) {
        if (++writes == 1)
            test::TempFolder::WriteFile(fileName, "Bob's results");  // Bob was quicker
        return WriteNewResultsReport(session_, fileName);
    });
    platform.ExpectDialog(kResultsNameDialog, "Enter User File Name", [](ScriptedDialog& d) {
        d.Type(kResultsNameEdit, "ann").Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen()) << "the dialog stays open for another name";
        // Emptied so that the next typing is the whole name, whatever the refused attempt left in
        // the field.
        d.Control(kResultsNameEdit).SetText("");
        d.Type(kResultsNameEdit, "annlee").Press(IDOK_CONTROL);
    });
    platform.ExpectMessage("This file already exists. Choose another name.", "Please Note")
        .WithIcon(TIcon::None)
        .WithButtons(TButtons::Ok);

    EXPECT_EQ(dialog.Execute(), IDOK);
    platform.ExpectScriptDone();
    EXPECT_EQ(dialog.Outcome(), FilePlacement::Written);
    EXPECT_EQ(name, "annlee");
    EXPECT_EQ(Contents("ann.qlm"), "Bob's results");
    EXPECT_NE(Contents("annlee.qlm").find("Ann Lee"), std::string::npos);
    // One call for each OK: "ann" refused, "annlee" written. A refusal by the dialog's earlier
    // check would have left the count at 1.
    EXPECT_EQ(writes, 2);
}

}  // namespace
}  // namespace quil
