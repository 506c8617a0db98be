/*
 * Computes what a loading placeholder is painted from: its outline paths, its edge and middle
 * colours, and a gradient line that sweeps across it. While the item is in a window, an endless
 * animation feeds setProgress(), which announces the moved gradient. Changes of size or shape are
 * announced through cornerRadiusChanged, which also drops the cached paths. The animation is
 * created and deleted as the item enters and leaves a window, and syncRunning() pauses it whenever
 * the box cannot be seen.
 */
#include "zv_skeleton_fill.h"

#include "ui/theme/zv_theme.h"

#include <QQuickWindow>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

ZvSkeletonFill::ZvSkeletonFill(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The colours are worked out at each read, so announcing the change is enough to follow the
    // theme.
    connect(ZvTheme::instance(), &ZvTheme::changed, this, &ZvSkeletonFill::colorsChanged);
    // This connection is the only thing that drops the cached paths, so the signal has to be
    // emitted for every change of size, even one that leaves the radius as it was.
    connect(this, &ZvSkeletonFill::cornerRadiusChanged, this, &ZvSkeletonFill::updatePaths);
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
    Q_EMIT cornerRadiusChanged();
}

void ZvSkeletonFill::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT shapeChanged();
    Q_EMIT cornerRadiusChanged();
}

void ZvSkeletonFill::setTranslucent(bool translucent)
{
    if (m_translucent == translucent)
        return;
    m_translucent = translucent;
    // The translucent form has its own outline, colours and gradient slant, hence the three
    // signals.
    Q_EMIT shapeChanged();
    Q_EMIT colorsChanged();
    Q_EMIT gradientChanged();
}

void ZvSkeletonFill::setProgress(qreal progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    // One is added to both sides because the progress starts each cycle at 0, where qFuzzyCompare
    // alone is of no use.
    if (qFuzzyCompare(m_progress + 1, progress + 1))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    Q_EMIT gradientChanged();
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
    // The control points are those of the CSS ease-in-out curve, slow at both ends. The curve is
    // built once and shared by all boxes.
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
    // Maps coordinates with 0 at the centre and -1 and 1 at the edges to item coordinates: in a
    // box 200 wide, -1 is 0, 0 is 100 and 3 is 400.
    const auto at = [&size](qreal ax, qreal ay) { return QPointF(size.width() / 2 * (1 + ax), size.height() / 2 * (1 + ay)); };
    // The line is one box width long. For a width of 200 it runs from -200 to 0 at t = 0, from 0
    // to 200 at 0.5 and from 200 to 400 at 1, so it enters on the left and leaves on the right.
    return { at(4 * t - 3, -slant), at(4 * t - 1, slant) };
}

qreal ZvSkeletonFill::cornerRadius() const
{
    // Not below 0, since std::clamp needs its upper bound to be no less than its lower one. A 40
    // by 20 box with a radius of 16 gets 10.
    const qreal half = std::max(0.0, std::min(width(), height()) / 2);
    return m_circle ? half : std::clamp(m_radius, 0.0, half);
}

namespace {

// A coordinate as the path parser reads it back: whole numbers (nearly all of them) without the shortest-form search.
QString coordinate(qreal v)
{
    // The bound keeps the cast to qint64 within range.
    if (v == std::trunc(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// Walks the outline clockwise from the end of the top left corner. A 100 by 40 box with radius 8
// and no inset starts at 8,0, goes along the top to 92, round to 100,8, down to 32, round to
// 92,40, and back the same way. The radius must not exceed half the inset box's shorter side, or
// the straight parts would run backwards.
QString ZvSkeletonFill::boxPath(qreal w, qreal h, qreal r, qreal inset)
{
    const QString a = coordinate(inset);
    const QString b = coordinate(w - inset);
    const QString c = coordinate(h - inset);
    const QString aR = coordinate(inset + r);
    const QString bR = coordinate(w - inset - r);
    const QString cR = coordinate(h - inset - r);
    const QString rr = coordinate(r);
    const QString arc = QLatin1Char('A') + rr + QLatin1Char(',') + rr + QLatin1String(" 0 0 1 ");
    QString path;
    path.reserve(16 + 4 * arc.size() + 6 * (a.size() + b.size() + c.size()));
    path += QLatin1Char('M') + aR + QLatin1Char(',') + a;
    path += QLatin1Char('H') + bR + arc + b + QLatin1Char(',') + aR;
    path += QLatin1Char('V') + cR + arc + bR + QLatin1Char(',') + c;
    path += QLatin1Char('H') + aR + arc + a + QLatin1Char(',') + cR;
    path += QLatin1Char('V') + aR + arc + aR + QLatin1Char(',') + a + QLatin1Char('Z');
    return path;
}

QString ZvSkeletonFill::path() const
{
    // A null string means not built yet; a built path always has text.
    if (m_path.isNull())
        m_path = boxPath(width(), height(), cornerRadius(), 0);
    return m_path;
}

QString ZvSkeletonFill::edgePath() const
{
    // Inset and radius change by the same half unit, so the corners keep their centres: a radius
    // of 8 becomes 7.5. A stroke one unit wide on this path stays inside the box.
    if (m_edgePath.isNull())
        m_edgePath = boxPath(width(), height(), std::max(0.0, cornerRadius() - 0.5), 0.5);
    return m_edgePath;
}

void ZvSkeletonFill::updatePaths()
{
    // Made again when next read (the translucent edge is read only by the translucent form).
    m_path = QString();
    m_edgePath = QString();
    // Emitted after both caches are dropped, as a reader may ask for the path at once.
    Q_EMIT pathChanged();
}

namespace {

// White at the given opacity, rounded to 8 bits as the colour is drawn.
QColor white(qreal opacity)
{
    return QColor(255, 255, 255, qRound(opacity * 255));
}

} // namespace

QColor ZvSkeletonFill::edgeColor() const
{
    return m_translucent ? white(0.14) : baseColor(ZvTheme::instance()->isDark());
}

QColor ZvSkeletonFill::middleColor() const
{
    if (!m_translucent)
        return highlightColor(ZvTheme::instance()->isDark());
    // The 25 % sheen over the 14 % fill, both white: one white of the combined cover.
    const qreal fill = white(0.14).alphaF();
    const qreal sheen = white(0.25).alphaF();
    QColor both(255, 255, 255);
    // The rounded opacities are 36/255 and 64/255, so the cover is about 0.141 + 0.251 * 0.859 =
    // 0.357.
    both.setAlphaF(float(fill + sheen * (1 - fill)));
    return both;
}

void ZvSkeletonFill::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The paths and the gradient are in the item's own coordinates, so a mere move changes
    // nothing.
    if (newGeometry.size() == oldGeometry.size())
        return;
    Q_EMIT cornerRadiusChanged();
    Q_EMIT gradientChanged();
}

void ZvSkeletonFill::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The window is null when the item leaves its scene.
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
    if (window())
        m_windowVisibility = connect(window(), &QWindow::visibilityChanged, this, &ZvSkeletonFill::syncRunning);
    Q_EMIT animatingChanged();
    // The new animation is still stopped; whether it starts depends on the box being seen.
    syncRunning();
}

void ZvSkeletonFill::release()
{
    if (!m_animation)
        return;
    // Cut first, so that the old window no longer calls syncRunning() for this box.
    disconnect(m_windowVisibility);
    m_animation->stop();
    delete m_animation;
    m_animation = nullptr;
    Q_EMIT animatingChanged();
}

void ZvSkeletonFill::syncRunning()
{
    if (!m_animation)
        return;
    // Seen only while visible in a window that is shown and not minimised.
    const QQuickWindow* shownIn = window();
    const bool shouldRun = m_running && isVisible() && shownIn && shownIn->isVisible() && shownIn->visibility() != QWindow::Minimized;
    if (shouldRun && m_animation->state() != QAbstractAnimation::Running) {
        // A paused sweep goes on from where it stood, while a new animation, which is stopped, has
        // to be started.
        if (m_animation->state() == QAbstractAnimation::Paused)
            m_animation->resume();
        else
            m_animation->start();
    } else if (!shouldRun && m_animation->state() == QAbstractAnimation::Running) {
        m_animation->pause();
    }
}

#include "moc_zv_skeleton_fill.cpp"
