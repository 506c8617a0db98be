// The reports page against the stand-in: the first load with its figures, details and stock sections; a shop under
// the VAT franchise; a failing first load, a 401 there and in the stock loads, a 404 of the stock API; a newer period
// winning over an older load; the CSV and stock exports with their names and toasts.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "features/reports/reports_page_state.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace tst_reports_page {

// Runs one ReportsPageState per test against a backend and a set of dialogs shared by the whole
// class. A test sets its faults first, builds a fixture on a new preferences path, attaches its
// signal spies and only then opens the page. It then waits for the state's signals and compares
// the state with the requests the backend recorded and the toasts shown. Faults and requests are
// cleared before each test, but the toast list is a singleton that is not, so tests look at its
// last entry or count from a point they took themselves.
const QString kDashboard = u"/api/mobile/dashboard"_s;
const QString kTransactions = u"/api/mobile/transactions"_s;
const QString kMovements = u"/api/mobile/stock/movements"_s;
const QString kSnapshot = u"/api/mobile/stock/snapshot"_s;
const QString kExport = u"/api/mobile/stock/export"_s;

// Gives a null string for an empty list, so a missing toast fails the comparison instead of
// calling last() on nothing.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

struct ReportsFixture : PageFixture<ReportsPageState> {
    // A second name for the base's saveDialog, not a copy: setting dialog.answer changes the
    // object the base holds.
    AnsweredSaveDialog& dialog = saveDialog;
    using PageFixture::PageFixture;
    // Returns once the first load has ended, well or badly, so a test must ask hasSnapshot() to
    // learn which. A test that has to act while that load is running calls setContext() itself.
    bool start() { return open(std::chrono::seconds(30)); }
};

// Q_OBJECT in a .cpp file needs the .moc include at the bottom. It stands outside the namespace
// because moc writes the class name in full.
class TestReportsPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Lives as long as the test object and removes its directory when destroyed, so preferences
    // and exported files need no clean-up in the tests.
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;
    // Counts up before use, so the paths are prefs1.ini, prefs2.ini and so on. No test reads
    // settings that an earlier one saved.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
        // without a backend or dialogs.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test calls this before each data row too, so a fault set for the 404 row is gone when the
    // 500 row starts.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void firstLoad()
    {
        ReportsFixture f(m_backend, prefsPath());
        // The spies must exist before start(), as any of these loads may end while it is still
        // waiting for the main one.
        QSignalSpy details(f.state.get(), &ReportsPageState::detailsLoaded);
        QSignalSpy moves(f.state.get(), &ReportsPageState::movementsLoaded);
        QSignalSpy snapshot(f.state.get(), &ReportsPageState::snapshotLoaded);
        QVERIFY(f.start());
        QVERIFY(f.state->hasSnapshot());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->franchise());
        const auto [first, last] = ReportsPageState::defaultRange(QDate::currentDate());
        QCOMPARE(f.state->rangeStart(), first);
        QCOMPARE(f.state->rangeEnd(), last);
        // The mode a new page starts in, with one label for each of twelve months although the
        // range covers a single one.
        QCOMPARE(f.state->turnoverMode(), u"month"_s);
        QCOMPARE(f.state->series().value(u"labels"_s).toStringList().size(), 12);
        // Changing the mode rebuilds the series at once from what is loaded, as no wait is needed
        // here. There is one label per day, 28 to 31 of them.
        f.state->setTurnoverMode(u"thismonth"_s);
        QCOMPARE(f.state->series().value(u"labels"_s).toStringList().size(), QDate::currentDate().daysInMonth());
        f.state->setTurnoverMode(u"year"_s);
        QCOMPARE(f.state->series().value(u"labels"_s).toStringList().size(), 5);

        // wait() returns only for a new emission and would time out on one already received, hence
        // the count first. The same pattern recurs below.
        QVERIFY(details.count() > 0 || details.wait(30000));
        QVERIFY(!f.state->detailsLoading());
        // The net amount is optional and is known for each sale only once the details are in, so
        // this loop has to follow the wait.
        for (const ReportDocPtr& doc : f.state->snapshot()->sales)
            QVERIFY(doc->ht.has_value());
        QVERIFY(moves.count() > 0 || moves.wait(20000));
        QVERIFY(snapshot.count() > 0 || snapshot.wait(20000));
        QVERIFY(f.state->hasMovements());
        QVERIFY(f.state->hasSnapshotRows());
        // Taking first() needs a non-empty list, which the movements checked above guarantee.
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kMovements).first();
        QCOMPARE(sent.queryValue(u"from"), first.toString(Qt::ISODate));
        QCOMPARE(sent.queryValue(u"to"), last.toString(Qt::ISODate));
        // The summary is asked with the backend's default period.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kDashboard).first().queryValue(u"period"), u"month"_s);
    }

    void franchiseShopFetchesNoDetails()
    {
        // This body replaces the whole dashboard answer, so the page must also cope with a summary
        // that holds nothing but the VAT part.
        m_backend.setFault(u"GET"_s, kDashboard,
            Fault::json(200,
                QJsonObject {
                    { u"vat"_s, QJsonObject { { u"franchise"_s, true }, { u"franchise_threshold"_s, 25000 }, { u"franchise_year_ht"_s, 24000 } } } }));
        ReportsFixture f(m_backend, prefsPath());
        QSignalSpy moves(f.state.get(), &ReportsPageState::movementsLoaded);
        // Set before start(), so the range is in place when the page opens. A period from 2020 to
        // today gives the request check below more sales to cover.
        f.state->setRange(QDate(2020, 1, 1), QDate::currentDate());
        QVERIFY(f.start());
        QVERIFY(f.state->franchise());
        QVERIFY(!f.state->detailsLoading());
        // 24000 of 25000 is 96 %, which leaves 1000 before the threshold.
        QCOMPARE(f.state->kpis().value(u"percent"_s).toInt(), 96);
        QCOMPARE(f.state->kpis().value(u"left"_s).toDouble(), 1000.0);
        // The requests are read only after the movements have answered, so the list holds what the
        // page sent up to then.
        QVERIFY(moves.count() > 0 || moves.wait(20000));
        // Matches a path that ends in a document number, such as /documents/42. The plain list of
        // documents has no number and passes.
        for (const RecordedRequest& request : m_backend.requests())
            QVERIFY2(!request.path.contains(QRegularExpression(u"/documents/\\d+$"_s)), qPrintable(request.path));
    }

    void failures_data()
    {
        // The error column is both the text expected on the page and, in the first row, the
        // message the backend sends.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("server message") << 500 << u"Service indisponible"_s;
        QTest::newRow("no message") << 503 << u"Erreur serveur (503)"_s;
        QTest::newRow("401") << 401 << QString();
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        // A text starting with "Erreur" is one the page has to build from the status, so the body
        // stays empty: 503 alone must give "Erreur serveur (503)".
        const QJsonObject body = error.startsWith(u"Erreur"_s) ? QJsonObject {} : QJsonObject { { u"message"_s, error } };
        m_backend.setFault(u"GET"_s, kTransactions, status == 401 ? Fault::unauthorized() : Fault::json(status, body));
        ReportsFixture f(m_backend, prefsPath());
        // True even though the load fails, in the 401 row as well.
        QVERIFY(f.start());
        QVERIFY(!f.state->hasSnapshot());
        if (status == 401) {
            // The session leaves signedIn some time after the answer, so it is polled. The page
            // itself shows no error for a 401, and the retry below would make no sense without a
            // session.
            QTRY_VERIFY(f.session.state() != SessionState::signedIn);
            QVERIFY(!f.state->hasError());
            return;
        }
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), error);
        // The retry that works keeps the figures.
        m_backend.clearFaults();
        // Created after the failed load, so the wait can only be ended by the retry.
        QSignalSpy loaded(f.state.get(), &ReportsPageState::loaded);
        f.state->retry();
        QVERIFY(loaded.wait(30000));
        QVERIFY(f.state->hasSnapshot());
        QVERIFY(!f.state->hasError());
    }

    /**
     * A load that fails after a good one: for another period nothing of the earlier one stays (the error card alone);
     * the same period again keeps its figures and says in a toast that it failed.
     */
    void failureAfterLoad_data()
    {
        QTest::addColumn<bool>("newPeriod");
        QTest::addColumn<QString>("path");
        // Transactions and documents are separate calls of one load, and a failure of either must
        // fail the whole load.
        QTest::newRow("new period, transactions") << true << kTransactions;
        QTest::newRow("new period, documents") << true << u"/api/mobile/documents"_s;
        QTest::newRow("reload, transactions") << false << kTransactions;
    }
    void failureAfterLoad()
    {
        QFETCH(bool, newPeriod);
        QFETCH(QString, path);
        ReportsFixture f(m_backend, prefsPath());
        QSignalSpy moves(f.state.get(), &ReportsPageState::movementsLoaded);
        QVERIFY(f.start());
        QVERIFY(f.state->hasSnapshot());
        // The movements have to be there first, or the later check that they are gone would pass
        // without proving anything.
        QVERIFY(moves.count() > 0 || moves.wait(20000));
        QVERIFY(f.state->hasMovements());
        // Copied now, because the snapshot may be replaced or dropped by the next load.
        const QDate shownFrom = f.state->snapshot()->from;
        m_backend.setFault(u"GET"_s, path, Fault::json(500, QJsonObject { { u"message"_s, u"Service indisponible"_s } }));
        // Taken just before the failing load, so the toasts counted below belong to that load.
        const ToastsSince toasts;
        QSignalSpy loaded(f.state.get(), &ReportsPageState::loaded);
        // With a period starting on 1 March 2026 the new one runs from 1 to 28 February.
        // setRange() starts its load by itself, while retry() repeats the current range.
        if (newPeriod)
            f.state->setRange(shownFrom.addMonths(-1), shownFrom.addDays(-1));
        else
            f.state->retry();
        // loaded is emitted for a failed load too, so it marks the end and not success.
        QVERIFY(loaded.wait(30000));
        QCOMPARE(f.state->error(), u"Service indisponible"_s);
        if (newPeriod) {
            QVERIFY(!f.state->hasSnapshot());
            QVERIFY(f.state->kpis().isEmpty());
            QVERIFY(f.state->txRows().isEmpty());
            QVERIFY(!f.state->hasMovements()); // the earlier period's movements are not this one's
            QCOMPARE(toasts.count(), 0); // said by the error card
            // "Réessayer" with the calls back reads the new period.
            m_backend.clearFaults();
            // retry() uses the range last asked for, not the one last shown, which is why the
            // snapshot starts a month earlier.
            f.state->retry();
            QVERIFY(loaded.wait(30000));
            QVERIFY(f.state->hasSnapshot());
            QCOMPARE(f.state->snapshot()->from, shownFrom.addMonths(-1));
        } else {
            // The old figures and error() are present together here, so hasError() alone does not
            // mean that the page is empty.
            QVERIFY(f.state->hasSnapshot());
            QCOMPARE(f.state->snapshot()->from, shownFrom);
            QCOMPARE(toasts.count(), 1);
            QCOMPARE(toasts.last().message, u"Service indisponible"_s);
        }
    }

    void stockFailures_data()
    {
        // Only the 500 row expects a text. A 404 is reported through stockApiMissing() and a 401
        // through the session, so both leave movementsError() empty.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("movesError");
        QTest::newRow("404") << 404 << true << QString();
        QTest::newRow("500") << 500 << false << u"Erreur serveur (500)"_s;
        QTest::newRow("401") << 401 << false << QString();
    }
    void stockFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, missing);
        QFETCH(QString, movesError);
        m_backend.setFault(u"GET"_s, kMovements, status == 401 ? Fault::unauthorized() : Fault::json(status, QJsonObject {}));
        ReportsFixture f(m_backend, prefsPath());
        QSignalSpy moves(f.state.get(), &ReportsPageState::movementsLoaded);
        QSignalSpy snapshot(f.state.get(), &ReportsPageState::snapshotLoaded);
        QVERIFY(f.start());
        // Both signals also come after a failed answer, otherwise this wait would run out in each
        // row.
        QVERIFY(moves.count() > 0 || moves.wait(20000));
        QVERIFY(snapshot.count() > 0 || snapshot.wait(20000));
        QVERIFY(!f.state->hasMovements());
        QCOMPARE(f.state->movementsError(), movesError);
        if (status == 401) {
            QTRY_VERIFY(f.session.state() != SessionState::signedIn);
            return;
        }
        // The snapshot loaded after the movements failed clears the flag only when it answered later; either way the
        // flag follows the last answer of the two.
        if (missing) {
            // With both stock calls answering 404 the flag no longer depends on which of them came
            // last.
            m_backend.setFault(u"GET"_s, kSnapshot, Fault::json(404, QJsonObject {}));
            QSignalSpy again(f.state.get(), &ReportsPageState::snapshotLoaded);
            // Asks again although the date has not changed. The rows of the first, good answer
            // must not outlive the failed one.
            f.state->applySnapshot();
            QVERIFY(again.wait(20000));
            QVERIFY(f.state->stockApiMissing());
            QVERIFY(!f.state->hasSnapshotRows());
        }
        QVERIFY(f.state->hasSnapshot()); // the rest of the page is unaffected
    }

    void newerPeriodWins()
    {
        // The first load's transactions answer late; the second period is asked meanwhile and is the one kept.
        Fault late = Fault::delay(1500);
        // Limits the delay to one request, so the transactions of the second period are answered
        // without it.
        late.times = 1;
        m_backend.setFault(u"GET"_s, kTransactions, late);
        ReportsFixture f(m_backend, prefsPath());
        QSignalSpy loaded(f.state.get(), &ReportsPageState::loaded);
        // Starts the first load without waiting for it, where start() would return only after its
        // end. The next line then overtakes it before the event loop has run.
        f.state->setContext(&f.context);
        f.state->setRange(QDate(2026, 1, 1), QDate(2026, 1, 31));
        // Polls both conditions, since loading() may still be true for the newer period after a
        // signal.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() >= 1 && !f.state->loading(), 30000);
        QCOMPARE(f.state->snapshot()->from, QDate(2026, 1, 1));
        QCOMPARE(f.state->snapshot()->to, QDate(2026, 1, 31));
        QCOMPARE(loaded.count(), 1); // the older answer was dropped without a word
    }

    void snapshotDateWaitsForApply()
    {
        ReportsFixture f(m_backend, prefsPath());
        QSignalSpy snapshot(f.state.get(), &ReportsPageState::snapshotLoaded);
        QVERIFY(f.start());
        QVERIFY(snapshot.count() > 0 || snapshot.wait(20000));
        const QDate applied = f.state->appliedSnapshotDate();
        // The first load has already asked for a snapshot. Clearing the log makes the empty check,
        // and first() further down, concern the new date only.
        m_backend.clearRequests();
        f.state->setSnapshotDate(QDate(2024, 12, 31));
        QCOMPARE(f.state->appliedSnapshotDate(), applied);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kSnapshot).isEmpty());
        QSignalSpy again(f.state.get(), &ReportsPageState::snapshotLoaded);
        f.state->applySnapshot();
        QVERIFY(again.wait(20000));
        QCOMPARE(f.state->appliedSnapshotDate(), QDate(2024, 12, 31));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kSnapshot).first().queryValue(u"date"), u"2024-12-31"_s);
    }

    void csvExports()
    {
        ReportsFixture f(m_backend, prefsPath());
        QSignalSpy details(f.state.get(), &ReportsPageState::detailsLoaded);
        QVERIFY(f.start());
        QVERIFY(details.count() > 0 || details.wait(30000));
        const QString path = m_dir.filePath(u"ca.csv"_s);
        // What the dialog returns as the chosen path; the name the page proposes is recorded in
        // suggested.
        f.dialog.answer = path;
        QSignalSpy exported(f.state.get(), &ReportsPageState::exported);
        f.state->exportCsv(u"turnover"_s);
        QTRY_COMPARE_WITH_TIMEOUT(exported.count(), 1, 10000);
        // For March 2026 this is ca_20260301-20260331.csv. The toast shows this name even though
        // the file was saved as ca.csv.
        const QString name = u"ca_"_s + f.state->rangeStart().toString(u"yyyyMMdd"_s) + u'-' + f.state->rangeEnd().toString(u"yyyyMMdd"_s) + u".csv"_s;
        QCOMPARE(f.dialog.suggested, name);
        QCOMPARE(lastToast(), u"Export CSV enregistré : "_s + name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the
        // accented headings.
        QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF"));

        // A cancelled dialog says nothing.
        f.dialog.answer.clear();
        const qsizetype toasts = ZvToasts::instance()->toasts()->entries().size();
        f.state->exportCsv(u"sales"_s);
        // exported is emitted after a cancelled dialog as well, so it is the point from which a
        // missing toast can be checked.
        QTRY_COMPARE_WITH_TIMEOUT(exported.count(), 2, 10000);
        QCOMPARE(ZvToasts::instance()->toasts()->entries().size(), toasts);
    }

    void stockExports()
    {
        ReportsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.dialog.answer = m_dir.filePath(u"moves.csv"_s);
        QSignalSpy exported(f.state.get(), &ReportsPageState::exported);
        f.state->exportStock(u"stock_moves"_s, u"csv"_s);
        QTRY_COMPARE_WITH_TIMEOUT(exported.count(), 1, 10000);
        const QString name
            = u"mouvements_stock_"_s + f.state->rangeStart().toString(u"yyyyMMdd"_s) + u'-' + f.state->rangeEnd().toString(u"yyyyMMdd"_s) + u".csv"_s;
        QCOMPARE(f.dialog.suggested, name);
        QCOMPARE(lastToast(), u"Export enregistré : "_s + name);
        // last() picks the request of the latest export.
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kExport).last();
        QCOMPARE(sent.queryValue(u"type"), u"stock_moves"_s);
        QCOMPARE(sent.queryValue(u"format"), u"csv"_s);
        // The applied snapshot date goes along even when the export is about movements.
        QCOMPARE(sent.queryValue(u"snapshot_date"), f.state->appliedSnapshotDate().toString(Qt::ISODate));

        f.dialog.answer = m_dir.filePath(u"etat.pdf"_s);
        f.state->exportStock(u"stock_snapshot"_s, u"pdf"_s);
        QTRY_COMPARE_WITH_TIMEOUT(exported.count(), 2, 10000);
        // A PDF name carries the time of the export, which the test cannot know, so only its two
        // ends are compared.
        QVERIFY(f.dialog.suggested.startsWith(u"etat_stock_"_s) && f.dialog.suggested.endsWith(u".pdf"_s));
        QFile pdf(f.dialog.answer);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file opens with these four characters, so an error body saved by mistake would
        // fail here.
        QVERIFY(pdf.readAll().startsWith("%PDF"));

        m_backend.setFault(u"GET"_s, kExport, Fault::json(404, QJsonObject {}));
        f.state->exportStock(u"stock_snapshot"_s, u"csv"_s);
        // A failed export emits exported too, and here the user gets a toast, unlike after a
        // cancelled dialog.
        QTRY_COMPARE_WITH_TIMEOUT(exported.count(), 3, 10000);
        QVERIFY(lastToast().startsWith(u"Les données de stock ne sont pas encore exposées"_s));
        QVERIFY(!f.state->stockApiMissing()); // an export failure leaves the sections as they are
    }
};

ORVANTIS_TEST_MAIN(TestReportsPage)
} // namespace tst_reports_page
#include "tst_reports_page.moc"
