#include "results/SaveResults.h"

#include <fstream>

#include "resources/DialogIds.h"
#include "results/ResultsReport.h"

namespace quil {

namespace {

bool FileExists(const std::string& name)
{
    return std::ifstream(name).is_open();
}

void ReportSaveFailure(TWindow* owner)
{
    ShowMessage(owner, "Could not save file.", "Error");
}

}  // namespace

ResultsNameDialog::ResultsNameDialog(TWindow* parent, std::string& fileName)
    : TDialog(parent, kResultsNameDialog), fileName_(fileName)
{
    // No close box: OK, or the keyboard's cancel key, are the only ways out.
    style.systemMenu = false;
}

void ResultsNameDialog::TransferIn()
{
    Control(kResultsNameEdit)->SetText(fileName_);
}

void ResultsNameDialog::TransferOut()
{
    fileName_ = Control(kResultsNameEdit)->Text();
}

void ResultsNameDialog::Ok()
{
    const std::string& name = Control(kResultsNameEdit)->Text();
    if (name.empty()) {
        ShowMessage(this, "A filename must be entered for saving results.", "Please Note", TIcon::None);
        return;
    }
    if (FileExists(name + kResultsExtension)) {
        ShowMessage(this, "This file already exists. Choose another name.", "Please Note", TIcon::None);
        return;
    }
    TDialog::Ok();
}

void SaveResultsWithName(TWindow* owner, const TraineeSession& session, ResultsState& state)
{
    if (state.saved)
        return;
    if (ResultsNameDialog(owner, state.lastFileName).Execute() != IDOK)
        return;
    if (!WriteResultsReport(session, state.lastFileName + kResultsExtension)) {
        ReportSaveFailure(owner);
        return;
    }
    state.saved = 1;
}

void SaveResultsUnderNumber(TWindow* owner, TraineeSession& session, ResultsState& state)
{
    if (session.studentNumber.empty()) {
        SaveResultsWithName(owner, session, state);
        return;
    }
    const std::string fileName = session.studentNumber.substr(0, kResultsNameLength) + kResultsExtension;
    if (FileExists(fileName) &&
        ShowMessage(owner, "This file already exists.  Overwrite?", "Please Note", TIcon::Exclamation,
                    TButtons::YesNo) != IDYES)
        return;
    if (!WriteResultsReport(session, fileName)) {
        ReportSaveFailure(owner);
        return;
    }
    session.unsavedChanges = 0;
}

}  // namespace quil
