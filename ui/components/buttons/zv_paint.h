#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "zv_cached_paint.h"

class QIODevice;

/**
 * A linear gradient: colours at stops (0 to 1; equally spaced when none are given) along the line
 * from begin to end, points in box alignment coordinates (-1 is the left or top edge, 1 the right
 * or bottom edge).
 */
struct ZvGradient {
    Q_GADGET
    QML_VALUE_TYPE(zvGradient)
    Q_PROPERTY(QVariantList colors READ colorList)
    Q_PROPERTY(QVariantList stops READ stopList)
    Q_PROPERTY(QPointF begin MEMBER begin)
    Q_PROPERTY(QPointF end MEMBER end)
    Q_PROPERTY(bool valid READ isValid)

public:
    QList<QColor> colors;
    QList<qreal> stops;
    QPointF begin { -1, 0 };
    QPointF end { 1, 0 };

    [[nodiscard]] bool isValid() const { return !colors.isEmpty(); }
    [[nodiscard]] QVariantList colorList() const;
    [[nodiscard]] QVariantList stopList() const;
    /** The stop of colour i: the given stop, or i / (n - 1). */
    [[nodiscard]] qreal stopAt(int i) const;
    /** The same gradient with every colour mixed the amount (0 to 1) toward black. */
    [[nodiscard]] ZvGradient darkened(qreal amount) const;

    friend bool operator==(const ZvGradient&, const ZvGradient&) = default;
};

/** Colour arithmetic and gradient values for QML: ZvGradients.linear([c1, c2], [], Qt.point(-1, -1), Qt.point(1, 1)). */
class ZvGradients : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static ZvGradient linear(const QVariantList& colors, const QVariantList& stops = {}, QPointF begin = { -1, 0 }, QPointF end = { 1, 0 });
    /** Left to right. */
    Q_INVOKABLE static ZvGradient horizontal(const QVariantList& colors, const QVariantList& stops = {}) { return linear(colors, stops); }
    Q_INVOKABLE static ZvGradient darkened(const ZvGradient& gradient, qreal amount) { return gradient.darkened(amount); }
    /** The colour mixed the amount (0 to 1) toward black, alpha included. */
    Q_INVOKABLE static QColor mixTowardBlack(const QColor& color, qreal amount);
    /** The colour with its alpha multiplied by the opacity. */
    Q_INVOKABLE static QColor withOpacity(const QColor& color, qreal opacity);
};

/**
 * A rounded box filled with a linear gradient (any direction), with an optional border: coloured triangles of the
 * scene graph where the window draws through the graphics interface (no texture, no image), and a texture shared by
 * the boxes of one look and size on the software renderer, which draws no custom geometry. Its edges are smoothed
 * (`antialiasing`, true by default); a box that fills a window or lies on whole pixels can leave them sharp, and of
 * opaque colours it is then drawn opaque.
 */
class ZvGradientBox : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZvGradient gradient READ gradient WRITE setGradient NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed)

public:
    explicit ZvGradientBox(QQuickItem* parent = nullptr);

    [[nodiscard]] ZvGradient gradient() const { return m_gradient; }
    void setGradient(const ZvGradient& gradient);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    [[nodiscard]] qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);

    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

protected:
    [[nodiscard]] QByteArray cacheKey() const override;
    /** Coloured triangles where the window draws through the graphics interface; the shared texture in software. */
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] bool hasBorder() const { return m_borderWidth > 0 && m_borderColor.isValid() && m_borderColor.alpha() > 0; }

    ZvGradient m_gradient;
    QColor m_borderColor;
    qreal m_radius = 0;
    qreal m_borderWidth = 0;
};

/**
 * The blurred shadow of a rounded box: fill it over the box with anchors.margins set to -extent;
 * the shadow is the box grown by the spread, moved by the offset and blurred (blur radius as in
 * box shadows: a Gaussian of sigma 0.57735 × blur + 0.5). A shared texture on every renderer.
 */
class ZvBoxShadow : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY changed)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(qreal spread READ spread WRITE setSpread NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    /** How far the shadow may reach outside the box. */
    Q_PROPERTY(qreal extent READ extent NOTIFY changed)

public:
    explicit ZvBoxShadow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal value);
    [[nodiscard]] qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal value);
    [[nodiscard]] qreal blur() const { return m_blur; }
    void setBlur(qreal value);
    [[nodiscard]] qreal spread() const { return m_spread; }
    void setSpread(qreal value);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal value);
    [[nodiscard]] qreal extent() const;

    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;
    /** Every shadow of one look shares one small drawing: its straight middle is stretched to the box. */
    [[nodiscard]] std::optional<NinePatch> cachedNinePatch(qreal devicePixelRatio) const override;

protected:
    [[nodiscard]] QByteArray cacheKey() const override;

Q_SIGNALS:
    void changed();

private:
    void update(qreal& field, qreal value);

    QColor m_color { Qt::transparent };
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    qreal m_blur = 0;
    qreal m_spread = 0;
    qreal m_radius = 0;
};

namespace ZvPaint {
/** A rounded-rectangle path whose radius is capped at half the shorter side. */
[[nodiscard]] QPainterPath roundedRect(const QRectF& rect, qreal radius);
/** Blurs an ARGB32 premultiplied image in place with three box passes per axis (about a Gaussian of sigma). */
void blur(QImage& image, qreal sigma);
/**
 * Paints the blurred shadow of a rounded box (`shape` in the painter's coordinates, `blurRadius` as
 * in box shadows, `dpr` device pixels per unit). A shadow large enough is drawn in nine pieces from
 * a small blurred tile kept for its colour, blur and radius, so its cost does not grow with its size.
 */
void paintBoxShadow(QPainter& painter, const QRectF& shape, qreal radius, const QColor& color, qreal blurRadius, qreal dpr);
/**
 * How far inside the shape of paintBoxShadow(), in device pixels, its shadow stops changing along an edge (past the
 * rounded corner and the blur's reach): rows and columns of the shadow from there on are alike.
 */
[[nodiscard]] int shadowStraightInside(qreal radius, qreal blurRadius, qreal dpr);
/**
 * Reads the picture `device` holds in the format the suffix of `name` gives, else (bytes that are not what the suffix
 * says, or no suffix) by its content. Left to find the format, a reader asks every image plug-in installed whether it
 * reads the bytes, loading them all with their libraries; named, only that format's plug-in is loaded. `scaled` gives
 * the size to decode at from the picture's own (an invalid size: its own).
 */
[[nodiscard]] QImage readPicture(QIODevice& device, const QString& name, const std::function<QSize(const QSize&)>& scaled);
}
