// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The way from the field into the debriefing, and the debriefing windows
// offered by the solution menu.

namespace quil {

class CaseHost;

// "&Show Solution" (command 113): needs a final diagnosis, saves the results,
// then, if the author released the solution and the trainee confirms,
// replaces the field's menu bar with the solution menu.
void EnterSolutionMenu(CaseHost& host);

// "&Solution and Feedback" (112), "&Optimal Route" (111) and "&Recommended
// Action" (299): modal windows over the main host.Window().
void ShowSolutionAndFeedback(CaseHost& host);
void ShowOptimalRoute(CaseHost& host);
void ShowRecommendedAction(CaseHost& host);

}  // namespace quil
