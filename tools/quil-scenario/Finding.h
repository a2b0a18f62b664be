// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One thing the toolkit found wrong with a scenario or its source.

#include <string>
#include <vector>

namespace quil {

enum class Severity { Warning, Error };

struct Finding {
    Severity severity = Severity::Error;
    std::string path;  // the field, e.g. "parts[2].look.text"; empty for the whole file
    std::string message;
    int line = 0;             // line in a YAML source, 0 when there is none
    bool unstorable = false;  // compiling refuses it: the scenario file cannot hold it, or a trainee could not use it
    bool onPurpose = false;   // refused though the file could hold it: a phrase too long, a placeholder
};

// "FILE:LINE: error: PATH: message", without the parts that are unknown.
std::string FormatFinding(const std::string& file, const Finding& finding);

// In the order of the source's lines, keeping the order within a line.
void SortByLine(std::vector<Finding>& findings);

}  // namespace quil
