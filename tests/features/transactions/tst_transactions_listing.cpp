// The transactions listing against the stand-in: the first load with its query, KPIs, bank lines and side data; an
// empty answer, a failure card and a 401; a stale first load; the six-page bound of the bank lines and the rows'
// own "needs_justif" when a line is not found; a tab against a filters' source; the local sort; paging criteria.

#include "await.h"
#include "core/app_session.h"
#include "features/transactions/transactions_listing_state.h"
#include "features/transactions/tx_values.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kTxList = u"/api/mobile/transactions"_s;
const QString kTxBankLines = u"/api/mobile/bank-sync/transactions"_s;

struct TxListingFixture : TestPageContext {
    TransactionsListingPageState state;
    TxListingFixture(StandInBackend& backend, const QString& prefsPath)
        : TestPageContext(backend, prefsPath, std::chrono::milliseconds(15000))
    {
    }
    /** Binds the context (which starts the first load) and waits for its answer. */
    bool start()
    {
        QSignalSpy loaded(&state, &TransactionsListingPageState::loaded);
        state.setContext(&context);
        return loaded.wait(20000);
    }
    bool settle(const std::function<void()>& action)
    {
        QSignalSpy loaded(&state, &TransactionsListingPageState::loaded);
        action();
        return loaded.count() > 0 || loaded.wait(20000);
    }
};

QJsonObject txListingRow(qint64 id, const QString& date, double amount, const QJsonObject& more = {})
{
    QJsonObject row { { u"id"_s, id }, { u"amount_paid"_s, amount }, { u"source"_s, u"bank_sync"_s } };
    if (!date.isEmpty())
        row.insert(u"date"_s, date);
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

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
    int m_prefs = 0;
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void firstLoad()
    {
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(&f.state, &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(!f.state.loading());
        QVERIFY(!f.state.hasError());
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kTxList).first();
        QCOMPARE(sent.queryValue(u"page"), u"1"_s);
        QCOMPARE(sent.queryValue(u"per_page"), u"25"_s);
        QCOMPARE(sent.queryValue(u"sort"), u"date"_s);
        QCOMPARE(sent.queryValue(u"order"), u"desc"_s);
        QVERIFY(sent.queryValue(u"source").isEmpty());
        QVERIFY(f.state.total() > 0);
        const QList<Transaction> rows = f.state.visibleRows();
        QCOMPARE(f.state.rows().size(), rows.size());
        double sum = 0;
        int bank = 0;
        for (const Transaction& row : rows) {
            sum += opsTxSigned(row);
            bank += txSourceMatches(row.source, u"bank_sync"_s) ? 1 : 0;
        }
        QCOMPARE(f.state.totalAmount(), sum);
        QCOMPARE(f.state.bankCount(), bank);
        QVERIFY(bank > 0);
        // Newest first, and the bank lines the rows name arrive later, from the rows' date span.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY(rows.at(i - 1).date.value_or(QDateTime()) >= rows.at(i).date.value_or(QDateTime()));
        QVERIFY(lines.count() > 0 || lines.wait(20000));
        QVERIFY(f.state.bankLines().contains(9010));
        const RecordedRequest bankQuery = m_backend.requestsTo(u"GET"_s, kTxBankLines).first();
        QVERIFY(!bankQuery.queryValue(u"from").isEmpty());
        QCOMPARE(bankQuery.queryValue(u"per_page"), u"100"_s);
        QTRY_VERIFY(!f.state.paymentTypeList().isEmpty());
        QTRY_VERIFY(f.state.bankStatus().has_value());
    }

    void emptyAnswerSendsNoBankQuery()
    {
        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({})));
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(&f.state, &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(f.state.rows().isEmpty());
        QCOMPARE(f.state.total(), 0);
        QCOMPARE(f.state.treasury(), 1500.5);
        QVERIFY(lines.count() > 0 || lines.wait(10000));
        QVERIFY(m_backend.requestsTo(u"GET"_s, kTxBankLines).isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("server message") << 500 << u"Base indisponible"_s << false;
        QTest::newRow("401") << 401 << QString() << true;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(bool, signedOut);
        m_backend.setFault(u"GET"_s, kTxList, status == 401 ? Fault::unauthorized() : Fault::json(status, QJsonObject { { u"message"_s, error } }));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state.hasError(), !signedOut);
        QCOMPARE(f.state.error(), error);
        QVERIFY(!f.state.loading());
        if (signedOut)
            QTRY_VERIFY(f.session.state() != SessionState::signedIn);
    }

    void unreadableAnswerIsAnError()
    {
        m_backend.setFault(u"GET"_s, kTxList, Fault::raw(200, "{ pas du json"));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state.hasError());
        QVERIFY(f.state.rows().isEmpty());
    }

    void staleFirstLoadIsDropped()
    {
        m_backend.setFault(u"GET"_s, kTxList, Fault::json(200, txListingAnswer({ txListingRow(1, u"2026-11-02"_s, 10) })));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The first answer comes back while the second load is still out: it is dropped, and only the second applies.
        Fault first = Fault::json(200, txListingAnswer({ txListingRow(2, u"2026-11-03"_s, 20), txListingRow(3, u"2026-11-04"_s, 30) }));
        first.delayMs = 200;
        m_backend.setFault(u"GET"_s, kTxList, first);
        QSignalSpy loaded(&f.state, &TransactionsListingPageState::loaded);
        f.state.load();
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), 2);
        Fault second = Fault::json(200, txListingAnswer({ txListingRow(4, u"2026-11-05"_s, 40) }));
        second.delayMs = 1200;
        m_backend.setFault(u"GET"_s, kTxList, second);
        f.state.load();
        QVERIFY(loaded.wait(20000));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(f.state.visibleRows().size(), 1);
        QCOMPARE(f.state.visibleRows().first().id, 4);
    }

    // Lines not among six pages of the span: six requests, no "from"/"to" without dates, the rows' own flag decides.
    void bankLinesStopAtSixPages()
    {
        m_backend.setFault(u"GET"_s, kTxList,
            Fault::json(200,
                txListingAnswer({ txListingRow(1, QString(), -50, { { u"bank_transaction_id"_s, 777 }, { u"needs_justif"_s, true } }),
                    txListingRow(2, QString(), -20, { { u"bank_transaction_id"_s, 778 } }) })));
        QJsonArray others;
        for (int i = 0; i < 3; ++i)
            others.append(QJsonObject { { u"id"_s, 10 + i }, { u"amount"_s, 5 } });
        m_backend.setFault(u"GET"_s, kTxBankLines,
            Fault::json(200, QJsonObject { { u"transactions"_s, others }, { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 40 } } } }));
        TxListingFixture f(m_backend, prefsPath());
        QSignalSpy lines(&f.state, &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(lines.wait(20000));
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kTxBankLines);
        QCOMPARE(sent.size(), 6);
        QCOMPARE(sent.last().queryValue(u"page"), u"6"_s);
        QVERIFY(!sent.first().rawQuery.contains(u"from="_s));
        QVERIFY(f.state.bankLines().isEmpty());
        const QList<Transaction> rows = f.state.visibleRows();
        QCOMPARE(rows.size(), 2);
        for (const Transaction& row : rows)
            QCOMPARE(f.state.needsJustif(row), row.id == 1);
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
        QSignalSpy lines(&f.state, &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(f.start());
        QVERIFY(lines.wait(20000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTxBankLines).size(), 1); // every line found at once
        QHash<qint64, bool> needs;
        for (const Transaction& row : f.state.visibleRows())
            needs.insert(row.id, f.state.needsJustif(row));
        QCOMPARE(needs.value(1), false);
        QCOMPARE(needs.value(2), true);
        QCOMPARE(needs.value(3), false);
        QCOMPARE(f.state.attachments(f.state.visibleRows().last()).size(), 1);
    }

    void tabAgainstTheFiltersSource()
    {
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.settle([&]() { f.state.setFilters(TxFilters().copyWith({ .source = u"bank_sync"_s })); }));
        QVERIFY(f.settle([&]() { f.state.selectTab(3); }));
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kTxList).last();
        QCOMPARE(sent.queryValue(u"source"), u"bank_sync"_s);
        for (const Transaction& row : f.state.visibleRows())
            QCOMPARE(row.source.value_or(QString()).toLower(), u"stripe"_s);
        QCOMPARE(f.state.visibleRows().size(), 0);
    }

    void localSortAndPaging()
    {
        m_backend.setFault(u"GET"_s, kTxList,
            Fault::json(200,
                txListingAnswer({ txListingRow(1, u"2026-11-02"_s, 10, { { u"source"_s, u"manual"_s } }),
                    txListingRow(2, u"2026-11-02"_s, 80, { { u"document_number"_s, u"A-1"_s } }), txListingRow(3, u"2026-11-01"_s, 30) })));
        TxListingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const auto ids = [&f]() {
            QList<qint64> out;
            for (const Transaction& row : f.state.visibleRows())
                out.append(row.id);
            return out;
        };
        QCOMPARE(ids(), (QList<qint64> { 2, 1, 3 })); // equal dates: the higher id first
        QCOMPARE(f.state.internalCount(), 1);
        const qsizetype sent = m_backend.requestsTo(u"GET"_s, kTxList).size();
        f.state.sortBy(u"amount"_s, true);
        QCOMPARE(ids(), (QList<qint64> { 2, 1, 3 })); // the purchase "A-1" counts as -80
        f.state.sortBy(u"amount"_s, false);
        QCOMPARE(ids(), (QList<qint64> { 3, 1, 2 }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTxList).size(), sent);

        // A page change keeps the criteria; a new page size goes back to page 1.
        QVERIFY(f.settle([&]() { f.state.setSearch(u"loyer"_s); }));
        QVERIFY(f.settle([&]() { f.state.goToPage(3); }));
        RecordedRequest last = m_backend.requestsTo(u"GET"_s, kTxList).last();
        QCOMPARE(last.queryValue(u"page"), u"3"_s);
        QCOMPARE(last.queryValue(u"search"), u"loyer"_s);
        QCOMPARE(last.queryValue(u"sort"), u"amount"_s);
        QCOMPARE(last.queryValue(u"order"), u"desc"_s);
        QVERIFY(f.settle([&]() { f.state.setPageSize(100); }));
        last = m_backend.requestsTo(u"GET"_s, kTxList).last();
        QCOMPARE(last.queryValue(u"page"), u"1"_s);
        QCOMPARE(last.queryValue(u"per_page"), u"100"_s);
    }

    void documentPaths()
    {
        QCOMPARE(TransactionsListingPageState::docPath(7, false), u"/documents/invoices/7"_s);
        QCOMPARE(TransactionsListingPageState::docPath(7, true), u"/documents/purchases/7"_s);
    }
};

ORVANTIS_TEST_MAIN(TestTransactionsListing)
#include "tst_transactions_listing.moc"
