// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassTableModel.h"

#include <QHeaderView>
#include <QSet>
#include <algorithm>
#include <set>

#include "results/MarkBook.h"

namespace quil {

// Holds a class's results as table rows, filters and sorts them, and measures column widths. The
// model keeps each result behind a shared pointer, with its counts ready and a map from file name
// to row. Sorting asks the model for a row's place in a column; the places, and the text keys
// behind them, are made on first use. They are taken for current when their number equals the
// number of rows, so a change that keeps that number must drop them explicitly. The filter reads
// cells straight from the model, not through roles.
ClassTableModel::ClassTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ClassTableModel::Fill(Row& row) const
{
    // Bit n of the mask says that column n has a count here; counts in columns 2 and 5 give 4 + 32
    // = 36. A number whose bit is clear must not be read, since it isn't set here.
    row.numeric = 0;
    for (int column = 0; column < kShownColumns; ++column) {
        if (!IsCountColumn(column))
            continue;
        int value = 0;
        if (ClassCount(*row.result, column, value)) {
            row.numbers[column] = value;
            row.numeric |= 1u << column;
        }
    }
}

// An emptied list no longer matches the row count, which is what makes CompareText and Rank build
// it again. Shrinking asks for the memory back too, as clear alone keeps it.
void ClassTableModel::ForgetKeys() const
{
    for (std::vector<QString>& keys : textKeys_) {
        keys.clear();
        keys.shrink_to_fit();
    }
    for (std::vector<std::string>& keys : asciiKeys_) {
        keys.clear();
        keys.shrink_to_fit();
    }
    for (std::vector<std::uint32_t>& ranks : ranks_) {
        ranks.clear();
        ranks.shrink_to_fit();
    }
}

void ClassTableModel::SetResults(std::vector<ClassResult> results)
{
    std::vector<std::shared_ptr<const ClassResult>> shared;
    shared.reserve(results.size());
    for (ClassResult& result : results)
        shared.push_back(std::make_shared<const ClassResult>(std::move(result)));
    SetResults(std::move(shared));
}

void ClassTableModel::SetResults(std::vector<std::shared_ptr<const ClassResult>> results)
{
    beginResetModel();
    ForgetKeys();
    rows_.clear();
    rows_.reserve(results.size());
    // The keys view the file name inside each result. A result stays where it is on the heap when
    // rows_ grows or a row moves, so a view holds as long as its row keeps that result.
    rowOf_.clear();
    for (std::shared_ptr<const ClassResult>& result : results) {
        Row row;
        row.result = std::move(result);
        Fill(row);
        // The reader gives them in path order: each goes at the end.
        rowOf_.emplace_hint(rowOf_.end(), row.result->file, static_cast<int>(rows_.size()));
        rows_.push_back(std::move(row));
    }
    endResetModel();
}

// Brings the table up to date without a reset, so that views can follow row by row: removals
// first, then changes, then additions at the end. A listed file that the table or results lacks is
// passed over.
void ClassTableModel::Apply(const std::map<std::string, std::shared_ptr<ClassResult>>& results,
                            const std::vector<std::string>& removed, const std::vector<std::string>& added,
                            const std::vector<std::string>& changed)
{
    ForgetKeys();
    // Removed from the bottom up, so that each row number stays right.
    std::vector<int> gone;
    for (const std::string& file : removed)
        if (const int row = RowOf(file); row >= 0)
            gone.push_back(row);
    std::sort(gone.rbegin(), gone.rend());
    for (const int row : gone) {
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }
    if (!gone.empty()) {
        // Rows below a removed one have moved up, so the map is made anew before RowOf is asked
        // about changed and added files.
        rowOf_.clear();
        for (std::size_t i = 0; i < rows_.size(); ++i)
            rowOf_[rows_[i].result->file] = static_cast<int>(i);
    }
    // Every changed row is updated before the proxy is told of any, so that
    // the keys it sorts them in by are made once, from rows all current.
    std::vector<int> updated;
    for (const std::string& file : changed) {
        const int row = RowOf(file);
        auto it = results.find(file);
        if (row < 0 || it == results.end())
            continue;
        // The key views the old result's name, which goes with it.
        rowOf_.erase(file);
        rows_[static_cast<std::size_t>(row)].result = it->second;
        rowOf_[it->second->file] = row;
        Fill(rows_[static_cast<std::size_t>(row)]);
        updated.push_back(row);
    }
    // Changes leave the row count as it was, so the size check wouldn't notice keys built since
    // the first call, while rows were being removed.
    ForgetKeys();
    for (const int row : updated)
        emit dataChanged(index(row, 0), index(row, kShownColumns - 1));
    // Gathered first because beginInsertRows needs the last row number before anything goes in: 10
    // rows and 3 new ones give 10 to 12. A file already in the table is left out.
    std::vector<std::shared_ptr<const ClassResult>> fresh;
    for (const std::string& file : added)
        if (auto it = results.find(file); it != results.end() && RowOf(file) < 0)
            fresh.push_back(it->second);
    if (!fresh.empty()) {
        const int first = Rows();
        beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
        for (std::shared_ptr<const ClassResult>& result : fresh) {
            Row row;
            row.result = std::move(result);
            Fill(row);
            rowOf_[row.result->file] = static_cast<int>(rows_.size());
            rows_.push_back(std::move(row));
        }
        endInsertRows();
    }
}

// The mark is read from the mark book, so the row isn't refilled and other columns keep their
// places. Clearing the ASCII keys is enough for the QString ones too, as CompareText makes both
// lists together.
void ClassTableModel::MarkChanged(int row)
{
    if (row < 0 || row >= Rows())
        return;
    asciiKeys_[ClassTableColumns::Mark].clear();
    ranks_[ClassTableColumns::Mark].clear();
    emit dataChanged(index(row, ClassTableColumns::Mark), index(row, ClassTableColumns::Mark));
}

int ClassTableModel::RowOf(std::string_view file) const
{
    auto it = rowOf_.find(file);
    return it != rowOf_.end() ? it->second : -1;
}

// In row order, and borrowed: a pointer dangles once the last share of its result is gone, which a
// reset or Apply can bring about.
std::vector<const ClassResult*> ClassTableModel::Results() const
{
    std::vector<const ClassResult*> results;
    results.reserve(rows_.size());
    for (const Row& row : rows_)
        results.push_back(row.result.get());
    return results;
}

QString ClassTableModel::Cell(int row, int column) const
{
    return QString::fromStdString(ClassCell(At(row), column, marks_));
}

// Compares two cells without regard to case, giving a value below, at or above zero. The first
// comparison makes keys for the whole column: ASCII text lowered in one list, other text as a
// QString in the other.
int ClassTableModel::CompareText(int left, int right, int column) const
{
    std::vector<std::string>& ascii = asciiKeys_[column];
    std::vector<QString>& other = textKeys_[column];
    if (ascii.size() != rows_.size()) {
        // Made from the cell's bytes: most names are ASCII and need no QString.
        ascii.assign(rows_.size(), std::string());
        other.assign(rows_.size(), QString());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            std::string key = ClassCell(*rows_[i].result, column, marks_);
            if (std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                for (char& c : key)
                    if (c >= 'A' && c <= 'Z')
                        c = static_cast<char>(c - 'A' + 'a');
                ascii[i] = std::move(key);
            } else {
                other[i] = QString::fromStdString(key);
            }
        }
    }
    const auto a = static_cast<std::size_t>(left);
    const auto b = static_cast<std::size_t>(right);
    // A null QString marks a row whose key is in the ASCII list. An empty cell counts as ASCII
    // too.
    const bool asciiA = other[a].isNull();
    const bool asciiB = other[b].isNull();
    // Folding ASCII is lowering it, so lowered keys compare as their bytes.
    if (asciiA && asciiB) {
        const int order = ascii[a].compare(ascii[b]);
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    // Reading the ASCII key as Latin-1 loses nothing, since its bytes are below 0x80.
    return QString::compare(asciiA ? QString::fromLatin1(ascii[a]) : other[a],
                            asciiB ? QString::fromLatin1(ascii[b]) : other[b], Qt::CaseInsensitive);
}

// Sorts the row numbers once per column and notes each row's place, so that the proxy compares two
// integers instead of two cells.
std::uint32_t ClassTableModel::Rank(int row, int column) const
{
    std::vector<std::uint32_t>& ranks = ranks_[column];
    if (ranks.size() != rows_.size()) {
        std::vector<std::uint32_t> order(rows_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<std::uint32_t>(i);
        // Numbers come before texts, the smaller first, then texts by CompareText. The row number
        // settles what is left, so no two rows tie and std::sort, which isn't stable, gives one
        // fixed order.
        const auto less = [this, column](std::uint32_t left, std::uint32_t right) {
            const Row& a = rows_[left];
            const Row& b = rows_[right];
            const bool numberA = (a.numeric & (1u << column)) != 0;
            const bool numberB = (b.numeric & (1u << column)) != 0;
            if (numberA && numberB && a.numbers[column] != b.numbers[column])
                return a.numbers[column] < b.numbers[column];
            if (numberA != numberB)
                return numberA;
            if (!numberA) {
                const int order = CompareText(static_cast<int>(left), static_cast<int>(right), column);
                if (order != 0)
                    return order < 0;
            }
            return left < right;
        };
        std::sort(order.begin(), order.end(), less);
        // Equal numbers share a place, so that a sort keeps their order from
        // the sort before, as the proxy's stable sort does.
        const auto equal = [this, column](std::uint32_t left, std::uint32_t right) {
            const Row& a = rows_[left];
            const Row& b = rows_[right];
            return (a.numeric & b.numeric & (1u << column)) != 0 && a.numbers[column] == b.numbers[column];
        };
        // Rows 0 to 3 holding 5, 3, 5 and a text sort as 1, 0, 2, 3. Row 1 gets place 0, rows 0
        // and 2 share place 1, and row 3 gets its position, 3. Equal texts don't share a place.
        ranks.assign(rows_.size(), 0);
        for (std::size_t i = 1; i < order.size(); ++i)
            ranks[order[i]] = equal(order[i - 1], order[i]) ? ranks[order[i - 1]] : static_cast<std::uint32_t>(i);
        // The places hold all the sort needs of the texts.
        std::vector<QString>().swap(textKeys_[column]);
        std::vector<std::string>().swap(asciiKeys_[column]);
    }
    return ranks[static_cast<std::size_t>(row)];
}

// Returns false and leaves value alone when the cell has no count, so that the caller can fall
// back to the text.
bool ClassTableModel::Number(int row, int column, double& value) const
{
    const Row& entry = rows_[static_cast<std::size_t>(row)];
    if ((entry.numeric & (1u << column)) == 0)
        return false;
    value = entry.numbers[column];
    return true;
}

int ClassTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int ClassTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kShownColumns;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Rows() || index.column() >= kShownColumns)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Cell(index.row(), column);
    // Counts go out as numbers, so that 9 sorts before 10; as text, 10 would come first.
    case SortRole: {
        double value = 0;
        if (Number(index.row(), column, value))
            return value;
        return Cell(index.row(), column);
    }
    case Qt::TextAlignmentRole:
        if (IsCountColumn(column))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ToolTipRole: {
        const ClassResult& result = At(index.row());
        if (column == ClassTableColumns::Trainee)
            return QString::fromStdString(ClassCell(result, ClassTableColumns::File));
        // Rests on the order of the column numbers: columns from ExpectedClues on show the grade's
        // note. The unneeded tests are listed only when there is no note.
        if (column >= ClassTableColumns::ExpectedClues) {
            const QString note = QString::fromStdString(GradeNote(result));
            const QString unneeded = QString::fromStdString(ClassCell(result, ClassTableColumns::UnneededDone));
            if (!note.isEmpty())
                return note;
            if (column == ClassTableColumns::UnneededTests || column == ClassTableColumns::UnneededCost)
                return unneeded.isEmpty() ? tr("No unneeded test") : tr("Unneeded: %1").arg(unneeded);
        }
        return {};
    }
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < kShownColumns)
        return QString::fromUtf8(ClassColumnTitle(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

ClassFilterModel::ClassFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(ClassTableModel::SortRole);
    // Makes the proxy filter and sort again by itself when the model reports a change, as Apply
    // and MarkChanged do.
    setDynamicSortFilter(true);
}

void ClassFilterModel::SetCase(const QString& casePhrase)
{
    case_ = casePhrase;
    invalidateFilter();
}

void ClassFilterModel::SetSearchText(const QString& text)
{
    // Trimmed, so a search of blanks alone is empty and hides nothing.
    search_ = text.trimmed();
    invalidateFilter();
}

void ClassFilterModel::SetDateRange(const QDate& from, const QDate& to)
{
    // The bounds are ISO text because they are compared with sortableDate as strings, and year,
    // month, day in that order sorts by time. An invalid date leaves its side open. The 99 after
    // the last day sorts above an hour such as 14.
    from_ = from.isValid() ? from.toString(Qt::ISODate) : QString();
    // The whole last day counts.
    to_ = to.isValid() ? to.toString(Qt::ISODate) + " 99" : QString();
    invalidateFilter();
}

void ClassFilterModel::SetShowEarlierAttempts(bool show)
{
    earlier_ = show;
    invalidateFilter();
}

bool ClassFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const ClassTableModel* table = table_;
    if (table == nullptr || sourceParent.isValid())
        return true;
    // Only this test looks at the attempt; AcceptsAnyAttempt applies the case, the dates and the
    // search whether or not earlier attempts are shown.
    if (!earlier_ && !table->At(sourceRow).Latest())
        return false;
    return AcceptsAnyAttempt(sourceRow);
}

bool ClassFilterModel::AcceptsAnyAttempt(int sourceRow) const
{
    const ClassTableModel* table = table_;
    if (table == nullptr)
        return true;
    if (!case_.isEmpty() && table->Cell(sourceRow, ClassTableColumns::Case) != case_)
        return false;
    if (!from_.isEmpty() || !to_.isEmpty()) {
        const QString date = QString::fromStdString(table->At(sourceRow).report.sortableDate);
        if ((!from_.isEmpty() && date < from_) || (!to_.isEmpty() && date > to_))
            return false;
    }
    if (search_.isEmpty())
        return true;
    // The search finds a trainee, a number, a diagnosis, a mark or a missed clue.
    for (int column : {ClassTableColumns::Trainee, ClassTableColumns::Number, ClassTableColumns::Case,
                       ClassTableColumns::FinalDiagnosis, ClassTableColumns::Mark, ClassTableColumns::MissedExpected})
        if (table->Cell(sourceRow, column).contains(search_, Qt::CaseInsensitive))
            return true;
    return false;
}

void ClassFilterModel::setSourceModel(QAbstractItemModel* model)
{
    // Set before the base call, so that filtering done during it sees the new table. Another kind
    // of model gives null; the filter then accepts each row and sorting falls to the base class.
    table_ = qobject_cast<const ClassTableModel*>(model);
    QSortFilterProxyModel::setSourceModel(model);
}

// By each row's place in the column, worked out once for all rows.
bool ClassFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (table_ == nullptr)
        return QSortFilterProxyModel::lessThan(left, right);
    const int column = left.column();
    return table_->Rank(left.row(), column) < table_->Rank(right.row(), column);
}

// Measures each distinct text once, so a long column of repeated values needs few calls to the
// delegate.
int ClassTableView::sizeHintForColumn(int column) const
{
    const QAbstractItemModel* shown = model();
    if (shown == nullptr)
        return -1;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int rows = shown->rowCount(rootIndex());
    // The most rows to look at; zero or less means no limit here. With 1000, a table of 1500 rows
    // and row 900 at the top, 600 are taken going down and then 400 going up.
    const int most = horizontalHeader()->resizeContentsPrecision();
    // From the first row shown down, then up, as a plain view takes them.
    const int top = std::clamp(verticalHeader()->visualIndexAt(0), 0, std::max(rows - 1, 0));
    QSet<QString> measured;
    int hint = 0;
    int taken = 0;
    const auto measure = [&](int visual) {
        const int row = verticalHeader()->logicalIndex(visual);
        if (isRowHidden(row))
            return;
        // Counted before the check for repeats: a repeated text uses up the limit, while a hidden
        // row doesn't.
        ++taken;
        const QModelIndex index = shown->index(row, column, rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (measured.contains(text))
            return;
        measured.insert(text);
        hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
    };
    for (int visual = top; visual < rows && (most <= 0 || taken < most); ++visual)
        measure(visual);
    for (int visual = top - 1; visual >= 0 && (most <= 0 || taken < most); --visual)
        measure(visual);
    // One pixel more for the grid line.
    return showGrid() ? hint + 1 : hint;
}

}  // namespace quil
