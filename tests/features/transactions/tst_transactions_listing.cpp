// The transactions listing against the stand-in: the first load with its query, KPIs, bank lines and side data; an
// empty answer, a failure card and a 401; a stale first load; the six-page bound of the bank lines and the rows'
// own "needs_justif" when a line is not found; a tab against a filters' source; the local sort; paging criteria.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "features/transactions/transactions_listing_state.h"
#include "features/transactions/tx_detail_row.h"
#include "features/transactions/tx_export.h"
#include "features/transactions/tx_listing_fields.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_tr.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Also the base of the deletion and note paths, which append "/5101" or "/77/note" to it.
const QString kTxList = u"/api/mobile/transactions"_s;
const QString kTxBankLines = u"/api/mobile/bank-sync/transactions"_s;
const QString kTxStatement = u"/api/mobile/transactions/export-pdf-email"_s;

/** A save dialog that answers a fixed path (empty: cancelled) and records the name it was offered. */
class TxSaveDialog final : public SaveFileDialog {
public:
    QString path;
    QString suggested;
    SaveFileFilter filter { u"x"_s, u"x"_s, u"x"_s };
    QCoro::Task<QString> chooseSavePath(QString name, SaveFileFilter offered) override
    {
        suggested = name;
        filter = offered;
        co_return QString(path); // a copy: co_return would move the member out
    }
};

// Returns an empty string when there is no toast. The toast list is a singleton that outlives each
// test, so a test expecting silence has to empty it first.
QString txLastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// Both helpers wait for the same signal for up to 20 seconds. The failure tests also expect
// start() to return true on a 500, a 401 or broken JSON, so true means that the load ended, not
// that it succeeded; hasError() tells the two apart.
struct TxListingFixture : PageFixture<TransactionsListingPageState> {
    using PageFixture::PageFixture;
    /** Binds the context (which starts the first load) and waits for its answer. */
    bool start() { return openUntil(&TransactionsListingPageState::loaded, 20s); }
    // The qualified call is needed because this one-argument version hides the base's settle().
    bool settle(const std::function<void()>& action) { return PageFixture::settle(&TransactionsListingPageState::loaded, action, 20s); }
};

// Builds one row as the server sends it. An empty date leaves the key out altogether, which is how
// the tests get rows without a date.
QJsonObject txListingRow(qint64 id, const QString& date, double amount, const QJsonObject& more = {})
{
    QJsonObject row { { u"id"_s, id }, { u"amount_paid"_s, amount }, { u"source"_s, u"bank_sync"_s } };
    if (!date.isEmpty())
        row.insert(u"date"_s, date);
    // Merged last, because insert() replaces an existing key: passing "source" in more overrides
    // the "bank_sync" default.
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

/** The title and subtitle of the modals opened while it lives, as they show (translated, their placeholders filled). */
struct TxModalTitles : QObject {
    // One entry for each modal opened, in opening order, so the size of the list also counts the
    // modals.
    QStringList titles;
    QStringList subtitles;
    TxModalTitles()
    {
        // Passing this as the context ends the connection with the object, so a modal opened by a
        // later test never reaches a destroyed list.
        connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [this](ZvOverlayRequest* request) {
            // Other kinds of overlay request give a null cast and are skipped.
            if (const auto* modal = qobject_cast<ZvModalRequest*>(request)) {
                titles.append(ZvTr::fill(zvTr(modal->title()), modal->textValues()));
                subtitles.append(ZvTr::fill(zvTr(modal->subtitle()), modal->textValues()));
            }
        });
    }
};

// A complete one-page answer: page 1 of 1, with a total equal to the rows given. Tests about
// paging replace its "meta" afterwards.
QJsonObject txListingAnswer(const QJsonArray& rows)
{
    return QJsonObject { { u"data"_s, rows },
        { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 1 }, { u"total"_s, rows.size() }, { u"treasury_total"_s, 1500.5 } } } };
}

} // namespace

class TestTransactionsListing : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Answers the modals that the page opens. init() resets neither its answer nor its opened
    // counter, so a test sets the answer before acting and compares the counter with a value read
    // beforehand.
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;
    // Every call names a new file, so two fixtures never share stored preferences.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt runs this before each test and each data row. Faults or recorded requests left by the
    // previous one would otherwise change the answers and the request counts.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void firstLoad()
    {
        TxListingFixture f(m_backend, prefsPath());
        // Created before start(), because the bank lines may already have arrived by the time
        // start() returns.
        QSignalSpy lines(f.state.get(), &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kTxList).first();
        QCOMPARE(sent.queryValue(u"page"), u"1"_s);
        QCOMPARE(sent.queryValue(u"per_page"), u"25"_s);
        QCOMPARE(sent.queryValue(u"sort"), u"date"_s);
        QCOMPARE(sent.queryValue(u"order"), u"desc"_s);
        // No tab or filter is chosen yet, so the query carries no source.
        QVERIFY(sent.queryValue(u"source").isEmpty());
        QVERIFY(f.state->total() > 0);
        const QList<Transaction> rows = f.state->visibleRows();
        QCOMPARE(f.state->rows()->count(), rows.size());
        // The KPIs are recomputed here from the visible rows with the same helpers the cells use,
        // which pins them to the rows shown and not to the server's total.
        double sum = 0;
        int bank = 0;
        for (const Transaction& row : rows) {
            sum += opsTxSigned(row);
            bank += txSourceMatches(row.source, u"bank_sync"_s) ? 1 : 0;
        }
        QCOMPARE(f.state->totalAmount(), sum);
        QCOMPARE(f.state->bankCount(), bank);
        // Guards the checks that follow: without any bank row there would be no bank line to look
        // up.
        QVERIFY(bank > 0);
        // Newest first, and the bank lines the rows name arrive later, from the rows' date span.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY(rows.at(i - 1).date.value_or(QDateTime()) >= rows.at(i).date.value_or(QDateTime()));
        // wait() only sees emissions that come after it is called. If the signal has already been
        // received, waiting again would time out, so the count is read first.
        QVERIFY(lines.count() > 0 || lines.wait(20000));
        QVERIFY(f.state->bankLines().contains(9010));
        const RecordedRequest bankQuery = m_backend.requestsTo(u"GET"_s, kTxBankLines).first();
        QVERIFY(!bankQuery.queryValue(u"from").isEmpty());
        QCOMPARE(bankQuery.queryValue(u"per_page"), u"100"_s);
        // The payment types and the bank status come in answers of their own, with no fixed order
        // relative to the rows, so both are polled.
        QTRY_VERIFY(!f.state->paymentTypeList().isEmpty());
        QTRY_VERIFY(f.state->bankStatus().has_value());
    }

    void emptyAnswerSendsNoBankQuery()
    {
        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({})));
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(f.state.get(), &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(f.state->rows()->empty());
        QCOMPARE(f.state->total(), 0);
        // The treasury figure comes from the answer's "meta", so it is present even without rows.
        QCOMPARE(f.state->treasury(), std::optional<double>(1500.5));
        // The signal is still expected although nothing is fetched, so code waiting for the bank
        // lines is not left hanging when there are no rows.
        QVERIFY(lines.count() > 0 || lines.wait(10000));
        QVERIFY(m_backend.requestsTo(u"GET"_s, kTxBankLines).isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("signedOut");
        // The server's own message has to reach error() unchanged.
        QTest::newRow("server message") << 500 << u"Base indisponible"_s << false;
        QTest::newRow("401") << 401 << QString() << true;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(bool, signedOut);
        // With a 500 the expected error text doubles as the body's message. A 401 takes the fault
        // made for an ended session.
        m_backend.setFault(u"GET"_s, kTxList, status == 401 ? Fault::unauthorized() : Fault::json(status, QJsonObject { { u"message"_s, error } }));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->hasError(), !signedOut);
        QCOMPARE(f.state->error(), error);
        // An ended session leaves the page as it is (loading) while the router leaves it.
        QCOMPARE(f.state->loading(), signedOut);
        // The session may change state after the load has ended, so it is polled.
        if (signedOut)
            QTRY_VERIFY(f.session.state() != SessionState::signedIn);
    }

    void unreadableAnswerIsAnError()
    {
        // The status is 200, so only the parsing of the body can fail here. It must end as an
        // error and not as a silent empty table.
        m_backend.setFault(u"GET"_s, kTxList, Fault::raw(200, "{ pas du json"));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->hasError());
        QVERIFY(f.state->rows()->empty());
    }

    void staleFirstLoadIsDropped()
    {
        // A plain first answer, so that start() completes before the two overlapping loads begin.
        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({ txListingRow(1, u"2026-11-02"_s, 10) })));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The first answer comes back while the second load is still out: it is dropped, and only the second applies.
        Fault first = Fault::json(200, txListingAnswer({ txListingRow(2, u"2026-11-03"_s, 20), txListingRow(3, u"2026-11-04"_s, 30) }));
        // The delays force the overlap: this answer comes about 200 ms after its request, while
        // the second one is held for 1200 ms.
        first.delayMs = 200;
        m_backend.setFault(u"GET"_s, kTxList, first);
        // Created after start(), so it counts only the two loads below.
        QSignalSpy loaded(f.state.get(), &TransactionsListingPageState::loaded);
        f.state->load();
        // The first request must have reached the backend before the fault is replaced, or it
        // could be given the second answer. The count is 2 because the load made by start() is
        // recorded too.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), 2);
        Fault second = Fault::json(200, txListingAnswer({ txListingRow(4, u"2026-11-05"_s, 40) }));
        second.delayMs = 1200;
        m_backend.setFault(u"GET"_s, kTxList, second);
        f.state->load();
        QVERIFY(loaded.wait(20000));
        // A dropped answer emits nothing: two loads give a single loaded signal, and the only row
        // left is id 4.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(f.state->visibleRows().size(), 1);
        QCOMPARE(f.state->visibleRows().first().id, 4);
    }

    // Lines not among six pages of the span: six requests, no "from"/"to" without dates, the rows' own flag decides.
    void bankLinesStopAtSixPages()
    {
        m_backend.setFault(u"GET"_s, kTxList,
            Fault::json(200,
                txListingAnswer({ txListingRow(1, QString(), -50, { { u"bank_transaction_id"_s, 777 }, { u"needs_justif"_s, true } }),
                    txListingRow(2, QString(), -20, { { u"bank_transaction_id"_s, 778 } }) })));
        // Ids 10 to 12 never match the wanted 777 and 778, and "last_page" promises 40 pages, so
        // only the page bound can end the search.
        QJsonArray others;
        for (int i = 0; i < 3; ++i)
            others.append(QJsonObject { { u"id"_s, 10 + i }, { u"amount"_s, 5 } });
        m_backend.setFault(u"GET"_s, kTxBankLines,
            Fault::json(200, QJsonObject { { u"transactions"_s, others }, { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 40 } } } }));
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(f.state.get(), &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(lines.wait(20000));
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kTxBankLines);
        QCOMPARE(sent.size(), 6);
        QCOMPARE(sent.last().queryValue(u"page"), u"6"_s);
        // Neither row has a date, so there is no span to send.
        QVERIFY(!sent.first().rawQuery.contains(u"from="_s));
        QVERIFY(f.state->bankLines().isEmpty());
        const QList<Transaction> rows = f.state->visibleRows();
        QCOMPARE(rows.size(), 2);
        // No line was found for either row, so the row's own flag decides: row 1 carries
        // "needs_justif" and needs one, row 2 has no flag and does not.
        for (const Transaction& row : rows)
            QCOMPARE(f.state->needsJustif(row), row.id == 1);
    }

    // A found line decides by its pieces; a justified row or one with a document never needs one.
    void needsJustifFromTheLine()
    {
        const QJsonArray pieces { QJsonObject { { u"kind"_s, u"document"_s }, { u"id"_s, 5 }, { u"label"_s, u"F-5"_s } } };
        m_backend.setFault(u"GET"_s, kTxList,
            Fault::json(200,
                txListingAnswer({ txListingRow(1, u"2026-11-02"_s, -50, { { u"bank_transaction_id"_s, 31 }, { u"needs_justif"_s, true } }),
                    txListingRow(2, u"2026-11-03"_s, -20, { { u"bank_transaction_id"_s, 32 } }),
                    txListingRow(3, u"2026-11-03"_s, -20, { { u"bank_transaction_id"_s, 33 }, { u"justification"_s, u"Frais"_s } }) })));
        m_backend.setFault(u"GET"_s, kTxBankLines,
            Fault::json(200,
                QJsonObject { { u"transactions"_s,
                                  QJsonArray { QJsonObject { { u"id"_s, 31 }, { u"attachments"_s, pieces } }, QJsonObject { { u"id"_s, 32 } },
                                      QJsonObject { { u"id"_s, 33 } } } },
                    { u"meta"_s, QJsonObject { { u"last_page"_s, 3 } } } }));
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(f.state.get(), &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(lines.wait(20000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTxBankLines).size(), 1); // every line found at once
        // Keyed by id because the visible order follows the dates and not the order of the answer.
        QHash<qint64, bool> needs;
        for (const Transaction& row : f.state->visibleRows())
            needs.insert(row.id, f.state->needsJustif(row));
        QCOMPARE(needs.value(1), false);
        QCOMPARE(needs.value(2), true);
        QCOMPARE(needs.value(3), false);
        // Newest first puts row 1, dated 2 November, last; its line holds the single piece.
        QCOMPARE(f.state->attachments(f.state->visibleRows().last()).size(), 1);
    }

    void tabAgainstTheFiltersSource()
    {
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Each change reloads the listing, so each is settled on its own; the last request then
        // reflects both the filter and the tab.
        QVERIFY(f.settle([&]() { f.state->setFilters(TxFilters().copyWith({ .source = u"bank_sync"_s })); }));
        QVERIFY(f.settle([&]() { f.state->selectTab(3); }));
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kTxList).last();
        // The filter's source goes to the server, while the tab narrows the received rows to
        // "stripe" locally. The two exclude each other, so the table ends up empty.
        QCOMPARE(sent.queryValue(u"source"), u"bank_sync"_s);
        for (const Transaction& row : f.state->visibleRows())
            QCOMPARE(row.source.value_or(QString()).toLower(), u"stripe"_s);
        QCOMPARE(f.state->visibleRows().size(), 0);
    }

    void localSortAndPaging()
    {
        // Rows 1 and 2 share a date so that the tie-break shows, and row 1 replaces the default
        // source with "manual" so that exactly one row counts as internal.
        m_backend.setFault(u"GET"_s, kTxList,
            Fault::json(200,
                txListingAnswer({ txListingRow(1, u"2026-11-02"_s, 10, { { u"source"_s, u"manual"_s } }),
                    txListingRow(2, u"2026-11-02"_s, 80, { { u"document_number"_s, u"A-1"_s } }), txListingRow(3, u"2026-11-01"_s, 30) })));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Reads the ids in the order the table shows them, afresh on each call.
        const auto ids = [&f]() {
            QList<qint64> out;
            for (const Transaction& row : f.state->visibleRows())
                out.append(row.id);
            return out;
        };
        QCOMPARE(ids(), (QList<qint64> { 2, 1, 3 })); // equal dates: the higher id first
        QCOMPARE(f.state->internalCount(), 1);
        // Taken before sorting, to show afterwards that a sort on the loaded rows sends no
        // request.
        const qsizetype sent = m_backend.requestsTo(u"GET"_s, kTxList).size();
        // The flag means ascending: the signed amounts are 10, -80 and 30, so the order is -80 (id
        // 2), 10 (id 1), 30 (id 3). With false it is the exact reverse.
        f.state->sortBy(u"amount"_s, true);
        QCOMPARE(ids(), (QList<qint64> { 2, 1, 3 })); // the purchase "A-1" counts as -80
        f.state->sortBy(u"amount"_s, false);
        QCOMPARE(ids(), (QList<qint64> { 3, 1, 2 }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), sent);

        // A page change keeps the criteria; a new page size goes back to page 1.
        QVERIFY(f.settle([&]() { f.state->setSearch(u"loyer"_s); }));
        QVERIFY(f.settle([&]() { f.state->setPage(3); }));
        RecordedRequest last = m_backend.requestsTo(u"GET"_s, kTxList).last();
        QCOMPARE(last.queryValue(u"page"), u"3"_s);
        QCOMPARE(last.queryValue(u"search"), u"loyer"_s);
        // The sort sent nothing when it was chosen, but the next request carries it, so the
        // server's pages follow the same order as the table.
        QCOMPARE(last.queryValue(u"sort"), u"amount"_s);
        QCOMPARE(last.queryValue(u"order"), u"desc"_s);
        // With a larger page size, page 3 would point to other rows or past the end, so the page
        // goes back to 1.
        QVERIFY(f.settle([&]() { f.state->setPerPage(100); }));
        last = m_backend.requestsTo(u"GET"_s, kTxList).last();
        QCOMPARE(last.queryValue(u"page"), u"1"_s);
        QCOMPARE(last.queryValue(u"per_page"), u"100"_s);
    }

    // The CSV holds every page of the criteria, filtered as the table is (the tab wins), in the table's order; texts
    // from outside are guarded against formulas; the bytes start with a byte-order mark.
    void csvExportsEveryPage()
    {
        // insert() replaces the "meta" built by txListingAnswer, so each answer now says that
        // there are two pages.
        const auto page = [](const QJsonArray& rows, int current) {
            QJsonObject answer = txListingAnswer(rows);
            answer.insert(u"meta"_s, QJsonObject { { u"current_page"_s, current }, { u"last_page"_s, 2 }, { u"total"_s, 4 } });
            return answer;
        };
        // The first row gathers what is hard to write in a CSV: quotes and a separator inside a
        // text, a customer name that starts like a formula, a negative decimal and a time of day.
        // The second has no date at all.
        Fault first = Fault::json(200,
            page({ txListingRow(11, u"2026-11-03T14:05:00"_s, -1234.5,
                       { { u"reason"_s, u"Facture \"urgente\"; acompte"_s }, { u"customer_name"_s, u"=HYPERLINK(\"x\")"_s },
                           { u"payment_type"_s, QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"Virement bancaire"_s } } } }),
                     txListingRow(12, QString(), 20, { { u"source"_s, u"stripe"_s } }) },
                1));
        // The key and value tie this fault to requests with page=1, so both page faults can be
        // installed on the same path together.
        first.queryKey = u"page"_s;
        first.queryValue = u"1"_s;
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        m_backend.setFault(u"GET"_s, kTxList, first);
        Fault second = Fault::json(200, page({ txListingRow(13, u"2026-11-04"_s, 7.1, { { u"document_number"_s, u"F-13"_s } }) }, 2));
        second.queryKey = u"page"_s;
        second.queryValue = u"2"_s;
        m_backend.setFault(u"GET"_s, kTxList, second);
        AnsweredSaveDialog& dialog = f.saveDialog;
        // Set to a value the export would not pass, so the later comparison with a default filter
        // proves that the dialog really received one.
        dialog.filter = SaveFileFilter { u"x"_s, u"x"_s, u"x"_s };
        dialog.answer = m_dir.filePath(u"export.csv"_s);
        QSignalSpy exported(f.state.get(), &TransactionsListingPageState::exported);
        f.state->exportCsv();
        // exportCsv() returns while its requests are still out. The flag is up at once and must be
        // down again when exported is emitted.
        QVERIFY(f.state->exporting());
        QVERIFY(exported.wait(20000));
        QVERIFY(!f.state->exporting());
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kTxList);
        // The export asks for 500 rows a page, whatever page size the table uses. Its two requests
        // are the last two recorded, after the one from start().
        QCOMPARE(sent.at(sent.size() - 2).queryValue(u"per_page"), u"500"_s);
        QCOMPARE(sent.last().queryValue(u"page"), u"2"_s);
        QCOMPARE(dialog.suggested, txCsvFileName(QDate::currentDate()));
        QCOMPARE(dialog.filter, SaveFileFilter {});
        QFile written(dialog.answer);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Compared byte for byte, so the mark at the start, the separators, the quoting, the
        // number format and the line ends all count.
        QFile golden(testDataDir() + u"/transactions/listing.expected.csv"_s);
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), golden.readAll());
        // The toast may follow the signal, so it is polled.
        QTRY_COMPARE(txLastToast(), u"Export prêt : %1"_s.arg(dialog.suggested));
    }

    void csvExportOfAFailedPageIsAnError()
    {
        // The first page says two follow; the second one fails: no file of the first page alone.
        QJsonObject first = txListingAnswer({ txListingRow(11, u"2026-11-03"_s, 10) });
        // Three pages are announced, so the export has to fetch pages 2 and 3 after this one.
        first.insert(u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 3 }, { u"total"_s, 3 } });
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The request for page 2 matches both this fault and the next one, through page=2 and
        // per_page=500. The toast expected below requires this one to answer it.
        m_backend.setFault(
            u"GET"_s, kTxList, Fault { .status = 500, .body = R"({"message":"Page indisponible."})", .queryKey = u"page"_s, .queryValue = u"2"_s });
        // Answers the export's other two pages. The table's own load asks for a different page
        // size and has already ended.
        m_backend.setFault(u"GET"_s, kTxList,
            Fault { .status = 200, .body = QJsonDocument(first).toJson(QJsonDocument::Compact), .queryKey = u"per_page"_s, .queryValue = u"500"_s });
        // Drops the load made by start(), so the count below covers the export alone.
        m_backend.clearRequests();
        AnsweredSaveDialog& dialog = f.saveDialog;
        dialog.answer = m_dir.filePath(u"failed.csv"_s);
        QSignalSpy exported(f.state.get(), &TransactionsListingPageState::exported);
        f.state->exportCsv();
        QVERIFY(exported.wait(20000));
        QVERIFY(!f.state->exporting());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), 3); // the first page, then the two others side by side
        // The dialog is asked only after every page has arrived, so a failed page means that the
        // user is never offered a file name.
        QVERIFY(dialog.suggested.isEmpty());
        QVERIFY(!QFile::exists(dialog.answer));
        QCOMPARE(txLastToast(), u"Page indisponible."_s);
    }

    void csvWithoutRowsOrCancelled()
    {
        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({})));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Its answer is never set in this test, so the second export below ends as a cancelled
        // one.
        const AnsweredSaveDialog& dialog = f.saveDialog;
        QSignalSpy exported(f.state.get(), &TransactionsListingPageState::exported);
        f.state->exportCsv();
        // exported is emitted when there is nothing to write and also after a cancellation, so
        // waiting for it works for every outcome.
        QVERIFY(exported.wait(20000));
        QCOMPARE(txLastToast(), u"Aucune transaction à exporter."_s);
        // Without rows the dialog is not opened at all.
        QVERIFY(dialog.suggested.isEmpty());

        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({ txListingRow(1, u"2026-11-02"_s, 10) })));
        // The first half left its message in the list; without emptying it, the silence checked at
        // the end could not be seen.
        ZvToasts::instance()->toasts()->replace({});
        f.state->exportCsv();
        QVERIFY(exported.wait(20000));
        // This time the dialog was asked, so the missing toast is due to the cancellation and not
        // to an export that never got that far.
        QVERIFY(!dialog.suggested.isEmpty());
        QCOMPARE(txLastToast(), QString()); // cancelled: nothing said
    }

    void textFileSave()
    {
        TxSaveDialog dialog;
        dialog.path = m_dir.filePath(u"text.csv"_s);
        {
            // The old content is 27 bytes and the new one 5, so any leftover would show if the
            // save overwrote the file without truncating it. The inner scope closes the file
            // before the save.
            QFile old(dialog.path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older and longer content");
        }
        QVERIFY(await(saveTextFile(dialog, u"é"_s, u"a.csv"_s)));
        QFile file(dialog.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The UTF-8 byte-order mark EF BB BF, then the two bytes C3 A9 of "é".
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF\xC3\xA9"));
        // Closed because a QFile that is already open cannot be opened again for the next check.
        file.close();
        // An empty text is still saved: the file then holds the mark alone.
        QVERIFY(await(saveTextFile(dialog, QString(), u"a.csv"_s)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"));
        dialog.path.clear();
        // A cancelled dialog returns false without throwing, so a caller can stay silent about it.
        QVERIFY(!await(saveTextFile(dialog, u"x"_s, u"a.csv"_s)));
        dialog.path = m_dir.filePath(u"missing-folder/text.csv"_s);
        // A path that cannot be written throws, which keeps a real failure apart from the false of
        // a cancellation.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(saveTextFile(dialog, u"x"_s, u"a.csv"_s)));
    }

    void statementByEmail_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("count and recipient") << QJsonObject { { u"success"_s, true }, { u"recipient"_s, u"compta@atelier.be"_s }, { u"count"_s, 12 } }
                                             << u"Relevé de 12 transaction(s) envoyé à compta@atelier.be"_s;
        // Without a recipient in the answer the toast names the address typed in the modal, and
        // without a count it leaves the number out.
        QTest::newRow("neither") << QJsonObject { { u"success"_s, true } } << u"Relevé envoyé à camille.dubois@orvantis.test"_s;
        // The HTTP status is 200 here; it is "success" set to false that makes it a failure, with
        // a fixed text when the server gives none.
        QTest::newRow("refused without message") << QJsonObject { { u"success"_s, false } } << u"L'envoi de l'e-mail a échoué."_s;
    }
    void statementByEmail()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The tab is chosen to show that it stays out of the statement: the body checked below has
        // no "source".
        QVERIFY(f.settle([&]() { f.state->selectTab(3); }));
        // The spaces around the text must not reach the server: the body holds "loyer" alone.
        QVERIFY(f.settle([&]() { f.state->setSearch(u"  loyer "_s); }));
        QVERIFY(f.settle([&]() { f.state->setPeriod(QDate(2026, 1, 1), QDate(2026, 6, 30)); }));
        m_backend.setFault(u"POST"_s, kTxStatement, Fault::json(200, answer));
        // Padded on purpose: when the server names no recipient, the toast shows this address
        // trimmed.
        m_dialogs.answer = u"  camille.dubois@orvantis.test "_s;
        QSignalSpy exported(f.state.get(), &TransactionsListingPageState::exported);
        f.state->exportPdf();
        QVERIFY(exported.wait(20000));
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, kTxStatement).last().json();
        QCOMPARE(body.value(u"start_date"_s).toString(), u"2026-01-01"_s);
        QCOMPARE(body.value(u"end_date"_s).toString(), u"2026-06-30"_s);
        QCOMPARE(body.value(u"search"_s).toString(), u"loyer"_s);
        QVERIFY(!body.contains(u"source"_s));
        QVERIFY(!body.contains(u"payment_type"_s));
        QTRY_COMPARE(txLastToast(), toast);
    }

    void statementCancelledSendsNothing()
    {
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // An invalid QVariant stands for a dismissed modal, and the blank text for one confirmed
        // with nothing in it. Both count as giving up.
        for (const QVariant& answer : { QVariant(), QVariant(u"   "_s) }) {
            m_dialogs.answer = answer;
            const int opened = m_dialogs.opened;
            // Awaiting the task means the whole flow has ended before the requests are checked;
            // otherwise a late POST could be missed.
            await(f.state->exportPdfTask());
            // Shows that the modal did open, so the absence of a request comes from the answer
            // given.
            QCOMPARE(m_dialogs.opened, opened + 1);
        }
        QVERIFY(m_backend.requestsTo(u"POST"_s, kTxStatement).isEmpty());
    }

    void deletion_data()
    {
        QTest::addColumn<QVariant>("confirmed");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("done") << QVariant(true) << QJsonObject { { u"success"_s, true } } << u"Transaction supprimée avec succès."_s << true;
        QTest::newRow("refused") << QVariant(true) << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Période clôturée"_s } } << u"Période clôturée"_s
                                 << false;
        // A refusal without a message falls back to a fixed text, so the user always hears about
        // it.
        QTest::newRow("refused without message") << QVariant(true) << QJsonObject { { u"success"_s, false } } << u"Suppression impossible."_s << false;
        QTest::newRow("cancelled") << QVariant(false) << QJsonObject {} << QString() << false;
    }
    void deletion()
    {
        QFETCH(QVariant, confirmed);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(bool, reloads);
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QString path = kTxList + u"/5101"_s;
        m_backend.setFault(u"DELETE"_s, path, Fault::json(200, answer));
        // The cancelled case expects no message, which an older toast would hide.
        ZvToasts::instance()->toasts()->replace({});
        m_dialogs.answer = confirmed;
        const qsizetype loads = m_backend.requestsTo(u"GET"_s, kTxList).size();
        await(f.state->deleteTask(5101));
        // The DELETE goes out only after a yes: one request when confirmed, none when cancelled.
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, path).size(), confirmed.toBool() ? 1 : 0);
        QCOMPARE(txLastToast(), toast);
        // Only a successful deletion reloads the listing. After a refusal or a cancellation
        // nothing has changed, so the count stays the same.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), loads + (reloads ? 1 : 0));
    }

    void notes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("saved") << u"À refacturer"_s << QJsonObject { { u"success"_s, true } } << u"Remarque enregistrée"_s;
        // An empty text is a valid note: it is sent as it is, clears the stored one and has its
        // own message.
        QTest::newRow("cleared") << QString() << QJsonObject { { u"success"_s, true } } << u"Remarque supprimée"_s;
        QTest::newRow("refused") << u"x"_s << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Note verrouillée"_s } } << u"Note verrouillée"_s;
    }
    void notes()
    {
        QFETCH(QString, text);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({ txListingRow(77, u"2026-11-02"_s, 10, { { u"note"_s, u"ancienne"_s } }) })));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QString path = kTxList + u"/77/note"_s;
        m_backend.setFault(u"POST"_s, path, Fault::json(200, answer));
        // With a text given, the task posts it directly; called with the id alone, as in the next
        // test, it opens the editor first.
        await(f.state->noteTask(77, text));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).last().json().value(u"note"_s).toString(), text);
        QTRY_COMPARE(txLastToast(), toast);
    }

    void noteEditorFromTheModal()
    {
        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({ txListingRow(78, u"2026-11-02"_s, -12, { { u"reason"_s, u"Loyer"_s } }) })));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QString path = kTxList + u"/78/note"_s;
        m_backend.setFault(u"POST"_s, path, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        m_dialogs.answer = QVariant(); // dismissed: nothing sent
        await(f.state->noteTask(78));
        QVERIFY(m_backend.requestsTo(u"POST"_s, path).isEmpty());
        // The editor's text is trimmed before it is posted.
        m_dialogs.answer = u"  à vérifier  "_s;
        await(f.state->noteTask(78));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).last().json().value(u"note"_s).toString(), u"à vérifier"_s);
        // The editor starts from the row's current note; row 78 has none, so it opens empty.
        QCOMPARE(m_dialogs.modalProperties.value(u"note"_s).toString(), QString());
        // The subtitle shows the amount without its sign: the row's -12 appears as 12.
        QCOMPARE(TransactionsListingPageState::noteSubtitle(f.state->visibleRows().first()), u"Loyer · %1"_s.arg(opsMoney(12)));
    }

    // The pieces of a bank line: all removed at once after a confirmation that counts them; a refusal reloads nothing.
    void unlinkPieces()
    {
        // Three pieces of different kinds, of which only the first has a label. The confirmation
        // has to count them all, not just the one being removed.
        const QJsonArray pieces { QJsonObject { { u"kind"_s, u"document"_s }, { u"id"_s, 5 }, { u"label"_s, u"A-5"_s } },
            QJsonObject { { u"kind"_s, u"credit"_s }, { u"id"_s, 3 } }, QJsonObject { { u"kind"_s, u"offset"_s }, { u"id"_s, 9 } } };
        m_backend.setFault(
            u"GET"_s, kTxList, Fault::json(200, txListingAnswer({ txListingRow(1, u"2026-11-02"_s, -50, { { u"bank_transaction_id"_s, 41 } }) })));
        m_backend.setFault(u"GET"_s, kTxBankLines,
            Fault::json(200, QJsonObject { { u"transactions"_s, QJsonArray { QJsonObject { { u"id"_s, 41 }, { u"attachments"_s, pieces } } } } }));
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(f.state.get(), &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        // The question is built from the pieces of the bank line, so the lines must be in before
        // unlinkTask() is called.
        QVERIFY(lines.count() > 0 || lines.wait(20000));
        const QString unlink = u"/api/mobile/bank-sync/unlink-tx"_s;
        m_backend.setFault(u"POST"_s, unlink, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Ligne verrouillée"_s } }));
        m_dialogs.answer = true;
        const qsizetype loads = m_backend.requestsTo(u"GET"_s, kTxList).size();
        // The call takes the transaction's id, 1, while the request must carry the id of its bank
        // line, 41.
        await(f.state->unlinkTask(1, u"A-5"_s));
        // Only the end is compared: the label of the chosen piece, then the warning that all three
        // will go.
        QVERIFY(m_dialogs.confirmMessage.endsWith(u"A-5\n\nLes 3 pièces liées à cette ligne bancaire seront retirées."_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, unlink).last().json().value(u"tx_id"_s).toInteger(), 41);
        QCOMPARE(txLastToast(), u"Ligne verrouillée"_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), loads);
        // Takes over from the refusal set above for the same path, so the same call now succeeds.
        m_backend.setFault(u"POST"_s, unlink, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        await(f.state->unlinkTask(1, u"A-5"_s));
        QCOMPARE(txLastToast(), u"Pièce retirée"_s);
        // Success reloads the listing once, as the removed pieces change what the rows show.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), loads + 1);
        // With a single piece there are no others to warn about, so the plural sentence is left
        // out.
        const ZvConfirmOptions one = TransactionsListingPageState::unlinkQuestion(u"F-1"_s, 1);
        QVERIFY(!zvTr(one.message, one.textValues).contains(u"pièces liées"_s));
    }

    // The cell of each case: a document (removable only when its line lists it), pieces (other kinds left out), the
    // justification cut to 28 under pieces and 40 alone, a transfer between own accounts, "À justifier".
    void pieceCells()
    {
        // Longer than both limits, so the cut shows in each place: 28 letters under pieces and 40
        // alone.
        const QString reason45 = QString(45, u'j');
        const QJsonObject docPiece { { u"kind"_s, u"document"_s }, { u"id"_s, 5 }, { u"label"_s, u"FAC-5"_s }, { u"type"_s, u"Facture"_s } };
        // One row for each case. Row 1 has a document its line lists, row 2 one its line does not.
        // Row 3 has pieces and a justification, row 4 a justification alone. Rows 5 and 6 are the
        // two directions of a transfer, and row 7 has nothing.
        m_backend.setFault(u"GET"_s, kTxList,
            Fault::json(200,
                txListingAnswer({
                    txListingRow(1, u"2026-11-09"_s, 100, { { u"document_id"_s, 5 }, { u"document_number"_s, u"FAC-5"_s }, { u"bank_transaction_id"_s, 51 } }),
                    txListingRow(2, u"2026-11-08"_s, 100, { { u"document_id"_s, 6 }, { u"bank_transaction_id"_s, 52 } }),
                    txListingRow(3, u"2026-11-07"_s, -30, { { u"bank_transaction_id"_s, 53 }, { u"justification"_s, reason45 } }),
                    txListingRow(4, u"2026-11-06"_s, -30, { { u"bank_transaction_id"_s, 54 }, { u"justification"_s, reason45 } }),
                    txListingRow(5, u"2026-11-05"_s, 200, { { u"bank_transaction_id"_s, 55 } }),
                    txListingRow(6, u"2026-11-04"_s, -200, { { u"bank_transaction_id"_s, 56 } }),
                    txListingRow(7, u"2026-11-03"_s, -20, { { u"bank_transaction_id"_s, 57 } }),
                })));
        // A line of the first own account whose counterpart is the second, written loosely.
        const QJsonObject bnp { { u"account_token"_s, u"acc_7f3c1e9a52d84b06"_s }, { u"counterpart_iban"_s, u"be68 5390 0754 7034"_s } };
        auto line = [](qint64 id, QJsonObject more) {
            more.insert(u"id"_s, id);
            return more;
        };
        // The offset's amount is the text "12,5" with a decimal comma; the tooltip checked below
        // needs it read as 12.5.
        m_backend.setFault(u"GET"_s, kTxBankLines,
            Fault::json(200,
                QJsonObject { { u"transactions"_s,
                    QJsonArray { line(51, { { u"attachments"_s, QJsonArray { docPiece } } }), line(52, {}),
                        line(53,
                            { { u"attachments"_s,
                                QJsonArray { QJsonObject { { u"kind"_s, u"offset"_s }, { u"id"_s, 9 }, { u"label"_s, u"02/11"_s }, { u"amount"_s, u"12,5"_s } },
                                    QJsonObject { { u"kind"_s, u"mystery"_s } } } } }),
                        line(54, {}), line(55, bnp), line(56, bnp), line(57, {}) } } }));
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(f.state.get(), &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(lines.count() > 0 || lines.wait(20000));
        // The bank status comes in an answer of its own, so the cells are read only once both it
        // and the bank lines are in.
        QTRY_VERIFY(f.state->bankStatus().has_value());
        // Reads the cell from the row model, as the table gets it. An unknown id gives an empty
        // list.
        const auto cell = [&f](qint64 id) {
            for (const QVariant& row : f.state->rows()->values()) {
                if (row.toMap().value(u"id"_s).toLongLong() == id)
                    return row.toMap().value(u"cell"_s).toList();
            }
            return QVariantList();
        };
        // value() on a missing index gives an invalid QVariant and so an empty map: a missing item
        // fails its comparison instead of crashing the run.
        const auto item = [&](qint64 id, int index) { return cell(id).value(index).toMap(); };
        QCOMPARE(item(1, 0).value(u"kind"_s).toString(), u"document"_s);
        QVERIFY(item(1, 0).value(u"removable"_s).toBool());
        // Without a document number the label falls back to the document's id.
        QCOMPARE(item(2, 0).value(u"label"_s).toString(), u"#6"_s);
        QVERIFY(!item(2, 0).value(u"removable"_s).toBool());
        QCOMPARE(cell(3).size(), 2); // the offset and the justification; the unknown kind is left out
        QCOMPARE(item(3, 0).value(u"tooltip"_s).toString(), u"Compensation avec le mouvement du 02/11 (%1)"_s.arg(opsMoney(12.5)));
        // Under pieces the justification is secondary text: 28 letters, three dots and no bold.
        // Alone in the cell, as in row 4, it gets 40 letters and bold.
        QCOMPARE(item(3, 1).value(u"label"_s).toString(), QString(28, u'j') + u"..."_s);
        QVERIFY(!item(3, 1).value(u"bold"_s).toBool());
        QCOMPARE(item(4, 0).value(u"label"_s).toString(), QString(40, u'j') + u"..."_s);
        QVERIFY(item(4, 0).value(u"bold"_s).toBool());
        QCOMPARE(item(5, 0).value(u"label"_s).toString(), u"Trésorerie"_s);
        // Both lines carry the same accounts, so the sign decides: +200 came from the other
        // account ("depuis"), -200 went to it ("vers").
        QVERIFY(item(5, 0).value(u"secondary"_s).toString().startsWith(u"depuis "_s));
        QVERIFY(item(6, 0).value(u"secondary"_s).toString().startsWith(u"vers "_s));
        QCOMPARE(item(7, 0).value(u"label"_s).toString(), u"À justifier"_s);
        // This item offers an action, because the row has no document, piece, justification or
        // transfer to explain it.
        QCOMPARE(item(7, 0).value(u"action"_s).toString(), u"justify"_s);
    }

    void detailModal_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("location"); // empty: no navigation
        QTest::newRow("sale, link followed") << QJsonObject { { u"id"_s, 41 }, { u"amount_paid"_s, 120 }, { u"document_id"_s, 9 },
            { u"document_number"_s, u"FAC-9"_s } }
                                             << QVariant(u"document"_s) << u"Pièce jointe FAC-9"_s << false << u"/documents/invoices/9"_s;
        // A positive amount counts as negative once "is_expense" is set, and the same flag sends
        // the link to the purchases.
        QTest::newRow("purchase, link followed") << QJsonObject { { u"id"_s, 42 }, { u"amount_paid"_s, 80 }, { u"is_expense"_s, true }, { u"document_id"_s, 9 },
            { u"document_number"_s, u"ACH-9"_s } }
                                                 << QVariant(u"document"_s) << u"Pièce jointe ACH-9"_s << true << u"/documents/purchases/9"_s;
        // An amount of zero is not negative. The document has no number, so the subtitle stays
        // empty although there is a document.
        QTest::newRow("closed") << QJsonObject { { u"id"_s, 43 }, { u"amount_paid"_s, 0 }, { u"document_id"_s, 9 } } << QVariant() << QString() << false
                                << QString();
        // The modal answers "document" for a row without one: the answer alone must not cause a
        // navigation.
        QTest::newRow("no document to go to") << QJsonObject { { u"id"_s, 44 }, { u"amount_paid"_s, -5 } } << QVariant(u"document"_s) << QString() << true
                                              << QString();
    }
    void detailModal()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QVariant, answer);
        QFETCH(QString, subtitle);
        QFETCH(bool, negative);
        QFETCH(QString, location);
        // The page is never started, because the modal needs only the context and the row.
        TxListingFixture f(m_backend, prefsPath());
        // Has to exist before the modal opens, since it records only what is opened during its
        // lifetime.
        TxModalTitles seen;
        m_dialogs.answer = answer;
        const Transaction row = Transaction::fromJson(json);
        await(showTransactionDetailModal(&f.context, row));
        QCOMPARE(seen.titles, QStringList { u"Transaction #"_s + QString::number(row.id) });
        QCOMPARE(seen.subtitles.value(0), subtitle);
        QCOMPARE(m_dialogs.modalProperties.value(u"negative"_s).toBool(), negative);
        QCOMPARE(m_dialogs.modalProperties.value(u"hasDocument"_s).toBool(), row.documentId.has_value());
        // None of these rows has a reason, so each shows just the four fixed lines.
        QCOMPARE(m_dialogs.modalProperties.value(u"rows"_s).toList().size(), 4);
        QCOMPARE(f.locations.isEmpty() ? QString() : f.locations.last(), location);
    }

    void rowOpensItsDetail()
    {
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        std::optional<Transaction> withReason;
        for (const Transaction& row : f.state->visibleRows()) {
            if (!row.reason.value_or(QString()).isEmpty())
                withReason = row;
        }
        QVERIFY(withReason);
        TxModalTitles seen;
        f.state->showDetail(withReason->id);
        f.state->showDetail(-1); // no such row: nothing opens
        QTRY_COMPARE(seen.titles.size(), 1);
        QCOMPARE(seen.titles.first(), u"Transaction #"_s + QString::number(withReason->id));
        QVERIFY(m_dialogs.modalProperties.value(u"rows"_s).toList().size() >= 5); // the reason's line too
    }

    void previewDocument_data()
    {
        QTest::addColumn<int>("status"); // 0: the document is there; -1: an unreadable answer
        QTest::addColumn<QString>("toast");
        QTest::newRow("shown") << 0 << QString();
        QTest::newRow("server message") << 404 << u"Document supprimé"_s;
        QTest::newRow("unreadable") << -1 << u"La réponse du serveur est illisible."_s;
        // An ended session shows no toast and no modal: the change of session state is the only
        // visible effect.
        QTest::newRow("401") << 401 << QString();
    }
    void previewDocument()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Ends as the document of the last visible row that has one; rows without a document keep
        // the value found so far.
        std::optional<qint64> documentId;
        for (const Transaction& row : f.state->visibleRows())
            documentId = row.documentId ? row.documentId : documentId;
        QVERIFY(documentId);
        const QString path = u"/api/mobile/documents/"_s + QString::number(*documentId);
        if (status == 401)
            m_backend.setFault(u"GET"_s, path, Fault::unauthorized());
        else if (status < 0)
            m_backend.setFault(u"GET"_s, path, Fault::raw(200, "{ pas du json"));
        else if (status != 0)
            m_backend.setFault(u"GET"_s, path, Fault::json(status, QJsonObject { { u"message"_s, toast } }));
        const int opened = m_dialogs.opened;
        // Counts the toasts raised from here on, so it has to be created before the preview is
        // asked for.
        const ToastsSince toasts;
        TxModalTitles seen;
        f.state->previewDocument(*documentId);
        // previewDocument() returns without a result to wait for, so the recorded request is the
        // first sign that it has run.
        QTRY_VERIFY(!m_backend.requestsTo(u"GET"_s, path).isEmpty());
        if (status == 0) {
            QTRY_COMPARE(m_dialogs.opened, opened + 1);
        } else if (status == 401) {
            QTRY_VERIFY(f.session.state() != SessionState::signedIn);
            QCOMPARE(m_dialogs.opened, opened);
        } else {
            // A failure gives exactly one toast and opens no modal, whether the server refused or
            // its answer could not be read.
            QTRY_COMPARE(toasts.count(), 1);
            QCOMPARE(txLastToast(), toast);
            QCOMPARE(m_dialogs.opened, opened);
        }
    }

    void documentPaths()
    {
        // The second argument chooses the purchases; the id is the same in both paths.
        QCOMPARE(TransactionsListingPageState::docPath(7, false), u"/documents/invoices/7"_s);
        QCOMPARE(TransactionsListingPageState::docPath(7, true), u"/documents/purchases/7"_s);
    }
};

ORVANTIS_TEST_MAIN(TestTransactionsListing)
#include "tst_transactions_listing.moc"
