#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

/** The shapes the painted charts share: a colour at another opacity, a bar with rounded top corners, a line through points. */
namespace ChartPaint {

/** The colour with that alpha (0..255). */
[[nodiscard]] QColor withAlpha(QColor colour, int alpha);
/** A bar whose two top corners are rounded (the radius at most half the width and the height). */
[[nodiscard]] QPainterPath topRounded(const QRectF& rect, qreal radius);
/** A smooth curve through the points (Catmull-Rom turned into cubic Béziers), or straight segments when not `curved`. */
[[nodiscard]] QPainterPath curveThrough(const QList<QPointF>& points, bool curved = true);

} // namespace ChartPaint
