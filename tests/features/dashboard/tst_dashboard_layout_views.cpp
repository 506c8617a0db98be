#include "core/platform/prefs.h"
#include "features/dashboard/dashboard_grid_layout.h"
#include "features/dashboard/dashboard_layout_controller.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/display/zv_view_culling.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_dashboard_layout_views {

// A grid in a scroll view with one plain card per tile (120 high, 200 for "charts") and the drawer beside it; a view
// shorter than the window clips the grid to itself, as the page does.
QByteArray sceneOf(int gridWidth, int viewHeight)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Dashboard\nItem {\n"
           "    property alias controller: grid.controller\n"
           "    Flickable { objectName: \"scroll\"; clip: height < parent.height; width: "
        + QByteArray::number(gridWidth) + "; height: " + QByteArray::number(viewHeight)
        + "; contentHeight: grid.implicitHeight\n"
          "        DashboardGrid { id: grid; objectName: \"grid\"; width: parent.width; multiColumn: width >= 1024\n"
          "            cardFor: id => id === \"charts\" ? tall : plain }\n"
          "    }\n"
          "    Component { id: plain; Rectangle { implicitHeight: 120; color: \"#E0E7FF\" } }\n"
          "    Component { id: tall; Rectangle { implicitHeight: 200; color: \"#FCE7F3\" } }\n"
          "    DashboardCustomiseDrawer { objectName: \"drawer\"; x: parent.width - 320; width: 320; height: 900; visible: grid.controller && "
          "grid.controller.editing; controller: grid.controller }\n"
          "    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

QQuickItem* tileOf(QQuickItem* root, const QString& id)
{
    return findItem(root, u"dash-"_s + id);
}

// The card the tile of the id built, or null.
QObject* cardOf(QQuickItem* root, const QString& id)
{
    QQuickItem* tile = tileOf(root, id);
    QQuickItem* content = tile ? findItem(tile, u"dashboardTileContent"_s) : nullptr;
    return content ? content->property("item").value<QObject*>() : nullptr;
}

} // namespace tst_dashboard_layout_views

namespace lv = tst_dashboard_layout_views;

/** The dashboard grid, its tiles in edit mode and the customise drawer, driven as the user does. */
class TestDashboardLayoutViews : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<DashboardLayoutController> m_controller;
    std::unique_ptr<QmlScene> m_scene;

    void open(int width, int height = 1600, int viewHeight = 1600)
    {
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"p%1.ini"_s.arg(++m_files)));
        m_controller = std::make_unique<DashboardLayoutController>(DashboardLayoutStore(m_prefs.get(), 1, 1));
        m_controller->load();
        m_scene = std::make_unique<QmlScene>(width + 340, height);
        QVERIFY2(m_scene->load(lv::sceneOf(width, std::min(height, viewHeight))), qPrintable(m_scene->errors().join(u'\n')));
        m_scene->root()->setProperty("controller", QVariant::fromValue(m_controller.get()));
        QTRY_VERIFY(lv::tileOf(m_scene->root(), u"charts"_s));
        QTRY_VERIFY(lv::tileOf(m_scene->root(), u"charts"_s)->width() > 0);
        // Positioners lay out when the window polishes.
        QTRY_COMPARE(lv::tileOf(m_scene->root(), u"charts"_s)->height(), 200.0);
    }
    // A scene whose grid is made when its root's `open` is set, with a fresh controller, each card taking `cardMs` to be
    // built; `extra` is more of the root's QML.
    void loadClosedGrid(int cardMs, const QByteArray& extra = {})
    {
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"p%1.ini"_s.arg(++m_files)));
        m_controller = std::make_unique<DashboardLayoutController>(DashboardLayoutStore(m_prefs.get(), 1, 1));
        m_controller->load();
        m_scene = std::make_unique<QmlScene>(1240, 1600);
        m_scene->engine().rootContext()->setContextProperty(u"layoutController"_s, m_controller.get());
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.Dashboard\nItem {\n    property bool open: false\n" + extra
                     + "    Loader { active: open; width: 1240\n"
                       "        sourceComponent: Component { DashboardGrid { controller: layoutController; cardFor: id => slow } } }\n"
                       "    Component { id: slow; Rectangle { implicitHeight: 120; color: \"#E0E7FF\"\n"
                       "        Component.onCompleted: { const end = Date.now() + "
                     + QByteArray::number(cardMs) + "; while (Date.now() < end) {} } } }\n}\n"),
            qPrintable(m_scene->errors().join(u'\n')));
    }
    void drag(QQuickItem* from, QQuickItem* to, qreal fx, qreal fy)
    {
        QQuickWindow* window = &m_scene->window();
        // Wait for the positioners of the last change.
        QTest::qWait(150);
        const QPoint start = windowPoint(from, 0.5, 0.7);
        const QPoint end = windowPoint(to, fx, fy);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(window, start + (end - start) * i / 10);
            QTest::qWait(10);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        QTest::qWait(150);
    }

private Q_SLOTS:
    void cleanup()
    {
        m_scene.reset();
        m_controller.reset();
    }

    void wideGridRows()
    {
        open(1240);
        QQuickItem* root = m_scene->root();
        const qreal W = 1240;
        QCOMPARE(lv::tileOf(root, u"today-tasks"_s)->width(), W);
        // The four stat cards share a row of spans 3.
        QQuickItem* ca = lv::tileOf(root, u"stat-ca"_s);
        QQuickItem* profit = lv::tileOf(root, u"stat-profit"_s);
        QCOMPARE(ca->width(), (W - 220) / 12 * 3 + 40);
        QCOMPARE(ca->y(), profit->y());
        QCOMPARE(profit->x(), 3 * ((W - 220) / 12 * 3 + 40 + 20));
        QVERIFY(ca->property("fillHeight").toBool());
        // Three tiles of span 4 side by side.
        QQuickItem* best = lv::tileOf(root, u"best-seller"_s);
        QCOMPARE(best->width(), (W - 220) / 12 * 4 + 60);
        QCOMPARE(lv::tileOf(root, u"top-customers"_s)->y(), best->y());
        QVERIFY(!best->property("fillHeight").toBool());
        QVERIFY(!lv::tileOf(root, u"stats-overview"_s)->isVisible());
        // The charts card (200) sets its own height, the row below starts 20 lower.
        QQuickItem* charts = lv::tileOf(root, u"charts"_s);
        QCOMPARE(best->y(), charts->y() + 200 + 20);
    }

    void narrowGridStacks()
    {
        open(700);
        QQuickItem* root = m_scene->root();
        QCOMPARE(lv::tileOf(root, u"stat-ca"_s)->width(), 700.0);
        QVERIFY(lv::tileOf(root, u"stat-vat"_s)->y() > lv::tileOf(root, u"stat-ca"_s)->y());
        m_controller->setEditing(true);
        QTRY_VERIFY(findVisibleItem(lv::tileOf(root, u"stat-ca"_s), u"dashboardToolbar"_s));
        QVERIFY(!findVisibleItem(lv::tileOf(root, u"stat-ca"_s), u"dashboardShrink"_s));
        QVERIFY(findVisibleItem(lv::tileOf(root, u"stat-ca"_s), u"dashboardToolbarHide"_s));
        QVERIFY(!findVisibleItem(lv::tileOf(root, u"stat-ca"_s), u"dashboardTileResize"_s));
    }

    // The page asks for a refresh on every change of its data: while no test answer moves, the tiles hear nothing and
    // keep their cards; when one moves, that tile goes and the others keep theirs.
    void unrelatedChangesKeepTheCards()
    {
        open(1240);
        bool bestEmpty = false;
        m_controller->setEmptiness([&bestEmpty](const QString& id) { return id == "best-seller"_L1 && bestEmpty; });
        QQuickItem* root = m_scene->root();
        const QStringList ids = m_controller->visibleIds();
        QVERIFY(ids.contains(u"best-seller"_s));
        QTRY_VERIFY(std::all_of(ids.cbegin(), ids.cend(), [root](const QString& id) { return lv::cardOf(root, id) != nullptr; }));
        QHash<QString, QPointer<QObject>> cards;
        for (const QString& id : ids)
            cards.insert(id, lv::cardOf(root, id));

        QSignalSpy changes(m_controller.get(), &DashboardLayoutController::changed);
        for (int i = 0; i < 3; ++i)
            m_controller->refresh();
        QCOMPARE(changes.size(), 0);

        bestEmpty = true;
        m_controller->refresh();
        QCOMPARE(changes.size(), 1);
        QTRY_VERIFY(!lv::tileOf(root, u"best-seller"_s)->isVisible());
        // The next tile of the row takes its place.
        QTRY_COMPARE(lv::tileOf(root, u"transactions"_s)->x(), 0.0);
        for (const QString& id : ids) {
            if (id == "best-seller"_L1)
                continue;
            QVERIFY2(cards.value(id), qPrintable(id));
            QCOMPARE(lv::cardOf(root, id), cards.value(id).data());
        }
    }

    // The tiles wholly out of the scroll view are not drawn; one scrolled into view is drawn from that frame on, and one
    // scrolled out is no longer.
    void tilesOutOfViewAreNotDrawn()
    {
        open(1240, 500, 400);
        QQuickItem* root = m_scene->root();
        const QStringList ids = m_controller->visibleIds();
        // Every card built and its tile placed at its height: the layout places tiles once a frame, so a tile whose card
        // came after the last placing is still empty, and an empty tile is culled wherever it is.
        QTRY_VERIFY(std::all_of(ids.cbegin(), ids.cend(), [root](const QString& id) {
            const QQuickItem* tile = lv::tileOf(root, id);
            return lv::cardOf(root, id) != nullptr && tile && tile->height() > 0;
        }));
        auto* scroll = findItem(root, u"scroll"_s);
        QVERIFY(scroll);
        // Whether each tile is out of the view by more than the margin its shadow takes.
        auto outOfView = [scroll](QQuickItem* tile) {
            const QRectF bounds = tile->mapRectToItem(scroll, QRectF(0, 0, tile->width(), tile->height()));
            return bounds.bottom() < -DashboardGridLayout::kCullMargin || bounds.top() > scroll->height() + DashboardGridLayout::kCullMargin;
        };
        auto culledAsPlaced = [&] {
            for (const QString& id : ids) {
                QQuickItem* tile = lv::tileOf(root, id);
                if (ZvViewCulling::isCulled(tile) != outOfView(tile))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(culledAsPlaced());
        QQuickItem* first = lv::tileOf(root, ids.first());
        QQuickItem* last = lv::tileOf(root, ids.last());
        QVERIFY(!ZvViewCulling::isCulled(first));
        QVERIFY(ZvViewCulling::isCulled(last));

        // Culled or drawn as the scroll moves, before the frame that shows it.
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        QVERIFY(culledAsPlaced());
        QVERIFY(ZvViewCulling::isCulled(first));
        QVERIFY(!ZvViewCulling::isCulled(last));
        const QImage shot = m_scene->grab();
        const QPointF middle = last->mapToScene(QPointF(last->width() / 2, last->height() / 2));
        QCOMPARE(shot.pixelColor(middle.toPoint()), QColor(u"#E0E7FF"_s));
    }

    // Cards are built between frames within a budget: with each card slower than the budget, every frame brings at
    // most one more, the first ones included (a frame's late notice does not let a second card in before the next).
    void slowCardsComeOneAFrame()
    {
        // As on the page: the grid is made, with its controller, while the window is already drawing frames.
        loadClosedGrid(DashboardGridLayout::kFrameBudgetMs + 10,
            "    Rectangle { width: 16; height: 16; RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: "
            "Animation.Infinite } }\n");
        QVERIFY(!QTest::currentTestFailed());
        QList<qsizetype> builtAtFrames;
        QPointer<DashboardGridLayout> layout;
        connect(
            &m_scene->window(), &QQuickWindow::frameSwapped, this,
            [&] {
                if (layout)
                    builtAtFrames.append(layout->revealedIds().size());
            },
            Qt::DirectConnection);
        QSignalSpy frames(&m_scene->window(), &QQuickWindow::frameSwapped);
        QVERIFY(frames.wait());
        m_scene->root()->setProperty("open", true);
        layout = qobject_cast<DashboardGridLayout*>(findItem(m_scene->root(), u"dashboardGridLayout"_s));
        QVERIFY(layout);
        const qsizetype visible = m_controller->visibleIds().size();
        QVERIFY(visible > 4);
        QTRY_VERIFY_WITH_TIMEOUT(!builtAtFrames.isEmpty() && builtAtFrames.last() == visible, 30000);
        for (qsizetype i = 1; i < builtAtFrames.size(); ++i)
            QVERIFY2(builtAtFrames.at(i) - builtAtFrames.at(i - 1) <= 1,
                qPrintable(u"frame %1: %2 cards, then %3"_s.arg(i).arg(builtAtFrames.at(i - 1)).arg(builtAtFrames.at(i))));
    }

    // While the render thread still draws the frame taken in last, cards go on being built past the frame budget (the
    // next frame cannot be taken in before), up to the longer budget; once it is swapped, the frame budget holds. The
    // window is hidden and the frames' notices are given by hand: each slice of cards is then one call, timed here.
    void cardsBuildWhileTheFrameIsDrawn_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("frame swapped") << true;
        QTest::newRow("frame being drawn") << false;
    }
    void cardsBuildWhileTheFrameIsDrawn()
    {
        QFETCH(bool, swapped);
        loadClosedGrid(4);
        QVERIFY(!QTest::currentTestFailed());
        QQuickWindow* window = &m_scene->window();
        window->hide();
        m_scene->root()->setProperty("open", true);
        auto* layout = qobject_cast<DashboardGridLayout*>(findItem(m_scene->root(), u"dashboardGridLayout"_s));
        QVERIFY(layout);
        // The first slice comes right after the grid; then the grid waits for a frame.
        QCoreApplication::sendPostedEvents(layout, QEvent::MetaCall);
        const qsizetype first = layout->revealedIds().size();
        QVERIFY(first > 0);
        QVERIFY(first < m_controller->visibleIds().size());

        // When each card of the next slice was built, from the slice's start.
        QElapsedTimer clock;
        QList<qint64> builtAt;
        connect(layout, &DashboardGridLayout::revealedIdsChanged, this, [&] { builtAt.append(clock.nsecsElapsed() / 1000); });
        Q_EMIT window->afterSynchronizing();
        if (swapped)
            Q_EMIT window->frameSwapped();
        clock.start();
        QCoreApplication::sendPostedEvents(layout, QEvent::MetaCall);
        QVERIFY(!builtAt.isEmpty());
        QVERIFY2(layout->revealedIds().size() < m_controller->visibleIds().size(), "the slice took every card: no limit was seen");
        qint64 slowest = builtAt.first();
        for (qsizetype i = 1; i < builtAt.size(); ++i)
            slowest = std::max(slowest, builtAt.at(i) - builtAt.at(i - 1));
        const auto begunAt = [&](qsizetype card) { return card == 0 ? qint64(0) : builtAt.at(card - 1); };
        const qint64 budgetUs = 1000 * (swapped ? DashboardGridLayout::kFrameBudgetMs : DashboardGridLayout::kDrawingBudgetMs);
        // No card begun past the budget (the grid counts whole milliseconds: one more is allowed).
        QVERIFY2(begunAt(builtAt.size() - 1) < budgetUs + 1000, qPrintable(u"the last card begun at %1 us"_s.arg(begunAt(builtAt.size() - 1))));
        // While the frame is drawn, cards fast enough are begun past the frame budget (this clock reads a card's end just
        // before the grid reads its own: half a millisecond is allowed).
        if (!swapped && slowest <= 8000)
            QVERIFY2(begunAt(builtAt.size() - 1) >= 1000 * DashboardGridLayout::kFrameBudgetMs - 500,
                qPrintable(u"%1 cards in %2 us, the slowest %3 us"_s.arg(builtAt.size()).arg(builtAt.last()).arg(slowest)));
    }

    // The key-figure row is as tall as its tallest card, and follows it down again when it shrinks.
    void sharedRowFollowsItsTallestCard()
    {
        open(1240);
        QQuickItem* root = m_scene->root();
        QTRY_VERIFY(lv::cardOf(root, u"stat-ca"_s));
        auto* card = qobject_cast<QQuickItem*>(lv::cardOf(root, u"stat-ca"_s));
        QQuickItem* vat = lv::tileOf(root, u"stat-vat"_s);
        QTRY_COMPARE(vat->height(), 120.0);
        card->setImplicitHeight(300);
        QTRY_COMPARE(vat->height(), 300.0);
        QCOMPARE(lv::tileOf(root, u"stat-ca"_s)->height(), 300.0);
        card->setImplicitHeight(90);
        QTRY_COMPARE(vat->height(), 120.0);
        QCOMPARE(lv::tileOf(root, u"stat-ca"_s)->height(), 120.0);
        // The row below moved with it.
        QTRY_COMPARE(lv::tileOf(root, u"bank-link"_s)->y(), vat->y() + 120 + 20);
    }

    void editModeChrome()
    {
        open(1240);
        m_controller->setEmptiness([](const QString& id) { return id == u"credits"_s; });
        QQuickItem* root = m_scene->root();
        QTRY_VERIFY(!lv::tileOf(root, u"credits"_s)->isVisible());
        m_controller->setEditing(true);
        QTRY_VERIFY(lv::tileOf(root, u"credits"_s)->isVisible());
        QVERIFY(findVisibleItem(lv::tileOf(root, u"credits"_s), u"dashboardTileEmpty"_s));
        QVERIFY(!findVisibleItem(lv::tileOf(root, u"credits"_s), u"dashboardTileOptions"_s));
        // At span 12 no growing; at the minimum no shrinking.
        QQuickItem* charts = lv::tileOf(root, u"charts"_s);
        QVERIFY(!findItem(charts, u"dashboardGrow"_s)->isEnabled());
        QVERIFY(findItem(charts, u"dashboardShrink"_s)->isEnabled());
        QCOMPARE(findItem(charts, u"dashboardSpanLabel"_s)->property("text").toString(), u"1/1"_s);
        QVERIFY(!findItem(lv::tileOf(root, u"stat-ca"_s), u"dashboardShrink"_s)->isEnabled());
        // Escape inside the grid ends edit mode.
        auto* grid = qobject_cast<QQuickItem*>(m_scene->find(u"grid"_s));
        grid->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QVERIFY(!m_controller->isEditing());
    }

    void optionsButtonNearTheCorner()
    {
        open(1240);
        QQuickItem* tile = lv::tileOf(m_scene->root(), u"charts"_s);
        QQuickWindow* window = &m_scene->window();
        const auto at = [&](qreal fromRight, qreal fromTop) {
            const QPointF p = tile->mapToScene(QPointF(tile->width() - fromRight, fromTop));
            QTest::mouseMove(window, p.toPoint());
            QTest::qWait(20);
            return tile->property("optionsVisible").toBool();
        };
        QVERIFY(at(100, 60));
        QVERIFY(!at(120, 60));
        QVERIFY(!at(100, 80));
        QVERIFY(at(100, 60));
        QTest::mouseMove(window, QPoint(5, int(tile->mapToScene(QPointF(0, 0)).y()) - 25));
        QTRY_VERIFY(!tile->property("optionsVisible").toBool());
    }

    void dragTileOntoTileAndDrawer()
    {
        open(1240);
        m_controller->setEditing(true);
        QQuickItem* root = m_scene->root();
        QTest::qWait(100);
        // Charts dropped on the right half of "best-seller" (span 4): right after it.
        drag(lv::tileOf(root, u"charts"_s), lv::tileOf(root, u"best-seller"_s), 0.8, 0.5);
        QStringList ids = m_controller->visibleIds();
        QCOMPARE(ids.indexOf(u"charts"_s), ids.indexOf(u"best-seller"_s) + 1);
        // A grid tile dropped on the drawer (its heading, away from the mini-map's blocks) is hidden.
        drag(lv::tileOf(root, u"bank-link"_s), qobject_cast<QQuickItem*>(m_scene->find(u"drawer"_s)), 0.5, 0.03);
        QVERIFY(m_controller->layout().entry(u"bank-link"_s)->hidden);
        QTRY_VERIFY(findVisibleItem(root, u"dashboardHiddenItem-bank-link"_s));
        // A mini-map block dropped on the drawer is refused.
        QQuickItem* block = findVisibleItem(root, u"dashboardMiniBlock-balance"_s);
        QVERIFY(block);
        drag(block, qobject_cast<QQuickItem*>(m_scene->find(u"drawer"_s)), 0.5, 0.9);
        QVERIFY(!m_controller->layout().entry(u"balance"_s)->hidden);
    }

    void resizeHandleSavesOnce()
    {
        open(1240);
        m_controller->setEditing(true);
        QSignalSpy saves(m_controller.get(), &DashboardLayoutController::saveAttempted);
        QQuickItem* tile = lv::tileOf(m_scene->root(), u"top-customers"_s);
        QQuickItem* handle = findItem(tile, u"dashboardTileResize"_s);
        QQuickWindow* window = &m_scene->window();
        const qreal pitch = (1240.0 + 20) / 12;
        const QPoint start = windowPoint(handle);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(window, start - QPoint(int(i * pitch / 4), 0));
            QTest::qWait(10);
        }
        QCOMPARE(m_controller->layout().entry(u"top-customers"_s)->span, 3);
        QVERIFY(!m_controller->isDirty());
        QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(int(2 * pitch), 0));
        QVERIFY(m_controller->isDirty());
        m_controller->setEditing(false);
        QCOMPARE(saves.count(), 1);
    }

    void tileMenuEntries_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("entries");
        QTest::newRow("stat card, wide") << u"stat-ca"_s << 1240 << 6;
        QTest::newRow("stat card, narrow") << u"stat-ca"_s << 700 << 5;
        QTest::newRow("bank link") << u"bank-link"_s << 1240 << 6;
        QTest::newRow("charts") << u"charts"_s << 1240 << 5;
    }
    void tileMenuEntries()
    {
        QFETCH(QString, id);
        QFETCH(int, width);
        QFETCH(int, entries);
        open(width);
        QObject* grid = m_scene->find(u"grid"_s);
        QQuickItem* tile = lv::tileOf(m_scene->root(), id);
        QVariant request;
        QVERIFY(QMetaObject::invokeMethod(grid, "openMenu", Q_RETURN_ARG(QVariant, request), Q_ARG(QVariant, QVariant::fromValue(tile)), Q_ARG(QVariant, id)));
        auto* popover = qobject_cast<ZvPopoverRequest*>(request.value<QObject*>());
        QVERIFY(popover);
        QCOMPARE(popover->properties().value(u"entries"_s).toList().size(), entries);
        popover->dismiss();
    }

    void dialogPositionButtons()
    {
        open(1240);
        QObject* grid = m_scene->find(u"grid"_s);
        const QStringList visible = m_controller->visibleIds();
        const QString secondLast = visible.at(visible.size() - 2);
        QVariant request;
        QVERIFY(QMetaObject::invokeMethod(grid, "openDialog", Q_RETURN_ARG(QVariant, request), Q_ARG(QVariant, secondLast)));
        QQuickItem* dialog = nullptr;
        QTRY_VERIFY((dialog = findVisibleItem(m_scene->root(), u"dashboardTileDialog"_s)));
        QCOMPARE(findItem(dialog, u"dashboardDialogCounter"_s)->property("text").toString(), u"%1 / %2"_s.arg(visible.size() - 1).arg(visible.size()));
        m_controller->hide(u"additional"_s);
        m_controller->show(u"additional"_s);
        QQuickItem* down = findItem(dialog, u"dashboardDialogDown"_s);
        QVERIFY(!down->property("disabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(down, "clicked"));
        QCOMPARE(m_controller->visibleIds().last(), secondLast);
        QCOMPARE(m_controller->layout().widgets.last().id, secondLast);
        QVERIFY(!findItem(dialog, u"dashboardDialogDown"_s)->isEnabled());
        request.value<ZvOverlayRequest*>()->dismiss();
    }

    void savedChipLastsAfterTheLatestSave()
    {
        QmlScene scene(300, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Dashboard\nDashboardSavedChip { property int tick: 0; savedTick: tick }\n"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* chip = scene.root();
        chip->setProperty("tick", 1);
        QVERIFY(chip->property("shown").toBool());
        QTest::qWait(1000);
        chip->setProperty("tick", 2);
        QTest::qWait(1000);
        QVERIFY(chip->property("shown").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!chip->property("shown").toBool(), 1500);
    }
};

ORVANTIS_TEST_MAIN(TestDashboardLayoutViews)
#include "tst_dashboard_layout_views.moc"
