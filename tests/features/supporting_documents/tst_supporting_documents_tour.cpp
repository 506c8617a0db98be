// The supporting documents tour over the real shell on the demo account against the stand-in: offered in its group,
// walked end to end from the dashboard on "/supporting-documents" with every step on its target (the counters, the
// upload button, the accounts card, the list); in web-only mode too; nothing is uploaded, linked or deleted.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/supporting_documents/supporting_documents_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Runs one guided tour through the rig's real shell, which all tests of the class share: it is
// opened once in `initTestCase` and closed in `cleanupTestCase`. `isOffered` reads the tour's
// definition without starting it, while `walksThePage` starts it, checks the first step itself and
// leaves the other steps to `walk`. Between tests `cleanup` lifts the faults and stops the tour,
// so one row's 404 doesn't reach the next.
class TestSupportingDocumentsTour : public QObject, protected TourTestRig {
    Q_OBJECT

    void walk(const QStringList& targets)
    {
        // The first step is already showing when this runs, so `targets` begins at the second one:
        // four targets for a tour of five steps.
        for (int i = 0; i < targets.size(); ++i) {
            next(1 + i);
            QCOMPARE(demo().targetId(), targets.at(i));
            QCOMPARE(path(), u"/supporting-documents"_s);
        }
        // One more `next` from the last step ends the tour.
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
        const DemoTour& tour = SupportingDocumentsTours::supportingDocumentsTour();
        bool offered = false;
        for (const DemoTour& t : DemoTourRegistry::available())
            offered = offered || t.id == u"supporting_documents"_s;
        QVERIFY(offered);
        QCOMPARE(tour.steps.size(), 5);
        QCOMPARE(tour.group, u"Banque et trésorerie"_s);
        QCOMPARE(tour.durationMinutes, 2);
        QVERIFY(!tour.writes);
        QCOMPARE(tour.steps.first().route, std::optional<QString>(u"/supporting-documents"_s));
        QCOMPARE(tour.steps.first().delay, 500ms);
        QCOMPARE(tour.steps.last().nextLabel, std::optional<QString>(u"Terminer"_s));
        for (const DemoStep& step : tour.steps)
            QVERIFY(!step.interactive);
    }

    void walksThePage_data()
    {
        QTest::addColumn<bool>("webOnly");
        QTest::newRow("list available") << false;
        QTest::newRow("web-only mode") << true;
    }
    void walksThePage()
    {
        QFETCH(bool, webOnly);
        // The previous row ended on the tour's page; without this return, the path check after the
        // start could pass with no navigation.
        goToDashboard();
        if (webOnly)
            m_backend.setFault(u"GET"_s, u"/api/mobile/supporting-documents"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        // Forgets the requests made so far, so that the POST and DELETE counts below cover the
        // tour alone.
        m_backend.clearRequests();
        startTour(SupportingDocumentsTours::supportingDocumentsTour(), 10000ms);
        QCOMPARE(path(), u"/supporting-documents"_s);
        QCOMPARE(demo().targetId(), u"supportingDocs.kpis"_s);
        // The list comes twice because the last two steps share that target.
        walk({ u"supportingDocs.upload"_s, u"supportingDocs.accounts"_s, u"supportingDocs.list"_s, u"supportingDocs.list"_s });
        QVERIFY(demo().isSeen(u"supporting_documents"_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"*"_s).size(), 0);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"*"_s).size(), 0);
    }
};

ORVANTIS_TEST_MAIN(TestSupportingDocumentsTour)
#include "tst_supporting_documents_tour.moc"
