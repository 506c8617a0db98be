// The payment plan wizard's state against the stand-in: the step checks with the 360 maximum, the total from a
// desired instalment, the totals with interest, the preview to the cent, the counterparty rule, the creation body
// and endpoint, refusals, and the choices read over every page.

#include "core/app_session.h"
#include "data/repositories/every_page.h"
#include "features/payment_plans/payment_plan_wizard_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_payment_plan_wizard {

// Faults and recorded requests are both looked up by this path, so if it drifts from what the
// state posts to, the check that nothing was sent would pass without proving anything.
const QString kPlanCreatePath = u"/api/mobile/payment-plans"_s;

struct PlanWizardFixture : PageFixture<PaymentPlanWizardState> {
    PlanWizardFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        state->setContext(&context);
    }
    /** A supplier plan of 1,000 in 3 up to step 3. */
    void toStepThree(const QVariant& supplierId = QVariant())
    {
        // next() moves on only when the current step's check passes, so the kind must be set
        // before the first call and the amount and count before the second.
        state->setKind(u"supplier"_s);
        // The default invalid QVariant means no supplier, so a test that submits must then give a
        // manual name to satisfy the counterparty check.
        state->setSupplierId(supplierId);
        state->next();
        // The properties are set by name, which the compiler cannot check: after a rename,
        // setProperty would create a dynamic property and leave the state's own value untouched.
        state->setProperty("totalText", u"1000"_s);
        state->setProperty("countText", u"3"_s);
        state->next();
    }
};

/** A list of `total` numbered rows served `perPage` at a time, counting the calls. */
struct PlanWizardPagedFake {
    // readEveryPage takes this type as a template argument, and list() needs both fields; an empty
    // one falls back to the defaults there.
    struct Options {
        std::optional<qint64> perPage {};
        std::optional<qint64> page {};
    };
    qint64 total = 0;
    bool alwaysMore = false;
    int calls = 0;
    QList<std::optional<qint64>> perPages;

    // Nothing is awaited in here and a QCoro task starts running when called, so the answer is
    // ready without an event loop.
    QCoro::Task<Paginated<int>> list(Options options)
    {
        ++calls;
        perPages.append(options.perPage);
        const qint64 size = options.perPage.value_or(15);
        const qint64 page = options.page.value_or(1);
        Paginated<int> out;
        out.page = page;
        // Rows are numbered from 0. With 2500 rows, page 3 of 1000 gives 2000 to 2499; with 1500
        // rows the same page starts past the end and comes back empty.
        for (qint64 i = (page - 1) * size; i < std::min(total, page * size); ++i)
            out.items.append(int(i));
        // The strict comparison ends an exact multiple on time: for 2000 rows, page 2 gives 2000 <
        // 2000, which is false, so no third call is made. alwaysMore overrides this to imitate a
        // list that never admits its end.
        out.hasMore = alwaysMore || page * size < total;
        out.raw = QJsonObject { { u"page"_s, page } }; // an answer as the repositories read it
        co_return out;
    }
};

class TestPaymentPlanWizard : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;

    // The counter goes up on every call, so two fixtures never share a preferences file and
    // nothing saved by one test reaches the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip the test functions, so none of them
        // runs against a backend that did not start.
        QVERIFY(m_backend.start() > 0);
        // The toast instance is shared while the host is a member of this test object, so
        // cleanupTestCase detaches it before the host is destroyed.
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Runs before every test function and every data row. The backend is shared, so a leftover
    // fault would answer the next test, and leftover requests would spoil the first() lookups and
    // the counts.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void everyPageIsRead_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("alwaysMore");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("calls");
        QTest::newRow("one page") << qint64(12) << false << 12 << 1;
        QTest::newRow("beyond the first thousand") << qint64(2500) << false << 2500 << 3;
        QTest::newRow("exactly two pages") << qint64(2000) << false << 2000 << 2;
        // The first two pages hold 1000 and 500 rows and both claim more. The third is empty, and
        // that has to stop the reading even though hasMore is still true.
        QTest::newRow("more forever, then an empty page") << qint64(1500) << true << 1500 << 3;
    }
    void everyPageIsRead()
    {
        QFETCH(qint64, total);
        QFETCH(bool, alwaysMore);
        QFETCH(int, items);
        QFETCH(int, calls);
        PlanWizardPagedFake fake;
        fake.total = total;
        fake.alwaysMore = alwaysMore;
        QList<int> read;
        bool done = false;
        // The repository, list and flag are passed as parameters rather than captured: the lambda
        // is a temporary, and captures would die with it if the coroutine were still suspended.
        [](PlanWizardPagedFake& repo, QList<int>& out, bool& finished) -> QCoro::Task<> {
            out = co_await readEveryPage<int, PlanWizardPagedFake::Options>(repo, 200, 1000);
            finished = true;
        }(fake, read, done);
        QVERIFY(done);
        QCOMPARE(read.size(), items);
        // Since the rows are numbered from 0, the last value being one less than the size shows
        // that the reading ended on the true last row, which the size alone would not.
        QCOMPARE(read.last(), items - 1);
        QCOMPARE(fake.calls, calls);
        // The page size has to stay the same from call to call, because the offset is computed
        // from it: changing it midway would skip or repeat rows.
        QVERIFY(std::all_of(fake.perPages.cbegin(), fake.perPages.cend(), [](const std::optional<qint64>& n) { return n == 1000; }));
    }

    void choicesLoadAtStart()
    {
        PlanWizardFixture f(m_backend, prefsPath());
        // Building the fixture is enough to start the loading. The spy can be attached afterwards
        // because the answers arrive through the event loop, which first runs in the wait below.
        QSignalSpy loaded(f.state.get(), &PaymentPlanWizardState::choicesLoaded);
        // Three signals are expected, matching the three lists checked next; looking at them
        // earlier could find one still empty.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 3, 10000);
        QVERIFY(!f.state->supplierItems().isEmpty());
        QVERIFY(!f.state->customerItems().isEmpty());
        QVERIFY(!f.state->paymentTypeItems().isEmpty());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/suppliers"_s).first().queryValue(u"per_page"), u"1000"_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/customers"_s).first().queryValue(u"per_page"), u"1000"_s);
    }

    void stepChecks_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("error");
        QTest::newRow("zero total") << u"0"_s << u"12"_s << u"Veuillez remplir le montant et le nombre de mensualités"_s;
        // Text that cannot be read as an amount is refused with the same message as a zero.
        QTest::newRow("unreadable total") << u"abc"_s << u"12"_s << u"Veuillez remplir le montant et le nombre de mensualités"_s;
        QTest::newRow("zero count") << u"100"_s << u"0"_s << u"Veuillez remplir le montant et le nombre de mensualités"_s;
        // 360 is the last count accepted and 361 the first refused, so these two rows pin the
        // limit from both sides.
        QTest::newRow("360 passes") << u"100"_s << u"360"_s << QString();
        QTest::newRow("361 stops") << u"100"_s << u"361"_s << u"Nombre de mensualités : 360 maximum"_s;
    }
    void stepChecks()
    {
        QFETCH(QString, total);
        QFETCH(QString, count);
        QFETCH(QString, error);
        PlanWizardFixture f(m_backend, prefsPath());
        // No kind is chosen yet, so this first call must leave the step at 1 and set the error.
        f.state->next();
        QCOMPARE(f.state->step(), 1);
        QCOMPARE(f.state->stepError(), u"Sélectionnez un type de plan"_s);
        // A kind without a counterparty moves on: the counterparty is checked on creation.
        f.state->setKind(u"customer"_s);
        QVERIFY(f.state->stepError().isEmpty());
        f.state->next();
        QCOMPARE(f.state->step(), 2);
        f.state->setProperty("totalText", total);
        f.state->setProperty("countText", count);
        f.state->next();
        QCOMPARE(f.state->stepError(), error);
        // A refused step stays at 2 with its message; an empty expected error means the wizard
        // reached step 3.
        QCOMPARE(f.state->step(), error.isEmpty() ? 3 : 2);
    }

    void desiredInstalment()
    {
        PlanWizardFixture f(m_backend, prefsPath());
        f.state->setProperty("countText", u"12"_s);
        // The total is worked out when the desired instalment is set, from the count held at that
        // moment: 12 x 100 = 1200, written with a decimal comma. The count therefore has to be set
        // first.
        f.state->setDesiredText(u"100"_s);
        QCOMPARE(f.state->property("totalText").toString(), u"1200,00"_s);
        // A later count leaves the total; an empty count leaves it as well.
        f.state->setProperty("countText", u"10"_s);
        QCOMPARE(f.state->property("totalText").toString(), u"1200,00"_s);
        f.state->setProperty("countText", QString());
        // Without a count there is nothing to multiply by, so the earlier total stays instead of
        // falling to zero.
        f.state->setDesiredText(u"50"_s);
        QCOMPARE(f.state->property("totalText").toString(), u"1200,00"_s);
    }

    void interestOverCountTwelfths_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::newRow("monthly") << u"monthly"_s;
        QTest::newRow("quarterly: the same interest") << u"quarterly"_s;
    }
    void interestOverCountTwelfths()
    {
        QFETCH(QString, frequency);
        PlanWizardFixture f(m_backend, prefsPath());
        f.state->setProperty("totalText", u"1200"_s);
        f.state->setProperty("countText", u"12"_s);
        f.state->setProperty("rateText", u"5"_s);
        f.state->setFrequency(frequency);
        QVERIFY(f.state->showInterest());
        // 1200 at 5 % over 12 twelfths of a year gives 60. The quarterly row expects the same 60,
        // because the interest follows the number of instalments and not the time between them.
        QCOMPARE(f.state->totalInterest(), Decimal::fromInt(60));
        QCOMPARE(f.state->grandTotalText(), schedNum(Decimal::fromInt(1260)) + u" €"_s);
        // The total with interest is spread over the count: 1260 / 12 = 105.
        QCOMPARE(f.state->grandInstallmentText(), schedNum(Decimal::fromInt(105)) + u" €"_s);
        f.state->setProperty("rateText", u"0"_s);
        QVERIFY(!f.state->showInterest());
    }

    void previewAddsUpToTheCent()
    {
        PlanWizardFixture f(m_backend, prefsPath());
        f.state->setProperty("totalText", u"1000"_s);
        f.state->setProperty("countText", u"3"_s);
        // The 31st of January in a leap year tests the month end: February has no 31st, so the
        // second due date falls on the 29th.
        f.state->setProperty("startDate", QDate(2024, 1, 31));
        const QVariantList rows = f.state->previewRows();
        QCOMPARE(rows.size(), 3);
        QList<double> totals;
        for (const QVariant& row : rows)
            totals.append(row.value<SchedulePreviewRow>().totalValue());
        // 1000 / 3 rounds to 333.33, and three of those make 999.99; the last row takes the
        // missing cent so that the rows add up to 1000.
        QCOMPARE(totals, QList<double>({ 333.33, 333.33, 333.34 }));
        QCOMPARE(rows.at(1).value<SchedulePreviewRow>().dueDate, QDate(2024, 2, 29));
        QCOMPARE(f.state->installmentText(), schedNum(Decimal::fromScaled(33333, 2)) + u" €"_s);
    }

    void counterpartyRule()
    {
        PlanWizardFixture f(m_backend, prefsPath());
        // A supplier chosen, then the customer kind without a customer nor a name: blocked, nothing sent.
        f.toStepThree(3);
        // The supplier id stays set when the kind changes, as the last check shows, so the rule
        // has to look at the counterparty of the current kind and not at whichever id happens to
        // be filled.
        f.state->setKind(u"customer"_s);
        f.state->submit();
        QCOMPARE(f.state->stepError(), u"Un fournisseur, client ou nom manuel est requis."_s);
        QVERIFY(!f.state->submitting());
        QVERIFY(m_backend.requestsTo(u"POST"_s, kPlanCreatePath).isEmpty());
        QCOMPARE(f.state->supplierId(), QVariant(qint64(3)));
    }

    void createsWithTheExactBody()
    {
        PlanWizardFixture f(m_backend, prefsPath());
        f.toStepThree();
        // The spaces around the name are there to show that it is trimmed before it is sent.
        f.state->setProperty("manualName", u"  SPF Finances  "_s);
        f.state->setProperty("startDate", QDate(2026, 3, 31));
        QSignalSpy finished(f.state.get(), &PaymentPlanWizardState::finished);
        f.state->submit();
        // The flag is raised within submit() itself, before any answer can arrive.
        QVERIFY(f.state->submitting());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(lastToast(), u"Plan de paiement créé avec succès"_s);
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kPlanCreatePath);
        QCOMPARE(posts.size(), 1);
        // QJsonObject returns its keys sorted, so the list below is in alphabetical order.
        // Comparing the whole list also catches a field sent by mistake, which separate value
        // checks would miss.
        const QJsonObject sent = QJsonDocument::fromJson(posts.first().body).object();
        // No supplier, description nor means of payment: left out; the rate is sent as 0.
        QCOMPARE(sent.keys(),
            QStringList({ u"frequency"_s, u"installments_count"_s, u"interest_rate"_s, u"manual_name"_s, u"start_date"_s, u"total_amount"_s, u"type"_s }));
        QCOMPARE(sent.value(u"manual_name"_s).toString(), u"SPF Finances"_s);
        QCOMPARE(sent.value(u"total_amount"_s).toDouble(), 1000.0);
        QCOMPARE(sent.value(u"interest_rate"_s).toDouble(), 0.0);
        QCOMPARE(sent.value(u"installments_count"_s).toInt(), 3);
        QCOMPARE(sent.value(u"start_date"_s).toString(), u"2026-03-31"_s);
        QCOMPARE(sent.value(u"type"_s).toString(), u"supplier"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // A status of 200 does not mean success: success false in the body is a refusal, and
        // without a message the wizard shows its own text.
        QTest::newRow("refusal without message") << 200 << QByteArray(R"({"success":false})") << u"Erreur lors de la création du plan"_s;
        QTest::newRow("refusal with message") << 200 << QByteArray(R"({"success":false,"message":"Doublon"})") << u"Doublon"_s;
        QTest::newRow("500") << 500 << QByteArray(R"({"message":"Panne"})") << u"Panne"_s;
    }
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        m_backend.setFault(u"POST"_s, kPlanCreatePath, Fault::raw(status, body));
        PlanWizardFixture f(m_backend, prefsPath());
        f.toStepThree(1);
        QSignalSpy finished(f.state.get(), &PaymentPlanWizardState::finished);
        f.state->submit();
        // The wait is on submitting, because finished must not be emitted after a refusal; the
        // wizard stays on step 3 so the user can try again.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->submitting(), 10000);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.state->step(), 3);
        const QJsonObject sent = QJsonDocument::fromJson(m_backend.requestsTo(u"POST"_s, kPlanCreatePath).last().body).object();
        QCOMPARE(sent.value(u"supplier_id"_s).toInteger(), 1);
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"POST"_s, kPlanCreatePath, Fault::unauthorized());
        PlanWizardFixture f(m_backend, prefsPath());
        f.toStepThree(1);
        f.state->submit();
        // A 401 on the creation signs the user out, unlike the refusals above, which end in a
        // toast.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestPaymentPlanWizard)
} // namespace tst_payment_plan_wizard
#include "tst_payment_plan_wizard.moc"
