/*
 * Builds paths and colours from plain values and keeps no state, so each call depends on its
 * arguments alone.
 */
#include "chart_paint.h"

#include <algorithm>

namespace ChartPaint {

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QPainterPath topRounded(const QRectF& rect, qreal radius)
{
    // A 10 x 3 bar with radius 6 gets min(6, 5, 3) = 3, so the corners neither cross nor reach
    // below the base.
    const qreal r = std::min({ radius, rect.width() / 2, rect.height() });
    QPainterPath path;
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + r);
    path.quadTo(rect.topLeft(), QPointF(rect.left() + r, rect.top()));
    path.lineTo(rect.right() - r, rect.top());
    path.quadTo(rect.topRight(), QPointF(rect.right(), rect.top() + r));
    path.lineTo(rect.bottomRight());
    path.closeSubpath();
    return path;
}

QPainterPath curveThrough(const QList<QPointF>& points, bool curved)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        if (!curved) {
            path.lineTo(points.at(i + 1));
            continue;
        }
        // The ends have no outer neighbour and reuse their own point. For x = 0, 10, 20 the first
        // segment gets control points at 1.75 and 6.5.
        const QPointF p0 = points.at(std::max<qsizetype>(0, i - 1));
        const QPointF p1 = points.at(i);
        const QPointF p2 = points.at(i + 1);
        const QPointF p3 = points.at(std::min(points.size() - 1, i + 2));
        constexpr qreal smooth = 0.35 / 2;
        path.cubicTo(p1 + (p2 - p0) * smooth, p2 - (p3 - p1) * smooth, p2);
    }
    return path;
}

} // namespace ChartPaint
