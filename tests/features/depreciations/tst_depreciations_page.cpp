// The depreciations page's state against the stand-in: the first load and its exact query, the failures (401, 404,
// 500, malformed, time-out, a refusal in a 200) with retry and the previous counters kept, the filters sent and the
// year applied here, 25/26 paging, the documents the wizard hides (from an unfiltered list), "/depreciations/create"
// opening the wizard once, the detection's prefill and the detail's reload.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/depreciations/depreciations_page_state.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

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

// Also the start of the address of the other calls on assets; lastList() looks up only the GET
// requests sent to exactly this path.
const QString kAssetsPath = u"/api/mobile/depreciations"_s;

// Unlike a fixture that waits to be opened, this one gives the context in its constructor, so the
// first load is already under way when it returns. A fault meant for that load must be set before
// the fixture is built.
struct AssetsPageFixture : PageFixture<DepreciationsPageState> {
    // The limit is the time a request may take. Only the time-out test shortens it.
    AssetsPageFixture(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds limit = TestLimits::generous)
        : PageFixture(backend, prefsPath, limit)
    {
        state->setContext(&context); // the first load starts
    }
    /** Waits for the first load. */
    bool start()
    {
        // The spy is created after the load has begun. That works as long as nothing runs the
        // event loop between the constructor and this call, because the answer can only be
        // delivered there.
        QSignalSpy loaded(state.get(), &DepreciationsPageState::loaded);
        return loaded.wait(10000);
    }
    // Runs the change and waits for the load it causes. It returns true for a failed load too,
    // since `loaded` marks the end and not the success.
    bool reloaded(const std::function<void()>& change) { return settle(&DepreciationsPageState::loaded, change); }
};

/** `count` assets acquired in 2025 (every fourth without a date), with or without a source document. */
QJsonObject depPageAnswer(int count)
{
    QJsonArray rows;
    for (int i = 1; i <= count; ++i) {
        QJsonObject row { { u"id"_s, i }, { u"name"_s, u"Bien %1"_s.arg(i) }, { u"acquisition_cost"_s, 100 * i }, { u"status"_s, u"active"_s } };
        // Rows 4, 8, 12 and so on get no date; the others get a month from 01 to 12, padded to two
        // digits. With 30 rows, 7 are undated and 23 belong to 2025.
        if (i % 4 != 0)
            row.insert(u"acquisition_date"_s, u"2025-%1-10"_s.arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
        rows.append(row);
    }
    return { { u"depreciations"_s, rows }, { u"stats"_s, QJsonObject { { u"total_assets"_s, 1000 }, { u"active_count"_s, count } } } };
}

} // namespace

// The tests drive the page's state without a screen. Modal dialogs are answered by m_dialogs, what
// was asked of the server is read from the recorded requests, and the end of each load is seen
// through the `loaded` signal.
class TestDepreciationsPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Stands in for the user: `answer` is what a dialog returns, and `modalProperties` keeps what
    // the dialog was opened with.
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // There must have been at least one list request since the last clearRequests(), as last()
    // needs an entry.
    RecordedRequest lastList() { return m_backend.requestsTo(u"GET"_s, kAssetsPath).last(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // Keeps an answer set in one test from replying to a dialog in the next.
        m_dialogs.reset();
    }

    void firstLoad()
    {
        AssetsPageFixture f(m_backend, prefsPath());
        // Watches the model while the load fills it and turns any broken model rule, such as rows
        // added without the matching signals, into a test failure. So it is attached before the
        // answer arrives.
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        // Without filters nothing is added to the address: paging and the year never reach the
        // server.
        QCOMPARE(lastList().rawQuery, QString());
        QCOMPARE(f.state->total(), 30);
        // The 30 assets are all held, but the model shows one page of them, 25 by default.
        QCOMPARE(f.state->rowModel()->count(), 25);
        QCOMPARE(f.state->stats().totalAssets, 337761.5);
        QCOMPARE(f.state->currency(), u"€"_s);
        // Goes up by one with a successful load, which is what makes the rows play their entrance
        // again.
        QCOMPARE(f.state->revealGeneration(), 1);
        QVERIFY(!f.state->filtered());
        // Only active or completed assets hide their purchase: the cancelled asset's purchase (18) is one of them
        // through the active laptop, the draft or cancelled ones alone do not count.
        const QSet<qint64> hidden = f.state->depreciatedDocIds();
        QCOMPARE(hidden, QSet<qint64>({ 18, 19, 21, 24 }));
    }

    void filtersAndQuery_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("query");
        QTest::newRow("status") << u"status"_s << u"status=active"_s;
        QTest::newRow("category") << u"category"_s << u"category=vehicle"_s;
        QTest::newRow("search trimmed") << u"search"_s << u"search=portable"_s;
        // Spaces alone give an empty query, the same as no search at all, although a load is still
        // made.
        QTest::newRow("search of spaces") << u"spaces"_s << QString();
    }
    void filtersAndQuery()
    {
        QFETCH(QString, filter);
        QFETCH(QString, query);
        AssetsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Moves off page 1 first; otherwise the later check that a filter goes back to page 1
        // would prove nothing.
        f.state->setPage(2);
        QVERIFY(f.reloaded([&] {
            if (filter == "status"_L1)
                f.state->setStatusFilter(u"active"_s);
            else if (filter == "category"_L1)
                f.state->setCategoryFilter(u"vehicle"_s);
            else if (filter == "search"_L1)
                f.state->setSearch(u"  portable "_s);
            else
                f.state->setSearch(u"   "_s);
        }));
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(lastList().rawQuery, query);
        QVERIFY(f.state->filtered()); // spaces count as a filter: no invitation to create
    }

    void yearFilterStaysHere()
    {
        // A fixed answer of 30 assets, so the counts below can be worked out: 23 dated in 2025 and
        // 7 without a date.
        m_backend.setFault(u"GET"_s, kAssetsPath, Fault::json(200, depPageAnswer(30)));
        AssetsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Cleared after the first load, so the last check can show that the changes made here send
        // no request.
        m_backend.clearRequests();
        f.state->setPage(2);
        // Page 2 holds what is left after the first 25: 30 - 25 = 5.
        QCOMPARE(f.state->rowModel()->count(), 5);
        f.state->setYearFilter(2025);
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->total(), 23); // the undated ones left out
        QVERIFY(f.state->filtered());
        f.state->setYearFilter(2019);
        QCOMPARE(f.state->total(), 0);
        // An empty variant takes the year filter away and brings the undated assets back.
        f.state->setYearFilter(QVariant());
        QCOMPARE(f.state->total(), 30);
        f.state->setPerPage(50);
        QCOMPARE(f.state->rowModel()->count(), 30);
        // Year, page and page size all work on the list already held.
        QVERIFY(m_backend.requestsTo(u"GET"_s, kAssetsPath).isEmpty());
    }

    // "from" is the first index shown and "to" the one after the last, so 0 to 25 is a full page
    // of 25.
    void pageSpans_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("25 on one page") << 25 << 1 << 25 << 0 << 25;
        QTest::newRow("26, page 2") << 26 << 2 << 25 << 25 << 26;
        // Page 5 would begin at index 100; both ends are held to the count of 26, which gives an
        // empty span instead of one outside the list.
        QTest::newRow("past the end") << 26 << 5 << 25 << 26 << 26;
        // Page 0 is treated as the first page, so the start never becomes negative.
        QTest::newRow("page 0") << 10 << 0 << 25 << 0 << 10;
    }
    void pageSpans()
    {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(int, perPage);
        QFETCH(int, from);
        QFETCH(int, to);
        // Needs no context: the span follows from the page, the page size and the count alone.
        DepreciationsPageState state;
        state.setPerPage(perPage);
        state.setPage(page);
        const auto span = state.pageSlice(count);
        QCOMPARE(int(span.first), from);
        QCOMPARE(int(span.second), to);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("500") << 500 << QByteArray(R"({"message":"Serveur en maintenance"})") << u"Serveur en maintenance"_s;
        QTest::newRow("404") << 404 << QByteArray(R"({"message":"Introuvable"})") << u"Introuvable"_s;
        QTest::newRow("malformed") << 200 << QByteArray("{x") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        AssetsPageFixture f(m_backend, prefsPath());
        // A good load comes first, so there are counters for the failed one to keep.
        QVERIFY(f.start());
        m_backend.setFault(u"GET"_s, kAssetsPath, Fault::raw(status, body));
        // Any filter would do: the change is only a way to start a second load, which meets the
        // fault.
        QVERIFY(f.reloaded([&] { f.state->setStatusFilter(u"active"_s); }));
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        QCOMPARE(f.state->stats().totalAssets, 337761.5); // the previous counters stay
        m_backend.clearFaults();
        QSignalSpy loaded(f.state.get(), &DepreciationsPageState::loaded);
        f.state->retry();
        // Checked straight after retry(), before an answer can arrive.
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->hasError());
    }

    void timeOutGivesTheFallback()
    {
        // The answer is held back for longer than the 300 ms the fixture allows. No server text
        // ever arrives, so the page shows its own message.
        m_backend.setFault(u"GET"_s, kAssetsPath, Fault::delay(TestLimits::beyond(300ms)));
        AssetsPageFixture f(m_backend, prefsPath(), 300ms);
        QVERIFY(f.start());
        QCOMPARE(f.state->error(), u"Impossible de charger les amortissements."_s);
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, kAssetsPath, Fault::unauthorized());
        AssetsPageFixture f(m_backend, prefsPath());
        // Waits for the session and not for the load, since the end of the session is what a 401
        // has to bring about.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // No error is put on the page for a 401, as the user is being signed out anyway.
        QVERIFY(!f.state->hasError());
    }

    void wizardHidesEveryDepreciatedPurchase()
    {
        AssetsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // With a category filter the list misses the laptop (purchase 18): the wizard still hides it.
        QVERIFY(f.reloaded([&] { f.state->setCategoryFilter(u"vehicle"_s); }));
        // None of the vehicles listed hides a purchase, so the set taken from the visible list is
        // empty and would be the wrong one to give to the wizard.
        QCOMPARE(f.state->depreciatedDocIds(), QSet<qint64>());
        // Awaited because it has to ask the server again; it must find the same four purchases as
        // the unfiltered first load.
        QCOMPARE(await(f.state->excludedDocIds()), QSet<qint64>({ 18, 19, 21, 24 }));
        QSignalSpy wizard(f.state.get(), &DepreciationsPageState::wizardRequested);
        await(f.state->createTask(std::nullopt));
        QCOMPARE(wizard.count(), 1);
        // The same exclusions are checked twice: in the signal's first argument and in the
        // properties the dialog was opened with.
        QCOMPARE(wizard.first().first().toList().size(), 4);
        QCOMPARE(m_dialogs.modalProperties.value(u"excludedDocIds"_s).toList().size(), 4);
    }

    void createRouteOpensTheWizardOnce()
    {
        // The fault applies to one request only, so the first load fails and the retry gets the
        // normal answer.
        m_backend.setFault(u"GET"_s, kAssetsPath, Fault { .status = 500, .body = R"({"message":"Panne"})", .times = 1 });
        AssetsPageFixture f(m_backend, prefsPath());
        // Set after the load has started but before its answer is handled, which is early enough
        // because the wish is looked at when a load ends.
        f.state->setOpenCreate(true);
        QSignalSpy wizard(f.state.get(), &DepreciationsPageState::wizardRequested);
        QVERIFY(f.start());
        QVERIFY(f.state->hasError()); // not after a failed first load
        QVERIFY(f.reloaded([&] { f.state->retry(); }));
        // Polled, because the wizard may open only some time after the load has ended.
        QTRY_COMPARE(wizard.count(), 1);
        // Two more good loads, by a search and by a retry, must not open the wizard again: the
        // wish is used up the first time.
        QVERIFY(f.reloaded([&] { f.state->setSearch(u"x"_s); }));
        QVERIFY(f.reloaded([&] { f.state->retry(); }));
        QCOMPARE(wizard.count(), 1);
    }

    void savedWizardReloads()
    {
        AssetsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The wizard's dialog answers true, which stands for a saved asset, and the list must then
        // be loaded again.
        m_dialogs.answer = true;
        QSignalSpy loaded(f.state.get(), &DepreciationsPageState::loaded);
        await(f.state->createTask(std::nullopt));
        QVERIFY(loaded.wait(10000));
        // The detail closed without deleting: no reload.
        m_dialogs.answer = QVariant();
        m_backend.clearRequests();
        // An empty answer from the detail means nothing changed, so the list is left as it is.
        await(f.state->detailTask(f.state->rows().first()));
        QVERIFY(m_backend.requestsTo(u"GET"_s, kAssetsPath).isEmpty());
    }

    void detectionPrefillsTheWizard()
    {
        DepreciationSuggestion s;
        s.documentId = 21;
        s.documentNumber = u"HY/2026/1187"_s;
        s.supplier = u"Imprimerie Hayoit"_s;
        s.name = u"Massicot"_s;
        s.acquisitionCost = 1850;
        s.category = u"equipment"_s;
        s.usefulLifeYears = 5;
        const DepreciationPrefill prefill = DepreciationsPageState::prefillOf(s);
        QCOMPARE(prefill.documentLabel, u"HY/2026/1187 · Imprimerie Hayoit"_s);
        QCOMPARE(prefill.documentId, std::optional<qint64>(21));
        // Without a supplier the label is the number alone, with no separator after it.
        s.supplier.reset();
        QCOMPARE(DepreciationsPageState::prefillOf(s).documentLabel, u"HY/2026/1187"_s);

        AssetsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The detection dialog hands back the chosen suggestion, and detectTask() goes on from
        // there to open the wizard with its prefill.
        m_dialogs.answer = QVariant::fromValue(s);
        QSignalSpy wizard(f.state.get(), &DepreciationsPageState::wizardRequested);
        await(f.state->detectTask());
        QCOMPARE(wizard.count(), 1);
        QCOMPARE(wizard.first().at(1).toBool(), true);
    }

    void openDocument()
    {
        AssetsPageFixture f(m_backend, prefsPath());
        // Called without waiting for the first load: the address is made from the id alone.
        f.state->openDocument(18);
        QCOMPARE(f.lastLocation(), u"/documents/purchases/18"_s);
    }

    void documentLookupFailure()
    {
        AssetsPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Only the lookup of document 18 fails; the list has already loaded.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/18"_s, Fault::json(500, QJsonObject {}));
        // Counts the toasts shown from here on, so it must exist before the preview is asked for.
        const ToastsSince before;
        f.state->previewDocument(18);
        QTRY_COMPARE(before.count(), 1);
        // The failed answer has no message in its body, so the toast falls back to a general text
        // with the status.
        QCOMPARE(lastToastMessage(), u"Erreur serveur (500)"_s);
    }
};

ORVANTIS_TEST_MAIN(TestDepreciationsPage)
#include "tst_depreciations_page.moc"
