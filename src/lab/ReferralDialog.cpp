// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/ReferralDialog.h"

#include "field/InformationDisplay.h"
#include "resources/DialogTemplates.h"
#include "widgets/ReadOnlyTextView.h"
#include "resources/DialogIds.h"
#include "resources/HelpFile.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

// Lets the trainee mark tests, prices them, places the order and shows the results. The marks live
// in the list's own entries, and Fill rebuilds the lines and the price from them after each
// change. Ok closes the dialog and has PlaceReferralOrder charge the session, after which
// ReferralResultsDialog reads the same marks to choose what to show. The list and the session are
// held by reference and must outlive the dialogs.
constexpr const char* kSelectedMark = "*";
constexpr const char* kLineBreak = "\r\n";

// Ordering every test of a list of more than one costs nine tenths.
int Discounted(int price, int entries, bool allSelected)
{
    // Whole-number division drops the fraction: three tests at 15 make 45, and 45 * 9 / 10 gives
    // 40. Multiplying first matters, as 9 / 10 alone would be 0.
    return allSelected && entries > 1 ? price * 9 / 10 : price;
}

}  // namespace

std::int16_t ReferralPrice(const ReferralList& list)
{
    int price = 0;
    int selected = 0;
    // One price holds for the whole list; an empty cost text counts as 0 and is not converted.
    const int perTest = list.costPerTest.empty() ? 0 : ConvertCost(list.costPerTest);
    for (const ReferralEntry& entry : list.entries) {
        if (entry.selected) {
            ++selected;
            price += perTest;
        }
    }
    const int entries = list.entries.Count();
    // The sum passes through Wrap16 before the discount and again after it, so moving either call
    // can change the price of a sum beyond 16 bits.
    return Wrap16(Discounted(Wrap16(price), entries, selected == entries));
}

bool PlaceReferralOrder(ReferralList& list, TraineeSession& session)
{
    bool any = false;
    for (const ReferralEntry& entry : list.entries)
        any = any || entry.selected;
    // Leaves before the session or the list is touched.
    if (!any)
        return false;
    // The price is worked out again from the marks, so it equals the one Fill showed as long as
    // they have not changed since.
    session.totalCost = Wrap16(session.totalCost + ReferralPrice(list));
    CountAction(session, false);
    list.referred = 1;
    return true;
}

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
    // Fill runs again after each change, so the old lines must go first or the tests would be
    // listed twice.
    lines->ClearList();
    selectedCount_ = 0;
    for (const ReferralEntry& entry : list_.entries) {
        if (entry.selected) {
            lines->AddString(DecodeText(entry.name) + kSelectedMark);
            ++selectedCount_;
        } else {
            lines->AddString(DecodeText(entry.name));
        }
    }
    price_ = ReferralPrice(list_);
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
    // Row and text are read before Fill clears the list.
    const int row = lines->Selection();
    std::string line = lines->SelectedText();
    // Takes off the mark Fill appended, so that the line "Name*" is compared as "Name".
    if (!line.empty() && line.back() == *kSelectedMark)
        line.pop_back();
    // Entries are found by decoded name, not by row, and the first match is toggled, so names
    // within a list need to differ.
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
    // Sets the marks rather than flipping them, so pressing the button twice leaves every test
    // marked.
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
    // This dialog ends first, so the message and the results take its parent as their owner. The
    // members are still used afterwards, so the object must outlive this call.
    EndDialog(IDOK);
    if (!PlaceReferralOrder(list_, session_)) {
        ShowMessage(Parent(), "No items were selected for analysis.", "Please note");
        return;
    }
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
