// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/DiagnosisDialog.h"

#include <array>

#include "base/Utf8.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpFile.h"

namespace quil {

namespace {

// A free-text field: Enter starts a new line rather than confirming the
// dialog, so a slip of the key cannot commit a half-written diagnosis.
class DiagnosisTextEdit : public TControl {
public:
    using TControl::TControl;

    bool TakesEnterKey() const override { return true; }
};

// Same order as the pointers from Fields, since the transfers pair the two arrays by index.
constexpr std::array<int, 3> kTextEdits = {kDiagnosisEdit, kJustificationEdit, kRecommendationEdit};

// The pointers reach into the buffer itself, so writing through them in TransferOut changes the
// caller's texts.
std::array<std::string*, 3> Fields(DiagnosisEntryBuffer& buffer)
{
    return {&buffer.diagnosis, &buffer.justification, &buffer.recommendation};
}

}  // namespace

DiagnosisDialog::DiagnosisDialog(TWindow* parent, DiagnosisEntryBuffer& buffer, DiagnosisMode mode)
    : TDialog(parent, DialogTemplate(kDiagnosisDialog)), buffer_(buffer), mode_(mode)
{
    // A preliminary diagnosis keeps the caption the template gives.
    if (mode_ == DiagnosisMode::Final)
        SetCaption("Final Diagnosis");
    for (int id : kTextEdits)
        Attach<DiagnosisTextEdit>(id);
}

void DiagnosisDialog::TransferIn()
{
    const auto fields = Fields(buffer_);
    for (std::size_t i = 0; i < kTextEdits.size(); ++i)
        Control(kTextEdits[i])->SetText(*fields[i]);
}

void DiagnosisDialog::TransferOut()
{
    const auto fields = Fields(buffer_);
    // The limit is applied here in characters rather than bytes, so accented letters count once
    // and none is cut in half.
    for (std::size_t i = 0; i < kTextEdits.size(); ++i)
        *fields[i] = Utf8Truncate(Control(kTextEdits[i])->Text(), kDiagnosisTextLength);
}

bool DiagnosisDialog::HandleCommand(int commandId)
{
    // Only the help button is handled here; everything else, OK and Cancel included, goes on to
    // the base class. Help opens at a topic chosen by the mode and does not end the dialog.
    if (commandId != kHelpButton)
        return TDialog::HandleCommand(commandId);
    Platform().ShowHelp(kHelpFile, mode_ == DiagnosisMode::Final ? "Final Diagnosis" : "Lab Introduction");
    return true;
}

}  // namespace quil
