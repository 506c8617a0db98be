// The tax estimation tour over the real shell on the demo account against the stand-in: offered in its group,
// walked end to end on "/tax-estimation" through the page's six targets; it opens, uploads and creates nothing.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/tax_estimation/tax_estimation_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Starts the services and opens the demo account once, then checks the tour twice: first its
// definition and registration without running it, then a full walk from the dashboard to the last
// step. The slots share one session and one backend through the rig, so cleanup clears the faults
// and awaits the tour's stop before another slot runs.
class TestTaxEstimationTour : public QObject, protected TourTestRig {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        QVERIFY(openDemoAccount());
        goToDashboard();
    }
    void cleanup()
    {
        m_backend.clearFaults();
        await(demo().stopTourAsync());
    }
    void cleanupTestCase() { closeApp(); }

    void isOffered()
    {
        const DemoTour& tour = TaxEstimationTours::taxEstimationTour();
        bool offered = false;
        for (const DemoTour& t : DemoTourRegistry::available())
            offered = offered || t.id == u"tax_estimation"_s;
        QVERIFY(offered);
        QCOMPARE(tour.steps.size(), 6);
        QCOMPARE(tour.group, u"TVA et fiscalité"_s);
        QVERIFY(!tour.writes);
        // Only index 2, the third step, may be interactive.
        for (int i = 0; i < tour.steps.size(); ++i)
            QCOMPARE(tour.steps.at(i).interactive, i == 2);
        QCOMPARE(tour.steps.at(4).fallbackTargets, QStringList { u"taxEstimation.header"_s });
    }

    void walksThePage()
    {
        goToDashboard();
        // Emptied before the tour starts, so that the POST and DELETE counts at the end leave out
        // earlier requests.
        m_backend.clearRequests();
        startTour(TaxEstimationTours::taxEstimationTour(), 10000ms);
        QCOMPARE(path(), u"/tax-estimation"_s);
        QCOMPARE(demo().targetId(), u"taxEstimation.header"_s);
        const QStringList targets { u"taxEstimation.incomeDocs"_s, u"taxEstimation.kpis"_s, u"taxEstimation.table"_s, u"taxEstimation.create"_s,
            u"taxEstimation.folders"_s };
        for (int i = 0; i < targets.size(); ++i) {
            // The header was step 0, so this list runs from step 1 to step 5.
            next(1 + i);
            QCOMPARE(demo().targetId(), targets.at(i));
            QCOMPARE(path(), u"/tax-estimation"_s);
        }
        // One more step past the sixth ends the tour. The end is polled because it need not be
        // immediate.
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 8000);
        QVERIFY(demo().isSeen(u"tax_estimation"_s));
        // Only reads: nothing was created, uploaded or deleted.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"*"_s).size(), 0);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"*"_s).size(), 0);
    }
};

ORVANTIS_TEST_MAIN(TestTaxEstimationTour)
#include "tst_tax_estimation_tour.moc"
