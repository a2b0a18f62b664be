// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckTexts.h"

namespace quil {

// Gives out the check messages as two tables, whole patterns in one and stand-alone parts in the
// other. Both are kept by hand, so a text added to the header needs its entry here too.
std::span<const TextPattern* const> CheckTexts()
{
    using namespace check;
    // Static, because the returned span only points at the array and must outlive the call.
    static const TextPattern* const table[] = {
        &kPlaceholder,   &kTooLongInBytes, &kReferralNameWraps, &kTooLong,        &kEmptyPhrase,
        &kNotACost,      &kEmptyList,      &kNoEntries,         &kNotOffered,     &kAnsweredAlready,
        &kNoItem,        &kPicture,        &kVideo,             &kNeverDebriefed, &kClueWithoutTexts,
        &kTextsWithoutClue,
    };
    return table;
}

std::span<const char* const> CheckWords()
{
    using namespace check;
    static const char* const words[] = {
        kNeedInitialInformation, kNeedSolution,       kNeedOptimalRoute, kNeedRecommendedAction,
        kNeedGeneralFeedback,    kReadByCommandItems, kReadByLists, kInsects, kFungi, kOrdinalForm,
    };
    return words;
}

}  // namespace quil
