#include "zv_gradient_mesh.h"

#include "zv_paint.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

// The helpers keep a namespace of their own: units build in batches.
namespace zv_gradient_mesh {

// A colour stop, its colour premultiplied.
struct MeshStop {
    qreal at;
    QRgb color;
};

QList<MeshStop> sortedStops(const ZvGradient& gradient)
{
    QList<MeshStop> stops;
    for (int i = 0; i < gradient.colors.size(); ++i)
        stops.append({ gradient.stopAt(i), gradient.colors.at(i).isValid() ? qPremultiply(gradient.colors.at(i).rgba()) : 0u });
    std::stable_sort(stops.begin(), stops.end(), [](const MeshStop& a, const MeshStop& b) { return a.at < b.at; });
    return stops;
}

// Where a point lies along the gradient's line: 0 at its begin, 1 at its end.
struct GradientLine {
    QPointF origin;
    QPointF direction; // end - begin, divided by its squared length

    GradientLine(const ZvGradient& gradient, const QRectF& box)
    {
        const QPointF c = box.center();
        const auto at = [&](QPointF a) { return QPointF(c.x() + a.x() * box.width() / 2, c.y() + a.y() * box.height() / 2); };
        origin = at(gradient.begin);
        const QPointF d = at(gradient.end) - origin;
        const qreal length2 = QPointF::dotProduct(d, d);
        direction = length2 > 0 ? d / length2 : QPointF();
    }
    [[nodiscard]] qreal operator()(QPointF p) const { return QPointF::dotProduct(p - origin, direction); }
};

QRgb mix(QRgb a, QRgb b, qreal f)
{
    const auto channel = [f](int x, int y) { return int(std::lround(x + (y - x) * f)); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)), channel(qAlpha(a), qAlpha(b)));
}

QRgb colorAlong(const QList<MeshStop>& stops, qreal t)
{
    if (stops.isEmpty())
        return 0;
    if (t <= stops.first().at)
        return stops.first().color;
    for (qsizetype i = 1; i < stops.size(); ++i) {
        const MeshStop& a = stops.at(i - 1);
        const MeshStop& b = stops.at(i);
        if (t <= b.at)
            return b.at > a.at ? mix(a.color, b.color, (t - a.at) / (b.at - a.at)) : b.color;
    }
    return stops.last().color;
}

QRgb scaled(QRgb color, qreal amount)
{
    return mix(0u, color, std::clamp(amount, 0.0, 1.0));
}

// How many straight pieces draw a quarter circle of this radius in device pixels, closely enough to be smooth.
int cornerSegments(qreal devicePixels)
{
    return devicePixels > 0 ? std::clamp(int(std::ceil(std::sqrt(devicePixels) * 1.5)), 1, 24) : 0;
}

// The outline of a rounded box, clockwise on screen from the top left corner's left end: each corner `segments` + 1
// points (its radius clamped to half the shorter side; a radius of 0 repeats the corner), so outlines of one count of
// segments match point for point.
QList<QPointF> outline(const QRectF& box, qreal radius, int segments)
{
    const qreal r = std::clamp(radius, 0.0, std::max(0.0, std::min(box.width(), box.height()) / 2));
    const struct {
        QPointF centre;
        qreal from;
    } corners[] = {
        { { box.left() + r, box.top() + r }, M_PI },
        { { box.right() - r, box.top() + r }, 1.5 * M_PI },
        { { box.right() - r, box.bottom() - r }, 0 },
        { { box.left() + r, box.bottom() - r }, 0.5 * M_PI },
    };
    QList<QPointF> points;
    points.reserve(4 * (segments + 1));
    for (const auto& corner : corners) {
        for (int k = 0; k <= segments; ++k) {
            const qreal angle = corner.from + (segments > 0 ? k * M_PI_2 / segments : 0);
            points.append(corner.centre + r * QPointF(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

QRectF inset(const QRectF& box, qreal by)
{
    return box.adjusted(by, by, -by, -by);
}

void triangle(QList<ZvMeshVertex>& mesh, const ZvMeshVertex& a, const ZvMeshVertex& b, const ZvMeshVertex& c)
{
    mesh.append(a);
    mesh.append(b);
    mesh.append(c);
}

// The band between two outlines of equal length, their colours at each point.
void band(QList<ZvMeshVertex>& mesh, const QList<QPointF>& a, QRgb colorA, const QList<QPointF>& b, QRgb colorB)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        triangle(mesh, { a.at(i), colorA }, { b.at(i), colorB }, { a.at(j), colorA });
        triangle(mesh, { a.at(j), colorA }, { b.at(i), colorB }, { b.at(j), colorB });
    }
}

} // namespace zv_gradient_mesh

using namespace zv_gradient_mesh;

QList<ZvMeshVertex> ZvGradientMesh::fill(const QRectF& box, qreal radius, const ZvGradient& gradient, qreal devicePixelRatio, bool smooth)
{
    QList<ZvMeshVertex> mesh;
    // Smoothed, the fill stops half a pixel inside the box and its edge fades out to half a pixel outside; unsmoothed,
    // it stops at the box's outline.
    const qreal half = smooth ? 0.5 / devicePixelRatio : 0;
    const QRectF inner = inset(box, half);
    if (!gradient.isValid() || inner.width() <= 0 || inner.height() <= 0)
        return mesh;
    const QList<MeshStop> stops = sortedStops(gradient);
    const GradientLine along(gradient, box);

    // The outline half a pixel inside the box, without repeated points, and with a point wherever an edge crosses a
    // stop's line: between two such lines the colour is affine, so every piece cut there is exact.
    const QList<QPointF> corners = outline(inner, radius - half, cornerSegments((radius - half) * devicePixelRatio));
    QList<QPointF> ring;
    for (const QPointF& p : corners) {
        if (ring.isEmpty() || QLineF(ring.last(), p).length() > 1e-6)
            ring.append(p);
    }
    while (ring.size() > 1 && QLineF(ring.first(), ring.last()).length() <= 1e-6)
        ring.removeLast();
    if (ring.size() < 3)
        return mesh;
    qreal lowest = along(ring.first());
    qreal highest = lowest;
    for (const QPointF& p : std::as_const(ring)) {
        lowest = std::min(lowest, along(p));
        highest = std::max(highest, along(p));
    }
    QList<qreal> cuts;
    for (const MeshStop& stop : stops) {
        if (stop.at > lowest && stop.at < highest && (cuts.isEmpty() || stop.at > cuts.last()))
            cuts.append(stop.at);
    }
    QList<QPointF> points;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF p = ring.at(i);
        const QPointF q = ring.at((i + 1) % ring.size());
        points.append(p);
        const qreal tp = along(p);
        const qreal tq = along(q);
        QList<qreal> crossed;
        for (qreal cut : std::as_const(cuts)) {
            if ((tp < cut && cut < tq) || (tq < cut && cut < tp))
                crossed.append((cut - tp) / (tq - tp));
        }
        std::sort(crossed.begin(), crossed.end());
        for (qreal f : std::as_const(crossed))
            points.append(p + (q - p) * f);
    }

    // The pieces between two cuts: the outline's points within them, in order, as a fan.
    constexpr qreal kSlack = 1e-7;
    QList<qreal> bounds { -qInf() };
    bounds.append(cuts);
    bounds.append(qInf());
    for (qsizetype b = 1; b < bounds.size(); ++b) {
        QList<ZvMeshVertex> piece;
        for (const QPointF& p : std::as_const(points)) {
            const qreal t = along(p);
            if (t >= bounds.at(b - 1) - kSlack && t <= bounds.at(b) + kSlack)
                piece.append({ p, colorAlong(stops, t) });
        }
        for (qsizetype i = 2; i < piece.size(); ++i)
            triangle(mesh, piece.first(), piece.at(i - 1), piece.at(i));
    }
    if (!smooth)
        return mesh;

    // The edge: from the outline out to transparent one pixel further, each point moved along its corner's mitre.
    const qsizetype n = points.size();
    QList<QPointF> outer;
    outer.reserve(n);
    const auto normal = [](QPointF from, QPointF to) {
        const QPointF d = to - from;
        const qreal length = std::hypot(d.x(), d.y());
        return length > 0 ? QPointF(d.y(), -d.x()) / length : QPointF();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF before = normal(points.at((i + n - 1) % n), points.at(i));
        const QPointF after = normal(points.at(i), points.at((i + 1) % n));
        QPointF mitre = before + after;
        const qreal length = std::hypot(mitre.x(), mitre.y());
        mitre = length > 0 ? mitre / length : before;
        const qreal cosine = std::max(0.25, QPointF::dotProduct(mitre, before));
        outer.append(points.at(i) + mitre * (2 * half / cosine));
    }
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        const ZvMeshVertex a { points.at(i), colorAlong(stops, along(points.at(i))) };
        const ZvMeshVertex b { points.at(j), colorAlong(stops, along(points.at(j))) };
        triangle(mesh, a, { outer.at(i), 0u }, b);
        triangle(mesh, b, { outer.at(i), 0u }, { outer.at(j), 0u });
    }
    return mesh;
}

QList<ZvMeshVertex> ZvGradientMesh::border(const QRectF& box, qreal radius, qreal width, const QColor& color, qreal devicePixelRatio)
{
    QList<ZvMeshVertex> mesh;
    if (width <= 0 || !color.isValid() || color.alpha() == 0 || box.width() <= 0 || box.height() <= 0)
        return mesh;
    const qreal half = 0.5 / devicePixelRatio;
    const QRgb solid = qPremultiply(color.rgba());
    const int segments = cornerSegments((radius + half) * devicePixelRatio);
    // A border at most as wide as half the box; an outline inset past the middle is the middle's line.
    const qreal middle = std::min(box.width(), box.height()) / 2;
    width = std::min(width, middle);
    const auto loop = [&](qreal by) {
        by = std::min(by, middle);
        return outline(inset(box, by), radius - by, segments);
    };
    if (width * devicePixelRatio >= 1) {
        // Transparent half a pixel outside, solid from half a pixel inside to half a pixel short of the inner edge,
        // transparent again half a pixel past it.
        const QList<QPointF> out = loop(-half);
        const QList<QPointF> edge = loop(half);
        const QList<QPointF> inner = loop(width - half);
        const QList<QPointF> in = loop(width + half);
        band(mesh, out, 0u, edge, solid);
        band(mesh, edge, solid, inner, solid);
        band(mesh, inner, solid, in, 0u);
    } else {
        // Thinner than a pixel: one pixel wide at the fraction of the colour it covers.
        const QRgb faint = scaled(solid, width * devicePixelRatio);
        const QList<QPointF> middle = loop(width / 2);
        band(mesh, loop(width / 2 - half), 0u, middle, faint);
        band(mesh, middle, faint, loop(width / 2 + half), 0u);
    }
    return mesh;
}
