// The fixed charges page's state against the stand-in: the exact first query and the query of every filter, the
// counters, 25/26 paging and a reload past the last page, the failures (401, 404 web-only, 500, malformed, time-out,
// a refusal in a 200) with retry, the web-only actions, the supplier list read page after page, deletion confirmed,
// cancelled and refused, the form and the detection flows and "?create=1".

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/fixed_charges/fixed_charge_looks.h"
#include "features/fixed_charges/fixed_charges_page_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kChargesPath = u"/api/mobile/fixed-charges"_s;

/** The fixed charges page state on the stand-in, signed in as the everyday user on their first shop. */
struct ChargesPageFixture : PageFixture<FixedChargesPageState> {
    // Faults meant for the first load must be set on the backend before this constructor runs,
    // because its body already sends the request. The limit is generous so that a slow machine
    // does not look like a failure; the time-out test passes 300 ms instead.
    ChargesPageFixture(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds limit = TestLimits::generous)
        : PageFixture(backend, prefsPath, limit)
    {
        state->setContext(&context); // the first load starts
    }
    /** Waits for the first load. */
    bool start()
    {
        // The change is empty because the constructor has already started the load. `loaded` also
        // fires when a load ends in an error, so a true result means only that the load has ended.
        // An expired session is waited for differently.
        return settle(&FixedChargesPageState::loaded, [] {});
    }
    // For changes that start a request themselves. The change runs inside `settle`, so the wait
    // covers the request it triggers.
    bool reloaded(const std::function<void()>& change) { return settle(&FixedChargesPageState::loaded, change); }
};

/** A page of `count` charges answering every list request, with the total of all pages. */
QJsonObject fcPageAnswer(int count, int total, int currentPage, int lastPage)
{
    // `count` and `total` are independent, so an answer can claim more charges than it carries, or
    // be empty while the total is not. With a count of 0 the loop is skipped and `data` is an
    // empty array. `per_page` stays 25 whatever is asked.
    QJsonArray rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QJsonObject { { u"id"_s, i }, { u"name"_s, u"Charge %1"_s.arg(i) }, { u"amount"_s, 10 * i }, { u"status"_s, u"active"_s } });
    return { { u"data"_s, rows },
        { u"meta"_s, QJsonObject { { u"current_page"_s, currentPage }, { u"per_page"_s, 25 }, { u"total"_s, total }, { u"last_page"_s, lastPage } } } };
}

// An empty string stands for no toast, so a missing toast fails the comparison with a readable
// message instead of calling `last()` on an empty list.
QString fcPageLastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

} // namespace

class TestFixedChargesPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // The counter grows with each call, giving prefs1.ini, prefs2.ini and so on. Each fixture
    // therefore begins without the preferences an earlier one may have written. The files go away
    // with the temporary directory.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Needs at least one recorded list request, since `last()` must not be called on an empty
    // list. Call it after a load has ended, or it gives the request before the one meant.
    RecordedRequest lastList() { return m_backend.requestsTo(u"GET"_s, kChargesPath).last(); }

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check here makes Qt Test skip all the test functions, so none of them runs
        // without a backend or with dialogs nobody answers.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // Runs before every test function and every data row. A fault without a `times` limit
        // could otherwise answer the next row's first load.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    void firstLoad()
    {
        ChargesPageFixture f(m_backend, prefsPath());
        // Watches the row model through the whole load and reports a broken model signal or index
        // as a test failure. Declared after the fixture, it is destroyed before the model it
        // observes.
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Holds before any answer can be handled, as the event loop has not run for this fixture's
        // wait yet.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->unavailable());
        const RecordedRequest sent = lastList();
        // The raw string is compared, so the order of the parameters is fixed too. Filters that
        // are not set must be absent rather than sent empty.
        QCOMPARE(sent.rawQuery, u"sort=created_at&sortOrder=desc&page=1&per_page=25"_s);
        QCOMPARE(f.state->rowModel()->count(), 25);
        QCOMPARE(f.state->total(), 40);
        QVERIFY(f.state->showPagination());
        // 31 active charges cannot be counted from the 25 loaded rows, so the counters must
        // describe all pages, not the visible one.
        QCOMPARE(f.state->stats().activeCount, 31);
        QCOMPARE(f.state->stats().monthlyTotal, 4269.61);
        // Setting the context must lead to one load, not one for each property that is
        // initialised.
        QCOMPARE(f.state->loadCount(), 1);
        // The suppliers of the filter, by name, after "Tous les fournisseurs".
        QTRY_COMPARE(f.state->supplierItems().size(), 12); // the archived one left out
        QCOMPARE(f.state->supplierItems().at(0).toMap().value(u"label"_s), u"Tous les fournisseurs"_s);
        QCOMPARE(f.state->supplierItems().at(1).toMap().value(u"label"_s), u"Ardenne Télécom SA"_s);
        QVERIFY(f.state->supplierSearchable()); // eleven: more than eight suppliers search
        // The supplier list has its own request, separate from the charges; the page size of 1000
        // is the one the multi-page supplier test keys its fault on.
        const RecordedRequest suppliers = m_backend.requestsTo(u"GET"_s, u"/api/mobile/suppliers"_s).first();
        QCOMPARE(suppliers.queryValue(u"archived"), u"0"_s);
        QCOMPARE(suppliers.queryValue(u"per_page"), u"1000"_s);
    }

    void filtersGoToThePageOneQuery_data()
    {
        // The first column selects a branch in the test below. A new row needs its own branch
        // there, because any unmatched key ends in `setPerPage(50)`.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("query");
        // Tab 0 is no category and the others follow the category table, so tab 2 is the table's
        // second entry, `insurance`.
        QTest::newRow("category tab 2") << u"tab"_s << u"category=insurance&sort=created_at&sortOrder=desc&page=1&per_page=25"_s;
        QTest::newRow("status") << u"status"_s << u"status=paused&sort=created_at&sortOrder=desc&page=1&per_page=25"_s;
        QTest::newRow("frequency") << u"frequency"_s << u"frequency=yearly&sort=created_at&sortOrder=desc&page=1&per_page=25"_s;
        QTest::newRow("supplier") << u"supplier"_s << u"supplier_id=203&sort=created_at&sortOrder=desc&page=1&per_page=25"_s;
        // Id 0 adds no `supplier_id`, but the call still loads, as the page goes from 2 back to 1.
        QTest::newRow("supplier 0 is every supplier") << u"supplier0"_s << u"sort=created_at&sortOrder=desc&page=1&per_page=25"_s;
        QTest::newRow("search trimmed") << u"search"_s << u"search=loyer&sort=created_at&sortOrder=desc&page=1&per_page=25"_s;
        // Trimming leaves nothing, so the parameter is dropped instead of being sent empty.
        QTest::newRow("search of spaces") << u"spaces"_s << u"sort=created_at&sortOrder=desc&page=1&per_page=25"_s;
        QTest::newRow("sort") << u"sort"_s << u"sort=amount&sortOrder=asc&page=1&per_page=25"_s;
        QTest::newRow("per page") << u"perPage"_s << u"sort=created_at&sortOrder=desc&page=1&per_page=50"_s;
    }
    void filtersGoToThePageOneQuery()
    {
        QFETCH(QString, filter);
        QFETCH(QString, query);
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Starting from page 2 makes the return to page 1 visible; from page 1 a filter that
        // forgot to reset the page would pass. The 40 charges leave 40 - 25 = 15 rows here.
        QVERIFY(f.reloaded([&] { f.state->setPage(2); }));
        QCOMPARE(f.state->rowModel()->count(), 15);
        QVERIFY(f.reloaded([&] {
            if (filter == "tab"_L1)
                f.state->selectCategoryTab(2);
            else if (filter == "status"_L1)
                f.state->setStatusFilter(u"paused"_s);
            else if (filter == "frequency"_L1)
                f.state->setFrequencyFilter(u"yearly"_s);
            else if (filter == "supplier"_L1)
                f.state->setSupplierFilter(203);
            else if (filter == "supplier0"_L1)
                f.state->setSupplierFilter(0);
            else if (filter == "search"_L1)
                f.state->setSearch(u"  loyer "_s);
            else if (filter == "spaces"_L1)
                f.state->setSearch(u"   "_s);
            else if (filter == "sort"_L1)
                f.state->setSort(u"amount"_s, true);
            else
                f.state->setPerPage(50);
        }));
        // Without this reset a narrower filter could ask for a page that its results do not reach.
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(lastList().rawQuery, query);
        QVERIFY(!f.state->loading()); // a filter keeps the rows until its answer
    }

    void categoryTab()
    {
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Tab 11 is the last one: eleven categories follow tab 0. The tab index is read back as
        // well, so the mapping is checked in both directions.
        QVERIFY(f.reloaded([&] { f.state->selectCategoryTab(11); }));
        QCOMPARE(f.state->category(), u"other"_s);
        QCOMPARE(f.state->categoryTab(), 11);
        QVERIFY(f.reloaded([&] { f.state->selectCategoryTab(0); }));
        QCOMPARE(f.state->categoryTab(), 0);
    }

    void pagination_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("shown");
        QTest::newRow("25") << 25 << false;
        QTest::newRow("26") << 26 << true;
    }
    void pagination()
    {
        QFETCH(int, total);
        QFETCH(bool, shown);
        // Both cases carry 25 rows: for 26 the answer holds min(26, 25) = 25 rows and a last page
        // of 2. Only the totals can tell them apart, so the pagination cannot be decided from the
        // row count.
        m_backend.setFault(u"GET"_s, kChargesPath, Fault::json(200, fcPageAnswer(std::min(total, 25), total, 1, total > 25 ? 2 : 1)));
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->showPagination(), shown);
    }

    void reloadPastTheLastPageLoadsTheLastPage()
    {
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.reloaded([&] { f.state->setPage(2); }));
        // Page 2 now answers nothing: its only row went; the backend says there is one page.
        m_backend.setFault(u"GET"_s, kChargesPath, Fault { .status = 200, .body = QJsonDocument(fcPageAnswer(0, 25, 2, 1)).toJson(), .times = 1 });
        // The spy must exist before the load starts. The empty answer is used once, so the
        // follow-up request for page 1 reaches the backend's own data and brings 25 rows. One
        // `loaded` signal is awaited, and by then the page must already have been corrected.
        QSignalSpy loaded(f.state.get(), &FixedChargesPageState::loaded);
        f.state->load(false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(lastList().queryValue(u"page"), u"1"_s);
        QCOMPARE(f.state->rowModel()->count(), 25);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The three rows cover where the text comes from: the body of an error status, the app's
        // own text when the body cannot be parsed, and the body of a 200 whose `success` is false.
        QTest::newRow("500 with a message") << 500 << QByteArray(R"({"message":"Serveur en maintenance"})") << u"Serveur en maintenance"_s;
        QTest::newRow("malformed") << 200 << QByteArray("{not json") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // Sent as raw bytes because one of the bodies is deliberately not valid JSON.
        m_backend.setFault(u"GET"_s, kChargesPath, Fault::raw(status, body));
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->unavailable());
        QCOMPARE(f.state->error(), message);
        // These failures belong to the page alone; the session must survive them, unlike a 401.
        QVERIFY(f.session.state() == SessionState::signedIn);
        m_backend.clearFaults();
        QSignalSpy loaded(f.state.get(), &FixedChargesPageState::loaded);
        // The next two checks run before the event loop can deliver an answer, so `retry()` itself
        // must clear the error and show loading at once.
        f.state->retry();
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->rowModel()->count(), 25);
    }

    void timeOutGivesTheFallback()
    {
        // The answer comes later than the 300 ms limit given to the fixture. No server message
        // exists then, so the page's own text is expected.
        m_backend.setFault(u"GET"_s, kChargesPath, Fault::delay(TestLimits::beyond(300ms)));
        ChargesPageFixture f(m_backend, prefsPath(), 300ms);
        QVERIFY(f.start());
        QCOMPARE(f.state->error(), u"Impossible de charger les charges fixes."_s);
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, kChargesPath, Fault::unauthorized());
        ChargesPageFixture f(m_backend, prefsPath());
        // Waits on the session and not on `loaded`: the page stays in its loading state and shows
        // no error while the user is signed out.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->loading());
    }

    void notFoundTurnsWebOnly()
    {
        // A 404 on the list is read as the feature being absent from the backend, so its message
        // is not shown as an error.
        m_backend.setFault(u"GET"_s, kChargesPath, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->unavailable());
        QVERIFY(f.state->writeDisabled());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->rowModel()->count(), 0);
        // Every write shows the web-only toast and opens nothing.
        const QString webOnly = kFcWebOnly();
        f.state->requestCreate();
        QCOMPARE(fcPageLastToast(), u"Nouvelle charge : "_s + webOnly + u"."_s);
        f.state->requestDetect();
        QCOMPARE(fcPageLastToast(), u"Détecter automatiquement : "_s + webOnly + u"."_s);
        // No charge is loaded at this point, yet the toast appears: the web-only check does not
        // depend on finding the charge.
        f.state->requestDelete(1);
        QCOMPARE(fcPageLastToast(), u"Supprimer la charge : "_s + webOnly + u"."_s);
        QCOMPARE(m_dialogs.opened, 0);
        f.state->openWeb();
        QCOMPARE(f.opener.opened.last().toString(), fcWebPageUrl());
        // The next load that succeeds leaves the mode.
        m_backend.clearFaults();
        QSignalSpy loaded(f.state.get(), &FixedChargesPageState::loaded);
        f.state->retry();
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->unavailable());
    }

    void supplierListReadsEveryPage()
    {
        // 1,000 suppliers on page 1 and one more on page 2.
        QJsonArray first;
        // The number is padded to four digits, as in "Fournisseur 0001", and the ids run from 5001
        // to 6000, clear of 9999.
        for (int i = 1; i <= 1000; ++i)
            first.append(QJsonObject { { u"id"_s, 5000 + i }, { u"company"_s, u"Fournisseur %1"_s.arg(i, 4, 10, QLatin1Char('0')) } });
        // Limited to one use, because a fault keyed on the page size alone could also catch the
        // request for page 2.
        m_backend.setFault(u"GET"_s, u"/api/mobile/suppliers"_s,
            Fault { .status = 200,
                .body = QJsonDocument(
                    QJsonObject { { u"data"_s, first },
                        { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 2 }, { u"per_page"_s, 1000 }, { u"total"_s, 1001 } } } })
                            .toJson(),
                .times = 1,
                .queryKey = u"per_page"_s,
                .queryValue = u"1000"_s });
        // The lower-case name tests the sorting: by plain character codes "F" comes before "a",
        // which would put this supplier last instead of first.
        m_backend.setFault(u"GET"_s, u"/api/mobile/suppliers"_s,
            Fault { .status = 200,
                .body = QJsonDocument(
                    QJsonObject { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 9999 }, { u"company"_s, u"aaa Dernier"_s } } } },
                        { u"meta"_s, QJsonObject { { u"current_page"_s, 2 }, { u"last_page"_s, 2 }, { u"per_page"_s, 1000 }, { u"total"_s, 1001 } } } })
                            .toJson(),
                .queryKey = u"page"_s,
                .queryValue = u"2"_s });
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // `loaded` concerns the charges, so the supplier list needs its own wait, until both pages
        // are joined: 1000 + 1 = 1001.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->suppliers().size(), 1001, 10000);
        QVERIFY(f.state->supplierSearchable());
        // Sorted by the lower-cased name: "aaa Dernier" first.
        QCOMPARE(f.state->suppliers().first().id, 9999);
    }

    void deletion()
    {
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Kept as a copy, since the reload after the deletion replaces the feed. The same charge
        // serves all four attempts because the first three leave it in place.
        const FixedCharge victim = f.state->feed().charges.first();
        // Cancelled: nothing sent.
        m_dialogs.answer = false;
        await(f.state->deleteTask(victim));
        QCOMPARE(m_dialogs.confirmMessage, victim.name + u"\nCette action est irréversible."_s);
        QVERIFY(m_backend.requestsTo(u"DELETE"_s, kChargesPath + u"/"_s + QString::number(victim.id)).isEmpty());
        // Refused in a 200: the message as an error, the row stays, no reload.
        m_dialogs.answer = true;
        m_backend.setFault(
            u"DELETE"_s, kChargesPath + u"/"_s + QString::number(victim.id), Fault::raw(200, R"({"success":false,"message":"Charge liée à un paiement"})"));
        // Clears the list requests of the first load, so that the later check for no GET sees only
        // what the refused deletion caused.
        m_backend.clearRequests();
        await(f.state->deleteTask(victim));
        QCOMPARE(fcPageLastToast(), u"Charge liée à un paiement"_s);
        QCOMPARE(lastToastEntry().type, int(ZvToasts::Error));
        QVERIFY(m_backend.requestsTo(u"GET"_s, kChargesPath).isEmpty());
        // A server error: its message.
        m_backend.setFault(u"DELETE"_s, kChargesPath + u"/"_s + QString::number(victim.id), Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        await(f.state->deleteTask(victim));
        QCOMPARE(fcPageLastToast(), u"Panne"_s);
        // Confirmed: the server's message, then a reload of the same page.
        m_backend.clearFaults();
        // Created before the task, as the reload may end before the test gets to its wait. The
        // total then drops from 40 to 39, a figure that comes from the backend's new answer.
        QSignalSpy loaded(f.state.get(), &FixedChargesPageState::loaded);
        await(f.state->deleteTask(victim));
        QCOMPARE(fcPageLastToast(), u"Charge fixe supprimée."_s);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->total(), 39);
    }

    void deleteUnauthorizedExpires()
    {
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const FixedCharge victim = f.state->feed().charges.first();
        m_dialogs.answer = true;
        m_backend.setFault(u"DELETE"_s, kChargesPath + u"/"_s + QString::number(victim.id), Fault::unauthorized());
        // A 401 on a write ends the session just as one on a load does. The sign-out is polled for
        // because it need not be complete when the task returns.
        await(f.state->deleteTask(victim));
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }

    void formAndDetectionFlows()
    {
        ChargesPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The form saved: a reload of the same page and filters.
        m_dialogs.answer = true;
        QSignalSpy loaded(f.state.get(), &FixedChargesPageState::loaded);
        // The answer `true` stands for a saved form. Editing passes the charge to the dialog; the
        // create case below must not, and that is how the two uses of the form are told apart.
        await(f.state->editTask(f.state->feed().charges.first()));
        QVERIFY(m_dialogs.modalProperties.contains(u"charge"_s));
        QVERIFY(loaded.wait(10000));
        // Closed without saving: no reload.
        m_dialogs.answer = QVariant();
        // Drops the GETs of the earlier loads, so the empty list below proves that closing the
        // form asked for nothing.
        m_backend.clearRequests();
        await(f.state->createTask(std::nullopt));
        QVERIFY(!m_dialogs.modalProperties.contains(u"charge"_s));
        QVERIFY(m_backend.requestsTo(u"GET"_s, kChargesPath).isEmpty());
        // A detection closed without a choice opens no form.
        m_dialogs.opened = 0;
        // The answer is still the invalid variant set above, which stands for closing the
        // detection dialog; the single opening is that dialog.
        await(f.state->detectTask());
        QCOMPARE(m_dialogs.opened, 1);
        // A chosen suggestion opens the create form with it.
        FixedChargeSuggestion chosen;
        chosen.name = u"Ardenne Télécom"_s;
        m_dialogs.answer = QVariant::fromValue(chosen);
        m_dialogs.opened = 0;
        QSignalSpy form(f.state.get(), &FixedChargesPageState::formRequested);
        await(f.state->detectTask());
        // One opening for the detection and one for the form. The preset answer serves both
        // dialogs, so the form receives the suggestion as its result too.
        QCOMPARE(m_dialogs.opened, 2);
        QCOMPARE(form.count(), 1);
        QCOMPARE(form.first().at(1).value<FixedChargeSuggestion>().name, u"Ardenne Télécom"_s);
        QCOMPARE(m_dialogs.modalProperties.value(u"suggestion"_s).value<FixedChargeSuggestion>().name, u"Ardenne Télécom"_s);
    }

    void openCreateOpensTheFormOnce()
    {
        ChargesPageFixture f(m_backend, prefsPath());
        // Set while the first load is still under way; the form is asked for once that load has
        // ended. The retry below proves that the request is used up and a later load does not open
        // the form again.
        f.state->setOpenCreate(true);
        QSignalSpy form(f.state.get(), &FixedChargesPageState::formRequested);
        QVERIFY(f.start());
        QTRY_COMPARE(form.count(), 1);
        QSignalSpy loaded(f.state.get(), &FixedChargesPageState::loaded);
        f.state->retry();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(form.count(), 1);
    }

    void cardTexts()
    {
        // With neither supplier nor day set, the line has a placeholder for the supplier but
        // leaves the day out entirely, separator included.
        FixedCharge bare;
        bare.frequency = u"quarterly"_s;
        QCOMPARE(FixedChargesPageState::cardLine(QVariant::fromValue(bare)), u"Sans fournisseur · Trimestriel"_s);
        FixedCharge full = bare;
        full.supplier = FixedChargeSupplier { 3, u"Ardenne Télécom"_s, std::nullopt };
        full.dayOfMonth = 12;
        QCOMPARE(FixedChargesPageState::cardLine(QVariant::fromValue(full)), u"Ardenne Télécom · Trimestriel · Jour 12"_s);
        // A single word gives its first two letters in capitals; a one-letter name gives just that
        // letter and must not read past its end.
        QCOMPARE(FixedChargesPageState::initials(u"a"_s), u"A"_s);
        QCOMPARE(FixedChargesPageState::initials(u"ardenne"_s), u"AR"_s);
    }
};

ORVANTIS_TEST_MAIN(TestFixedChargesPage)
#include "tst_fixed_charges_page.moc"
