/*
 * Feeds small hand-made invoices, lines, customers and products to SalesAnalytics::compute and
 * checks the lists it returns. The helpers in the namespace build one record apiece; the test
 * slots assemble these into lists and hashes, with lines keyed by document id, and customers and
 * products by their own id. The slots share no state, so their order does not matter. A failed
 * QCOMPARE or QVERIFY leaves its slot at once, which is why sizes and name lists are compared
 * before entries are read by index.
 */
#include "features/dashboard/sales_analytics.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace dashboard_analytics_test {

// The discount is a percentage. A line without a product id can be grouped only by its name, which
// is how the two Conseil lines come together.
DocumentLine line(std::optional<qint64> productId, const QString& name, double quantity, double price, double discount = 0)
{
    DocumentLine out;
    out.productId = productId;
    out.productName = name;
    out.quantity = quantity;
    out.salePrice = price;
    out.discount = discount;
    return out;
}

DocumentSummary document(qint64 id, std::optional<qint64> customerId, double total, const QString& name = {})
{
    DocumentSummary out;
    out.id = id;
    out.customerId = customerId;
    out.total = total;
    // An empty name leaves customerName at its default, so the document then points to its
    // customer by id alone.
    if (!name.isEmpty())
        out.customerName = name;
    return out;
}

Customer customer(qint64 id, const QString& name, const QString& postalCode = {}, const QString& country = u"BE"_s, const QString& city = {})
{
    Customer out;
    out.id = id;
    out.displayName = name;
    if (!postalCode.isEmpty())
        out.postalCode = postalCode;
    if (!city.isEmpty())
        out.city = city;
    // The country is set even when postal code and city are left out, so "Sans CP" stays out of
    // the zones for its missing postal code, not for a missing country.
    Country c;
    c.code = country;
    out.country = c;
    return out;
}

Product product(qint64 id, const QString& name, double price, const QString& category = {})
{
    Product out;
    out.id = id;
    out.name = name;
    out.salePrice = price;
    if (!category.isEmpty())
        out.categoryName = category;
    return out;
}

} // namespace dashboard_analytics_test

/** The dashboard's sales analytics: products, shares, customers and zones from a period's invoices and lines. */
class TestDashboardAnalytics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void products()
    {
        using namespace dashboard_analytics_test;
        const QList<DocumentSummary> documents { document(1, 10, 100), document(2, 10, 50) };
        QHash<qint64, QList<DocumentLine>> lines;
        // With the discount held between 0 and 100, Conseil brings 2 × 100 = 200 plus 1 × 100 × 0
        // = 0, the blank name 1 × 5 = 5 under "Produit", and Écrou 3 × 10 = 30. Both Vis lines
        // have quantity 0, so that product is listed without revenue.
        lines.insert(1,
            { line(std::nullopt, u"  Conseil "_s, 2, 100), line(std::nullopt, u"conseil"_s, 1, 100, 150), line(std::nullopt, u"   "_s, 1, 5),
                line(7, u"Vis"_s, 0, 0), line(7, u"Vis"_s, 0, 10), line(8, u"Écrou"_s, 3, 10, -20), line(9, u"Gomme"_s, 1, 0.004) });
        // Écrou adds 1 × 12 to the 30 of the first document. The 42 checked below therefore needs
        // a sum over lines; quantity times the catalogue price would give 4 × 9 = 36.
        lines.insert(2, { line(8, u"Écrou"_s, 1, 12) });
        // Id 9 has no entry, so Gomme keeps the name on its line, while Vis and Écrou take the
        // catalogue's longer names.
        const QHash<qint64, Product> catalogue { { 7, product(7, u"Vis inox"_s, 0, u"Quincaillerie"_s) },
            { 8, product(8, u"Écrou M6"_s, 9, u" Quincaillerie "_s) } };

        const SalesAnalytics result = SalesAnalytics::compute({}, documents, lines, catalogue);
        QCOMPARE(result.documentsCount, 2);
        QCOMPARE(result.analysedCount, 2);
        // By quantity: Écrou 4, Conseil 3 (the two lines merged under the first's trimmed name), Produit 1, Gomme 1, Vis 0.
        QStringList names;
        for (const BestSellerEntry& entry : result.bestSellers)
            names.append(entry.name);
        // Produit and Gomme tie at quantity 1. Produit comes first both in the lines and by
        // revenue, so this order does not tell which of the two breaks the tie.
        QCOMPARE(names, QStringList({ u"Écrou M6"_s, u"Conseil"_s, u"Produit"_s, u"Gomme"_s, u"Vis inox"_s }));
        QCOMPARE(result.bestSellers.at(0).quantity, 4.0);
        QCOMPARE(result.bestSellers.at(0).revenue, 42.0); // negative discount counts as 0
        QCOMPARE(result.bestSellers.at(0).unitPrice, 9.0); // the catalogue's price
        QCOMPARE(result.bestSellers.at(1).revenue, 200.0); // a 150 % discount counts as 100 %
        QCOMPARE(result.bestSellers.at(4).quantity, 0.0);
        QCOMPARE(result.bestSellers.at(4).unitPrice, 10.0); // the catalogue's price is 0: the last line's
        // Shares leave out revenues at or below 0.005 (Vis 0, Gomme 0.004).
        QCOMPARE(result.productShares.size(), 3);
        QCOMPARE(result.productShares.at(0).name, u"Conseil"_s);
        QCOMPARE(result.categoryShares.size(), 2);
        QCOMPARE(result.categoryShares.at(0).name, u"Sans catégorie"_s);
        // Conseil's 200 plus Produit's 5. Gomme has no category either, but its 0.004 must be
        // dropped before the sum: 205.004 would fail the comparison.
        QCOMPARE(result.categoryShares.at(0).revenue, 205.0);
        // Écrou's category is stored with blanks around it and Vis brings no revenue, so this
        // match depends on the name being trimmed.
        QCOMPARE(result.categoryShares.at(1).name, u"Quincaillerie"_s);
        QCOMPARE(result.categoryShares.at(1).revenue, 42.0);
    }

    void customersAndZones()
    {
        using namespace dashboard_analytics_test;
        const QHash<qint64, Customer> customers { { 1, customer(1, u"Dupont"_s, u"1000"_s, u"BE"_s, u" Bruxelles "_s) },
            { 2, customer(2, u"Martin"_s, u"1000"_s, u"BE"_s) }, { 3, customer(3, u"Weber"_s, u"1000"_s, u"LU"_s) }, { 4, customer(4, u"Sans CP"_s) } };
        // Customer 99 is not in the hash, yet document 8 still yields an entry of its own.
        QList<DocumentSummary> documents { document(1, 1, 100), document(2, 1, 50), document(3, 2, 30), document(4, 3, 500), document(5, 4, 10),
            document(6, std::nullopt, 5, u"Client Passant"_s), document(7, std::nullopt, 6, u"client passant "_s), document(8, 99, 1, u"Inconnu"_s) };
        DocumentSummary purchase = document(9, 1, 1000);
        // A supplier id or the supplier party kind is enough, each alone, to keep a document out
        // of customers and zones. Counting either one would lift Dupont from 150 to 1150. Both
        // still count in documentsCount.
        purchase.supplierId = 5;
        documents.append(purchase);
        DocumentSummary supplierKind = document(10, 1, 1000);
        supplierKind.partyKind = u"supplier"_s;
        documents.append(supplierKind);
        // Documents without lines still count for customers and zones, not for products.
        const SalesAnalytics result = SalesAnalytics::compute(customers, documents, {}, {});
        QCOMPARE(result.documentsCount, 10);
        QCOMPARE(result.analysedCount, 0);
        QVERIFY(result.bestSellers.isEmpty());

        // In order: Weber 500, Dupont 150, Martin 30, Client Passant 5 + 6 = 11, Sans CP 10 and
        // Inconnu 1.
        QCOMPARE(result.topCustomers.size(), 6);
        QCOMPARE(result.topCustomers.at(0).name, u"Weber"_s);
        QCOMPARE(result.topCustomers.at(0).countryCode.value_or(QString()), u"lu"_s);
        QCOMPARE(result.topCustomers.at(1).name, u"Dupont"_s);
        QCOMPARE(result.topCustomers.at(1).docsCount, 2);
        QCOMPARE(result.topCustomers.at(1).total, 150.0);
        const auto passer = std::find_if(result.topCustomers.cbegin(), result.topCustomers.cend(), [](const TopCustomerEntry& e) { return !e.customerId; });
        QVERIFY(passer != result.topCustomers.cend());
        QCOMPARE(passer->docsCount, 2); // names differing by case and blanks merge
        QCOMPARE(passer->name, u"Client Passant"_s);

        // Same postal code in two countries: two zones; the Belgian zone has three documents of two customers.
        QCOMPARE(result.topZones.size(), 2);
        QCOMPARE(result.topZones.at(0).countryCode.value_or(QString()), u"lu"_s);
        const TopZoneEntry& brussels = result.topZones.at(1);
        QCOMPARE(brussels.postalCode, u"1000"_s);
        // Martin has no city, so the zone's city comes from Dupont, trimmed.
        QCOMPARE(brussels.city.value_or(QString()), u"Bruxelles"_s);
        QCOMPARE(brussels.docsCount, 3);
        QCOMPARE(brussels.customersCount, 2);
        QCOMPARE(brussels.total, 180.0);
    }

    void cutsToTen()
    {
        using namespace dashboard_analytics_test;
        QList<DocumentSummary> documents;
        QHash<qint64, QList<DocumentLine>> lines;
        // Document i sells i units of product i at price 1, so quantity, revenue and customer
        // total all grow with i, and P1 and P2 are the products that fall outside the ten.
        for (int i = 1; i <= 12; ++i) {
            documents.append(document(i, std::nullopt, i, u"Client %1"_s.arg(i)));
            lines.insert(i, { line(i, u"P%1"_s.arg(i), i, 1) });
        }
        const SalesAnalytics result = SalesAnalytics::compute({}, documents, lines, {});
        QCOMPARE(result.bestSellers.size(), 10);
        QCOMPARE(result.bestSellers.first().name, u"P12"_s);
        QCOMPARE(result.topCustomers.size(), 10);
        QCOMPARE(result.productShares.size(), 10);
        QCOMPARE(result.categoryShares.size(), 1);
        // The cut applies to the lists, not to the count of documents read.
        QCOMPARE(result.analysedCount, 12);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below, after the
// class; without it the meta-object code would be missing at link time.
ORVANTIS_TEST_MAIN(TestDashboardAnalytics)
#include "tst_dashboard_data_analytics.moc"
