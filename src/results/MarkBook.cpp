// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/MarkBook.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "results/ClassResults.h"
#include "files/ReplaceFile.h"
#include "files/FileBytes.h"

namespace quil {

namespace {

// Keeps the marks in a map from a report's key to its mark, and turns that map into tab-separated
// text and back. Find and Set get the key from MarkKey, and Parse rebuilds it with the same KeyOf,
// so a loaded mark is found again by its report. Load passes the file's bytes to Parse, and Save
// writes what Format returns. Both directions depend on the escaping, which keeps tabs and line
// breaks out of the fields.
constexpr const char* kHeading = "QUILLOMAR MARKS 1";
constexpr std::size_t kLimit = std::size_t{64} << 20;
constexpr char kFieldSeparator = '\t';

// The backslash has to be escaped as well: otherwise a comment holding a backslash and a "t" would
// come back as a tab.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Undoes Escaped. On false, out holds only the part read so far and must not be used.
bool Unescaped(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps on to the letter after the backslash; a backslash at the very end has none.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// The fields are views into the line, so they last only as long as its text. Empty fields are
// kept: "a", two tabs and "b" give three fields, and an empty line gives one.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (std::size_t at = line.find(kFieldSeparator); at != std::string_view::npos;
         at = line.find(kFieldSeparator, from)) {
        fields.push_back(line.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

// The key's four fields joined as they are written.
std::string KeyOf(const std::string& number, const std::string& name, const std::string& scenario,
                  const std::string& date)
{
    // With the fields escaped, a bare tab can only be a separator, so two different sets of four
    // fields never give the same key.
    return Escaped(number) + kFieldSeparator + Escaped(name) + kFieldSeparator + Escaped(scenario) +
           kFieldSeparator + Escaped(date);
}

}  // namespace

// These words are also what Format writes, so changing one makes Parse refuse files that hold the
// old word.
const char* MarkText(DiagnosisMark mark)
{
    switch (mark) {
    case DiagnosisMark::Right: return "right";
    case DiagnosisMark::PartlyRight: return "partly right";
    case DiagnosisMark::Wrong: return "wrong";
    case DiagnosisMark::None: break;
    }
    return "";
}

// Empty text gives None rather than null, which lets Parse accept a line that has a comment but no
// mark.
std::optional<DiagnosisMark> MarkFromText(const std::string& text)
{
    for (DiagnosisMark mark :
         {DiagnosisMark::None, DiagnosisMark::Right, DiagnosisMark::PartlyRight, DiagnosisMark::Wrong})
        if (text == MarkText(mark))
            return mark;
    return std::nullopt;
}

std::string MarkKey(const ClassResult& result)
{
    const ResultReport& report = result.report;
    // Only the name after the last slash of either kind goes into the key, so the same case opened
    // from another folder keeps its mark.
    const std::size_t slash = report.scenarioFileName.find_last_of("/\\");
    const std::string scenario =
        slash == std::string::npos ? report.scenarioFileName : report.scenarioFileName.substr(slash + 1);
    return KeyOf(report.studentNumber, report.traineeName, scenario, report.dateLine);
}

const Mark* MarkBook::Find(const ClassResult& result) const
{
    if (marks_.empty())
        return nullptr;
    auto it = marks_.find(MarkKey(result));
    // The pointer leads into the map and holds until this entry is erased or the book goes away.
    return it != marks_.end() ? &it->second : nullptr;
}

void MarkBook::Set(const ClassResult& result, const Mark& mark)
{
    if (mark.Empty())
        marks_.erase(MarkKey(result));
    else
        marks_[MarkKey(result)] = mark;
}

std::string MarkBook::Format() const
{
    std::string text = std::string(kHeading) + "\n";
    // The key is already in its escaped form; escaping it again would double its backslashes.
    for (const auto& [key, mark] : marks_)
        text += key + kFieldSeparator + MarkText(mark.mark) + kFieldSeparator + Escaped(mark.comment) + "\n";
    return text;
}

std::optional<MarkBook> MarkBook::Parse(const std::string& text, std::string& problem)
{
    MarkBook book;
    std::size_t from = 0;
    int number = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + from, end - from);
        from = end + 1;
        ++number;
        // Accepts files with CR LF line ends. No text is lost, as a carriage return inside a field
        // is written as an escape.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (number == 1) {
            if (line != kHeading) {
                problem = "not a marks file";
                return std::nullopt;
            }
            continue;
        }
        // Blank lines are skipped but still counted, so the line number in the message below is
        // the one an editor shows.
        if (line.empty())
            continue;
        const std::vector<std::string_view> fields = Fields(line);
        std::string values[6];
        // Four key fields, the mark and the comment. The loop stops at the first bad escape, and a
        // wrong count keeps it from starting.
        bool ok = fields.size() == 6;
        for (std::size_t i = 0; ok && i < 6; ++i)
            ok = Unescaped(fields[i], values[i]);
        const std::optional<DiagnosisMark> mark = ok ? MarkFromText(values[4]) : std::nullopt;
        if (!mark) {
            problem = "line " + std::to_string(number) + " of the marks file cannot be read";
            return std::nullopt;
        }
        // The key is built anew from the unescaped values; of two lines with the same key, the
        // later one wins.
        book.marks_[KeyOf(values[0], values[1], values[2], values[3])] = Mark{*mark, values[5]};
    }
    // Only a text with no bytes gets here with 0; a heading alone gives an empty book.
    if (number == 0) {
        problem = "empty marks file";
        return std::nullopt;
    }
    return book;
}

std::optional<MarkBook> MarkBook::Load(const std::string& path, std::string& problem)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // No file yet is the normal start; other failures must not pass for an empty book, which a
        // later Save would write over the marks.
        if (errno == ENOENT)
            return MarkBook{};
        problem = std::strerror(errno);
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadFileBytes(path, kLimit);
    if (!bytes) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return Parse(*bytes, problem);
}

bool MarkBook::Save(const std::string& path, std::string& problem) const
{
    if (!ReplaceFileAtomically(path, Format())) {
        // When errno was left at 0, EIO stands in, so that the message does not report success.
        problem = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

}  // namespace quil
