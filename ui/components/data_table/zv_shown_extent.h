#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>

class QQuickItem;

/** The vertical part of an item in view, in the item's own coordinates: inside every scroller and clipping box around
 *  it and inside the window. Empty (bottom <= top) when none of it shows. */
struct ZvShownExtent {
    qreal top = 0;
    qreal bottom = 0;

    [[nodiscard]] static ZvShownExtent of(const QQuickItem* item);
};

/** True for a Flickable (a ListView, a ScrollView's content) as QML makes it. */
[[nodiscard]] bool zvIsFlickable(const QQuickItem* item);

/** Moves a flickable's content by dy within its bounds; false when it cannot move that way. */
bool zvScrollFlickable(QQuickItem* flickable, qreal dy);

/**
 * Calls back whenever what moves an item within what shows it changes: the place and height of each ancestor, the
 * content position of every scroller, a new parent anywhere up the chain (then it watches the new chain), and the
 * window's height. Its owner calls watch() when its own parent or window changes.
 */
class ZvAncestorWatch : public QObject {
    Q_OBJECT

public:
    explicit ZvAncestorWatch(std::function<void()> moved, QObject* parent = nullptr)
        : QObject(parent)
        , m_moved(std::move(moved))
    {
    }
    ~ZvAncestorWatch() override { clear(); }

    /** Watches the chain above item (none for null) and calls back once. */
    void watch(QQuickItem* item);
    void clear();

private Q_SLOTS:
    void moved() { m_moved(); }

private:
    std::function<void()> m_moved;
    QList<QMetaObject::Connection> m_connections;
};
