// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyntaxHints.h"

#include <cctype>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace quil {

namespace {

struct SourceLine {
    int number = 0;
    std::string_view text;
    std::size_t indent = 0;  // blanks before the first other character
};

std::vector<std::string_view> SplitLines(std::string_view yaml)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= yaml.size()) {
        const std::size_t end = yaml.find('\n', start);
        lines.push_back(yaml.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

bool IsContent(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] != '#';
}

SourceLine At(const std::vector<std::string_view>& lines, std::size_t index)
{
    const std::string_view text = lines[index];
    return {static_cast<int>(index + 1), text, text.find_first_not_of(' ')};
}

// The line's text after its indentation and any "- " of a list item.
std::string_view Body(const SourceLine& line)
{
    std::string_view body = line.text.substr(line.indent);
    while (body.starts_with("- "))
        body = body.substr(body.find_first_not_of(' ', 1));
    return body;
}

// "key: value" or "key:", outside quotes.
bool HasKey(std::string_view body)
{
    if (body.empty() || body.front() == '"' || body.front() == '\'')
        return false;
    const std::size_t colon = body.find(':');
    return colon != std::string_view::npos && (colon + 1 == body.size() || body[colon + 1] == ' ');
}

// Ends with a value of its own on the line (not a block or a nested map to come).
bool HasInlineValue(std::string_view body)
{
    const std::size_t colon = body.find(": ");
    if (colon == std::string_view::npos)
        return false;
    const std::size_t value = body.find_first_not_of(' ', colon + 1);
    return value != std::string_view::npos && body[value] != '#' && body[value] != '|' && body[value] != '>';
}

// A key name, perhaps with its value, but without the colon between them.
bool LooksLikeBareKey(std::string_view body)
{
    if (body.empty() || body.find(':') != std::string_view::npos)
        return false;
    const std::string_view key = body.substr(0, body.find(' '));
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// "look" gives "look:", "phrase Spots" gives "phrase: Spots".
std::string WithColon(std::string_view body)
{
    const std::size_t space = body.find(' ');
    if (space == std::string_view::npos)
        return std::string(body) + ":";
    return std::string(body.substr(0, space)) + ":" + std::string(body.substr(space));
}

Finding At(int line, std::string message)
{
    return {Severity::Error, "", std::move(message), line, false};
}

}  // namespace

std::optional<Finding> ExplainSyntaxError(std::string_view yaml, int line, const std::string& readerMessage)
{
    const std::vector<std::string_view> lines = SplitLines(yaml);
    if (line < 1 || static_cast<std::size_t>(line) > lines.size())
        return std::nullopt;
    // A tab at or before the error: the reader stops at some later line.
    for (std::size_t i = 0; i < static_cast<std::size_t>(line); ++i) {
        const std::string_view text = lines[i];
        const std::size_t first = text.find_first_not_of(" \t");
        if (first != std::string_view::npos && text.substr(0, first).find('\t') != std::string_view::npos)
            return At(static_cast<int>(i + 1), "tabs cannot indent; use spaces");
    }
    const std::size_t index = static_cast<std::size_t>(line - 1);
    if (!IsContent(lines[index]))
        return std::nullopt;
    const SourceLine here = At(lines, index);
    std::optional<SourceLine> above;
    for (std::size_t i = index; i-- > 0;)
        if (IsContent(lines[i])) {
            above = At(lines, i);
            break;
        }
    if (readerMessage == YAML::ErrorMsg::MAP_VALUE && above) {
        if (LooksLikeBareKey(Body(*above)) && (HasKey(Body(here)) || here.indent > above->indent))
            return At(above->number, "\"" + std::string(Body(*above)) + "\" has no colon after its key: write \""
                                         + WithColon(Body(*above)) + "\"");
        // A list item's keys stand after its "- ".
        const std::size_t aboveColumn = above->text.size() - Body(*above).size();
        if (here.indent > aboveColumn && HasKey(Body(here)) && HasInlineValue(Body(*above)))
            return At(here.number, "this line is indented more than the one above it, which has its value "
                                   "already: indent it as far as the key it belongs beside, or quote the text "
                                   "above if this line goes on with it");
    }
    if (readerMessage == YAML::ErrorMsg::END_OF_MAP && above && here.indent < above->indent) {
        // Less than the line above, but not as far as any key it could stand beside.
        for (std::size_t i = index; i-- > 0;) {
            if (!IsContent(lines[i]))
                continue;
            const SourceLine key = At(lines, i);
            if (key.indent == here.indent)
                return std::nullopt;
            if (key.indent < here.indent)
                break;
        }
        return At(here.number, "this line is indented less than the one above it, but not as far as any key "
                               "above it: indent it as far as the key it belongs beside");
    }
    return std::nullopt;
}

}  // namespace quil
