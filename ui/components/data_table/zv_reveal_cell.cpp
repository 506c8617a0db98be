/*
 * Builds the cell's content and runs its entrance. Completion and a change of key or index go
 * through replay(), which discards the old content, makes it anew and hides the cell; a queued
 * schedule() then starts the delay timer or the fade itself. A new component alone swaps the
 * content and leaves opacity, timer and fade as they are. Reduced motion ends the entrance early,
 * with the cell at opacity 1.
 */
#include "zv_reveal_cell.h"

#include "ui/components/buttons/zv_motion.h"
#include "ui/components/format/ops_format.h"

#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimerEvent>
#include <QVariantAnimation>

Q_LOGGING_CATEGORY(lcRevealCell, "orvantis.ui.table")

ZvRevealCell::ZvRevealCell(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Reduced motion may be switched on while an entrance is waiting or running. A schedule()
    // still in the queue then finds opacity 1 and does nothing.
    connect(ZvMotion::instance(), &ZvMotion::reducedChanged, this, [this] {
        if (ZvMotion::instance()->reduced()) {
            m_delay.stop();
            stopFade();
            setOpacity(1);
        }
    });
}

ZvRevealCell::~ZvRevealCell()
{
    dropContent();
}

void ZvRevealCell::setRevealKey(int key)
{
    if (m_revealKey == key)
        return;
    m_revealKey = key;
    replay();
    Q_EMIT revealKeyChanged();
}

void ZvRevealCell::setRevealIndex(int index)
{
    if (m_revealIndex == index)
        return;
    m_revealIndex = index;
    replay();
    Q_EMIT revealIndexChanged();
}

void ZvRevealCell::setContent(QQmlComponent* component)
{
    if (m_component == component)
        return;
    m_component = component;
    // Before completion the component is only stored; replay() in componentComplete() makes it,
    // once the initial properties are set.
    if (isComponentComplete()) {
        dropContent();
        makeContent();
    }
    Q_EMIT contentChanged();
}

void ZvRevealCell::componentComplete()
{
    QQuickItem::componentComplete();
    replay();
}

void ZvRevealCell::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width is handed down. The height travels the other way, from the content through
    // fit().
    if (m_item && newGeometry.width() != oldGeometry.width())
        m_item->setWidth(newGeometry.width());
}

void ZvRevealCell::replay()
{
    if (!isComponentComplete())
        return;
    dropContent();
    makeContent();
    m_delay.stop();
    stopFade();
    // Key and index may both change in one event: replays 4 and 5 each queue a schedule(), the one
    // holding 4 no longer matches the counter and returns, and one delay is started.
    const int generation = ++m_generation;
    if (ZvMotion::instance()->reduced()) {
        setOpacity(1);
        return;
    }
    setOpacity(0);
    // The delay counts from the end of the current event, once the row's other cells are made with it.
    QMetaObject::invokeMethod(
        this, [this, generation] { schedule(generation); }, Qt::QueuedConnection);
}

void ZvRevealCell::schedule(int generation)
{
    if (generation != m_generation || opacity() >= 1)
        return;
    const int delay = opsRowRevealDelay(m_revealIndex);
    if (delay > 0)
        m_delay.start(delay, this);
    else
        startFade();
}

void ZvRevealCell::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_delay.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    // A basic timer repeats until stopped; left running, it would restart the fade at each
    // interval.
    m_delay.stop();
    startFade();
}

void ZvRevealCell::startFade()
{
    stopFade();
    if (ZvMotion::instance()->reduced()) {
        setOpacity(1);
        return;
    }
    m_fade = new QVariantAnimation(this);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(kDuration);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setOpacity(value.toReal()); });
    connect(m_fade, &QAbstractAnimation::finished, this, [this] {
        setOpacity(1);
        // Deleted later because the animation is still emitting this signal; the pointer is
        // cleared so that stopFade() finds nothing to stop.
        m_fade->deleteLater();
        m_fade = nullptr;
    });
    m_fade->start();
}

void ZvRevealCell::stopFade()
{
    if (!m_fade)
        return;
    // Cut off first, so that the old animation can't write an opacity over the one the caller sets
    // next.
    disconnect(m_fade, nullptr, this, nullptr);
    m_fade->stop();
    m_fade->deleteLater();
    m_fade = nullptr;
}

void ZvRevealCell::dropContent()
{
    if (!m_object)
        return;
    if (m_item) {
        disconnect(m_item, nullptr, this, nullptr);
        // Taken out of the scene at once, as the deletion waits for the event loop and the new
        // content would be drawn together with the old.
        m_item->setParentItem(nullptr);
        m_item->setVisible(false);
    }
    // Later, as a Loader does: what is going may be what asked for the change.
    m_object->deleteLater();
    m_object = nullptr;
    m_item = nullptr;
}

void ZvRevealCell::makeContent()
{
    if (!m_component) {
        setImplicitSize(0, 0);
        return;
    }
    if (m_component->status() != QQmlComponent::Ready) {
        if (m_component->isError())
            qCWarning(lcRevealCell) << m_component->errorString();
        setImplicitSize(0, 0);
        return;
    }
    QQmlContext* context = m_component->creationContext();
    if (!context)
        context = qmlContext(this);
    if (!context)
        return;
    QObject* object = m_component->beginCreate(context);
    if (!object) {
        qCWarning(lcRevealCell) << m_component->errorString();
        return;
    }
    // Kept from the JavaScript garbage collector; the cell, as QObject parent, destroys it at the
    // latest with itself.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(this);
    m_object = object;
    m_item = qobject_cast<QQuickItem*>(object);
    // Parented before its bindings run, so that what it reads of its ancestors is there.
    if (m_item)
        m_item->setParentItem(this);
    m_component->completeCreate();
    if (!m_item) {
        setImplicitSize(0, 0);
        return;
    }
    m_item->setWidth(width());
    // Connected after creation and the first width, so the size changes up to here cause no calls;
    // the fit() below takes the size reached.
    connect(m_item, &QQuickItem::implicitWidthChanged, this, &ZvRevealCell::fit);
    connect(m_item, &QQuickItem::heightChanged, this, &ZvRevealCell::fit);
    fit();
}

void ZvRevealCell::fit()
{
    // The content's actual width is the one the cell gave it, so the implicit width is what tells
    // its own wish. Its height is taken as it stands, since it may depend on that width, as with
    // wrapped text.
    if (m_item)
        setImplicitSize(m_item->implicitWidth(), m_item->height());
}

#include "moc_zv_reveal_cell.cpp"
