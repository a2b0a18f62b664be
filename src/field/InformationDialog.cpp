// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/InformationDialog.h"

#include "resources/DialogTemplates.h"
#include "widgets/ReadOnlyTextView.h"
#include "media/PictureDisplay.h"
#include "media/VideoPlayback.h"
#include "resources/DialogIds.h"
#include "resources/HelpFile.h"
#include "scenario/Scenario.h"

namespace quil {

// Shows one finding from the dialog's own copy of its text and media names, either alone or with
// its cost. The constructors pick the template and help keyword and attach the read-only text
// views. TransferIn then fills the controls, and HandleCommand opens help, the picture or the
// video from the same buffer. The costed dialog adds only its cost text and leaves the rest to the
// base class.
InformationDialog::InformationDialog(TWindow* parent, FindingBuffer buffer, const std::string& caption)
    : InformationDialog(parent, kInformationDialog, "Actions", std::move(buffer), caption)
{
}

InformationDialog::InformationDialog(TWindow* parent, int templateId, const char* helpKeyword,
                                     FindingBuffer buffer, const std::string& caption)
    : CentredDialog(parent, DialogTemplate(templateId)), helpKeyword_(helpKeyword), buffer_(std::move(buffer))
{
    SetCaption(caption);
    Attach<ReadOnlyTextView>(kFindingText, kFindingTextLength);
}

void InformationDialog::TransferIn()
{
    Control(kFindingText)->SetText(buffer_.text);
    // kNotYetSelected marks a finding without that medium. Disabling the button here matters
    // because HandleCommand passes the name on without testing it again.
    Control(kShowPictureButton)->Enable(buffer_.pictureFile != kNotYetSelected);
    Control(kShowVideoButton)->Enable(buffer_.videoFile != kNotYetSelected);
}

bool InformationDialog::HandleCommand(int commandId)
{
    switch (commandId) {
    case kHelpButton: Platform().ShowHelp(kHelpFile, helpKeyword_); return true;
    case kShowPictureButton:
        // Caption "Leaf" and text "Brown spots" give the longer string "Leaf: Brown spots".
        ShowPicture(*this, buffer_.pictureFile, Caption(), Caption() + ": " + buffer_.text);
        return true;
    case kShowVideoButton: PlayVideo(Parent(), buffer_.videoFile); return true;
    default: return CentredDialog::HandleCommand(commandId);
    }
}

CostedInformationDialog::CostedInformationDialog(TWindow* parent, FindingBuffer buffer, std::string cost,
                                                 const std::string& caption)
    : InformationDialog(parent, kCostedInformationDialog, "Lab Procedures", std::move(buffer), caption),
      cost_(std::move(cost))
{
    Attach<ReadOnlyTextView>(kFindingCost, kCostTextLength);
}

void CostedInformationDialog::TransferIn()
{
    // The base call fills the finding text and sets the media buttons; without it only the cost
    // would appear.
    InformationDialog::TransferIn();
    Control(kFindingCost)->SetText(cost_);
}

}  // namespace quil
