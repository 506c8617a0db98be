// The payment plans page's state against the stand-in: the first load and its detail fetches, failures with
// their messages and retry, the 401s that end the session, the kind tabs and status filter, the search, sorting
// with missing values, paging at 25 and 26 rows, the 61st row never fetched and the cells that read the detail.

#include "core/app_session.h"
#include "features/payment_plans/payment_plans_page_state.h"
#include "fixture_clock.h"
#include "list_page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_payment_plans_page {

// The list is read from this path and a plan's detail from the same path followed by its id, so a
// fault can hit one without the other.
const QString kPlansPath = u"/api/mobile/payment-plans"_s;

/** The payment plans page state on the stand-in, signed in as the everyday user on their first shop. */
struct PlansPageFixture : ListPageFixture<PaymentPlansPageState> {
    using ListPageFixture::ListPageFixture;
    // Gives the rows in the order shown, so one comparison checks both the filter and the sort. A
    // plan without a reference appears as its id, for example #3.
    [[nodiscard]] QStringList references() const
    {
        QStringList refs;
        for (const PaymentPlan& plan : state->filtered())
            refs.append(plan.reference.value_or(u"#"_s + QString::number(plan.id)));
        return refs;
    }
};

/** A list answer of `count` plans numbered from 1, every third without a start date nor a reference. */
QJsonObject plansAnswer(int count)
{
    QJsonArray rows;
    for (int i = 1; i <= count; ++i) {
        // Odd ids are suppliers and even ones customers, and the amount grows with the id, so plan
        // 1 holds the lowest amount, 100.
        QJsonObject row { { u"id"_s, i }, { u"name"_s, u"Plan %1"_s.arg(i) }, { u"type"_s, i % 2 ? u"supplier"_s : u"customer"_s },
            { u"total_amount"_s, 100 * i }, { u"installments_count"_s, 4 }, { u"status"_s, u"active"_s } };
        // Plans 3, 6, 9 and so on lack both fields, which gives the sort tests missing values to
        // place.
        if (i % 3 != 0) {
            // The month is i % 12 + 1, padded to two digits: plan 1 starts in 02, plan 11 in 12
            // and plan 13 in 02 again, so dates repeat in longer lists.
            row.insert(u"start_date"_s, u"2025-%1-01"_s.arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
            row.insert(u"reference"_s, u"PP-%1"_s.arg(i, 2, 10, QLatin1Char('0')));
        }
        rows.append(row);
    }
    return { { u"plans"_s, rows }, { u"stats"_s, QJsonObject { { u"active"_s, count } } } };
}

// All tests share one backend, while each builds its own fixture with a fresh preferences file;
// init() clears the faults and requests in between.
class TestPaymentPlansPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void firstLoadThenDetails()
    {
        PlansPageFixture f(m_backend, prefsPath());
        // The tester is attached before the load so that it watches the model while rows arrive
        // and are replaced, and reports a broken model signal as a test failure.
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The page counts as loading before anything has been requested, so it never starts by
        // showing an empty list.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kPlansPath).last();
        // With no filter chosen, the parameters are left out of the query altogether.
        QVERIFY(!sent.rawQuery.contains(u"type"_s));
        QVERIFY(!sent.rawQuery.contains(u"status"_s));
        // Highest id first; the counters as the backend counted them.
        QCOMPARE(f.references(), QStringList({ u"PP-2026-002"_s, u"PP-2026-001"_s }));
        QCOMPARE(f.state->stats().active, 1);
        QCOMPARE(f.state->revision(), 1);
        // This is read before the details are awaited: the list row does not say how many
        // instalments are paid, so a dash stands in place of a misleading 0.
        QCOMPARE(PaymentPlansPageState::installmentsText(QVariant::fromValue(f.state->filtered().at(1))), u"-/6"_s);
        // Each detail replaces its row as it lands: then the instalments column counts the paid ones.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->filtered().at(0).hasDetail() && f.state->filtered().at(1).hasDetail(), 10000);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kPlansPath + u"/1"_s).size(), 1);
        // The plan is read from the state again, because the arriving detail replaced the row and
        // an earlier copy would still lack its instalments.
        const QVariant supplierPlan = QVariant::fromValue(f.state->filtered().at(1));
        QCOMPARE(PaymentPlansPageState::installmentsText(supplierPlan), u"1/6"_s);
        QCOMPARE(PaymentPlansPageState::paidText(supplierPlan), u"1/6"_s);
        QCOMPARE(PaymentPlansPageState::perInstallment(supplierPlan), 600.0);
        // The next instalment card: the earliest open instalment of the active plans.
        const QVariantMap next = f.state->nextInstallment();
        QCOMPARE(next.value(u"date"_s).toDateTime().date(), FixtureClock::sinceWritten(QDate(2026, 12, 20))); // the schedule follows the clock
        QCOMPARE(next.value(u"amount"_s).toDouble(), 600.0);
        QCOMPARE(f.state->rowModel()->count(), 2);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 with a message") << 500 << QByteArray(R"({"message":"Serveur en maintenance"})") << u"Serveur en maintenance"_s;
        // The status is 200 but the body cannot be parsed, so there is no server message to show
        // and a fixed text takes its place.
        QTest::newRow("malformed") << 200 << QByteArray("{not json") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_backend.setFault(u"GET"_s, kPlansPath, Fault::raw(status, body));
        PlansPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), message);
        QVERIFY(!f.state->statsRead()); // the key figures show "—", not zeros
        // These failures keep the user signed in; a 401 does not, as unauthorizedExpiresTheSession
        // checks.
        QVERIFY(f.session.state() == SessionState::signedIn);
        // The fault has to go before retry(), or the second load would get the same answer as the
        // first.
        m_backend.clearFaults();
        QSignalSpy loaded(f.state.get(), &PaymentPlansPageState::loaded);
        // retry() clears the error and shows the loading state at once, before the request is
        // answered.
        f.state->retry();
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->filtered().size(), 2);
        QVERIFY(f.state->statsRead());
        // The card's amount comes from the instalments, which arrive with the details after the
        // list, so it has to be waited for.
        QTRY_VERIFY(f.state->nextInstallment().value(u"hasAmount"_s).toBool());
        // A later load that fails leaves counters of other filters: not read either, nor the next instalment of the
        // earlier tab's rows.
        m_backend.setFault(u"GET"_s, kPlansPath, Fault::raw(status, body));
        f.state->selectKindTab(1);
        // The loaded signal is emitted for a failed load as well, so this wait ends even though
        // the answer is an error.
        QVERIFY(loaded.wait(10000));
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->statsRead());
        // The details of the earlier tab were already in, so the card had values to show; both its
        // amount and its date must go when the new load fails.
        QVERIFY(!f.state->nextInstallment().value(u"hasAmount"_s).toBool());
        QVERIFY(!f.state->nextInstallment().value(u"hasDate"_s).toBool());
    }

    void timeOutGivesTheFallback()
    {
        // The answer is held back beyond the 300 ms limit given to the fixture. No body arrives in
        // time, so the page shows its own message.
        m_backend.setFault(u"GET"_s, kPlansPath, Fault::delay(TestLimits::beyond(300ms)));
        PlansPageFixture f(m_backend, prefsPath(), 300ms);
        QVERIFY(f.start());
        QCOMPARE(f.state->error(), u"Impossible de charger les plans de paiement."_s);
    }

    void unauthorizedExpiresTheSession_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("list") << kPlansPath;
        // Here the list itself loads and the 401 comes from one plan's detail, which must end the
        // session just the same, although other detail failures are ignored.
        QTest::newRow("detail") << kPlansPath + u"/2"_s;
    }
    void unauthorizedExpiresTheSession()
    {
        QFETCH(QString, path);
        m_backend.setFault(u"GET"_s, path, Fault::unauthorized());
        PlansPageFixture f(m_backend, prefsPath());
        // The load is started directly and the wait is on the session, since signing out is the
        // outcome to observe here.
        f.state->componentComplete();
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // The sign-out replaces the error, so the page does not show a failed load as well.
        QVERIFY(!f.state->hasError());
    }

    void failedDetailKeepsTheListRow()
    {
        // One detail fails while the list and the other detail succeed, so the single arrival
        // expected below has to be plan 2.
        m_backend.setFault(u"GET"_s, kPlansPath + u"/1"_s, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        PlansPageFixture f(m_backend, prefsPath());
        QSignalSpy arrived(f.state.get(), &PaymentPlansPageState::detailArrived);
        QVERIFY(f.start());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);
        QCOMPARE(arrived.first().first().toLongLong(), 2);
        // Rows are sorted by highest id first, so index 1 is plan 1: it keeps its list values and
        // the dash for the paid count.
        const PaymentPlan listed = f.state->filtered().at(1);
        QVERIFY(!listed.hasDetail());
        QCOMPARE(PaymentPlansPageState::installmentsText(QVariant::fromValue(listed)), u"-/6"_s);
        QVERIFY(!f.state->hasError());
    }

    void kindAndStatusReloadSilently()
    {
        PlansPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QSignalSpy loaded(f.state.get(), &PaymentPlansPageState::loaded);
        // Moves off the first page so that the next step can show a change of tab bringing it back
        // to 1.
        f.state->setPage(3);
        f.state->selectKindTab(2);
        // A change of filter does not raise the loading flag, unlike the first load and retry().
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->filtered().size(), 2); // the rows stay until the answer
        QVERIFY(loaded.wait(10000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kPlansPath).last().queryValue(u"type"), u"customer"_s);
        QCOMPARE(f.references(), QStringList({ u"PP-2026-002"_s }));
        QCOMPARE(f.state->kindTab(), 2);
        f.state->setStatusFilter(u"active"_s);
        QVERIFY(loaded.wait(10000));
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kPlansPath).last();
        QCOMPARE(sent.queryValue(u"status"), u"active"_s);
        // The status is added to the kind already chosen and does not replace it, so the second
        // request carries both.
        QCOMPARE(sent.queryValue(u"type"), u"customer"_s);
        // The customer tab holds one plan and it is not active, so the two filters together match
        // nothing.
        QVERIFY(f.state->filtered().isEmpty());
        // Filters sent but nothing came back: the invitation, not the filter message.
        QCOMPARE(f.state->emptyMessage(), u"Créez votre premier plan de paiement pour gérer vos échéanciers fournisseurs ou clients."_s);
    }

    void searchStaysLocal()
    {
        PlansPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The first load is cleared from the record, so any list request found at the end could
        // only come from the search.
        m_backend.clearRequests();
        // The spaces around the text are dropped and the comparison ignores case, accented letters
        // included.
        f.state->setSearch(u"  TROISIÈME "_s); // the description, any case
        QCOMPARE(f.references(), QStringList({ u"PP-2026-001"_s }));
        f.state->setSearch(u"delvaux"_s); // the name
        QCOMPARE(f.references(), QStringList({ u"PP-2026-002"_s }));
        f.state->setSearch(u"zzz"_s);
        QVERIFY(f.state->filtered().isEmpty());
        // Plans are loaded but the search hides them all, so the message speaks of the filters;
        // when the backend itself returns no rows, the invitation is shown instead.
        QCOMPARE(f.state->emptyMessage(), u"Aucun plan ne correspond à ces filtres."_s);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kPlansPath).isEmpty());
    }

    void sortingAndPaging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("pagination");
        QTest::newRow("25 rows") << 25 << false;
        QTest::newRow("26 rows") << 26 << true;
    }
    void sortingAndPaging()
    {
        QFETCH(int, count);
        QFETCH(bool, pagination);
        m_backend.setFault(u"GET"_s, kPlansPath, Fault::json(200, plansAnswer(count)));
        PlansPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->total(), count);
        QCOMPARE(f.state->showPagination(), pagination);
        f.state->setPerPage(100);
        // The pagination depends on the total exceeding 25 and not on the page size: 26 rows fit
        // on one page of 100, yet the control stays so the user can choose a smaller size again.
        QCOMPARE(f.state->showPagination(), pagination);
        f.state->setPerPage(25);
        QCOMPARE(f.state->pageRows().size(), 25);
        f.state->setPage(2);
        // Page 2 holds 0 rows out of 25 and 1 out of 26. Asking for a page past the end gives an
        // empty one and does not jump back to the first.
        QCOMPARE(f.state->pageRows().size(), count - 25);
        // Missing values last ascending, first descending.
        f.state->setSort(u"start_date"_s, true);
        QVERIFY(!f.state->filtered().last().startDate.has_value());
        QVERIFY(f.state->filtered().first().startDate.has_value());
        f.state->setSort(u"reference"_s, false);
        QVERIFY(!f.state->filtered().first().reference.has_value());
        QCOMPARE(f.state->page(), 2); // a sort keeps the page
        f.state->setSort(u"total_amount"_s, true);
        QCOMPARE(f.state->filtered().first().totalAmount, 100.0);
    }

    void onlyTheFirstSixtyAreFetched()
    {
        // One plan more than the limit. The answer lists ids 1 to 61 and it is 61 that is left
        // out, so the first sixty are counted in the order of the answer and not in the order
        // shown, where 61 comes first.
        m_backend.setFault(u"GET"_s, kPlansPath, Fault::json(200, plansAnswer(61)));
        PlansPageFixture f(m_backend, prefsPath());
        QSignalSpy arrived(f.state.get(), &PaymentPlansPageState::detailArrived);
        QVERIFY(f.start());
        // The canned list names plans the stand-in lacks: the first two answer, the other 58 fail quietly.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kPlansPath + u"/60"_s).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 2, 10000);
        // Checked after the 60th request and both arrivals, since right after the start the
        // absence of a request would prove little.
        QVERIFY(m_backend.requestsTo(u"GET"_s, kPlansPath + u"/61"_s).isEmpty());
        // A detail that fails must not turn a loaded list into an error page, even when 58 of them
        // do.
        QVERIFY(!f.state->hasError());
    }

    void cells_data()
    {
        QTest::addColumn<QJsonObject>("plan");
        QTest::addColumn<QString>("installments");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<bool>("hasCandidate");
        const QJsonObject undated { { u"id"_s, 1 }, { u"status"_s, u"pending"_s }, { u"amount"_s, 10 } };
        const QJsonObject dated { { u"id"_s, 2 }, { u"status"_s, u"pending"_s }, { u"due_date"_s, u"2030-01-05"_s }, { u"amount"_s, 20 } };
        const QJsonObject earlier { { u"id"_s, 3 }, { u"status"_s, u"overdue"_s }, { u"due_date"_s, u"2020-01-05"_s }, { u"amount"_s, 30 } };
        const QJsonObject paid { { u"id"_s, 4 }, { u"status"_s, u"paid"_s }, { u"due_date"_s, u"2019-01-05"_s }, { u"amount"_s, 40 } };
        // The plan's own next_due_date is later than every instalment date used here, so the
        // expected date shows which of the two was chosen.
        const QJsonObject base { { u"id"_s, 9 }, { u"total_amount"_s, 1000 }, { u"installments_count"_s, 3 }, { u"next_due_date"_s, u"2031-06-01"_s } };
        QJsonObject withUndated = base;
        withUndated.insert(u"installments"_s, QJsonArray { undated, dated });
        QJsonObject withEarlier = base;
        withEarlier.insert(u"installments"_s, QJsonArray { paid, dated, earlier });
        QJsonObject allPaid = base;
        allPaid.insert(u"installments"_s, QJsonArray { paid });
        QJsonObject noCount { { u"id"_s, 10 }, { u"total_amount"_s, 500 }, { u"installments_count"_s, 0 } };
        QJsonObject pastListRow { { u"id"_s, 11 }, { u"total_amount"_s, 10 }, { u"installments_count"_s, 1 }, { u"next_due_date"_s, u"2020-03-01"_s } };
        // The undated instalment comes first in the list but cannot be the next one due, so the
        // dated one is taken. The share is 1000 / 3 rounded to the cent, 333.33.
        QTest::newRow("an undated one is skipped") << withUndated << u"0/3"_s << 333.33 << u"2030-01-05"_s << false << true;
        // The paid instalment of 2019 is the earliest of all but no longer open; of the open ones,
        // 2020 comes before 2030 even though it is listed last.
        QTest::newRow("the earlier open one wins") << withEarlier << u"1/3"_s << 333.33 << u"2020-01-05"_s << true << true;
        // With every instalment paid, the date falls back to the plan's own, and hasCandidate is
        // false because no instalment stands behind it.
        QTest::newRow("none open: the plan's date") << allPaid << u"1/3"_s << 333.33 << u"2031-06-01"_s << false << false;
        // A count of zero gives a share of 0.0 and avoids a division by zero.
        QTest::newRow("no instalment") << noCount << u"-/0"_s << 0.0 << QString() << false << false;
        // A list row has no instalments to look at, so its date and its lateness both come from
        // next_due_date.
        QTest::newRow("list row past due") << pastListRow << u"-/1"_s << 10.0 << u"2020-03-01"_s << true << false;
        // Late once its day has ended in Brussels, never on its day (now: 16 December 2026 at noon there).
        const auto dueOn = [&base](const QString& due) {
            // Works on a copy, so base keeps no instalments and can serve for every case.
            QJsonObject plan = base;
            plan.insert(u"installments"_s, QJsonArray { QJsonObject { { u"id"_s, 5 }, { u"status"_s, u"pending"_s }, { u"due_date"_s, due } } });
            return plan;
        };
        QJsonObject todayListRow = pastListRow;
        todayListRow.insert(u"next_due_date"_s, u"2026-12-16"_s);
        // A due date of today is not late and yesterday's is; the third row checks that the plan's
        // own date follows the same rule as an instalment's.
        QTest::newRow("due today") << dueOn(u"2026-12-16"_s) << u"0/3"_s << 333.33 << u"2026-12-16"_s << false << true;
        QTest::newRow("due yesterday") << dueOn(u"2026-12-15"_s) << u"0/3"_s << 333.33 << u"2026-12-15"_s << true << true;
        QTest::newRow("list row due today") << todayListRow << u"-/1"_s << 10.0 << u"2026-12-16"_s << false << false;
    }
    void cells()
    {
        QFETCH(QJsonObject, plan);
        QFETCH(QString, installments);
        QFETCH(double, share);
        QFETCH(QString, date);
        QFETCH(bool, overdue);
        QFETCH(bool, hasCandidate);
        const PaymentPlan parsed = PaymentPlan::fromJson(plan);
        QCOMPARE(PaymentPlansPageState::installmentsText(QVariant::fromValue(parsed)), installments);
        QCOMPARE(PaymentPlansPageState::perInstallment(QVariant::fromValue(parsed)), share);
        // The current moment is passed in, so the late and not late cases give the same result
        // whatever day the tests run.
        const QVariantMap cell = PaymentPlansPageState::nextDueOf(parsed, QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        QCOMPARE(cell.value(u"hasDate"_s).toBool(), !date.isEmpty());
        // For the plan without any date both sides are invalid dates, which compare equal, so the
        // same check covers that case too.
        QCOMPARE(cell.value(u"date"_s).toDateTime().date(), QDate::fromString(date, Qt::ISODate));
        QCOMPARE(cell.value(u"overdue"_s).toBool(), overdue);
        QCOMPARE(cell.value(u"hasCandidate"_s).toBool(), hasCandidate);
    }

    void openCreateAsksOnceAfterStart()
    {
        PlansPageFixture f(m_backend, prefsPath());
        QSignalSpy asked(f.state.get(), &PaymentPlansPageState::createRequested);
        // The request is set before the page has started, so it has to be remembered and acted on
        // after the load begins.
        f.state->setOpenCreate(true);
        QVERIFY(f.start());
        QTRY_COMPARE(asked.count(), 1);
        // Completing the component a second time must not ask again, or the creation wizard would
        // open twice.
        f.state->componentComplete();
        QCOMPARE(asked.count(), 1);
    }
};

ORVANTIS_TEST_MAIN(TestPaymentPlansPage)
} // namespace tst_payment_plans_page
#include "tst_payment_plans_page.moc"
