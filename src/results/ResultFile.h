#pragma once
// Reading a saved results report back: the fixed layout that the report
// writer produces, taken apart into its fields. Only reads.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

// No real report comes near this; a bigger file is refused unread.
inline constexpr std::size_t kResultFileLimit = std::size_t{16} << 20;

struct ResultReport {
    std::string dateLine;   // as written: "Tue Mar 05 02:09:07 2024"
    std::string sortableDate;  // "2024-03-05 02:09:07"
    std::string traineeName;
    std::string studentNumber;
    std::string scenarioFileName;
    int actionCount = 0;
    int totalCost = 0;
    std::string preliminaryDiagnosis;
    std::string preliminaryJustification;
    std::string preliminaryRecommendation;
    std::string finalDiagnosis;
    std::string finalJustification;
    std::string finalRecommendation;
    std::string text;  // the whole report with line feeds for CR LF
    std::size_t feedbackStart = 0;

    // The solution and feedback section, from "SOLUTION AND FEEDBACK".
    std::string_view Feedback() const { return std::string_view(text).substr(feedbackStart); }
};

struct ResultParse {
    std::optional<ResultReport> report;
    std::string problem;  // why it is not a result, when report is empty
};

// Texts are kept as their bytes, except that every line break is a line
// feed.
ResultParse ParseResultReport(std::string_view bytes);

// A file's modification time (nanoseconds) and size when it was opened.
struct FileStamp {
    std::int64_t modified = -1;
    std::int64_t size = -1;
};

// The summary a class table shows: no texts but the final diagnosis's first
// line with text. The whole text with line feeds goes to text, a buffer the
// caller keeps for the next report, and feedbackStart tells where in it the
// solution and feedback start; the report's own text stays empty.
ResultParse ParseResultSummary(std::string_view bytes, std::string& text, std::size_t& feedbackStart);

// Reads a file by name, read-only, and parses it. Files over the limit,
// unreadable or not regular files are refused with the reason. The stamp,
// if asked for, is that of the file read.
ResultParse ReadResultFile(const std::string& path, FileStamp* stamp = nullptr);
ResultParse ReadResultSummary(const std::string& path, FileStamp* stamp, std::string& text,
                              std::size_t& feedbackStart);

// Every line break (CR LF, a lone CR, a lone LF) as one line feed, as the
// report writer counts them. Files of earlier versions wrote a stored CR LF
// as CR CR LF; with earlierFile that counts as one break too (the writer
// never puts a CR that no LF follows).
std::string LineFeedsOnly(std::string_view text, bool earlierFile = false);

// The first line of a text, without its line break.
std::string FirstLine(std::string_view text);

// The first line that holds more than blanks, or empty.
std::string FirstLineWithText(std::string_view text);

}  // namespace quil
