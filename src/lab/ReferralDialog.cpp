#include "lab/ReferralDialog.h"

#include "field/InformationDisplay.h"
#include "resources/DialogTemplates.h"
#include "widgets/ReadOnlyTextView.h"
#include "resources/DialogIds.h"
#include "resources/HelpFile.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

constexpr const char* kSelectedMark = "*";
constexpr const char* kLineBreak = "\r\n";

// Ordering every test of a list of more than one costs nine tenths.
int Discounted(int price, int entries, bool allSelected)
{
    return allSelected && entries > 1 ? price * 9 / 10 : price;
}

}  // namespace

ReferralDialog::ReferralDialog(TWindow* parent, int templateId, ReferralList& list, TraineeSession& session)
    : TDialog(parent, DialogTemplate(templateId)), list_(list), session_(session)
{
    Attach<ReadOnlyTextView>(kReferralPrice, kReferralPriceLength);
}

void ReferralDialog::TransferIn()
{
    Fill();
}

void ReferralDialog::Fill()
{
    TControl* lines = Control(kReferralList);
    lines->ClearList();
    selectedCount_ = 0;
    int price = 0;
    const int perTest = list_.costPerTest.empty() ? 0 : ConvertCost(list_.costPerTest);
    for (const ReferralEntry& entry : list_.entries) {
        if (entry.selected) {
            lines->AddString(DecodeText(entry.name) + kSelectedMark);
            ++selectedCount_;
            price += perTest;
        } else {
            lines->AddString(DecodeText(entry.name));
        }
    }
    const int entries = list_.entries.Count();
    price_ = Wrap16(Discounted(Wrap16(price), entries, selectedCount_ == entries));
    Control(kReferralPrice)->SetText(std::to_string(price_));
}

void ReferralDialog::EvNotify(int controlId, TNotification notification)
{
    // Space marks the test under the cursor as a double click does.
    if (controlId == kReferralList &&
        (notification == TNotification::DoubleClick || notification == TNotification::Space))
        Toggle();
}

void ReferralDialog::Toggle()
{
    TControl* lines = Control(kReferralList);
    const int row = lines->Selection();
    std::string line = lines->SelectedText();
    if (!line.empty() && line.back() == *kSelectedMark)
        line.pop_back();
    for (ReferralEntry& entry : list_.entries) {
        if (DecodeText(entry.name) == line) {
            entry.selected = entry.selected ? 0 : 1;
            Fill();
            // The cursor stays on the row, so the keyboard goes on from there.
            lines->SetSelection(row);
            return;
        }
    }
}

void ReferralDialog::TestForAll()
{
    for (ReferralEntry& entry : list_.entries)
        entry.selected = 1;
    Fill();
}

bool ReferralDialog::HandleCommand(int commandId)
{
    switch (commandId) {
    case kTestForAllButton: TestForAll(); return true;
    case kHelpButton: Platform().ShowHelp(kHelpFile, "Referrals"); return true;
    default: return TDialog::HandleCommand(commandId);
    }
}

// The dialog closes whatever was chosen: the order, if any, is placed.
void ReferralDialog::Ok()
{
    EndDialog(IDOK);
    if (selectedCount_ == 0) {
        ShowMessage(Parent(), "No items were selected for analysis.", "Please note");
        return;
    }
    session_.totalCost = Wrap16(session_.totalCost + price_);
    CountAction(session_, false);
    list_.referred = 1;
    ReferralResultsDialog(Parent(), list_).Execute();
}

ReferralResultsDialog::ReferralResultsDialog(TWindow* parent, const ReferralList& list)
    : CentredDialog(parent, DialogTemplate(kReferralResultsDialog)), list_(list)
{
    Attach<ReadOnlyTextView>(kReferralResultsView, kWholeText);
}

void ReferralResultsDialog::TransferIn()
{
    Control(kReferralResultsView)->SetText(ReferralResultsText(list_));
}

bool ReferralResultsDialog::HandleCommand(int commandId)
{
    if (commandId == kHelpButton) {
        Platform().ShowHelp(kHelpFile, "Referrals");
        return true;
    }
    return CentredDialog::HandleCommand(commandId);
}

std::string ReferralResultsText(const ReferralList& list)
{
    std::string text = DecodeText(list.header) + kLineBreak + kLineBreak;
    for (const ReferralEntry& entry : list.entries)
        if (entry.selected)
            text += DecodeText(entry.name) + ":   " + DecodeText(entry.response) + kLineBreak;
    return text;
}

}  // namespace quil
