// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "YamlText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "scenario/TextDecoding.h"

namespace quil {

namespace {

constexpr std::string_view kBytesTag = "!bytes";
constexpr std::string_view kLineBreak = "\r\n";

// Decodes one code point of valid UTF-8 and steps past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    // The text must be valid UTF-8 and i must stand on a lead byte, as the following bytes are
    // read without a check of the length.
    auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three more bytes.
    // E2 82 AC starts with 2, then gives 0x82 and 0x20AC.
    char32_t code = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return code;
}

// Characters that YAML cannot hold unescaped, and line separators that some
// readers break lines at.
bool NeedsEscape(char32_t code)
{
    // Tab, CR and LF fall under 0x20 too, so a caller that can carry them must step over them
    // before asking.
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029
        || code == 0xFEFF || code == 0xFFFE || code == 0xFFFF;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The result has at least one element, and a text that ends with a line break ends in an empty
    // one: "a", CR LF gives "a" and "".
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(kLineBreak, start)) != std::string_view::npos; start = at + kLineBreak.size())
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

bool IsBlankOnly(std::string_view line)
{
    return !line.empty() && line.find_first_not_of(" \t") == std::string_view::npos;
}

// A literal block carries the text when every line break is CR LF and no
// line would be mistaken for indentation.
bool FitsBlock(std::string_view text)
{
    if (text.find(kLineBreak) == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < text.size();) {
        // A CR LF pair is passed as a whole; a CR or LF on its own reaches NeedsEscape and rules
        // the block out, since loading would not give it back as it was.
        if (text.substr(i, 2) == kLineBreak) {
            i += 2;
        } else if (text[i] == '\t') {
            ++i;
        } else if (NeedsEscape(NextCodePoint(text, i))) {
            return false;
        }
    }
    // The block header states no indentation, so YAML takes it from the first line that is not
    // empty. Leading blanks there would be counted as indentation and lost.
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.front().empty() || lines.front().front() == ' ' || lines.front().front() == '\t')
        return false;
    return std::none_of(lines.begin(), lines.end(), IsBlankOnly);
}

// Words that YAML readers may take for a null or a boolean.
bool IsPlainWord(std::string_view text)
{
    static constexpr std::array<std::string_view, 22> kSpecial = {
        "null", "Null", "NULL", "true", "True", "TRUE", "false", "False", "FALSE", "yes", "Yes",
        "YES", "no", "No", "NO", "on", "On", "ON", "off", "Off", "OFF", "~"};
    return std::find(kSpecial.begin(), kSpecial.end(), text) != kSpecial.end();
}

// Plain scalars are kept for ordinary words and sentences; anything YAML
// might read as another type or as structure is quoted.
bool FitsPlain(std::string_view text)
{
    if (text.empty() || IsPlainWord(text))
        return false;
    // These first characters can start YAML structure, a number or a quoted scalar, or be dropped
    // as a leading blank. "3 leaves" is therefore quoted, while "Leaf 3" stays plain.
    if (std::string_view("-?:,[]{}#&*!|>'\"%@`+. 0123456789").find(text.front()) != std::string_view::npos)
        return false;
    if (text.back() == ' ' || text.back() == ':')
        return false;
    // Inside a plain scalar ": " would start a mapping value and " #" a comment.
    if (text.find(": ") != std::string_view::npos || text.find(" #") != std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < text.size();)
        if (NeedsEscape(NextCodePoint(text, i)))
            return false;
    return true;
}

void AppendEscape(std::string& out, char32_t code)
{
    switch (code) {
    case '\0': out += "\\0"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
    }
    // The longest escape, "\U" with eight digits, takes 10 characters and the closing null.
    char buffer[12];
    if (code < 0x100)
        std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(code));
    else if (code < 0x10000)
        std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(code));
    else
        std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(code));
    out += buffer;
}

std::string Quoted(std::string_view text)
{
    std::string out = " \"";
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        char32_t code = NextCodePoint(text, i);
        if (NeedsEscape(code) || code == '"' || code == '\\')
            AppendEscape(out, code);
        else
            out += text.substr(start, i - start);
    }
    return out + "\"\n";
}

// Each byte is written as the character of the same number: byte 0xE9 becomes "\xE9", which YAML
// loads as U+00E9 and TextFromNode turns back into 0xE9.
std::string Bytes(std::string_view text)
{
    std::string out = " ";
    out += kBytesTag;
    out += " \"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            out += c;
        else
            AppendEscape(out, byte);
    }
    return out + "\"\n";
}

std::string Block(std::string_view text, int indent)
{
    std::vector<std::string_view> lines = SplitLines(text);
    // The last element is empty when the text ends with a line break.
    std::size_t trailing = 0;
    // Counts the empty elements at the end, which equals the number of final line breaks. None
    // gives "|-", one gives "|" and more give "|+", which keeps them all. FitsBlock has made sure
    // that the first line is not empty.
    while (trailing < lines.size() && lines[lines.size() - 1 - trailing].empty())
        ++trailing;
    std::string out = trailing == 0 ? " |-\n" : trailing == 1 ? " |\n" : " |+\n";
    // The chomping indicator restores the final line break(s).
    if (trailing > 0)
        lines.pop_back();
    for (std::string_view line : lines) {
        if (!line.empty())
            out.append(static_cast<std::size_t>(indent), ' ').append(line);
        out += '\n';
    }
    return out;
}

bool IsBlockScalar(const YAML::Mark& mark, std::string_view source)
{
    if (mark.pos < 0)
        return false;
    auto at = static_cast<std::size_t>(mark.pos);
    // Step over a tag and an anchor in front of the scalar.
    while (at < source.size() && (source[at] == '!' || source[at] == '&')) {
        at = source.find_first_of(" \t\r\n", at);
        at = source.find_first_not_of(" \t", at);
    }
    // A plain scalar cannot begin with "|" or ">", so this one character tells the style.
    return at < source.size() && (source[at] == '|' || source[at] == '>');
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

// The UTF-8 check must come first, because FitsBlock, FitsPlain and Quoted decode without checks.
// Quoted comes last, as it can carry any valid text.
std::string TextScalar(std::string_view text, int indent)
{
    if (!IsValidUtf8(text))
        return Bytes(text);
    if (FitsBlock(text))
        return Block(text, indent);
    if (FitsPlain(text))
        return " " + std::string(text) + "\n";
    return Quoted(text);
}

TextValue TextFromNode(const YAML::Node& node, std::string_view source)
{
    // A key with nothing after it counts as an empty text, not as an error.
    if (node.IsNull())
        return {};
    if (!node.IsScalar())
        return {"", "expected a text"};
    const std::string& tag = node.Tag();
    bool bytes = tag == kBytesTag;
    // yaml-cpp reports "?" for an untagged plain scalar and "!" for an untagged quoted or block
    // one.
    if (!bytes && tag != "?" && tag != "!" && tag != "tag:yaml.org,2002:str")
        return {"", "unknown tag \"" + tag + "\" (a text may carry only !bytes)"};
    std::string text = IsBlockScalar(node.Mark(), source) ? WithCrLf(node.Scalar()) : node.Scalar();
    if (!bytes)
        return {std::move(text), ""};
    if (!IsValidUtf8(text))
        return {"", "a !bytes text must be written in UTF-8"};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = NextCodePoint(text, i);
        // Each character must fit one byte; a larger number would lose its upper bits in the cast.
        if (code > 0xFF)
            return {"", "a !bytes text may hold only the characters U+0000 to U+00FF, one per byte"};
        out += static_cast<char>(code);
    }
    return {std::move(out), ""};
}

}  // namespace quil
