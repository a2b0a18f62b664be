// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Finding.h"

#include <algorithm>

namespace quil {

// Turns findings into message lines, leaving out a line number of 0 and an empty path, and puts
// them in source order.
std::string FormatFinding(const std::string& file, const Finding& finding)
{
    std::string line = file;
    if (finding.line > 0)
        line += ':' + std::to_string(finding.line);
    line += finding.severity == Severity::Error ? ": error: " : ": warning: ";
    if (!finding.path.empty())
        line += finding.path + ": ";
    return line + finding.message;
}

void SortByLine(std::vector<Finding>& findings)
{
    // Findings without a line carry 0 and so come first; a stable sort keeps their order among
    // equals.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

}  // namespace quil
