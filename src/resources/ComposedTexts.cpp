// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ComposedTexts.h"

namespace quil {

// Returns one fixed table of pointers to the composed-text patterns, the same for every caller.
// The order of the entries matters, because one text can fit several patterns: "Leaves - Insect
// Rearing" also fits "%1 - Insect%2" with " Rearing" as the number, so kInsectRearing stands
// before kInsectRow.
std::span<const TextPattern* const> ComposedTexts()
{
    using namespace composed;
    // Static, since the returned span only points into this array and owns nothing.
    static const TextPattern* const table[] = {
        &kLookClosely,        &kCutInto,          &kInsects,       &kInTheLab,         &kNematodeMethod,
        &kMicroscope,         &kHumidityChambers, &kNematodeExtraction, &kInsectRearing, &kPestIdentification,
        &kSoilExamine,        &kInsectRow,        &kInsectRowCaption,        &kFileNotFound,  &kVideoNotOpened,   &kVideoNotPlayed,
        &kResultsNotSaved,    &kFileNotSaved,       &kNoCropType,       &kOldVersion,    &kResultsSavedIn,   &kFolderNotEntered,
        &kNotPrinted,         &kPrintFileFailed,
        &kSolutionHeading,    &kNoSolution,       &kOneAction,     &kActions,          &kTotalCosts,
        &kGeneralFeedbackHeading, &kNoInformation,
    };
    return table;
}

}  // namespace quil
