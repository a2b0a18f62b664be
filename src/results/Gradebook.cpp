// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/Gradebook.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "results/MarkBook.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace {

// Turns a class's results into a table of trainees by cases and writes that table out as cell text
// or as CSV. BuildGradebook puts each result in the cell of its trainee and case, and Earlier, by
// date and then by file, decides which attempt is the latest. GradebookCellText and GradebookCsv
// only read the finished table, the latter through Figure. The cells hold pointers to the caller's
// results, so the results must outlive the table.
bool Earlier(const ClassResult* a, const ClassResult* b)
{
    return std::tie(a->report.sortableDate, a->file) < std::tie(b->report.sortableDate, b->file);
}

std::string Figure(const GradebookCell& cell, int column, const MarkBook* marks)
{
    if (cell.latest == nullptr)
        return {};
    // A negative column asks for the number of attempts: the latest plus the earlier ones, so two
    // earlier ones give 3.
    if (column < 0)
        return std::to_string(cell.earlier.size() + 1);
    return ClassCell(*cell.latest, column, marks);
}

}  // namespace

Gradebook BuildGradebook(const std::vector<const ClassResult*>& results)
{
    Gradebook book;
    std::map<std::string, std::size_t> caseColumn;
    // The zeros only hold the place. Rows are made with one cell per case, so the cases must be
    // complete before the first row is.
    for (const ClassResult* result : results)
        caseColumn.emplace(DecodeText(result->casePhrase), 0);
    // The map runs in phrase order, so results for B, A and B again give A column 0 and B column
    // 1.
    for (auto& [phrase, column] : caseColumn) {
        column = book.cases.size();
        book.cases.push_back(phrase);
    }
    std::map<std::string, std::size_t> rowOf;
    for (const ClassResult* result : results) {
        // The row count is taken before the row is added, so it is the new row's index; for a
        // known trainee the stored index stays.
        auto [it, added] = rowOf.emplace(TraineeKey(*result), book.rows.size());
        if (added)
            book.rows.push_back({DecodeText(result->report.studentNumber), DecodeText(result->report.traineeName),
                                 std::vector<GradebookCell>(book.cases.size())});
        // Taken only after the push_back above, which may move the rows.
        GradebookRow& row = book.rows[it->second];
        // The name of the latest report stands for the trainee.
        GradebookCell& cell = row.cells[caseColumn[DecodeText(result->casePhrase)]];
        // Attempts dated 1, 3 and 2 go like this: 3 pushes 1 into the earlier ones, 2 goes
        // straight there, and 3 stays the latest.
        if (cell.latest == nullptr) {
            cell.latest = result;
        } else if (Earlier(cell.latest, result)) {
            cell.earlier.push_back(cell.latest);
            cell.latest = result;
        } else {
            cell.earlier.push_back(result);
        }
        std::sort(cell.earlier.begin(), cell.earlier.end(), Earlier);
    }
    // The latest attempt of each case is enough to compare, as no earlier one in the same cell can
    // be newer.
    for (GradebookRow& row : book.rows) {
        const ClassResult* newest = nullptr;
        for (const GradebookCell& cell : row.cells)
            if (cell.latest != nullptr && (newest == nullptr || Earlier(newest, cell.latest)))
                newest = cell.latest;
        if (newest != nullptr)
            row.name = DecodeText(newest->report.traineeName);
    }
    // Done last: the name breaks ties, so it must be settled, and rowOf's indexes no longer hold
    // afterwards. Numbers compare as text, so "10" comes before "9".
    std::sort(book.rows.begin(), book.rows.end(), [](const GradebookRow& a, const GradebookRow& b) {
        return std::tie(a.number, a.name) < std::tie(b.number, b.name);
    });
    return book;
}

std::string GradebookCellText(const GradebookCell& cell, const MarkBook* marks)
{
    if (cell.latest == nullptr)
        return {};
    const ClassResult& result = *cell.latest;
    std::string text;
    if (result.grade.Charted())
        text = std::to_string(result.grade.expectedObtained) + " of " + std::to_string(result.grade.expectedOf) +
               " expected";
    else
        text = ClassCell(result, ClassTableColumns::ExpectedClues);
    // The sign becomes a word: -12 reads "$ 12 under route", and 0 reads "$ 0 over route".
    if (const std::optional<int> over = result.grade.costOverRoute)
        text += *over >= 0 ? " · $ " + std::to_string(*over) + " over route"
                           : " · $ " + std::to_string(-*over) + " under route";
    if (const Mark* mark = marks != nullptr ? marks->Find(result) : nullptr; mark && mark->mark != DiagnosisMark::None)
        text += std::string(" · ") + MarkText(mark->mark);
    if (!cell.earlier.empty())
        text += " · " + std::to_string(cell.earlier.size() + 1) + " attempts";
    return text;
}

std::string GradebookCsv(const Gradebook& book, CsvReader reader, const MarkBook* marks)
{
    struct Part {
        const char* title;
        int column;  // -1: the attempts
    };
    // The heading and the rows both walk this list, which keeps them in step: three cases give 2 +
    // 3 * 6 = 20 columns.
    const Part parts[] = {{"Expected clues", ClassTableColumns::ExpectedClues},
                          {"Expected of", ClassTableColumns::ExpectedOf},
                          {"Cost over route", ClassTableColumns::CostOverRoute},
                          {"Unneeded tests", ClassTableColumns::UnneededTests},
                          {"Mark", ClassTableColumns::Mark},
                          {"Attempts", -1}};
    const auto cell = [reader](const std::string& text, bool count) {
        // A count such as "-12" must reach a spreadsheet as a number, so it skips the guard that
        // other text starting with a minus gets.
        const bool number = count && !text.empty() &&
                            text.find_first_not_of("0123456789", text[0] == '-' ? 1 : 0) == std::string::npos;
        return CsvField(reader == CsvReader::Spreadsheet && !number ? GuardedForSpreadsheet(text) : text);
    };
    std::string csv = "Student number,Trainee";
    for (const std::string& phrase : book.cases)
        for (const Part& part : parts)
            csv += "," + cell(phrase + ": " + part.title, false);
    csv += "\r\n";
    for (const GradebookRow& row : book.rows) {
        // Passed as text even when it is all digits, so the guard applies to student numbers too.
        csv += cell(row.number, false) + "," + cell(row.name, false);
        for (const GradebookCell& entry : row.cells)
            for (const Part& part : parts)
                csv += "," + cell(Figure(entry, part.column, marks), part.column != ClassTableColumns::Mark);
        csv += "\r\n";
    }
    return csv;
}

}  // namespace quil
