// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One case of the class: its results, the spread of actions and costs, and
// the chart of cost against the expected clues obtained; and the class
// summary on paper or as PDF.

#include <QString>
#include <QStringList>
#include <vector>

#include "results/ClassResults.h"

QT_BEGIN_NAMESPACE
class QChart;
class QPagedPaintDevice;
QT_END_NAMESPACE

namespace quil {

class MarkBook;

// Results that fall on one point of the chart, with the trainees' names.
struct ChartPoint {
    int expected = 0;
    int cost = 0;
    QStringList names;
};

struct CaseSummary {
    QString casePhrase;
    std::vector<const ClassResult*> results;
    int charted = 0;     // graded results, on the chart
    int notClassed = 0;  // left out of the chart and the means
    int expectedOf = 0;  // the most expected clues a charted result tells
    bool routeKnown = false;
    int routeCost = 0;
    int routeExpected = 0;
    std::vector<ChartPoint> points;  // one per distinct point, by clues then cost
    Spread actions;
    Spread costs;
};

// Grouped by case in the order of their phrases.
std::vector<CaseSummary> SummariseCases(const std::vector<const ClassResult*>& results);

// "5 results · actions: mean 12.4, spread ±3.1 (8 to 17) · costs: ..."
QString SpreadText(const CaseSummary& summary);
// "3 of 4 expected, $ 120: Ann, Ben"
QString PointText(const ChartPoint& point, int expectedOf);

// A new chart of cost against expected clues obtained: one marker per
// distinct point, sized by how many results fall on it (a series for each
// number), and the route's own point marked in a last series of its own.
QChart* MakeCaseChart(const CaseSummary& summary);

// The class summary as pages: the date and folder on the first, per case
// its chart, spread, the expected clues the class missed and its trainees
// (with the final diagnosis and mark), column headings again on each new
// page, page numbers at the foot; then the files that could not be read.
// False when painting failed.
bool PrintClassSummary(QPagedPaintDevice& device, const std::vector<CaseSummary>& cases, const QString& folder,
                       const std::vector<UnreadFile>& unread, const MarkBook* marks);

}  // namespace quil
