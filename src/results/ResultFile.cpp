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

#include "files/FileBytes.h"

namespace quil {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr std::string_view kFeedbackStart = "SOLUTION AND FEEDBACK\n\nTHE SOLUTION IS:\n\n";

// One open, one size and the reads; devices and pipes are refused before
// anything is read from them.
bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& problem)
{
    const int descriptor = OpenRegularFileDescriptor(path, &problem);
    if (descriptor < 0) {
        if (problem != "not a regular file")
            problem = "cannot be read: " + problem;
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(descriptor, &info) == 0;
    if (!ok) {
        problem = std::string("cannot be read: ") + std::strerror(errno);
    } else if (static_cast<std::uint64_t>(info.st_size) > kResultFileLimit) {
        problem = "too large for a result file (" + std::to_string(info.st_size >> 20) + " MB)";
        ok = false;
    }
    if (ok) {
        // One byte over the limit tells a file that grew since it was measured.
        bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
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
            const ssize_t got = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                problem = std::string("cannot be read: ") + std::strerror(errno);
                ok = false;
            } else if (got == 0) {
                break;
            } else {
                filled += static_cast<std::size_t>(got);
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
    std::array<char, 80> sortable{};
    std::snprintf(sortable.data(), sortable.size(), "%04d-%02d-%02d %02d:%02d:%02d", year, month + 1, day, hour,
                  minute, second);
    return sortable.data();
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
    bool UntilHeading(const std::string& heading, const char* what, std::string& value)
    {
        const std::size_t end = text_.find("\n\n" + heading + "\n\n", position_);
        if (end == std::string_view::npos) {
            Fail(true, what);
            return false;
        }
        value.assign(text_.substr(position_, end - position_));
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

std::string LineFeedsOnly(std::string_view text, bool earlierFile)
{
    std::string converted;
    converted.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', from)) {
        converted.append(text.substr(from, at - from));
        converted += '\n';
        from = at + 1;
        if (earlierFile && text.substr(from, 2) == "\r\n")
            from += 2;
        else if (from < text.size() && text[from] == '\n')
            ++from;
    }
    converted.append(text.substr(from));
    return converted;
}

std::string FirstLine(std::string_view text)
{
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::string FirstLineWithText(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(" \t\f\v") != std::string_view::npos)
            return std::string(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return {};
}

ResultParse ParseResultReport(std::string_view bytes)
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
    report.text = LineFeedsOnly(bytes, true);
    LayoutReader reader(report.text);

    const std::size_t dateEnd = report.text.find('\n');
    report.dateLine = report.text.substr(0, dateEnd);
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
        const std::string next = i + 1 < blocks.size() ? blocks[i + 1].heading : "SOLUTION AND FEEDBACK";
        const char* nextWhat = i + 1 < blocks.size() ? blocks[i + 1].what : "the solution and feedback";
        if (!reader.Literal(blocks[i].heading, blocks[i].what) || !reader.Literal("\n\n", blocks[i].what) ||
            !reader.UntilHeading(next, nextWhat, *blocks[i].text)) {
            parse.problem = reader.Problem();
            return parse;
        }
    }

    report.feedbackStart = reader.Position();
    if (report.Feedback().substr(0, kFeedbackStart.size()) != kFeedbackStart ||
        report.Feedback().find("POINTS TO NOTE") == std::string_view::npos) {
        reader.Fail(true, "the points to note");
        parse.problem = reader.Problem();
        return parse;
    }
    parse.report = std::move(report);
    return parse;
}

ResultParse ReadResultFile(const std::string& path)
{
    ResultParse parse;
    // One buffer for every file read on the thread: a class of thousands
    // would otherwise take and give back a block per file.
    thread_local std::string bytes;
    if (!ReadRegularFile(path, bytes, parse.problem)) {
        if (bytes.capacity() > (std::size_t{1} << 20))
            std::string().swap(bytes);
        return parse;
    }
    parse = ParseResultReport(bytes);
    if (bytes.capacity() > (std::size_t{1} << 20))
        std::string().swap(bytes);
    return parse;
}

}  // namespace quil
