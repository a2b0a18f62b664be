#pragma once
// The class table for the window: one row per result, and the proxy that
// sorts it by any column and filters it by case and by a search text.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

#include "results/ClassResults.h"

namespace quil {

// The columns shown; the CSV adds the missed clues and the file.
inline constexpr int kShownColumns = ClassTableColumns::Clues + 1;

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit ClassTableModel(QObject* parent = nullptr);

    void SetResults(std::vector<ClassResult> results);
    const std::vector<ClassResult>& Results() const { return results_; }
    const ClassResult& At(int row) const { return results_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<ClassResult> results_;
};

class ClassFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ClassFilterModel(QObject* parent = nullptr);

    // An empty case shows every case.
    void SetCase(const QString& casePhrase);
    void SetSearchText(const QString& text);
    const QString& Case() const { return case_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString case_;
    QString search_;
};

}  // namespace quil
