/*
 * Draws the splash decoration, a thin ring and a soft glow, and computes the sizes and animation
 * curves that go with it. Both painted items follow one pattern: a setter stores a value and asks
 * for a repaint, cacheKey() describes the look, and paintCached() draws it. A property that alters
 * the drawing must therefore also be part of the key. The AuthSplash functions keep no state of
 * their own and turn a side length or a progress value into a number.
 */
#include "auth_splash.h"

#include <QEasingCurve>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

AuthRing::AuthRing(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

void AuthRing::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void AuthRing::setDashed(bool dashed)
{
    if (m_dashed == dashed)
        return;
    m_dashed = dashed;
    Q_EMIT dashedChanged();
    update();
}

QList<AuthRingArc> AuthRing::dashesFor(qreal width)
{
    QList<AuthRingArc> arcs;
    const qreal r = width / 2;
    // Written as a negation so that NaN is turned away along with zero and negative widths;
    // infinity needs the second test.
    if (!(r > 0) || !std::isfinite(r))
        return arcs;
    const qreal segments = std::floor(6.28318 * r / 6);
    // A huge box would give more segments than an int holds; nobody sees that many dashes anyway.
    const int n = int(std::min(segments, 100000.0));
    // Dashes and gaps are both 6 units long, measured along the circle. Width 120 gives r 60, 62
    // segments and a span of 0.1 radian; taking every second segment makes 31 dashes, the last
    // running from 6.0 to 6.1, short of the full turn.
    const qreal span = 6 / r;
    for (int i = 0; i < n; i += 2)
        arcs.append({ i * span, span });
    return arcs;
}

QByteArray AuthRing::cacheKey() const
{
    if (!m_color.isValid() || m_color.alpha() == 0)
        return {};
    // The dashed flag enters the key through the prefix, so a plain and a dashed ring of one
    // colour stay apart.
    QByteArray key = m_dashed ? "auth-ring-dashed:" : "auth-ring:";
    addToKey(key, m_color);
    return key;
}

void AuthRing::paintCached(QPainter& p, const QSizeF& size, qreal) const
{
    QPainter* painter = &p;
    // The pen is 1 wide and centred on its path, so half a unit of inset keeps the stroke inside:
    // at width 100 the path runs from 0.5 to 99.5.
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    QPen pen(m_color, 1);
    // The default square cap would lengthen each dash at both ends and eat into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (!m_dashed) {
        painter->drawEllipse(box);
        return;
    }
    // QPainter counts angles in sixteenths of a degree, anticlockwise; the ring runs clockwise
    // from the right-hand point, as angles grow on a screen whose y axis points down.
    constexpr qreal sixteenthsPerRadian = 180.0 * 16 / std::numbers::pi;
    // The minus signs turn the direction clockwise: a span of 0.1 radian becomes -92 sixteenths.
    for (const AuthRingArc& arc : dashesFor(size.width()))
        painter->drawArc(box, int(std::lround(-arc.start * sixteenthsPerRadian)), int(std::lround(-arc.span * sixteenthsPerRadian)));
}

AuthRadialGlow::AuthRadialGlow(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

void AuthRadialGlow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void AuthRadialGlow::setReach(qreal reach)
{
    if (qFuzzyCompare(m_reach, reach))
        return;
    m_reach = reach;
    Q_EMIT reachChanged();
    update();
}

QByteArray AuthRadialGlow::cacheKey() const
{
    if (!m_color.isValid() || m_color.alpha() == 0)
        return {};
    QByteArray key = "auth-radial-glow:";
    addToKey(key, m_color);
    addToKey(key, m_reach);
    return key;
}

void AuthRadialGlow::paintCached(QPainter& p, const QSizeF& size, qreal) const
{
    QPainter* painter = &p;
    const QRectF box(QPointF(0, 0), size);
    const qreal radius = std::min(box.width(), box.height()) / 2;
    if (radius <= 0)
        return;
    QRadialGradient gradient(box.center(), radius);
    QColor clear = m_color;
    // Same colour with no opacity, so the glow fades without changing hue.
    clear.setAlphaF(0);
    gradient.setColorAt(0, m_color);
    // The lower bound keeps this stop from replacing the one at 0. With radius 50 and reach 0.6,
    // the glow is gone 30 units from the centre.
    gradient.setColorAt(std::clamp(m_reach, 0.001, 1.0), clear);
    gradient.setColorAt(1, clear);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(box.center(), radius, radius);
}

qreal AuthSplash::logoSide(qreal shorterSide)
{
    // A shorter side of 600 gives 84; 400 would give 56 and is raised to 72, 900 would give 126
    // and is held at 104.
    return std::clamp(shorterSide * 0.14, 72.0, 104.0);
}

qreal AuthSplash::titleSize(qreal shorterSide)
{
    return std::clamp(shorterSide * 0.05, 25.6, 36.0);
}

qreal AuthSplash::subtitleSize(qreal shorterSide)
{
    return std::clamp(shorterSide * 0.022, 12.0, 14.0);
}

qreal AuthSplash::elasticOut(qreal t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    constexpr qreal period = 0.4;
    const qreal s = period / 4;
    // Overshoots before settling: at t 0.2 the sine is 1 and its factor 0.25, giving 1.25. At t 1
    // the formula would end slightly above 1, hence the exact return earlier.
    return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi / period) + 1;
}

qreal AuthSplash::easeOut(qreal t)
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

qreal AuthSplash::logoScale(qreal t)
{
    // The bounce fills the first 55% of the time: the scale starts at 0.3, peaks near 1.175 around
    // t 0.11 and rests at 1 from 0.55 on.
    const qreal progress = std::clamp(t / 0.55, 0.0, 1.0);
    return 0.3 + 0.7 * elasticOut(progress);
}

qreal AuthSplash::easeOutInterval(qreal t, qreal begin, qreal end)
{
    // An empty or reversed interval becomes a jump at its end, which also avoids dividing by zero.
    // Times outside a normal interval are clamped by easeOut().
    if (!(end > begin))
        return t >= end ? 1 : 0;
    return easeOut((t - begin) / (end - begin));
}

#include "moc_auth_splash.cpp"
