#include "zv_skeleton_fill.h"

#include "ui/theme/zv_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

ZvSkeletonFill::ZvSkeletonFill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(ZvTheme::instance(), &ZvTheme::changed, this, [this] { update(); });
}

ZvSkeletonFill::~ZvSkeletonFill()
{
    // Released without notifying: nothing observes a box being destroyed.
    delete m_animation;
}

void ZvSkeletonFill::setCircle(bool circle)
{
    if (m_circle == circle)
        return;
    m_circle = circle;
    Q_EMIT shapeChanged();
    update();
}

void ZvSkeletonFill::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT shapeChanged();
    update();
}

void ZvSkeletonFill::setTranslucent(bool translucent)
{
    if (m_translucent == translucent)
        return;
    m_translucent = translucent;
    Q_EMIT shapeChanged();
    update();
}

void ZvSkeletonFill::setProgress(qreal progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (qFuzzyCompare(m_progress + 1, progress + 1))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

qreal ZvSkeletonFill::t() const
{
    return eased(m_progress);
}

void ZvSkeletonFill::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    syncRunning();
}

QColor ZvSkeletonFill::baseColor(bool dark)
{
    return QColor::fromRgba(dark ? ZvPalette::dark().skeletonBase : 0xFFF3F4F6);
}

QColor ZvSkeletonFill::highlightColor(bool dark)
{
    return QColor::fromRgba(dark ? ZvPalette::dark().skeletonHighlight : 0xFFF9FAFB);
}

qreal ZvSkeletonFill::eased(qreal progress)
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

QLineF ZvSkeletonFill::gradientLine(const QSizeF& size, qreal t, bool translucent)
{
    const qreal slant = translucent ? 1.0 : 0.3;
    const auto at = [&size](qreal ax, qreal ay) { return QPointF(size.width() / 2 * (1 + ax), size.height() / 2 * (1 + ay)); };
    return { at(4 * t - 3, -slant), at(4 * t - 1, slant) };
}

void ZvSkeletonFill::paint(QPainter* painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    if (m_circle)
        shape.addEllipse(box);
    else {
        const qreal r = std::clamp(m_radius, 0.0, std::min(box.width(), box.height()) / 2);
        shape.addRoundedRect(box, r, r);
    }
    const QLineF line = gradientLine(box.size(), t(), m_translucent);
    QLinearGradient gradient(line.p1(), line.p2());
    if (!m_translucent) {
        const bool dark = ZvTheme::instance()->isDark();
        gradient.setColorAt(0, baseColor(dark));
        gradient.setColorAt(0.5, highlightColor(dark));
        gradient.setColorAt(1, baseColor(dark));
        painter->fillPath(shape, gradient);
        return;
    }
    painter->fillPath(shape, QColor(255, 255, 255, qRound(0.14 * 255)));
    gradient.setColorAt(0, QColor(255, 255, 255, 0));
    gradient.setColorAt(0.5, QColor(255, 255, 255, qRound(0.25 * 255)));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    painter->fillPath(shape, gradient);
    // The 1 px border inside the same shape.
    QPainterPath edge;
    const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_circle)
        edge.addEllipse(inner);
    else {
        const qreal r = std::clamp(m_radius - 0.5, 0.0, std::min(inner.width(), inner.height()) / 2);
        edge.addRoundedRect(inner, r, r);
    }
    painter->strokePath(edge, QPen(QColor(255, 255, 255, qRound(0.18 * 255)), 1));
}

void ZvSkeletonFill::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        if (value.window)
            attach();
        else
            release();
    } else if (change == ItemVisibleHasChanged) {
        syncRunning();
    }
}

void ZvSkeletonFill::attach()
{
    if (m_animation)
        return;
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(cycleMs);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toReal()); });
    Q_EMIT animatingChanged();
    syncRunning();
}

void ZvSkeletonFill::release()
{
    if (!m_animation)
        return;
    m_animation->stop();
    delete m_animation;
    m_animation = nullptr;
    Q_EMIT animatingChanged();
}

void ZvSkeletonFill::syncRunning()
{
    if (!m_animation)
        return;
    const bool shouldRun = m_running && isVisible();
    if (shouldRun && m_animation->state() != QAbstractAnimation::Running) {
        if (m_animation->state() == QAbstractAnimation::Paused)
            m_animation->resume();
        else
            m_animation->start();
    } else if (!shouldRun && m_animation->state() == QAbstractAnimation::Running) {
        m_animation->pause();
    }
}

#include "moc_zv_skeleton_fill.cpp"
