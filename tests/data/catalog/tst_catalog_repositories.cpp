/*
 * Sends repository calls through one client to a backend that is started anew for every test. The
 * request table pairs each call with the verb, path, query and body it must produce; the other
 * tests check what the repositories make of the answers. Those answers come from the backend's own
 * data set, or from answerRaw and setFault where a special shape or failure is needed. await hands
 * over a call's result, failure the ApiException it ends with. Ids belong to a shop, so tests on
 * the preserves data call useSecondShop before their first request.
 */
#include "data/repositories/products_repository.h"
#include "data/repositories/stock_repository.h"

#include "repository_test.h"
#include "test_env.h"

#include <QJsonArray>

#include <memory>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_catalog_repositories_cases {

namespace {

// Noon is the default time. Rows that pass another time, such as 23:59 on 30 November, show that
// the query still carries the plain date 2026-11-30.
QDateTime catalogDay(int year, int month, int dayOfMonth, QTime time = QTime(12, 0))
{
    return QDateTime(QDate(year, month, dayOfMonth), time);
}

// Holds references and owns nothing, so an instance must not outlive the two repositories that
// init creates for the current test.
struct Repositories {
    ProductsRepository& products;
    StockRepository& stock;
};

// Each row gives a name, the call, the verb, the path, the query pairs in their expected order and
// the body. The list is built once to add the row names and again in every run of requests, so it
// must give the same rows in the same order each time. An empty QByteArray means no body, which is
// different from the text "{}".
QList<RequestCase<Repositories>> requestCases()
{
    using R = Repositories;
    // The search of three spaces must vanish from the query after trimming, and ascending is left
    // unset, which has to come out as sortOrder desc.
    const StockOverviewOptions bare { .date = catalogDay(2026, 12, 15), .page = 1, .perPage = 20, .search = u"   "_s, .sort = u"real_stock"_s };
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // field can't be put just anywhere. The search "  confiture " is expected as "confiture", and
    // ascending as sortOrder asc.
    const StockOverviewOptions full { .ascending = true,
        .categoryId = 11,
        .date = catalogDay(2026, 11, 30, QTime(23, 59)),
        .page = 2,
        .perPage = 50,
        .search = u"  confiture "_s,
        .sort = u"name"_s,
        .stockStatus = u"low_stock"_s,
        .warehouseId = 3 };
    // The product list treats search differently from the stock calls: an empty text is left out,
    // but " flyers " is sent with its spaces. Without filters no query is sent at all.
    return {
        // ---- products ----
        { "list without filters", [](R& r) { run(r.products.list()); }, u"GET"_s, u"/products"_s, {}, {} },
        { "list empty search, 50 a page", [](R& r) { run(r.products.list({ .perPage = 50, .search = u""_s })); }, u"GET"_s, u"/products"_s,
            { { u"per_page"_s, u"50"_s } }, {} },
        { "list search untrimmed", [](R& r) { run(r.products.list({ .search = u" flyers "_s })); }, u"GET"_s, u"/products"_s,
            { { u"search"_s, u" flyers "_s } }, {} },
        { "list search then per_page", [](R& r) { run(r.products.list({ .perPage = 5, .search = u"Bocal"_s })); }, u"GET"_s, u"/products"_s,
            { { u"search"_s, u"Bocal"_s }, { u"per_page"_s, u"5"_s } }, {} },
        { "stockEnabled", [](R& r) { run(r.products.stockEnabled()); }, u"GET"_s, u"/products"_s, { { u"per_page"_s, u"1"_s } }, {} },
        { "show", [](R& r) { run(r.products.show(505)); }, u"GET"_s, u"/products/505"_s, {}, {} },
        { "create",
            [](R& r) {
                // A default QJsonValue is null and must reach the body as null instead of being
                // dropped. QJsonObject sorts its keys, so barcode comes first in the expected text
                // although it was given last.
                run(r.products.create(QJsonObject { { u"name"_s, u"Carnet de croquis A5"_s }, { u"sale_price"_s, 14.5 }, { u"barcode"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/products"_s, {}, R"({"barcode":null,"name":"Carnet de croquis A5","sale_price":14.5})" },
        { "update",
            [](R& r) {
                // The body carries just the key that was passed in; the repository adds nothing
                // from the rest of the product.
                run(r.products.update(509, QJsonObject { { u"alert_quantity"_s, 8 } }));
            },
            u"PUT"_s, u"/products/509"_s, {}, R"({"alert_quantity":8})" },
        { "remove", [](R& r) { run(r.products.remove(511)); }, u"DELETE"_s, u"/products/511"_s, {}, {} },
        // ---- product categories ----
        { "categories", [](R& r) { run(r.products.categories()); }, u"GET"_s, u"/product-categories"_s, {}, {} },
        { "createCategory",
            [](R& r) {
                // The null parent_id is sent explicitly, so that a category without a parent is
                // stated and not left open.
                run(r.products.createCategory(QJsonObject { { u"name"_s, u"Papeterie"_s }, { u"parent_id"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/product-categories"_s, {}, R"({"name":"Papeterie","parent_id":null})" },
        { "updateCategory",
            [](R& r) {
                // Category keys are text, unlike the numeric product ids, and each must stay
                // within one path segment. In the next row the slashes of "3/../../products/501"
                // become %2F, so the request can't end up at /products/501; likewise ? and # are
                // encoded further down, or they would start a query or a fragment.
                run(r.products.updateCategory(u"3"_s, QJsonObject { { u"color"_s, u"#B45309"_s } }));
            },
            u"PUT"_s, u"/product-categories/3"_s, {}, R"({"color":"#B45309"})" },
        { "updateCategory key kept in its segment", [](R& r) { run(r.products.updateCategory(u"3/../../products/501"_s, QJsonObject {})); }, u"PUT"_s,
            u"/product-categories/3%2F..%2F..%2Fproducts%2F501"_s, {}, "{}" },
        { "deleteCategory", [](R& r) { run(r.products.deleteCategory(u"6"_s)); }, u"DELETE"_s, u"/product-categories/6"_s, {}, {} },
        { "categoryProducts", [](R& r) { run(r.products.categoryProducts(u"3"_s)); }, u"GET"_s, u"/product-categories/3/products"_s, {}, {} },
        { "categoryProducts key with query signs", [](R& r) { run(r.products.categoryProducts(u"3?x=1#y"_s)); }, u"GET"_s,
            u"/product-categories/3%3Fx%3D1%23y/products"_s, {}, {} },
        { "purchaseCategories", [](R& r) { run(r.products.purchaseCategories()); }, u"GET"_s, u"/purchase-categories"_s, {}, {} },
        { "purchaseCategoriesDropdown", [](R& r) { run(r.products.purchaseCategoriesDropdown()); }, u"GET"_s, u"/purchase-categories/dropdown"_s, {}, {} },
        // ---- stock ----
        { "overview blank search, no status, category or warehouse", [bare](R& r) { run(r.stock.overview(bare)); }, u"GET"_s, u"/stock/overview"_s,
            { { u"date"_s, u"2026-12-15"_s }, { u"sort"_s, u"real_stock"_s }, { u"sortOrder"_s, u"desc"_s }, { u"page"_s, u"1"_s }, { u"perPage"_s, u"20"_s } },
            {} },
        { "overview every criterion in order", [full](R& r) { run(r.stock.overview(full)); }, u"GET"_s, u"/stock/overview"_s,
            { { u"search"_s, u"confiture"_s }, { u"category_id"_s, u"11"_s }, { u"stock_status"_s, u"low_stock"_s }, { u"warehouse_id"_s, u"3"_s },
                { u"date"_s, u"2026-11-30"_s }, { u"sort"_s, u"name"_s }, { u"sortOrder"_s, u"asc"_s }, { u"page"_s, u"2"_s }, { u"perPage"_s, u"50"_s } },
            {} },
        { "snapshot", [](R& r) { run(r.stock.snapshot(catalogDay(2026, 10, 31, QTime(23, 30)))); }, u"GET"_s, u"/stock/snapshot"_s,
            { { u"date"_s, u"2026-10-31"_s } }, {} },
        { "movements of a month", [](R& r) { run(r.stock.movements(catalogDay(2026, 11, 1, QTime(0, 0)), catalogDay(2026, 11, 30, QTime(23, 59, 59)))); },
            u"GET"_s, u"/stock/movements"_s, { { u"from"_s, u"2026-11-01"_s }, { u"to"_s, u"2026-11-30"_s } }, {} },
        { "movements of a product and type", [](R& r) { run(r.stock.movements(catalogDay(2026, 2, 1), catalogDay(2026, 2, 28), 601, u"sale"_s)); }, u"GET"_s,
            u"/stock/movements"_s, { { u"from"_s, u"2026-02-01"_s }, { u"to"_s, u"2026-02-28"_s }, { u"product_id"_s, u"601"_s }, { u"type"_s, u"sale"_s } },
            {} },
        { "exportInventory every criterion in order",
            [](R& r) {
                // The export has its own query order: type, format, warehouse, search, category,
                // date. The fixed type inventory is added by the repository, and " granola  " is
                // trimmed as in the overview.
                run(r.stock.exportInventory(
                    { .categoryId = 11, .date = catalogDay(2026, 12, 15), .format = u"excel"_s, .search = u" granola  "_s, .warehouseId = 2 }));
            },
            u"GET"_s, u"/stock/export"_s,
            { { u"type"_s, u"inventory"_s }, { u"format"_s, u"excel"_s }, { u"warehouse_id"_s, u"2"_s }, { u"search"_s, u"granola"_s },
                { u"category_id"_s, u"11"_s }, { u"date"_s, u"2026-12-15"_s } },
            {} },
        { "exportInventory blank search, no category or warehouse",
            [](R& r) { run(r.stock.exportInventory({ .date = catalogDay(2026, 12, 15), .format = u"pdf"_s, .search = u" "_s })); }, u"GET"_s,
            u"/stock/export"_s, { { u"type"_s, u"inventory"_s }, { u"format"_s, u"pdf"_s }, { u"date"_s, u"2026-12-15"_s } }, {} },
        { "exportReport every entry",
            [](R& r) { run(r.stock.exportReport(u"stock_moves"_s, u"csv"_s, catalogDay(2026, 11, 1), catalogDay(2026, 11, 30), catalogDay(2026, 12, 15))); },
            u"GET"_s, u"/stock/export"_s,
            { { u"type"_s, u"stock_moves"_s }, { u"format"_s, u"csv"_s }, { u"from"_s, u"2026-11-01"_s }, { u"to"_s, u"2026-11-30"_s },
                { u"snapshot_date"_s, u"2026-12-15"_s } },
            {} },
        { "exportReport absent entries dropped",
            [](R& r) { run(r.stock.exportReport(u"stock_snapshot"_s, u"pdf"_s, std::nullopt, std::nullopt, catalogDay(2026, 12, 1))); }, u"GET"_s,
            u"/stock/export"_s, { { u"type"_s, u"stock_snapshot"_s }, { u"format"_s, u"pdf"_s }, { u"snapshot_date"_s, u"2026-12-01"_s } }, {} },
    };
}

// Keeps the order of the products, so comparing the names also checks the sorting and paging of an
// answer.
QStringList namesOf(const QList<Product>& products)
{
    QStringList out;
    for (const Product& product : products)
        out.append(product.name);
    return out;
}

} // namespace

/** The products and stock repositories against the stand-in backend: the exact requests, the answers read back, the failures. */
class TstCatalogRepositories : public QObject {
    Q_OBJECT

    // Both repositories on the one client of the backend.
    Backend m_harness;
    // Held by pointer because a repository can't be built before the backend runs and its client
    // exists. Both are declared after m_harness and so are destroyed before it.
    std::unique_ptr<ProductsRepository> m_products;
    std::unique_ptr<StockRepository> m_stock;

    // Valid between init and cleanup; outside that span the pointer is null and must not be
    // dereferenced.
    ProductsRepository& products() { return *m_products; }
    StockRepository& stock() { return *m_stock; }
    StandInBackend& backend() { return m_harness.backend(); }

    /** Camille works in her second shop, the preserves. */
    void useSecondShop()
    {
        // The check that follows reads the user record in the backend's data, to be sure the
        // switch has taken place there. A failing QCOMPARE leaves this helper alone: the calling
        // test goes on, though it is marked as failed.
        m_harness.switchShop(2);
        QCOMPARE(backend().data().record(u"users"_s, 1).value(u"default_shop_id"_s).toInteger(), 2);
    }

private Q_SLOTS:
    // A fresh data set for every test: the writes of one never show in another.
    void init()
    {
        // The backend has to start first, as both repositories are built on the client obtained
        // afterwards.
        m_harness.startBackend();
        m_products = std::make_unique<ProductsRepository>(m_harness.client());
        m_stock = std::make_unique<StockRepository>(m_harness.client());
    }
    void cleanup()
    {
        // The reverse of init: the repositories go before the backend whose client they were
        // given. Qt Test calls this after a failed test as well, so the next one starts from
        // nothing.
        m_stock.reset();
        m_products.reset();
        m_harness.stopBackend();
    }

    // ---- the requests ----

    void requests_data() { addRequestRows(requestCases()); }
    void requests()
    {
        // Bundles the repositories of this row's init; checkRow gets the same list that named the
        // rows.
        Repositories repositories { products(), stock() };
        m_harness.checkRow(repositories, requestCases());
    }

    void unusableCategoryKeySendsNothing_data()
    {
        // Percent-encoding can't rescue these keys: an empty one leaves no segment, and "." and
        // ".." are relative path steps made of characters that need no encoding. For
        // deleteCategory this could mean a request to another path.
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << u"."_s;
        QTest::newRow("dot dot") << u".."_s;
    }
    void unusableCategoryKeySendsNothing()
    {
        QFETCH(QString, key);
        // The whole expression sits inside the macro, so it doesn't matter whether the exception
        // leaves the call itself or await.
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(products().deleteCategory(key)));
        QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(products().categoryProducts(key)));
        // An empty request log shows that the key was refused before anything was sent, not by an
        // answer.
        QVERIFY(backend().requests().isEmpty());
    }

    // ---- products ----

    void stockEnabledFlag_data()
    {
        // The flag is read leniently: the number 1 and the text "true" count as on, while "0", an
        // object or no flag at all count as off. It must stand at the top level; the last row puts
        // it inside data, where it is ignored.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent") << QByteArray(R"({"data":[]})") << false;
        QTest::newRow("number 1") << QByteArray(R"({"data":[],"stock_enabled":1})") << true;
        QTest::newRow("text true") << QByteArray(R"({"stock_enabled":"true"})") << true;
        QTest::newRow("boolean false") << QByteArray(R"({"stock_enabled":false})") << false;
        QTest::newRow("text 0") << QByteArray(R"({"stock_enabled":"0"})") << false;
        QTest::newRow("unreadable") << QByteArray(R"({"stock_enabled":{"on":true}})") << false;
        QTest::newRow("inside data only") << QByteArray(R"({"data":{"stock_enabled":true}})") << false;
    }
    void stockEnabledFlag()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, expected);
        m_harness.answerRaw(u"GET"_s, u"/products"_s, answer);
        QCOMPARE(await(products().stockEnabled()), expected);
    }

    // Uses the backend's own answer in place of a prepared one, so both sides must agree on where
    // the flag stands.
    void stockEnabledFromTheBackend() { QVERIFY(await(products().stockEnabled())); }

    void listReadsTheBackend()
    {
        // 11 products at 4 a page make three pages of 4, 4 and 3, hence lastPage 3 and more to
        // come after the first.
        const Paginated<Product> page = await(products().list({ .perPage = 4 }));
        QCOMPARE(namesOf(page.items), QStringList({ u"Création de logo"_s, u"Charte graphique"_s, u"Mise en page brochure"_s, u"Consultance graphique"_s }));
        QCOMPARE(page.total, 11);
        QCOMPARE(page.lastPage, 3);
        QVERIFY(page.hasMore);
        QCOMPARE(page.items.first().salePrice, 850.0);
        QCOMPARE(page.items.first().tax->rate, 21.0);
        QCOMPARE(page.items.first().categoryName, std::optional<QString>(u"Identité visuelle"_s));

        // The capitals show that the backend's search ignores case. It goes by the product's name:
        // category 3 is called Impression and holds three products, yet one is found.
        const Paginated<Product> searched = await(products().list({ .search = u"IMPRESSION"_s }));
        QCOMPARE(namesOf(searched.items), QStringList({ u"Impression flyers A5 (500 ex.)"_s }));
        const Product flyers = searched.items.first();
        QVERIFY(flyers.isStockable);
        QCOMPARE(flyers.currentStock, std::optional<double>(13.0)); // 12 − 2 − 3 + 1 returned + 6 − 1
        QCOMPARE(flyers.salePriceTtc(), 217.8);

        // The other shop has its own catalogue, without VAT.
        useSecondShop();
        // The same call now gives other rows, as the shop is not a parameter of list but follows
        // from the switch made before.
        const Paginated<Product> preserves = await(products().list());
        QCOMPARE(preserves.total, 8);
        QCOMPARE(preserves.items.first().name, u"Confiture fraise 370 ml"_s);
        QCOMPARE(preserves.items.first().salePriceTtc(), 5.9);
    }

    void listAnswerShapes_data()
    {
        // The rows may stand under products, under data or one level deeper under data.data. When
        // both keys are there data wins, so just A is read. Entries that aren't objects, such as
        // the 7, are skipped, and an answer without rows gives an empty list instead of an error.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("rows under products") << QByteArray(R"({"products":[{"name":"A"},{"name":"B"}]})") << QStringList { u"A"_s, u"B"_s };
        QTest::newRow("data before products") << QByteArray(R"({"data":[{"name":"A"}],"products":[{"name":"B"}]})") << QStringList { u"A"_s };
        QTest::newRow("paged object under data") << QByteArray(R"({"data":{"data":[{"name":"A"},7]},"meta":{"total":1}})") << QStringList { u"A"_s };
        QTest::newRow("no rows") << QByteArray(R"({"message":"ok"})") << QStringList {};
    }
    void listAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        m_harness.answerRaw(u"GET"_s, u"/products"_s, answer);
        QCOMPARE(namesOf(await(products().list()).items), expected);
    }

    void showAnswerShapes_data()
    {
        // An object under data is taken first, then one under product, then the answer itself. The
        // first row carries a second product with id 1 that must lose; in the second row data is a
        // list, so the reader has to move on to product.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":505,"name":"Flyers"},"product":{"id":1,"name":"Autre"}})");
        QTest::newRow("under product") << QByteArray(R"({"data":[1,2],"product":{"id":505,"name":"Flyers"}})");
        QTest::newRow("bare") << QByteArray(R"({"id":505,"name":"Flyers"})");
    }
    void showAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"GET"_s, u"/products/505"_s, answer);
        const Product product = await(products().show(505));
        QCOMPARE(product.id, 505);
        QCOMPARE(product.name, u"Flyers"_s);
    }

    void showOfAnotherShopFails()
    {
        // Product 601 exists, but in the other shop. The answer is the same status 404 that a
        // deleted product gives in createChangeDelete.
        const ApiException error = failure(products().show(601));
        QCOMPARE(error.statusCode(), 404);
        QCOMPARE(error.message(), u"Produit introuvable."_s);
        QCOMPARE(error.code(), std::optional<QString>(u"product_not_found"_s));
    }

    void createChangeDelete()
    {
        // No tax is named here, and the category is given by its id 3; the product read back must
        // show a tax id and the name Impression, both filled in by the backend.
        const ApiAck created = await(products().create(QJsonObject { { u"name"_s, u"Carnet de croquis A5"_s }, { u"sale_price"_s, 14.5 }, { u"buy_price"_s, 6 },
            { u"is_stockable"_s, true }, { u"product_category_id"_s, 3 } }));
        QVERIFY(created.success);
        QCOMPARE(created.message, u"Produit créé."_s);
        // Must come before the id is dereferenced: a failing QVERIFY returns from the test, so the
        // next line can't read an empty value.
        QVERIFY(created.id().has_value());
        const qint64 id = *created.id();

        const Product product = await(products().show(id));
        QCOMPARE(product.name, u"Carnet de croquis A5"_s);
        QCOMPARE(product.taxId, std::optional<qint64>(1)); // the shop's default rate
        QCOMPARE(product.categoryName, std::optional<QString>(u"Impression"_s));
        // A new product has a stock of 0.0, which is a value and not the absence of one.
        QCOMPARE(product.currentStock, std::optional<double>(0.0));

        // Only the price is sent. Reading the product again afterwards checks the stored value,
        // since the acknowledgement shows success alone.
        QVERIFY(await(products().update(id, QJsonObject { { u"sale_price"_s, 16 } })).success);
        QCOMPARE(await(products().show(id)).salePrice, 16.0);

        const ApiAck removed = await(products().remove(id));
        QVERIFY(removed.success);
        QCOMPARE(failure(products().show(id)).statusCode(), 404);
    }

    void refusedWrites()
    {
        // A product with stock movements stays: refused inside a successful answer.
        const ApiAck kept = await(products().remove(505));
        // This refusal raises no exception: await returns normally and success is false. A caller
        // that just catches ApiException would take the product for deleted.
        QVERIFY(!kept.success);
        QVERIFY(kept.message.contains(u"mouvements de stock"_s));
        // Reading the product once more shows that the refusal left it in place.
        QCOMPARE(await(products().show(505)).name, u"Impression flyers A5 (500 ex.)"_s);

        // A form error comes back as an exception with the backend's message.
        const ApiException invalid = failure(products().create(QJsonObject { { u"name"_s, u"  "_s }, { u"sale_price"_s, -3 } }));
        // The form has two errors, the blank name and the price of -3. The message gives the first
        // one in words and counts the other.
        QCOMPARE(invalid.statusCode(), 422);
        QCOMPARE(invalid.message(), u"Le nom du produit est obligatoire. (et 1 erreur en plus)"_s);
    }

    // ---- categories ----

    void categoriesReadTheTree()
    {
        const QList<ProductCategory> tree = await(products().categories());
        QCOMPARE(tree.size(), 5);
        QCOMPARE(tree.at(1).name, u"Print et édition"_s);
        QCOMPARE(tree.at(1).children.size(), 1);
        QCOMPARE(tree.at(1).children.first().name, u"Impression"_s);
        // The count of 3 agrees with the three products that categoryProducts lists below for the
        // same category, whose key is "3".
        QCOMPARE(tree.at(1).children.first().productsCount, std::optional<qint64>(3));

        const QList<Product> printed = await(products().categoryProducts(u"3"_s));
        QCOMPARE(namesOf(printed), QStringList({ u"Impression flyers A5 (500 ex.)"_s, u"Cartes de visite (250 ex.)"_s, u"Affiche A2 sérigraphiée"_s }));
        QCOMPARE(failure(products().categoryProducts(u"11"_s)).statusCode(), 404); // a category of the other shop
    }

    void categoryAnswerShapes_data()
    {
        // The reader looks for the list under categories, accepts a sole list under another key,
        // and takes a bare list too. Of the three entries in the last row the null and the text
        // are skipped, which leaves 1.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("expected");
        QTest::newRow("under categories") << QByteArray(R"({"categories":[{"id":1,"name":"A"},{"id":2,"name":"B"}]})") << 2;
        QTest::newRow("only list under another key") << QByteArray(R"({"success":true,"items":[{"id":1,"name":"A"}]})") << 1;
        QTest::newRow("bare list, non-objects skipped") << QByteArray(R"([{"id":1,"name":"A"},null,"B"])") << 1;
    }
    void categoryAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, expected);
        m_harness.answerRaw(u"GET"_s, u"/product-categories"_s, answer);
        QCOMPARE(await(products().categories()).size(), expected);
    }

    void categoryWrites()
    {
        // Parent 2 is the second root, index 1 in the tree. It starts with one child, so the
        // counts below go from 1 to 2 and back to 1 after the deletion.
        const ApiAck created = await(products().createCategory(QJsonObject { { u"name"_s, u"Papeterie"_s }, { u"parent_id"_s, 2 } }));
        QVERIFY(created.success);
        // The acknowledgement gives a number, whereas the category methods take their key as text.
        const QString key = QString::number(*created.id());

        QVERIFY(await(products().updateCategory(key, QJsonObject { { u"name"_s, u"Papeterie fine"_s } })).success);
        const QList<ProductCategory> tree = await(products().categories());
        QCOMPARE(tree.at(1).children.size(), 2);
        QCOMPARE(tree.at(1).children.last().name, u"Papeterie fine"_s);

        // A category under itself is refused with a form error.
        const ApiException loop = failure(products().updateCategory(u"2"_s, QJsonObject { { u"parent_id"_s, *created.id() } }));
        // Category 2 was to be placed under the child just created in it, which would make the
        // tree a loop. Like other form errors this arrives as an exception with 422.
        QCOMPARE(loop.statusCode(), 422);

        // A category that still holds products stays; an empty one goes.
        const ApiAck kept = await(products().deleteCategory(u"3"_s));
        // Category 3 still has its products, so the answer is an acknowledgement with success
        // false, as for a product with stock movements.
        QVERIFY(!kept.success);
        QVERIFY(await(products().deleteCategory(key)).success);
        QCOMPARE(await(products().categories()).at(1).children.size(), 1);
        // The second deletion of the same key is a different kind of failure from the refusal
        // above: an unknown category raises an exception.
        QCOMPARE(failure(products().deleteCategory(key)).message(), u"Catégorie introuvable."_s);
    }

    void purchaseCategories()
    {
        // Five roots with their children nested inside; the dropdown below returns 11 entries
        // because there the children stand beside their parents.
        const QList<PurchaseCategory> tree = await(products().purchaseCategories());
        QCOMPARE(tree.size(), 5);
        QCOMPARE(tree.at(2).name, u"Matières premières"_s);
        QCOMPARE(tree.at(2).children.size(), 2);
        QCOMPARE(tree.at(2).children.last().name, u"Emballages"_s);
        QCOMPARE(tree.at(2).classColor, std::optional<QString>(u"text-amber-600"_s));

        // The dropdown answers its flat list under "categories".
        const QList<PurchaseCategory> flat = await(products().purchaseCategoriesDropdown());
        QCOMPARE(flat.size(), 11);
        QCOMPARE(flat.at(1).name, u"Fournitures de bureau"_s);
        // In the flat list the hierarchy survives in parentId alone, and children stays empty.
        // Code that needs the tree must use purchaseCategories.
        QCOMPARE(flat.at(1).parentId, std::optional<qint64>(1));
        QVERIFY(flat.at(1).children.isEmpty());
    }

    // ---- stock ----

    void overviewReadsTheBackend()
    {
        useSecondShop();
        // With 5 a page the answer holds five products, while the statistics and the total still
        // count all 8. ascending is left out, so the largest stock comes first.
        const StockOverview all = await(stock().overview({ .date = catalogDay(2026, 12, 15), .page = 1, .perPage = 5, .sort = u"real_stock"_s }));
        QCOMPARE(all.stats.totalProducts, 8);
        QCOMPARE(all.stats.totalValue, 735.75);
        QCOMPARE(all.stats.lowStock, 1);
        QCOMPARE(all.stats.outOfStock, 2);
        QCOMPARE(all.total, 8);
        QCOMPARE(all.from, 1);
        QCOMPARE(all.to, 5);
        QCOMPARE(all.products.size(), 5);
        QCOMPARE(all.products.first().name, u"Confiture fraise 370 ml"_s); // most in stock first
        QCOMPARE(all.products.first().realStock, 129.0);
        QCOMPARE(all.products.first().unitMargin, 3.55);
        // The unit margin times the number sold: 3.55 × 111 = 394.05.
        QCOMPARE(all.products.first().grossProfit, 394.05); // 111 sold
        QCOMPARE(all.warehouses.size(), 2);
        // The second shop's warehouses are 2 and 3, which is why the filter below uses 3 and the
        // refused request uses 1.
        QCOMPARE(all.warehouses.first().id, 2);
        QCOMPARE(all.warehouses.last().id, 3);
        QCOMPARE(all.categories.size(), 5);

        // One warehouse, low stock only, at an earlier date, in ascending order.
        const StockOverview low = await(stock().overview({ .ascending = true,
            .date = catalogDay(2026, 12, 15),
            .page = 1,
            .perPage = 20,
            .sort = u"name"_s,
            .stockStatus = u"low_stock"_s,
            .warehouseId = 3 }));
        // The filters work together: one product has low stock in warehouse 3, with 21 units
        // there.
        QCOMPARE(low.products.size(), 1);
        QCOMPARE(low.products.first().realStock, 21.0);
        const StockOverview before
            = await(stock().overview({ .ascending = true, .date = catalogDay(2026, 9, 30), .page = 1, .perPage = 20, .sort = u"name"_s }));
        // Sorted by name from A to Z, Compote comes before Confiture. With the descending order it
        // could not be the first row.
        QCOMPARE(before.products.first().name, u"Compote pomme-poire 370 ml"_s);
        QCOMPARE(before.products.first().stockStatus, u"out_of_stock"_s); // not made before December

        // A warehouse of the other shop is refused.
        const ApiException refused = failure(stock().overview({ .date = catalogDay(2026, 12, 15), .sort = u"name"_s, .warehouseId = 1 }));
        // A warehouse outside the shop is an error, not an empty overview, so a caller has to be
        // ready for the exception.
        QCOMPARE(refused.statusCode(), 422);
    }

    void snapshotReadsTheBackend()
    {
        useSecondShop();
        const QList<StockSnapshotRow> rows = await(stock().snapshot(catalogDay(2026, 10, 31)));
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.first().productName, std::optional<QString>(u"Confiture fraise 370 ml"_s));
        // The stock as it was on 31 October, not the 129 of mid-December. Its value is 72 × 2.35 =
        // 169.2, where 2.35 is the sale price of 5.9 less the unit margin of 3.55.
        QCOMPARE(rows.first().quantity, 72.0);
        QCOMPARE(rows.first().value, 169.2);
        QCOMPARE(rows.first().sku, std::optional<QString>(u"BOC-CONF-FR"_s));
    }

    void snapshotAnswerShapes_data()
    {
        // Every row must yield the same two records, wherever the list stands. In the third row
        // labels is a list as well, but it holds text, so the list of objects under snapshot has
        // to be chosen. The 3 in the last row is skipped without shifting the records after it.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under rows") << QByteArray(R"({"date":"2026-10-31","rows":[{"product_id":601,"quantity":72},{"product_id":602,"quantity":36}]})");
        QTest::newRow("under data") << QByteArray(R"({"data":[{"product_id":601,"quantity":72},{"product_id":602,"quantity":36}]})");
        QTest::newRow("only list under another key") << QByteArray(
            R"({"labels":["a"],"snapshot":[{"product_id":601,"quantity":72},{"product_id":602,"quantity":36}]})");
        QTest::newRow("non-objects skipped") << QByteArray(R"({"rows":[{"product_id":601,"quantity":72},3,{"product_id":602,"quantity":36}]})");
    }
    void snapshotAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"GET"_s, u"/stock/snapshot"_s, answer);
        const QList<StockSnapshotRow> rows = await(stock().snapshot(catalogDay(2026, 10, 31)));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).productId, std::optional<qint64>(601));
        QCOMPARE(rows.at(1).quantity, 36.0);
    }

    void movementsReadTheBackend()
    {
        useSecondShop();
        // The first and last day of the month bound the request. The seven movements found here
        // are the same number that exportsFromTheBackend expects in the CSV export for these
        // dates.
        const QList<StockMovement> november = await(stock().movements(catalogDay(2026, 11, 1), catalogDay(2026, 11, 30)));
        QCOMPARE(november.size(), 7);
        QCOMPARE(november.first().productName, std::optional<QString>(u"Granola maison 500 g"_s));
        QCOMPARE(november.first().documentNumber, std::optional<QString>(u"FAC-2026-004"_s));
        QCOMPARE(november.first().documentTypeSlug, std::optional<QString>(u"invoices"_s));
        QVERIFY(!november.first().isAddition());
        // Counts the additions to check the direction over the whole month: three of the seven
        // bring stock in and four don't.
        const qsizetype entries = std::count_if(november.cbegin(), november.cend(), [](const StockMovement& m) { return m.isAddition(); });
        QCOMPARE(entries, 3);

        // The product and the type narrow the result together; 605 has two sales between September
        // and December.
        const QList<StockMovement> sales = await(stock().movements(catalogDay(2026, 9, 1), catalogDay(2026, 12, 31), 605, u"sale"_s));
        QCOMPARE(sales.size(), 2);
    }

    void movementKinds_data()
    {
        // A movement counts as an addition when its type is that word in any case, or when the
        // type is missing or null. The match is on the whole word: "additions" is not one, and
        // neither are sale, loss and removal.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<bool>>("additions");
        QTest::newRow("types under movements") << QByteArray(
            R"({"movements":[{"type":"addition"},{"type":"sale"},{"type":"loss"},{"quantity":4},{"type":"ADDITION"},{"type":"additions"}]})")
                                               << QList<bool> { true, false, false, true, true, false };
        QTest::newRow("rows under data") << QByteArray(R"({"data":[{"type":"removal"},{"type":null}]})") << QList<bool> { false, true };
    }
    void movementKinds()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<bool>, additions);
        m_harness.answerRaw(u"GET"_s, u"/stock/movements"_s, answer);
        // Collecting the answers in order lets one comparison cover the row, and a mismatch is
        // reported with its position in the list.
        QList<bool> read;
        for (const StockMovement& movement : await(stock().movements(catalogDay(2026, 11, 1), catalogDay(2026, 11, 30))))
            read.append(movement.isAddition());
        QCOMPARE(read, additions);
    }

    void exportsGiveTheBytesUnchanged_data()
    {
        // The rows are bodies that a JSON reader would spoil or reject: bytes with a zero in the
        // middle, text that looks like an ordinary message, and nothing at all. The binary row
        // gives its length, since QByteArray would otherwise stop at the zero byte. An empty file
        // counts as a result, not as a failure.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("binary") << QByteArray("PK\x03\x04\x00\xff\xfe{\"data\":1}", 15)
                                << QByteArray("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
        QTest::newRow("JSON-looking") << QByteArray(R"({"message":"not decoded"})") << QByteArray("application/json");
        QTest::newRow("empty") << QByteArray() << QByteArray("application/pdf");
    }
    void exportsGiveTheBytesUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, contentType);
        // Set once for the path and used by both calls below, so it must stay in force after the
        // first. The differing queries of the two exports don't matter to it.
        backend().setFault(u"GET"_s, kApi + u"/stock/export"_s, Fault::raw(200, bytes, contentType));
        QCOMPARE(await(stock().exportInventory({ .date = catalogDay(2026, 12, 15), .format = u"excel"_s })), bytes);
        // Called without dates, which are optional here; the request then simply lacks those
        // entries.
        QCOMPARE(await(stock().exportReport(u"stock_moves"_s, u"csv"_s)), bytes);
    }

    void exportFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << 422;
        QTest::newRow("missing") << 404;
        QTest::newRow("server") << 500;
    }
    void exportFailures()
    {
        QFETCH(int, status);
        // The prepared message must not reach the caller. An export expects file bytes, so a
        // failed one reports its own fixed message and keeps just the status of the answer.
        backend().setFault(u"GET"_s, kApi + u"/stock/export"_s, Fault::json(status, QJsonObject { { u"message"_s, u"Export indisponible."_s } }));
        // Both calls run to their end before the loop starts, so each error is complete when its
        // status and message are compared.
        for (const ApiException& error : { failure(stock().exportInventory({ .date = catalogDay(2026, 12, 15), .format = u"pdf"_s })),
                 failure(stock().exportReport(u"stock_moves"_s, u"pdf"_s)) }) {
            QCOMPARE(error.statusCode(), status);
            QCOMPARE(error.message(), u"Téléchargement impossible."_s);
        }
    }

    void exportsFromTheBackend()
    {
        useSecondShop();
        const QByteArray pdf = await(stock().exportInventory({ .date = catalogDay(2026, 12, 15), .format = u"pdf"_s, .warehouseId = 3 }));
        // PDF files begin with this signature, so the check proves the kind of file without
        // depending on its content.
        QVERIFY(pdf.startsWith("%PDF-"));
        const QByteArray sheet = await(stock().exportInventory({ .date = catalogDay(2026, 12, 15), .format = u"excel"_s, .search = u"granola"_s }));
        // The search must reach the exported rows: the granola is in the file and the preserves
        // are not. Looking for the names in the raw bytes works as long as the backend writes them
        // as plain text.
        QVERIFY(sheet.contains("Granola maison 500 g"));
        QVERIFY(!sheet.contains("Confiture"));
        const QByteArray moves = await(stock().exportReport(u"stock_moves"_s, u"csv"_s, catalogDay(2026, 11, 1), catalogDay(2026, 11, 30)));
        // Counting line ends works because every line, the last included, closes with one: 1 + 7 =
        // 8.
        QCOMPARE(moves.count("\r\n"), 8); // the header and seven movements
        // A refusal by the backend itself keeps its status 422 on the way through the download, as
        // the prepared failures do.
        QCOMPARE(failure(stock().exportReport(u"valuation"_s, u"pdf"_s)).statusCode(), 422);
    }
};

} // namespace tst_catalog_repositories_cases
using tst_catalog_repositories_cases::TstCatalogRepositories;

// Needs the class name without its namespace, hence the using line above. The moc file has to
// follow the class, since the generated code refers to its members.
ORVANTIS_TEST_MAIN_CORE(TstCatalogRepositories)
#include "tst_catalog_repositories.moc"
