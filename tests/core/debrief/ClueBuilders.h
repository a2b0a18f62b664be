// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Important clues for the debriefing tests, with both remarks and the mark.

#include <string>

#include "scenario/Scenario.h"

namespace quil::test {

inline InfoItem Clue(std::string carriedOut, std::string notCarriedOut, std::int16_t done = 0)
{
    InfoItem item;
    item.importantClue = 1;
    item.debriefCarriedOut = std::move(carriedOut);
    item.debriefNotCarriedOut = std::move(notCarriedOut);
    item.done = done;
    return item;
}

inline ReferralList ClueList(std::string carriedOut, std::string notCarriedOut, std::int16_t referred = 0)
{
    ReferralList list;
    list.importantClue = 1;
    list.debriefCarriedOut = std::move(carriedOut);
    list.debriefNotCarriedOut = std::move(notCarriedOut);
    list.referred = referred;
    return list;
}

}  // namespace quil::test
