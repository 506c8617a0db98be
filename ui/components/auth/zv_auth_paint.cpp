#include "zv_auth_paint.h"

#include "ui/components/buttons/zv_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

ZvRadialGlow::ZvRadialGlow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ZvRadialGlow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void ZvRadialGlow::paint(QPainter* painter)
{
    const QRectF box = boundingRect();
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
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ZvGlassPane::touch()
{
    m_shadow = {};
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

void ZvGlassPane::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        m_shadow = {};
}

void ZvGlassPane::paint(QPainter* painter)
{
    const QRectF box = boundingRect();
    if (box.width() < 1 || box.height() < 1)
        return;
    const QPainterPath outline = ZvPaint::roundedRect(box, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->save();
    painter->setClipPath(outline);
    if (m_shadowColor.alpha() > 0) {
        // Only the part of the shadow that falls inside the card is seen, through the thin fill.
        const qreal sigma = m_shadowBlur > 0 ? 0.57735 * m_shadowBlur + 0.5 : 0;
        const int pad = int(std::ceil(3 * sigma));
        if (m_shadow.isNull()) {
            m_shadow = QImage(box.size().toSize() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
            m_shadow.fill(Qt::transparent);
            QPainter shadowPainter(&m_shadow);
            shadowPainter.setRenderHint(QPainter::Antialiasing);
            shadowPainter.setPen(Qt::NoPen);
            shadowPainter.setBrush(m_shadowColor);
            shadowPainter.drawPath(outline.translated(pad, pad + m_shadowOffsetY));
            shadowPainter.end();
            if (sigma > 0)
                ZvPaint::blur(m_shadow, sigma);
        }
        painter->drawImage(QPointF(-pad, -pad), m_shadow);
    }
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
