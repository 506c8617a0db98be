/*
 * Turns a looping position into the brightness and colour of single dots. Both level functions
 * shift the position by the dot's index, wrap it into 0..1, fold it into a rise and a fall, and
 * ease the result.
 */
#include "zv_loaders.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
qreal wrap(qreal x)
{
    // fmod keeps the sign of its input: -0.15 stays -0.15 and needs the added 1 to become 0.85.
    const qreal r = std::fmod(x, 1.0);
    return r < 0 ? r + 1 : r;
}
}

qreal ZvDots::easeInOut(qreal t)
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

qreal ZvDots::kitLevel(qreal c, int i)
{
    const qreal phase = wrap(c + (3 - i) * 0.1143);
    const qreal raw = phase < 0.4 ? phase / 0.4 : (1 - phase) / 0.6;
    return easeInOut(std::clamp(raw, 0.0, 1.0));
}

QColor ZvDots::kitColor(int i)
{
    static constexpr std::array<QRgb, 4> colors { 0xFF38BDF8, 0xFF8B5CF6, 0xFFD946EF, 0xFFF97316 };
    return QColor::fromRgba(colors.at(std::clamp(i, 0, 3)));
}

qreal ZvDots::glassLevel(qreal v, int i)
{
    // With v = 0 and i = 1 the phase is 0.85, folded to 0.15, so the eased input is 0.3.
    qreal phase = wrap(v - 0.15 * i);
    if (phase >= 0.5)
        phase = 1 - phase;
    return easeInOut(2 * phase);
}

QColor ZvDots::glassColor(int i)
{
    static constexpr std::array<QRgb, 4> colors { 0xFFFF2DAF, 0xFFFF7A2F, 0xFF8B5CF6, 0xFF22D3EE };
    return QColor::fromRgba(colors.at(std::clamp(i, 0, 3)));
}

#include "moc_zv_loaders.cpp"
