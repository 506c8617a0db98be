// The integrations tour over the real shell on the demo account against the stand-in: offered in its group, walked on
// "/integrations" with the category chosen on step 3 and all categories back on step 4, and left after step 3 with
// all categories back; nothing is written.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/integrations/integrations_page_state.h"
#include "features/integrations/integrations_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Drives the tour through its steps and compares, at each stop, the highlighted target with the
// category held by the page's own state object. One signed-in demo app, started before the first
// test, serves all of them, so each walk first goes back to the dashboard and cleanup stops a tour
// that is still running. The page state is looked up afresh in the live scene on each use rather
// than kept.
class TestIntegrationsTour : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] IntegrationsPageState* page() const { return m_scene->root()->findChild<IntegrationsPageState*>(u"integrationsPageState"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        QVERIFY(openDemoAccount());
        goToDashboard();
    }
    // Runs after a failed test too, so a tour cut short there does not carry on into the next
    // test.
    void cleanup() { await(demo().stopTourAsync()); }
    void cleanupTestCase() { closeApp(); }

    void isOffered()
    {
        const DemoTour& tour = IntegrationsTours::overviewTour();
        bool offered = false;
        for (const DemoTour& t : DemoTourRegistry::available())
            offered = offered || t.id == u"integrations_overview"_s;
        QVERIFY(offered);
        QCOMPARE(tour.steps.size(), 5);
        QCOMPARE(tour.group, u"Paramètres"_s);
        QCOMPARE(tour.durationMinutes, 1);
        QVERIFY(!tour.writes);
        for (const DemoStep& step : tour.steps)
            QCOMPARE(step.route, std::optional<QString>(u"/integrations"_s));
    }

    void walksTheCatalogue()
    {
        goToDashboard();
        // Drops the requests made so far, so the POST count at the end covers this walk alone.
        m_backend.clearRequests();
        startTour(IntegrationsTours::overviewTour(), 10000ms);
        QCOMPARE(path(), u"/integrations"_s);
        QCOMPARE(demo().targetId(), u"integrations.header"_s);
        next(1);
        QCOMPARE(demo().targetId(), u"integrations.search"_s);
        next(2);
        QCOMPARE(demo().targetId(), u"integrations.categories"_s);
        QVERIFY(page());
        QVERIFY(page()->category().isEmpty());
        // Steps count from 0, so this is the fourth of five, and entering it sets the category.
        next(3);
        QCOMPARE(page()->category(), u"belgian-administration"_s);
        QVERIFY(!page()->external().isEmpty());
        QCOMPARE(demo().targetId(), u"integrations.external"_s);
        next(4);
        QVERIFY(page()->category().isEmpty());
        QCOMPARE(demo().targetId(), u"integrations.external"_s);
        // Step 4 is the last one, so moving on ends the tour and there is no further step to wait
        // for.
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 8000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"*"_s).size(), 0);
    }

    void leftAfterStepThree()
    {
        goToDashboard();
        startTour(IntegrationsTours::overviewTour(), 10000ms);
        next(1);
        next(2);
        next(3);
        QCOMPARE(page()->category(), u"belgian-administration"_s);
        await(demo().stopTourAsync());
        // Polled, because the category may be cleared a little after the stop has finished.
        QTRY_VERIFY(page()->category().isEmpty());
    }
};

ORVANTIS_TEST_MAIN(TestIntegrationsTour)
#include "tst_integrations_tour.moc"
