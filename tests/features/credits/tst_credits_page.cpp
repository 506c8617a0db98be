// The credits page's state against the stand-in: the first load and its detail fetches, failures with their
// messages and retry, the 401 that ends the session, the direction and type tabs, the client filters, sorting
// with missing values, paging at 25 and 26 rows and the cells that read the detail.

#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "features/credits/credit_types.h"
#include "features/credits/credits_page_state.h"
#include "last_toast.h"
#include "list_page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_credits_page {

// Used both to plant faults and to look up recorded requests, so the two can't drift apart. The
// detail requests go to another path and are not counted under this one.
const QString kCreditsExtPath = u"/api/mobile/credits-ext"_s;

/** The credits page state on the stand-in, signed in as the everyday user on their first shop. */
struct CreditsPageFixture : ListPageFixture<CreditsPageState> {
    using ListPageFixture::ListPageFixture;
    // Gives the rows left by the filters in their sorted order, across all pages, so one
    // comparison checks both selection and order. A credit without a reference appears by its id,
    // for example "#9".
    [[nodiscard]] QStringList references() const
    {
        QStringList refs;
        for (const Credit& credit : state->filtered())
            refs.append(credit.reference.value_or(u"#"_s + QString::number(credit.id)));
        return refs;
    }
};

/** A list answer of `count` credits numbered from 1, every third without a start date. */
QJsonObject creditsAnswer(int count)
{
    QJsonArray rows;
    for (int i = 1; i <= count; ++i) {
        // The amounts grow with the id, 1,000 for the first and 25,000 for the 25th, so a sort by
        // amount ascending is the reverse of the default order. Two lenders alternate.
        QJsonObject row { { u"id"_s, i }, { u"reference"_s, u"R-%1"_s.arg(i, 2, 10, QLatin1Char('0')) }, { u"name"_s, u"Prêt %1"_s.arg(i) },
            { u"lender_name"_s, i % 2 ? u"Banque A"_s : u"Banque B"_s }, { u"borrowed_amount"_s, 1000 * i }, { u"installments_count"_s, 12 },
            { u"status"_s, u"active"_s } };
        // Every third credit lacks the field entirely, which gives the sort by start date missing
        // values to place: 8 of 25 rows. The months come from i % 12 + 1, so credit 1 starts on
        // 2025-02-01 and credit 13 on the same day.
        if (i % 3 != 0)
            row.insert(u"start_date"_s, u"2025-%1-01"_s.arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
        rows.append(row);
    }
    return { { u"credits"_s, rows }, { u"stats"_s, QJsonObject { { u"active"_s, count } } } };
}

// The backend is shared by all tests and the page state is built anew in each. Tests that need
// other data than the backend's own two credits plant an answer or a fault before the state starts
// loading.
class TestCreditsPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;

    // Each call gives a new file name, prefs1.ini then prefs2.ini, so filters or page sizes that
    // one test may have stored can't reach another.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // The toasts instance is shared by the whole process; it gets its host once here and loses
        // it in cleanupTestCase, before the member is destroyed.
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        // Runs before every data row as well, so the planted list of sortingAndPaging or a planted
        // 401 does not answer the next test's requests.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void firstLoadThenDetails()
    {
        CreditsPageFixture f(m_backend, prefsPath());
        // Attached before the load, so the model's signals are checked through the first fill and
        // again as each detail replaces its row. In this mode a broken model rule is reported as a
        // test failure.
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.state->loading());
        // start() returns true once the first load is over, whether it went well or not:
        // loadFailures relies on it in the same way and then reads the error.
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kCreditsExtPath).last();
        // The direction is sent even for the default tab. A type or status that is not chosen is
        // left out of the query, not sent empty.
        QCOMPARE(sent.queryValue(u"direction"), u"borrowed"_s);
        QVERIFY(!sent.rawQuery.contains(u"type"_s));
        QVERIFY(!sent.rawQuery.contains(u"status"_s));
        // Highest id first; the stats as the backend counted them.
        QCOMPARE(f.references(), QStringList({ u"CR-2026-002"_s, u"CR-2025-001"_s }));
        QCOMPARE(f.state->stats().active, 2);
        QCOMPARE(f.state->revision(), 1);
        // Each detail replaces its row as it lands: then the instalments count reads the schedule.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->filtered().at(1).hasDetail(), 10000);
        // Details arrive one by one and in no promised order, so each row is waited for on its
        // own.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->filtered().at(0).hasDetail(), 10000);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/credits/1"_s).size(), 1);
        // One paid out of the three instalments in the schedule. Before the detail lands the same
        // cell reads "-/36", from the number in the list row, as failedDetailKeepsTheListRow
        // shows.
        QCOMPARE(CreditsPageState::installmentsText(QVariant::fromValue(f.state->filtered().at(1))), u"1/3"_s);
        // A detail takes the place of its row and must not add one.
        QCOMPARE(f.state->rowModel()->count(), 2);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 with a message") << 500 << QByteArray(R"({"message":"Serveur en maintenance"})") << u"Serveur en maintenance"_s;
        // A body that can't be parsed carries no message of its own, so a fixed text about an
        // unreadable answer is shown. The other two rows show what the backend wrote.
        QTest::newRow("malformed") << 200 << QByteArray("{not json") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_backend.setFault(u"GET"_s, kCreditsExtPath, Fault::raw(status, body));
        CreditsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), message);
        // Only a 401 ends the session in these tests; a failed load leaves the user signed in.
        QVERIFY(f.session.state() == SessionState::signedIn);
        // Retry shows the skeletons again and leaves the failed state.
        m_backend.clearFaults();
        // A new spy, made before retry(), so that wait() below sees the second load and not the
        // first.
        QSignalSpy loaded(f.state.get(), &CreditsPageState::loaded);
        f.state->retry();
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->filtered().size(), 2);
    }

    void timeOutGivesTheFallback()
    {
        // The answer has to come later than the 300 ms the fixture is given as its limit,
        // otherwise the load would simply succeed.
        m_backend.setFault(u"GET"_s, kCreditsExtPath, Fault::delay(TestLimits::beyond(300ms)));
        CreditsPageFixture f(m_backend, prefsPath(), 300ms);
        QVERIFY(f.start());
        // With a time-out there is no body to take a message from, so the page's own text is used.
        QCOMPARE(f.state->error(), u"Impossible de charger les crédits."_s);
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, kCreditsExtPath, Fault::unauthorized());
        CreditsPageFixture f(m_backend, prefsPath());
        // Called directly, without start(), because this load never ends for the page: after the
        // 401 it shows no error and keeps loading while the session goes to signed out.
        f.state->componentComplete();
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->loading());
    }

    void unauthorizedDetailExpiresTheSession()
    {
        // Only the detail of credit 2 is refused. The list itself loads, so start() succeeds, and
        // the session ends afterwards through the detail request.
        m_backend.setFault(u"GET"_s, u"/api/mobile/credits/2"_s, Fault::unauthorized());
        CreditsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void failedDetailKeepsTheListRow()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/credits/1"_s, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        CreditsPageFixture f(m_backend, prefsPath());
        // Connected before the load, so a detail that lands early is still counted.
        QSignalSpy arrived(f.state.get(), &CreditsPageState::detailArrived);
        QVERIFY(f.start());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);
        // Two details were asked for and only that of credit 2 is announced; the failed one emits
        // nothing.
        QCOMPARE(arrived.first().first().toLongLong(), 2);
        // Highest id first puts credit 1 at index 1.
        const Credit listed = f.state->filtered().at(1);
        QVERIFY(!listed.hasDetail());
        // Without a schedule the number of paid instalments is unknown, hence the dash, while 36
        // comes from the list row.
        QCOMPARE(CreditsPageState::installmentsText(QVariant::fromValue(listed)), u"-/36"_s);
        // A failed detail costs one cell its precision and does not put the whole page in the
        // error state.
        QVERIFY(!f.state->hasError());
    }

    void directionTabs()
    {
        CreditsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        m_backend.clearRequests();
        // The tab already chosen, and the demo with any other text, ask for nothing.
        f.state->selectDirectionTab(0);
        f.state->demoSetDirection(u"borrowed"_s);
        f.state->demoSetDirection(u"lent"_s);
        // Still the first load only: none of the three calls above started another.
        QCOMPARE(f.state->loadCount(), 1);
        QSignalSpy loaded(f.state.get(), &CreditsPageState::loaded);
        f.state->selectDirectionTab(1);
        // A change of direction brings back the loading state, unlike the type and status filters
        // in typeAndStatusReloadSilently, which keep the rows on screen.
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->direction(), u"granted"_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kCreditsExtPath).last().queryValue(u"direction"), u"granted"_s);
        // The everyday user's first shop has no granted credit.
        QVERIFY(f.state->filtered().isEmpty());
        QCOMPARE(f.state->emptyMessage(), u"Ajoutez vos crédits et emprunts pour suivre vos remboursements et échéanciers."_s);
    }

    void typeAndStatusReloadSilently()
    {
        CreditsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QSignalSpy loaded(f.state.get(), &CreditsPageState::loaded);
        f.state->selectTypeTab(5); // "leasing"
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->filtered().size(), 2); // the rows stay until the answer
        // The type is filtered by the backend, so the rows change only when its answer is in. The
        // same spy serves again below, since each wait() looks for a new signal.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kCreditsExtPath).last().queryValue(u"type"), u"leasing"_s);
        QCOMPARE(f.references(), QStringList({ u"CR-2026-002"_s }));
        QCOMPARE(f.state->typeTab(), 5);
        f.state->setStatusFilter(u"completed"_s);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kCreditsExtPath).last().queryValue(u"status"), u"completed"_s);
        QVERIFY(f.state->filtered().isEmpty());
        // Filters sent but nothing came back: the invitation, not the filter message.
        QCOMPARE(f.state->emptyMessage(), u"Ajoutez vos crédits et emprunts pour suivre vos remboursements et échéanciers."_s);
    }

    void clientFilters()
    {
        CreditsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The order ignores case: comparing raw characters would put "BNP" first, because "N"
        // comes before "e".
        QCOMPARE(f.state->lenders(), QStringList({ u"Belfius Lease"_s, u"BNP Paribas Fortis"_s }));
        f.state->setSearch(u"  bl-2026 "_s); // the contract number, any case
        QCOMPARE(f.references(), QStringList({ u"CR-2026-002"_s }));
        f.state->setSearch(u"zzz"_s);
        QVERIFY(f.state->filtered().isEmpty());
        // The backend did return credits and the search hid them, so the message speaks of
        // filters. An empty answer gets the invitation instead.
        QCOMPARE(f.state->emptyMessage(), u"Aucun crédit ne correspond à ces filtres."_s);
        // The search is emptied first so that the lender filter is tested by itself.
        f.state->setSearch(QString());
        f.state->setLenderFilter(u"BNP Paribas Fortis"_s);
        QCOMPARE(f.references(), QStringList({ u"CR-2025-001"_s }));
        f.state->setLenderFilter(QString());
        QCOMPARE(f.state->filtered().size(), 2);
        // Search and lender work on rows already loaded; none of these changes may cost a request.
        QCOMPARE(f.state->loadCount(), 1);
    }

    void sortingAndPaging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("pagination");
        // The limit lies between the two rows: 25 credits fit on one page, and the 26th brings the
        // pagination.
        QTest::newRow("25 rows") << 25 << false;
        QTest::newRow("26 rows") << 26 << true;
    }
    void sortingAndPaging()
    {
        QFETCH(int, count);
        QFETCH(bool, pagination);
        m_backend.setFault(u"GET"_s, kCreditsExtPath, Fault::json(200, creditsAnswer(count)));
        CreditsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->total(), count);
        QCOMPARE(f.state->showPagination(), pagination);
        // With 50 per page even 26 credits fit on one page, yet the pagination stays. It depends
        // on the total, not on the chosen page size, so the user can still change that size back.
        f.state->setPerPage(50);
        QCOMPARE(f.state->showPagination(), pagination);
        f.state->setPerPage(25);
        QCOMPARE(f.state->pageRows().size(), 25);
        f.state->setPage(2);
        // Nothing is left for page 2 with 25 credits and one row with 26. The page number is not
        // pulled back when the page is empty: the check after the sort still finds 2 in both
        // cases.
        QCOMPARE(f.state->pageRows().size(), count - 25);
        // By start date: credits without one last ascending, first descending.
        f.state->setSort(u"start_date"_s, true);
        QVERIFY(!f.state->filtered().last().startDate.has_value());
        QVERIFY(f.state->filtered().first().startDate.has_value());
        f.state->setSort(u"start_date"_s, false);
        QVERIFY(!f.state->filtered().first().startDate.has_value());
        QCOMPARE(f.state->page(), 2); // a sort keeps the page
        f.state->setSort(u"borrowed_amount"_s, true);
        QCOMPARE(f.state->filtered().first().borrowedAmount, 1000.0);
    }

    void nextDueCell_data()
    {
        QTest::addColumn<QJsonArray>("installments");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<bool>("hasCandidate");
        const QJsonObject undated { { u"id"_s, 1 }, { u"status"_s, u"pending"_s }, { u"amount"_s, 10 } };
        const QJsonObject dated { { u"id"_s, 2 }, { u"status"_s, u"pending"_s }, { u"due_date"_s, u"2030-01-05"_s }, { u"amount"_s, 20 } };
        const QJsonObject earlier { { u"id"_s, 3 }, { u"status"_s, u"overdue"_s }, { u"due_date"_s, u"2020-01-05"_s }, { u"amount"_s, 30 } };
        const QJsonObject paid { { u"id"_s, 4 }, { u"status"_s, u"paid"_s }, { u"due_date"_s, u"2019-01-05"_s }, { u"amount"_s, 40 } };
        // An open instalment without a date, when it comes first, is not displaced by a dated one.
        // Having no date to show, it leaves the cell with the credit's own 2031-06-01, but
        // hasCandidate is true.
        QTest::newRow("undated first stays the candidate") << QJsonArray { undated, dated } << u"2031-06-01"_s << false << true;
        // The 2019 instalment is the earliest but is paid and so ignored. Of the two open ones,
        // 2020 comes before 2030 even though it stands last in the list.
        QTest::newRow("earlier open one wins") << QJsonArray { paid, dated, earlier } << u"2020-01-05"_s << true << true;
        QTest::newRow("none open: the credit's date") << QJsonArray { paid } << u"2031-06-01"_s << false << false;
        // Due this morning: not late before the day has ended.
        const QJsonObject dueToday { { u"id"_s, 5 }, { u"status"_s, u"pending"_s }, { u"due_date"_s, u"2026-12-16T08:00:00Z"_s }, { u"amount"_s, 50 } };
        // The due time of 08:00 is already past at the noon used as the current time, but lateness
        // goes by the day, so the instalment is not overdue.
        QTest::newRow("due this morning") << QJsonArray { dueToday } << u"2026-12-16"_s << false << true;
    }
    void nextDueCell()
    {
        QFETCH(QJsonArray, installments);
        QFETCH(QString, date);
        QFETCH(bool, overdue);
        QFETCH(bool, hasCandidate);
        const Credit credit = Credit::fromJson(QJsonObject { { u"id"_s, 9 }, { u"next_due_date"_s, u"2031-06-01"_s }, { u"installments"_s, installments } });
        // The current time is passed in, so the expected results don't change with the day the
        // test is run.
        const QVariantMap cell = CreditsPageState::nextDueOf(credit, QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        QCOMPARE(cell.value(u"date"_s).toDateTime().date(), QDate::fromString(date, Qt::ISODate));
        QCOMPARE(cell.value(u"overdue"_s).toBool(), overdue);
        QCOMPARE(cell.value(u"hasCandidate"_s).toBool(), hasCandidate);
    }

    /** The type the backend names in French: as sent in French, else translated or the key's own label. */
    void typeLabels_data()
    {
        // Key and sent label are QVariants so that a row can pass an invalid one for "nothing
        // sent".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<QString>("label");
        QTest::newRow("fr: as sent") << u"fr"_s << QVariant(u"professionnel"_s) << QVariant(u"Professionnel"_s) << u"Professionnel"_s;
        QTest::newRow("en: translated") << u"en"_s << QVariant(u"professionnel"_s) << QVariant(u"Professionnel"_s) << u"Business"_s;
        // Outside French the sent wording gives way to the key's label, even when it says
        // something more specific.
        QTest::newRow("de: the key's label") << u"de"_s << QVariant(u"auto"_s) << QVariant(u"Voiture de société"_s) << u"Auto"_s;
        QTest::newRow("en: nothing sent") << u"en"_s << QVariant(u"immobilier"_s) << QVariant() << u"Real estate"_s;
        // There is no translation to be had for an unknown key, so the French text that was sent
        // is better than nothing.
        QTest::newRow("en: an unknown key keeps the sent label")
            << u"en"_s << QVariant(u"crowdfunding"_s) << QVariant(u"Financement participatif"_s) << u"Financement participatif"_s;
    }
    void typeLabels()
    {
        QFETCH(QString, language);
        QFETCH(QVariant, key);
        QFETCH(QVariant, sent);
        // The language belongs to a shared instance. The guard is set up before the switch, so
        // French comes back even when the comparison below fails and returns early.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        await(ZvI18n::instance()->setLanguage(language));
        // QTEST compares with the "label" column of the current row directly, which is why that
        // column is not fetched above.
        QTEST(CreditTypes::labelOf(key, sent), "label");
    }

    void webOnlyNeverCallsTheBackend()
    {
        CreditsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        m_backend.clearRequests();
        // Remembers where the toasts stood, so that only those raised after this line are counted;
        // earlier tests may have left some.
        const ToastsSince before;
        f.state->webOnly(u"Récap PDF"_s);
        QCOMPARE(before.count(), 1);
        QCOMPARE(lastToastMessage(), u"Récap PDF : "_s + kSchedWebOnly() + u"."_s);
        QVERIFY(m_backend.requests().isEmpty());
    }

    void openCreateAsksOnceAfterStart()
    {
        CreditsPageFixture f(m_backend, prefsPath());
        QSignalSpy asked(f.state.get(), &CreditsPageState::createRequested);
        // The wish is set before the page has started, and the request must follow once it has. It
        // carries the direction, so the form opens for the tab in view.
        f.state->setOpenCreate(true);
        QVERIFY(f.start());
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), u"borrowed"_s);
        // Completing the component a second time must not ask again: the wish is used up by the
        // first request.
        f.state->componentComplete();
        QCOMPARE(asked.count(), 1);
    }
};

ORVANTIS_TEST_MAIN(TestCreditsPage)
} // namespace tst_credits_page
#include "tst_credits_page.moc"
