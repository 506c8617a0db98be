// The work of one rebuild of a VAT period's documents with 3,000 of them: the search over both sides, the rows handed
// to the tables' models, the footers' sums and the summary cards' ratios.

#include "features/vat/vat_declaration_show_state.h"
#include "features/vat/vat_period_documents.h"
#include "test_env.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Measures how long the page takes to turn a period's documents into rows, sums and cards, with no
// network or view involved. initTestCase() fills the two sides once, and rebuild() then repeats
// the filtering, the row conversion, the model replacement and the summing on that unchanged data.
// The models outlive the rounds, so replacing existing rows is part of the cost.
class BenchVatDocuments : public QObject {
    Q_OBJECT

    VatPeriodDocuments m_documents;
    VatDeclaration m_period;

private Q_SLOTS:
    void initTestCase()
    {
        for (int i = 0; i < 3000; ++i) {
            auto document = std::make_shared<VatPeriodDocument>();
            document->summary.id = i + 1;
            document->summary.documentNumber = u"FAC-2026-%1"_s.arg(i, 4, 10, QLatin1Char('0'));
            // Every fourth document gets type 7, 750 of the 3,000, and the other 2,250 get type 2;
            // isSale() below then picks the side.
            document->summary.documentTypeId = i % 4 == 0 ? 7 : 2;
            document->summary.company = u"Client %1 SRL"_s.arg(i % 97);
            // The dates repeat over 90 days, from 1 October to 29 December 2026, so many documents
            // share a day.
            document->summary.date = QDateTime(QDate(2026, 10, 1).addDays(i % 90), QTime(9, 0));
            DocumentTotals totals;
            totals.totalHt = 100.0 + i * 0.37;
            totals.totalTax = totals.totalHt * 0.21;
            totals.total = totals.totalHt + totals.totalTax;
            document->totals = totals;
            (document->isSale() ? m_documents.sales : m_documents.purchases).append(document);
        }
        m_period.vatCollected = 123456.78;
        m_period.vatDeductible = 45678.9;
    }

    void rebuild()
    {
        std::unique_ptr<ZvRowsModel> sales(ZvRowsModel::forGadget<VatDocumentRow>("id", nullptr));
        std::unique_ptr<ZvRowsModel> purchases(ZvRowsModel::forGadget<VatDocumentRow>("id", nullptr));
        // Even rounds search for nothing and odd ones for "client 1", so the models receive a
        // different set each time. Among the names Client 0 to Client 96, that text occurs in 1
        // and 10 to 19.
        int round = 0;
        QBENCHMARK
        {
            const QString query = round++ % 2 ? u"client 1"_s : QString();
            const QList<VatPeriodDocumentPtr> salesShown = VatPeriodDocuments::filtered(m_documents.sales, query);
            const QList<VatPeriodDocumentPtr> purchasesShown = VatPeriodDocuments::filtered(m_documents.purchases, query);
            QList<VatDocumentRow> salesRows;
            for (const VatPeriodDocumentPtr& document : salesShown)
                salesRows.append(VatDocumentRow::of(*document, true));
            QList<VatDocumentRow> purchaseRows;
            for (const VatPeriodDocumentPtr& document : purchasesShown)
                purchaseRows.append(VatDocumentRow::of(*document, false));
            sales->replaceWith(salesRows);
            purchases->replaceWith(purchaseRows);
            const VatDocumentSums a = VatPeriodDocuments::sums(salesShown, m_documents.sales);
            const VatDocumentSums b = VatPeriodDocuments::sums(purchasesShown, m_documents.purchases);
            const QVariantList cards = VatDeclarationShowState::summaryCardsOf(m_period, &m_documents, false);
            QVERIFY(a.complete && b.complete && cards.size() == 4);
        }
    }
};

ORVANTIS_TEST_MAIN(BenchVatDocuments)
#include "bench_vat_documents.moc"
