/*
 * Computes the grid steps, label texts, label thinning, bar widths and donut slices of the charts,
 * without drawing anything. For a value axis, niceInterval() gives the step, axisTop() turns it
 * into the upper end, and compact() writes the labels. The label steps and bar widths exist twice
 * with different rules, the second set in the Reports namespace.
 */
#include "chart_axis.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ChartAxis {

QString number(double value, int decimals)
{
    static const QLocale belgianFrench(QLocale::French, QLocale::Belgium);
    QString text = belgianFrench.toString(value, 'f', decimals);
    // The locale may group with a narrow or a normal no-break space; both become plain spaces.
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

QString money(double value)
{
    return number(value, 2) + QStringLiteral(" €");
}

double niceInterval(double largest, double smallestPower)
{
    // For 730 the raw step is 182.5, the power 100 and the quotient 1.825, so the step is 200 and
    // axisTop() gives 800.
    const double raw = largest / 4.0;
    double magnitude = 1.0;
    if (raw >= 1.0) {
        while (magnitude * 10.0 <= raw)
            magnitude *= 10.0;
    } else {
        // The lower bound also ends the loop for a largest value of 0, where no power would ever
        // be small enough. With smallestPower at 1 the step does not go below 1.
        while (magnitude > raw && magnitude > smallestPower)
            magnitude /= 10.0;
    }
    const double q = raw / magnitude;
    const double step = q <= 1.0 ? 1.0 : q <= 2.0 ? 2.0 : q <= 2.5 ? 2.5 : q <= 5.0 ? 5.0 : 10.0;
    return step * magnitude;
}

double axisTop(double largest, double interval)
{
    if (interval <= 0.0)
        return largest;
    // A tiny tolerance keeps 0.75 / 0.25 at 3 steps despite binary fractions.
    return std::ceil(largest / interval - 1e-9) * interval;
}

QString compact(double value)
{
    const double magnitude = std::abs(value);
    if (magnitude >= 1'000'000.0)
        return number(value / 1'000'000.0, 1) + QStringLiteral(" M");
    if (magnitude >= 1000.0) {
        // Whole thousands lose their decimal: 2000 is "2 k", 1500 is "1,5 k".
        const bool whole = std::fmod(value, 1000.0) == 0.0;
        return number(value / 1000.0, whole ? 0 : 1) + QStringLiteral(" k");
    }
    return number(value, value == std::floor(value) ? 0 : 1);
}

int labelStep(int count)
{
    const int step = (count + 9) / 10;
    return std::clamp(step, 1, 100);
}

bool showsLabel(double x, int count, int step)
{
    const double nearest = std::round(x);
    // The axis may ask at positions between buckets; those further than 0.01 from a whole one get
    // no label.
    if (nearest < 0 || nearest >= count || std::abs(x - nearest) > 0.01)
        return false;
    const int i = int(nearest);
    if (i == 0 || i == count - 1)
        return true;
    // With 23 buckets and a step of 3, position 21 is only 1 away from the last, less than 1.5,
    // and is left out. The step must not be 0; labelStep() gives at least 1.
    return i % step == 0 && (count - 1 - i) >= step / 2.0;
}

int barWidth(int count)
{
    return count <= 20 ? 14 : count <= 40 ? 8 : 4;
}

} // namespace ChartAxis

namespace ChartAxis::Reports {

int labelStep(int count)
{
    const int step = (count + 11) / 12;
    return std::clamp(step, 1, 100);
}

// Unlike its namesake above, this takes any position to its nearest whole one and keeps a label
// close to the last.
bool showsLabel(double x, int count, int step)
{
    const double nearest = std::round(x);
    if (nearest < 0 || nearest >= count)
        return false;
    const int i = int(nearest);
    return i % std::max(step, 1) == 0 || i == count - 1;
}

double barWidth(double width, int count)
{
    if (count <= 0)
        return 2.0;
    // A width of 648 with 12 bars gives slots of 50, less 8 is 42, halved 21.
    return std::clamp(((width - 48.0) / count - 8.0) / 2.0, 2.0, 32.0);
}

double ringThickness(double side, bool touched)
{
    // A side of 200 gives an outer radius of 75 and a hole of 45, so the ring is 30 thick, or 34
    // when touched.
    return side * 0.75 / 2.0 - holeRadius(side) + (touched ? 4.0 : 0.0);
}

double holeRadius(double side)
{
    return side * 0.45 / 2.0;
}

// Sums of 5, 0 and 15 give rows 0 and 2, titled "25,0%" and "75,0%". The row is the index in the
// input, which differs from the slice's own once a sum is skipped.
QList<DonutSlice> donutSlices(const QList<double>& sums)
{
    QList<DonutSlice> slices;
    double total = 0;
    for (qsizetype i = 0; i < sums.size(); ++i) {
        if (sums.at(i) > 0) {
            slices.append(DonutSlice { int(i), sums.at(i), QString() });
            total += sums.at(i);
        }
    }
    if (total <= 0)
        return {};
    // A second pass, since shares need the full total. The limit is tested before rounding, so
    // 7.96 % gets no title.
    for (DonutSlice& slice : slices) {
        if (slice.value / total >= 0.08)
            slice.title = percentText(slice.value * 100.0 / total) + u'%';
    }
    return slices;
}

QString percentText(double value)
{
    // The sign is taken after rounding, so -0.04 gives "0,0" without a minus, while -0.25 gives
    // "-0,3".
    const double tenths = std::round(value * 10.0);
    const QString text = QString::number(std::abs(tenths) / 10.0, 'f', 1).replace(u'.', u',');
    return (tenths < 0 ? QStringLiteral("-") : QString()) + text;
}

QColor sliceColor(int index)
{
    static const QRgb colors[] = { 0xFF6366F1, 0xFF8B5CF6, 0xFFA78BFA, 0xFFC4B5FD, 0xFF818CF8, 0xFF7C3AED };
    // The double remainder keeps negative indexes in range: -1 gives 5, and 6 starts over at 0.
    return QColor::fromRgba(colors[((index % 6) + 6) % 6]);
}

} // namespace ChartAxis::Reports
