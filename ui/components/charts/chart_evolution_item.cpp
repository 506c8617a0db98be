/*
 * Paints sales and purchases per period as paired bars or as two filled curves, and tells which
 * bucket lies under a point. Setters store a value and emit a signal, and the constructor ties
 * those signals to a repaint. paint() and hit() share the same helpers: drawnValue() gives the
 * animated amount, and xOf() and yOf() turn bucket and amount into pixels inside plot(). The label
 * count sets the number of buckets, so values past it are not drawn and missing ones count as 0.
 * The axis follows the stored targets, not the animated amounts.
 */
#include "chart_evolution_item.h"

#include "chart_axis.h"
#include "chart_paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kSales(0x63, 0x66, 0xF1);
const QColor kSalesTop(0x8B, 0x5C, 0xF6);
const QColor kPurchases(0xF4, 0x3F, 0x5E);
const QColor kPurchasesTop(0xFB, 0x71, 0x85);

} // namespace

// Setters only emit; these connections turn each signal into a repaint of the whole item, so a new
// property must emit one of the three to show on screen.
ChartEvolutionItem::ChartEvolutionItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ChartEvolutionItem::dataChanged, this, [this] { update(); });
    connect(this, &ChartEvolutionItem::progressChanged, this, [this] { update(); });
    connect(this, &ChartEvolutionItem::styleChanged, this, [this] { update(); });
}

void ChartEvolutionItem::beginTransition()
{
    // What is on screen now becomes the starting point of the move to the new values.
    QList<double> fromSales;
    QList<double> fromPurchases;
    for (int i = 0; i < std::max(m_labels.size(), m_sales.size()); ++i) {
        fromSales.append(drawnValue(0, i));
        fromPurchases.append(drawnValue(1, i));
    }
    // drawnValue() reads the stored start lists, so they are replaced only after the loop has
    // sampled every bucket into the local ones.
    m_fromSales = fromSales;
    m_fromPurchases = fromPurchases;
    // At 0 a second setter called straight after the first samples the same starting values (with
    // progress at 1), so setting sales and then purchases keeps both moves.
    m_transition = 0.0;
}

// Labels start no transition: a changed count moves the buckets to their new x positions at once.
void ChartEvolutionItem::setLabels(const QStringList& labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    Q_EMIT dataChanged();
}

void ChartEvolutionItem::setSales(const QList<double>& values)
{
    if (values == m_sales)
        return;
    // Must precede the assignment, since the sampling still needs the old values as its targets.
    beginTransition();
    m_sales = values;
    Q_EMIT dataChanged();
    // beginTransition() resets the transition without a signal, so its listeners are told here,
    // once the new values are in place.
    Q_EMIT progressChanged();
}

void ChartEvolutionItem::setPurchases(const QList<double>& values)
{
    if (values == m_purchases)
        return;
    beginTransition();
    m_purchases = values;
    Q_EMIT dataChanged();
    Q_EMIT progressChanged();
}

// Any value other than "area" gives bars.
void ChartEvolutionItem::setChartType(const QString& type)
{
    if (type == m_chartType)
        return;
    m_chartType = type;
    Q_EMIT dataChanged();
}

void ChartEvolutionItem::setProgress(qreal progress)
{
    // Against 0 this comparison matches only an exact 0, so a tiny first animation step still gets
    // through.
    if (qFuzzyCompare(progress, m_progress))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

void ChartEvolutionItem::setTransition(qreal transition)
{
    if (qFuzzyCompare(transition, m_transition))
        return;
    m_transition = transition;
    Q_EMIT progressChanged();
}

void ChartEvolutionItem::setGridColor(const QColor& color)
{
    if (color == m_gridColor)
        return;
    m_gridColor = color;
    Q_EMIT styleChanged();
}

void ChartEvolutionItem::setTextColor(const QColor& color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    Q_EMIT styleChanged();
}

void ChartEvolutionItem::setHighlighted(int index)
{
    if (index == m_highlighted)
        return;
    m_highlighted = index;
    Q_EMIT progressChanged();
}

// Series 0 is sales and any other number purchases; an index outside the list reads as 0, so a
// list may be shorter than the labels.
double ChartEvolutionItem::target(int series, int index) const
{
    const QList<double>& values = series == 0 ? m_sales : m_purchases;
    return index >= 0 && index < values.size() ? values.at(index) : 0.0;
}

double ChartEvolutionItem::drawnValue(int series, int index) const
{
    const QList<double>& from = series == 0 ? m_fromSales : m_fromPurchases;
    // A bucket without a recorded start begins at 0 and so rises from the baseline.
    const double start = index >= 0 && index < from.size() ? from.at(index) : 0.0;
    // Start 100, target 200 and transition 0.5 give 150; a progress of 0.5 then draws 75.
    const double value = start + (target(series, index) - start) * m_transition;
    return value * m_progress;
}

double ChartEvolutionItem::interval() const
{
    double largest = 0.0;
    for (const double v : m_sales)
        largest = std::max(largest, v);
    for (const double v : m_purchases)
        largest = std::max(largest, v);
    // Empty, all-zero or negative data counts as a largest value of 1, so the axis helper gets a
    // positive number.
    if (largest <= 0.0)
        largest = 1.0;
    return ChartAxis::niceInterval(largest);
}

// Computed from the targets, so the axis takes its final scale at once while the bars or curves
// are still moving.
double ChartEvolutionItem::axisMaximum() const
{
    double largest = 0.0;
    for (const double v : m_sales)
        largest = std::max(largest, v);
    for (const double v : m_purchases)
        largest = std::max(largest, v);
    if (largest <= 0.0)
        largest = 1.0;
    return ChartAxis::axisTop(largest, interval());
}

QRectF ChartEvolutionItem::plot() const
{
    // A 400 x 200 item leaves a plot of 348 x 170 at (44, 6). The lower bound of 0 turns a too
    // small item into an empty area, which paint() skips.
    return QRectF(leftReserve, topPad, std::max<qreal>(0, width() - leftReserve - rightPad), std::max<qreal>(0, height() - topPad - bottomReserve));
}

qreal ChartEvolutionItem::xOf(int index) const
{
    const QRectF area = plot();
    const int n = int(m_labels.size());
    if (n <= 0)
        return area.center().x();
    // Curves run from edge to edge, bars sit in the middle of equal slots. With 4 buckets on 300
    // px the offsets are 0, 100, 200, 300 for curves and 37.5, 112.5, 187.5, 262.5 for bars. A
    // single point is centred, which also avoids dividing by n - 1 = 0.
    if (isArea())
        return n == 1 ? area.center().x() : area.left() + area.width() * index / (n - 1);
    return area.left() + area.width() * (index + 0.5) / n;
}

qreal ChartEvolutionItem::yOf(double value) const
{
    const QRectF area = plot();
    const double top = axisMaximum();
    // An animated value can exceed the new axis: going from 900 to 90, it stays pinned to the top
    // edge until it falls below the new maximum.
    const double clamped = std::clamp(value, 0.0, top);
    return area.bottom() - area.height() * (top > 0 ? clamped / top : 0.0);
}

QVariantMap ChartEvolutionItem::hit(qreal x, qreal y) const
{
    const int n = int(m_labels.size());
    const QRectF area = plot();
    if (n == 0 || y < area.top() - 4 || y > area.bottom() + 4)
        return {};
    if (isArea()) {
        // Inverse of xOf() for curves: with 5 points 100 px apart, 106 px from the left gives
        // 1.06, so point 1, and its 6 px distance is within the limit of 10. At 116 px the
        // distance is 16 and nothing is hit.
        int nearest = n == 1 ? 0 : int(std::lround((x - area.left()) / area.width() * (n - 1)));
        nearest = std::clamp(nearest, 0, n - 1);
        if (std::abs(x - xOf(nearest)) > 10.0)
            return {};
        const QString text = u"CA TTC : "_s + ChartAxis::money(drawnValue(0, nearest)) + u'\n' + u"Achats : "_s + ChartAxis::money(drawnValue(1, nearest));
        // y grows downwards, so the smaller one is the higher of the two points.
        return { { u"index"_s, nearest }, { u"text"_s, text }, { u"x"_s, xOf(nearest) },
            { u"y"_s, std::min(yOf(drawnValue(0, nearest)), yOf(drawnValue(1, nearest))) } };
    }
    const qreal bar = ChartAxis::barWidth(n);
    for (int i = 0; i < n; ++i) {
        const qreal centre = xOf(i);
        for (int series = 0; series < 2; ++series) {
            // Same offsets as in paint(); change both together or the hit zones drift off the
            // bars.
            const qreal left = series == 0 ? centre - 1.5 - bar : centre + 1.5;
            // Only x is tested, so the whole column above a short or zero bar counts as a hit. The
            // 1 px slack leaves the two zones of a pair apart, as the bars are 3 px apart.
            if (x >= left - 1 && x <= left + bar + 1) {
                const double value = drawnValue(series, i);
                const QString text = m_labels.at(i) + u'\n' + (series == 0 ? u"CA TTC"_s : u"Achats"_s) + u" : "_s + ChartAxis::money(value);
                return { { u"index"_s, i }, { u"series"_s, series }, { u"text"_s, text }, { u"x"_s, left + bar / 2 }, { u"y"_s, yOf(value) } };
            }
        }
    }
    return {};
}

void ChartEvolutionItem::paint(QPainter* painter)
{
    const QRectF area = plot();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);
    const QFontMetricsF metrics(font);

    // Grid lines and the value axis labels, one per interval.
    const double step = interval();
    const double top = axisMaximum();
    // Rounded because the division can land just under a whole number: 0.3 / 0.1 would truncate to
    // 2 and lose the top line.
    const int steps = step > 0 ? int(std::lround(top / step)) : 0;
    for (int k = 0; k <= steps; ++k) {
        const double value = step * k;
        // The half pixel centres a 1 px line on a pixel row, so it stays sharp at a scale of 1.
        const qreal y = std::round(yOf(value)) + 0.5;
        painter->setPen(QPen(m_gridColor, 1));
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter->setPen(m_textColor);
        const QRectF box(0, y - 8, leftReserve - 6, 16);
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, ChartAxis::compact(value));
    }

    // The period labels under the plot.
    const int n = int(m_labels.size());
    const int labelStep = ChartAxis::labelStep(n);
    painter->setPen(m_textColor);
    // On a narrow plot a label that would overlap the one before it is left out (the last one always stays).
    QList<QRectF> boxes;
    QList<int> indexes;
    for (int i = 0; i < n; ++i) {
        if (!ChartAxis::showsLabel(i, n, labelStep))
            continue;
        const qreal w = metrics.horizontalAdvance(m_labels.at(i)) + 2;
        // Keeps the first and last labels inside the item; the inner maximum keeps the upper bound
        // from dropping below 0, which std::clamp does not allow.
        const qreal left = std::clamp(xOf(i) - w / 2, 0.0, std::max<qreal>(0.0, width() - w));
        const QRectF box(left, area.bottom() + 6, w, bottomReserve - 6);
        // The last label removes earlier boxes until it has 4 px of room; other labels leave the
        // loop at once and are skipped by the test below.
        while (!boxes.isEmpty() && boxes.last().right() + 4 > box.left()) {
            if (i != n - 1)
                break;
            boxes.removeLast();
            indexes.removeLast();
        }
        if (!boxes.isEmpty() && boxes.last().right() + 4 > box.left())
            continue;
        boxes.append(box);
        indexes.append(i);
    }
    for (qsizetype k = 0; k < boxes.size(); ++k)
        painter->drawText(boxes.at(k), Qt::AlignHCenter | Qt::AlignTop, m_labels.at(indexes.at(k)));

    if (n == 0)
        return;
    painter->save();
    // Cuts off the part of a smoothed curve that dips below the baseline, while leaving room above
    // and to the right for the stroke's thickness.
    painter->setClipRect(QRectF(area.left(), 0, area.width() + rightPad, area.bottom() + 0.5));
    if (isArea()) {
        const struct {
            int series;
            QColor line;
            int alpha;
        } lines[] = { { 0, kSales, 0x40 }, { 1, kPurchases, 0x33 } };
        for (const auto& line : lines) {
            QList<QPointF> points;
            for (int i = 0; i < n; ++i)
                points.append(QPointF(xOf(i), yOf(drawnValue(line.series, i))));
            const QPainterPath curve = ChartPaint::curveThrough(points);
            QPainterPath fill = curve;
            // Closes the area down to the baseline on a copy, so the stroke below follows only the
            // curve.
            fill.lineTo(points.last().x(), area.bottom());
            fill.lineTo(points.first().x(), area.bottom());
            fill.closeSubpath();
            QLinearGradient gradient(0, area.top(), 0, area.bottom());
            gradient.setColorAt(0, ChartPaint::withAlpha(line.line, line.alpha));
            // Integer arithmetic: 64 * 2 / 100 and 51 * 2 / 100 both give 1, so the fill fades to
            // almost nothing.
            gradient.setColorAt(1, ChartPaint::withAlpha(line.line, std::max(1, line.alpha * 2 / 100)));
            painter->fillPath(fill, gradient);
            painter->setPen(QPen(line.line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(curve);
        }
        if (m_highlighted >= 0 && m_highlighted < n) {
            painter->setPen(QPen(m_gridColor.darker(130), 1, Qt::DashLine));
            painter->drawLine(QPointF(xOf(m_highlighted), area.top()), QPointF(xOf(m_highlighted), area.bottom()));
        }
    } else {
        const qreal bar = ChartAxis::barWidth(n);
        for (int i = 0; i < n; ++i) {
            const qreal centre = xOf(i);
            for (int series = 0; series < 2; ++series) {
                const qreal left = series == 0 ? centre - 1.5 - bar : centre + 1.5;
                const qreal y = yOf(drawnValue(series, i));
                const QRectF rod(left, y, bar, area.bottom() - y);
                // A zero value has no rod to draw, nor a gradient with any length.
                if (rod.height() <= 0.01)
                    continue;
                // The gradient ends at the bar's own top, so short bars show the full colour range
                // too.
                QLinearGradient gradient(0, area.bottom(), 0, y);
                gradient.setColorAt(0, series == 0 ? kSales : kPurchases);
                gradient.setColorAt(1, series == 0 ? kSalesTop : kPurchasesTop);
                painter->setPen(Qt::NoPen);
                painter->setBrush(gradient);
                painter->setOpacity(m_highlighted < 0 || m_highlighted == i ? 1.0 : 0.55);
                painter->drawPath(ChartPaint::topRounded(rod, 6));
            }
        }
        painter->setOpacity(1.0);
    }
    painter->restore();
}

#include "moc_chart_evolution_item.cpp"
