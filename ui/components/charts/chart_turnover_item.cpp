/*
 * Paints two report charts, paired bars per label and a ring of slices, and maps a point back to
 * the bar or slice under it. In both, setters emit signals that the constructor turns into
 * repaints, and progress scales what is drawn. The bar item passes amounts through drawn() and
 * yOf() for painting and hit results alike. The ring derives its slices afresh from the values
 * wherever it needs them, so painting, sliceAt() and rowOf() agree on the slice order.
 */
#include "chart_turnover_item.h"

#include "chart_axis.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

ChartTurnoverItem::ChartTurnoverItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ChartTurnoverItem::dataChanged, this, [this] { update(); });
    connect(this, &ChartTurnoverItem::progressChanged, this, [this] { update(); });
    connect(this, &ChartTurnoverItem::styleChanged, this, [this] { update(); });
}

void ChartTurnoverItem::beginTransition()
{
    m_fromSales.clear();
    m_fromPurchases.clear();
    for (int i = 0; i < m_labels.size(); ++i) {
        m_fromSales.append(drawn(0, i));
        m_fromPurchases.append(drawn(1, i));
    }
}

void ChartTurnoverItem::setLabels(const QStringList& labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    Q_EMIT dataChanged();
}

void ChartTurnoverItem::setSales(const QList<double>& values)
{
    if (values == m_sales)
        return;
    beginTransition();
    m_sales = values;
    Q_EMIT dataChanged();
}

void ChartTurnoverItem::setPurchases(const QList<double>& values)
{
    if (values == m_purchases)
        return;
    beginTransition();
    m_purchases = values;
    Q_EMIT dataChanged();
}

void ChartTurnoverItem::setProgress(qreal progress)
{
    if (qFuzzyCompare(progress, m_progress))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

// The data setters leave this value alone, so a move plays only when the caller takes it back to 0
// and runs it up to 1.
void ChartTurnoverItem::setTransition(qreal transition)
{
    if (qFuzzyCompare(transition, m_transition))
        return;
    m_transition = transition;
    Q_EMIT progressChanged();
}

double ChartTurnoverItem::largest() const
{
    double largest = 0;
    for (double value : m_sales)
        largest = std::max(largest, value);
    for (double value : m_purchases)
        largest = std::max(largest, value);
    // A largest value of 0.4 stays 0.4; 1.0 stands in only when nothing is positive, so the axis
    // helpers never get 0.
    return largest > 0 ? largest : 1.0;
}

double ChartTurnoverItem::interval() const
{
    return ChartAxis::niceInterval(largest());
}

double ChartTurnoverItem::axisMaximum() const
{
    return ChartAxis::axisTop(largest(), interval());
}

double ChartTurnoverItem::drawn(int series, int index) const
{
    const QList<double>& to = series == 0 ? m_sales : m_purchases;
    const QList<double>& from = series == 0 ? m_fromSales : m_fromPurchases;
    const double target = index < to.size() ? to.at(index) : 0.0;
    // Without a recorded start the value begins at its target, so such a bar is animated by
    // progress alone.
    const double start = index < from.size() ? from.at(index) : target;
    return (start + (target - start) * m_transition) * m_progress;
}

QRectF ChartTurnoverItem::plot() const
{
    // A 400 x 200 item gives a plot of 352 x 172 at (44, 6); a too small item gives an empty one,
    // which paint() skips.
    return QRectF(leftReserve, topPad, std::max<qreal>(0, width() - leftReserve - rightPad), std::max<qreal>(0, height() - topPad - bottomReserve));
}

qreal ChartTurnoverItem::xOf(int index) const
{
    const QRectF area = plot();
    const int n = int(m_labels.size());
    // Each label owns an equal slot and its pair is centred there: with 4 labels on 352 px the
    // slots are 88 px wide and the centres lie at 44, 132, 220 and 308 from the left.
    return n <= 0 ? area.center().x() : area.left() + area.width() * (index + 0.5) / n;
}

qreal ChartTurnoverItem::yOf(double value) const
{
    const QRectF area = plot();
    const double top = axisMaximum();
    // The ratio is limited to 0..1, so negative amounts rest on the baseline and amounts above the
    // axis stop at the top edge.
    return area.bottom() - area.height() * std::clamp(value / top, 0.0, 1.0);
}

QList<int> ChartTurnoverItem::shownLabels() const
{
    const int n = int(m_labels.size());
    const int step = ChartAxis::Reports::labelStep(n);
    QList<int> out;
    for (int i = 0; i < n; ++i) {
        if (ChartAxis::Reports::showsLabel(i, n, step))
            out.append(i);
    }
    return out;
}

QVariantMap ChartTurnoverItem::hit(qreal x, qreal y) const
{
    const int n = int(m_labels.size());
    const QRectF area = plot();
    if (n == 0 || y < area.top() || y > area.bottom() + 2)
        return {};
    const qreal bar = ChartAxis::Reports::barWidth(width(), n);
    for (int i = 0; i < n; ++i) {
        const qreal centre = xOf(i);
        for (int series = 0; series < 2; ++series) {
            const qreal left = series == 0 ? centre - 1 - bar : centre + 1;
            // The height of the bar is not tested, so a short or zero bar can be hit anywhere in
            // its column. With 1 px of slack both zones meet at the centre, where sales wins
            // because it is tested first.
            if (x >= left - 1 && x <= left + bar + 1) {
                // The stored amount is returned, 0 when the list is too short, while y follows the
                // animated bar so that a tooltip stays at its top.
                const double value = series == 0 ? m_sales.value(i) : m_purchases.value(i);
                return { { u"index"_s, i }, { u"series"_s, series }, { u"label"_s, m_labels.at(i) }, { u"value"_s, value }, { u"x"_s, left + bar / 2 },
                    { u"y"_s, yOf(drawn(series, i)) } };
            }
        }
    }
    return {};
}

void ChartTurnoverItem::paint(QPainter* painter)
{
    const QRectF area = plot();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);

    const double step = interval();
    const double top = axisMaximum();
    // Rounding rather than truncating keeps the top line when the division ends just below a whole
    // number.
    const int steps = step > 0 ? int(std::lround(top / step)) : 0;
    for (int k = 0; k <= steps; ++k) {
        const double value = step * k;
        // Centres the 1 px line on a pixel row; the axis text uses the same y and stays level with
        // it.
        const qreal y = std::round(yOf(value)) + 0.5;
        painter->setPen(QPen(m_gridColor, 1));
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter->setPen(m_textColor);
        painter->drawText(QRectF(0, y - 8, leftReserve - 6, 16), Qt::AlignRight | Qt::AlignVCenter, ChartAxis::compact(value));
    }

    const int n = int(m_labels.size());
    const QFontMetricsF metrics(font);
    painter->setPen(m_textColor);
    // On a narrow plot a label that would run into the one before it is left out; the last one always stays.
    QList<QRectF> boxes;
    QList<int> indexes;
    for (int i : shownLabels()) {
        const qreal w = metrics.horizontalAdvance(m_labels.at(i)) + 2;
        const qreal left = std::clamp(xOf(i) - w / 2, 0.0, std::max<qreal>(0.0, width() - w));
        const QRectF box(left, area.bottom() + 6, w, bottomReserve - 6);
        // The last label pushes out as many earlier ones as it needs for a 4 px gap; any other
        // label gives way itself. Both lists shrink together because they are read by the same
        // position below.
        if (i == n - 1) {
            while (!boxes.isEmpty() && boxes.last().right() + 4 > box.left()) {
                boxes.removeLast();
                indexes.removeLast();
            }
        } else if (!boxes.isEmpty() && boxes.last().right() + 4 > box.left()) {
            continue;
        }
        boxes.append(box);
        indexes.append(i);
    }
    for (qsizetype k = 0; k < boxes.size(); ++k)
        painter->drawText(boxes.at(k), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, m_labels.at(indexes.at(k)));

    const qreal bar = ChartAxis::Reports::barWidth(width(), n);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const qreal centre = xOf(i);
        for (int series = 0; series < 2; ++series) {
            const double value = drawn(series, i);
            const qreal y = yOf(value);
            const qreal h = area.bottom() - y;
            if (h <= 0.01)
                continue;
            // hit() repeats these offsets, so the two must change together.
            const qreal left = series == 0 ? centre - 1 - bar : centre + 1;
            // A 6 px wide bar that is 2 px high gets min(4, 3, 2) = 2, so the curves never start
            // below the baseline.
            const qreal r = std::min<qreal>({ 4.0, bar / 2, h });
            QPainterPath path;
            path.moveTo(left, area.bottom());
            path.lineTo(left, y + r);
            path.quadTo(left, y, left + r, y);
            path.lineTo(left + bar - r, y);
            path.quadTo(left + bar, y, left + bar, y + r);
            path.lineTo(left + bar, area.bottom());
            path.closeSubpath();
            painter->fillPath(path, QColor::fromRgba(series == 0 ? salesColor : purchasesColor));
        }
    }
}

ChartDonutItem::ChartDonutItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ChartDonutItem::dataChanged, this, [this] { update(); });
    connect(this, &ChartDonutItem::touchedChanged, this, [this] { update(); });
    connect(this, &ChartDonutItem::progressChanged, this, [this] { update(); });
    // The hole radius depends on the item's size, so a resize is announced as a data change; this
    // refreshes bindings and repaints.
    connect(this, &QQuickItem::widthChanged, this, &ChartDonutItem::dataChanged);
    connect(this, &QQuickItem::heightChanged, this, &ChartDonutItem::dataChanged);
}

void ChartDonutItem::setValues(const QList<double>& values)
{
    if (values == m_values)
        return;
    m_values = values;
    Q_EMIT dataChanged();
}

void ChartDonutItem::setTouched(int index)
{
    if (index == m_touched)
        return;
    m_touched = index;
    Q_EMIT touchedChanged();
}

void ChartDonutItem::setProgress(qreal progress)
{
    if (qFuzzyCompare(progress, m_progress))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

double ChartDonutItem::holeRadius() const
{
    return ChartAxis::Reports::holeRadius(side());
}

bool ChartDonutItem::empty() const
{
    return ChartAxis::Reports::donutSlices(m_values).isEmpty();
}

// Slice numbers and positions in the value list can differ, so a result of sliceAt() must pass
// through here before it is used as a row.
int ChartDonutItem::rowOf(int slice) const
{
    const auto slices = ChartAxis::Reports::donutSlices(m_values);
    return slice >= 0 && slice < slices.size() ? slices.at(slice).row : -1;
}

int ChartDonutItem::sliceAt(qreal x, qreal y) const
{
    const auto slices = ChartAxis::Reports::donutSlices(m_values);
    if (slices.isEmpty())
        return -1;
    const QPointF centre(width() / 2, height() / 2);
    const qreal dx = x - centre.x();
    const qreal dy = y - centre.y();
    const qreal distance = std::hypot(dx, dy);
    const double hole = holeRadius();
    // Uses the thickness of a touched slice for all of them, so a slice does not lose the pointer
    // at its outer edge when it shrinks back.
    if (distance < hole || distance > hole + ChartAxis::Reports::ringThickness(side(), true))
        return -1;
    // Clockwise from the top, in degrees 0..360.
    double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    // atan2 gives -180..180: a point straight to the left comes out as -90 and becomes 270.
    if (angle < 0)
        angle += 360.0;
    double total = 0;
    for (const auto& slice : slices)
        total += slice.value;
    double start = 0;
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const double sweep = slices.at(i).value / total * 360.0;
        if (angle >= start && angle < start + sweep)
            return int(i);
        start += sweep;
    }
    // Rounding can leave the summed sweeps just short of 360; an angle in that remainder belongs
    // to the last slice.
    return int(slices.size()) - 1;
}

void ChartDonutItem::paint(QPainter* painter)
{
    const auto slices = ChartAxis::Reports::donutSlices(m_values);
    if (slices.isEmpty() || side() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    double total = 0;
    for (const auto& slice : slices)
        total += slice.value;
    const QPointF centre(width() / 2, height() / 2);
    const double hole = holeRadius();
    // A single slice gets no gap, so its ring closes fully.
    const double gap = slices.size() > 1 ? 1.0 : 0.0;
    double start = 0; // degrees clockwise from the top
    QFont font = painter->font();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    painter->setFont(font);
    for (qsizetype i = 0; i < slices.size(); ++i) {
        // Progress shrinks each sweep, so the ring opens clockwise from the top: at 0.5 two equal
        // slices cover 90 degrees each, the right half.
        const double sweep = slices.at(i).value / total * 360.0 * m_progress;
        const double outer = hole + ChartAxis::Reports::ringThickness(side(), i == m_touched);
        // Qt's angles run counter-clockwise from three o'clock.
        const double qtStart = 90.0 - start;
        // Turns the gap from pixels into an angle at the outer edge: at a radius of 60 it is about
        // 0.95 degrees. The lower bound of 1 avoids a division by zero.
        const double gapDegrees = gap / std::max(outer, 1.0) * 180.0 / std::numbers::pi;
        // A slice narrower than the gap gets a span of 0 instead of running backwards.
        const double span = std::max(0.0, sweep - gapDegrees);
        QPainterPath path;
        const QRectF outerBox(centre.x() - outer, centre.y() - outer, outer * 2, outer * 2);
        const QRectF innerBox(centre.x() - hole, centre.y() - hole, hole * 2, hole * 2);
        path.arcMoveTo(outerBox, qtStart);
        // A negative span runs clockwise. The inner arc then returns the opposite way, arcTo()
        // adds the straight edge between them, and closing the path adds the other, which leaves
        // the hole unfilled.
        path.arcTo(outerBox, qtStart, -span);
        path.arcTo(innerBox, qtStart - span, span);
        path.closeSubpath();
        painter->fillPath(path, ChartAxis::Reports::sliceColor(int(i)));
        // Titles wait for the full ring, since the slices are still moving before that.
        if (!slices.at(i).title.isEmpty() && m_progress >= 1.0) {
            // With 0 at the top, x takes the sine and y the negative cosine: a slice from 0 to 180
            // has its middle at 90 degrees, directly right of the centre.
            const double middle = (start + sweep / 2) * std::numbers::pi / 180.0;
            const double radius = (hole + outer) / 2;
            const QPointF at(centre.x() + radius * std::sin(middle), centre.y() - radius * std::cos(middle));
            painter->setPen(Qt::white);
            painter->drawText(QRectF(at.x() - 30, at.y() - 8, 60, 16), Qt::AlignCenter, slices.at(i).title);
        }
        // Advances by the full sweep, not by the span less the gap, so the slices keep the borders
        // that sliceAt() uses once progress is 1.
        start += sweep;
    }
}

#include "moc_chart_turnover_item.cpp"
