#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

struct ZvGradient;

/** A corner of a coloured mesh: where it is (item units) and its colour, premultiplied. */
struct ZvMeshVertex {
    QPointF at;
    QRgb color = 0;
};

/**
 * Rounded boxes as coloured triangles (three vertices each), for the scene graph's vertex-colour material: a linear
 * gradient is affine between two of its stops, so the box is cut along each stop's line and the colours between the
 * corners are exact. Edges fade to transparent over one device pixel, which smooths them as antialiasing would; a fill
 * without smoothing stops at the box's edge, and of opaque colours is opaque throughout.
 */
namespace ZvGradientMesh {

/** The box filled with the gradient, its edges smoothed or not. */
[[nodiscard]] QList<ZvMeshVertex> fill(const QRectF& box, qreal radius, const ZvGradient& gradient, qreal devicePixelRatio, bool smooth = true);
/** A border of one colour along the inside of the box, `width` wide. */
[[nodiscard]] QList<ZvMeshVertex> border(const QRectF& box, qreal radius, qreal width, const QColor& color, qreal devicePixelRatio);

} // namespace ZvGradientMesh
