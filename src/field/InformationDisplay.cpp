// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field/InformationDisplay.h"

#include <cctype>
#include <cstdint>

#include "field/CostConfirmationDialog.h"
#include "field/InformationDialog.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

// Shows findings to the trainee and keeps the session's action count and total cost in step.
// ShowAndCount and ShowAndCharge run a show function first, then hand its outcome to
// ApplyChargingRule, which touches the session only for Shown. The show functions mark the item
// done once the dialog has closed but leave the session alone, so whoever calls them directly has
// to apply the rule as well.
FindingBuffer BufferFor(const InfoItem& item)
{
    return FindingBuffer{DecodeText(item.text), item.pictureFile, item.videoFile};
}

bool IsFree(const std::string& cost)
{
    // The match is exact: "00" or " 0" is not free here and goes through the confirmation.
    return cost.empty() || cost == "0";
}

}  // namespace

InfoOutcome ShowInformation(TWindow* owner, InfoItem* item, const std::string& caption)
{
    if (!item)
        return InfoOutcome::NoInformation;
    InformationDialog(owner, BufferFor(*item), caption).Execute();
    item->done = 1;
    return InfoOutcome::Shown;
}

InfoOutcome ShowCostedInformation(TWindow* owner, InfoItem* item, const std::string& caption)
{
    if (!item)
        return InfoOutcome::NoInformation;
    std::string cost = "0";
    if (!IsFree(item->cost)) {
        cost = DecodeText(item->cost);
        // Any answer but IDYES returns before the finding appears, so the item is not marked done
        // and nothing is charged.
        if (CostConfirmationDialog(owner, cost).Execute() != IDYES)
            return InfoOutcome::Declined;
    }
    CostedInformationDialog(owner, BufferFor(*item), cost, caption).Execute();
    item->done = 1;
    return InfoOutcome::Shown;
}

void CountAction(TraineeSession& session, bool setUnsavedChanges)
{
    session.actionCount = Wrap16(session.actionCount + 1);
    if (setUnsavedChanges)
        session.unsavedChanges = 1;
}

int ConvertCost(const std::string& cost)
{
    std::size_t at = 0;
    while (at < cost.size() && std::isspace(static_cast<unsigned char>(cost[at])))
        ++at;
    bool negative = false;
    if (at < cost.size() && (cost[at] == '+' || cost[at] == '-'))
        negative = cost[at++] == '-';
    // Only the low 16 bits count, so the digits are gathered modulo 2^16 and
    // any number of them fits.
    std::uint16_t value = 0;
    // "70000" passes through 7000 and ends as 70000 - 65536 = 4464. A character that is not a
    // digit ends the loop, so "12.50" gives 12.
    for (; at < cost.size() && cost[at] >= '0' && cost[at] <= '9'; ++at)
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(cost[at] - '0'));
    if (negative)
        value = static_cast<std::uint16_t>(0u - value);
    return Wrap16(value);
}

void ChargeCost(TraineeSession& session, const std::string& cost)
{
    session.totalCost = Wrap16(session.totalCost + ConvertCost(cost));
}

void ApplyChargingRule(TraineeSession& session, InfoOutcome outcome, const InfoItem* item, Charging charging)
{
    // The null test also protects the read of item->cost below.
    if (outcome != InfoOutcome::Shown || item == nullptr)
        return;
    CountAction(session);
    if (charging == Charging::CountAndCharge)
        ChargeCost(session, item->cost);
}

InfoOutcome ShowAndCount(TWindow* owner, TraineeSession& session, InfoItem* item, const std::string& caption)
{
    const InfoOutcome outcome = ShowInformation(owner, item, caption);
    ApplyChargingRule(session, outcome, item, Charging::CountOnly);
    return outcome;
}

InfoOutcome ShowAndCharge(TWindow* owner, TraineeSession& session, InfoItem* item, const std::string& caption)
{
    const InfoOutcome outcome = ShowCostedInformation(owner, item, caption);
    ApplyChargingRule(session, outcome, item, Charging::CountAndCharge);
    return outcome;
}

}  // namespace quil
