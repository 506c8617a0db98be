#pragma once

#include "dashboard_grid_math.h"
#include "dashboard_layout_controller.h"
#include "ui/components/display/zv_view_culling.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/**
 * Places the dashboard's tiles, its child items, from the controller's visible entries (see DashboardGridMath::place):
 * each child names its tile by its `tileId` property and tells the height it needs by `naturalHeight` (else its
 * implicit height). A child whose tile is not visible is hidden; a placed child of a row that shares one height gets
 * that height and `fillHeight` true, the others follow their own height. The arithmetic runs once per frame at most,
 * when the controller, the width or a tile's height changed; the grid's implicit height is the laid-out height.
 *
 * The tiles' cards are built in their visible order a few at a time: `revealedIds` takes as many visible tiles as fit
 * in a short time budget, then waits until the scene graph has taken in the next frame (or a short timer when no frame
 * comes), so that frames keep coming while a freshly opened dashboard builds; with a render thread, the next cards are
 * built while that frame is drawn, and for as long as it is drawn (within a longer budget): the frame after it cannot
 * be taken in before. A tile in `revealedIds` may build its card, and stays there.
 */
class DashboardGridLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardLayoutController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY gapChanged)
    Q_PROPERTY(bool multiColumn READ multiColumn WRITE setMultiColumn NOTIFY multiColumnChanged)
    /** How many times the tiles were placed, for tests and measurements. */
    Q_PROPERTY(int passes READ passes NOTIFY laidOut)
    /** The tiles that may build their cards, in the order they were let. */
    Q_PROPERTY(QStringList revealedIds READ revealedIds NOTIFY revealedIdsChanged)

public:
    explicit DashboardGridLayout(QQuickItem* parent = nullptr);

    [[nodiscard]] DashboardLayoutController* controller() const { return m_controller; }
    void setController(DashboardLayoutController* controller);
    [[nodiscard]] qreal gap() const { return m_gap; }
    void setGap(qreal gap);
    [[nodiscard]] bool multiColumn() const { return m_multiColumn; }
    void setMultiColumn(bool on);
    [[nodiscard]] int passes() const { return m_passes; }
    [[nodiscard]] QStringList revealedIds() const { return m_revealedIds; }

    /**
     * The time the cards may take to be built between two frames. A card is built whole once begun (the heaviest take
     * 30-50 ms on a slow machine), so the span between two frames is this, the last card begun and the frame's own
     * drawing: kept short, it is most often one card.
     */
    static constexpr int kFrameBudgetMs = 10;
    /**
     * While the render thread still draws the frame taken in last, more cards may be built up to this time, as long as
     * the slowest card built since the last frame would still fit: the next frame waits for that drawing all the same.
     */
    static constexpr int kDrawingBudgetMs = 30;
    /** When no frame comes (a hidden window), the next cards are built after this. */
    static constexpr int kNoFrameMs = 50;
    /** How far beyond the view a tile is still drawn: its shadow and its lift on hover. */
    static constexpr qreal kCullMargin = 64;

    /** The last placement, by tile id (tests). */
    [[nodiscard]] const QHash<QString, DashboardGridPlace>& places() const { return m_places; }

Q_SIGNALS:
    void controllerChanged();
    void gapChanged();
    void multiColumnChanged();
    void laidOut();
    void revealedIdsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private Q_SLOTS:
    void schedulePolish() { polish(); }
    /** Reached, queued, after each frame the window takes in: reveals when one was taken since the wait began. */
    void frameSynced();
    /** Ends the wait for a frame and reveals: the first cards, and a window that gives no frame in time. */
    void stopWaiting();

private:
    void watch(QQuickItem* child);
    /** Reveals the next visible tiles within the frame budget; waits for a frame when some are left. */
    void reveal();
    void waitForFrame();
    /** A frame has been taken in by the scene graph and not yet swapped: the render thread is drawing it. */
    [[nodiscard]] bool frameInFlight() const;
    [[nodiscard]] static QString tileIdOf(const QQuickItem* child);
    [[nodiscard]] static qreal neededHeight(const QQuickItem* child);

    QPointer<DashboardLayoutController> m_controller;
    QMetaObject::Connection m_controllerConnection;
    qreal m_gap = 20;
    bool m_multiColumn = true;
    int m_passes = 0;
    QHash<QString, DashboardGridPlace> m_places;
    QStringList m_revealedIds;
    bool m_waitingForFrame = false;
    // Frames taken in by the scene graph, counted as they are (on whichever thread), and the count when the wait
    // began: a queued notice of a frame taken before the last cards were built does not end the wait for the next.
    QAtomicInteger<quint64> m_framesSynced = 0;
    // The count of frames taken in when the last frame was swapped.
    QAtomicInteger<quint64> m_framesSwapped = 0;
    quint64 m_framesAtWait = 0;
    QTimer m_noFrame;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_frameCountConnection;
    QMetaObject::Connection m_swapConnection;
    // The tiles out of view are not drawn.
    ZvViewCulling* m_culling;
};
