// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Building sessions and reading golden report texts in the report tests.

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "session/TraineeSession.h"

namespace quil::test {

// A golden text written readably: the line feed right after the opening
// quote is dropped, "·" stands for a blank that would be invisible at a line
// end, "<CR>" for a stored carriage return, and every line feed is then
// written as CR LF, as in the file.
inline std::string GoldenReport(std::string_view readable)
{
    if (!readable.empty() && readable.front() == '\n')
        readable.remove_prefix(1);
    std::string text;
    for (std::size_t i = 0; i < readable.size();) {
        if (readable.substr(i, 2) == "·") {
            text += ' ';
            i += 2;
        } else if (readable.substr(i, 4) == "<CR>") {
            text += '\r';
            i += 4;
        } else {
            if (readable[i] == '\n')
                text += '\r';
            text += readable[i++];
        }
    }
    return text;
}

inline std::tm LocalTime(int year, int month, int day, int weekday, int hour, int minute, int second)
{
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_wday = weekday;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return when;
}

inline void AddCommandItem(Scenario& scenario, int commandId, std::string text)
{
    InfoItem item;
    item.commandId = static_cast<std::int16_t>(commandId);
    item.text = std::move(text);
    scenario.commandItems.Add(std::move(item));
}

}  // namespace quil::test
