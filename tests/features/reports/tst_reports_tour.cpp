// The "reports_overview" tour over the real shell on the demo account against the stand-in: each step finds the part
// of the reports page it names, moving on from the VAT tables opens the income statement, and the last two steps
// point at its exports and cards.

#include "app/demo/tour_model.h"
#include "app/demo/tour_registry.h"
#include "await.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QList<DemoTour> areaTours_reports();
QString reportsTourPath(const QString& location);

class TestReportsTour : public QObject, protected TourTestRig {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices({ .targetAfterRoute = 8000ms, .targetAfterEnter = 8000ms, .settle = 10ms, .handle = 2000ms, .handlePoll = 10ms }));
        QVERIFY(openDemoAccount());
        goToDashboard();
    }
    void cleanup() { await(demo().stopTourAsync()); }
    void cleanupTestCase() { closeApp(); }

    void pathIgnoresQueryAndFragment()
    {
        QCOMPARE(reportsTourPath(u"/reports/income-statement?x=1#top"_s), u"/reports/income-statement"_s);
        QCOMPARE(reportsTourPath(u"/reports"_s), u"/reports"_s);
    }

    void tourWalksBothPages()
    {
        int offered = 0;
        for (const DemoTour& tour : DemoTourRegistry::available())
            offered += tour.id == u"reports_overview"_s ? 1 : 0;
        QCOMPARE(offered, 1);
        const DemoTour tour = areaTours_reports().first();
        QCOMPARE(tour.steps.size(), 7);
        QVERIFY(!tour.writes);
        startTour(tour, 15000ms);
        QCOMPARE(demo().targetId(), u"reports.header"_s);
        QCOMPARE(path(), u"/reports"_s);
        const QStringList expected { u"reports.period"_s, u"reports.kpis"_s, u"reports.turnover"_s, u"reports.vat"_s, u"reports.income.exports"_s,
            u"reports.income.kpis"_s };
        const QStringList paths { u"/reports"_s, u"/reports"_s, u"/reports"_s, u"/reports"_s, u"/reports/income-statement"_s, u"/reports/income-statement"_s };
        for (int i = 0; i < expected.size(); ++i) {
            next(i + 1);
            QCOMPARE(demo().targetId(), expected.at(i));
            QCOMPARE(path(), paths.at(i));
        }
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 8000);
        QVERIFY(demo().isSeen(u"reports_overview"_s));
    }
};

ORVANTIS_TEST_MAIN(TestReportsTour)
#include "tst_reports_tour.moc"
