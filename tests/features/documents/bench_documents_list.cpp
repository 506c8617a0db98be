#include "features/documents/list/documents_list_state.h"
#include "generated_documents.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/** 10,000 list rows of every type and status over two years, as the list route would send them. */
QList<DocumentSummary> tenThousandRows()
{
    GeneratedDocumentsPlan plan;
    plan.customerIds = { 101, 102, 103, 104, 105, 106 };
    plan.supplierIds = { 201, 202, 203, 204 };
    plan.tagIds = { 1, 2, 3 };
    plan.count = 10000;
    plan.from = QDate(2024, 1, 1);
    plan.to = QDate(2025, 12, 31);
    plan.today = QDate(2026, 1, 15);
    QList<DocumentSummary> rows;
    const QStringList names { u"Boulangerie Lemaire"_s, u"Garage Delvaux"_s, u"Atelier Moreau"_s, u"Fleurs Dubois"_s, u"Papeterie Collignon"_s };
    for (const QJsonValue& value : generatedDocuments(plan)) {
        QJsonObject document = value.toObject();
        double total = 0;
        for (const QJsonValue& line : document.value(u"items"_s).toArray()) {
            const QJsonObject l = line.toObject();
            const double subtotal = l.value(u"quantity"_s).toDouble() * l.value(u"sale_price"_s).toDouble() * (1 - l.value(u"discount"_s).toDouble() / 100);
            total += subtotal * (1 + l.value(u"tax_rate"_s).toDouble() / 100);
        }
        double paid = 0;
        for (const QJsonValue& t : document.value(u"transactions"_s).toArray())
            paid += t.toObject().value(u"amount_paid"_s).toDouble();
        document.insert(u"total"_s, total);
        document.insert(u"remaining"_s, total - paid);
        document.insert(u"customer_name"_s, names.at(int(document.value(u"id"_s).toInteger() % names.size())));
        rows.append(DocumentSummary::fromJson(document));
    }
    return rows;
}

} // namespace

/**
 * The list page's work on a large list: one filter change, one sort change, one page change over 10,000 rows. Each step is a
 * benchmark of its own; run the Release build with -median 5 for figures.
 */
class BenchDocumentsList : public QObject {
    Q_OBJECT

private:
    QList<DocumentSummary> m_rows;

private Q_SLOTS:
    void initTestCase()
    {
        m_rows = tenThousandRows();
        QCOMPARE(m_rows.size(), 10000);
    }

    void filterStep()
    {
        DocumentsListPageState state;
        state.takeRows(m_rows);
        const DocumentListFilters unpaid = state.filters().copyWith({ { u"statuses"_s, QStringList { u"overdue"_s, u"partial_paid"_s, u"sent"_s } } });
        const DocumentListFilters quarters = state.filters().copyWith({ { u"tvaPeriods"_s, QStringList { u"2025-Q1"_s, u"2024-Q4"_s } } });
        bool flip = false;
        QBENCHMARK
        {
            state.setFilters((flip = !flip) ? unpaid : quarters);
        }
        QVERIFY(state.total() > 0);
    }

    void sortStep_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : { u"issue_date"_s, u"document_number"_s, u"tiers"_s, u"due_date"_s, u"amount"_s, u"status"_s })
            QTest::newRow(qPrintable(key)) << key;
    }
    void sortStep()
    {
        QFETCH(QString, key);
        DocumentsListPageState state;
        state.takeRows(m_rows);
        bool ascending = false;
        QBENCHMARK
        {
            state.setSort(key, ascending = !ascending);
        }
        QCOMPARE(state.total(), 10000);
    }

    void pageStep()
    {
        DocumentsListPageState state;
        state.takeRows(m_rows);
        state.setPerPage(100);
        int page = 1;
        QBENCHMARK
        {
            page = page % state.pageCount() + 1;
            state.setPage(page);
        }
        QCOMPARE(state.rows()->count(), 100);
    }
};

ORVANTIS_TEST_MAIN(BenchDocumentsList)
#include "bench_documents_list.moc"
