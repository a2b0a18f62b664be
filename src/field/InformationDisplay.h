// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The single path by which findings reach the trainee, and the charging rule
// by which callers then count the action and charge its cost.

#include <string>

#include "session/TraineeSession.h"
#include "platform/Window.h"
#include "scenario/Scenario.h"

namespace quil {

enum class InfoOutcome { Shown, Declined, NoInformation };

// Shows a free finding in dialog 421 under the caller's caption.
InfoOutcome ShowInformation(TWindow* owner, InfoItem* item, const std::string& caption);
// Shows a finding with its cost in dialog 416, after the trainee accepted a
// cost that is not free.
InfoOutcome ShowCostedInformation(TWindow* owner, InfoItem* item, const std::string& caption);

// Counts one action; setting unsavedChanges is the caller's choice.
void CountAction(TraineeSession& session, bool setUnsavedChanges = true);
// The cost text as a whole number: leading blanks, a sign, digits up to the
// first other character; none gives 0.
int ConvertCost(const std::string& cost);
// Adds the cost to totalCost with 16-bit wrap-around.
void ChargeCost(TraineeSession& session, const std::string& cost);

// The charging rule, once for every caller: a finding shown is counted, and
// charged too when it was shown with its cost; declined or missing changes
// nothing. Showing it again counts and charges again.
enum class Charging { CountOnly, CountAndCharge };
void ApplyChargingRule(TraineeSession& session, InfoOutcome outcome, const InfoItem* item, Charging charging);

// ShowInformation or ShowCostedInformation followed by the charging rule.
InfoOutcome ShowAndCount(TWindow* owner, TraineeSession& session, InfoItem* item, const std::string& caption);
InfoOutcome ShowAndCharge(TWindow* owner, TraineeSession& session, InfoItem* item, const std::string& caption);

}  // namespace quil
