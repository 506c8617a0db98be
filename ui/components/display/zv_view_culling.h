#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QRectF>

#include <functional>

class QQuickItem;

/**
 * Keeps the scene graph from drawing those children of an item that lie wholly outside what the window shows of
 * them (the window's rectangle within every clipping item above), as Qt Quick's item views do with their delegates:
 * a culled child keeps its state, its place, its visibility and its input; it is only not drawn, and the glyphs of its
 * texts are made when it first comes in view. It follows the moves and sizes of every item above its host and of the
 * window (a scroll moves an item above), and those of the children it is given to watch, so that a child coming in
 * view is drawn in the same frame.
 */
class ZvViewCulling : public QObject {
    Q_OBJECT

public:
    /** `takes` says which children may be culled; `margin` is how far beyond the view a child is still drawn. */
    ZvViewCulling(QQuickItem* host, std::function<bool(const QQuickItem*)> takes, qreal margin);
    ~ZvViewCulling() override;

    /** Follows a child's moves and sizes. */
    void watch(QQuickItem* child);
    /** Stops following a child that leaves the host, and has it drawn again wherever it goes. */
    void forget(QQuickItem* child);
    /** Culls or draws each child from where it is now. */
    void update();
    /** Follows the items above the host anew: when it changes parent or window. */
    void track();

    /** Whether the child is culled now. */
    [[nodiscard]] static bool isCulled(const QQuickItem* child);
    /**
     * Whether the item is a child culled by its parent's view culling: out of view, but there as much as a drawn one (the
     * keyboard reaches it), unlike the rows a list puts aside for reuse, which are culled too.
     */
    [[nodiscard]] static bool culledOutOfView(const QQuickItem* item);

private:
    void release();
    /** What the window shows of the host, in the host's coordinates; empty outside a window. */
    [[nodiscard]] QRectF shownArea() const;

    QQuickItem* m_host;
    std::function<bool(const QQuickItem*)> m_takes;
    qreal m_margin;
    QList<QMetaObject::Connection> m_tracked;
};
