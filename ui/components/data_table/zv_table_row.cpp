#include "zv_table_row.h"

#include <QHoverEvent>

ZvTableRow::ZvTableRow(QQuickItem* parent)
    : ZvHover(parent)
{
    setFiltersChildMouseEvents(true);
}

void ZvTableRow::hoverAt(const QPointF& scenePos)
{
    QHoverEvent move(QEvent::HoverMove, scenePos, scenePos, scenePos);
    ZvHover::hoverMoveEvent(&move);
}

bool ZvTableRow::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hoveredChild = item;
        hoverAt(static_cast<QHoverEvent*>(event)->scenePosition());
        break;
    case QEvent::HoverLeave:
        if (item == m_hoveredChild) {
            m_hoveredChild = nullptr;
            // Straight out of the row from a child: the row itself hears of no leave.
            const QPointF scenePos = static_cast<QHoverEvent*>(event)->scenePosition();
            if (!contains(mapFromScene(scenePos))) {
                QHoverEvent leave(QEvent::HoverLeave, scenePos, scenePos, scenePos);
                ZvHover::hoverLeaveEvent(&leave);
            }
        }
        break;
    default:
        break;
    }
    // Only watching: every event goes on to its item.
    return false;
}

void ZvTableRow::hoverLeaveEvent(QHoverEvent* event)
{
    // The row loses the pointer to one of its descendants: still hovered.
    if (m_hoveredChild) {
        event->accept();
        return;
    }
    ZvHover::hoverLeaveEvent(event);
}

#include "moc_zv_table_row.cpp"
