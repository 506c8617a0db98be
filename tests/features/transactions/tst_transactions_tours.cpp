// The "transactions" tour over the real shell on the demo account against the stand-in: from the sidebar entry to the
// listing, each step finds the part of the page it names, the last one reads "Terminer", and the tour counts as seen.

#include "app/demo/tour_model.h"
#include "app/demo/tour_registry.h"
#include "await.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QList<DemoTour> areaTours_transactions();

class TestTransactionsTours : public QObject, protected TourTestRig {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices({ .targetAfterRoute = 4000ms, .targetAfterEnter = 4000ms, .settle = 10ms, .handle = 2000ms, .handlePoll = 10ms }));
        QVERIFY(openDemoAccount());
        goToDashboard();
    }
    void cleanup() { await(demo().stopTourAsync()); }
    void cleanupTestCase() { closeApp(); }

    void tourPointsAtEachPart()
    {
        int offered = 0;
        for (const DemoTour& tour : DemoTourRegistry::available())
            offered += tour.id == u"transactions"_s ? 1 : 0;
        QCOMPARE(offered, 1);
        const DemoTour tour = areaTours_transactions().first();
        QCOMPARE(tour.steps.size(), 7);
        startTour(tour, 10000ms);
        QCOMPARE(path(), u"/dashboard"_s);
        QCOMPARE(demo().stepHint(), u"Cliquez sur « Transactions », ou Suivant."_s);
        const QStringList expected { u"transactions.header"_s, u"transactions.tabs"_s, u"transactions.kpis"_s, u"transactions.search"_s,
            u"transactions.table"_s, u"transactions.add"_s };
        for (int i = 0; i < expected.size(); ++i) {
            next(i + 1);
            QCOMPARE(demo().targetId(), expected.at(i));
            QCOMPARE(path(), u"/transactions/listing"_s);
        }
        QCOMPARE(demo().stepNextLabel(), u"Terminer"_s);
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 8000);
        QVERIFY(demo().isSeen(u"transactions"_s));
    }
};

ORVANTIS_TEST_MAIN(TestTransactionsTours)
#include "tst_transactions_tours.moc"
