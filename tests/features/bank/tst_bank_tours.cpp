// The "bank-sync" tour over the real shell on the demo account against the stand-in backend: each step finds the
// part of the bank page it names, the last one on the treasury page, and the finished tour counts as seen.

#include "app/demo/tour_model.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QList<DemoTour> areaTours_bank();

class TestBankTours : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] static DemoTour bankTour()
    {
        for (const DemoTour& tour : areaTours_bank())
            if (tour.id == u"bank-sync"_s)
                return tour;
        return {};
    }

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
        const DemoTour tour = bankTour();
        QCOMPARE(tour.id, u"bank-sync"_s);
        startTour(tour);
        QCOMPARE(path(), u"/integrations/bank-sync"_s);
        const QStringList expected { u"bankSync.header"_s, u"bankSync.tabs"_s, u"bankSync.stats"_s, u"bankSync.filters"_s, u"bankSync.table"_s,
            u"bankSync.treasury"_s };
        for (int i = 0; i < expected.size(); ++i) {
            if (i > 0)
                next(i);
            QCOMPARE(demo().targetId(), expected.at(i));
        }
        QCOMPARE(path(), u"/integrations/bank-sync/treasury"_s);
        demo().next();
        QTRY_VERIFY(!demo().running());
        QVERIFY(demo().isSeen(u"bank-sync"_s));
    }
};

ORVANTIS_TEST_MAIN(TestBankTours)
#include "tst_bank_tours.moc"
