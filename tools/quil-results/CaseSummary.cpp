#include "CaseSummary.h"

#include <QChart>
#include <QDateTime>
#include <QDir>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <map>

namespace quil {

namespace {

QString Number(double value)
{
    return QString::number(value, 'f', 1);
}

}  // namespace

std::vector<CaseSummary> SummariseCases(const std::vector<ClassResult>& results)
{
    std::map<QString, CaseSummary> byCase;
    for (const ClassResult& result : results) {
        const QString phrase = QString::fromStdString(ClassCell(result, ClassTableColumns::Case));
        CaseSummary& summary = byCase[phrase];
        summary.casePhrase = phrase;
        summary.results.push_back(&result);
    }
    std::vector<CaseSummary> cases;
    for (auto& [phrase, summary] : byCase) {
        std::vector<int> actions;
        std::vector<int> costs;
        for (const ClassResult* result : summary.results) {
            actions.push_back(result->report.actionCount);
            costs.push_back(result->report.totalCost);
            if (result->HasClues()) {
                ++summary.charted;
                summary.clueCount = std::max(summary.clueCount, static_cast<int>(result->clues.clues.size()));
            }
        }
        summary.actions = SpreadOf(actions);
        summary.costs = SpreadOf(costs);
        cases.push_back(std::move(summary));
    }
    return cases;
}

QString SpreadText(const CaseSummary& summary)
{
    const auto count = static_cast<int>(summary.results.size());
    QString text = count == 1 ? QObject::tr("1 result") : QObject::tr("%1 results").arg(count);
    text += QObject::tr(" · actions: mean %1, spread ±%2 (%3 to %4)")
                .arg(Number(summary.actions.mean), Number(summary.actions.deviation))
                .arg(summary.actions.minimum)
                .arg(summary.actions.maximum);
    text += QObject::tr(" · costs: mean $ %1, spread ±%2 ($ %3 to $ %4)")
                .arg(Number(summary.costs.mean), Number(summary.costs.deviation))
                .arg(summary.costs.minimum)
                .arg(summary.costs.maximum);
    if (summary.charted < count)
        text += QObject::tr(" · %1 without their scenario, not in the chart").arg(count - summary.charted);
    return text;
}

QChart* MakeCaseChart(const CaseSummary& summary)
{
    auto* chart = new QChart;
    chart->setTitle(QObject::tr("%1: cost against clues obtained").arg(summary.casePhrase));
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* points = new QScatterSeries;
    points->setName(QObject::tr("Trainees"));
    points->setMarkerSize(11);
    int lowest = 0;
    int highest = 10;
    for (const ClassResult* result : summary.results) {
        if (!result->HasClues())
            continue;
        points->append(result->clues.obtained, result->report.totalCost);
        lowest = std::min(lowest, static_cast<int>(result->report.totalCost));
        highest = std::max(highest, static_cast<int>(result->report.totalCost));
    }
    chart->addSeries(points);
    // The class's mean cost across the whole axis, so that each trainee
    // reads as above or below it.
    auto* mean = new QLineSeries;
    mean->setName(QObject::tr("Mean cost $ %1").arg(Number(summary.costs.mean)));
    mean->append(-0.5, summary.costs.mean);
    mean->append(summary.clueCount + 0.5, summary.costs.mean);
    QPen dashed(QColor(0xb0, 0x1c, 0x1c));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(1.5);
    mean->setPen(dashed);
    chart->addSeries(mean);

    auto* clues = new QValueAxis;
    clues->setTitleText(QObject::tr("Clues obtained (of %1)").arg(summary.clueCount));
    clues->setRange(-0.5, summary.clueCount + 0.5);
    clues->setTickType(QValueAxis::TicksDynamic);
    clues->setTickAnchor(0);
    clues->setTickInterval(summary.clueCount > 20 ? 5 : 1);
    clues->setLabelFormat("%d");
    auto* cost = new QValueAxis;
    cost->setTitleText(QObject::tr("Cost ($)"));
    cost->setRange(lowest, highest + (highest - lowest) / 10 + 1);
    cost->applyNiceNumbers();
    // Ticks stay on the nice numbers, but the axis starts a little below the
    // lowest, so that a trainee who spent nothing is a whole point, not half
    // of one hidden under the axis.
    const double interval = (cost->max() - cost->min()) / std::max(1, cost->tickCount() - 1);
    cost->setTickType(QValueAxis::TicksDynamic);
    cost->setTickAnchor(cost->min());
    cost->setTickInterval(interval);
    cost->setRange(cost->min() - interval / 6, cost->max());
    cost->setLabelFormat("%d");
    chart->addAxis(clues, Qt::AlignBottom);
    chart->addAxis(cost, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(clues);
        series->attachAxis(cost);
    }
    return chart;
}

namespace {

// Lays text out down the pages, starting a new page when one is full.
class SummaryPages {
public:
    SummaryPages(QPrinter& printer, QPainter& painter)
        : printer_(printer), painter_(painter), page_(printer.pageLayout().paintRectPixels(printer.resolution()))
    {
        page_.moveTo(0, 0);
        y_ = page_.top();
    }

    bool Ok() const { return ok_; }
    qreal Width() const { return page_.width(); }

    void Text(const QString& text, const QFont& font, int flags = Qt::TextWordWrap, qreal indent = 0,
              qreal width = -1)
    {
        painter_.setFont(font);
        const qreal w = width < 0 ? page_.width() - indent : width;
        const QRectF bounds = painter_.boundingRect(QRectF(indent, 0, w, 1e6), flags, text);
        Room(bounds.height());
        painter_.drawText(QRectF(indent, y_, w, bounds.height()), flags, text);
        y_ += bounds.height();
    }

    // A row of cells side by side; the row is as high as its tallest cell.
    void Row(const QStringList& cells, const std::vector<qreal>& widths, const QFont& font)
    {
        painter_.setFont(font);
        qreal height = 0;
        for (int i = 0; i < cells.size(); ++i)
            height = std::max(height, painter_.boundingRect(QRectF(0, 0, widths[i] - Gap(), 1e6),
                                                             Qt::TextWordWrap, cells[i]).height());
        Room(height);
        qreal x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            painter_.drawText(QRectF(x, y_, widths[i] - Gap(), height), Qt::TextWordWrap, cells[i]);
            x += widths[i];
        }
        y_ += height + Gap() / 3;
    }

    void Chart(QChart* chart, qreal height)
    {
        Room(height);
        QGraphicsScene scene;
        scene.addItem(chart);
        // Drawn at screen size, then scaled to the page, so that its fonts
        // keep their proportion to the plot.
        const QRectF source(0, 0, 900, 900 * height / page_.width());
        chart->setGeometry(source);
        scene.render(&painter_, QRectF(0, y_, page_.width(), height), source);
        y_ += height;
    }

    void Space(qreal lines) { y_ += lines * painter_.fontMetrics().height(); }
    qreal Gap() const { return page_.width() / 60; }

    void NewPage()
    {
        if (!printer_.newPage())
            ok_ = false;
        y_ = page_.top();
    }

private:
    void Room(qreal height)
    {
        if (y_ + height > page_.bottom() && y_ > page_.top())
            NewPage();
    }

    QPrinter& printer_;
    QPainter& painter_;
    QRectF page_;
    qreal y_ = 0;
    bool ok_ = true;
};

}  // namespace

bool PrintClassSummary(QPrinter& printer, const std::vector<CaseSummary>& cases, const QString& folder,
                       const std::vector<UnreadFile>& unread)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    SummaryPages pages(printer, painter);
    QFont body("DejaVu Sans", 9);
    QFont small("DejaVu Sans", 8);
    QFont heading("DejaVu Sans", 14, QFont::Bold);
    QFont bold = body;
    bold.setBold(true);

    const QString printed = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm");
    if (cases.empty()) {
        pages.Text(QObject::tr("Class summary"), heading);
        pages.Text(QObject::tr("%1 · printed %2").arg(folder, printed), small);
        pages.Space(1);
        pages.Text(QObject::tr("No result files were read."), body);
    }
    const qreal w = pages.Width();
    const std::vector<qreal> widths = {w * 0.20, w * 0.10, w * 0.08, w * 0.08, w * 0.19, w * 0.35};
    bool first = true;
    for (const CaseSummary& summary : cases) {
        if (!first)
            pages.NewPage();
        first = false;
        pages.Text(QObject::tr("Class summary: %1").arg(summary.casePhrase), heading);
        pages.Text(QObject::tr("%1 · printed %2").arg(folder, printed), small);
        pages.Space(0.5);
        if (summary.charted > 0)
            pages.Chart(MakeCaseChart(summary), w * 0.5);
        pages.Space(0.5);
        pages.Text(SpreadText(summary), body);
        pages.Space(1);
        const QStringList titles = {QObject::tr("Trainee"), QObject::tr("Number"), QObject::tr("Actions"),
                                    QObject::tr("Cost"),    QObject::tr("Clues"),  QObject::tr("Missed clues")};
        pages.Row(titles, widths, bold);
        for (const ClassResult* result : summary.results) {
            auto cell = [result](int column) { return QString::fromStdString(ClassCell(*result, column)); };
            pages.Row({cell(ClassTableColumns::Trainee), cell(ClassTableColumns::Number),
                       cell(ClassTableColumns::Actions), cell(ClassTableColumns::Cost), cell(ClassTableColumns::Clues),
                       cell(ClassTableColumns::MissedClues)},
                      widths, body);
        }
    }
    if (!unread.empty()) {
        pages.Space(1.5);
        pages.Text(QObject::tr("Files that could not be read"), bold);
        for (const UnreadFile& file : unread)
            pages.Row({QDir(folder).relativeFilePath(QString::fromStdString(file.file.string())),
                       QString::fromStdString(file.reason)},
                      {w * 0.4, w * 0.6}, body);
    }
    const bool ok = pages.Ok();
    return painter.end() && ok;
}

}  // namespace quil
