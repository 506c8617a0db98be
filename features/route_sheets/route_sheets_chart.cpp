/*
 * Turns keyed trip distances and a rate per km into a painted chart, and gives QML its axis
 * scales, labels and tooltip data. Setters store a changed value and emit a signal; the
 * constructor ties those signals to a repaint, so no setter draws by itself. Costs are not stored:
 * they are worked out from distances and rate through routeAllowance when a scale, a tooltip or a
 * frame needs them. Painting, hit-testing and tooltips share the rectangle of plot(), which keeps
 * a touched x, its dot and its tooltip in one place. The keys decide how many points there are.
 */
#include "route_sheets_chart.h"

#include "core/i18n.h"
#include "route_sheet_draft.h"
#include "ui/components/charts/chart_axis.h"
#include "ui/components/charts/chart_paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kRouteChartIndigo(0x63, 0x66, 0xF1);
const QColor kRouteChartEmerald(0x10, 0xB9, 0x81);

/** Whole values as integers, others with one decimal and a comma. */
QString routeChartNumber(double value)
{
    // Rounding comes before the whole-number test, so 11.96 becomes 12 and prints as "12", not
    // "12,0"; 12.46 prints as "12,5".
    const double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    return QString::number(rounded, 'f', 1).replace(u'.', u',');
}

} // namespace

double RouteChart::niceInterval(double value)
{
    return ChartAxis::niceInterval(value, 0.1);
}

double RouteChart::axisTop(double largest)
{
    // The fallback of 1 keeps the axis from collapsing to zero height when there are no points or
    // all values are 0.
    const double m = largest > 0 ? largest : 1;
    return ChartAxis::axisTop(m, niceInterval(m));
}

QString RouteChart::compact(double value)
{
    // 1540 is divided to 1.54 and printed as "1,5k"; 2000 gives "2k" because whole results lose
    // their decimal.
    if (value >= 1000)
        return routeChartNumber(value / 1000.0) + u"k"_s;
    return routeChartNumber(value);
}

int RouteChart::barWidth(int count)
{
    if (count <= 8)
        return 28;
    if (count <= 20)
        return 16;
    if (count <= 40)
        return 8;
    return 4;
}

// Keys are cut at their dashes: for "thisMonth" the part after the last dash is the day, otherwise
// that part is read as a month number. With "month", "2024-03" becomes "mar 24" and a bare "3"
// becomes "mar".
QString RouteChart::label(const QString& key, const QString& range)
{
    if (range == "year"_L1)
        return key;
    const qsizetype dash = key.lastIndexOf(u'-');
    if (range == "thisMonth"_L1)
        return dash < 0 ? key : key.mid(dash + 1);
    bool ok = false;
    const int month = (dash < 0 ? key : key.mid(dash + 1)).toInt(&ok);
    // Keeps the index into the twelve names within 0 to 11; a key that holds no month number is
    // shown as it is.
    if (!ok || month < 1 || month > 12)
        return key;
    const QString names[]
        = { u"jan"_s, zvTr(u"fév"_s), u"mar"_s, u"avr"_s, u"mai"_s, u"juin"_s, u"juil"_s, zvTr(u"aoû"_s), u"sep"_s, u"oct"_s, u"nov"_s, zvTr(u"déc"_s) };
    const QString name = names[month - 1];
    if (dash < 0)
        return name;
    // The year is the text before the first dash without its first two characters: "2024" leaves
    // "24".
    return name + u' ' + key.left(key.indexOf(u'-')).mid(2);
}

RouteChartItem::RouteChartItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The colours have no setter: as MEMBER properties they emit styleChanged themselves when
    // written from QML, so this wiring is what repaints them.
    connect(this, &RouteChartItem::dataChanged, this, [this] { update(); });
    connect(this, &RouteChartItem::progressChanged, this, [this] { update(); });
    connect(this, &RouteChartItem::styleChanged, this, [this] { update(); });
}

void RouteChartItem::setKeys(const QStringList& keys)
{
    // An unchanged value emits nothing, which spares a repaint and the re-evaluation of the QML
    // bindings on the four axis properties. The other setters keep the same rule.
    if (m_keys == keys)
        return;
    m_keys = keys;
    Q_EMIT dataChanged();
}

void RouteChartItem::setDistances(const QList<double>& distances)
{
    if (m_distances == distances)
        return;
    m_distances = distances;
    Q_EMIT dataChanged();
}

void RouteChartItem::setRate(double rate)
{
    if (m_rate == rate)
        return;
    m_rate = rate;
    Q_EMIT dataChanged();
}

void RouteChartItem::setRange(const QString& range)
{
    if (m_range == range)
        return;
    m_range = range;
    Q_EMIT dataChanged();
}

void RouteChartItem::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    Q_EMIT dataChanged();
}

void RouteChartItem::setProgress(qreal progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

void RouteChartItem::setHighlighted(int index)
{
    if (m_highlighted == index)
        return;
    m_highlighted = index;
    // Shares the progress signal because a highlight needs a repaint but leaves the axis steps and
    // tops, which are notified by dataChanged, as they were.
    Q_EMIT progressChanged();
}

QList<double> RouteChartItem::costs() const
{
    QList<double> out;
    for (int i = 0; i < m_keys.size(); ++i)
        out.append(routeAllowance(m_distances.value(i), m_rate).toDouble());
    return out;
}

double RouteChartItem::largestDistance() const
{
    double m = 0;
    for (int i = 0; i < m_keys.size(); ++i)
        m = std::max(m, m_distances.value(i));
    return m;
}

double RouteChartItem::largestCost() const
{
    const QList<double> values = costs();
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

double RouteChartItem::distanceStep() const
{
    const double m = largestDistance();
    // Uses the same fallback of 1 as axisTop, so the step and the top always derive from the same
    // number.
    return RouteChart::niceInterval(m > 0 ? m : 1);
}

double RouteChartItem::distanceTop() const
{
    return RouteChart::axisTop(largestDistance());
}

double RouteChartItem::costStep() const
{
    const double m = largestCost();
    return RouteChart::niceInterval(m > 0 ? m : 1);
}

double RouteChartItem::costTop() const
{
    return RouteChart::axisTop(largestCost());
}

QRectF RouteChartItem::plot() const
{
    // The 4 pixels are left free above the plot, which puts its bottom edge at height minus
    // bottomReserve. The lower bound of 0 avoids a negative size while the item is still smaller
    // than its margins.
    return QRectF(leftReserve, 4, std::max<qreal>(0, width() - leftReserve - rightReserve), std::max<qreal>(0, height() - bottomReserve - 4));
}

// Places a point in the middle of its slot: with 4 points on 400 pixels, index 0 lies 50 pixels
// from the left edge of the plot and index 1 lies at 150.
qreal RouteChartItem::xOf(int index) const
{
    const QRectF area = plot();
    const int n = int(m_keys.size());
    if (n <= 0)
        return area.center().x();
    // The horizontal range runs from -0.5 to n - 0.5.
    return area.left() + (index + 0.5) * area.width() / n;
}

int RouteChartItem::indexAt(qreal x) const
{
    const int n = int(m_keys.size());
    if (n <= 0)
        return -1;
    const QRectF area = plot();
    // Inverts xOf: with 4 points on 400 pixels, an x 130 pixels into the plot gives 1.3 - 0.5 =
    // 0.8, which rounds to index 1. The clamp then sends touches in the side margins to the first
    // or last point.
    const double position = (x - area.left()) / (area.width() / n) - 0.5;
    return std::clamp(int(std::lround(position)), 0, n - 1);
}

QVariantMap RouteChartItem::tooltip(int index) const
{
    // Also covers the -1 that indexAt returns without points.
    if (index < 0 || index >= m_keys.size())
        return {};
    const QRectF area = plot();
    const double distance = m_distances.value(index);
    const double top = distanceTop();
    return { { u"title"_s, RouteChart::label(m_keys.at(index), m_range) }, { u"distance"_s, fmtKmShort(distance) },
        { u"cost"_s, fmtAmount(routeAllowance(distance, m_rate), m_symbol) }, { u"x"_s, double(xOf(index)) },
        { u"y"_s, double(area.bottom() - area.height() * (top > 0 ? distance / top : 0)) } };
}

void RouteChartItem::paint(QPainter* painter)
{
    const QRectF area = plot();
    const int n = int(m_keys.size());
    // The code below relies on at least one point: it divides by n and takes the first and last of
    // the points.
    if (area.width() <= 0 || area.height() <= 0 || n == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const QList<double> cost = costs();
    const double dTop = distanceTop();
    const double dStep = distanceStep();
    const double cTop = costTop();

    // Grid every quarter of the cost top, cost labels on the right.
    for (int k = 0; k <= 4; ++k) {
        const double value = cTop * k / 4.0;
        // The half pixel centres the 1-pixel line on a pixel row; on a whole coordinate
        // antialiasing would smear it over two rows.
        const qreal y = std::round(area.bottom() - area.height() * k / 4.0) + 0.5;
        painter->setPen(QPen(m_gridColor, 1));
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter->setPen(m_textColor);
        painter->drawText(QRectF(area.right() + 6, y - 8, rightReserve - 6, 16), Qt::AlignLeft | Qt::AlignVCenter, RouteChart::compact(value));
    }
    // Distance labels on the left, every distance step.
    const int steps = dStep > 0 ? int(std::lround(dTop / dStep)) : 0;
    for (int k = 0; k <= steps; ++k) {
        const double value = dStep * k;
        const qreal y = area.bottom() - area.height() * (value / dTop);
        painter->setPen(m_textColor);
        painter->drawText(QRectF(0, y - 8, leftReserve - 6, 16), Qt::AlignRight | Qt::AlignVCenter, RouteChart::compact(value));
    }
    // Bottom labels.
    const int labelEvery = ChartAxis::labelStep(n);
    for (int i = 0; i < n; ++i) {
        if (!ChartAxis::showsLabel(i, n, labelEvery))
            continue;
        const QString text = RouteChart::label(m_keys.at(i), m_range);
        const qreal w = metrics.horizontalAdvance(text) + 2;
        // Centres the text on its point but keeps it inside the item, which matters for the first
        // and last labels. The inner max keeps the upper bound from falling below 0, as std::clamp
        // requires ordered bounds.
        const qreal left = std::clamp(xOf(i) - w / 2, 0.0, std::max<qreal>(0.0, width() - w));
        painter->drawText(QRectF(left, area.bottom() + 6, w, bottomReserve - 6), Qt::AlignHCenter | Qt::AlignTop, text);
    }
    // Cost bars, growing with the progress.
    const qreal barWidth = RouteChart::barWidth(n);
    for (int i = 0; i < n; ++i) {
        // At progress 0 all heights are 0 and no bar is drawn; at 0.5 a bar of 40 on a top of 80
        // fills a quarter of the plot.
        const qreal h = area.height() * (cTop > 0 ? cost.at(i) * m_progress / cTop : 0);
        if (h <= 0)
            continue;
        const QRectF bar(xOf(i) - barWidth / 2, area.bottom() - h, barWidth, h);
        QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
        fill.setColorAt(0, ChartPaint::withAlpha(kRouteChartEmerald, i == m_highlighted ? 255 : 220));
        fill.setColorAt(1, ChartPaint::withAlpha(kRouteChartEmerald, 70));
        painter->fillPath(ChartPaint::topRounded(bar, 4), fill);
    }
    // Distance line with its fading area and a dot per point.
    QList<QPointF> points;
    for (int i = 0; i < n; ++i)
        points.append(QPointF(xOf(i), area.bottom() - area.height() * (dTop > 0 ? m_distances.value(i) * m_progress / dTop : 0)));
    const QPainterPath line = ChartPaint::curveThrough(points, n > 2);
    // Works on a copy, since the two lines down to the axis belong to the fill and must not be
    // stroked with the curve.
    QPainterPath under = line;
    under.lineTo(points.last().x(), area.bottom());
    under.lineTo(points.first().x(), area.bottom());
    under.closeSubpath();
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, ChartPaint::withAlpha(kRouteChartIndigo, 70));
    shade.setColorAt(1, ChartPaint::withAlpha(kRouteChartIndigo, 0));
    painter->save();
    // Stops a curve that dips below the axis between two points from running into the bottom
    // labels. The clip is lifted before the dots are drawn, so a dot at value 0 stays a full
    // circle.
    painter->setClipRect(QRectF(0, 0, width(), area.bottom()));
    painter->fillPath(under, shade);
    painter->setPen(QPen(kRouteChartIndigo, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(line);
    painter->restore();
    painter->setBrush(kRouteChartIndigo);
    painter->setPen(QPen(Qt::white, 1.5));
    for (int i = 0; i < n; ++i)
        painter->drawEllipse(points.at(i), i == m_highlighted ? 5 : 3.5, i == m_highlighted ? 5 : 3.5);
}

#include "moc_route_sheets_chart.cpp"
