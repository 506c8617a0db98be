#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The arithmetic of the evolution chart's axes: the grid step, the value labels, which period labels are written, bar widths. */
namespace ChartAxis {

/** A round step giving about four grid lines up to `largest` (1, 2, 2.5, 5 or 10 times a power of ten). */
[[nodiscard]] double niceInterval(double largest);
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

} // namespace ChartAxis
