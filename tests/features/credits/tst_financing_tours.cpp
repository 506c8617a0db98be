// The payment plans and credits tours over the real shell on the demo account against the stand-in: offered in
// that order, each walked end to end from the dashboard; the credits tour switches the page from the borrowed
// credits to the loans granted through its "credits.list" handle, and neither tour creates anything.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/credits/credits_demo_handle.h"
#include "features/credits/credits_page_state.h"
#include "features/credits/credits_tours.h"
#include "features/payment_plans/payment_plans_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestFinancingTours : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] CreditsDemoHandle* creditsHandle() const { return qobject_cast<CreditsDemoHandle*>(demo().handle(u"credits.list"_s)); }

    /** Walks the started tour from step `from` on, checking each target and the path, then ends it. */
    void walk(int from, const QStringList& targets, const QString& route)
    {
        for (int i = 0; i < targets.size(); ++i) {
            next(from + i);
            QCOMPARE(demo().targetId(), targets.at(i));
            QCOMPARE(path(), route);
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
    void cleanup() { await(demo().stopTourAsync()); }
    void cleanupTestCase() { closeApp(); }

    void toursAreOfferedPlansFirst()
    {
        int plans = -1;
        int credits = -1;
        const QList<DemoTour> offered = DemoTourRegistry::available();
        for (int i = 0; i < offered.size(); ++i) {
            if (offered.at(i).id == u"payment_plans"_s)
                plans = i;
            if (offered.at(i).id == u"credits_loans"_s)
                credits = i;
        }
        QVERIFY(plans >= 0);
        QCOMPARE(credits, plans + 1);
        QCOMPARE(CreditsTours::creditsLoansTour().steps.size(), 6);
        QCOMPARE(PaymentPlansTours::paymentPlansTour().steps.size(), 5);
        QCOMPARE(CreditsTours::creditsLoansTour().group, u"Banque et trésorerie"_s);
    }

    void paymentPlansTourWalks()
    {
        goToDashboard();
        m_backend.clearRequests();
        startTour(PaymentPlansTours::paymentPlansTour(), 10000ms);
        QCOMPARE(path(), u"/payment-plans"_s);
        QCOMPARE(demo().targetId(), u"paymentPlans.tabs"_s);
        walk(1, { u"paymentPlans.kpis"_s, u"paymentPlans.filters"_s, u"paymentPlans.table"_s, u"paymentPlans.create"_s }, u"/payment-plans"_s);
        QVERIFY(demo().isSeen(u"payment_plans"_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/payment-plans"_s).size(), 0);
    }

    // Step 1 finds the borrowed credits already shown and reloads nothing; moving past step 3 shows the loans granted
    // before step 4, which then switches nothing; steps 5 and 6 stay on them.
    void creditsTourSwitchesTheDirection()
    {
        goToDashboard();
        m_backend.clearRequests();
        startTour(CreditsTours::creditsLoansTour(), 10000ms);
        QCOMPARE(path(), u"/credits"_s);
        QCOMPARE(demo().targetId(), u"credits.directionTabs"_s);
        QTRY_VERIFY_WITH_TIMEOUT(creditsHandle(), 5000);
        CreditsPageState* page = creditsHandle()->pageState();
        QCOMPARE(page->direction(), u"borrowed"_s);
        const int loads = page->loadCount();
        next(1);
        QCOMPARE(demo().targetId(), u"credits.kpis"_s);
        QCOMPARE(page->loadCount(), loads);
        next(2);
        QCOMPARE(demo().targetId(), u"credits.table"_s);
        QCOMPARE(page->direction(), u"borrowed"_s);
        next(3);
        QCOMPARE(page->direction(), u"granted"_s);
        QCOMPARE(page->loadCount(), loads + 1);
        QCOMPARE(demo().targetId(), u"credits.directionTabs"_s);
        walk(4, { u"credits.filters"_s, u"credits.create"_s }, u"/credits"_s);
        QCOMPARE(page->direction(), u"granted"_s);
        QVERIFY(demo().isSeen(u"credits_loans"_s));
    }

    void creditsTourGoesOnWithoutThePage()
    {
        goToDashboard();
        QTRY_VERIFY_WITH_TIMEOUT(!creditsHandle(), 5000);
        const auto started = std::chrono::steady_clock::now();
        await(CreditsTours::showDirection(context(), u"granted"_s));
        QVERIFY(std::chrono::steady_clock::now() - started >= 4s);
    }
};

ORVANTIS_TEST_MAIN(TestFinancingTours)
#include "tst_financing_tours.moc"
