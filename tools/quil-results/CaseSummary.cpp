// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseSummary.h"

#include <QChart>
#include <QDateTime>
#include <QDir>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <map>

#include "results/MarkBook.h"

namespace quil {

namespace {

// Turns a class's results into one summary per case, then shows a summary as a line of text, a
// chart or printed pages. SummariseCases groups the results by case phrase and works out the
// numbers that the text, the chart and the printing read later. Printing goes through a page
// writer that tracks the height reached on the page and breaks when the next piece doesn't fit;
// its painter must be active before it is made and ended after the last footer. Results are
// borrowed through pointers, so they must outlive the summaries.
QString Number(double value)
{
    return QString::number(value, 'f', 1);
}

// Gives the text the class table has for this column. The mark book is passed only for the mark
// and its comment.
QString Cell(const ClassResult& result, int column, const MarkBook* marks = nullptr)
{
    return QString::fromStdString(ClassCell(result, column, marks));
}

}  // namespace

std::vector<CaseSummary> SummariseCases(const std::vector<const ClassResult*>& results)
{
    std::map<QString, CaseSummary> byCase;
    for (const ClassResult* result : results) {
        const QString phrase = Cell(*result, ClassTableColumns::Case);
        CaseSummary& summary = byCase[phrase];
        summary.casePhrase = phrase;
        summary.results.push_back(result);
    }
    std::vector<CaseSummary> cases;
    for (auto& [phrase, summary] : byCase) {
        std::vector<int> actions;
        std::vector<int> costs;
        // Keyed by clues obtained, then cost, so results with the same pair collect their names
        // under one key. Two trainees at 3 clues and $ 120 and one at 3 and $ 90 give two points:
        // (3, 90) with one name, then (3, 120) with two.
        std::map<std::pair<int, int>, QStringList> points;
        for (const ClassResult* result : summary.results) {
            const Grade& grade = result->grade;
            // A result that isn't classed stays in summary.results, and so keeps its row in the
            // printed table, but has no part in the means, the route or the points.
            if (grade.standing == Grade::Standing::NotClassed) {
                ++summary.notClassed;
                continue;
            }
            actions.push_back(result->report.actionCount);
            costs.push_back(result->report.totalCost);
            // The first classed result with a route supplies it for the whole case. This comes
            // before the charted test, so a case can know its route and still have no points.
            if (result->route && !summary.routeKnown) {
                summary.routeKnown = true;
                summary.routeCost = result->route->cost;
                summary.routeExpected = static_cast<int>(result->route->expected.size());
            }
            if (!grade.Charted())
                continue;
            ++summary.charted;
            // Charted results may count different numbers of expected clues; the largest is kept,
            // so that the axis has room for each of them.
            summary.expectedOf = std::max(summary.expectedOf, grade.expectedOf);
            points[{grade.expectedObtained, result->report.totalCost}] << Cell(*result, ClassTableColumns::Trainee);
        }
        for (auto& [where, names] : points)
            summary.points.push_back({where.first, where.second, names});
        summary.actions = SpreadOf(actions);
        summary.costs = SpreadOf(costs);
        cases.push_back(std::move(summary));
    }
    return cases;
}

// Counts only the classed results, as only they went into the spreads. With 10 results, 2 of them
// not classed and 6 charted, it says 8 results, 2 not in the chart and 2 not classed.
QString SpreadText(const CaseSummary& summary)
{
    const auto count = static_cast<int>(summary.results.size()) - summary.notClassed;
    QString text = count == 1 ? QObject::tr("1 result") : QObject::tr("%1 results").arg(count);
    text += QObject::tr(" · actions: mean %1, spread ±%2 (%3 to %4)")
                .arg(Number(summary.actions.mean), Number(summary.actions.deviation))
                .arg(summary.actions.minimum)
                .arg(summary.actions.maximum);
    text += QObject::tr(" · costs: mean $ %1, spread ±%2 ($ %3 to $ %4)")
                .arg(Number(summary.costs.mean), Number(summary.costs.deviation))
                .arg(summary.costs.minimum)
                .arg(summary.costs.maximum);
    if (summary.routeKnown)
        text += QObject::tr(" · the route: %1 expected clues, $ %2").arg(summary.routeExpected).arg(summary.routeCost);
    else
        text += QObject::tr(" · route not known");
    if (count - summary.charted > 0)
        text += QObject::tr(" · %1 not in the chart (no route or no scenario)").arg(count - summary.charted);
    if (summary.notClassed > 0)
        text += QObject::tr(" · %1 not classed, left out of the chart and the means").arg(summary.notClassed);
    return text;
}

// The names go in last: each arg call fills the lowest numbered place left, so a name holding
// something like %1 can't take a later value.
QString PointText(const ChartPoint& point, int expectedOf)
{
    return QObject::tr("%1 of %2 expected, $ %3: %4")
        .arg(point.expected)
        .arg(expectedOf)
        .arg(point.cost)
        .arg(point.names.join(", "));
}

// The chart has no parent and belongs to the caller. The extremes of cost and clues are gathered
// while points and route are added, since the axes are sized from them afterwards.
QChart* MakeCaseChart(const CaseSummary& summary)
{
    auto* chart = new QChart;
    chart->setTitle(QObject::tr("%1: cost against expected clues obtained").arg(summary.casePhrase));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // One series per number of results on a point, its markers the larger
    // the more share them.
    std::map<int, QScatterSeries*> bySharing;
    // Starting from 0 and 10 keeps zero on the cost axis and gives it height even when nobody
    // spent anything: the range is then 0 to 10 + 1 + 1 = 12 before rounding.
    int lowest = 0;
    int highest = 10;
    for (const ChartPoint& point : summary.points) {
        const int sharing = static_cast<int>(point.names.size());
        QScatterSeries*& series = bySharing[sharing];
        if (series == nullptr) {
            series = new QScatterSeries;
            series->setName(sharing == 1 ? QObject::tr("One trainee") : QObject::tr("%1 on one point").arg(sharing));
            // The square root makes a marker's area, not its width, grow with the number of
            // results: one gives size 10, four give 20, nine give 30.
            series->setMarkerSize(10.0 * std::sqrt(static_cast<double>(sharing)));
            series->setSelectedColor(QColor(0xe0, 0x8a, 0x00));
        }
        series->append(point.expected, point.cost);
        lowest = std::min(lowest, point.cost);
        highest = std::max(highest, point.cost);
    }
    for (auto& [sharing, series] : bySharing)
        chart->addSeries(series);
    int clues = std::max(summary.expectedOf, 1);
    if (summary.routeKnown) {
        auto* route = new QScatterSeries;
        route->setName(QObject::tr("The route: $ %1").arg(summary.routeCost));
        route->setMarkerShape(QScatterSeries::MarkerShapeStar);
        route->setMarkerSize(18);
        route->setColor(QColor(0x1b, 0x6e, 0x20));
        route->append(summary.routeExpected, summary.routeCost);
        chart->addSeries(route);
        // The route may lie beyond the trainees' results, so it widens the limits too; otherwise
        // its star could fall outside the plot.
        clues = std::max(clues, summary.routeExpected);
        lowest = std::min(lowest, summary.routeCost);
        highest = std::max(highest, summary.routeCost);
    }

    auto* axisClues = new QValueAxis;
    axisClues->setTitleText(QObject::tr("Expected clues obtained (of %1)").arg(clues));
    // Half a clue of margin keeps the end markers off the edges. With 4 clues the axis runs from
    // -0.5 to 4.5, and the ticks, anchored at 0, still fall on whole clues.
    axisClues->setRange(-0.5, clues + 0.5);
    axisClues->setTickType(QValueAxis::TicksDynamic);
    axisClues->setTickAnchor(0);
    axisClues->setTickInterval(clues > 20 ? 5 : 1);
    axisClues->setLabelFormat("%d");
    auto* cost = new QValueAxis;
    cost->setTitleText(QObject::tr("Cost ($)"));
    cost->setRange(lowest, highest + (highest - lowest) / 10 + 1);
    // Must come before the tick type changes, since the interval is worked out from the tick count
    // set here. If this gives 0 to 150 with 4 ticks, the interval is 150 / 3 = 50 and the axis
    // then starts 50 / 6, about 8, below 0.
    cost->applyNiceNumbers();
    // Ticks stay on the nice numbers, but the axis starts a little below the
    // lowest, so that a trainee who spent nothing is a whole point.
    const double interval = (cost->max() - cost->min()) / std::max(1, cost->tickCount() - 1);
    cost->setTickType(QValueAxis::TicksDynamic);
    // Anchored before the range is lowered; taken afterwards, the minimum would put the ticks off
    // the round values.
    cost->setTickAnchor(cost->min());
    cost->setTickInterval(interval);
    cost->setRange(cost->min() - interval / 6, cost->max());
    cost->setLabelFormat("%d");
    // The axes must be in the chart before a series can be attached to them; the chart owns them
    // from here on.
    chart->addAxis(axisClues, Qt::AlignBottom);
    chart->addAxis(cost, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axisClues);
        series->attachAxis(cost);
    }
    return chart;
}

namespace {

// Lays text out down the pages, starting a new page when one is full; each
// page gets its number at the foot, and a table's headings are drawn again
// at the top of a page it continues on.
class SummaryPages {
public:
    SummaryPages(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter), page_(device.pageLayout().paintRectPixels(device.logicalDpiX()))
    {
        page_.moveTo(0, 0);
        // Two lines are kept free at the foot, and Footer writes in the lower half of them.
        footer_ = painter_.fontMetrics().height() * 2;
        y_ = page_.top();
    }

    bool Ok() const { return ok_; }
    qreal Width() const { return page_.width(); }

    // Measures the wrapped text in a rectangle far taller than a page, makes room, then draws. A
    // text isn't split: it moves to the next page as a whole.
    void Text(const QString& text, const QFont& font, int flags = Qt::TextWordWrap)
    {
        painter_.setFont(font);
        const QRectF bounds = painter_.boundingRect(QRectF(0, 0, page_.width(), 1e6), flags, text);
        Room(bounds.height());
        painter_.drawText(QRectF(0, y_, page_.width(), bounds.height()), flags, text);
        y_ += bounds.height();
    }

    // The headings drawn now and after each page break until the table ends.
    void StartTable(const QStringList& titles, const std::vector<qreal>& widths, const QFont& font)
    {
        titles_ = titles;
        widths_ = widths;
        titleFont_ = font;
        // Asks for twice the headings' height, so that they don't stand alone at the foot when a
        // row no taller than they are follows. A break made here draws no headings itself, so they
        // appear once.
        Room(RowHeight(titles, font) * 2);
        DrawRow(titles, font);
    }
    void EndTable() { titles_.clear(); }

    void Row(const QStringList& cells, const QFont& font)
    {
        // Doesn't use Room, because the headings must come between the page break and the row. The
        // test against the top keeps a row taller than a page from leaving an empty page before
        // it.
        if (y_ + RowHeight(cells, font) > Bottom() && y_ > page_.top()) {
            NewPage();
            if (!titles_.isEmpty())
                DrawRow(titles_, titleFont_);
        }
        DrawRow(cells, font);
    }

    // Takes the chart over: the scene owns it once added and deletes it on return, so the caller
    // must not use it again.
    void Chart(QChart* chart, qreal height)
    {
        Room(height);
        QGraphicsScene scene;
        scene.addItem(chart);
        // Drawn at screen size, then scaled to the page, so that its fonts
        // keep their proportion to the plot.
        const QRectF source(0, 0, 900, 900 * height / page_.width());
        // The source has the target's proportions, so nothing is stretched: a height of 0.45 of
        // the page width gives 900 by 405.
        chart->setGeometry(source);
        scene.render(&painter_, QRectF(0, y_, page_.width(), height), source);
        y_ += height;
    }

    // Counts in lines of the font set last, so the same number is a larger gap after a heading
    // than after body text. It breaks no page; the next piece that needs room does.
    void Space(qreal lines) { y_ += lines * painter_.fontMetrics().height(); }
    qreal Gap() const { return page_.width() / 60; }

    void NewPage()
    {
        // The footer belongs to the page being left, so it is drawn before the device moves on.
        // That leaves the last page without one until Finish is called.
        Footer();
        if (!device_.newPage())
            ok_ = false;
        ++number_;
        y_ = page_.top();
    }

    void Finish() { Footer(); }

private:
    qreal Bottom() const { return page_.bottom() - footer_; }

    void Room(qreal height)
    {
        if (y_ + height > Bottom() && y_ > page_.top())
            NewPage();
    }

    // The tallest cell sets the height, measured at the width DrawRow uses. There must be at least
    // as many widths as cells, and the painter keeps the font set here.
    qreal RowHeight(const QStringList& cells, const QFont& font)
    {
        painter_.setFont(font);
        qreal height = 0;
        for (int i = 0; i < cells.size(); ++i)
            height = std::max(height, painter_.boundingRect(QRectF(0, 0, widths_[i] - Gap(), 1e6), Qt::TextWordWrap,
                                                             cells[i])
                                          .height());
        return height + Gap() / 3;
    }

    void DrawRow(const QStringList& cells, const QFont& font)
    {
        const qreal height = RowHeight(cells, font);
        painter_.setFont(font);
        qreal x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            painter_.drawText(QRectF(x, y_, widths_[i] - Gap(), height), Qt::TextWordWrap, cells[i]);
            x += widths_[i];
        }
        y_ += height;
    }

    void Footer()
    {
        // Text sets its font before it makes room, so a page break can fall between that and its
        // drawing. Without restoring the font, the text would come out in the footer's.
        const QFont saved = painter_.font();
        painter_.setFont(QFont("DejaVu Sans", 8));
        painter_.drawText(QRectF(0, page_.bottom() - footer_ / 2, page_.width(), footer_ / 2),
                          Qt::AlignHCenter | Qt::AlignBottom, QObject::tr("Page %1").arg(number_));
        painter_.setFont(saved);
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QRectF page_;
    qreal footer_ = 0;
    qreal y_ = 0;
    int number_ = 1;
    bool ok_ = true;
    QStringList titles_;
    std::vector<qreal> widths_;
    QFont titleFont_;
};

}  // namespace

bool PrintClassSummary(QPagedPaintDevice& device, const std::vector<CaseSummary>& cases, const QString& folder,
                       const std::vector<UnreadFile>& unread, const MarkBook* marks)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    SummaryPages pages(device, painter);
    QFont body("DejaVu Sans", 8);
    QFont small("DejaVu Sans", 8);
    QFont heading("DejaVu Sans", 14, QFont::Bold);
    QFont bold = body;
    bold.setBold(true);

    const QString printed = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm");
    pages.Text(QObject::tr("Class summary"), heading);
    // One arg call fills both places in a single pass, so a folder name holding %2 isn't replaced
    // by the time.
    pages.Text(QObject::tr("Folder: %1\nPrinted: %2").arg(folder, printed), small);
    pages.Space(1);
    if (cases.empty())
        pages.Text(QObject::tr("No result files were read."), body);

    const qreal w = pages.Width();
    // Shares of the page width that add up to 1, one for each of the nine headings below.
    const std::vector<qreal> widths = {w * 0.13, w * 0.08, w * 0.06, w * 0.06, w * 0.09,
                                       w * 0.07, w * 0.18, w * 0.09, w * 0.24};
    std::vector<const ClassResult*> all;
    for (const CaseSummary& summary : cases)
        all.insert(all.end(), summary.results.begin(), summary.results.end());
    const std::vector<CaseClueTally> tallies = TallyExpectedClues(all);
    bool first = true;
    for (const CaseSummary& summary : cases) {
        if (!first)
            pages.NewPage();
        first = false;
        pages.Text(summary.casePhrase, heading);
        pages.Space(0.5);
        // With neither a point nor a route the chart would be empty, so it is left out.
        if (summary.charted > 0 || summary.routeKnown)
            pages.Chart(MakeCaseChart(summary), w * 0.45);
        pages.Space(0.5);
        pages.Text(SpreadText(summary), body);
        for (const CaseClueTally& tally : tallies) {
            if (QString::fromStdString(tally.casePhrase) != summary.casePhrase)
                continue;
            QStringList lines;
            for (const ExpectedClueTally& clue : tally.clues)
                lines << QObject::tr("%1: obtained by %2 of %3").arg(QString::fromStdString(clue.where)).arg(clue.obtained).arg(clue.of);
            pages.Space(0.5);
            pages.Text(QObject::tr("Expected clues:\n%1").arg(lines.join("\n")), body);
        }
        pages.Space(1);
        pages.StartTable({QObject::tr("Trainee"), QObject::tr("Number"), QObject::tr("Actions"), QObject::tr("Cost"),
                          QObject::tr("Expected clues"), QObject::tr("Over route"), QObject::tr("Final diagnosis"),
                          QObject::tr("Mark"), QObject::tr("Missed expected clues")},
                         widths, bold);
        for (const ClassResult* result : summary.results) {
            const QString expected =
                result->grade.Charted()
                    ? QObject::tr("%1 of %2").arg(result->grade.expectedObtained).arg(result->grade.expectedOf)
                    : Cell(*result, ClassTableColumns::ExpectedClues);
            QString mark = Cell(*result, ClassTableColumns::Mark, marks);
            const QString comment = Cell(*result, ClassTableColumns::MarkComment, marks);
            // The colon goes in only when both parts are there: mark 7 with comment good gives "7:
            // good", and a comment without a mark stands alone.
            if (!comment.isEmpty())
                mark += (mark.isEmpty() ? "" : ": ") + comment;
            pages.Row({Cell(*result, ClassTableColumns::Trainee), Cell(*result, ClassTableColumns::Number),
                       Cell(*result, ClassTableColumns::Actions), Cell(*result, ClassTableColumns::Cost), expected,
                       Cell(*result, ClassTableColumns::CostOverRoute), Cell(*result, ClassTableColumns::FinalDiagnosis),
                       mark, Cell(*result, ClassTableColumns::MissedExpected)},
                      body);
        }
        pages.EndTable();
    }
    if (!unread.empty()) {
        pages.Space(1.5);
        pages.Text(QObject::tr("Files and folders that could not be read"), bold);
        for (const UnreadFile& file : unread)
            pages.Text(QDir(folder).relativeFilePath(QString::fromStdString(file.file.string())) + ": " +
                           QString::fromStdString(file.reason),
                       body);
    }
    pages.Finish();
    const bool ok = pages.Ok();
    // The painter is ended first in the expression; the other way round, a failed page would skip
    // the call.
    return painter.end() && ok;
}

}  // namespace quil
