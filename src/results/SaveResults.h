// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving a scenario's results once, under a name the trainee chooses.

#include <cstdint>
#include <functional>
#include <string>

#include "session/TraineeSession.h"
#include "platform/Dialog.h"
#include "files/ReplaceFile.h"

namespace quil {

inline constexpr int kResultsNameLength = 8;
inline constexpr const char* kResultsExtension = ".qlm";

// What the main window keeps for the loaded scenario's results.
struct ResultsState {
    std::string lastFileName;  // at most 8 characters; what the name dialog shows
    std::int16_t saved = 0;
};

// Asks for a name unless the results were saved already, refuses empty and
// taken names, and writes the report. The caller goes on whatever happens.
void SaveResultsWithName(TWindow* owner, const TraineeSession& session, ResultsState& state);
// Writes the report under the student number, asking before overwriting.
void SaveResultsUnderNumber(TWindow* owner, TraineeSession& session, ResultsState& state);

// Asks for the name and writes the file before it closes: a name that is
// taken when the file is put in place keeps the dialog open like one taken
// before. Closed by OK, the dialog leaves the outcome in Written or Failed.
// Escape gives the results up only once the trainee has said so. The name
// is a file in the current folder: one that leads elsewhere is refused.
class ResultsNameDialog : public TDialog {
public:
    using Writer = std::function<FilePlacement(const std::string& fileName)>;

    ResultsNameDialog(TWindow* parent, std::string& fileName, Writer write);

    FilePlacement Outcome() const { return outcome_; }
    // Why the writing failed (an errno value), kept from the moment it did.
    int Error() const { return error_; }
    // The dialog offers no close box, but a window manager may draw one:
    // its request asks as Escape does.
    void EvClose() override { Cancel(); }

protected:
    void TransferIn() override;
    void TransferOut() override;
    void Ok() override;
    void Cancel() override;

private:
    std::string& fileName_;
    Writer write_;
    FilePlacement outcome_ = FilePlacement::Failed;
    int error_ = 0;
};

}  // namespace quil
