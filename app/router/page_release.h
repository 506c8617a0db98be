#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/**
 * Lets the page that went be deleted once the window has taken in the next page's first frame, not before it. The
 * router view's loader takes the page off the window at once (its bindings dead, its overlays ended) and deletes it
 * at the next turn of the event loop, before that first frame: on a heavy page the deletion alone takes tens of ms
 * that the new page's first frame waited for. Held, it runs while the render thread draws that frame.
 */
class PageRelease : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /**
     * Holds the next deferred deletion of `page` (the loader's, asked right after this) until the window of `holder`
     * has synchronised its next frame; at once on the event loop when `holder` is on no shown window. The page goes
     * with `holder` if that goes first.
     */
    Q_INVOKABLE static void holdDeletion(QQuickItem* page, QQuickItem* holder);
};
