// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceEdit.h"

#include <functional>
#include <map>

#include <yaml-cpp/yaml.h>

#include "YamlText.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

// Changes one value, key or list element inside YAML text and leaves the rest of the text, with
// its comments and layout, in place. The text is parsed only to learn where nodes begin; the end
// of a value is found by scanning the characters, and the new text is spliced into that range. An
// edit parses the path, walks it as far as the source has it, then replaces, inserts, appends or
// cuts. A changed text is parsed again and compared with the original, and is refused if more than
// the addressed place differs. The functions at the end set a byte order mark aside, call their
// Bare counterparts and put it back.
constexpr std::size_t npos = std::string_view::npos;
// The width counts the indentation, so a folded text indented by 2 has 76 columns for itself.
constexpr std::size_t kFoldWidth = 78;

// One move down the tree: into a map by key, or into a list by position. A negative index marks a
// key step, and that is what the code tests.
struct Step {
    std::string key;
    long index = -1;  // a list position when key is empty
};

// Splits a path into steps: "parts[0].cutInto" becomes the key "parts", position 0 and the key
// "cutInto". An empty path gives no steps, which stands for the root; nullopt is kept for brackets
// that are empty, unclosed or hold something other than digits.
std::optional<std::vector<Step>> ParsePath(std::string_view path)
{
    std::vector<Step> steps;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
        } else if (path[i] == '[') {
            std::size_t close = path.find(']', i);
            if (close == npos || close == i + 1)
                return std::nullopt;
            long index = 0;
            for (std::size_t d = i + 1; d < close; ++d) {
                // The bound is tested before the next digit is added, so the index stays at or
                // below 1000009 and cannot overflow a long.
                if (path[d] < '0' || path[d] > '9' || index > 100000)
                    return std::nullopt;
                index = index * 10 + (path[d] - '0');
            }
            steps.push_back({"", index});
            i = close + 1;
        } else {
            std::size_t end = path.find_first_of(".[", i);
            end = end == npos ? path.size() : end;
            steps.push_back({std::string(path.substr(i, end - i)), -1});
            i = end;
        }
    }
    return steps;
}

// The nodes met on the way down the path, as far as it is written.
struct Walk {
    // Holds one node more than the steps that were found, since the root is there before the first
    // step.
    std::vector<YAML::Node> nodes;  // nodes[0] is the root; nodes[k] the value after k steps
    std::vector<YAML::Node> keys;   // keys[k - 1]: the key of step k (null for a list position)
    std::size_t Found() const { return nodes.size() - 1; }
};

// Follows the steps until one is missing and returns what was met. Callers compare Found() with
// the number of steps: equal means the whole path is written, less tells from which step on it has
// to be made.
Walk WalkPath(const YAML::Node& root, const std::vector<Step>& steps)
{
    Walk walk;
    walk.nodes.push_back(root);
    for (const Step& step : steps) {
        const YAML::Node here = walk.nodes.back();
        bool hit = false;
        if (step.index < 0 && here.IsMap()) {
            // The pairs are gone through one by one because the key's own node is needed, with its
            // position in the text. Of two equal keys the first is taken.
            for (const auto& pair : here) {
                if (pair.first.IsScalar() && pair.first.Scalar() == step.key) {
                    walk.keys.push_back(pair.first);
                    walk.nodes.push_back(pair.second);
                    hit = true;
                    break;
                }
            }
        } else if (step.index >= 0 && here.IsSequence() && static_cast<std::size_t>(step.index) < here.size()) {
            // A default node is defined but null. Later code tells a list position from a map key
            // by this, as a matched key is a scalar.
            walk.keys.push_back(YAML::Node());
            walk.nodes.push_back(here[static_cast<std::size_t>(step.index)]);
            hit = true;
        }
        if (!hit)
            break;
    }
    return walk;
}

// Turns the parser's exception into nullopt, so that a source that is not valid YAML ends in a
// refusal instead of an exception.
std::optional<YAML::Node> Load(std::string_view source)
{
    try {
        return YAML::Load(std::string(source));
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}

// Flow style is the one with brackets, {a: 1} or [1, 2]. What is added inside it must be flow too,
// since YAML allows no block collection there.
bool IsFlow(const YAML::Node& node)
{
    return (node.IsMap() || node.IsSequence()) && node.Style() == YAML::EmitterStyle::Flow;
}

// Positions in the source text.
class Text {
public:
    // Keeps only a view, so the source must outlive this object. One CR LF anywhere in the source
    // makes the inserted lines end in CR LF.
    explicit Text(std::string_view source)
        : s_(source), newline_(source.find("\r\n") != npos ? "\r\n" : "\n")
    {
    }

    std::size_t Size() const { return s_.size(); }
    // Past the end it gives a zero character, so the scanners can look one character ahead without
    // a test of their own.
    char At(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }

    std::size_t LineStart(std::size_t pos) const
    {
        // The search begins one before pos, so a position on a line feed belongs to the line which
        // that line feed ends.
        std::size_t nl = pos == 0 ? npos : s_.rfind('\n', pos - 1);
        return nl == npos ? 0 : nl + 1;
    }

    // Before the line's CR LF or LF.
    std::size_t LineEnd(std::size_t pos) const
    {
        std::size_t nl = s_.find('\n', pos);
        if (nl == npos)
            return s_.size();
        // The test nl > pos keeps the result from falling before pos when pos is on the line feed
        // of a CR LF.
        return nl > pos && s_[nl - 1] == '\r' ? nl - 1 : nl;
    }

    // On the last line without a line break this is the end of the source; callers that insert
    // there have to supply the break.
    std::size_t NextLine(std::size_t pos) const
    {
        std::size_t nl = s_.find('\n', pos);
        return nl == npos ? s_.size() : nl + 1;
    }

    // Counted in bytes from the start of the line, which for keys and dashes equals the
    // indentation when only blanks stand before them.
    std::size_t Column(std::size_t pos) const { return pos - LineStart(pos); }

    // Tells a key that begins its line from one that follows a list's dash, as in "- name: x".
    bool BlankBefore(std::size_t pos) const
    {
        for (std::size_t i = LineStart(pos); i < pos; ++i)
            if (s_[i] != ' ')
                return false;
        return true;
    }

    // The end of a plain value on its line: before a comment, trailing
    // blanks and, in a flow collection, the next separator.
    std::size_t PlainEnd(std::size_t from, bool flow) const
    {
        std::size_t end = LineEnd(from);
        std::size_t i = from;
        for (; i < end; ++i) {
            char c = s_[i];
            // A # opens a comment only after a blank or tab: "a#b" is read whole, while "a #b"
            // ends after the a.
            if (c == '#' && i > 0 && (s_[i - 1] == ' ' || s_[i - 1] == '\t'))
                break;
            if (flow && (c == ',' || c == '}' || c == ']'))
                break;
        }
        // Steps back over the blanks before a comment or separator, so that they stay in the
        // source when the value is replaced. It does not go back past from.
        while (i > from && (s_[i - 1] == ' ' || s_[i - 1] == '\t'))
            --i;
        return i;
    }

    // The first line break of the source, as every inserted line gets it.
    const std::string& Newline() const { return newline_; }

    std::size_t Find(char c, std::size_t from) const { return s_.find(c, from); }

private:
    std::string_view s_;
    std::string newline_;
};

// A node that did not come from a text has a negative position; it is taken as 0 so that the cast
// cannot wrap to a huge number.
std::size_t MarkOf(const YAML::Node& node)
{
    return node.Mark().pos < 0 ? 0 : static_cast<std::size_t>(node.Mark().pos);
}

// Just past the colon after a key.
std::size_t AfterColon(const Text& text, const YAML::Node& key)
{
    std::size_t i = MarkOf(key);
    char quote = text.At(i);
    // A quoted key may hold a colon itself, so its closing quote is passed before the colon is
    // searched. A backslash hides the next character in double quotes only.
    if (quote == '"' || quote == '\'') {
        for (++i; i < text.Size() && text.At(i) != quote; ++i)
            if (text.At(i) == '\\' && quote == '"')
                ++i;
        ++i;
    } else {
        i += key.Scalar().size();
    }
    std::size_t colon = text.Find(':', i);
    return colon == npos ? text.Size() : colon + 1;
}

// The closing bracket of a flow collection starting at open.
std::size_t FlowClose(const Text& text, std::size_t open)
{
    // Counts the brackets open at each point: in "{a: [1, 2], b: '}'}" the depth goes 1, 2, 1, the
    // quoted bracket is skipped, and the last one brings it to 0. Without a match the end of the
    // source is returned.
    int depth = 0;
    for (std::size_t i = open; i < text.Size(); ++i) {
        char c = text.At(i);
        if (c == '"' || c == '\'') {
            for (++i; i < text.Size() && text.At(i) != c; ++i)
                if (text.At(i) == '\\' && c == '"')
                    ++i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                return i;
        }
    }
    return text.Size();
}

// Where a value begins: its tag, quote, block indicator or first letter.
std::size_t ValueStart(const Text& text, const YAML::Node& value, std::size_t afterColon)
{
    // When a tag stands between the colon and the node's position, the value begins at the tag, so
    // that replacing the value takes the old tag with it.
    std::size_t mark = MarkOf(value);
    std::size_t i = afterColon;
    while (i < mark && (text.At(i) == ' ' || text.At(i) == '\t'))
        ++i;
    return i < mark && text.At(i) == '!' ? i : mark;
}

// Whether a key's value is left out (an empty value rather than "~").
bool IsImplicitNull(const Text& text, const YAML::Node& key, const YAML::Node& value)
{
    // True for "key:" and for "key:  # note", false for "key: ~". Only in the first two can a
    // value or nested lines be put in without taking something out.
    if (!value.IsNull())
        return false;
    std::size_t after = AfterColon(text, key);
    std::size_t end = text.PlainEnd(after, false);
    for (std::size_t i = after; i < end; ++i)
        if (text.At(i) != ' ' && text.At(i) != '\t')
            return false;
    return true;
}

// The parser gives a scalar's start but not its end, so the end is found here by the rules of each
// style: quoted, flow, block or plain. keyColumn is the column of the owning key or dash; outside
// quotes and brackets, a later line belongs to the value only if it is indented deeper than that.
std::size_t ScalarEnd(const Text& text, std::size_t start, std::size_t keyColumn, bool flow)
{
    std::size_t s = start;
    if (text.At(s) == '!') {  // a tag such as !bytes
        while (s < text.Size() && text.At(s) != ' ' && text.At(s) != '\n')
            ++s;
        while (text.At(s) == ' ')
            ++s;
    }
    const char c = text.At(s);
    if (c == '"') {
        // The character after a backslash is skipped, so an escaped quote does not end the value.
        // The result is just past the closing quote.
        for (std::size_t i = s + 1; i < text.Size(); ++i) {
            if (text.At(i) == '\\')
                ++i;
            else if (text.At(i) == '"')
                return i + 1;
        }
        return text.Size();
    }
    if (c == '\'') {
        for (std::size_t i = s + 1; i < text.Size(); ++i) {
            if (text.At(i) != '\'')
                continue;
            // Two single quotes in a row stand for one quote in the text; only a quote without a
            // second one closes the value.
            if (text.At(i + 1) != '\'')
                return i + 1;
            ++i;
        }
        return text.Size();
    }
    std::size_t end = flow ? text.PlainEnd(s, true) : text.LineEnd(s);
    if (flow)
        return end;
    // A block's first line holds just its indicators, so it is taken to the line's end. If no
    // deeper line follows, the value ends there.
    const bool block = c == '|' || c == '>';
    if (!block)
        end = text.PlainEnd(s, false);
    // Set by the first line of the block that is not blank, which is how YAML finds a block's
    // indentation when none is given.
    std::size_t blockIndent = npos;
    for (std::size_t p = text.NextLine(text.LineEnd(s)); p < text.Size(); p = text.NextLine(p)) {
        std::size_t lineEnd = text.LineEnd(p);
        std::size_t indent = 0;
        while (p + indent < lineEnd && text.At(p + indent) == ' ')
            ++indent;
        // The end is left where it was, so blank lines after the value stay in the source when the
        // value is replaced or taken out.
        if (p + indent == lineEnd)
            continue;  // a blank line belongs to the value only when more of it follows
        // With the key at column 2, a line indented by 4 continues the value, and one indented by
        // 2 or less is the next entry or closes the record.
        if (indent <= keyColumn)
            break;
        if (block) {
            if (blockIndent == npos)
                blockIndent = indent;
            // A line less indented than the block's text but deeper than the key, such as a
            // comment, is not part of the text.
            if (indent < blockIndent)
                break;
            end = lineEnd;
        } else {
            // Checked for plain values only: in a block a line that begins with # is text.
            if (text.At(p + indent) == '#')
                break;
            end = text.PlainEnd(p + indent, false);
        }
    }
    return end;
}

// Declared ahead because a map's end is that of its last entry, and an entry's end may be that of
// a nested map or list.
std::size_t EntryEnd(const Text& text, const YAML::Node& key, const YAML::Node& value, bool flow);

// Finds the end of a scalar, map or list. A flow collection ends at its bracket; a block one has
// no closing mark, so the end of its last entry counts. The result lies before any comment or
// blanks that follow on that line.
std::size_t NodeEnd(const Text& text, const YAML::Node& node, std::size_t column, bool flow)
{
    if (IsFlow(node))
        return FlowClose(text, MarkOf(node)) + 1;
    if (node.IsMap()) {
        std::size_t end = MarkOf(node);
        for (const auto& pair : node)
            end = EntryEnd(text, pair.first, pair.second, flow);
        return end;
    }
    if (node.IsSequence()) {
        // An element's own column less one is passed down as the limit: with the dash at column 2
        // and the text at 4, the limit is 3, so lines indented by 4 or more still continue the
        // element.
        std::size_t end = MarkOf(node);
        for (const YAML::Node& element : node)
            end = NodeEnd(text, element, text.Column(MarkOf(element)) - 1, flow);
        return end;
    }
    return ScalarEnd(text, MarkOf(node), column, flow);
}

// The end of a key with its value. With no value written it is just past the colon; a scalar is
// measured from its tag, if it has one, against the key's column.
std::size_t EntryEnd(const Text& text, const YAML::Node& key, const YAML::Node& value, bool flow)
{
    std::size_t after = AfterColon(text, key);
    if (IsImplicitNull(text, key, value))
        return after;
    if (value.IsScalar() || value.IsNull())
        return ScalarEnd(text, ValueStart(text, value, after), text.Column(MarkOf(key)), flow);
    return NodeEnd(text, value, text.Column(MarkOf(key)), flow);
}

std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// Lines are built with bare line feeds and changed once here, just before they go into the source,
// so the writers need not know the line ending.
std::string WithNewline(std::string text, const std::string& newline)
{
    if (newline == "\n")
        return text;
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// A folded block like the one it replaces, when the text is one paragraph
// that folding gives back as it is.
std::optional<std::string> FoldedScalar(std::string_view text, std::size_t indent)
{
    std::string_view body = text;
    std::string chomp = "-";
    // A text that ends in CR LF is written with ">", which keeps one final line break; others get
    // ">-", which drops it.
    if (body.ends_with("\r\n")) {
        body.remove_suffix(2);
        chomp.clear();
    }
    // Blanks at either end would not come back from folding as they were, and an empty text has no
    // line to write. With nullopt the caller falls back to another form.
    if (body.empty() || body.front() == ' ' || body.back() == ' ' || !IsValidUtf8(body))
        return std::nullopt;
    // Control characters cannot stand in a folded block as they are. This also turns away a line
    // break within the text, which leaves one paragraph.
    for (char c : body)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::nullopt;
    std::string out = " >" + chomp + "\n";
    // Deep indentation would leave too little room, so the text gets at least 20 columns: an
    // indent of 10 gives 68, one of 58 or more gives 20.
    const std::size_t width = indent + 20 < kFoldWidth ? kFoldWidth - indent : 20;
    auto emit = [&](std::size_t from, std::size_t to) {
        out += Blanks(indent);
        out.append(body.substr(from, to - from));
        out += '\n';
    };
    // A line breaks only where one blank stands alone, which folding reads back as that blank.
    std::size_t start = 0;
    // The latest blank at which the line may break. With a width of 20 and blanks at 12 and 25,
    // the one at 25 finds the line too long, so it is broken at 12 and the next line starts at 13.
    // A word longer than the width is left whole.
    std::size_t last = npos;
    for (std::size_t i = 1; i + 1 < body.size(); ++i) {
        if (body[i] != ' ' || body[i - 1] == ' ' || body[i + 1] == ' ')
            continue;
        if (i - start > width && last != npos && last > start) {
            emit(start, last);
            start = last + 1;
        }
        last = i;
    }
    // The loop looks at the line's length only when it meets a blank, so the stretch up to the
    // text's end needs one more look.
    if (body.size() - start > width && last != npos && last > start) {
        emit(start, last);
        start = last + 1;
    }
    emit(start, body.size());
    return out;
}

// Writes the text on one line whatever it holds, by escaping quotes, backslashes, line breaks and
// control characters; byte 0x1F becomes \x1F. Bytes from 0x80 up pass unchanged, so the text
// should be UTF-8.
std::string DoubleQuoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// What follows "key:" for a new value, from the blank after the colon to its
// final line break.
using LeafWriter = std::function<std::string(std::size_t indent, bool flow)>;

// The writer owns its copy of the text and picks the form when it is called, because only then are
// the indentation and the surrounding style known.
LeafWriter TextLeaf(std::string text)
{
    return [text = std::move(text)](std::size_t indent, bool flow) {
        if (flow)
        {
            if (IsValidUtf8(text))
                return " " + DoubleQuoted(text);
            std::string bytes = TextScalar(text, 0);  // the one-line !bytes form
            // The scalar comes with its final line break, which must go because more entries or
            // the bracket follow on the same line.
            bytes.pop_back();
            return bytes;
        }
        return TextScalar(text, static_cast<int>(indent));
    };
}

// In block style the number brings its own line break, as BlockLines expects of a leaf; in flow
// style the line goes on.
LeafWriter NumberLeaf(int value)
{
    return [value](std::size_t, bool flow) { return " " + std::to_string(value) + (flow ? "" : "\n"); };
}

// A tree of keys to write out, in the order given.
struct NewTree {
    // A vector rather than a map, so that keys are written in the order they were added. A node
    // with a leaf is a value; one without is a record of its children.
    std::vector<std::pair<std::string, NewTree>> children;
    LeafWriter leaf;

    // Gives the child of that name, adding it if needed, so fields "a.x" and "a.y" share one "a".
    // The reference points into the vector and holds only until another child is added to the same
    // node.
    NewTree& Child(const std::string& key)
    {
        for (auto& [name, child] : children)
            if (name == key)
                return child;
        children.emplace_back(key, NewTree{});
        return children.back().second;
    }
};

// Writes the tree as block lines, each level two columns further in: a holding b = 5 at column 2
// gives "  a:" and then "    b: 5". The result ends in a line break, since a leaf writes its own.
std::string BlockLines(const NewTree& tree, std::size_t column)
{
    std::string out;
    for (const auto& [key, child] : tree.children) {
        out += Blanks(column) + key + ":";
        if (child.leaf)
            out += child.leaf(column + 2, false);
        else
            out += "\n" + BlockLines(child, column + 2);
    }
    return out;
}

// Writes the same tree on one line without the outer braces, as in "a: 5, b: {c: 1}", so that it
// can go into an existing map or between new braces.
std::string FlowEntries(const NewTree& tree)
{
    std::string out;
    for (const auto& [key, child] : tree.children) {
        if (!out.empty())
            out += ", ";
        out += key + ":";
        out += child.leaf ? child.leaf(0, true) : " {" + FlowEntries(child) + "}";
    }
    return out;
}

// A list element in block style, its dash at column.
std::string ElementLines(const NewTree& element, std::size_t column)
{
    // The fields are written two columns in, then a blank of the first line is overwritten with
    // the dash: at column 2 "    a: 1" becomes "  - a: 1". An element without fields gives no
    // lines, hence the size test.
    std::string lines = BlockLines(element, column + 2);
    if (lines.size() >= column + 2)
        lines.replace(column, 1, "-");
    return lines;
}

// Gathers a new element's fields into one tree, so that nested paths meet in shared records.
// Fields whose path is empty or malformed are left out.
NewTree TreeOf(const std::vector<NewField>& fields)
{
    NewTree tree;
    for (const NewField& field : fields) {
        std::optional<std::vector<Step>> steps = ParsePath(field.path);
        if (!steps || steps->empty())
            continue;
        NewTree* at = &tree;
        for (const Step& step : *steps)
            at = &at->Child(step.key);
        // The text of a number field must begin with an integer that fits an int, as std::stoi
        // throws otherwise.
        at->leaf = field.number ? NumberLeaf(std::stoi(field.text)) : TextLeaf(field.text);
    }
    return tree;
}

// A refusal carries the reason and no source, so a caller has to ask Done() before it uses the
// text.
SourceEdit Refused(std::string why)
{
    return {"", std::move(why)};
}

// Puts the new text in place of the characters from from up to, but not including, to. With both
// equal it only inserts.
std::string Replace(std::string_view source, std::size_t from, std::size_t to, std::string_view with)
{
    std::string out(source.substr(0, from));
    out += with;
    out += source.substr(to);
    return out;
}

// Inserts the keys of steps[found..] with the leaf under the deepest node the
// walk reached.
SourceEdit Insert(std::string_view source, const Walk& walk, const std::vector<Step>& steps, const LeafWriter& leaf)
{
    const Text text(source);
    NewTree tree;
    NewTree* at = &tree;
    for (std::size_t i = walk.Found(); i < steps.size(); ++i) {
        // Only keys can be made on the way. A list position that does not exist is refused, since
        // a new element has to go through AppendElement.
        if (steps[i].index >= 0)
            return Refused("there is no such list element");
        at = &at->Child(steps[i].key);
    }
    at->leaf = leaf;
    const YAML::Node& here = walk.nodes.back();
    bool flow = false;
    // One bracketed collection anywhere above the place is enough to call for flow style, even if
    // the nearest record has been reached through several others.
    for (const YAML::Node& node : walk.nodes)
        flow = flow || IsFlow(node);
    if (flow) {
        if (!here.IsMap())
            return Refused("the record is written in a way the editor cannot add to");
        // The new entries go right before the closing brace: "{a: 1}" becomes "{a: 1, b: 2}", and
        // "{}" gets no comma.
        std::size_t close = FlowClose(text, MarkOf(here));
        std::string entries = FlowEntries(tree);
        return {Replace(source, close, close, (here.size() > 0 ? ", " : "") + entries), ""};
    }
    std::size_t column = 0;
    std::size_t position = 0;
    // A record that has keys takes the new ones after its last entry, in the column of its first
    // key, whatever indentation the source uses.
    if (here.IsMap() && here.size() > 0) {
        column = text.Column(MarkOf(here.begin()->first));
        position = NodeEnd(text, here, column, false);
    } else if (walk.Found() > 0 && here.IsNull() && walk.keys.back().IsDefined() && !walk.keys.back().IsNull()) {
        // A key with nothing after it becomes a record, its first key two columns in. A written
        // "~" is refused, because lines below it would not make it one.
        const YAML::Node& key = walk.keys.back();
        if (!IsImplicitNull(text, key, here))
            return Refused("the key holds a value that is not a record");
        column = text.Column(MarkOf(key)) + 2;
        position = AfterColon(text, key);
    } else if (walk.Found() == 0 && (here.IsNull() || !here.IsDefined())) {
        // An empty source, or one of comments only, takes the keys at its end in column 0.
        position = source.size();
    } else {
        return Refused("the place is not a record the editor can add to");
    }
    // Goes to the start of the following line, so a comment behind the last value stays beside it.
    // If the source ends without a line break, one is written first, or the new key would run on
    // in the last line.
    std::size_t insertAt = text.NextLine(text.LineEnd(position));
    std::string lines = BlockLines(tree, column);
    if (insertAt == source.size() && !source.empty() && source.back() != '\n')
        lines = "\n" + lines;
    return {Replace(source, insertAt, insertAt, WithNewline(lines, text.Newline())), ""};
}

// The replacement for a scalar value, from the blank after the colon.
std::string ScalarFor(std::string_view source, std::size_t start, std::string_view value, std::size_t indent,
                      bool flow)
{
    // Inside brackets the value must stay on one line. Elsewhere a value that was folded with ">"
    // stays folded when the new text allows it.
    if (flow)
        return " " + DoubleQuoted(value);
    if (source.size() > start && source[start] == '>')
        if (std::optional<std::string> folded = FoldedScalar(value, indent))
            return *folded;
    return TextScalar(value, static_cast<int>(indent));
}

// Replaces the scalar the walk ended on; scalar gives the new text from the
// blank after the colon to the final line break.
SourceEdit ReplaceScalar(std::string_view source, const Walk& walk,
                         const std::function<std::string(std::size_t start, std::size_t indent, bool flow)>& scalar)
{
    // Finds the range of the old scalar and fits the new one to what stands around it. The walk
    // must have at least one step, because the last key is looked at. The scalar may have been
    // empty; a map or list is refused, so a whole record is not overwritten with a text.
    const Text text(source);
    const YAML::Node& key = walk.keys.back();
    const YAML::Node& value = walk.nodes.back();
    if (!value.IsScalar() && !value.IsNull())
        return Refused("the key holds a record, not a text");
    bool flow = false;
    // The last node is left out: it is the scalar itself, and only the collections around it
    // decide the style.
    for (std::size_t i = 0; i + 1 < walk.nodes.size(); ++i)
        flow = flow || IsFlow(walk.nodes[i]);
    if (!key.IsDefined() || key.IsNull()) {
        // A text of a list: the dash stands two columns before it.
        if (!value.IsScalar())
            return Refused("the list element holds no text");
        const std::size_t start = ValueStart(text, value, MarkOf(value));
        const std::size_t column = text.Column(start);
        // The dash's column is the limit for lines that continue the text, just as a key's column
        // is for a key's value. Near the margin it is held at 0, as the subtraction would wrap.
        const std::size_t to = ScalarEnd(text, start, column >= 2 ? column - 2 : 0, flow);
        std::string with = scalar(start, column, flow);
        // The line break and the blank after the dash are still in the source, so the new text
        // must not bring them a second time.
        if (!flow && with.ends_with('\n'))
            with.pop_back();
        if (!with.empty() && with.front() == ' ')
            with.erase(0, 1);
        return {Replace(source, start, to, WithNewline(with, text.Newline())), ""};
    }
    const std::size_t after = AfterColon(text, key);
    const std::size_t keyColumn = text.Column(MarkOf(key));
    // For a key without a value both ends stay right after the colon, and the new text goes in
    // with its own leading blank.
    std::size_t from = after;
    std::size_t to = after;
    if (!IsImplicitNull(text, key, value)) {
        std::size_t start = ValueStart(text, value, after);
        to = ScalarEnd(text, start, keyColumn, flow);
        // Keep what stood between the colon and the value when it is only blanks on the same line.
        from = start;
    }
    std::string with = scalar(from, keyColumn + 2, flow);
    if (!flow && with.ends_with('\n'))
        with.pop_back();
    // On the key's line the spacing after the colon is kept: "cost:   5" becomes "cost:   7". A
    // value that began on a later line is replaced from the colon on, so the old line break goes
    // too.
    if (from != after && !with.empty() && with.front() == ' ' && text.LineStart(from) == text.LineStart(after))
        with.erase(0, 1);
    else if (from != after)
        from = after;
    // A comment after a value that becomes a block moves up onto its first line.
    const std::size_t lineEnd = text.LineEnd(to);
    // What is left of the line behind the old value. If it is more than blanks and the new value
    // has several lines, it moves to the first of them: "text: old  # note" becomes "text: |-  #
    // note" when the block opens that way. Left behind the last line it would be read as text.
    std::string tail(source.substr(to, lineEnd - to));
    const std::size_t firstBreak = with.find('\n');
    if (!flow && firstBreak != std::string::npos && tail.find_first_not_of(" \t") != std::string::npos) {
        with.insert(firstBreak, tail);
        to = lineEnd;
    }
    return {Replace(source, from, to, WithNewline(with, text.Newline())), ""};
}

// Whether two trees hold the same, but for the node at ignored and the
// records that lead to it (made or taken out along its way).
bool SameExcept(const YAML::Node& a, const YAML::Node& b, const std::vector<Step>& ignored, std::size_t depth,
                bool onPath)
{
    // The addressed node is not compared at all; whether it holds what was asked for is for the
    // caller's own test.
    if (onPath && depth == ignored.size())
        return true;
    // A change of type is allowed only along the path and only from or to null, as when "leaves:"
    // with nothing after it becomes a record.
    if (a.Type() != b.Type())
        return onPath && (a.IsNull() || b.IsNull());
    // The tag is compared as well, since the parser gives a quoted "5" another tag than a plain 5.
    if (a.IsScalar())
        return a.Scalar() == b.Scalar() && a.Tag() == b.Tag();
    const Step* step = onPath ? &ignored[depth] : nullptr;
    if (a.IsMap()) {
        // Sorted by key, so the order of the entries does not count. Of equal keys the first is
        // kept, as in WalkPath.
        std::map<std::string, YAML::Node> left;
        std::map<std::string, YAML::Node> right;
        for (const auto& pair : a)
            left.emplace(pair.first.Scalar(), pair.second);
        for (const auto& pair : b)
            right.emplace(pair.first.Scalar(), pair.second);
        for (const auto& [key, value] : left) {
            // Only the key that the path names at this depth may be missing on one side; below any
            // other key the comparison is strict.
            const bool along = step && step->index < 0 && step->key == key;
            auto other = right.find(key);
            if (other == right.end()) {
                if (!along)
                    return false;
            } else if (!SameExcept(value, other->second, ignored, depth + 1, along)) {
                return false;
            }
        }
        for (const auto& [key, value] : right)
            if (!left.contains(key) && !(step && step->index < 0 && step->key == key))
                return false;
        return true;
    }
    if (a.IsSequence()) {
        std::vector<YAML::Node> left(a.begin(), a.end());
        std::vector<YAML::Node> right(b.begin(), b.end());
        const long at = step ? step->index : -1;
        // One element fewer after the edit means that the addressed one was taken out. It is
        // dropped here too, so the rest line up: with position 1 of three removed, old element 2
        // is compared with new element 1.
        if (at >= 0 && left.size() == right.size() + 1 && static_cast<std::size_t>(at) < left.size()) {
            left.erase(left.begin() + at);
        } else if (at >= 0 && right.size() == left.size() + 1 && static_cast<std::size_t>(at) < right.size()) {
            // The opposite case: the addressed element is new, so it is set aside and the others
            // must be as before.
            right.erase(right.begin() + at);
        } else if (left.size() != right.size()) {
            return false;
        } else if (at >= 0 && static_cast<std::size_t>(at) < left.size()) {
            // With equal lengths the change lies inside the addressed element, so only that one is
            // compared along the path.
            for (std::size_t i = 0; i < left.size(); ++i)
                if (!SameExcept(left[i], right[i], ignored, depth + 1, static_cast<long>(i) == at))
                    return false;
            return true;
        }
        for (std::size_t i = 0; i < left.size(); ++i)
            if (!SameExcept(left[i], right[i], ignored, depth + 1, false))
                return false;
        return true;
    }
    return true;
}

// The edit reads back as asked, and changes nothing but the field at path.
SourceEdit Checked(SourceEdit edit, std::string_view original, std::string_view path,
                   const std::function<bool(std::string_view)>& readsBack)
{
    // The last gate for an edit. The ends of values are found by scanning, so the result is parsed
    // again: it must load, pass the caller's test and match the original off the path. If not, the
    // caller gets a refusal instead of the changed text. The comparison sees nodes only, not
    // comments or layout. An edit already refused keeps its first reason.
    if (!edit.Done())
        return edit;
    std::optional<YAML::Node> before = Load(original);
    std::optional<YAML::Node> after = Load(edit.source);
    std::optional<std::vector<Step>> ignored = ParsePath(path);
    if (!before || !after || !ignored || !readsBack(edit.source) || !SameExcept(*before, *after, *ignored, 0, true))
        return Refused("the source would not read back as edited; change it in a text editor");
    return edit;
}

// The common way of setting a text or number. There are two writers because a new key takes its
// form from leaf alone, while scalar is also told where the old value starts and can keep its
// style.
SourceEdit SetLeaf(std::string_view source, std::string_view path, const LeafWriter& leaf,
                   const std::function<std::string(std::size_t, std::size_t, bool)>& scalar,
                   const std::function<bool(std::string_view)>& readsBack)
{
    std::optional<std::vector<Step>> steps = ParsePath(path);
    std::optional<YAML::Node> root = Load(source);
    if (!steps || steps->empty())
        return Refused("no such field");
    if (!root)
        return Refused("the source cannot be read: mend it in a text editor first");
    Walk walk = WalkPath(*root, *steps);
    // If the whole path is written, its value is replaced; otherwise the missing keys are made
    // from the first one not found.
    SourceEdit edit = walk.Found() == steps->size() ? ReplaceScalar(source, walk, scalar)
                                                     : Insert(source, walk, *steps, leaf);
    return Checked(std::move(edit), source, path, readsBack);
}

}  // namespace

namespace {

// Gives nullopt for a source that does not parse, a path that is not written and a node that does
// not decode as a text. The setters use it to read their own result back.
std::optional<std::string> SourceTextAtBare(std::string_view source, std::string_view path)
{
    std::optional<std::vector<Step>> steps = ParsePath(path);
    std::optional<YAML::Node> root = Load(source);
    if (!steps || !root)
        return std::nullopt;
    Walk walk = WalkPath(*root, *steps);
    if (walk.Found() != steps->size())
        return std::nullopt;
    TextValue value = TextFromNode(walk.nodes.back(), source);
    if (!value.error.empty())
        return std::nullopt;
    return value.text;
}

// A key with nothing after it counts as present, since the walk finds its null value.
bool SourceHasBare(std::string_view source, std::string_view path)
{
    std::optional<std::vector<Step>> steps = ParsePath(path);
    std::optional<YAML::Node> root = Load(source);
    return steps && root && WalkPath(*root, *steps).Found() == steps->size();
}

// Gives 0 for an empty list and also for a missing path, a node that is no list and a source that
// does not parse.
std::size_t SourceListSizeBare(std::string_view source, std::string_view path)
{
    std::optional<std::vector<Step>> steps = ParsePath(path);
    std::optional<YAML::Node> root = Load(source);
    if (!steps || !root)
        return 0;
    Walk walk = WalkPath(*root, *steps);
    return walk.Found() == steps->size() && walk.nodes.back().IsSequence() ? walk.nodes.back().size() : 0;
}

SourceEdit SetSourceTextBare(std::string_view source, std::string_view path, std::string_view text)
{
    const std::string wanted(text);
    // The lambdas refer to local values, which is fine because SetLeaf calls them before it
    // returns. A failed read gives nullopt, which is unequal to any text.
    return SetLeaf(
        source, path, TextLeaf(wanted),
        [&](std::size_t start, std::size_t indent, bool flow) { return ScalarFor(source, start, wanted, indent, flow); },
        [&](std::string_view edited) { return SourceTextAtBare(edited, path) == wanted; });
}

// The number is read back as text and compared with its decimal form, so -5 has to come back as
// "-5".
SourceEdit SetSourceNumberBare(std::string_view source, std::string_view path, int value)
{
    const std::string wanted = std::to_string(value);
    return SetLeaf(
        source, path, NumberLeaf(value), [&](std::size_t, std::size_t, bool) { return " " + wanted; },
        [&](std::string_view edited) { return SourceTextAtBare(edited, path) == wanted; });
}

SourceEdit RemoveSourceBare(std::string_view source, std::string_view path)
{
    std::optional<std::vector<Step>> steps = ParsePath(path);
    std::optional<YAML::Node> root = Load(source);
    if (!steps || steps->empty() || !root)
        return Refused("no such field");
    Walk walk = WalkPath(*root, *steps);
    // A path that is not written counts as done and gives the source unchanged, so removing twice
    // does no harm.
    if (walk.Found() != steps->size())
        return {std::string(source), ""};  // nothing to take out
    const Text text(source);
    // There is a parent because the path has at least one step and was found in full.
    const YAML::Node& parent = walk.nodes[walk.nodes.size() - 2];
    // The addressed node itself may be in brackets, as it goes as a whole; what counts is whether
    // something around it is.
    for (const YAML::Node& node : walk.nodes)
        if (IsFlow(node) && &node != &walk.nodes.back())
            return Refused("this part of the source is written on one line: change it in a text editor");
    // Cuts off the last step: "parts[0].cutInto" gives "parts[0]", "parts[0]" gives "parts", and a
    // top-level key gives the empty path.
    const std::size_t parentPathEnd = path.find_last_of(".[");
    const std::string parentPath(parentPathEnd == npos ? "" : path.substr(0, parentPathEnd));
    SourceEdit edit;
    if (steps->back().index >= 0) {
        // The last element goes with its list, which may not stand empty.
        if (parent.size() == 1)
            return RemoveSourceBare(source, parentPath);
        const YAML::Node& element = walk.nodes.back();
        // The element's position is that of its content, so the dash is looked for backwards.
        // Whole lines are then cut, from the dash's line through the one on which the element
        // ends, along with a comment there.
        std::size_t dash = MarkOf(element);
        while (dash > 0 && text.At(dash) != '-')
            --dash;
        std::size_t end = NodeEnd(text, element, text.Column(dash), false);
        edit.source = Replace(source, text.LineStart(dash), text.NextLine(text.LineEnd(end)), "");
    } else {
        const YAML::Node& key = walk.keys.back();
        const YAML::Node& value = walk.nodes.back();
        std::size_t end = EntryEnd(text, key, value, false);
        // Holds when the record is itself the value of a key: "leaves:" with only "cost: 5" below
        // it becomes "leaves: {}". Without the braces the key would read as null rather than as a
        // record.
        if (parent.size() == 1 && !parentPath.empty() && (*steps)[steps->size() - 2].index < 0) {
            // A record left with no key is written {}, which is still the record.
            const YAML::Node& parentKey = walk.keys[walk.keys.size() - 2];
            std::size_t after = AfterColon(text, parentKey);
            edit.source = Replace(source, after, end, " {}");
        } else if (parent.size() == 1) {
            return Refused("the only key of a list element cannot be taken out; take out the element");
        } else if (text.BlankBefore(MarkOf(key))) {
            // The key begins its line, so the entry's lines go as a whole, with a comment behind
            // the value.
            edit.source = Replace(source, text.LineStart(MarkOf(key)), text.NextLine(text.LineEnd(end)), "");
        } else {
            // The first key after a list's dash: the next key moves up beside the dash.
            std::size_t next = npos;
            bool passed = false;
            for (const auto& pair : parent) {
                if (passed) {
                    next = MarkOf(pair.first);
                    break;
                }
                // Set once the key to be removed has been passed, so the pair after it in the
                // source supplies the next position.
                passed = MarkOf(pair.first) == MarkOf(key);
            }
            if (next == npos)
                return Refused("this key cannot be taken out here; change it in a text editor");
            // Cuts from this key to the next: "- a: 1" followed by "  b: 2" becomes "- b: 2", and
            // the dash stays.
            edit.source = Replace(source, MarkOf(key), next, "");
        }
    }
    // The size has to be taken before the edit, because after a removal the next element has moved
    // to the same position and the path alone would still be found.
    const std::size_t before = steps->back().index >= 0 ? SourceListSizeBare(source, parentPath) : 0;
    return Checked(std::move(edit), source, path, [&](std::string_view edited) {
        return steps->back().index >= 0 ? SourceListSizeBare(edited, parentPath) + 1 == before
                                        : !SourceHasBare(edited, path);
    });
}

namespace {

// Appends an element written by lines (block, its dash at the column given)
// or flow (inside [...]) to the list at listPath.
SourceEdit AppendElement(std::string_view source, std::string_view listPath,
                         const std::function<std::string(std::size_t)>& lines,
                         const std::function<std::string()>& flowElement)
{
    std::optional<std::vector<Step>> steps = ParsePath(listPath);
    std::optional<YAML::Node> root = Load(source);
    if (!steps || steps->empty() || !root)
        return Refused("no such list");
    // The size is also the position of the element to come, and is 0 when the list is not written
    // yet.
    const std::size_t count = SourceListSizeBare(source, listPath);
    Walk walk = WalkPath(*root, *steps);
    const Text text(source);
    SourceEdit edit;
    // Adds whole lines, with a line break first if the source's last line lacks one.
    auto insertLines = [&](std::size_t insertAt, std::size_t column) {
        std::string added = lines(column);
        if (insertAt == source.size() && !source.empty() && source.back() != '\n')
            added = "\n" + added;
        return Replace(source, insertAt, insertAt, WithNewline(added, text.Newline()));
    };
    if (walk.Found() == steps->size()) {
        const YAML::Node& list = walk.nodes.back();
        const YAML::Node& key = walk.keys.back();
        // A key that is waiting for its list gets the first dash two columns in from the key.
        if (list.IsNull() && key.IsDefined() && !key.IsNull() && IsImplicitNull(text, key, list)) {
            // "route:" with nothing after it yet.
            edit.source = insertLines(text.NextLine(text.LineEnd(AfterColon(text, key))),
                                      text.Column(MarkOf(key)) + 2);
        } else if (!list.IsSequence()) {
            return Refused("the key does not hold a list");
        } else if (IsFlow(list)) {
            // A list in brackets takes the element before its closing bracket: "[a]" becomes "[a,
            // b]", and "[]" gets no comma.
            std::size_t close = FlowClose(text, MarkOf(list));
            edit.source = Replace(source, close, close, (list.size() > 0 ? ", " : "") + flowElement());
        } else {
            // The new dash goes under the first one, because some sources indent a list below its
            // key and others do not.
            std::size_t dash = MarkOf(list[0]);
            while (dash > 0 && text.At(dash) != '-')
                --dash;
            const std::size_t column = text.Column(dash);
            std::size_t end = NodeEnd(text, list, column, false);
            edit.source = insertLines(text.NextLine(text.LineEnd(end)), column);
        }
    } else {
        // If the list is not written yet, a list of one element serves as the leaf, and Insert
        // makes its key and the records above it.
        LeafWriter list = [&](std::size_t indent, bool flow) {
            return flow ? " [" + flowElement() + "]" : "\n" + lines(indent);
        };
        edit = Insert(source, walk, *steps, list);
    }
    // The path checked is that of the new element: with two elements before, "route[2]". The
    // comparison then allows just this addition, and the count must have grown by one.
    return Checked(std::move(edit), source, std::string(listPath) + "[" + std::to_string(count) + "]",
                   [&](std::string_view edited) { return SourceListSizeBare(edited, listPath) == count + 1; });
}

}  // namespace

// The fields are put into a tree once, and the tree is written as lines or in braces, depending on
// how the list is written.
SourceEdit AppendSourceElementBare(std::string_view source, std::string_view listPath, const std::vector<NewField>& fields)
{
    const NewTree element = TreeOf(fields);
    return AppendElement(
        source, listPath, [&](std::size_t column) { return ElementLines(element, column); },
        [&] { return "{" + FlowEntries(element) + "}"; });
}

SourceEdit AppendSourceTextBare(std::string_view source, std::string_view listPath, std::string_view text)
{
    const std::string value(text);
    SourceEdit edit = AppendElement(
        source, listPath,
        [&](std::size_t column) { return Blanks(column) + "-" + TextScalar(value, static_cast<int>(column + 2)); },
        [&] { return DoubleQuoted(value); });
    // AppendElement checks only that the list has grown by one, so the text of the last element is
    // read back here and must equal the one given.
    if (edit.Done()) {
        const std::size_t count = SourceListSizeBare(edit.source, listPath);
        if (SourceTextAtBare(edit.source, std::string(listPath) + "[" + std::to_string(count - 1) + "]") != value)
            return Refused("the source would not read back as edited; change it in a text editor");
    }
    return edit;
}

}  // namespace

// A byte order mark stays where it is; the edits work on what follows it, as
// the YAML reader reads it.
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Gives a view without the mark, so that the parser's positions and the scanners' offsets count
// from the same character.
std::string_view Body(std::string_view source)
{
    return source.starts_with(kByteOrderMark) ? source.substr(kByteOrderMark.size()) : source;
}

// The Bare functions never saw the mark, so it goes back in front of their result. A refused edit
// has no text and stays as it is.
SourceEdit WithMark(std::string_view source, SourceEdit edit)
{
    if (edit.Done() && source.starts_with(kByteOrderMark))
        edit.source.insert(0, kByteOrderMark);
    return edit;
}

}  // namespace

// The reading functions return no text of the source as a whole, so they have no mark to put back.
std::optional<std::string> SourceTextAt(std::string_view source, std::string_view path)
{
    return SourceTextAtBare(Body(source), path);
}

bool SourceHas(std::string_view source, std::string_view path)
{
    return SourceHasBare(Body(source), path);
}

std::size_t SourceListSize(std::string_view source, std::string_view path)
{
    return SourceListSizeBare(Body(source), path);
}

// Here and in the functions below, the edit gets the text without its mark while WithMark gets the
// original, which is how it knows whether there was one.
SourceEdit SetSourceText(std::string_view source, std::string_view path, std::string_view text)
{
    return WithMark(source, SetSourceTextBare(Body(source), path, text));
}

SourceEdit SetSourceNumber(std::string_view source, std::string_view path, int value)
{
    return WithMark(source, SetSourceNumberBare(Body(source), path, value));
}

SourceEdit RemoveSource(std::string_view source, std::string_view path)
{
    return WithMark(source, RemoveSourceBare(Body(source), path));
}

SourceEdit AppendSourceElement(std::string_view source, std::string_view listPath, const std::vector<NewField>& fields)
{
    return WithMark(source, AppendSourceElementBare(Body(source), listPath, fields));
}

SourceEdit AppendSourceText(std::string_view source, std::string_view listPath, std::string_view text)
{
    return WithMark(source, AppendSourceTextBare(Body(source), listPath, text));
}

}  // namespace quil
