// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks' messages as patterns: the checks compose them from these in
// English (as the command line prints them), and the case editor shows them
// in the tutor's language by the pattern. A case's own words, numbers and
// file names are parts that are never translated.

#include <span>

#include "base/TextPattern.h"

namespace quil {

namespace check {
// The context the messages and the known parts of them are translated in.
inline constexpr const char* kContext = "Check";
// A part that is an English ordinal ("2nd"): shown by the language's form
// of kOrdinalForm.
inline constexpr const char* kOrdinal = "Ordinal";
inline constexpr const char* kOrdinalForm = "%1 (ordinal)";

inline constexpr TextPattern kPlaceholder{kContext, "is still to be written (it holds the placeholder %1)"};
inline constexpr TextPattern kTooLong{kContext, "is %1 characters long; at most %2 fit"};
inline constexpr TextPattern kTooLongInBytes{
    kContext, "is %1 characters long as the trainee sees it, which the file stores in %2 bytes (a letter beyond "
              "plain English takes two or more, a line break two); at most %3 bytes fit"};
inline constexpr TextPattern kReferralNameWraps{
    kContext, "is %1 characters long; the referral list shows %2 on one line and wraps the rest"};
inline constexpr TextPattern kEmptyPhrase{kContext, "is empty: the scenario list shows a blank line for this case"};
inline constexpr TextPattern kNotACost{kContext, "%1 is not a whole number of dollars from 0 to 32767"};
inline constexpr TextPattern kEmptyList{kContext, "an empty list is stored as no list: the trainee finds no %1",
                                        {kContext}};
inline constexpr TextPattern kNoEntries{
    kContext, "a referral list without entries is stored as no list: its tests are not offered"};
inline constexpr TextPattern kNotOffered{kContext, "command %1 is offered by no menu: the item is never shown"};
inline constexpr TextPattern kAnsweredAlready{
    kContext, "command %1 is answered already by the %2 command item: this item is never shown", {nullptr, kOrdinal}};
inline constexpr TextPattern kNoItem{kContext, "no item %1, the %2", {nullptr, kContext}};
inline constexpr TextPattern kPicture{kContext, "picture %1 %2", {nullptr, kContext}};
inline constexpr TextPattern kVideo{kContext, "video %1 %2", {nullptr, kContext}};
inline constexpr TextPattern kNeverDebriefed{
    kContext, "the points to note never read %1: its importantClue and debriefing texts are never shown",
    {kContext}};
inline constexpr TextPattern kClueWithoutTexts{
    kContext, "importantClue is set but both debriefing texts are empty: the point to note says nothing"};
inline constexpr TextPattern kTextsWithoutClue{
    kContext, "has debriefing texts but importantClue is 0: the points to note leave them out"};

// Parts of the messages above that are texts of their own.
inline constexpr const char* kNeedInitialInformation =
    "initial scenario information: the case opens with \"No information entered.\"";
inline constexpr const char* kNeedSolution = "solution: the debriefing has no solution to show";
inline constexpr const char* kNeedOptimalRoute = "optimal route: the debriefing's Optimal Route has nothing to show";
inline constexpr const char* kNeedRecommendedAction =
    "recommended action: the debriefing's Recommended Action has nothing to show";
inline constexpr const char* kNeedGeneralFeedback = "general feedback: the debriefing gives the trainee none";
inline constexpr const char* kReadByCommandItems = "command items";
inline constexpr const char* kInsects = "insects";
inline constexpr const char* kFungi = "fungi";
inline constexpr const char* kReadByLists = "resistance lists or the soil's nutrients, pesticides and baiting lists";
}  // namespace check

// Every pattern above, and every part that is a text of its own.
std::span<const TextPattern* const> CheckTexts();
std::span<const char* const> CheckWords();

}  // namespace quil
