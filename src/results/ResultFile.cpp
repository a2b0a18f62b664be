// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>


namespace quil {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr std::string_view kFeedbackStart = "SOLUTION AND FEEDBACK\n\nTHE SOLUTION IS:\n\n";

// One open, one status and, for a file that keeps its size while it is
// read, one read: a class of thousands costs about what reading it costs.
// Devices and pipes are refused before anything is read from them; the
// open does not wait on a pipe, and a regular file ignores that flag.
bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& problem, FileStamp* stamp)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(descriptor, &info) == 0;
    if (!ok) {
        problem = std::string("cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
        ok = false;
    } else if (static_cast<std::uint64_t>(info.st_size) > kResultFileLimit) {
        problem = "too large for a result file (" + std::to_string(info.st_size >> 20) + " MB)";
        ok = false;
    }
    if (ok && stamp != nullptr)
        *stamp = {static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                  static_cast<std::int64_t>(info.st_size)};
    if (ok) {
        const std::size_t expected = static_cast<std::size_t>(info.st_size);
        // One byte over the size tells a file that grew since it was measured.
        bytes.resize(expected + 1);
        std::size_t filled = 0;
        while (ok) {
            if (filled == bytes.size()) {
                if (bytes.size() > kResultFileLimit) {
                    problem = "too large for a result file";
                    ok = false;
                    break;
                }
                bytes.resize(std::min(bytes.size() * 2, kResultFileLimit + 1));
            }
            const std::size_t asked = bytes.size() - filled;
            const ssize_t got = ::read(descriptor, bytes.data() + filled, asked);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                problem = std::string("cannot be read: ") + std::strerror(errno);
                ok = false;
            } else if (got == 0) {
                break;
            } else {
                filled += static_cast<std::size_t>(got);
                // Short of the byte over the size: the end, without asking again.
                if (static_cast<std::size_t>(got) < asked && filled >= expected)
                    break;
            }
        }
        bytes.resize(filled);
    }
    ::close(descriptor);
    return ok;
}

bool Digits(std::string_view text, std::size_t from, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] == ' ' && count == 4 && value == 0)  // "%4d" pads a short year with blanks
            continue;
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names, int& index)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

// "Tue Mar 05 02:09:07 2024" to "2024-03-05 02:09:07"; empty when it is no
// report date.
std::string SortableDate(std::string_view line)
{
    if (line.size() != 24 || line[3] != ' ' || line[7] != ' ' || line[10] != ' ' || line[13] != ':' ||
        line[16] != ':' || line[19] != ' ')
        return {};
    int weekday = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, year = 0;
    if (!IsOneOf(line.substr(0, 3), kWeekdays, weekday) || !IsOneOf(line.substr(4, 3), kMonths, month) ||
        !Digits(line, 8, 2, day) || !Digits(line, 11, 2, hour) || !Digits(line, 14, 2, minute) ||
        !Digits(line, 17, 2, second) || !Digits(line, 20, 4, year))
        return {};
    if (day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return {};
    // "%04d-%02d-%02d %02d:%02d:%02d", written digit by digit.
    std::string sortable = "0000-00-00 00:00:00";
    const auto put = [&sortable](std::size_t at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            sortable[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    put(0, year, 4);
    put(5, month + 1, 2);
    put(8, day, 2);
    put(11, hour, 2);
    put(14, minute, 2);
    put(17, second, 2);
    return sortable;
}

// Walks the report from the top; each step says what it expected, so that a
// failure tells a cut-off file from one of another kind.
class LayoutReader {
public:
    explicit LayoutReader(std::string_view text) : text_(text) {}

    bool Literal(std::string_view literal, const char* what)
    {
        const std::string_view rest = text_.substr(position_);
        if (rest.substr(0, literal.size()) == literal) {
            position_ += literal.size();
            return true;
        }
        Fail(literal.substr(0, rest.size()) == rest, what);
        return false;
    }

    // The rest of the line after a literal label; the line must end.
    bool Line(std::string_view label, const char* what, std::string& value)
    {
        if (!Literal(label, what))
            return false;
        const std::size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos) {
            Fail(true, what);
            return false;
        }
        value.assign(text_.substr(position_, end - position_));
        position_ = end + 1;
        return true;
    }

    // The text up to the blank line before the next heading, which is left
    // to read.
    bool UntilHeading(std::string_view heading, const char* what, std::string_view& value)
    {
        // The heading between blank lines, made without taking memory.
        std::array<char, 64> needle{};
        const std::size_t length = heading.size() + 4;
        if (length > needle.size()) {
            Fail(false, what);
            return false;
        }
        std::memcpy(needle.data(), "\n\n", 2);
        std::memcpy(needle.data() + 2, heading.data(), heading.size());
        std::memcpy(needle.data() + 2 + heading.size(), "\n\n", 2);
        const std::size_t end = text_.find(std::string_view(needle.data(), length), position_);
        if (end == std::string_view::npos) {
            Fail(true, what);
            return false;
        }
        value = text_.substr(position_, end - position_);
        position_ = end + 2;
        return true;
    }

    std::size_t Position() const { return position_; }
    const std::string& Problem() const { return problem_; }

    void Fail(bool cutOff, const char* what)
    {
        problem_ = cutOff ? std::string("truncated: it ends before ") + what
                          : std::string("not a result file: ") + what + " is missing";
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::string problem_;
};

bool Number(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

namespace {

// The text converted into what converted held before. A line break only
// ever shrinks, so the text's own size is room enough: it is written in
// place, with no append checked per line, and a buffer kept from the last
// report is not cleared first.
void LineFeedsInto(std::string_view text, bool earlierFile, std::string& converted)
{
    if (converted.size() < text.size())
        converted.resize(text.size());
    char* out = converted.data();
    const char* from = text.data();
    const char* const end = from + text.size();
    while (from < end) {
        const char* at = static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
        if (at == nullptr)
            at = end;
        std::memcpy(out, from, static_cast<std::size_t>(at - from));
        out += at - from;
        if (at == end)
            break;
        *out++ = '\n';
        from = at + 1;
        if (earlierFile && end - from >= 2 && from[0] == '\r' && from[1] == '\n')
            from += 2;
        else if (from < end && *from == '\n')
            ++from;
    }
    converted.resize(static_cast<std::size_t>(out - converted.data()));
}

}  // namespace

std::string LineFeedsOnly(std::string_view text, bool earlierFile)
{
    std::string converted;
    LineFeedsInto(text, earlierFile, converted);
    return converted;
}

std::string FirstLine(std::string_view text)
{
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::string FirstLineWithText(std::string_view text)
{
    // One pass: each line is looked at up to its break once.
    std::size_t start = 0;
    bool hasText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            if (hasText)
                return std::string(text.substr(start, i - start));
            start = i + 1;
        } else if (c != ' ' && c != '\t' && c != '\f' && c != '\v') {
            hasText = true;
        }
    }
    return hasText ? std::string(text.substr(start)) : std::string();
}

namespace {

// The whole report, or with outside its summary only: the text then goes to
// outside, and of the texts only the final diagnosis's first line is kept.
ResultParse ParseReport(std::string_view bytes, std::string* outside, std::size_t* feedbackStart)
{
    ResultParse parse;
    // Saved again by an editor that marks UTF-8 files.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (bytes.empty()) {
        parse.problem = "empty file";
        return parse;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        parse.problem = "binary data, not a result file";
        return parse;
    }

    ResultReport report;
    std::string& text = outside != nullptr ? *outside : report.text;
    LineFeedsInto(bytes, true, text);
    LayoutReader reader(text);

    const std::size_t dateEnd = text.find('\n');
    report.dateLine = text.substr(0, dateEnd);
    report.sortableDate = SortableDate(report.dateLine);
    if (report.sortableDate.empty()) {
        parse.problem = "not a result file: it does not begin with the date of a report";
        return parse;
    }
    reader.Literal(report.dateLine, "the date");

    std::string actions;
    std::string costs;
    const bool header = reader.Literal("\n\n", "the trainee's name") &&
                        reader.Line("NAME:  ", "the trainee's name", report.traineeName) &&
                        reader.Line("NUMBER:  ", "the student number", report.studentNumber) &&
                        reader.Line("SCENARIO FILENAME:  ", "the scenario file name", report.scenarioFileName) &&
                        reader.Line("NUMBER OF ACTIONS:  ", "the number of actions", actions) &&
                        reader.Line("ACCUMULATED COSTS:   $ ", "the accumulated costs", costs) &&
                        reader.Literal("\n", "the preliminary diagnosis");
    if (!header) {
        parse.problem = reader.Problem();
        return parse;
    }
    if (!Number(actions, report.actionCount) || !Number(costs, report.totalCost)) {
        parse.problem = "not a result file: the number of actions or the costs are no whole numbers";
        return parse;
    }

    struct Block {
        const char* heading;
        const char* what;
        std::string* text;
    };
    const std::array<Block, 6> blocks = {{
        {"PRELIMINARY DIAGNOSIS: ", "the preliminary diagnosis", &report.preliminaryDiagnosis},
        {"PRELIMINARY JUSTIFICATION:  ", "the preliminary justification", &report.preliminaryJustification},
        {"PRELIMINARY RECOMMENDATION:  ", "the preliminary recommendation", &report.preliminaryRecommendation},
        {"FINAL DIAGNOSIS: ", "the final diagnosis", &report.finalDiagnosis},
        {"FINAL JUSTIFICATION:  ", "the final justification", &report.finalJustification},
        {"FINAL RECOMMENDATION:  ", "the final recommendation", &report.finalRecommendation},
    }};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string_view next = i + 1 < blocks.size() ? blocks[i + 1].heading : "SOLUTION AND FEEDBACK";
        const char* nextWhat = i + 1 < blocks.size() ? blocks[i + 1].what : "the solution and feedback";
        std::string_view value;
        if (!reader.Literal(blocks[i].heading, blocks[i].what) || !reader.Literal("\n\n", blocks[i].what) ||
            !reader.UntilHeading(next, nextWhat, value)) {
            parse.problem = reader.Problem();
            return parse;
        }
        if (outside == nullptr)
            blocks[i].text->assign(value);
        else if (blocks[i].text == &report.finalDiagnosis)
            report.finalDiagnosis = FirstLineWithText(value);
    }

    const std::string_view feedback = std::string_view(text).substr(reader.Position());
    if (feedback.substr(0, kFeedbackStart.size()) != kFeedbackStart ||
        feedback.find("POINTS TO NOTE") == std::string_view::npos) {
        reader.Fail(true, "the points to note");
        parse.problem = reader.Problem();
        return parse;
    }
    if (outside == nullptr)
        report.feedbackStart = reader.Position();
    else
        *feedbackStart = reader.Position();
    parse.report = std::move(report);
    return parse;
}

}  // namespace

ResultParse ParseResultReport(std::string_view bytes)
{
    return ParseReport(bytes, nullptr, nullptr);
}

ResultParse ParseResultSummary(std::string_view bytes, std::string& text, std::size_t& feedbackStart)
{
    return ParseReport(bytes, &text, &feedbackStart);
}

namespace {

ResultParse ReadAndParse(const std::string& path, FileStamp* stamp, std::string* summaryText,
                         std::size_t* feedbackStart)
{
    ResultParse parse;
    // One buffer for every file read on the thread: a class of thousands
    // would otherwise take and give back a block per file.
    thread_local std::string bytes;
    if (ReadRegularFile(path, bytes, parse.problem, stamp))
        parse = ParseReport(bytes, summaryText, feedbackStart);
    if (bytes.capacity() > (std::size_t{1} << 20))
        std::string().swap(bytes);
    return parse;
}

}  // namespace

ResultParse ReadResultFile(const std::string& path, FileStamp* stamp)
{
    return ReadAndParse(path, stamp, nullptr, nullptr);
}

ResultParse ReadResultSummary(const std::string& path, FileStamp* stamp, std::string& text,
                              std::size_t& feedbackStart)
{
    return ReadAndParse(path, stamp, &text, &feedbackStart);
}

}  // namespace quil
