// The VAT tour over the real shell on the demo account against the stand-in: offered with its group, walked end to
// end from the dashboard on "/vat" (the header and filters left usable, the rest blocked), the card steps on the
// first period card; on a shop without periods they fall back on the grid; nothing is submitted or paid.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/vat/vat_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestVatTour : public QObject, protected TourTestRig {
    Q_OBJECT

    /** Walks the started tour from step `from` on, checking each target on "/vat", then ends it. */
    void walk(int from, const QStringList& targets)
    {
        for (int i = 0; i < targets.size(); ++i) {
            next(from + i);
            QCOMPARE(demo().targetId(), targets.at(i));
            QCOMPARE(path(), u"/vat"_s);
        }
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 8000);
    }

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
        const DemoTour& tour = VatTours::vatOverviewTour();
        bool offered = false;
        for (const DemoTour& t : DemoTourRegistry::available())
            offered = offered || t.id == u"vat_overview"_s;
        QVERIFY(offered);
        QCOMPARE(tour.steps.size(), 6);
        QCOMPARE(tour.group, u"TVA et fiscalité"_s);
        QVERIFY(!tour.writes);
        QCOMPARE(tour.steps.at(0).interactive, true);
        QCOMPARE(tour.steps.at(1).interactive, true);
        for (int i = 2; i < 6; ++i)
            QCOMPARE(tour.steps.at(i).interactive, false);
    }

    void walksTheCards()
    {
        goToDashboard();
        m_backend.clearRequests();
        startTour(VatTours::vatOverviewTour(), 10000ms);
        QCOMPARE(path(), u"/vat"_s);
        QCOMPARE(demo().targetId(), u"vat.header"_s);
        walk(1, { u"vat.filters"_s, u"vat.infoBanner"_s, u"vat.firstCard"_s, u"vat.firstCard"_s, u"vat.firstCard"_s });
        QVERIFY(demo().isSeen(u"vat_overview"_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"*"_s).size(), 0);
    }

    void fallsBackOnTheGridWithoutPeriods()
    {
        goToDashboard();
        m_backend.setFault(u"GET"_s, u"/api/mobile/vat-declarations"_s, Fault::json(200, QJsonObject { { u"periods"_s, QJsonArray {} } }));
        startTour(VatTours::vatOverviewTour(), 10000ms);
        QCOMPARE(demo().targetId(), u"vat.header"_s);
        walk(1, { u"vat.filters"_s, u"vat.infoBanner"_s, u"vat.grid"_s, u"vat.grid"_s, u"vat.grid"_s });
    }
};

ORVANTIS_TEST_MAIN(TestVatTour)
#include "tst_vat_tour.moc"
