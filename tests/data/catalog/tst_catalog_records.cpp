/*
 * Turns fixture JSON into catalogue and stock records and compares the fields that come out. Most
 * tests fetch a named object through fixtureCase, pass it to a fromJson function and check the
 * result; products and categories are also written with toJson and parsed again, so the keys
 * written must be keys the reader knows. The image resolver outlives a single test, which is why
 * cleanup resets it. The last test sends the same fixtures through feedHostile and discards the
 * results, so it checks that reading survives, not what is read.
 */
#include "data/models/product.h"
#include "data/models/stock.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_catalog_records_cases {

namespace {

// Reads the fixture file afresh on every call and returns the object stored under the given name.
// Problems end the program through qFatal, because the QVERIFY macros return without a value and
// can't be used in a function that returns one.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/catalog/catalog.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the catalogue fixtures");
    // A file that doesn't parse gives a null document, whose object is empty, so it ends in the
    // same isObject check as an unknown name.
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("no fixture case %s", qPrintable(name));
    return value.toObject();
}

// Counts levels including the category itself: a leaf gives 1, a root with a child and a
// grandchild gives 3.
int depth(const ProductCategory& category)
{
    int deepest = 0;
    for (const ProductCategory& child : category.children)
        deepest = std::max(deepest, depth(child));
    return deepest + 1;
}

}

/** Reading products, categories and the stock views. */
class TestCatalogRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also after a failed one, so a
    // resolver set by imageUrlsResolve can't leak into later tests.
    void cleanup() { ImageUrls::setResolver({}); }

    void productReadsPricesAndFallbacks()
    {
        const Product product = Product::fromJson(fixtureCase(u"product_full"_s));
        QCOMPARE(product.salePrice, 10.0);
        QCOMPARE(product.buyPrice, 12.5);
        QCOMPARE(product.weight, 0.8);
        QVERIFY(product.isStockable);
        QVERIFY(product.isActive);
        QVERIFY(product.visible);
        QCOMPARE(product.taxId, 3);
        // The tax is dereferenced without a check, so the fixture must carry a tax object.
        QCOMPARE(product.tax->rate, 21.0);
        QCOMPARE(product.productCategoryId, 8);
        QCOMPARE(product.categoryName, u"Boulangerie"_s);
        // 10.0 net at a rate of 21 gives 12.1; QCOMPARE compares doubles with a relative
        // tolerance, so rounding in the last digits doesn't matter.
        QCOMPARE(product.salePriceTtc(), 10.0 * 1.21);
        QCOMPARE(product.raw.value(u"tags"_s).toArray().size(), 1);

        const Product flat = Product::fromJson(fixtureCase(u"product_flat_ids"_s));
        // The two ids differ on purpose of the check: taxId is 5 while the nested tax has id 3, so
        // neither may overwrite the other.
        QCOMPARE(flat.taxId, 5);
        QCOMPARE(flat.tax->id, 3);
        QCOMPARE(flat.productCategoryId, 9);
        QCOMPARE(flat.categoryName, u"Viennoiserie"_s);

        // Here the amount comes under price instead of sale_price, and without a tax the price
        // including tax equals the net 10.
        const Product untaxed = Product::fromJson({ { u"price"_s, 10 } });
        QCOMPARE(untaxed.salePriceTtc(), 10.0);
        // A category given as plain text is not taken for its name; categoryName stays without a
        // value.
        QVERIFY(!Product::fromJson({ { u"category"_s, u"Pains"_s } }).categoryName);
    }

    void productWrites()
    {
        const QJsonObject empty = Product::fromJson({}).toJson();
        // QJsonObject returns its keys sorted, so the expected list must stay alphabetical.
        // Optional fields without a value have to be left out, not written as null.
        QCOMPARE(empty.keys(), (QStringList { u"id"_s, u"is_active"_s, u"is_stockable"_s, u"name"_s, u"sale_price"_s, u"visible"_s }));
        QCOMPARE(empty.value(u"is_active"_s).toBool(), true);
        QCOMPARE(empty.value(u"visible"_s).toBool(), true);

        const Product product = Product::fromJson(fixtureCase(u"product_full"_s));
        const QJsonObject written = product.toJson();
        QCOMPARE(written.value(u"sale_price"_s).toDouble(), 10.0);
        QCOMPARE(written.value(u"tax_id"_s).toInteger(), 3);
        // These keys must not go out: the amount is written as sale_price and the nested tax as
        // tax_id 3.
        for (const QString& key : { u"price"_s, u"tax"_s, u"category"_s, u"current_stock"_s, u"image_url"_s, u"created_at"_s })
            QVERIFY2(!written.contains(key), qPrintable(key));
        const Product again = Product::fromJson(written);
        QCOMPARE(again.buyPrice, product.buyPrice);
        QCOMPARE(again.stockQuantity, product.stockQuantity);
        QCOMPARE(again.productCategoryId, product.productCategoryId);
        QCOMPARE(again.barcode, product.barcode);
    }

    void categoryTreeToAnyDepth()
    {
        const ProductCategory tree = ProductCategory::fromJson(fixtureCase(u"category_tree"_s));
        QCOMPARE(tree.children.size(), 2);
        QCOMPARE(depth(tree), 3);
        QCOMPARE(tree.children.at(0).children.at(0).name, u"Pains spéciaux"_s);
        QCOMPARE(tree.position, 2);
        QCOMPARE(tree.productsCount, 12);

        const QJsonObject written = tree.toJson();
        QVERIFY(written.contains(u"children"_s));
        QVERIFY(!written.contains(u"subcategories"_s));
        QVERIFY(!written.contains(u"products_count"_s));
        // isNull is false for a missing key, which reads as Undefined, so this demands an explicit
        // null for the description.
        QVERIFY(written.value(u"description"_s).isNull());
        const ProductCategory again = ProductCategory::fromJson(written);
        QCOMPARE(depth(again), 3);
        QCOMPARE(again.children.at(1).parentId, 1);
    }

    void deepestParsableTreeReads()
    {
        // Qt's parser refuses documents nested beyond its limit; the deepest tree it accepts reads and writes back whole.
        constexpr int levels = 500;
        // Every round opens an object and an array, so 500 rounds plus the innermost object nest
        // 1001 levels. Raising levels by one adds two to that.
        QByteArray text;
        for (int i = 0; i < levels; ++i)
            text += "{\"id\":" + QByteArray::number(i) + ",\"children\":[";
        // The innermost category is an empty object, yet it counts as a level, hence the expected
        // depth of levels + 1, or 501.
        text += "{}";
        for (int i = 0; i < levels; ++i)
            text += "]}";
        const QJsonDocument document = QJsonDocument::fromJson(text);
        // A refused text would give a null document and a tree of depth 1; checking here tells a
        // parser refusal from a reader that loses levels.
        QVERIFY(document.isObject());
        const ProductCategory tree = ProductCategory::fromJson(document.object());
        QCOMPARE(depth(tree), levels + 1);
        QCOMPARE(depth(ProductCategory::fromJson(tree.toJson())), levels + 1);
    }

    void imageUrlsResolve()
    {
        // Up to the first setResolver call no resolver is set: missing and empty URLs give no
        // value, and a full URL comes back as it is.
        QVERIFY(!ImageUrls::resolve(std::nullopt));
        QVERIFY(!ImageUrls::resolve(QString()));
        QCOMPARE(ImageUrls::resolve(u"https://cdn.example.be/pain.jpg"_s), u"https://cdn.example.be/pain.jpg"_s);
        ImageUrls::setResolver(resolveMediaUrl);
        QCOMPARE(ImageUrls::resolve(u"/media/pain.jpg"_s), u"/media/pain.jpg"_s);
        // The explicit return type makes the joined text a real QString, even where + yields a
        // QStringBuilder expression.
        ImageUrls::setResolver([](const QString& url) -> QString { return u"https://media.example.be"_s + url; });
        QCOMPARE(ImageUrls::resolve(u"/pain.jpg"_s), u"https://media.example.be/pain.jpg"_s);
        // With a prefixing resolver still set, an empty URL must give no value rather than the
        // bare prefix.
        QVERIFY(!ImageUrls::resolve(QString()));
    }

    void overviewReadsBlocks()
    {
        const StockOverview overview = StockOverview::fromJson(fixtureCase(u"overview"_s));
        QCOMPARE(overview.products.size(), 2);
        // This reference points into overview, which must stay alive and unchanged while it is
        // used.
        const StockProduct& bread = overview.products.at(0);
        QCOMPARE(bread.realStock, 14.5);
        QCOMPARE(bread.stockStatus, u"low_stock"_s);
        QCOMPARE(bread.grossProfitPercent, 32.1);
        QCOMPARE(bread.category->color, u"#A2845E"_s);
        const StockProduct& croissant = overview.products.at(1);
        QCOMPARE(croissant.stockStatus, u"in_stock"_s);
        // A missing percentage stays without a value, whereas the missing amount checked below
        // reads as 0.0.
        QVERIFY(!croissant.grossProfitPercent);
        QVERIFY(!croissant.category);
        QCOMPARE(croissant.grossProfit, 0.0);
        QCOMPARE(overview.stats.totalValue, 145.2);
        QCOMPARE(overview.currencySymbol, u"€"_s);
        QCOMPARE(overview.pageValueTotal, 145.2);
        QCOMPARE(overview.total, 42);
        QCOMPARE(overview.to, 20);

        // With the blocks absent, totals and counters fall back to zero instead of failing.
        const StockOverview bare = StockOverview::fromJson({ { u"currency_symbol"_s, u"CHF"_s } });
        QCOMPARE(bare.currencySymbol, u"CHF"_s);
        QCOMPARE(bare.pageStockTotal, 0.0);
        QCOMPARE(bare.from, 0);
        QCOMPARE(bare.stats.totalProducts, 0);
    }

    void optionLabel_data()
    {
        // Column names and types must match the QFETCH calls in optionLabel. An empty code counts
        // as no code, so the label gets no empty parentheses.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("label");
        QTest::newRow("with code") << QJsonObject { { u"name"_s, u"Dépôt central"_s }, { u"code"_s, u"DC"_s } } << u"Dépôt central (DC)"_s;
        QTest::newRow("empty code") << QJsonObject { { u"name"_s, u"Arrière"_s }, { u"code"_s, u""_s } } << u"Arrière"_s;
        QTest::newRow("no code") << QJsonObject { { u"name"_s, u"Arrière"_s } } << u"Arrière"_s;
    }
    void optionLabel()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, label);
        QCOMPARE(StockOption::fromJson(json).label(), label);
    }

    void movementDirection_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("entry");
        // The type is lower-cased before it is compared: "ADDITION" becomes "addition" and is an
        // entry, "Sale" becomes "sale" and is not. A missing or null type counts as an addition.
        QTest::newRow("capitals spelling addition") << QJsonObject { { u"type"_s, u"ADDITION"_s } } << u"addition"_s << true;
        QTest::newRow("other type lower-cased") << QJsonObject { { u"type"_s, u"Sale"_s } } << u"sale"_s << false;
        QTest::newRow("no type") << QJsonObject {} << u"addition"_s << true;
        QTest::newRow("null type") << QJsonObject { { u"type"_s, QJsonValue::Null } } << u"addition"_s << true;
    }
    void movementDirection()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, type);
        QFETCH(bool, entry);
        const StockMovement movement = StockMovement::fromJson(json);
        QCOMPARE(movement.type, type);
        QCOMPARE(movement.isEntry(), entry);
    }

    void movementDocumentFields()
    {
        const StockMovement entry = StockMovement::fromJson(fixtureCase(u"movement_entry"_s));
        QCOMPARE(entry.quantity, 2.5);
        QCOMPARE(entry.productId, 301);
        QCOMPARE(entry.documentNumber, u"A2026-0012"_s);
        QCOMPARE(entry.documentTypeLabel, u"Achat"_s);
        QCOMPARE(entry.documentTypeSlug, u"purchase"_s);
        const StockMovement exit = StockMovement::fromJson(fixtureCase(u"movement_exit"_s));
        // Fields that the exit fixture doesn't supply must stay without a value, so callers can
        // tell them from empty text.
        QVERIFY(!exit.documentId);
        QVERIFY(!exit.documentTypeLabel);
        QVERIFY(!exit.productName);

        const StockSnapshotRow row = StockSnapshotRow::fromJson(fixtureCase(u"snapshot"_s));
        QCOMPARE(row.quantity, 2.5);
        QCOMPARE(row.productId, 301);
        QCOMPARE(row.value, 25.0);
    }

    void hostileValuesNeverThrow()
    {
        for (const char* name : { "product_full", "product_flat_ids" }) {
            // Reading alone would miss trouble in derived values, so each product also computes
            // its price with tax, resolves its image and goes through a write and a second read.
            feedHostile(fixtureCase(QString::fromLatin1(name)), [](const QJsonObject& json) {
                const Product product = Product::fromJson(json);
                (void)product.salePriceTtc();
                (void)ImageUrls::resolve(product.imageUrl);
                (void)Product::fromJson(product.toJson());
            });
        }
        feedHostile(
            fixtureCase(u"category_tree"_s), [](const QJsonObject& json) { (void)ProductCategory::fromJson(ProductCategory::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"overview"_s), [](const QJsonObject& json) {
            // The loop binds to a member of the temporary overview, which keeps the whole overview
            // alive until the loop ends.
            for (const StockOption& option : StockOverview::fromJson(json).warehouses)
                (void)option.label();
        });
        feedHostile(fixtureCase(u"movement_entry"_s), [](const QJsonObject& json) { (void)StockMovement::fromJson(json).isEntry(); });
        feedHostile(fixtureCase(u"snapshot"_s), [](const QJsonObject& json) { (void)StockSnapshotRow::fromJson(json); });
    }
};

} // namespace tst_catalog_records_cases
using tst_catalog_records_cases::TestCatalogRecords;

// The macro needs the class name at file level, which the using line above provides. The moc file
// is included after the class because its generated code refers to it.
ORVANTIS_TEST_MAIN_CORE(TestCatalogRecords)
#include "tst_catalog_records.moc"
