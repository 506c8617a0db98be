// The cash receipts register's state against the stand-in: the first page with its totals and payment types, filters
// that reload the totals and paging that does not, the totals following the period only, load failures with their
// message, the 401 that ends the session, the deep links served once after the first load, a row without a document,
// and the CSV export (written with one byte-order mark, partial warning, cancelled save, failure).

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "features/cash_receipts/cash_receipts_page_state.h"
#include "generated_cash_receipts.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_cash_receipts_page {

// The list and its totals are read from this same address and differ only in their query: per_page
// is 30 for the rows and 500 for the totals. Faults meant for one of them must name that value.
const QString kReceiptsPath = u"/api/mobile/transactions"_s;

// The toasts belong to the whole process, so the last one may come from an earlier test; an empty
// string means that none is left.
QString cashPageLastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// The page fixture with the register's state, plus waits that cover the totals as well as the
// rows.
struct CashPageFixture : PageFixture<CashReceiptsPageState> {
    AnsweredSaveDialog& dialog = saveDialog;

    CashPageFixture(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds limit = TestLimits::generous)
        : PageFixture(backend, prefsPath, limit)
    {
        // A marker value: the export test expects an empty filter, which would also pass if the
        // dialog had never been given one.
        dialog.filter = SaveFileFilter { u"unset"_s, {}, {} };
    }
    /** The first load: the rows, and the totals loaded beside them. */
    bool start() { return openUntilLoaded() && settled(); }
    /** The rows and the totals under way have answered. */
    bool settled()
    {
        // Runs the event loop for up to ten seconds and returns false when time is up. It relies
        // on the setters raising the loading flags at once; a load that began later would be
        // missed, since the condition could already be true.
        return QTest::qWaitFor([this] { return !state->loading() && !state->totalsLoading(); }, 10000);
    }
};

class TestCashReceiptsPage : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }
    // Counts the reads of page 1 without a search. The list's own first page matches as well, so
    // the number means something only as a difference: unchanged after a move to page 3, it shows
    // that the totals were not read again.
    int totalsRequests() const
    {
        int count = 0;
        for (const RecordedRequest& request : m_backend->requestsTo(u"GET"_s, kReceiptsPath))
            count += request.queryValue(u"page") == "1"_L1 && request.queryValue(u"search").isEmpty() ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        // 701 receipts in shop 1: these 700 and the ledger's counter sale of 12 December.
        addGeneratedCashReceipts(m_backend->data(), 700, QDate(2026, 12, 14));
        QVERIFY(m_backend->start() > 0);
        // The count of opened dialogs starts again at zero, as the tests compare it with exact
        // numbers.
        m_dialogs.reset();
    }
    void cleanup() { m_backend.reset(); }

    void loadsThePageTotalsAndPaymentTypes()
    {
        CashPageFixture f(backend(), prefsPath());
        // The state reports loading from the start, before it has a context, so the page never
        // shows an empty register first.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->rows().size(), 30);
        QCOMPARE(f.state->total(), 701);
        QCOMPARE(f.state->rowsVersion(), 1);
        QVERIFY(f.state->hasTotals());
        QVERIFY(f.state->entriesTotal() > 0);
        QVERIFY(f.state->exitsTotal() > 0);
        // 701 receipts take two pages of 500, far below the limit of 40, so the totals are
        // complete.
        QCOMPARE(f.state->partialText(), QString());
        // start() waits for the rows and the totals but not for the payment types, hence the
        // retry.
        QTRY_VERIFY(!f.state->paymentTypeList().isEmpty());
    }

    void filtersReloadTheTotalsAndPagingDoesNot()
    {
        CashPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        const double allEntries = f.state->entriesTotal();
        const int totalsRead = totalsRequests();
        f.state->setPage(3);
        QVERIFY(f.settled());
        QCOMPARE(f.state->page(), 3);
        QCOMPARE(backend().requestsTo(u"GET"_s, kReceiptsPath).last().queryValue(u"page"), u"3"_s);
        QCOMPARE(totalsRequests(), totalsRead);

        // A payment method and a search change the rows, never the cards.
        f.state->setPendingPaymentType(3);
        f.state->applyFilters(u"  R-2026 "_s);
        // The totals are read again even though these filters cannot change them; only their
        // result stays the same, as checked below.
        QVERIFY(f.state->totalsLoading());
        QVERIFY(f.settled());
        // Applying filters goes back from page 3 to page 1, as a shorter result may have no third
        // page.
        QCOMPARE(f.state->page(), 1);
        QVERIFY(f.state->total() < 701);
        for (const CashReceiptRow& row : f.state->rows())
            QCOMPARE(row.transaction.paymentTypeId, std::optional<qint64>(3));
        // The last request recorded is the one for the totals, sent after that for the rows, and
        // it carries no search.
        QCOMPARE(backend().requestsTo(u"GET"_s, kReceiptsPath).last().queryValue(u"search").isEmpty(), true);
        QCOMPARE(f.state->entriesTotal(), allEntries);

        // A period changes the cards.
        f.state->setPendingStart(QDate(2026, 10, 1));
        f.state->applyFilters(QString());
        QVERIFY(f.settled());
        QVERIFY(f.state->entriesTotal() < allEntries);
        f.state->resetFilters();
        QVERIFY(f.settled());
        QCOMPARE(f.state->total(), 701);
        QCOMPARE(f.state->entriesTotal(), allEntries);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("500 with a message") << 500 << QByteArray(R"({"message":"Panne du serveur."})") << u"Panne du serveur."_s;
        // Status 200 is not enough: a body with success false is a failure with its own message.
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"message":"Refusé."})") << u"Refusé."_s;
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << u"*"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        Fault fault = Fault::raw(status, body);
        fault.queryKey = u"per_page"_s;
        fault.queryValue = u"30"_s;
        // Being used up after one answer, the fault also lets the reload further down succeed.
        fault.times = 1; // the list's page only: the totals read pages of 500
        backend().setFault(u"GET"_s, kReceiptsPath, fault);
        CashPageFixture f(backend(), prefsPath());
        QVERIFY(f.openUntilLoaded());
        QVERIFY(f.state->hasError());
        if (error != "*"_L1)
            QCOMPARE(f.state->error(), error);
        QVERIFY(!f.state->error().isEmpty());
        QVERIFY(f.state->rows().isEmpty());
        // A successful reload clears the error and brings the rows back.
        f.state->reload(true);
        QVERIFY(f.waitUntilLoaded());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->rows().size(), 30);
    }

    // A read beside the rows that fails: its figures or options are not read (named in notRead, the totals "—"),
    // the rows stay; a 401 of either ends the session, as the rows' own does.
    void aSideReadThatFailsIsNotRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expires");
        // Limited to per_page 500, the fault spares the rows, which must load normally beside it.
        Fault totals = Fault::json(500, QJsonObject {});
        totals.queryKey = u"per_page"_s;
        totals.queryValue = u"500"_s;
        Fault totalsExpired = Fault::unauthorized();
        totalsExpired.queryKey = u"per_page"_s;
        totalsExpired.queryValue = u"500"_s;
        QTest::newRow("totals, 500") << kReceiptsPath << totals << u"totals"_s << false;
        QTest::newRow("totals, 401") << kReceiptsPath << totalsExpired << QString() << true;
        // The status is 200 but the JSON breaks off, so the read fails on its content.
        QTest::newRow("payment types, cut body") << u"/api/mobile/payment-types"_s << Fault::raw(200, "{\"data\":[{\"id\":1") << u"paymentTypes"_s << false;
        QTest::newRow("payment types, 401") << u"/api/mobile/payment-types"_s << Fault::unauthorized() << QString() << true;
    }
    void aSideReadThatFailsIsNotRead()
    {
        QFETCH(QString, path);
        QFETCH(Fault, fault);
        QFETCH(QString, name);
        QFETCH(bool, expires);
        backend().setFault(u"GET"_s, path, fault);
        CashPageFixture f(backend(), prefsPath());
        // The session ends before the page can settle, so this case waits for the sign-out and not
        // for start().
        if (expires) {
            f.state->setContext(&f.context);
            QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
            return;
        }
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->rows().isEmpty());
        // The list must hold exactly this name: the other side read has succeeded. It is retried
        // because start() does not wait for the payment types.
        QTRY_COMPARE(f.state->notRead(), QStringList { name });
        QVERIFY(!f.state->readError(name).isEmpty());
        if (name == u"totals"_s)
            QVERIFY(!f.state->hasTotals());
        else
            QVERIFY(f.state->paymentTypeList().isEmpty());
        QCOMPARE(f.session.state(), SessionState::signedIn);
    }

    // Here the fault has no query condition, so the rows and the totals both get a 401. The state
    // shows no error, since the page is about to be left for the sign-in.
    void anExpiredSessionEndsWithoutAnErrorCard()
    {
        Fault fault = Fault::unauthorized();
        backend().setFault(u"GET"_s, kReceiptsPath, fault);
        CashPageFixture f(backend(), prefsPath());
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        QVERIFY(!f.state->hasError());
    }

    // Each page holds one receipt of 10, so 40 pages make 400. The number of receipts still comes
    // from the answer's meta, 1650, and is not cut by the limit.
    void aLongPeriodMarksTheTotalsPartial()
    {
        // Every page answers 55 pages: the totals read 40 and say so after each subtitle.
        const QJsonObject page { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"amount_paid"_s, 10 } } } },
            { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 55 }, { u"total"_s, 1650 } } } };
        backend().setFault(u"GET"_s, kReceiptsPath, Fault::json(200, page));
        CashPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->partialText(), u" (partiel)"_s);
        QCOMPARE(f.state->entriesTotal(), 400.0);
        QCOMPARE(f.state->total(), 1650);
    }

    void deepLinksOpenTheFormOnce_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("opened"); // the document the form opens on, -1 for a new receipt
        QTest::newRow("create") << true << qint64(-1) << qint64(-1);
        QTest::newRow("edit 15") << false << qint64(15) << qint64(15);
        // A segment that is no number arrives as 0 and still opens the form, on document 0; it is
        // not mistaken for the -1 of a new receipt.
        QTest::newRow("edit of a segment that is no number") << false << qint64(0) << qint64(0);
    }
    // The first load is made to fail, which shows that a failed load does not use up the link: it
    // is kept until rows arrive.
    void deepLinksOpenTheFormOnce()
    {
        QFETCH(bool, create);
        QFETCH(qint64, id);
        Fault fault = Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } });
        fault.times = 1; // the list's page only: the totals read pages of 500
        fault.queryKey = u"per_page"_s;
        fault.queryValue = u"30"_s;
        backend().setFault(u"GET"_s, kReceiptsPath, fault);
        CashPageFixture f(backend(), prefsPath());
        f.state->setCreate(create);
        f.state->setDocumentId(id);
        QVERIFY(f.openUntilLoaded());
        QVERIFY(f.state->hasError());
        QCOMPARE(m_dialogs.opened, 0);
        // Served after the first load that succeeds, then never again; once closed, back to the register's address.
        f.state->reload(true);
        QTRY_COMPARE(m_dialogs.opened, 1);
        QTEST(m_dialogs.modalProperties.value(u"documentId"_s).toLongLong(), "opened");
        QTRY_COMPARE(f.locations, QStringList { u"/cash-receipts"_s });
        // Another successful load must not open the form a second time.
        f.state->setPage(2);
        QVERIFY(f.settled());
        QCOMPARE(m_dialogs.opened, 1);
    }

    void leavingThePageClosesItsForm()
    {
        CashPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The page has to be announced before the form opens, so that endPage counts the form
        // among its overlays.
        ZvOverlays::instance()->beginPage(); // the router's view shows the register
        // The overlays are shared by the process, so the test compares with the count before
        // rather than with zero.
        const int before = ZvOverlays::instance()->openCount();
        f.state->showForm(-1, QString(), false);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), before + 1);
        ZvOverlays::instance()->endPage(); // the route changed: the page goes
        // Compared without waiting: the form must be gone as soon as endPage returns.
        QCOMPARE(ZvOverlays::instance()->openCount(), before);
    }

    // Which row has a document depends on the generated data, so the loop looks for one of each
    // kind and keeps the last index found. A row with a document is required; the other half runs
    // only if the page has a row without one.
    void aRowWithoutDocumentCannotBeOpened()
    {
        CashPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        qsizetype without = -1;
        qsizetype with = -1;
        for (qsizetype i = 0; i < f.state->rows().size(); ++i)
            (f.state->rows().at(i).transaction.documentId ? with : without) = i;
        QVERIFY(with >= 0);
        f.state->edit(int(with));
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.modalProperties.value(u"documentId"_s).toLongLong(), *f.state->rows().at(with).transaction.documentId);
        // The first form must have closed before the next row is tried.
        QTRY_VERIFY(ZvOverlays::instance()->openCount() == 0);
        QVERIFY(f.locations.isEmpty()); // a row opened from the list stays on it
        if (without >= 0) {
            f.state->edit(int(without));
            // Still 1: the row without a document opens nothing and gives a toast instead.
            QCOMPARE(m_dialogs.opened, 1);
            QCOMPARE(cashPageLastToast(), u"Document du reçu introuvable."_s);
        }
    }

    void exportWritesEveryMatchingReceipt()
    {
        CashPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        f.dialog.answer = m_dir.filePath(u"recus.csv"_s);
        f.state->exportCsv();
        // The action is marked at once, before the dialog is answered; this is what makes the
        // second call below do nothing.
        QVERIFY(f.state->isActing(u"export"_s));
        f.state->exportCsv(); // a second one does not start
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->acting(), 20000);
        QCOMPARE(f.dialog.opened, 1);
        QVERIFY(f.dialog.suggested.startsWith(u"recus-"_s));
        QVERIFY(f.dialog.suggested.endsWith(u".csv"_s));
        QCOMPARE(f.dialog.filter, SaveFileFilter {}); // the native dialog with no file-type filter
        QFile file(f.dialog.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"Date\""));
        // The mark may stand only at the very start: a second one further on would end up inside a
        // field.
        QVERIFY(!bytes.mid(3).contains("\xEF\xBB\xBF"));
        // One header line and 701 receipts, each closed by a line feed, with none inside a field.
        QCOMPARE(bytes.count('\n'), 702);
        QCOMPARE(cashPageLastToast(), u"Export CSV téléchargé."_s);
    }

    void exportEnds_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cancelled: no toast") << QString() << 0 << QString();
        QTest::newRow("more than 40 pages: the rows exported") << u"out.csv"_s << -1 << u"Export CSV téléchargé (limité aux 40 premiers reçus)."_s;
        QTest::newRow("a failure") << u"out.csv"_s << 500 << u"Panne."_s;
    }
    void exportEnds()
    {
        QFETCH(QString, answer);
        QFETCH(int, status);
        QFETCH(QString, toast);
        CashPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // Toasts expire on their own: what counts is whether this export showed one.
        QSignalSpy shown(ZvToasts::instance()->toasts(), &QAbstractItemModel::rowsInserted);
        // An empty answer is a cancelled dialog, so it must not be turned into a path in the
        // folder.
        f.dialog.answer = answer.isEmpty() ? QString() : m_dir.filePath(answer);
        if (status == -1) {
            const QJsonObject page { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"amount_paid"_s, 10 } } } },
                { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 55 }, { u"total"_s, 1650 } } } };
            // Set after start(), so the page itself has loaded normally and only the export meets
            // this answer.
            backend().setFault(u"GET"_s, kReceiptsPath, Fault::json(200, page));
        } else if (status > 0) {
            backend().setFault(u"GET"_s, kReceiptsPath, Fault::json(status, QJsonObject { { u"message"_s, u"Panne."_s } }));
        }
        f.state->exportCsv();
        QVERIFY(f.state->isActing(u"export"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->acting(), 20000);
        // A cancelled export is judged by the number of toasts added, as the last toast could be
        // left from an earlier export.
        if (toast.isEmpty())
            QCOMPARE(shown.size(), 0);
        else
            QCOMPARE(cashPageLastToast(), toast);
    }
};

ORVANTIS_TEST_MAIN(TestCashReceiptsPage)
} // namespace tst_cash_receipts_page
#include "tst_cash_receipts_page.moc"
