// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/FeedbackTexts.h"

#include "debrief/PointsToNote.h"
#include "resources/CommandIds.h"
#include "scenario/TextDecoding.h"

namespace quil {

std::string ComposeSolutionFeedback(const Scenario& scenario, const TraineeSession& session)
{
    const InfoItem* solution = FindCommandItem(scenario, cmd::SolutionItem);
    std::string text = "The Solution is:\r\n\r\n";
    text += solution ? DecodeText(solution->text) : "Solution not entered!";
    text += "\r\n\r\n";
    text += "You performed  " + std::to_string(session.actionCount);
    text += session.actionCount < 2 ? "  action.\r\n\r\n" : "  actions.\r\n\r\n";
    text += "Your total costs were: $ " + std::to_string(session.totalCost) + "\r\n\r\n";
    if (const InfoItem* feedback = FindCommandItem(scenario, cmd::GeneralFeedbackItem))
        text += "General Feedback:\r\n\r\n" + DecodeText(feedback->text);
    text += DecodeText(CollectPointsToNote(scenario, kWindowPointSeparator));
    return text;
}

std::string CommandItemTextOrNotice(const Scenario& scenario, int commandId)
{
    const InfoItem* item = FindCommandItem(scenario, commandId);
    return item ? DecodeText(item->text) : "No information entered.";
}

}  // namespace quil
