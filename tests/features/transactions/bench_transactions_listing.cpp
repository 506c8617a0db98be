// One step of a 500-row transactions page: the rows filtered in the client (an advanced filter and a tab), sorted
// again by date or amount, and the table's row values built (cells, chips, KPIs), as a change of sort does it.

#include "features/transactions/transactions_listing_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/** 500 rows of every source: bank rows naming bank lines, cards, documents of both sides, reasons and notes. */
QJsonObject benchTxPage()
{
    static const QStringList sources { u"bank_sync"_s, u"internal"_s, u"stripe"_s, u"cash_book"_s, u"mollie"_s };
    QJsonArray rows;
    // The remainders make the data repeatable yet varied. Since 37 and 900 share no factor, the
    // 500 amounts are all different, and their order is unlike that of the dates, so each change
    // of sort really moves rows.
    for (int i = 0; i < 500; ++i) {
        QJsonObject row { { u"id"_s, 10000 + i },
            { u"date"_s, QDateTime(QDate(2026, 1, 1).addDays(i % 350), QTime(9 + i % 8, (i * 7) % 60)).toString(Qt::ISODate) },
            { u"amount_paid"_s, 12.5 + (i * 37) % 900 }, { u"source"_s, sources.at(i % sources.size()) },
            { u"payment_type"_s,
                QJsonObject { { u"id"_s, 1 + i % 4 }, { u"name"_s, u"Type %1"_s.arg(i % 4) }, { u"slug"_s, i % 4 == 0 ? u"cash"_s : u"transfer"_s } } } };
        if (i % 3 == 0)
            row.insert(u"is_expense"_s, true);
        if (i % 2 == 0) {
            row.insert(u"document_id"_s, 500 + i);
            row.insert(u"document_number"_s, u"FAC-2026-%1"_s.arg(i, 4, 10, QLatin1Char('0')));
            row.insert(u"customer_name"_s, u"Client %1 SRL"_s.arg(i % 97));
        }
        // The remainder is 0 only for the first source, so exactly the bank_sync rows, 100 of
        // them, name a bank line.
        if (i % sources.size() == 0) {
            row.insert(u"bank_transaction_id"_s, 90000 + i);
            row.insert(u"bank_name"_s, u"BNP Paribas Fortis"_s);
            row.insert(u"iban_last4"_s, u"6769"_s);
        }
        if (i % 7 == 0) {
            row.insert(u"card_brand"_s, u"visa"_s);
            row.insert(u"card_last_four"_s, u"4242"_s);
        }
        if (i % 5 == 1)
            row.insert(u"reason"_s, u"Loyer de l'atelier, mois %1"_s.arg(i % 12 + 1));
        if (i % 11 == 0)
            row.insert(u"note"_s, u"À vérifier avec le comptable"_s);
        rows.append(row);
    }
    return QJsonObject { { u"data"_s, rows },
        { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, 1 }, { u"total"_s, 500 }, { u"treasury_total"_s, 18904.17 } } } };
}

} // namespace

// Loads one prepared page before measuring, then times only the repeated change of sort on the
// rows already held by the state.
class BenchTransactionsListing : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page;
    // Declared last so that it is destroyed first, while the context it points to in m_page still
    // exists.
    TransactionsListingPageState m_state;

    // Runs an action and waits for the load it causes, returning false after 60 seconds without
    // one. The spy is made before the action, because a signal sent during the action would be
    // missed by wait alone; the count catches it.
    bool settle(const std::function<void()>& action)
    {
        QSignalSpy loaded(&m_state, &TransactionsListingPageState::loaded);
        action();
        return loaded.count() > 0 || loaded.wait(60000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // The reply has to be in place before setContext, which starts the first load.
        m_backend.setFault(u"GET"_s, u"/api/mobile/transactions"_s, Fault::json(200, benchTxPage()));
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s), std::chrono::milliseconds(30000));
        QVERIFY(settle([this] { m_state.setContext(&m_page->context); }));
        QVERIFY(settle([this] { m_state.setPerPage(500); }));
        // Made before the filter is set, because the bank lines may arrive before or after the
        // page's own loaded signal.
        QSignalSpy lines(&m_state, &TransactionsListingPageState::bankLinesLoaded);
        QVERIFY(settle([this] { m_state.setFilters(TxFilters {}.copyWith({ .direction = u"in"_s })); }));
        QVERIFY(lines.count() > 0 || lines.wait(60000));
        // The total is still 500 with the direction filter on.
        QCOMPARE(m_state.total(), 500);
    }

    void filterAndSortAPage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("every source") << 0;
        QTest::newRow("bank tab") << 2;
    }
    void filterAndSortAPage()
    {
        QFETCH(int, tab);
        // Skipped when the tab is already open, so that settle does not wait for a load that may
        // not start.
        if (m_state.tabIndex() != tab)
            QVERIFY(settle([this, tab] { m_state.selectTab(tab); }));
        // Sorting an empty list would give a meaningless time.
        QVERIFY(!m_state.rows()->empty());
        bool byAmount = false;
        // The body may run many times. Switching the key on each pass keeps it from asking for the
        // order already in place.
        QBENCHMARK
        {
            byAmount = !byAmount;
            m_state.sortBy(byAmount ? u"amount"_s : u"date"_s, byAmount);
        }
    }
};

ORVANTIS_TEST_MAIN(BenchTransactionsListing)
#include "bench_transactions_listing.moc"
