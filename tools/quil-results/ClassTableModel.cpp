#include "ClassTableModel.h"

namespace quil {

namespace {

QString Cell(const ClassResult& result, int column)
{
    return QString::fromStdString(ClassCell(result, column));
}

}  // namespace

ClassTableModel::ClassTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ClassTableModel::SetResults(std::vector<ClassResult> results)
{
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(results_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kShownColumns;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kShownColumns)
        return {};
    const ClassResult& result = At(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Cell(result, column);
    case SortRole:
        // Numbers as numbers; clues by share obtained, results without
        // their scenario last.
        if (column == ClassTableColumns::Actions)
            return result.report.actionCount;
        if (column == ClassTableColumns::Cost)
            return result.report.totalCost;
        if (column == ClassTableColumns::Clues) {
            if (!result.HasClues() || result.clues.clues.empty())
                return -1.0;
            return static_cast<double>(result.clues.obtained) / static_cast<double>(result.clues.clues.size());
        }
        return Cell(result, column).toCaseFolded();
    case Qt::TextAlignmentRole:
        if (column == ClassTableColumns::Actions || column == ClassTableColumns::Cost)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ToolTipRole:
        if (column == ClassTableColumns::Clues && result.HasClues()) {
            const QString missed = QString::fromStdString(ClassCell(result, ClassTableColumns::MissedClues));
            return missed.isEmpty() ? tr("No clue missed") : tr("Missed: %1").arg(missed);
        }
        if (column == ClassTableColumns::Trainee)
            return Cell(result, ClassTableColumns::File);
        return {};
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
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void ClassFilterModel::SetCase(const QString& casePhrase)
{
    case_ = casePhrase;
    invalidateFilter();
}

void ClassFilterModel::SetSearchText(const QString& text)
{
    search_ = text.trimmed();
    invalidateFilter();
}

bool ClassFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* table = qobject_cast<const ClassTableModel*>(sourceModel());
    if (table == nullptr || sourceParent.isValid())
        return true;
    const ClassResult& result = table->At(sourceRow);
    if (!case_.isEmpty() && Cell(result, ClassTableColumns::Case) != case_)
        return false;
    if (search_.isEmpty())
        return true;
    // The search finds a trainee, a number, a diagnosis or a missed clue.
    for (int column = 0; column < ClassTableColumns::Count; ++column)
        if (column != ClassTableColumns::File && Cell(result, column).contains(search_, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace quil
