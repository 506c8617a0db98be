#pragma once

#include <QColor>
#include <QImage>
#include <QtQml/qqmlregistration.h>

#include "ui/components/buttons/zv_cached_paint.h"

/** A soft round glow: a circle filling the item, a radial gradient from the colour at the centre to transparent at the edge. */
class ZvRadialGlow : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit ZvRadialGlow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void colorChanged();

public:
    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

protected:
    [[nodiscard]] QByteArray cacheKey() const override;

private:
    QColor m_color { Qt::transparent };
};

/**
 * The pane of the frosted glass card, clipped to its rounded rectangle: a deep shadow (the box
 * moved down and blurred, seen through the translucent fill), the white fill and its thin border.
 * A shared texture on every renderer.
 */
class ZvGlassPane : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY changed)
    Q_PROPERTY(QColor border READ border WRITE setBorder NOTIFY changed)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY changed)
    Q_PROPERTY(qreal shadowOffsetY READ shadowOffsetY WRITE setShadowOffsetY NOTIFY changed)
    Q_PROPERTY(qreal shadowBlur READ shadowBlur WRITE setShadowBlur NOTIFY changed)

public:
    explicit ZvGlassPane(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal value);
    [[nodiscard]] QColor fill() const { return m_fill; }
    void setFill(const QColor& value);
    [[nodiscard]] QColor border() const { return m_border; }
    void setBorder(const QColor& value);
    [[nodiscard]] QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& value);
    [[nodiscard]] qreal shadowOffsetY() const { return m_shadowOffsetY; }
    void setShadowOffsetY(qreal value);
    [[nodiscard]] qreal shadowBlur() const { return m_shadowBlur; }
    void setShadowBlur(qreal value);

Q_SIGNALS:
    void changed();

public:
    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

protected:
    [[nodiscard]] QByteArray cacheKey() const override;
    [[nodiscard]] std::optional<NinePatch> cachedNinePatch(qreal devicePixelRatio) const override;

private:
    void touch();

    QColor m_fill;
    QColor m_border;
    QColor m_shadowColor { Qt::transparent };
    qreal m_radius = 0;
    qreal m_shadowOffsetY = 0;
    qreal m_shadowBlur = 0;
};
