#include "zv_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

QColor colorOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (value.metaType().id() == QMetaType::QString)
        return QColor::fromString(value.toString());
    return {};
}

// One horizontal box pass of radius r over a row of premultiplied pixels, into out.
void boxPass(const QRgb* in, QRgb* out, int count, int stride, int r)
{
    if (r <= 0) {
        for (int i = 0; i < count; ++i)
            out[i * stride] = in[i * stride];
        return;
    }
    const int window = 2 * r + 1;
    int sum[4] = { 0, 0, 0, 0 };
    auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        const QRgb p = in[index * stride];
        sum[0] += sign * qAlpha(p);
        sum[1] += sign * qRed(p);
        sum[2] += sign * qGreen(p);
        sum[3] += sign * qBlue(p);
    };
    for (int i = -r; i <= r; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        out[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        add(i - r, -1);
        add(i + r + 1, 1);
    }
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

void ZvPaint::blur(QImage& image, qreal sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes whose widths approximate a Gaussian of the sigma.
    const int n = 3;
    const qreal ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const int m = int(std::lround((12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4 * lower - 4)));
    const int w = image.width();
    const int h = image.height();
    QImage scratch(image.size(), image.format());
    for (int pass = 0; pass < n; ++pass) {
        const int r = ((pass < m ? lower : upper) - 1) / 2;
        for (int y = 0; y < h; ++y)
            boxPass(reinterpret_cast<const QRgb*>(image.constScanLine(y)), reinterpret_cast<QRgb*>(scratch.scanLine(y)), w, 1, r);
        auto* src = reinterpret_cast<const QRgb*>(scratch.constBits());
        auto* dst = reinterpret_cast<QRgb*>(image.bits());
        const int stride = int(image.bytesPerLine() / sizeof(QRgb));
        for (int x = 0; x < w; ++x)
            boxPass(src + x, dst + x, h, stride, r);
    }
}

ZvGradientBox::ZvGradientBox(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ZvGradientBox::changed, this, [this] { QQuickItem::update(); });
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

void ZvGradientBox::paint(QPainter* painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_gradient.isValid()) {
        const QPointF c = box.center();
        auto at = [&](QPointF a) { return QPointF(c.x() + a.x() * box.width() / 2, c.y() + a.y() * box.height() / 2); };
        QLinearGradient fill(at(m_gradient.begin), at(m_gradient.end));
        for (int i = 0; i < m_gradient.colors.size(); ++i)
            fill.setColorAt(m_gradient.stopAt(i), m_gradient.colors.at(i));
        painter->fillPath(ZvPaint::roundedRect(box, m_radius), fill);
    }
    if (m_borderWidth > 0 && m_borderColor.isValid() && m_borderColor.alpha() > 0) {
        const qreal half = m_borderWidth / 2;
        painter->setPen(QPen(m_borderColor, m_borderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(ZvPaint::roundedRect(box.adjusted(half, half, -half, -half), m_radius - half));
    }
}

ZvBoxShadow::ZvBoxShadow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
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
    const qreal sigma = m_blur > 0 ? m_blur * 0.57735 + 0.5 : 0;
    return std::ceil(3 * sigma + std::max(std::abs(m_offsetX), std::abs(m_offsetY)) + std::max(0.0, m_spread));
}

void ZvBoxShadow::paint(QPainter* painter)
{
    if (!m_color.isValid() || m_color.alpha() == 0)
        return;
    const qreal e = extent();
    const QRectF box(e, e, width() - 2 * e, height() - 2 * e);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage image(QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        const QRectF shape = box.adjusted(-m_spread, -m_spread, m_spread, m_spread).translated(m_offsetX, m_offsetY);
        p.fillPath(ZvPaint::roundedRect(shape, m_radius + m_spread), m_color);
    }
    if (m_blur > 0)
        ZvPaint::blur(image, (m_blur * 0.57735 + 0.5) * dpr);
    painter->drawImage(QRectF(0, 0, width(), height()), image);
}

#include "moc_zv_paint.cpp"
