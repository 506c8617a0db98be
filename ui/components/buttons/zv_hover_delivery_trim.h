#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/**
 * Keeps Qt Quick's list of the pointer handlers an event reached from growing without end (Qt 6.4). Every handler that
 * takes a pointer event adds itself to that list, one per device, and the delivery of a real pointer event starts by
 * emptying it; the hover that the window sends once a frame while the scene changes under a resting pointer does not.
 * So each such frame added every HoverHandler under the pointer once more, for good: with the pointer resting over a
 * page while it animates, 60 entries a second for each handler under it (about 28 kB a minute each), and the delivery
 * to passive grabbers searches the whole list.
 * Placed anywhere in a window, this item empties the list once a frame, after the window's animations have run (what
 * the list holds between two deliveries is not read).
 */
class ZvHoverDeliveryTrim : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZvHoverDeliveryTrim(QQuickItem* parent = nullptr);

    /** How many handlers the list holds now, over every pointing device (tests). */
    [[nodiscard]] static qsizetype heldTargets();
    /** Empties the list of every pointing device. */
    static void trim();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QMetaObject::Connection m_frames;
};
