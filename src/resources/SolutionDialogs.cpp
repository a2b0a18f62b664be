// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ComposedTexts.h"
#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

using namespace build;

void AddSolutionDialogs(std::vector<TDialogTemplate>& dialogs)
{
    // One template for the three debriefing windows; each sets its own
    // caption. The view has no length limit: a long debriefing is shown whole.
    TDialogTemplate d;
    d.id = kFeedbackDialog;
    d.caption = "Feedback";
    d.width = 300;
    d.height = 200;
    d.controls = {
        View(kFeedbackText, 8, 8, 284, 164, 0, true),
        Button(IDOK_CONTROL, "OK", 120, 178, 60, 14, true),
    };
    d.controls[0].linesContext = composed::kDebriefing;
    dialogs.push_back(d);
}

}  // namespace quil
