// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/ShowInsectsDialog.h"

#include "field/CollectedLists.h"
#include "field/InformationDisplay.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpFile.h"

namespace quil {

namespace {

// Steps through a list of insects and lets the trainee examine, sample or collect the current one.
// index_ selects the insect for every command, and Move changes it only within the list, then
// refreshes the number and buttons through ShowCurrent. Examining and sampling go through
// ShowAndCount, so each finding shown counts as an action in the shared session. Collect remembers
// a success in collected_, which Ok turns into the dialog's result.
InfoItem* ItemOf(std::optional<InfoItem>& item)
{
    return item ? &*item : nullptr;
}

}  // namespace

bool CanBeCollected(const InsectRecord& insect)
{
    // One laboratory result of the four is enough.
    return insect.microscope || insect.rearing || insect.resistance || insect.identification;
}

ShowInsectsDialog::ShowInsectsDialog(TWindow* parent, InsectList& insects, TraineeSession& session,
                                               std::string collectionName)
    : CentredDialog(parent, DialogTemplate(kShowInsectsDialog)),
      insects_(insects),
      session_(session),
      collectionName_(std::move(collectionName))
{
    SetCaption(collectionName_);
}

void ShowInsectsDialog::TransferIn()
{
    // index_ starts at 0, so there is nothing before it; with a single insect Last() is 0 and Next
    // is disabled too.
    Control(kPreviousInsectButton)->Enable(false);
    Control(kNextInsectButton)->Enable(Last() > 0);
    ShowCurrent();
}

void ShowInsectsDialog::ShowCurrent()
{
    const InsectRecord& insect = Current();
    // The trainee sees numbers from 1, while index_ counts from 0.
    Control(kInsectNumberStatic)->SetText(std::to_string(index_ + 1));
    Control(kExamineInsectButton)->Enable(insect.examine.has_value());
    Control(kSampleInsectButton)->Enable(insect.sample.has_value());
    Control(kCollectInsectButton)->Enable(CanBeCollected(insect));
}

bool ShowInsectsDialog::HandleCommand(int commandId)
{
    switch (commandId) {
    case kExamineInsectButton: ShowFinding(ItemOf(Current().examine), "Examine Insect"); return true;
    case kSampleInsectButton: ShowFinding(ItemOf(Current().sample), "Sample Insect"); return true;
    case kCollectInsectButton: Collect(); return true;
    case kNextInsectButton: Move(1); return true;
    case kPreviousInsectButton: Move(-1); return true;
    case kHelpButton: Platform().ShowHelp(kHelpFile, "Actions"); return true;
    default: return CentredDialog::HandleCommand(commandId);
    }
}

void ShowInsectsDialog::ShowFinding(InfoItem* item, const std::string& caption)
{
    // ShowAndCount has already counted a finding that was shown; a null item counts nothing and
    // leads to this message.
    if (ShowAndCount(this, session_, item, caption) == InfoOutcome::NoInformation)
        ShowMessage(this, "No information entered", caption);
}

void ShowInsectsDialog::Collect()
{
    // The same number from 1 that the dialog displays, so the collected entry matches what the
    // trainee saw.
    const auto number = static_cast<std::int16_t>(index_ + 1);
    switch (CollectInsect(session_, collectionName_, Current(), number)) {
    case Collecting::AlreadyCollected:
        ShowMessage(this, "You have already collected this insect", collectionName_);
        return;
    case Collecting::Full:
        // A full list cannot take the insect; saying it was collected would be false.
        ShowMessage(this, "No more insects can be collected.", collectionName_);
        return;
    case Collecting::Collected: break;
    }
    // The confirmation has the new row's text as its caption, built from the same name, insect and
    // number that were passed to CollectInsect.
    const std::string row = InsectRowText(CollectedInsect{collectionName_, &Current(), number});
    CentredDialog confirmation(this, DialogTemplate(kItemCollectedDialog));
    confirmation.SetCaption(row);
    confirmation.Execute();
    collected_ = true;
}

void ShowInsectsDialog::Move(int step)
{
    const int target = index_ + step;
    // With three insects Last() is 2, so a step of 1 from index 2 gives 3 and is refused with
    // index_ unchanged.
    if (target < 0 || target > Last()) {
        ShowMessage(this, step > 0 ? "This is the last insect." : "This is the first insect.", "Error");
        return;
    }
    index_ = target;
    // Both buttons are set again after each move, since leaving one end has to enable the button
    // that was disabled there.
    Control(kPreviousInsectButton)->Enable(index_ > 0);
    Control(kNextInsectButton)->Enable(index_ < Last());
    ShowCurrent();
}

void ShowInsectsDialog::Ok()
{
    EndDialog(collected_ ? 1 : 0);
}

// Escape and the close box end it as OK does, so a collection is never lost.
void ShowInsectsDialog::Cancel()
{
    Ok();
}

}  // namespace quil
