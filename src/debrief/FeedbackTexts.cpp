// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/FeedbackTexts.h"

#include "debrief/PointsToNote.h"
#include "resources/ComposedTexts.h"
#include "resources/CommandIds.h"
#include "scenario/TextDecoding.h"

namespace quil {

std::string ComposeSolutionFeedback(const Scenario& scenario, const TraineeSession& session)
{
    const InfoItem* solution = FindCommandItem(scenario, cmd::SolutionItem);
    // Each line of the program's own is one of its texts, so that a language
    // can show it translated among the case's.
    std::string text = std::string(composed::kSolutionHeading.text) + "\r\n\r\n";
    text += solution ? DecodeText(solution->text) : composed::kNoSolution.text;
    text += "\r\n\r\n";
    text += Compose(session.actionCount < 2 ? composed::kOneAction : composed::kActions,
                    {std::to_string(session.actionCount)}) +
            "\r\n\r\n";
    text += Compose(composed::kTotalCosts, {std::to_string(session.totalCost)}) + "\r\n\r\n";
    if (const InfoItem* feedback = FindCommandItem(scenario, cmd::GeneralFeedbackItem))
        text += std::string(composed::kGeneralFeedbackHeading.text) + "\r\n\r\n" + DecodeText(feedback->text);
    text += DecodeText(CollectPointsToNote(scenario, kWindowPointSeparator));
    return text;
}

std::string CommandItemTextOrNotice(const Scenario& scenario, int commandId)
{
    const InfoItem* item = FindCommandItem(scenario, commandId);
    return item ? DecodeText(item->text) : composed::kNoInformation.text;
}

}  // namespace quil
