// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class as a gradebook: one row per trainee, one column per case, each
// cell the latest attempt with the earlier ones counted.

#include <string>
#include <vector>

#include "results/ClassResults.h"

namespace quil {

class MarkBook;

struct GradebookCell {
    const ClassResult* latest = nullptr;  // null: the trainee has no result for the case
    std::vector<const ClassResult*> earlier;  // by date
};

struct GradebookRow {
    std::string number;
    std::string name;
    std::vector<GradebookCell> cells;  // one per case
};

struct Gradebook {
    std::vector<std::string> cases;  // case phrases, sorted
    std::vector<GradebookRow> rows;  // by number, then name
};

// Trainees are told apart by their student number, or by name when a
// report has none.
Gradebook BuildGradebook(const std::vector<const ClassResult*>& results);

// The cell's figures in one line: "4 of 5 expected · $ 12 over route · 2 attempts".
std::string GradebookCellText(const GradebookCell& cell, const MarkBook* marks = nullptr);

// For a learning-management system: "Student number", "Trainee", then per
// case "CASE: Expected clues", "CASE: Expected of", "CASE: Cost over
// route", "CASE: Unneeded tests", "CASE: Mark", "CASE: Attempts"; one row
// per trainee.
std::string GradebookCsv(const Gradebook& book, CsvReader reader, const MarkBook* marks = nullptr);

}  // namespace quil
