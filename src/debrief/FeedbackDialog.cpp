// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/FeedbackDialog.h"

#include "resources/DialogTemplates.h"
#include "widgets/ReadOnlyTextView.h"
#include "resources/DialogIds.h"

namespace quil {

// Shows a given text in a read-only view under a given caption. The text is kept in the dialog
// until TransferIn hands it to the view, whose length limit comes from the template's control.
FeedbackDialog::FeedbackDialog(TWindow* parent, const std::string& caption, std::string text)
    : TDialog(parent, DialogTemplate(kFeedbackDialog)), text_(std::move(text))
{
    SetCaption(caption);
    Attach<ReadOnlyTextView>(kFeedbackText, Control(kFeedbackText)->MaxLength());
}

void FeedbackDialog::TransferIn()
{
    Control(kFeedbackText)->SetText(text_);
}

}  // namespace quil
