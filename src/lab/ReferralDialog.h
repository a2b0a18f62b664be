// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ordering tests from outside the laboratory: the trainee marks tests of a
// referral list, sees the running price, and on OK pays it and receives
// every marked test's result.

#include "widgets/CentredDialog.h"
#include "session/TraineeSession.h"

namespace quil {

class ReferralDialog : public TDialog {
public:
    // One class for the selection templates 444-449 and 462.
    ReferralDialog(TWindow* parent, int templateId, ReferralList& list, TraineeSession& session);

    void EvNotify(int controlId, TNotification notification) override;

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;
    void Ok() override;

private:
    void Fill();
    // Marks or unmarks the test of the selected line.
    void Toggle();
    void TestForAll();

    ReferralList& list_;
    TraineeSession& session_;
    int selectedCount_ = 0;
    int price_ = 0;
};

class ReferralResultsDialog : public CentredDialog {
public:
    ReferralResultsDialog(TWindow* parent, const ReferralList& list);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;

private:
    const ReferralList& list_;
};

// What the marked tests of the list cost together.
std::int16_t ReferralPrice(const ReferralList& list);
// The order of the marked tests placed: paid, counted as an action (the
// results are not unsaved work) and the list marked as referred. False,
// changing nothing, when no test is marked.
bool PlaceReferralOrder(ReferralList& list, TraineeSession& session);

// The header, an empty line, then name, colon, three blanks and result for
// every selected test.
std::string ReferralResultsText(const ReferralList& list);

}  // namespace quil
