#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The arithmetic of the evolution chart's axes: the grid step, the value labels, which period labels are written, bar widths. */
namespace ChartAxis {

/** A round step giving about four grid lines up to `largest` (1, 2, 2.5, 5 or 10 times a power of ten, the power at least
 *  `smallestPower`). */
[[nodiscard]] double niceInterval(double largest, double smallestPower = 0.000001);
/** The first multiple of `interval` at or above `largest`. */
[[nodiscard]] double axisTop(double largest, double interval);
/** The value axis text: "1,5 k", "2,5 M", "250", "2,5". */
[[nodiscard]] QString compact(double value);
/** Every how many buckets a period label is written: ceil(n / 10) within 1..100. */
[[nodiscard]] int labelStep(int count);
/** Whether the period label at position `x` is written (first and last always; others on the step, not too near the last). */
[[nodiscard]] bool showsLabel(double x, int count, int step);
/** The width of one bar: 14 up to 20 buckets, 8 up to 40, 4 beyond. */
[[nodiscard]] int barWidth(int count);
/** Belgian French decimals with plain spaces between the thousands ("1 234,5"). */
[[nodiscard]] QString number(double value, int decimals);
/** Two decimals and " €" behind. */
[[nodiscard]] QString money(double value);

} // namespace ChartAxis

/** The reports' turnover bars and payment-type donut: their own label thinning, bar widths and slices. */
namespace ChartAxis::Reports {

/** Every how many bars a label is written: ceil(n / 12) within 1..100 (31 days give 3, 12 months 1). */
[[nodiscard]] int labelStep(int count);
/** A label at the nearest whole position when it is on the step or the last one. */
[[nodiscard]] bool showsLabel(double x, int count, int step);
/** ((W - 48) / n - 8) / 2, within 2..32. */
[[nodiscard]] double barWidth(double width, int count);
[[nodiscard]] double holeRadius(double side);
[[nodiscard]] double ringThickness(double side, bool touched);

/** One slice of the donut: the row it stands for, its value and its title ("33,3%", empty under 8 %). */
struct DonutSlice {
    int row = 0;
    double value = 0;
    QString title;
    friend bool operator==(const DonutSlice&, const DonutSlice&) = default;
};
/** The slices of the positive sums, in order; none when their total is not above 0. */
[[nodiscard]] QList<DonutSlice> donutSlices(const QList<double>& sums);
/** One decimal (halves away from zero) with a decimal comma. */
[[nodiscard]] QString percentText(double value);
/** The palette of six, by slice index. */
[[nodiscard]] QColor sliceColor(int index);

} // namespace ChartAxis::Reports
