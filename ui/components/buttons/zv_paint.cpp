#include "zv_paint.h"

#include "zv_gradient_mesh.h"

#include <QCache>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace {

// A box shadow's Gaussian for a blur radius, in the radius' unit.
qreal shadowSigma(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// How far past the shape the three box passes carry colour, in device pixels (each pass reaches a little more than
// sigma, in device pixels).
int shadowReach(qreal sigma)
{
    return int(std::ceil(3 * sigma)) + 3;
}

// How far inside the shape, in device pixels, the shadow of a corner of radius r (device pixels) stops changing
// along the edge: past it, a row or column of the shadow may be stretched.
int shadowStraightFrom(qreal r, int reach)
{
    return int(std::ceil(r)) + reach;
}

// Coloured triangles, the geometry made anew from each mesh shown.
class ZvMeshNode : public QSGGeometryNode {
public:
    ZvMeshNode()
        : m_geometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }
    void show(const QList<ZvMeshVertex>& mesh)
    {
        m_geometry.allocate(int(mesh.size()));
        QSGGeometry::ColoredPoint2D* vertices = m_geometry.vertexDataAsColoredPoint2D();
        bool opaque = true;
        for (qsizetype i = 0; i < mesh.size(); ++i) {
            const ZvMeshVertex& v = mesh.at(i);
            vertices[i].set(float(v.at.x()), float(v.at.y()), uchar(qRed(v.color)), uchar(qGreen(v.color)), uchar(qBlue(v.color)), uchar(qAlpha(v.color)));
            opaque = opaque && qAlpha(v.color) == 255;
        }
        QSGNode::DirtyState dirty = QSGNode::DirtyGeometry;
        // Opaque triangles are drawn without blending, as the window's plain boxes are: one shader serves both.
        if (m_material.flags().testFlag(QSGMaterial::Blending) == opaque) {
            m_material.setFlag(QSGMaterial::Blending, !opaque);
            dirty |= QSGNode::DirtyMaterial;
        }
        markDirty(dirty);
    }

private:
    QSGGeometry m_geometry;
    QSGVertexColorMaterial m_material;
};

QColor colorOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (value.metaType().id() == QMetaType::QString)
        return QColor::fromString(value.toString());
    return {};
}

}

QVariantList ZvGradient::colorList() const
{
    QVariantList list;
    for (const QColor& c : colors)
        list.append(c);
    return list;
}

QVariantList ZvGradient::stopList() const
{
    QVariantList list;
    for (qreal s : stops)
        list.append(s);
    return list;
}

qreal ZvGradient::stopAt(int i) const
{
    if (stops.size() == colors.size())
        return std::clamp(stops.at(i), 0.0, 1.0);
    return colors.size() > 1 ? qreal(i) / (colors.size() - 1) : 0.0;
}

ZvGradient ZvGradient::darkened(qreal amount) const
{
    ZvGradient out = *this;
    for (QColor& c : out.colors)
        c = ZvGradients::mixTowardBlack(c, amount);
    return out;
}

ZvGradient ZvGradients::linear(const QVariantList& colors, const QVariantList& stops, QPointF begin, QPointF end)
{
    ZvGradient g;
    for (const QVariant& value : colors) {
        const QColor c = colorOf(value);
        if (c.isValid())
            g.colors.append(c);
    }
    if (stops.size() == g.colors.size()) {
        for (const QVariant& s : stops)
            g.stops.append(s.toReal());
    }
    g.begin = begin;
    g.end = end;
    return g;
}

QColor ZvGradients::mixTowardBlack(const QColor& color, qreal amount)
{
    if (!color.isValid())
        return color;
    const qreal t = std::clamp(amount, 0.0, 1.0);
    auto mix = [t](int channel, int toward) { return int(std::lround(channel + (toward - channel) * t)); };
    const QRgb c = color.rgba();
    return QColor::fromRgba(qRgba(mix(qRed(c), 0), mix(qGreen(c), 0), mix(qBlue(c), 0), mix(qAlpha(c), 255)));
}

QColor ZvGradients::withOpacity(const QColor& color, qreal opacity)
{
    if (!color.isValid())
        return color;
    QColor c = color;
    c.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return c;
}

QPainterPath ZvPaint::roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

ZvGradientBox::ZvGradientBox(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
    // Its edges are smoothed unless it is told otherwise.
    setAntialiasing(true);
    connect(this, &ZvGradientBox::changed, this, [this] { QQuickItem::update(); });
    connect(this, &QQuickItem::antialiasingChanged, this, [this] { QQuickItem::update(); });
}

void ZvGradientBox::setGradient(const ZvGradient& gradient)
{
    if (m_gradient == gradient)
        return;
    m_gradient = gradient;
    Q_EMIT changed();
}

void ZvGradientBox::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT changed();
}

void ZvGradientBox::setBorderColor(const QColor& color)
{
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    Q_EMIT changed();
}

void ZvGradientBox::setBorderWidth(qreal width)
{
    if (qFuzzyCompare(m_borderWidth, width))
        return;
    m_borderWidth = width;
    Q_EMIT changed();
}

QByteArray ZvGradientBox::cacheKey() const
{
    const bool border = hasBorder();
    if (!m_gradient.isValid() && !border)
        return {};
    QByteArray key = "gradient-box:";
    for (int i = 0; i < m_gradient.colors.size(); ++i) {
        addToKey(key, m_gradient.colors.at(i));
        addToKey(key, m_gradient.stopAt(i));
    }
    for (const qreal v : { m_gradient.begin.x(), m_gradient.begin.y(), m_gradient.end.x(), m_gradient.end.y(), m_radius })
        addToKey(key, v);
    if (border) {
        addToKey(key, m_borderWidth);
        addToKey(key, m_borderColor);
    }
    return key;
}

QSGNode* ZvGradientBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    QQuickWindow* win = window();
    const QSGRendererInterface* renderer = win ? win->rendererInterface() : nullptr;
    if (!renderer || !QSGRendererInterface::isApiRhiBased(renderer->graphicsApi()))
        return ZvCachedPaintItem::updatePaintNode(old, data);
    const bool border = hasBorder();
    if ((!m_gradient.isValid() && !border) || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    // The fill, then the border over it.
    QSGNode* node = old;
    if (!node) {
        node = new QSGNode;
        node->appendChildNode(new ZvMeshNode);
        node->appendChildNode(new ZvMeshNode);
    }
    const QRectF box(0, 0, width(), height());
    const qreal dpr = win->effectiveDevicePixelRatio();
    static_cast<ZvMeshNode*>(node->firstChild())->show(ZvGradientMesh::fill(box, m_radius, m_gradient, dpr, antialiasing()));
    static_cast<ZvMeshNode*>(node->lastChild())
        ->show(border ? ZvGradientMesh::border(box, m_radius, m_borderWidth, m_borderColor, dpr) : QList<ZvMeshVertex>());
    return node;
}

void ZvGradientBox::paintCached(QPainter& p, const QSizeF& size, qreal) const
{
    QPainter* painter = &p;
    const QRectF box(QPointF(0, 0), size);
    if (box.isEmpty())
        return;
    if (m_gradient.isValid()) {
        const QPointF c = box.center();
        auto at = [&](QPointF a) { return QPointF(c.x() + a.x() * box.width() / 2, c.y() + a.y() * box.height() / 2); };
        QLinearGradient fill(at(m_gradient.begin), at(m_gradient.end));
        for (int i = 0; i < m_gradient.colors.size(); ++i)
            fill.setColorAt(m_gradient.stopAt(i), m_gradient.colors.at(i));
        painter->fillPath(ZvPaint::roundedRect(box, m_radius), fill);
    }
    if (hasBorder()) {
        const qreal half = m_borderWidth / 2;
        painter->setPen(QPen(m_borderColor, m_borderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(ZvPaint::roundedRect(box.adjusted(half, half, -half, -half), m_radius - half));
    }
}

ZvBoxShadow::ZvBoxShadow(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
    connect(this, &ZvBoxShadow::changed, this, [this] { QQuickItem::update(); });
}

void ZvBoxShadow::update(qreal& field, qreal value)
{
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    Q_EMIT changed();
}

void ZvBoxShadow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT changed();
}

void ZvBoxShadow::setOffsetX(qreal value)
{
    update(m_offsetX, value);
}
void ZvBoxShadow::setOffsetY(qreal value)
{
    update(m_offsetY, value);
}
void ZvBoxShadow::setBlur(qreal value)
{
    update(m_blur, std::max(0.0, value));
}
void ZvBoxShadow::setSpread(qreal value)
{
    update(m_spread, value);
}
void ZvBoxShadow::setRadius(qreal value)
{
    update(m_radius, value);
}

qreal ZvBoxShadow::extent() const
{
    const qreal sigma = shadowSigma(m_blur);
    return std::ceil(3 * sigma + std::max(std::abs(m_offsetX), std::abs(m_offsetY)) + std::max(0.0, m_spread));
}

QByteArray ZvBoxShadow::cacheKey() const
{
    if (!m_color.isValid() || m_color.alpha() == 0)
        return {};
    QByteArray key = "box-shadow:";
    addToKey(key, m_color);
    for (const qreal v : { m_offsetX, m_offsetY, m_blur, m_spread, m_radius })
        addToKey(key, v);
    return key;
}

void ZvBoxShadow::paintCached(QPainter& painter, const QSizeF& size, qreal dpr) const
{
    const qreal e = extent();
    const QRectF box(e, e, size.width() - 2 * e, size.height() - 2 * e);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const QRectF shape = box.adjusted(-m_spread, -m_spread, m_spread, m_spread).translated(m_offsetX, m_offsetY);
    ZvPaint::paintBoxShadow(painter, shape, m_radius + m_spread, m_color, m_blur, dpr);
}

std::optional<ZvCachedPaintItem::NinePatch> ZvBoxShadow::cachedNinePatch(qreal dpr) const
{
    if (dpr <= 0)
        return std::nullopt;
    // As paintBoxShadow() reaches: past a rounded corner and the blur's reach, the shadow no longer changes along an edge.
    const int k = ZvPaint::shadowStraightInside(std::max(0.0, m_radius + m_spread), m_blur, dpr);
    // The drawing's box: its two ends and one straight device pixel between them.
    const qreal core = (2 * k + 1) / dpr;
    const qreal away = extent() - m_spread;
    const QMarginsF edges(away + m_offsetX, away + m_offsetY, away - m_offsetX, away - m_offsetY);
    if (width() - edges.left() - edges.right() < core || height() - edges.top() - edges.bottom() < core)
        return std::nullopt;
    const qreal end = k / dpr;
    return NinePatch { QSizeF(edges.left() + core + edges.right(), edges.top() + core + edges.bottom()),
        QMarginsF(edges.left() + end, edges.top() + end, edges.right() + end, edges.bottom() + end) };
}

namespace {

// The shape filled into an image of `size` device pixels at `shape` (device pixels), then blurred.
QImage blurredShape(QSize size, const QRectF& shape, qreal radius, const QColor& color, qreal sigma)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(ZvPaint::roundedRect(shape, radius), color);
    }
    ZvPaint::blur(image, sigma);
    return image;
}

// Blurred tiles shared by every shadow of the same colour, blur and corner radius: a shadow only
// differs from another of its kind by how far its straight middle is stretched.
QMutex& shadowTilesLock()
{
    static QMutex lock;
    return lock;
}

QCache<QString, QImage>& shadowTiles()
{
    // Cost in bytes: a few hundred tiles of the usual sizes.
    static QCache<QString, QImage> cache(16 * 1024 * 1024);
    return cache;
}

} // namespace

int ZvPaint::shadowStraightInside(qreal radius, qreal blurRadius, qreal dpr)
{
    return shadowStraightFrom(radius * dpr, shadowReach(shadowSigma(blurRadius) * dpr));
}

QImage ZvPaint::readPicture(QIODevice& device, const QString& name, const std::function<QSize(const QSize&)>& scaled)
{
    const auto read = [&](const QByteArray& format) -> QImage {
        if (!device.seek(0))
            return {};
        QImageReader reader(&device, format);
        // A format named is the only one tried: asked to detect one, the reader still polls every plug-in.
        reader.setAutoDetectImageFormat(format.isEmpty());
        const QSize natural = reader.size();
        if (!reader.canRead())
            return {};
        if (natural.isValid()) {
            if (const QSize size = scaled(natural); size.isValid())
                reader.setScaledSize(size);
        }
        return reader.read();
    };
    const QByteArray named = QFileInfo(name).suffix().toLower().toLatin1();
    QImage image = read(named);
    if (image.isNull() && !named.isEmpty())
        image = read({});
    return image;
}

void ZvPaint::paintBoxShadow(QPainter& painter, const QRectF& shape, qreal radius, const QColor& color, qreal blurRadius, qreal dpr)
{
    if (!color.isValid() || color.alpha() == 0 || shape.isEmpty() || dpr <= 0)
        return;
    const qreal sigma = shadowSigma(blurRadius) * dpr;
    const int reach = shadowReach(sigma);
    const qreal r = std::clamp(radius, 0.0, std::min(shape.width(), shape.height()) / 2) * dpr;
    // Half the tile's shape, so that the tile's middle row and column lie where the shadow no longer changes along them.
    const int k = shadowStraightFrom(r, reach);
    const int corner = reach + k;
    const QRectF area = shape.adjusted(-reach / dpr, -reach / dpr, reach / dpr, reach / dpr);

    // Along each axis long enough, the tile holds only the two ends and one middle line that is
    // stretched; along a shorter axis it holds the whole shadow.
    struct Axis {
        bool stretched;
        int tileLength;
        qreal shapeLength;
    };
    const auto axis = [&](qreal deviceLength) {
        if (deviceLength >= 2 * k + 1)
            return Axis { true, 2 * corner + 1, qreal(2 * k + 1) };
        return Axis { false, int(std::ceil(deviceLength)) + 2 * reach, deviceLength };
    };
    const Axis across = axis(shape.width() * dpr);
    const Axis down = axis(shape.height() * dpr);

    const QString key
        = QString::asprintf("%08x|%.4f|%.4f|%d|%.4f|%d|%.4f", color.rgba(), sigma, r, across.tileLength, across.shapeLength, down.tileLength, down.shapeLength);
    QImage tile;
    {
        QMutexLocker locker(&shadowTilesLock());
        if (const QImage* cached = shadowTiles().object(key))
            tile = *cached;
    }
    if (tile.isNull()) {
        tile = blurredShape(QSize(across.tileLength, down.tileLength), QRectF(reach, reach, across.shapeLength, down.shapeLength), r, color, sigma);
        QMutexLocker locker(&shadowTilesLock());
        shadowTiles().insert(key, new QImage(tile), int(std::min<qsizetype>(tile.sizeInBytes(), 16 * 1024 * 1024)));
    }

    // Up to nine pieces: the corners as they are, the edges and the middle stretched from the
    // tile's middle row and column.
    struct Cut {
        int count;
        qreal target[4];
        int source[4];
    };
    const auto cut = [&](const Axis& a, qreal from, qreal to) {
        if (!a.stretched)
            return Cut { 1, { from, from + a.tileLength / dpr }, { 0, a.tileLength } };
        const qreal c = corner / dpr;
        return Cut { 3, { from, from + c, to - c, to }, { 0, corner, corner + 1, a.tileLength } };
    };
    const Cut xs = cut(across, area.left(), area.right());
    const Cut ys = cut(down, area.top(), area.bottom());
    for (int row = 0; row < ys.count; ++row) {
        for (int column = 0; column < xs.count; ++column) {
            const QRectF target(QPointF(xs.target[column], ys.target[row]), QPointF(xs.target[column + 1], ys.target[row + 1]));
            const QRectF source(QPointF(xs.source[column], ys.source[row]), QPointF(xs.source[column + 1], ys.source[row + 1]));
            if (target.width() > 0 && target.height() > 0)
                painter.drawImage(target, tile, source);
        }
    }
}

#include "moc_zv_paint.cpp"
