// The inventory tour over the real shell on the demo account against the stand-in: it walks the page's five targets in
// order without pressing anything, and with the stock API missing every target is still there.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/inventory/inventory_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QJsonObject>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Runs the inventory tour in the real shell and checks what it spotlights, where it runs and what
// it asks of the backend. The shell and the demo account are opened once and shared by the tests,
// so each test must leave no running tour and no backend fault behind. Two tests go to the
// dashboard and then use the same walk, which steps to the end and returns the targets for
// comparison; the other reads the tour's definition without running it.
class TestInventoryTours : public QObject, protected TourTestRig {
    Q_OBJECT

    /** Runs the tour to its end; the targets its steps spotlighted, in order. The last step runs `atLastStep` first. */
    QStringList walk(const std::function<void()>& atLastStep = {})
    {
        // The start is not awaited; the wait below polls until a step is up. On a timeout the
        // returned text matches no expected list, so the caller's comparison fails and shows why.
        demo().startTourAsync(InventoryTours::inventoryOverviewTour());
        if (!QTest::qWaitFor([this] { return demo().running() && !demo().busy(); }, 10000))
            return { u"not started"_s };
        QStringList shown { demo().targetId() };
        while (demo().running() && !demo().isLastStep()) {
            // The step can change after next() returns. Comparing with the old index keeps the
            // wait from ending on the step that was already showing.
            const int before = demo().stepIndex();
            demo().next();
            if (!QTest::qWaitFor([&] { return !demo().running() || (demo().stepIndex() > before && !demo().busy()); }, 10000))
                return shown << u"stuck"_s;
            if (demo().running())
                shown.append(demo().targetId());
        }
        // Runs while the last step is still up, because the next() below ends the tour. With five
        // steps the loop advances four times and that call is the fifth.
        if (atLastStep)
            atLastStep();
        if (demo().running())
            demo().next();
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        QVERIFY(openDemoAccount());
    }
    void cleanup()
    {
        await(demo().stopTourAsync());
        m_backend.clearFaults();
    }
    void cleanupTestCase() { closeApp(); }

    void theTourIsOfferedAndReadOnly()
    {
        const DemoTour& tour = InventoryTours::inventoryOverviewTour();
        QCOMPARE(tour.id, u"inventory_overview"_s);
        QCOMPARE(tour.durationMinutes, 2);
        QCOMPARE(tour.group, u"Gestion"_s);
        QVERIFY(!tour.writes);
        QVERIFY(!tour.cleanup);
        QCOMPARE(tour.steps.size(), 5);
        for (const DemoStep& step : tour.steps) {
            QCOMPARE(step.route, std::optional<QString>(u"/inventory"_s));
            QVERIFY(!step.onEnter && !step.onNext);
        }
        QCOMPARE(tour.steps.at(3).placement, DemoPlacement::Top);
        QCOMPARE(tour.steps.at(3).fallbackTargets, (QStringList { u"inventory.kpis"_s, u"inventory.header"_s }));
        QStringList ids;
        for (const DemoTour& offered : DemoTourRegistry::available())
            ids.append(offered.id);
        QVERIFY(ids.contains(u"inventory_overview"_s));
    }

    void theTourWalksThePage()
    {
        // Starts away from the inventory page, so arriving there is the tour's own doing.
        m_services->router().go(u"/dashboard"_s);
        // Counted before the walk, since the last target is the export itself: spotlighting it
        // must add no request.
        const int exports = int(m_backend.requestsTo(u"GET"_s, u"/api/mobile/stock/export"_s).size());
        QString during;
        const QStringList shown = walk([&] { during = path(); });
        QCOMPARE(shown, (QStringList { u"inventory.header"_s, u"inventory.kpis"_s, u"inventory.search"_s, u"inventory.table"_s, u"inventory.export"_s }));
        QCOMPARE(during, u"/inventory"_s);
        QTRY_VERIFY(!demo().running());
        QVERIFY(demo().isSeen(u"inventory_overview"_s));
        QCOMPARE(int(m_backend.requestsTo(u"GET"_s, u"/api/mobile/stock/export"_s).size()), exports);
    }

    void everyTargetStaysWithoutTheStockApi()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/stock/overview"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        m_services->router().go(u"/dashboard"_s);
        QTRY_COMPARE(path(), u"/dashboard"_s);
        bool notice = false;
        // The notice is looked up during the last step, while the inventory page is still showing.
        const QStringList shown = walk([&] { notice = findVisibleItem(m_scene->root(), u"inventoryApiMissing"_s) != nullptr; });
        QCOMPARE(shown, (QStringList { u"inventory.header"_s, u"inventory.kpis"_s, u"inventory.search"_s, u"inventory.table"_s, u"inventory.export"_s }));
        QVERIFY(notice);
    }
};

ORVANTIS_TEST_MAIN(TestInventoryTours)
#include "tst_inventory_tours.moc"
