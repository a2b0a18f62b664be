#pragma once
// One case of the class: its results, the spread of actions and costs, and
// the chart of cost against clues obtained.

#include <QString>
#include <QStringList>
#include <vector>

#include "results/ClassResults.h"

QT_BEGIN_NAMESPACE
class QChart;
class QPrinter;
QT_END_NAMESPACE

namespace quil {

struct CaseSummary {
    QString casePhrase;
    std::vector<const ClassResult*> results;
    int charted = 0;  // results with their scenario, one chart point each
    int clueCount = 0;  // the most clues any charted result has
    Spread actions;
    Spread costs;
};

// Grouped by case in the order of their phrases.
std::vector<CaseSummary> SummariseCases(const std::vector<ClassResult>& results);

// "5 results · actions: mean 12.4, spread ±3.1 (8 to 17) · costs: ..."
QString SpreadText(const CaseSummary& summary);

// A new chart of cost against clues obtained, one point per trainee.
QChart* MakeCaseChart(const CaseSummary& summary);

// The class summary as pages: per case its chart, spread and trainees,
// then the files that could not be read. False when printing failed.
bool PrintClassSummary(QPrinter& printer, const std::vector<CaseSummary>& cases, const QString& folder,
                       const std::vector<UnreadFile>& unread);

}  // namespace quil
