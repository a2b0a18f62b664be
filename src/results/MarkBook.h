// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tutor's marks of the trainees' final diagnoses, kept in a file of the
// tutor's own: a result file is never changed and the class folder never
// written. A mark belongs to one report, known by its trainee, case and
// date, so it stays with the report when the class folder is moved.

#include <map>
#include <optional>
#include <string>

namespace quil {

struct ClassResult;

enum class DiagnosisMark { None, Right, PartlyRight, Wrong };

// "right", "partly right", "wrong"; empty for none.
const char* MarkText(DiagnosisMark mark);
std::optional<DiagnosisMark> MarkFromText(const std::string& text);

struct Mark {
    DiagnosisMark mark = DiagnosisMark::None;
    std::string comment;

    bool Empty() const { return mark == DiagnosisMark::None && comment.empty(); }
};

std::string MarkKey(const ClassResult& result);

class MarkBook {
public:
    const Mark* Find(const ClassResult& result) const;
    // An empty mark removes the entry.
    void Set(const ClassResult& result, const Mark& mark);
    std::size_t Size() const { return marks_.size(); }

    // A heading line, then one line per mark: the key's fields, the mark and
    // the comment, separated by tabs, with tabs, line breaks and backslashes
    // written as escapes.
    std::string Format() const;
    // Null with the reason when the text is no marks file.
    static std::optional<MarkBook> Parse(const std::string& text, std::string& problem);

    // A missing file is an empty book; a file that cannot be read is an
    // error. Saving writes beside the file and renames it into place.
    static std::optional<MarkBook> Load(const std::string& path, std::string& problem);
    bool Save(const std::string& path, std::string& problem) const;

private:
    std::map<std::string, Mark> marks_;
};

}  // namespace quil
