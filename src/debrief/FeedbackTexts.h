// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the debriefing windows show, composed afresh at every opening from the
// scenario and the session. Scenario texts are decoded for display.

#include <string>

#include "session/TraineeSession.h"
#include "scenario/Scenario.h"

namespace quil {

// The solution, the action and cost totals, the general feedback and the
// points to note.
std::string ComposeSolutionFeedback(const Scenario& scenario, const TraineeSession& session);

// The text of a command item, or the field's notice when the scenario has none.
std::string CommandItemTextOrNotice(const Scenario& scenario, int commandId);

}  // namespace quil
