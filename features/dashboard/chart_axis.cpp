/*
 * Turns a chart's largest value and its bucket count into round grid steps, short value texts,
 * sparse period labels and bar widths. The functions keep no state: axisTop takes an interval such
 * as niceInterval returns, and showsLabel a step such as labelStep returns.
 */
#include "chart_axis.h"

#include "app/formats/zv_formats.h"

#include <algorithm>
#include <cmath>

namespace ChartAxis {

double niceInterval(double largest)
{
    const double raw = largest / 4.0;
    double magnitude = 1.0;
    if (raw >= 1.0) {
        while (magnitude * 10.0 <= raw)
            magnitude *= 10.0;
    } else {
        while (magnitude > raw && magnitude > 0.000001)
            magnitude /= 10.0;
    }
    // For 1000, raw is 250, magnitude 100 and q 2.5, so the step is 250; a largest of 0 still ends
    // with a tiny positive step.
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
        return ZvFormats::number(value / 1'000'000.0, 1) + QStringLiteral(" M");
    if (magnitude >= 1000.0) {
        const bool whole = std::fmod(value, 1000.0) == 0.0;
        return ZvFormats::number(value / 1000.0, whole ? 0 : 1) + QStringLiteral(" k");
    }
    return ZvFormats::number(value, value == std::floor(value) ? 0 : 1);
}

int labelStep(int count)
{
    const int step = (count + 9) / 10;
    return std::clamp(step, 1, 100);
}

bool showsLabel(double x, int count, int step)
{
    const double nearest = std::round(x);
    if (nearest < 0 || nearest >= count || std::abs(x - nearest) > 0.01)
        return false;
    const int i = int(nearest);
    if (i == 0 || i == count - 1)
        return true;
    // With 23 buckets and step 3, index 21 is on the step but only 1 away from the last, less than
    // 1.5, so it stays blank.
    return i % step == 0 && (count - 1 - i) >= step / 2.0;
}

int barWidth(int count)
{
    return count <= 20 ? 14 : count <= 40 ? 8 : 4;
}

} // namespace ChartAxis
