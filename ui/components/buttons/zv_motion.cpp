/*
 * Decides whether motion is wanted and runs two one-value animations that obey it: a number moving
 * to its target and an entrance progress from 0 to 1. Both take the reduced flag from the one
 * shared ZvMotion and put off their first run with a queued call, so that properties set right
 * after construction count. From then on each animation's ticks go through a setter that signals
 * only real changes.
 */
#include "zv_motion.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {
// The nearest item owner of an object declared inside an item.
QQuickItem* ownerItem(const QObject* object)
{
    QObject* owner = object->parent();
    while (owner && !qobject_cast<QQuickItem*>(owner))
        owner = owner->parent();
    return qobject_cast<QQuickItem*>(owner);
}
}

ZvMotion::ZvMotion(QObject* parent)
    : QObject(parent)
{
}

ZvMotion* ZvMotion::instance()
{
    static ZvMotion* motion = new ZvMotion(QCoreApplication::instance());
    return motion;
}

ZvMotion* ZvMotion::create(QQmlEngine*, QJSEngine*)
{
    ZvMotion* motion = instance();
    // The static pointer in instance() outlives any one engine; without this the QML engine could
    // take the object as its own and delete it.
    QJSEngine::setObjectOwnership(motion, QJSEngine::CppOwnership);
    return motion;
}

bool ZvMotion::inView(QQuickItem* item)
{
    if (!item || !item->window())
        return true;
    QRectF view(0, 0, item->window()->width(), item->window()->height());
    for (const QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            view = view.intersected(ancestor->mapRectToScene(QRectF(0, 0, ancestor->width(), ancestor->height())));
    }
    // An empty rectangle intersects nothing, so an item of zero width or height is measured as at
    // least 1 by 1 and judged by its position.
    const QRectF own = item->mapRectToScene(QRectF(0, 0, std::max<qreal>(1, item->width()), std::max<qreal>(1, item->height())));
    return own.intersects(view);
}

void ZvMotion::setReduced(bool reduced)
{
    if (m_reduced == reduced)
        return;
    m_reduced = reduced;
    Q_EMIT reducedChanged();
}

ZvAnimatedNumber::ZvAnimatedNumber(QObject* parent)
    : QObject(parent)
{
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setValue(v.toReal()); });
    // A new target during a run stops and restarts the animation, so this fires twice, with
    // running false in between.
    connect(&m_animation, &QAbstractAnimation::stateChanged, this, &ZvAnimatedNumber::runningChanged);
    // The first run starts once the creating code has set its properties.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_started) {
                m_started = true;
                m_value = m_start;
                animateTo(m_start, m_target);
            }
        },
        Qt::QueuedConnection);
}

void ZvAnimatedNumber::setTarget(qreal target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
    // Before the first run the target is only stored. Later, a number showing 80 on its way to 100
    // that is given 50 runs from 80 down to 50.
    if (m_started)
        animateTo(m_value, m_target);
}

void ZvAnimatedNumber::setStartValue(qreal value)
{
    if (m_start == value)
        return;
    m_start = value;
    // Until the first run the shown value follows the start value; afterwards a new start value
    // moves nothing.
    if (!m_started)
        setValue(value);
    Q_EMIT startValueChanged();
}

void ZvAnimatedNumber::setDuration(int ms)
{
    if (m_duration == ms)
        return;
    m_duration = ms;
    Q_EMIT durationChanged();
}

qreal ZvAnimatedNumber::shownValue() const
{
    return std::abs(m_value - m_target) < 1e-9 ? m_target : m_value;
}

void ZvAnimatedNumber::animateTo(qreal from, qreal to)
{
    // Stopped before the early return below too, else the old run's next tick would overwrite the
    // value set there.
    m_animation.stop();
    // Read once per run: a change of the flag or the duration leaves a run under way alone.
    const int ms = ZvMotion::instance()->reduced() ? 0 : std::max(0, m_duration);
    // A number out of view (below the fold of a page, scrolled away) is at its target at once: a count nobody sees
    // would only draw frames, and it would have ended long before the page is scrolled to it.
    if (ms == 0 || from == to || !ZvMotion::inView(ownerItem(this))) {
        setValue(to);
        return;
    }
    m_animation.setStartValue(from);
    m_animation.setEndValue(to);
    m_animation.setDuration(ms);
    m_animation.start();
}

void ZvAnimatedNumber::setValue(qreal value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

ZvRevealBase::ZvRevealBase(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_delayTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, &ZvRevealBase::start);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toReal()); });
    connect(ZvMotion::instance(), &ZvMotion::reducedChanged, this, [this] {
        // Only switching the flag on acts, and it cuts short both a pending delay and a run;
        // switching it off replays nothing.
        if (ZvMotion::instance()->reduced()) {
            m_delayTimer.stop();
            m_animation.stop();
            setProgress(1);
        }
    });
    if (ZvMotion::instance()->reduced()) {
        // Reduced motion: the child shows at once, before any delay.
        m_progress = 1;
        return;
    }
    // Qt drops the queued call if the item is destroyed first.
    QMetaObject::invokeMethod(this, &ZvRevealBase::schedule, Qt::QueuedConnection);
}

void ZvRevealBase::setDelay(int ms)
{
    if (m_delay == ms)
        return;
    m_delay = ms;
    Q_EMIT delayChanged();
}

void ZvRevealBase::setDuration(int ms)
{
    if (m_duration == ms)
        return;
    m_duration = ms;
    Q_EMIT durationChanged();
}

int ZvRevealBase::stagger(int index, int stepMs)
{
    // A negative index or step counts as 0; index 3 at 40 ms gives 120.
    return std::max(0, index) * std::max(0, stepMs);
}

ZvRevealAttached* ZvRevealBase::qmlAttachedProperties(QObject* object)
{
    return new ZvRevealAttached(object);
}

void ZvRevealBase::schedule()
{
    // Progress is already 1 if reduced motion came on between construction and this call, and then
    // no delay or run begins.
    if (m_started || m_progress >= 1)
        return;
    if (m_delay > 0)
        m_delayTimer.start(m_delay);
    else
        start();
}

void ZvRevealBase::start()
{
    if (m_started)
        return;
    // Set before the signal and never cleared, so the entrance runs at most once per item.
    m_started = true;
    Q_EMIT startedChanged();
    if (ZvMotion::instance()->reduced() || m_duration <= 0) {
        setProgress(1);
        return;
    }
    m_animation.setDuration(m_duration);
    m_animation.start();
}

void ZvRevealBase::setProgress(qreal progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

#include "moc_zv_motion.cpp"
