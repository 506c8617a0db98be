#include "zv_hover.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QStyleHints>
#include <private/qquickitem_p.h>

namespace {
// Registered regions in insertion order.
QList<ZvHover*>& liveRegions()
{
    static QList<ZvHover*> regions;
    return regions;
}
}

ZvHover::ZvHover(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    liveRegions().append(this);
}

void ZvHover::updateTabStop()
{
    // A control that takes the focus itself (a field, a button that is its own stop) takes it for the region; a region
    // that lies in another (a table's row, a tappable card) is a stop of its own after it: its press is not the row's.
    bool inFocusable = false;
    for (const QQuickItem* above = parentItem(); above && !inFocusable; above = above->parentItem())
        inFocusable = above->activeFocusOnTab() && !qobject_cast<const ZvHover*>(above);
    const bool stop = m_tabStop && tappable() && !inFocusable;
    // Qt Quick keeps the chain of the item that has the focus (Qt 6.4 warns and refuses): a region that stops being
    // one while it has the focus (a button that starts loading) leaves the chain when it loses the focus.
    if (!stop && hasActiveFocus() && activeFocusOnTab())
        return;
    setActiveFocusOnTab(stop);
}

void ZvHover::setTabStop(bool tabStop)
{
    if (m_tabStop == tabStop)
        return;
    m_tabStop = tabStop;
    updateTabStop();
    Q_EMIT tabStopChanged();
}

void ZvHover::componentComplete()
{
    QQuickItem::componentComplete();
    // The controls above have their own settings now.
    updateTabStop();
}

void ZvHover::setFocusRadius(qreal radius)
{
    if (qFuzzyCompare(m_focusRadius, radius))
        return;
    m_focusRadius = radius;
    if (m_ring)
        placeRing();
    Q_EMIT focusRadiusChanged();
}

void ZvHover::placeRing()
{
    // Drawn 3 outside the region, or 1 inside it where a view that clips (a list, a menu, the sidebar) would cut it.
    constexpr qreal outside = 3;
    const QRectF around = mapRectToScene(QRectF(-outside, -outside, width() + 2 * outside, height() + 2 * outside));
    qreal outset = outside;
    for (const QQuickItem* above = parentItem(); above && outset > 0; above = above->parentItem()) {
        if (above->clip() && !above->mapRectToScene(QRectF(0, 0, above->width(), above->height())).adjusted(-0.5, -0.5, 0.5, 0.5).contains(around))
            outset = -1;
    }
    QQmlProperty(m_ring, QStringLiteral("anchors.margins")).write(-outset);
    m_ring->setProperty("radius", std::max<qreal>(0, m_focusRadius + outset));
}

void ZvHover::setFocusShown(bool shown)
{
    if (m_focusShown == shown)
        return;
    m_focusShown = shown;
    if (shown && !m_ring) {
        // The ring is a rectangle of Qt Quick's, made once for a region the keyboard reached.
        QQmlEngine* engine = qmlEngine(this);
        if (engine) {
            QQmlComponent component(engine);
            component.setData("import QtQuick\nimport Orvantis.Ui\nRectangle { objectName: \"focusRing\"; color: \"transparent\"; border.width: 2; "
                              "border.color: ZvTheme.inputFocus; "
                              "anchors.fill: parent; anchors.margins: -3; z: 1000 }",
                QUrl(QStringLiteral("qrc:/zvhover/FocusRing.qml")));
            m_ring = qobject_cast<QQuickItem*>(component.create(qmlContext(this)));
            if (m_ring) {
                m_ring->setParent(this);
                m_ring->setParentItem(this);
            }
        }
    }
    if (m_ring && shown)
        placeRing();
    if (m_ring)
        m_ring->setVisible(shown);
    Q_EMIT focusShownChanged();
}

void ZvHover::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // A region hidden while it had the focus (a button that another took the place of) presses nothing.
    if (!presses || !tappable() || !isVisible() || (event->modifiers() & ~Qt::KeypadModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    if (key == Qt::Key_Space) {
        m_keyPressed = true;
        setPressed(true);
        return;
    }
    Q_EMIT tapped();
}

void ZvHover::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || !m_keyPressed) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    m_keyPressed = false;
    setPressed(false);
    if (tappable())
        Q_EMIT tapped();
}

void ZvHover::focusInEvent(QFocusEvent* event)
{
    QQuickItem::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    setFocusShown(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason);
}

void ZvHover::focusOutEvent(QFocusEvent* event)
{
    QQuickItem::focusOutEvent(event);
    updateTabStop();
    if (m_keyPressed) {
        m_keyPressed = false;
        setPressed(false);
    }
    setFocusShown(false);
}

ZvHover::~ZvHover()
{
    liveRegions().removeOne(this);
}

void ZvHover::setActive(bool active)
{
    if (m_active == active)
        return;
    const bool wasTappable = tappable();
    const bool wasHovered = hovered();
    m_active = active;
    if (!m_active && m_pressed)
        setPressed(false);
    Q_EMIT activeChanged();
    updateTappable(wasTappable, wasHovered);
}

void ZvHover::connectNotify(const QMetaMethod& signal)
{
    QQuickItem::connectNotify(signal);
    // Something now listens: tappable at once, before the first press can come.
    if (signal == QMetaMethod::fromSignal(&ZvHover::tapped))
        setTapListened(true);
}

void ZvHover::disconnectNotify(const QMetaMethod& signal)
{
    QQuickItem::disconnectNotify(signal);
    // Qt may call this with its connection lock held, so no QObject call may be made here: the
    // count of listeners is looked at once the disconnection is over. An invalid method is a
    // disconnect() of every signal at once.
    if (signal.isValid() && signal != QMetaMethod::fromSignal(&ZvHover::tapped))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // isSignalConnected() goes on reporting a QML handler once it is gone (QQmlData never
            // clears its connection mask, Qt 6.4); receivers() counts the handlers there are.
            setTapListened(isSignalConnected(QMetaMethod::fromSignal(&ZvHover::tapped)) && receivers(SIGNAL(tapped())) > 0);
        },
        Qt::QueuedConnection);
}

void ZvHover::setTapListened(bool listened)
{
    if (m_tapListened == listened)
        return;
    const bool wasTappable = tappable();
    m_tapListened = listened;
    updateTappable(wasTappable, hovered());
}

void ZvHover::updateTappable(bool wasTappable, bool wasHovered)
{
    if (wasTappable != tappable()) {
        updateTabStop();
        if (!tappable() && m_pressed)
            setPressed(false);
        updateCursor();
        Q_EMIT tappableChanged();
    }
    if (wasHovered != hovered())
        Q_EMIT hoveredChanged();
}

void ZvHover::setCursorShape(int shape)
{
    if (m_cursorShape == shape)
        return;
    m_cursorShape = shape;
    updateCursor();
    Q_EMIT cursorShapeChanged();
}

void ZvHover::updateCursor()
{
    if (m_cursorShape >= 0 && m_cursorShape <= Qt::LastCursor)
        setCursor(QCursor(Qt::CursorShape(m_cursorShape)));
    else if (tappable())
        setCursor(QCursor(Qt::PointingHandCursor));
    else
        unsetCursor();
}

void ZvHover::setHover(bool hovering)
{
    if (m_hovered == hovering)
        return;
    const bool shown = hovered();
    m_hovered = hovering;
    if (shown != hovered())
        Q_EMIT hoveredChanged();
    Q_EMIT hoverChanged(hovering);
}

void ZvHover::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    Q_EMIT pressedChanged();
}

void ZvHover::release()
{
    if (!m_hovered && !m_pressed)
        return;
    const bool shown = hovered();
    const bool wasPressed = m_pressed;
    m_hovered = false;
    m_pressed = false;
    if (shown)
        Q_EMIT hoveredChanged();
    if (wasPressed)
        Q_EMIT pressedChanged();
    Q_EMIT hoverChanged(false);
}

void ZvHover::releaseAll()
{
    // A copy: the rebuilds that releasing triggers may create or destroy regions.
    const QList<QPointer<ZvHover>> regions(liveRegions().cbegin(), liveRegions().cend());
    for (const QPointer<ZvHover>& region : regions) {
        if (region && liveRegions().contains(region.data()))
            region->release();
    }
}

QList<ZvHover*> ZvHover::live()
{
    return liveRegions();
}

ZvHoverAttached* ZvHover::qmlAttachedProperties(QObject* object)
{
    return new ZvHoverAttached(object);
}

void ZvHover::hoverEnterEvent(QHoverEvent* event)
{
    setHover(true);
    event->accept();
}

void ZvHover::hoverMoveEvent(QHoverEvent* event)
{
    setHover(true);
    event->accept();
}

void ZvHover::hoverLeaveEvent(QHoverEvent* event)
{
    setHover(false);
    setPressed(false);
    event->accept();
}

void ZvHover::mousePressEvent(QMouseEvent* event)
{
    if (!tappable() || event->button() != Qt::LeftButton) {
        // Without a tap listener the region has no handlers: the press goes on to what lies below.
        event->ignore();
        return;
    }
    m_pressPos = event->position();
    m_doublePress = false;
    setPressed(true);
    event->accept();
}

void ZvHover::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends it after the second press of a double-click, before its release.
    if (!m_pressed || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_doublePress = true;
    event->accept();
}

void ZvHover::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPointF pos = event->position();
    if (!contains(pos)) {
        // The pointer left the region while pressed: no longer hovered, no longer pressed.
        setHover(false);
        setPressed(false);
        return;
    }
    // A drag cancels the tap; the region stays hovered while the pointer is over it.
    if ((pos - m_pressPos).manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
        setPressed(false);
}

void ZvHover::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool tap = m_pressed && contains(event->position());
    setPressed(false);
    if (!tap || !tappable())
        return;
    Q_EMIT tapped();
}

void ZvHover::mouseUngrabEvent()
{
    setPressed(false);
}

void ZvHover::itemChange(ItemChange change, const ItemChangeData& value)
{
    // A region that is hidden or disabled receives no leave event: it lets go of its looks itself.
    if ((change == ItemVisibleHasChanged && !value.boolValue) || (change == ItemEnabledHasChanged && !value.boolValue))
        release();
    if (change == ItemParentHasChanged)
        updateTabStop();
    if (change == ItemVisibleHasChanged && !value.boolValue && hasActiveFocus()) {
        // Once the change that hid it is complete (the control that takes its place shown), the focus goes there.
        const Qt::FocusReason reason = m_focusShown ? Qt::TabFocusReason : Qt::OtherFocusReason;
        QMetaObject::invokeMethod(
            this, [this, reason] { passFocus(reason); }, Qt::QueuedConnection);
    }
    QQuickItem::itemChange(change, value);
}

void ZvHover::passFocus(Qt::FocusReason reason)
{
    if (!hasActiveFocus() || isVisible() || !window())
        return;
    // What took its place: of the Tab stops (round the chain, within the dialog it lies in), the smallest whose box holds
    // the region's centre (not a larger tappable card behind it), else the first stop.
    const QPointF centre = mapToScene(QPointF(width() / 2, height() / 2));
    QQuickItem* first = nullptr;
    QQuickItem* taken = nullptr;
    qreal takenArea = 0;
    // Within the dialog: Qt Quick's chain from a hidden item does not keep to the tab fence it lies in, so the walk
    // starts from the fence (an overlay's layer), whose chain goes round what it holds.
    QQuickItem* fence = parentItem();
    while (fence && !QQuickItemPrivate::get(fence)->isTabFence)
        fence = fence->parentItem();
    QQuickItem* start = fence ? fence->nextItemInFocusChain(true) : nextItemInFocusChain(true);
    QQuickItem* at = start;
    for (int steps = 0; at && at != this && steps < 500; ++steps) {
        if (at->activeFocusOnTab() && at->isVisible() && (!fence || fence->isAncestorOf(at))) {
            first = first ? first : at;
            const qreal area = at->width() * at->height();
            if (at->contains(at->mapFromScene(centre)) && (!taken || area < takenArea)) {
                taken = at;
                takenArea = area;
            }
        }
        at = at->nextItemInFocusChain(true);
        if (at == start)
            break;
    }
    if (QQuickItem* to = taken ? taken : first)
        to->forceActiveFocus(reason);
}

#include "moc_zv_hover.cpp"
