#include "zv_auth_paint.h"

#include "ui/components/buttons/zv_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

ZvRadialGlow::ZvRadialGlow(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

void ZvRadialGlow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

QByteArray ZvRadialGlow::cacheKey() const
{
    if (!m_color.isValid() || m_color.alpha() == 0)
        return {};
    QByteArray key = "radial-glow:";
    addToKey(key, m_color);
    return key;
}

void ZvRadialGlow::paintCached(QPainter& p, const QSizeF& size, qreal) const
{
    QPainter* painter = &p;
    const QRectF box(QPointF(0, 0), size);
    if (box.isEmpty())
        return;
    QColor clear = m_color;
    clear.setAlpha(0);
    QRadialGradient gradient(box.center(), std::min(box.width(), box.height()) / 2);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, clear);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(box);
}

ZvGlassPane::ZvGlassPane(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

void ZvGlassPane::touch()
{
    Q_EMIT changed();
    update();
}

void ZvGlassPane::setRadius(qreal value)
{
    if (m_radius != value) {
        m_radius = value;
        touch();
    }
}

void ZvGlassPane::setFill(const QColor& value)
{
    if (m_fill != value) {
        m_fill = value;
        Q_EMIT changed();
        update();
    }
}

void ZvGlassPane::setBorder(const QColor& value)
{
    if (m_border != value) {
        m_border = value;
        Q_EMIT changed();
        update();
    }
}

void ZvGlassPane::setShadowColor(const QColor& value)
{
    if (m_shadowColor != value) {
        m_shadowColor = value;
        touch();
    }
}

void ZvGlassPane::setShadowOffsetY(qreal value)
{
    if (m_shadowOffsetY != value) {
        m_shadowOffsetY = value;
        touch();
    }
}

void ZvGlassPane::setShadowBlur(qreal value)
{
    if (m_shadowBlur != value) {
        m_shadowBlur = value;
        touch();
    }
}

QByteArray ZvGlassPane::cacheKey() const
{
    QByteArray key = "glass-pane:";
    for (const QColor& c : { m_fill, m_border, m_shadowColor })
        addToKey(key, c);
    for (const qreal v : { m_radius, m_shadowOffsetY, m_shadowBlur })
        addToKey(key, v);
    return key;
}

std::optional<ZvCachedPaintItem::NinePatch> ZvGlassPane::cachedNinePatch(qreal dpr) const
{
    if (dpr <= 0)
        return std::nullopt;
    // Along its middle the pane does not change: the fill, the line at the edge and the shadow seen through the fill
    // only change within the corners' radius and, for the shadow, within its reach inside its shape (the pane moved by
    // the offset), drawn at its top edge and cut at the bottom by the pane's own edge.
    const qreal corner = std::max<qreal>(0, m_radius) + 1;
    qreal top = corner;
    qreal side = corner;
    qreal bottom = corner;
    if (m_shadowColor.alpha() > 0) {
        const qreal inside = ZvPaint::shadowStraightInside(std::max<qreal>(0, m_radius), m_shadowBlur, dpr) / dpr;
        side = std::max(side, inside);
        top = std::max(top, m_shadowOffsetY + inside);
        bottom = std::max(bottom, inside - m_shadowOffsetY);
    }
    const qreal core = 1 / dpr;
    if (width() < side + core + side || height() < top + core + bottom)
        return std::nullopt;
    return NinePatch { QSizeF(side + core + side, top + core + bottom), QMarginsF(side, top, side, bottom) };
}

void ZvGlassPane::paintCached(QPainter& p, const QSizeF& size, qreal devicePixelRatio) const
{
    QPainter* painter = &p;
    const QRectF box(QPointF(0, 0), size);
    if (box.width() < 1 || box.height() < 1)
        return;
    const QPainterPath outline = ZvPaint::roundedRect(box, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->save();
    painter->setClipPath(outline);
    // Only the part of the shadow that falls inside the card is seen, through the thin fill: drawn from the shadow's
    // small tile, whose cost does not grow with the card.
    if (m_shadowColor.alpha() > 0)
        ZvPaint::paintBoxShadow(*painter, box.translated(0, m_shadowOffsetY), m_radius, m_shadowColor, m_shadowBlur, devicePixelRatio);
    painter->fillPath(outline, m_fill);
    painter->restore();
    if (m_border.alpha() > 0) {
        // A 1 px line just inside the edge.
        painter->setPen(QPen(m_border, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(ZvPaint::roundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), std::max<qreal>(0, m_radius - 0.5)));
    }
}

#include "moc_zv_auth_paint.cpp"
