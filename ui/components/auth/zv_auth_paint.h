#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/** A soft round glow: a circle filling the item, a radial gradient from the colour at the centre to transparent at the edge. */
class ZvRadialGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit ZvRadialGlow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();

private:
    QColor m_color { Qt::transparent };
};

/**
 * The pane of the frosted glass card, clipped to its rounded rectangle: a deep shadow (the box
 * moved down and blurred, seen through the translucent fill), the white fill and its thin border.
 * Paints on every renderer.
 */
class ZvGlassPane : public QQuickPaintedItem {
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

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void touch();

    QColor m_fill;
    QColor m_border;
    QColor m_shadowColor { Qt::transparent };
    qreal m_radius = 0;
    qreal m_shadowOffsetY = 0;
    qreal m_shadowBlur = 0;
    // The blurred shadow for the current size, made again when the size or the shadow changes.
    QImage m_shadow;
};
