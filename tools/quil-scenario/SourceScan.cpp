// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceScan.h"

#include <sstream>
#include <string>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace quil {

namespace {

struct Line {
    std::string_view text;
    std::size_t offset;
};

std::vector<Line> SplitLines(std::string_view yaml)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start <= yaml.size()) {
        std::size_t end = yaml.find('\n', start);
        if (end == std::string_view::npos)
            end = yaml.size();
        std::string_view text = yaml.substr(start, end - start);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        lines.push_back({text, start});
        start = end + 1;
    }
    return lines;
}

int Indent(std::string_view text)
{
    std::size_t indent = text.find_first_not_of(' ');
    return static_cast<int>(indent == std::string_view::npos ? text.size() : indent);
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

bool IsComment(std::string_view text)
{
    std::size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos && text[first] == '#';
}

// Walks the lines as YAML's block structure lays them out, far enough to tell
// where each quoted text starts and whether it closes in time.
class QuoteScanner {
public:
    explicit QuoteScanner(std::string_view yaml) : lines_(SplitLines(yaml)) {}

    std::optional<OpenQuote> Scan()
    {
        for (line_ = 0; line_ < lines_.size(); ++line_) {
            std::string_view text = lines_[line_].text;
            int indent = Indent(text);
            if (IsBlank(text) || IsComment(text))
                continue;
            // Lines of a block text or of a plain text that goes on.
            if (continuation_ >= 0 && indent > continuation_ && flowDepth_ == 0)
                continue;
            continuation_ = -1;
            if (std::optional<OpenQuote> open = ScanLine(static_cast<std::size_t>(indent), indent - 1))
                return open;
        }
        return std::nullopt;
    }

private:
    std::optional<OpenQuote> ScanLine(std::size_t pos, int owner)
    {
        for (;;) {
            std::string_view text = lines_[line_].text;
            while (pos < text.size() && text[pos] == ' ')
                ++pos;
            if (pos >= text.size() || text[pos] == '#')
                return std::nullopt;
            char c = text[pos];
            bool indicator = pos + 1 == text.size() || text[pos + 1] == ' ';
            if ((c == '-' || c == '?') && indicator && flowDepth_ == 0) {
                owner = static_cast<int>(pos);
                ++pos;
            } else if (c == '"' || c == '\'') {
                std::optional<OpenQuote> open;
                if (!CloseQuote(pos, c, owner, open))
                    return open;
                // A quoted key goes on with its value.
                text = lines_[line_].text;
                while (pos < text.size() && text[pos] == ' ')
                    ++pos;
                if (pos < text.size() && text[pos] == ':')
                    ++pos;
                else if (pos < text.size() && (text[pos] == ',' || text[pos] == ']' || text[pos] == '}'))
                    continue;
                else
                    return std::nullopt;
            } else if (c == '|' || c == '>') {
                if (flowDepth_ == 0) {
                    continuation_ = owner;
                    return std::nullopt;
                }
                ++pos;
            } else if (c == '!' || c == '&' || c == '*') {
                pos = text.find(' ', pos);
                if (pos == std::string_view::npos)
                    return std::nullopt;
            } else if (c == '[' || c == '{') {
                ++flowDepth_;
                ++pos;
            } else if (c == ']' || c == '}') {
                if (flowDepth_ > 0)
                    --flowDepth_;
                ++pos;
            } else if (c == ',') {
                ++pos;
            } else {
                // A plain text: a key when ": " follows, else a value to the end of the line.
                const std::size_t start = pos;
                for (; pos < text.size(); ++pos) {
                    if (text[pos] == ':' && (pos + 1 == text.size() || text[pos + 1] == ' '))
                        break;
                    if (text[pos] == '#' && text[pos - 1] == ' ')
                        return Rest(owner);
                    if (flowDepth_ > 0 && (text[pos] == ',' || text[pos] == ']' || text[pos] == '}'))
                        break;
                }
                if (pos >= text.size())
                    return Rest(owner);
                if (text[pos] == ':') {
                    owner = static_cast<int>(start);
                    ++pos;
                }
            }
        }
    }

    // A plain value may go on in the lines indented under its key.
    std::optional<OpenQuote> Rest(int owner)
    {
        if (flowDepth_ == 0)
            continuation_ = owner;
        return std::nullopt;
    }

    // Steps past the quoted text that starts at pos; false with the fault
    // when it does not close in time.
    bool CloseQuote(std::size_t& pos, char quote, int owner, std::optional<OpenQuote>& open)
    {
        const std::size_t opened = line_;
        const std::size_t offset = lines_[line_].offset + pos;
        ++pos;
        for (;;) {
            std::string_view text = lines_[line_].text;
            for (; pos < text.size(); ++pos) {
                if (quote == '"' && text[pos] == '\\') {
                    ++pos;
                } else if (text[pos] == quote) {
                    if (quote == '\'' && pos + 1 < text.size() && text[pos + 1] == '\'') {
                        ++pos;
                        continue;
                    }
                    ++pos;
                    return true;
                }
            }
            if (++line_ >= lines_.size() || (line_ + 1 == lines_.size() && lines_[line_].text.empty())) {
                open = OpenQuote{static_cast<int>(opened) + 1, offset, 0};
                return false;
            }
            if (!IsBlank(lines_[line_].text) && Indent(lines_[line_].text) <= owner && flowDepth_ == 0) {
                open = OpenQuote{static_cast<int>(opened) + 1, offset, static_cast<int>(line_) + 1};
                return false;
            }
            pos = 0;
        }
    }

    std::vector<Line> lines_;
    std::size_t line_ = 0;
    int continuation_ = -1;
    int flowDepth_ = 0;
};

class AliasFinder : public YAML::EventHandler {
public:
    explicit AliasFinder(std::vector<Finding>& findings) : findings_(findings) {}

    int Documents() const { return documents_; }

    void OnDocumentStart(const YAML::Mark& mark) override
    {
        if (++documents_ == 2)
            Report(mark, "a second YAML document (after \"---\") is never read: a source holds one case");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Anchor(mark, anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override
    {
        Report(mark, "an alias (*name) repeats another part of the source; a scenario source has none: write the "
                     "text out in full");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string&) override
    {
        Anchor(mark, anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        Anchor(mark, anchor);
    }
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        Anchor(mark, anchor);
    }
    void OnMapEnd() override {}

private:
    void Anchor(const YAML::Mark& mark, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            Report(mark, "an anchor (&name) marks a part of the source for repeating; a scenario source has none: "
                         "write each text out in full");
    }

    void Report(const YAML::Mark& mark, std::string message)
    {
        findings_.push_back({Severity::Error, "", std::move(message), mark.line + 1, false});
    }

    std::vector<Finding>& findings_;
    int documents_ = 0;
};

}  // namespace

std::optional<OpenQuote> FindOpenQuote(std::string_view yaml)
{
    return QuoteScanner(yaml).Scan();
}

Finding OpenQuoteFinding(const OpenQuote& quote)
{
    std::string where = quote.runsInto > 0 ? "runs on into line " + std::to_string(quote.runsInto)
                                                 + ", which is not indented under it"
                                           : std::string("runs to the end of the file");
    return {Severity::Error, "",
            "the quoted text opened on this line is not closed and " + where
                + ": the texts after it would be lost; close the quote, or indent the lines that continue it",
            quote.line, false};
}

namespace {

// A line that starts with "---" or "..." followed by a blank or its end.
bool HasDocumentMarker(std::string_view yaml)
{
    for (std::size_t start = 0; start < yaml.size();) {
        const std::size_t end = std::min(yaml.find('\n', start), yaml.size());
        const std::string_view line = yaml.substr(start, end - start);
        if ((line.starts_with("---") || line.starts_with("...")) &&
            (line.size() == 3 || line[3] == ' ' || line[3] == '\t' || line[3] == '\r'))
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

namespace {

// Whether an anchor or alias could begin at this "&" or "*": at the start of a
// line or after a blank or a flow indicator, with a name right after it. Prose
// such as "A & B" or "5 * 10" has none; a false alarm costs only a parse.
bool MayBeAnchorOrAlias(std::string_view yaml, std::size_t at)
{
    const char before = at == 0 ? '\n' : yaml[at - 1];
    if (std::string_view(" \t\n\r[{,").find(before) == std::string_view::npos)
        return false;
    return at + 1 < yaml.size() && std::string_view(" \t\n\r,[]{}").find(yaml[at + 1]) == std::string_view::npos;
}

bool MayHoldAnchorsOrAliases(std::string_view yaml)
{
    for (std::size_t at = yaml.find_first_of("&*"); at != std::string_view::npos; at = yaml.find_first_of("&*", at + 1))
        if (MayBeAnchorOrAlias(yaml, at))
            return true;
    return false;
}

}  // namespace

std::vector<Finding> FindAliasesAndDocuments(std::string_view yaml)
{
    std::vector<Finding> findings;
    if (!MayHoldAnchorsOrAliases(yaml) && !HasDocumentMarker(yaml))
        return findings;
    SourceStream stream(yaml);
    AliasFinder finder(findings);
    try {
        // Nothing after a second document is read, so the walk stops there;
        // yaml-cpp also reports a document without end for some broken
        // sources (a lone ","), which the bound keeps from running for ever.
        YAML::Parser parser(stream);
        while (finder.Documents() < 2 && parser.HandleNextDocument(finder)) {
        }
    } catch (const YAML::Exception&) {
        findings.clear();
    }
    // Without a document marker on a line of its own the "second document"
    // is yaml-cpp's reading of broken text, which the loader reports better.
    if (finder.Documents() >= 2 && !HasDocumentMarker(yaml))
        std::erase_if(findings, [](const Finding& finding) { return finding.message.find("second YAML document") != std::string::npos; });
    return findings;
}

}  // namespace quil
