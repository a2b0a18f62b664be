// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class table for the window: one row per result, the proxy that sorts
// it by any column and filters it by case, search text, date range and
// attempt, and the view that shows it.

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <memory>
#include <vector>

#include "results/ClassResults.h"

namespace quil {

class MarkBook;

// The columns shown; the CSV adds the unneeded tests' names, the note, the
// mark's comment and the file.
inline constexpr int kShownColumns = ClassTableColumns::MissedExpected + 1;

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a column sorts by: a number where the cell is one, the shown text
    // otherwise (compared without case by the proxy).
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit ClassTableModel(QObject* parent = nullptr);

    void SetMarks(const MarkBook* marks) { marks_ = marks; }
    void SetResults(std::vector<ClassResult> results);
    void SetResults(std::vector<std::shared_ptr<const ClassResult>> results);
    // The rows of these files taken from the reader: new ones added, known
    // ones told as changed, the others removed. Selection and sort survive.
    void Apply(const std::map<std::string, std::shared_ptr<ClassResult>>& results,
               const std::vector<std::string>& removed, const std::vector<std::string>& added,
               const std::vector<std::string>& changed);
    // The mark of a row was changed in the book.
    void MarkChanged(int row);

    int Rows() const { return static_cast<int>(rows_.size()); }
    const ClassResult& At(int row) const { return *rows_.at(static_cast<std::size_t>(row)).result; }
    int RowOf(std::string_view file) const;
    std::vector<const ClassResult*> Results() const;

    // Made when asked: only the rows on screen are ever painted.
    QString Cell(int row, int column) const;
    // The sort value of a count column; text columns give none.
    bool Number(int row, int column, double& value) const;
    // Two rows' texts in a column compared without case, as QString::compare
    // does, by keys made for the whole column the first time it is sorted by
    // and kept until the rows change. A text all in ASCII is kept lowered as
    // bytes, so that two such compare without folding each character again.
    int CompareText(int left, int right, int column) const;
    // Each row's place in a column's ascending order (numbers ahead of the
    // words in their place, texts as CompareText, then by row), worked out
    // once for the whole column the first time it is sorted by, so that the
    // proxy's sort compares two integers.
    std::uint32_t Rank(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        std::shared_ptr<const ClassResult> result;
        std::int32_t numbers[kShownColumns] = {};
        std::uint32_t numeric = 0;  // a bit per column whose cell is a number
    };
    void Fill(Row& row) const;
    void ForgetKeys() const;

    std::vector<Row> rows_;
    // By the file name each row's result holds.
    std::map<std::string_view, int> rowOf_;
    // Per row, a text all in ASCII lowered, or else the text itself (and
    // the lowered one empty).
    mutable std::vector<std::string> asciiKeys_[kShownColumns];
    mutable std::vector<QString> textKeys_[kShownColumns];
    mutable std::vector<std::uint32_t> ranks_[kShownColumns];
    const MarkBook* marks_ = nullptr;
};

class ClassFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ClassFilterModel(QObject* parent = nullptr);

    // An empty case shows every case.
    void SetCase(const QString& casePhrase);
    void SetSearchText(const QString& text);
    // Null dates leave that end open.
    void SetDateRange(const QDate& from, const QDate& to);
    // Otherwise only each trainee's latest attempt on a case.
    void SetShowEarlierAttempts(bool show);
    const QString& Case() const { return case_; }
    bool ShowsEarlierAttempts() const { return earlier_; }

    // Whether the row passes the case, search and date filters, whatever
    // attempt it is (the gradebook counts the earlier ones).
    bool AcceptsAnyAttempt(int sourceRow) const;

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const ClassTableModel* table_ = nullptr;
    QString case_;
    QString search_;
    QString from_;
    QString to_;
    bool earlier_ = false;
};

// Sized to its contents as a plain table view is, from as many rows as the
// header's precision, but each distinct text of a column measured once: most
// columns of a class hold a few values ("1", the case, "route not known"),
// and measuring a text costs far more than reading it.
class ClassTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    int sizeHintForColumn(int column) const override;
};

}  // namespace quil
