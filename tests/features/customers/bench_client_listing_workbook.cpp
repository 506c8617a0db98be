/*
 * Times listingWorkbook over rows built before the measured block, so the figure covers the making
 * of the workbook and not of its input.
 */
#include "features/customers/listing/listing_issuer.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** Filling the national listing template with 5,000 customers (25,000 cell writes plus the header). */
class BenchClientListingWorkbook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fiveThousandCustomers()
    {
        QList<CustomerListingRow> rows;
        for (int i = 0; i < 5000; ++i) {
            CustomerListingRow row;
            row.customerCode = u"C-%1"_s.arg(i, 5, 10, QChar(u'0'));
            row.customerName = u"Client %1"_s.arg(i);
            row.country = u"BE"_s;
            // Ten digits follow the country code: row 0 gives BE0400000000, row 4999 BE0400004999.
            row.vatNumber = u"BE0%1"_s.arg(400000000 + i);
            row.totalHt = 1000.0 + i * 0.37;
            row.totalTva = row.totalHt * 0.21;
            rows.append(row);
        }
        ListingIssuer issuer;
        issuer.companyName = u"Bench SRL"_s;
        QByteArray workbook;
        QBENCHMARK
        {
            workbook = listingWorkbook(false, issuer, rows, 2024);
        }
        // A result of 500,000 bytes or less fails, so an empty or much shortened workbook does not
        // count as a fast run.
        QVERIFY(workbook.size() > 5000 * 100);
    }
};

ORVANTIS_TEST_MAIN(BenchClientListingWorkbook)
#include "bench_client_listing_workbook.moc"
