// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SaveResults.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/FileError.h"
#include "resources/ComposedTexts.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "results/ResultsReport.h"

namespace quil {

namespace {

constexpr const char* kNameTaken = "This file already exists. Choose another name.";

// Anything of that name counts, and nothing is opened: a FIFO would block.
bool FileExists(const std::string& name)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(name, error));
}

// A "/" would put the file in another folder and ".." reach above this one.
bool NamesAnotherFolder(const std::string& name)
{
    return name.find('/') != std::string::npos || name.find("..") != std::string::npos;
}

// The first sentence is the program's own; the second line says which file
// and why, so that the trainee can tell a full disk from a locked folder.
void ReportSaveFailure(TWindow* owner, const std::string& fileName, int error)
{
    ShowMessage(owner, Compose(composed::kResultsNotSaved, {fileName, FileErrorText(error)}), "Error");
}

}  // namespace

ResultsNameDialog::ResultsNameDialog(TWindow* parent, std::string& fileName, Writer write)
    : TDialog(parent, DialogTemplate(kResultsNameDialog)), fileName_(fileName), write_(std::move(write))
{
    // No close box: OK, or the keyboard's cancel key after the question,
    // are the only ways out.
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
    if (NamesAnotherFolder(name)) {
        ShowMessage(this, "The results are saved in the current folder: the name may not hold \"/\" or \"..\".",
                    "Please Note", TIcon::None);
        return;
    }
    if (FileExists(name + kResultsExtension)) {
        ShowMessage(this, kNameTaken, "Please Note", TIcon::None);
        return;
    }
    // Another trainee may take the name between the check and the writing.
    errno = 0;
    outcome_ = write_(name + kResultsExtension);
    error_ = errno;
    if (outcome_ == FilePlacement::NameTaken) {
        ShowMessage(this, kNameTaken, "Please Note", TIcon::None);
        return;
    }
    TDialog::Ok();
}

void ResultsNameDialog::Cancel()
{
    // The whole case's work would be lost without a word.
    if (ShowMessage(this, "Leave without saving your results?", "Please Note", TIcon::Question, TButtons::YesNoDefaultNo) ==
        IDYES)
        TDialog::Cancel();
}

void SaveResultsWithName(TWindow* owner, const TraineeSession& session, ResultsState& state)
{
    if (state.saved)
        return;
    std::string tried;
    ResultsNameDialog dialog(owner, state.lastFileName, [&session, &tried](const std::string& fileName) {
        tried = fileName;
        return WriteNewResultsReport(session, fileName);
    });
    if (dialog.Execute() != IDOK)
        return;
    if (dialog.Outcome() != FilePlacement::Written) {
        ReportSaveFailure(owner, tried, dialog.Error());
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
    const auto overwriteConfirmed = [owner] {
        return ShowMessage(owner, "This file already exists.  Overwrite?", "Please Note", TIcon::Exclamation,
                           TButtons::YesNo) == IDYES;
    };
    // Only a file the trainee agreed to overwrite is replaced; one that
    // appears after the question was not asked is asked about first.
    bool written = false;
    int error = 0;
    const auto overwrite = [&] {
        errno = 0;
        written = WriteResultsReport(session, fileName);
        error = errno;
    };
    if (FileExists(fileName)) {
        if (!overwriteConfirmed())
            return;
        overwrite();
    } else {
        errno = 0;
        const FilePlacement placed = WriteNewResultsReport(session, fileName);
        error = errno;
        if (placed == FilePlacement::NameTaken) {
            if (!overwriteConfirmed())
                return;
            overwrite();
        } else {
            written = placed == FilePlacement::Written;
        }
    }
    if (!written) {
        ReportSaveFailure(owner, fileName, error);
        return;
    }
    session.unsavedChanges = 0;
}

}  // namespace quil
