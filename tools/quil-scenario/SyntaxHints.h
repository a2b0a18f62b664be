// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A YAML syntax error told by its cause, at the line where the tutor can mend
// it: the reader's own message often names a later line and a symptom ("end
// of map not found" for a tab, "illegal map value" for a missing colon).

#include <optional>
#include <string>
#include <string_view>

#include "Finding.h"

namespace quil {

// The cause of the reader's error at line (counted from 1), when it is one
// of the common ones: a tab in the indentation, a key without its colon, a
// line indented more than the one above it, or less than any key above it.
std::optional<Finding> ExplainSyntaxError(std::string_view yaml, int line, const std::string& readerMessage);

}  // namespace quil
