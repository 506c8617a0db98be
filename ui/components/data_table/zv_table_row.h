#pragma once

#include "ui/components/buttons/zv_hover.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

/**
 * The hover and tap region of one table row: a ZvHover that stays hovered while the pointer is
 * over any of its descendants (an action button, a link in a cell), not only over its own area.
 * Qt Quick 6.4 gives hover to the deepest item that accepts it, so the row watches the hover
 * events of its descendants and follows the pointer itself; ZvHover.releaseAll() clears it like
 * any other region.
 */
class ZvTableRow : public ZvHover {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZvTableRow(QQuickItem* parent = nullptr);

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void hoverAt(const QPointF& scenePos);

    // The descendant that holds the pointer, if any.
    QPointer<QQuickItem> m_hoveredChild;
};
