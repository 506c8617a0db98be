// The payment plan detail's state against the stand-in: the load and its failures, the modal's title, which rows
// can be paid and the line under a paid one, payments (body, refusals that change nothing, two reloads in a row)
// and the web-only notice.

#include "await.h"
#include "core/app_session.h"
#include "features/payment_plans/payment_plan_detail_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_payment_plan_detail {

// Serves both as the address where load faults are planted and as the filter that counts reloads,
// so its trailing 1 has to match the id PlanDetailFixture gives its plan.
const QString kPlanOnePath = u"/api/mobile/payment-plans/1"_s;

/** The detail of the everyday shop's first payment plan (six monthly instalments, the first paid). */
struct PlanDetailFixture : PageFixture<PaymentPlanDetailState> {
    // Loading gets under way from construction, not from start(): unauthorizedExpires never calls
    // start() and still sees the session end. A fault meant for the first load therefore has to be
    // planted before the fixture is built.
    PlanDetailFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        // Only the id is filled in, so the six instalments and the paid total a test reads
        // afterwards can only come from the loaded answer.
        PaymentPlan plan;
        plan.id = 1;
        state->setPlanValue(QVariant::fromValue(plan));
        state->setContext(&context);
    }
    // Waits for the load to end, whether well or badly: loadFailures expects true here and then
    // reads the error.
    bool start() { return waitUntilLoaded(); }
};

// One backend serves the whole run, while each test that needs a state builds its own fixture on a
// fresh preferences file. Qt Test runs the slots in the order they are declared, so loadsTheRecord
// reads a paid total of 600 before paymentSendsTheBodyThenReloads raises it to 1200.
class TestPaymentPlanDetail : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Incremented before use, so the files are prefs1.ini, prefs2.ini and so on, and no fixture
    // reads preferences left by an earlier one.
    int m_prefs = 0;
    QObject m_toastHost;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, which would have no backend to
        // talk to.
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Qt Test calls this before each data row too, so a fault planted for one row does not leak
    // into the next and request counts start from zero.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void loadsTheRecord()
    {
        PlanDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->plan().installments.size(), 6);
        QCOMPARE(f.state->plan().totalPaid, 600.0);
        QVERIFY(!f.state->changed());
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The backend's own message wins when there is one; the 500 row has none and falls back to
        // a text built from the status.
        QTest::newRow("404 with a message") << 404 << QByteArray(R"({"message":"Introuvable"})") << u"Introuvable"_s;
        QTest::newRow("500") << 500 << QByteArray("{}") << u"Erreur serveur (500)"_s;
        QTest::newRow("malformed") << 200 << QByteArray("<html>") << u"La réponse du serveur est illisible."_s;
        // A 200 answer still counts as a failed load when success is false, and without a message
        // the fixed text is shown.
        QTest::newRow("refusal") << 200 << QByteArray(R"({"success":false})") << u"Plan de paiement introuvable"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_backend.setFault(u"GET"_s, kPlanOnePath, Fault::raw(status, body));
        PlanDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->error(), message);
        // Failures such as these leave the user signed in; only the 401 of the next test ends the
        // session.
        QVERIFY(f.session.state() == SessionState::signedIn);
    }

    void unauthorizedExpires()
    {
        m_backend.setFault(u"GET"_s, kPlanOnePath, Fault::unauthorized());
        PlanDetailFixture f(m_backend, prefsPath());
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // An expired session is reported by signing out, not as an error of the plan.
        QVERIFY(!f.state->hasError());
    }

    void title_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("title");
        QTest::newRow("neither") << QString() << QString() << QString() << u"Détail du plan"_s;
        // An empty text is not a null one: title() sets the field to "" here, whereas a null
        // QString leaves it unset. Both must end in the default title.
        QTest::newRow("empty texts") << u""_s << QString() << u""_s << u"Détail du plan"_s;
        QTest::newRow("reference only") << QString() << QString() << u"PP-7"_s << u"PP-7"_s;
        QTest::newRow("name only") << u"TVA"_s << QString() << QString() << u"TVA"_s;
        QTest::newRow("both") << u"TVA"_s << QString() << u"PP-7"_s << u"TVA · PP-7"_s;
        // The customer's name takes the first place when the plan has no name of its own.
        QTest::newRow("customer's name") << QString() << u"Garage"_s << u"PP-7"_s << u"Garage · PP-7"_s;
    }
    void title()
    {
        QFETCH(QString, name);
        QFETCH(QString, customer);
        QFETCH(QString, reference);
        QFETCH(QString, title);
        PaymentPlan plan;
        if (!name.isNull())
            plan.name = name;
        if (!customer.isNull())
            plan.customerName = customer;
        if (!reference.isNull())
            plan.reference = reference;
        QCOMPARE(paymentPlanDetailTitle(plan), title);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("payable");
        QTest::newRow("pending") << u"pending"_s << true;
        QTest::newRow("overdue") << u"overdue"_s << true;
        // A partly paid instalment is not payable here; only pending and overdue are.
        QTest::newRow("partial") << u"partial"_s << false;
        QTest::newRow("paid") << u"paid"_s << false;
        QTest::newRow("cancelled") << u"cancelled"_s << false;
        // The null text becomes an invalid QVariant in rows(), standing for an instalment without
        // a status.
        QTest::newRow("absent") << QString() << false;
    }
    void rows()
    {
        QFETCH(QString, status);
        QFETCH(bool, payable);
        QCOMPARE(PaymentPlanDetailState::payable(status.isNull() ? QVariant() : QVariant(status)), payable);
    }

    // The date carries the line: a bank name is appended after it, an empty one adds no separator,
    // and an instalment without a paid date gives no line at all.
    void paidLine()
    {
        Installment paid;
        paid.paidDate = QDateTime(QDate(2025, 3, 3), QTime(0, 0));
        QCOMPARE(PaymentPlanDetailState::paidLine(QVariant::fromValue(paid)), u"Payé: 03/03/2025"_s);
        paid.bankName = u"Belfius"_s;
        QCOMPARE(PaymentPlanDetailState::paidLine(QVariant::fromValue(paid)), u"Payé: 03/03/2025 · Belfius"_s);
        paid.bankName = u""_s;
        QCOMPARE(PaymentPlanDetailState::paidLine(QVariant::fromValue(paid)), u"Payé: 03/03/2025"_s);
        QVERIFY(PaymentPlanDetailState::paidLine(QVariant::fromValue(Installment())).isEmpty());
    }

    void paymentSendsTheBodyThenReloads()
    {
        PlanDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        m_backend.clearRequests();
        QVERIFY(await(f.state->sendPayment(12, 600, QDate(2026, 12, 18))));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/payment-plans/installments/12/mark-paid"_s);
        QCOMPARE(posts.size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(posts.first().body).object();
        // Whole objects are compared, so an extra or missing key fails as well as a wrong value;
        // the date has to travel as year-month-day.
        QCOMPARE(sent, (QJsonObject { { u"amount"_s, 600 }, { u"date"_s, u"2026-12-18"_s } }));
        QVERIFY(f.state->changed());
        QCOMPARE(lastToast(), u"Échéance marquée comme payée"_s);
        // The 600 already paid plus this 600 gives 1200. The value is polled because the reload
        // may still be running when sendPayment returns.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->plan().totalPaid, 1200.0, 10000);
    }

    // Two payments in a row each reload the plan: a reload answered late never replaces a newer one.
    void anOvertakenReloadNeverLands()
    {
        PlanDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The late answer differs from the real plan in both its name and its empty instalment
        // list, so either check below would reveal it.
        Fault stale
            = Fault::json(200, QJsonObject { { u"plan"_s, QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Périmé"_s }, { u"installments"_s, QJsonArray {} } } } });
        stale.delayMs = 500;
        // Used up by the older reload alone, so the newer one gets the real plan at once. It is
        // planted after start() because the fixture's first load would otherwise consume it.
        stale.times = 1;
        m_backend.setFault(u"GET"_s, kPlanOnePath, stale);
        QCoro::Task<> older = f.state->loadTask();
        // The first GET is the fixture's own load, the second the older reload. Waiting for it to
        // arrive ensures that it, and not the newer one, takes the delayed answer.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kPlanOnePath).size(), 2, 10000);
        await(f.state->loadTask());
        // The older reload must have ended before the checks, or they would pass merely because
        // its answer had not come yet.
        await(std::move(older));
        QVERIFY(f.state->plan().name != u"Périmé"_s);
        QCOMPARE(f.state->plan().installments.size(), 6);
    }

    void refusedPaymentChangesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refusal with a message") << 200 << QByteArray(R"({"success":false,"message":"Déjà payée"})") << u"Déjà payée"_s;
        QTest::newRow("refusal without") << 200 << QByteArray(R"({"success":false})") << u"Erreur"_s;
        QTest::newRow("500") << 500 << QByteArray("{}") << u"Erreur serveur (500)"_s;
    }
    void refusedPaymentChangesNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        m_backend.setFault(u"POST"_s, u"/api/mobile/payment-plans/installments/12/mark-paid"_s, Fault::raw(status, body));
        PlanDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Drops the GET of the initial load, so that an empty list at the end proves the refused
        // payment triggered no reload.
        m_backend.clearRequests();
        QVERIFY(!await(f.state->sendPayment(12, 10, QDate(2026, 12, 10))));
        QCOMPARE(lastToast(), toast);
        QVERIFY(!f.state->changed());
        QVERIFY(m_backend.requestsTo(u"GET"_s, kPlanOnePath).isEmpty());
    }

    void paymentUnauthorizedExpires()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/payment-plans/installments/12/mark-paid"_s, Fault::unauthorized());
        PlanDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(!await(f.state->sendPayment(12, 10, QDate(2026, 12, 10))));
        // Polled, since the session may end only after sendPayment has returned false.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        QVERIFY(!f.state->changed());
    }

    void webOnlyNeverCallsTheBackend()
    {
        PlanDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Forgets the requests of the load, so the check below covers every method and path and
        // not just the payment routes.
        m_backend.clearRequests();
        f.state->webOnly(u"Supprimer"_s);
        QCOMPARE(lastToast(), u"Supprimer : Disponible uniquement sur la version web (route absente de l'API mobile)."_s);
        QVERIFY(m_backend.requests().isEmpty());
        QVERIFY(!f.state->changed());
    }
};

ORVANTIS_TEST_MAIN(TestPaymentPlanDetail)
} // namespace tst_payment_plan_detail
#include "tst_payment_plan_detail.moc"
