// The bank synchronisation page's state against the stand-in: the first load (counts, mark-read, pill) and the silent
// reload, the empty page, a 401 at each load step, a failing count, the search's debounce, "Sans pièce jointe" with
// the paging, the chips of the "Pièce jointe" column, unlink, the exports, a late first load, and the toolbar
// button by the keyboard.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/platform/prefs.h"
#include "features/bank/bank_sync_page_state.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/cards/zv_avatar.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The same path strings arm the faults and look up the recorded requests, so a fault and the count
// that checks it cannot drift apart.
const QString kBankPageStatus = u"/api/mobile/bank-sync/status"_s;
// The per-account counts, the total and the lines themselves are all asked on this one path. Tests
// tell them apart by query: unread=1 for a count, per_page=1 for the total, per_page=100 for the
// lines. A fault without a queryKey is set for the path as a whole.
const QString kBankPageLines = u"/api/mobile/bank-sync/transactions"_s;
const QString kBankPageReview = u"/api/mobile/bank-sync/review"_s;
const QString kBankPageMarkRead = u"/api/mobile/bank-sync/mark-read"_s;
const QString kBankPageUnlink = u"/api/mobile/bank-sync/unlink-tx"_s;

/** Five thousand generated lines take long to load on a loaded machine. */
constexpr std::chrono::milliseconds kBankPageLoadLimit = std::chrono::minutes(3);

// Wraps the common page fixture for this state and ties its two waits to the right signals. Since
// the state is left incomplete, a test that builds this fixture sees no request until it calls
// start() itself, which leaves room to set faults, data or a web base URL first.
struct BankPageFixture : PageFixture<BankSyncPageState> {
    BankPageFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        // Made as QML makes it but left incomplete: each test starts its first load itself (start).
        state->classBegin();
        state->setContext(&context);
    }
    // Waits for a whole load (status, counts, lines, review), so it goes with start() and
    // reloadAll(). The action is passed in as a callable so that the wait covers it from its
    // beginning.
    bool settle(const std::function<void()>& action) { return PageFixture::settle(&BankSyncPageState::loaded, action, kBankPageLoadLimit); }
    // Waits for a fetch of the lines alone, as a filter, a search or a retry causes. Waiting with
    // settle() there would look for a signal that belongs to the whole load.
    bool settleLines(const std::function<void()>& action) { return PageFixture::settle(&BankSyncPageState::linesLoaded, action, kBankPageLoadLimit); }
    /** The chips' actions of the row with that id on the current page. */
    QStringList chipActions(qint64 id) const
    {
        const int at = state->rows()->indexOfKey(id);
        QStringList actions;
        if (at < 0)
            return actions;
        for (const QVariant& chip : state->rows()->get(at).toMap().value(u"chips"_s).toList())
            actions.append(chip.toMap().value(u"action"_s).toString());
        return actions;
    }
};

} // namespace

/** The bank synchronisation page's state. */
class TestBankSyncPage : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Number of the last preferences file handed out. It only grows, so no two fixtures share
    // stored settings.
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;
    // The next three hold the data as seeded, read once in initTestCase() and written back by
    // init(). Tests must change copies of them, never the members, or later tests would start from
    // changed data.
    QJsonValue m_lines;
    QJsonValue m_shops;
    QJsonValue m_links;

    // Each call gives a new name (prefs1.ini, then prefs2.ini), so call it once per fixture and
    // keep the result if the same file is needed twice.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    qsizetype count(const QString& method, const QString& path) const { return m_backend.requestsTo(method, path).size(); }
    // Counts only the requests for unread totals. A plain count on this path would mix them with
    // the total and the line pages, which go to the same address.
    qsizetype unreadCounts() const
    {
        qsizetype n = 0;
        for (const RecordedRequest& request : m_backend.requestsTo(u"GET"_s, kBankPageLines))
            n += request.queryValue(u"unread") == u"1"_s ? 1 : 0;
        return n;
    }
    bool m_generated = false;
    QJsonValue m_generatedLines;
    QJsonValue m_generatedShops;
    /** The year of generated lines on three accounts (built once, put back for each test that asks). */
    void useGeneratedLines()
    {
        if (!m_generated) {
            m_generated = true;
            m_backend.data().addGeneratedBankLines();
            m_generatedLines = m_backend.data().value(u"bank_sync_transactions"_s);
            m_generatedShops = m_backend.data().value(u"bank_sync_shops"_s);
        }
        // Needed on every call, the first included only for simplicity: init() has put the small
        // set back before each test. Lines and shops go together because the generated lines
        // belong to accounts that the generated shops describe.
        m_backend.data().setValue(u"bank_sync_transactions"_s, m_generatedLines);
        m_backend.data().setValue(u"bank_sync_shops"_s, m_generatedShops);
    }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Shortens the animations so that the scenes reach their final state quickly and the
        // polling checks stay within their limits.
        TestMotion::setSpeed(TestMotion::fast);
        QVERIFY(m_backend.start() > 0);
        // These copies have to be taken here, before a test has replaced any of the three values.
        m_lines = m_backend.data().value(u"bank_sync_transactions"_s);
        m_shops = m_backend.data().value(u"bank_sync_shops"_s);
        m_links = m_backend.data().value(u"bank_links"_s);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // A fault left by the previous test would otherwise answer this one's first load, and its
        // requests would be added to this one's counts.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_backend.data().setValue(u"bank_sync_transactions"_s, m_lines);
        m_backend.data().setValue(u"bank_sync_shops"_s, m_shops);
        m_backend.data().setValue(u"bank_links"_s, m_links);
        m_dialogs.reset();
        // By default a dialog is accepted. Tests that need a cancel or a picked value set the
        // answer themselves after this, as unlink() and connectFromTheRoute() do.
        m_dialogs.answer = true;
    }

    // ---- the connection ----

    // "connect=1" is the state's to open: without a view, the bank picker opens once, on the turn of the event loop
    // after the context (the page's first frame), and the bank picked there opens its consent.
    void connectFromTheRoute_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::newRow("connect=1") << true;
        QTest::newRow("no flag") << false;
    }
    // Builds the state directly instead of through BankPageFixture, because the automatic start is
    // what is tested: there is no classBegin() and no start(), and setting the context is enough
    // to begin the load.
    void connectFromTheRoute()
    {
        QFETCH(bool, asked);
        QStringList titles;
        // Records the title of each modal in the order of opening. The last-opened properties kept
        // by the answered dialogs could not show that the picker came before the consent.
        const QMetaObject::Connection watch = connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [&titles](ZvOverlayRequest* request) {
            if (const auto* modal = qobject_cast<ZvModalRequest*>(request))
                titles.append(zvTr(modal->title(), modal->textValues())); // as it is drawn
        });
        // The lambda holds a reference to the local list, while the overlays object outlives this
        // test. The guard disconnects it on every way out, including a failed check, before the
        // list is destroyed.
        const auto unwatch = qScopeGuard([watch] { disconnect(watch); });
        // Stands for the row picked in the bank list. Its name and psuTypes must turn up again in
        // the consent's properties, which the last checks compare.
        m_dialogs.answer = QVariantMap { { u"name"_s, u"KBC"_s }, { u"country"_s, u"BE"_s }, { u"psuTypes"_s, QStringList { u"personal"_s } } };
        TestPageContext f(m_backend, prefsPath());
        BankSyncPageState page;
        QSignalSpy loaded(&page, &BankSyncPageState::loaded);
        // The flag goes in before the context, since the context is what sets the page going.
        page.setConnect(asked);
        page.setContext(&f.context);
        // Nothing may open inside setContext() itself; the picker waits for a later turn of the
        // event loop. The check works because no event has been processed since.
        QCOMPARE(m_dialogs.opened, 0);
        // Without the flag, this wait also gives a wrongly scheduled picker the time to appear
        // before the count is compared with 0.
        QVERIFY(loaded.wait(30000));
        if (!asked) {
            QCOMPARE(m_dialogs.opened, 0);
            return;
        }
        QTRY_COMPARE(titles, (QStringList { u"Connecter une banque"_s, u"Connecter KBC"_s }));
        QCOMPARE(m_dialogs.modalProperties.value(u"aspsp"_s).toString(), u"KBC"_s);
        QCOMPARE(m_dialogs.modalProperties.value(u"psuTypes"_s).toStringList(), QStringList { u"personal"_s });
        // The flag has been used up, so the same page does not open the picker a second time.
        QVERIFY(!page.connect());
    }

    // A reconnection's consent goes straight to its bank; once the bank is linked the page loads again.
    void linkedBankLoadsThePageAgain()
    {
        // The dialog answer is the plain true set by init(), which here means that the consent
        // ended with the bank linked.
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        const qsizetype before = count(u"GET"_s, kBankPageStatus);
        QSignalSpy loaded(f.state.get(), &BankSyncPageState::loaded);
        // Bank, country and customer types are already known for a reconnection, so the picker has
        // nothing to ask. The single opened dialog checked below shows that it was skipped.
        f.state->openConnect(u"KBC"_s, u"BE"_s, { u"business"_s }, true);
        QVERIFY(loaded.wait(30000));
        // Exactly one more status request: the page loads again once, not once per dialog step.
        QCOMPARE(count(u"GET"_s, kBankPageStatus), before + 1);
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.modalProperties.value(u"aspsp"_s).toString(), u"KBC"_s);
    }

    // ---- loads ----

    void firstLoadCountsMarksReadAndShowsThePill()
    {
        BankPageFixture f(m_backend, prefsPath());
        // Checks the model's signals and indexes while the rows are filled and reports an error as
        // a failure of this test. It is declared after the fixture so that it goes away before the
        // model it watches.
        QAbstractItemModelTester tester(f.state->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The state counts as loading before start() has run, so a page drawn in between shows its
        // loading look and not an empty table.
        QVERIFY(f.state->loading());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(count(u"GET"_s, kBankPageStatus), 1);
        QCOMPARE(unreadCounts(), 2); // one per account
        QCOMPARE(count(u"GET"_s, kBankPageReview), 1);
        QTRY_COMPARE(count(u"POST"_s, kBankPageMarkRead), 1);
        // The count is the one read before mark-read was sent. If it were taken again afterwards,
        // the pill would vanish at the moment the user opens the page.
        QCOMPARE(f.state->newCount(), 3);
        QCOMPARE(f.state->transactionCount(), 13);
        QCOMPARE(f.state->total(), 13);
        QCOMPARE(f.state->rows()->count(), 13);
        const QVariantList tabs = f.state->accounts();
        QCOMPARE(tabs.size(), 2);
        // The tabs' own unread figures must add up to the pill's 3, so both come from the same
        // per-account counts.
        int unread = 0;
        for (const QVariant& tab : tabs)
            unread += tab.toMap().value(u"unread"_s).toInt();
        QCOMPARE(unread, 3);

        // "Actualiser": no counts, no mark-read, the pill as the first load left it.
        m_backend.clearRequests();
        QVERIFY(f.settle([&] { f.state->reloadAll(); }));
        QVERIFY(!f.state->loading());
        // Asking for the counts again after mark-read could answer 0 and would wipe the pill, so a
        // silent reload leaves them out and newCount() stays at 3.
        QCOMPARE(unreadCounts(), 0);
        QCOMPARE(count(u"POST"_s, kBankPageMarkRead), 0);
        QCOMPARE(f.state->newCount(), 3);
    }

    // Turns each seeded line into a read one and loads the page. Neither the two per-account
    // counts nor mark-read may then be sent, which spares three requests on an ordinary visit.
    void nothingNewMeansNoCountsNoMarkRead()
    {
        QJsonArray lines;
        for (const QJsonValue& value : m_lines.toArray()) {
            QJsonObject line = value.toObject();
            // Inserting under an existing key replaces its value. The loop works on copies, so
            // m_lines keeps its unread lines for the tests that follow.
            line.insert(u"is_read"_s, true);
            lines.append(line);
        }
        m_backend.data().setValue(u"bank_sync_transactions"_s, lines);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QCOMPARE(unreadCounts(), 0);
        QCOMPARE(count(u"POST"_s, kBankPageMarkRead), 0);
        QCOMPARE(f.state->newCount(), 0);
    }

    void emptyPage_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("linked") << true;
        QTest::newRow("not linked") << false;
    }
    // A linked connection without accounts and no connection at all both give an empty page, but
    // linked() has to keep them apart.
    void emptyPage()
    {
        QFETCH(bool, linked);
        m_backend.setFault(u"GET"_s, kBankPageStatus, Fault::json(200, QJsonObject { { u"linked"_s, linked }, { u"accounts"_s, QJsonArray() } }));
        // No query key is set, so the total and the line pages get the same empty answer. It still
        // names page 1 as the last one.
        m_backend.setFault(
            u"GET"_s, kBankPageLines, Fault::json(200, QJsonObject { { u"transactions"_s, QJsonArray() }, { u"last"_s, 1 }, { u"total"_s, 0 } }));
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QVERIFY(f.state->hasStatus());
        QCOMPARE(f.state->linked(), linked);
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->transactionCount(), 0);
        QVERIFY(f.state->accounts().isEmpty());
        // Without an account there is no balance to show, so the text is empty and not a zero
        // amount.
        QCOMPARE(f.state->balanceTotalText(), QString());
    }

    void unauthorisedAtEachStepExpiresTheSession_data()
    {
        QTest::addColumn<QString>("step"); // "status", "count", "total", "lines", "review"
        QTest::newRow("status") << u"status"_s;
        QTest::newRow("per-account count") << u"count"_s;
        QTest::newRow("total") << u"total"_s;
        QTest::newRow("lines") << u"lines"_s;
        QTest::newRow("review") << u"review"_s;
    }
    // Each row lets the load get as far as one step and answers 401 there. Whatever the step, the
    // outcome must be the same: the session leaves signedIn and the page reports no error of its
    // own.
    void unauthorisedAtEachStepExpiresTheSession()
    {
        QFETCH(QString, step);
        Fault unauthorized = Fault::unauthorized();
        if (step == u"status"_s) {
            m_backend.setFault(u"GET"_s, kBankPageStatus, unauthorized);
        } else if (step == u"count"_s) {
            // Narrows the fault to the counts. Without the key the 401 could hit another request
            // on the same path, and the row would no longer test the step it names.
            unauthorized.queryKey = u"unread"_s;
            unauthorized.queryValue = u"1"_s;
            m_backend.setFault(u"GET"_s, kBankPageLines, unauthorized);
        } else if (step == u"total"_s) {
            // The total is asked with a page size of 1, because only the number in the answer
            // matters, not the line that comes with it.
            unauthorized.queryKey = u"per_page"_s;
            unauthorized.queryValue = u"1"_s;
            m_backend.setFault(u"GET"_s, kBankPageLines, unauthorized);
        } else if (step == u"lines"_s) {
            // The lines are read 100 at a time, so this value picks the real pages and leaves the
            // total alone.
            unauthorized.queryKey = u"per_page"_s;
            unauthorized.queryValue = u"100"_s;
            m_backend.setFault(u"GET"_s, kBankPageLines, unauthorized);
        } else {
            m_backend.setFault(u"GET"_s, kBankPageReview, unauthorized);
        }
        BankPageFixture f(m_backend, prefsPath());
        // Makes sure that the session was valid before the load. Otherwise the wait below would
        // succeed at once and prove nothing.
        QVERIFY((f.session.state() == SessionState::signedIn));
        // Started without settle(): what this test waits for is the change of session, not the end
        // of the load.
        f.state->start();
        QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 10000);
        QVERIFY(!f.state->hasError()); // no error card: the router leaves the page
    }

    // A count is a side figure, yet its failure fails the whole load, with the server's message as
    // the page's error. Unlike a 401, a 500 leaves the user signed in.
    void failingCountFailsTheLoad()
    {
        Fault failure = Fault::json(500, QJsonObject { { u"message"_s, u"Comptage impossible"_s } });
        failure.queryKey = u"unread"_s;
        failure.queryValue = u"1"_s;
        m_backend.setFault(u"GET"_s, kBankPageLines, failure);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), u"Comptage impossible"_s);
        QVERIFY(!f.state->loading());
        QVERIFY((f.session.state() == SessionState::signedIn));
    }

    void laterReloadWinsOverASlowFirstLoad()
    {
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        m_backend.clearRequests();
        // A new first load whose status answers late, saying nothing is linked; an "Actualiser" started after it gets the
        // real status at once and its lines late, so the stale answer arrives while the reload still runs.
        Fault slow = Fault::json(200, QJsonObject { { u"linked"_s, false }, { u"accounts"_s, QJsonArray() } });
        // 300 ms is shorter than the 1500 ms put on the lines below, which is what makes the stale
        // status arrive in the middle of the reload.
        slow.delayMs = 300;
        // Used up by the first status request, so the reload's own request gets the real answer.
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kBankPageStatus, slow);
        f.state->start();
        // The single-use fault must have gone to the first load before the reload asks for the
        // status. Without this wait the two requests could swap answers.
        QTRY_COMPARE(count(u"GET"_s, kBankPageStatus), 1);
        Fault slowLines = Fault::delay(1500);
        slowLines.queryKey = u"per_page"_s;
        slowLines.queryValue = u"100"_s;
        m_backend.setFault(u"GET"_s, kBankPageLines, slowLines);
        QVERIFY(f.settle([&] { f.state->reloadAll(); }));
        // Had the stale answer been applied, linked() would be false and accountCount() 0.
        QVERIFY(f.state->linked());
        QCOMPARE(f.state->accountCount(), 2);
        QVERIFY(!f.state->loading());
    }

    // ---- filters and paging ----

    void searchIsDebouncedAndSubmitFetchesAtOnce()
    {
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        m_backend.clearRequests();
        f.state->searchChanged(u"a"_s);
        f.state->searchChanged(u"ab"_s);
        // Three changes in a row, each restarting the delay, give one request for the last text.
        // The trailing space is trimmed, so the request carries "abc" and not "abc ".
        QVERIFY(f.settleLines([&] { f.state->searchChanged(u"abc "_s); }));
        QList<QString> searches;
        for (const RecordedRequest& request : m_backend.requestsTo(u"GET"_s, kBankPageLines))
            searches.append(request.queryValue(u"q"));
        QCOMPARE(searches, QList<QString> { u"abc"_s });
        QCOMPARE(f.state->query(), u"abc"_s);

        // Enter before the delay ends fetches at once; the delayed search then fetches again with the same text.
        m_backend.clearRequests();
        f.state->searchChanged(u"Lemaire"_s);
        // query() already holds the trimmed text when this returns, before any answer has come.
        f.state->submitSearch(u" Lemaire "_s);
        QCOMPARE(f.state->query(), u"Lemaire"_s);
        // The two requests are the immediate one and the delayed one. The count says only that
        // they were received, hence the wait for the answer before the total is read.
        QTRY_COMPARE_WITH_TIMEOUT(count(u"GET"_s, kBankPageLines), 2, 5000);
        QTRY_VERIFY(!f.state->linesLoading());
        QCOMPARE(f.state->total(), 1);
    }

    // Reset clears the search fields and dates but leaves the chosen account and the attachment
    // toggle, which are set outside the filter bar's fields.
    void resetKeepsAccountAndToggle()
    {
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        const QString token = f.state->accounts().at(1).toMap().value(u"token"_s).toString();
        QVERIFY(f.settleLines([&] { f.state->selectAccount(token); }));
        // Not wrapped in settleLines(): the toggle filters the lines already in memory and fetches
        // nothing to wait for.
        f.state->setWithoutAttachment(true);
        QVERIFY(f.settleLines([&] { f.state->setFrom(QDate(2026, 10, 1)); }));
        m_backend.clearRequests();
        QVERIFY(f.settleLines([&] { f.state->resetFilters(); }));
        QCOMPARE(f.state->account(), token);
        QVERIFY(f.state->withoutAttachment());
        QVERIFY(!f.state->from().isValid());
        // The requests were cleared just before the reset, so the first one is the reset's own. It
        // must still name the account while the date has gone.
        const RecordedRequest request = m_backend.requestsTo(u"GET"_s, kBankPageLines).first();
        QCOMPARE(request.queryValue(u"account"), token);
        QCOMPARE(request.queryValue(u"from"), QString());
        // Choosing the selected account again fetches nothing.
        m_backend.clearRequests();
        f.state->selectAccount(token);
        QCOMPARE(count(u"GET"_s, kBankPageLines), 0);
    }

    /**
     * A line fetch that fails: for another account or period the lines and sums of the earlier filters go and the
     * table says why, with a retry that fetches the chosen filters' lines; the same filters again keep their lines and
     * a toast says the fetch failed.
     */
    void failedLineFetch_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("account chip") << u"account"_s;
        QTest::newRow("from date") << u"from"_s;
        QTest::newRow("same filters") << u"same"_s;
    }
    void failedLineFetch()
    {
        QFETCH(QString, change);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        // Without lines to begin with, the total of 0 checked after the failure would prove
        // nothing.
        QVERIFY(f.state->total() > 0);
        QVERIFY(!f.state->hasLinesError());
        const QString shownCredits = f.state->creditsText();
        const QString token = f.state->accounts().at(1).toMap().value(u"token"_s).toString();
        const int shown = f.state->total();
        // Armed only after the first load has succeeded, so that there are shown lines to keep or
        // to drop. It covers every request for lines until it is cleared.
        m_backend.setFault(u"GET"_s, kBankPageLines, Fault::json(500, QJsonObject { { u"message"_s, u"Banque indisponible"_s } }));
        // Counts from here on, so messages of the first load or of an earlier test do not enter
        // the checks.
        const ToastsSince toasts;
        // linesLoaded is also sent for a fetch that fails, so the same wait serves both outcomes.
        QVERIFY(f.settleLines([&] {
            if (change == "account"_L1)
                f.state->selectAccount(token);
            else if (change == "from"_L1)
                f.state->setFrom(QDate(2026, 10, 1));
            else
                f.state->afterChange();
        }));
        if (change == "same"_L1) {
            // The lines shown still match the filters, so dropping them would lose correct data.
            // With another account or date they would be shown under filters they do not belong
            // to.
            QCOMPARE(f.state->total(), shown);
            QCOMPARE(f.state->creditsText(), shownCredits);
            QVERIFY(!f.state->hasLinesError());
            QCOMPARE(toasts.messages(), QStringList { u"Banque indisponible"_s });
            return;
        }
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->rows()->rowCount(), 0);
        // A dash says that the sum is not known. A zero would read as a real result for the chosen
        // period.
        QCOMPARE(f.state->creditsText(), u"—"_s);
        QCOMPARE(f.state->debitsText(), u"—"_s);
        QCOMPARE(f.state->linesError(), u"Banque indisponible"_s);
        QCOMPARE(toasts.count(), 0); // said in the table
        // The table shows the error with its retry, no "no transaction", no count nor pages of lines not read.
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Bank\nBankSyncTable { width: 1200 }"), qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("pageState", QVariant::fromValue(f.state.get()));
        QTRY_VERIFY(findVisibleItem(scene.root(), u"bankSyncLinesError"_s));
        for (const QString& none : { u"bankSyncEmpty"_s, u"bankSyncFooterCount"_s, u"bankSyncPagination"_s })
            QVERIFY2(!findVisibleItem(scene.root(), none), qPrintable(none));
        // The fault has to go before the retry is tapped, or the second fetch would fail like the
        // first. Clearing the requests makes the retry's own the first one recorded.
        m_backend.clearFaults();
        m_backend.clearRequests();
        QVERIFY(f.settleLines([&] { QVERIFY(tapItem(scene.window(), findVisibleItem(scene.root(), u"opsErrorRetry"_s))); }));
        QVERIFY(!f.state->hasLinesError());
        QVERIFY(f.state->creditsText() != u"—"_s);
        // The retry must ask with the filters that were chosen when the fetch failed, not with
        // those of the last successful one.
        const RecordedRequest asked = m_backend.requestsTo(u"GET"_s, kBankPageLines).first();
        if (change == "account"_L1)
            QCOMPARE(asked.queryValue(u"account"), token);
        else
            QCOMPARE(asked.queryValue(u"from"), u"2026-10-01"_s);
    }

    // The filter bar: on a wide window its row fills the twelve-column grid up to the right edge; on a phone "Filtrer"
    // searches for the text in the field at once and "Réinitialiser" empties the field.
    void filterBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1000;
        QTest::newRow("phone") << 360;
    }
    void filterBar()
    {
        QFETCH(int, width);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QmlScene scene(width, 400);
        QVERIFY2(scene.load(u"import QtQuick\nimport Orvantis.Bank\nBankSyncFilters { width: %1; mobile: %2 }"_s.arg(width)
                                .arg(width < 768 ? u"true"_s : u"false"_s)
                                .toUtf8()),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("pageState", QVariant::fromValue(f.state.get()));
        QQuickItem* search = findVisibleItem(scene.root(), u"bankSyncSearch"_s);
        QQuickItem* filter = findVisibleItem(scene.root(), u"bankSyncFilter"_s);
        QQuickItem* reset = findVisibleItem(scene.root(), u"bankSyncReset"_s);
        QVERIFY(search && filter && reset);
        if (width >= 768) {
            // Twelve columns leave eleven gaps of 12, together 132. At a width of 1000 a column is
            // (1000 - 132) / 12, about 72.33. The search field spans six columns and the five gaps
            // between them: 6 × 72.33 + 60 = 494.
            const qreal unit = (width - 132) / 12.0;
            QCOMPARE(search->width(), unit * 6 + 60);
            // Maps the button's right edge into the root item. It must land on the full width,
            // which shows that the columns and gaps add up with no space left over.
            QCOMPARE(reset->mapToItem(scene.root(), QPointF(reset->width(), 0)).x(), qreal(width));
        }
        // Fills the field without a tap on the button, so the text must be read from the field
        // when the button is pressed.
        search->setProperty("text", u"Lemaire"_s);
        m_backend.clearRequests();
        QVERIFY(f.settleLines([&] { QVERIFY(tapItem(scene.window(), filter)); }));
        QCOMPARE(f.state->query(), u"Lemaire"_s);
        QCOMPARE(f.state->total(), 1);
        // All 13 lines come back, so the reset fetched again as well as emptying the field.
        QVERIFY(f.settleLines([&] { QVERIFY(tapItem(scene.window(), reset)); }));
        QCOMPARE(search->property("text").toString(), QString());
        QCOMPARE(f.state->query(), QString());
        QCOMPARE(f.state->total(), 13);
    }

    // A toolbar button is a Tab stop pressed by Space while it can act; loading or inactive, neither Tab, a key nor a
    // click reaches it.
    void toolbarButtonPressable_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("loading");
        QTest::newRow("ready") << true << false;
        QTest::newRow("loading") << true << true;
        QTest::newRow("inactive") << false << false;
    }
    void toolbarButtonPressable()
    {
        QFETCH(bool, active);
        QFETCH(bool, loading);
        const bool pressable = active && !loading;
        QmlScene scene(400, 100);
        QVERIFY2(scene.load(u"import QtQuick\nimport Orvantis.Bank\nItem { id: root; property int clicks: 0\n"
                            "BankToolbarButton { objectName: \"button\"; label: \"Export\"; active: %1; loading: %2; onClicked: root.clicks++ } }"_s
                                .arg(active ? u"true"_s : u"false"_s, loading ? u"true"_s : u"false"_s)
                                .toUtf8()),
            qPrintable(scene.errors().join(u'\n')));
        // Key events and focus need an active window; without this the Tab focus and Space checks
        // below could not work.
        QVERIFY(scene.activate());
        QQuickItem* button = findVisibleItem(scene.root(), u"button"_s);
        QVERIFY(button);
        // Exactly one region may take the pointer and the focus. Two would make two Tab stops of
        // one button.
        const QList<ZvHover*> regions = button->findChildren<ZvHover*>();
        QCOMPARE(regions.size(), 1);
        ZvHover* region = regions.first();
        QCOMPARE(region->activeFocusOnTab(), pressable);
        // The tap is sent in all three cases. tapItem() succeeding says that the event was
        // delivered; the click count tells whether the button accepted it.
        QVERIFY(tapItem(scene.window(), button));
        QCOMPARE(scene.root()->property("clicks").toInt(), pressable ? 1 : 0);
        if (!pressable)
            return;
        // The Tab reason matters: the focus ring is meant for keyboard users, and focusShown() is
        // the proof that this focus counts as one of theirs.
        region->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(region->focusShown());
        QTest::keyClick(&scene.window(), Qt::Key_Space);
        // Two clicks in all: the earlier tap and this Space.
        QTRY_COMPARE(scene.root()->property("clicks").toInt(), 2);
    }

    // The indicator cards show their figures whole at the widths of a window of 800 px and more (beside the sidebar),
    // and a new line's date reads on both sets (at least 4.5:1 against the cards' surface).
    void figuresAndNewDatesRead_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("dark");
        QTest::newRow("800 px window, light") << 486 << 800 << false;
        QTest::newRow("800 px window, dark") << 486 << 800 << true;
        QTest::newRow("1280 px window") << 966 << 1280 << false;
        QTest::newRow("phone") << 358 << 390 << true;
    }
    void figuresAndNewDatesRead()
    {
        QFETCH(int, width);
        QFETCH(int, windowWidth);
        QFETCH(bool, dark);
        QTemporaryDir themeDir;
        Prefs themePrefs(themeDir.filePath(u"theme.ini"_s));
        ZvThemeController theme(&themePrefs);
        ZvTheme::instance()->attach(&theme);
        // The theme object is shared by the whole process while the controller is local. The guard
        // is declared after the controller and so runs before its destruction, leaving no dangling
        // pointer for the next test.
        const auto detach = qScopeGuard([&] { ZvTheme::instance()->attach(nullptr); });
        theme.setModeFromUi(int(dark ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light));
        // The mode must have taken effect before the scene and the surface colour are read, or the
        // contrast would be worked out on the other set.
        QTRY_COMPARE(ZvTheme::instance()->isDark(), dark);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QmlScene scene(windowWidth, 1200);
        QVERIFY2(scene.load(u"import QtQuick\nimport Orvantis.Bank\nColumn { width: %1; spacing: 24\n"
                            "BankSyncStats { objectName: 'stats'; width: %1; windowWidth: %2 }\n BankSyncTable { width: %1 } }"_s.arg(width)
                                .arg(windowWidth)
                                .toUtf8()),
            qPrintable(scene.errors().join(u'\n')));
        // The column itself has no page state; its children, the cards and the table, each take
        // their own.
        for (QQuickItem* part : scene.root()->childItems())
            part->setProperty("pageState", QVariant::fromValue(f.state.get()));
        QTRY_COMPARE(findVisibleItems(scene.root(), u"bankSyncStatValue"_s).size(), 5);
        for (QQuickItem* value : findVisibleItems(scene.root(), u"bankSyncStatValue"_s)) {
            // The text must have been laid out first. At a width of zero, "truncated" would not
            // yet describe what the user sees.
            QTRY_VERIFY(value->width() > 0);
            QVERIFY2(!value->property("truncated").toBool(), qPrintable(value->property("text").toString() + u" is cut"_s));
        }
        const QColor surface = ZvTheme::instance()->surface();
        int newDates = 0;
        QTRY_VERIFY(!findVisibleItems(scene.root(), u"bankLineUnreadDot"_s).isEmpty());
        for (QQuickItem* dot : findVisibleItems(scene.root(), u"bankLineUnreadDot"_s)) {
            // The dot marks a new line, and the date is looked up beside it, under the same
            // parent, so only dates of new lines are measured.
            QQuickItem* date = findItem(dot->parentItem(), u"bankLineDate"_s);
            QVERIFY(date);
            const double a = ZvRemoteImages::luminance(date->property("color").value<QColor>());
            const double b = ZvRemoteImages::luminance(surface);
            // The contrast ratio of WCAG: the lighter luminance plus 0.05 over the darker plus
            // 0.05, which is why the two are sorted first. White on black gives 1.05 / 0.05 = 21;
            // a luminance of 0.18 on white gives 1.05 / 0.23, about 4.57, and just passes.
            const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            QVERIFY2(ratio >= 4.5, qPrintable(u"%1 on %2: %3"_s.arg(date->property("color").value<QColor>().name(), surface.name()).arg(ratio)));
            ++newDates;
        }
        QVERIFY(newDates > 0);
    }

    // A line's "Options" opens the line's menu (its button sits in the menu's trigger holder, not on the menu itself).
    void lineOptionsOpenTheLineMenu()
    {
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        // The menu stays open on a host of the scene's own instead of the answered dialogs' one.
        m_dialogs.detach();
        // A failed check returns from the test, so the reattachment sits in a guard; without it
        // later tests would have no one to answer their dialogs. The scene is declared afterwards
        // and is therefore destroyed, with its own host, before the dialogs come back.
        const auto answeredAgain = qScopeGuard([this] { (void)m_dialogs.attach(); });
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Bank\nItem {\n  width: 1280; height: 900\n"
                            "  property alias pageState: table.pageState\n"
                            "  BankSyncTable { id: table; width: 1200 }\n  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("pageState", QVariant::fromValue(f.state.get()));
        QTRY_VERIFY(!findVisibleItems(scene.root(), u"bankLineOptions"_s).isEmpty());
        QVERIFY(tapItem(scene.window(), findVisibleItems(scene.root(), u"bankLineOptions"_s).first()));
        // A single row is expected, since a line can either receive a piece or lose the ones it
        // has.
        QTRY_COMPARE(findItems(scene.root(), u"menuRow"_s).size(), qsizetype(1));
        const QObject* item = findItems(scene.root(), u"menuRow"_s).first()->property("item").value<QObject*>();
        QVERIFY(item);
        const QString label = item->property("label").toString();
        // Both labels are accepted because the first row's state depends on the seeded lines and
        // their order.
        QVERIFY2(label == u"Lier une pièce"_s || label.startsWith(u"Délier ("_s), qPrintable(label));
    }

    void withoutAttachmentAndPaging()
    {
        useGeneratedLines();
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QCOMPARE(f.state->total(), 5000); // the page cap: 50 pages of 100
        QCOMPARE(f.state->rows()->count(), 25);
        // Needs no wait: pages are cut from the lines already loaded, so the change is done when
        // the call returns.
        f.state->setPage(4);
        QCOMPARE(f.state->page(), 4);
        const QString allCredits = f.state->creditsText();
        f.state->setWithoutAttachment(true);
        // The toggle shortens the list, so page 4 may no longer exist; the state goes back to the
        // first page in the same call.
        QCOMPARE(f.state->page(), 1);
        QVERIFY(f.state->total() < 5000);
        QVERIFY(f.state->creditsText() != allCredits); // the sums follow the visible lines
        // The user's own IBANs are needed to recognise a transfer between own accounts. Such a
        // line needs no piece and must not appear under "Sans pièce jointe".
        const QHash<QString, BankAccount> own = bankOwnIbans(*f.state->status());
        for (const SyncLine& line : f.state->visible())
            QVERIFY(line.hasNoLink() && !line.transfer(own));
        // A fetch that leaves fewer pages (a change of one line refetches without going back to page 1) brings the page
        // back to the last one; a new search starts on page 1.
        f.state->setWithoutAttachment(false);
        QVERIFY(f.settleLines([&] { f.state->submitSearch(u"Renard"_s); }));
        // Rounds up to whole pages of 25: 25 lines give 49 / 25 = 1 page and 26 give 50 / 25 = 2.
        const int pages = int((f.state->total() + 24) / 25);
        // More than one page, or going back to the last page could not be told from going back to
        // page 1. Fewer than 200, so that the page set next lies past the end.
        QVERIFY(pages > 1 && pages < 200);
        f.state->setPage(200);
        QVERIFY(f.settleLines([&] { f.state->afterChange(); }));
        QCOMPARE(f.state->page(), pages);
        f.state->setPage(3);
        QVERIFY(f.settleLines([&] { f.state->submitSearch(u"nobody at all"_s); }));
        QCOMPARE(f.state->total(), 0);
        // An empty result still has a page 1; the page never becomes 0.
        QCOMPARE(f.state->page(), 1);
    }

    // Every cell of a row takes part in the rows' staggered entrance, keyed by the lines' version and the row's place on
    // the page: another page, another page size or new lines play it again.
    void linesEnterStaggered()
    {
        useGeneratedLines();
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Bank\nItem {\n  width: 1280; height: 900\n"
                            "  property alias pageState: table.pageState\n  BankSyncTable { id: table; width: 1200 }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("pageState", QVariant::fromValue(f.state.get()));
        // Collects the cells of the first and the fourth row. The page redraws its rows, so this
        // looks them up again at each call instead of keeping pointers.
        const auto entering = [&] {
            QList<QQuickItem*> cells;
            for (QQuickItem* row :
                findVisibleItems(scene.root(), u"row"_s + QString::number(0)) + findVisibleItems(scene.root(), u"row"_s + QString::number(3)))
                cells += findItems(row, u"opsRevealCell"_s) + findItems(row, u"bankLineActions"_s);
            return cells;
        };
        // Returns false while cells are still missing, which lets QTRY_VERIFY poll until the rows
        // exist. An empty list would otherwise pass the loop without a single comparison.
        const auto keyedBy = [&](int version) {
            const QList<QQuickItem*> cells = entering();
            if (cells.size() < 12) // two rows of six cells and the options
                return false;
            for (QQuickItem* cell : cells) {
                if (cell->property("revealKey").toInt() != version)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(keyedBy(f.state->linesVersion()));
        // The fourth row's cells wait three rows' steps.
        for (QQuickItem* row : findVisibleItems(scene.root(), u"row3"_s)) {
            for (QQuickItem* cell : findItems(row, u"opsRevealCell"_s))
                QCOMPARE(cell->property("revealIndex").toInt(), 3);
        }
        const int before = f.state->linesVersion();
        f.state->setPage(2);
        // The version has to grow for a mere page change too, although no new line was fetched.
        // With an unchanged key the cells would have no reason to play their entrance again.
        QVERIFY(f.state->linesVersion() > before);
        QTRY_VERIFY(keyedBy(f.state->linesVersion()));
        const int paged = f.state->linesVersion();
        f.state->setPerPage(50);
        QVERIFY(f.state->linesVersion() > paged);
        QTRY_VERIFY(keyedBy(f.state->linesVersion()));
    }

    // Measures the work done in memory on the large set. No request is part of the measured block.
    void filteringFiveThousandLines()
    {
        useGeneratedLines();
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QCOMPARE(f.state->total(), 5000);
        bool on = false;
        // The block may run many times. Flipping the flag on each pass makes the toggle a real
        // change every time, so the passes alternate between the filtered and the full list.
        QBENCHMARK
        {
            on = !on;
            f.state->setWithoutAttachment(on); // filters, sums and builds the first page
            f.state->setPage(2);
        }
        m_backend.data().setValue(u"bank_sync_transactions"_s, m_lines);
    }

    // ---- the "Pièce jointe" column ----

    void pieceChips_data()
    {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<QStringList>("actions");
        // An outgoing payment of 100 with 100 still to cover: the plain case that asks for a
        // justification. The other rows change one thing on it at a time.
        const QJsonObject base { { u"id"_s, 1 }, { u"amount"_s, -100.0 }, { u"remaining"_s, 100.0 }, { u"account_token"_s, u"acc_7f3c1e9a52d84b06"_s } };
        // Lays the extra fields over a copy of the base; a key that is already there is replaced,
        // as "remaining" is in the last row.
        const auto with = [&base](const QJsonObject& extra) {
            QJsonObject line = base;
            for (auto it = extra.begin(); it != extra.end(); ++it)
                line.insert(it.key(), it.value());
            return line;
        };
        QTest::newRow("to justify") << base << QStringList { u"justify"_s };
        QTest::newRow("suggested never to justify") << with({ { u"suggested"_s, true } }) << QStringList { u"review"_s };
        QTest::newRow("justified by a reason") << with({ { u"justification"_s, u"Frais bancaires"_s } }) << QStringList { u"justify"_s };
        // The IBAN is written in lower case with spaces on purpose: the comparison with the user's
        // own accounts must not depend on the way a bank writes it.
        QTest::newRow("a transfer to the savings account") << with({ { u"counterpart_iban"_s, u"be68 5390 0754 7034"_s } }) << QStringList { u"treasury"_s };
        // Six attachments give five chips, since the unknown kind "other" gets none. Only the
        // document and the credit can be opened; the other three have an empty action. Nothing
        // remains to cover, so no "justify" chip follows.
        QTest::newRow("attachments of each kind") << with({ { u"remaining"_s, 0.0 },
            { u"attachments"_s,
                QJsonArray { QJsonObject { { u"kind"_s, u"document"_s }, { u"id"_s, 4 } }, QJsonObject { { u"kind"_s, u"credit"_s }, { u"id"_s, 5 } },
                    QJsonObject { { u"kind"_s, u"payment_plan"_s } }, QJsonObject { { u"kind"_s, u"vat_declaration"_s } },
                    QJsonObject { { u"kind"_s, u"offset"_s }, { u"id"_s, 7 }, { u"amount"_s, 50 } }, QJsonObject { { u"kind"_s, u"other"_s } } } } })
                                                  << QStringList { u"document"_s, u"credit"_s, QString(), QString(), QString() };
    }
    void pieceChips()
    {
        QFETCH(QJsonObject, line);
        QFETCH(QStringList, actions);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        const QVariantMap row = f.state->rowOf(SyncLine(line), bankOwnIbans(*f.state->status()));
        QStringList got;
        for (const QVariant& chip : row.value(u"chips"_s).toList())
            got.append(chip.toMap().value(u"action"_s).toString());
        QCOMPARE(got, actions);
        if (line.contains(u"counterpart_iban"_s)) {
            const QVariantMap chip = row.value(u"chips"_s).toList().first().toMap();
            QCOMPARE(chip.value(u"caption"_s).toString(), u"vers Belfius Banque"_s);
            QCOMPARE(row.value(u"tint"_s).toString(), QString()); // a transfer has no amber tint
        }
        if (QLatin1StringView(QTest::currentDataTag()) == "attachments of each kind"_L1) {
            const QVariantList chips = row.value(u"chips"_s).toList();
            QCOMPARE(chips.at(0).toMap().value(u"caption"_s).toString(), u"Document"_s);
            QCOMPARE(chips.at(0).toMap().value(u"label"_s).toString(), u"#4"_s);
            // The fifth chip is the offset: its target's number, then its amount with sign,
            // decimal comma and currency.
            QCOMPARE(chips.at(4).toMap().value(u"label"_s).toString(), u"#7 · +50,00 €"_s);
        }
    }

    void documentChipOpensThePreview_data()
    {
        QTest::addColumn<int>("status"); // 0: the document is there
        QTest::addColumn<QString>("toast");
        QTest::newRow("previewed") << 0 << QString();
        QTest::newRow("gone") << 404 << u"Document introuvable"_s;
        QTest::newRow("401") << 401 << QString();
    }
    void documentChipOpensThePreview()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        const SyncLine line({ { u"id"_s, 1 }, { u"amount"_s, -100.0 }, { u"remaining"_s, 0.0 },
            { u"attachments"_s, QJsonArray { QJsonObject { { u"kind"_s, u"document"_s }, { u"id"_s, 18 }, { u"label"_s, u"HY/2026/1187"_s } } } } });
        const QVariantMap chip = f.state->rowOf(line, bankOwnIbans(*f.state->status())).value(u"chips"_s).toList().first().toMap();
        QCOMPARE(chip.value(u"action"_s).toString(), u"document"_s);
        const QString path = u"/api/mobile/documents/18"_s;
        if (status == 401)
            m_backend.setFault(u"GET"_s, path, Fault::unauthorized());
        else if (status != 0)
            m_backend.setFault(u"GET"_s, path, Fault::json(status, QJsonObject { { u"message"_s, toast } }));
        m_backend.clearRequests();
        const ToastsSince toasts;
        // The checks compare with this starting number, so only a dialog opened by the tap counts.
        const int opened = m_dialogs.opened;
        // Hands back the action and target taken from the chip itself. The request for document 18
        // thus shows that the chip carries the right id.
        f.state->chipTapped(chip.value(u"action"_s).toString(), chip.value(u"targetId"_s).toLongLong());
        QTRY_COMPARE(count(u"GET"_s, path), qsizetype(1));
        if (status == 0) {
            QTRY_COMPARE(m_dialogs.opened, opened + 1); // the document preview
        } else if (status == 401) {
            // An expired session is not reported as a missing document: the session ends and no
            // preview opens.
            QTRY_VERIFY(f.session.state() != SessionState::signedIn);
            QCOMPARE(m_dialogs.opened, opened);
        } else {
            QTRY_COMPARE(toasts.count(), 1);
            QCOMPARE(lastToast(), toast);
            QCOMPARE(m_dialogs.opened, opened);
        }
    }

    void amountsAndCurrencies()
    {
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        const QHash<QString, BankAccount> own = bankOwnIbans(*f.state->status());
        // Another currency is shown by its code, while a line without a currency is read as euros.
        // The sign is written for incoming amounts too.
        QCOMPARE(f.state->rowOf(SyncLine({ { u"amount"_s, 12 }, { u"currency"_s, u"USD"_s } }), own).value(u"amountText"_s).toString(), u"+12,00 USD"_s);
        QCOMPARE(f.state->rowOf(SyncLine({ { u"amount"_s, 12 } }), own).value(u"amountText"_s).toString(), u"+12,00 €"_s);
        QCOMPARE(f.state->rowOf(SyncLine({ { u"amount"_s, -12 } }), own).value(u"amountText"_s).toString(), u"-12,00 €"_s);
    }

    void unlink_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QJsonValue>("answer"); // null: the stand-in's own
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cancelled") << false << QJsonValue() << false << QString();
        QTest::newRow("unlinked") << true << QJsonValue() << true << u"Justification retirée."_s;
        QTest::newRow("refused") << true << QJsonValue(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Déjà rapprochée"_s } }) << false
                                 << u"Déjà rapprochée"_s;
    }
    void unlink()
    {
        QFETCH(bool, confirmed);
        QFETCH(QJsonValue, answer);
        QFETCH(bool, reloads);
        QFETCH(QString, toast);
        if (answer.isObject())
            m_backend.setFault(u"POST"_s, kBankPageUnlink, Fault::json(200, answer));
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        m_backend.clearRequests();
        m_dialogs.answer = confirmed;
        await(f.state->unlinkTask(9001));
        // The question comes before the request: a cancel sends nothing at all.
        QCOMPARE(count(u"POST"_s, kBankPageUnlink), confirmed ? 1 : 0);
        if (!toast.isEmpty())
            QCOMPARE(lastToast(), toast);
        // The reload is polled because it may still be running when the task has ended. Both the
        // lines and the review list are read again, since unlinking changes what each of them
        // shows.
        if (reloads)
            QTRY_VERIFY(count(u"GET"_s, kBankPageLines) > 0 && count(u"GET"_s, kBankPageReview) > 0);
        else
            QCOMPARE(count(u"GET"_s, kBankPageLines), 0);
    }

    void quickJustification_data()
    {
        QTest::addColumn<qint64>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a preset") << qint64(9011) << u"Frais bancaires"_s << true << u"Transaction justifiée."_s;
        QTest::newRow("the removal") << qint64(9012) << QString() << true << u"Justification retirée."_s;
        QTest::newRow("refused: changes nothing") << qint64(9001) << u"Frais bancaires"_s << false << u"Cette transaction est déjà justifiée."_s;
    }
    void quickJustification()
    {
        QFETCH(qint64, line);
        QFETCH(QString, text);
        QFETCH(bool, done);
        QFETCH(QString, toast);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QCOMPARE(f.state->presetsFor(0).first(), u"Apport du dirigeant (compte privé)"_s);
        QCOMPARE(f.state->presetsFor(-1).size(), 5);
        m_backend.clearRequests();
        // The task's result says whether the server accepted the text, and a refusal must come
        // back as false.
        QCOMPARE(await(f.state->quickJustifyTask(line, text)), done);
        QCOMPARE(lastToast(), toast);
        const RecordedRequest sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/bank-sync/justify"_s).first();
        // Removing a justification uses the same request with an empty label, so the empty text of
        // the second row has to be sent as it is and not dropped.
        QCOMPARE(sent.json().value(u"label"_s).toString(), text);
        QCOMPARE(sent.json().value(u"tx_id"_s).toInteger(), line);
        // Only a change that was accepted makes the lines be fetched again; a refusal leaves the
        // page as it is.
        if (done)
            QTRY_VERIFY(count(u"GET"_s, kBankPageLines) > 0);
        else
            QCOMPARE(count(u"GET"_s, kBankPageLines), 0);
    }

    // ---- exports ----

    void exportsCarryTheFilters()
    {
        BankPageFixture f(m_backend, prefsPath());
        // The export links are built on this address, so it is set before the first of them is
        // opened.
        f.state->setWebBaseUrl(u"https://app.example.test"_s);
        QVERIFY(f.settle([&] { f.state->start(); }));
        f.state->openPdfReport();
        QCOMPARE(f.opener.opened.last().toString(), u"https://app.example.test/integrations/bank-sync/export/pdf"_s);
        f.state->submitSearch(u"café noir"_s);
        f.state->setWithoutAttachment(true);
        // The search was submitted without settleLines(), so the fetch must be over before the
        // next link is opened.
        QTRY_VERIFY(!f.state->linesLoading());
        f.state->openCoda();
        // Compared fully encoded to see the real characters sent: é as its two UTF-8 bytes %C3%A9,
        // the space as +, and nopj=1 for the toggle. The PDF link opened earlier had no filter and
        // so no query.
        QCOMPARE(f.opener.opened.last().toString(QUrl::FullyEncoded), u"https://app.example.test/integrations/bank-sync?q=caf%C3%A9+noir&nopj=1"_s);
        QVERIFY(lastToast().contains(u"app.example.test"_s));
    }

    void codaMenuListsEveryAccount_data()
    {
        QTest::addColumn<int>("accounts");
        QTest::newRow("none: the notice") << 0;
        QTest::newRow("two") << 2;
        QTest::newRow("eight") << 8;
    }
    /** The export menu's CODA part: one entry per account of the status, however many, and the notice without any. */
    void codaMenuListsEveryAccount()
    {
        QFETCH(int, accounts);
        QJsonArray shops = m_shops.toArray();
        QJsonObject shop = shops.at(0).toObject();
        // A seeded account serves as the model, so each generated one has all the fields the
        // status needs and differs only in id, token and IBAN.
        const QJsonObject model = shop.value(u"accounts"_s).toArray().at(0).toObject();
        QJsonArray list;
        for (int i = 0; i < accounts; ++i) {
            QJsonObject account = model;
            account.insert(u"id"_s, 100 + i);
            account.insert(u"token"_s, u"acc_%1"_s.arg(i));
            // The last four digits run from 4560, so each label, which ends in them, is different.
            account.insert(u"iban"_s, u"BE5100175123%1"_s.arg(4560 + i));
            list.append(account);
        }
        shop.insert(u"accounts"_s, list);
        shops.replace(0, shop);
        m_backend.data().setValue(u"bank_sync_shops"_s, shops);
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        QVERIFY(f.state->transactionCount() > 0);
        // The menu stays open on a host of the scene's own instead of the answered dialogs' one.
        m_dialogs.detach();
        // Runs on a failed check as well, and after the scene and its overlay host are gone,
        // because the scene is declared later.
        const auto answeredAgain = qScopeGuard([this] { (void)m_dialogs.attach(); });
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Bank\nItem {\n  width: 1280; height: 900\n"
                            "  property alias pageState: toolbar.pageState\n"
                            "  BankSyncToolbar { id: toolbar; width: 1200 }\n  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("pageState", QVariant::fromValue(f.state.get()));
        QQuickItem* exportButton = findVisibleItem(scene.root(), u"bankSyncExport"_s);
        QVERIFY(exportButton);
        QVERIFY(tapItem(scene.window(), exportButton));
        QTRY_VERIFY(!findItems(scene.root(), u"menuRow"_s).isEmpty());
        QStringList coda;
        bool notice = false;
        for (QQuickItem* row : findItems(scene.root(), u"menuRow"_s)) {
            QObject* item = row->property("item").value<QObject*>();
            // The menu holds other exports too, so CODA entries are picked by object name. The
            // notice has no such name and is known by its text.
            if (item && item->objectName() == u"bankSyncCodaEntry"_s)
                coda.append(item->property("label").toString());
            else if (item && item->property("label").toString() == u"Aucun compte bancaire relié."_s)
                notice = true;
        }
        QCOMPARE(coda.size(), accounts);
        QCOMPARE(notice, accounts == 0);
        // With eight accounts the last label ends in 4560 + 8 - 1 = 4567. Testing the last entry
        // shows that the list is not cut short and keeps the status's order.
        if (accounts > 0)
            QCOMPARE(coda.last(), u"BNP Paribas Fortis · …%1"_s.arg(4560 + accounts - 1));
    }

    void toolbarIllustration_data()
    {
        QTest::addColumn<bool>("served");
        QTest::newRow("served: the picture") << true;
        QTest::newRow("missing: the bank icon") << false;
    }
    /** The toolbar's square shows the web front end's bank illustration, and the white bank icon when it cannot load. */
    void toolbarIllustration()
    {
        QFETCH(bool, served);
        const QString path = u"/images/integrations/bank-sync.png"_s;
        if (served) {
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(Qt::white);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&buffer, "PNG"));
            m_backend.serveFile(path, png, "image/png");
        } else {
            // Empty content cannot be decoded as a PNG, which makes the image fail although the
            // file is served.
            m_backend.serveFile(path, QByteArray(), "image/png");
        }
        BankPageFixture f(m_backend, prefsPath());
        f.state->setWebBaseUrl(m_backend.origin());
        QCOMPARE(f.state->illustration(), m_backend.origin() + path + u"?v=2"_s);
        QVERIFY(f.settle([&] { f.state->start(); }));
        QmlScene scene(1280, 600);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Bank\nBankSyncToolbar { width: 1200 }"), qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("pageState", QVariant::fromValue(f.state.get()));
        // One request only: the picture is not fetched again when the load ends and the toolbar
        // updates.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, path).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).first().queryValue(u"v"), u"2"_s);
        QQuickItem* illustration = findItem(scene.root(), u"bankSyncIllustration"_s);
        QVERIFY(illustration);
        QCOMPARE(illustration->scale(), 1.12);
        auto* image = illustration->findChild<QQuickItem*>(u"remoteImage"_s);
        if (served) {
            QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
            QVERIFY(image->isVisible());
            QVERIFY(!findVisibleItem(scene.root(), u"bankSyncIllustrationFallback"_s));
        } else {
            QTRY_VERIFY(findVisibleItem(scene.root(), u"bankSyncIllustrationFallback"_s));
            QVERIFY(!image->isVisible());
        }
    }

    void csvSavesTheVisibleLines()
    {
        BankPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->start(); }));
        AnsweredSaveDialog& dialog = f.saveDialog;
        // The path the save dialog will answer with. A folder of the test's own keeps the file
        // away from the user's documents.
        dialog.answer = m_dir.filePath(u"lines.csv"_s);
        await(f.state->exportCsvTask());
        QVERIFY(dialog.suggested.startsWith(u"transactions-bancaires-"_s));
        QFile file(dialog.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file starts with the UTF-8 byte order mark. The literal is split after \xBF because
        // a hex escape takes in every hex digit that follows, and the D of "Date" is one.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                                 "Date;Banque;IBAN;"));
        // Fourteen line ends for fourteen rows, so the last row is ended too and no field holds a
        // line break.
        QCOMPARE(bytes.count('\n'), 14); // the header and 13 lines
        QCOMPARE(lastToast(), u"Export CSV enregistré"_s);
        // A cancelled dialog shows nothing more.
        const ToastsSince toasts;
        // An empty path is how the dialog reports a cancel. The export must then end without a
        // toast, neither success nor failure.
        dialog.answer.clear();
        await(f.state->exportCsvTask());
        QCOMPARE(toasts.count(), 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated meta-object code has to be
// included at the end; without it the test would not link.
ORVANTIS_TEST_MAIN(TestBankSyncPage)
#include "tst_bank_sync_page.moc"
