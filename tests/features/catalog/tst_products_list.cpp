#include "core/files/save_file.h"
#include "features/catalog/products_list_state.h"
#include "list_page_fixture.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The path is matched together with the method: GET reads the list and POST creates a copy, so
// counts for one do not include the other.
const QString kProductsListPath = u"/api/mobile/products"_s;

/** Opens the state's protected hooks to the tests. */
class ProductsListProbe final : public ProductsListPageState {
public:
    using ProductsListPageState::compare;
    using ProductsListPageState::matches;
    // Replaces the loaded rows directly, without a request, so a case can mix in products the
    // backend does not hold.
    void putRows(QList<Product> rows) { setRows(std::move(rows)); }
};

/** The products list's state on the stand-in, signed in as the everyday user on their first shop. */
struct ProductsListFixture : ListPageFixture<ProductsListProbe> {
    using ListPageFixture::ListPageFixture;
    // Keeps the order of the rows, so a comparison checks the order as well as the content, and an
    // index found here is valid for the same row list.
    [[nodiscard]] static QList<qint64> ids(const QList<Product>& rows)
    {
        QList<qint64> out;
        for (const Product& row : rows)
            out.append(row.id);
        return out;
    }
};

// Builds a product through the same JSON parsing that real answers use. A key in extra replaces
// the default of the same name, since insert overwrites: passing is_active false yields an
// inactive row, while id, name and price keep their defaults.
Product productsListRow(qint64 id, const QJsonObject& extra = {})
{
    QJsonObject json { { u"id"_s, id }, { u"name"_s, u"P%1"_s.arg(id) }, { u"sale_price"_s, 10 }, { u"is_active"_s, true } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return Product::fromJson(json);
}

} // namespace

/** The products list's state against the stand-in: views, filters, sorts, the category fallback, row and bulk actions, exports, a 401. */
class TestProductsList : public ListPageTestBase {
    Q_OBJECT

    static void clearToasts()
    {
        // The toast list is one instance for the whole run. Cases read its last entry or expect it
        // empty, so a toast left over from an earlier case would change their result.
        for (const ZvToastModel::Entry& entry : toasts())
            ZvToasts::instance()->dismiss(entry.id);
    }
    // Filters the recorded requests by the start of their path and keeps their order. It serves
    // for checks over many ids at once, such as all deletions under the products path, where a
    // full path names a single product.
    [[nodiscard]] QList<RecordedRequest> sent(const QString& method, const QString& prefix) const
    {
        QList<RecordedRequest> out;
        for (const RecordedRequest& request : m_backend.requests()) {
            if (request.method == method && request.path.startsWith(prefix))
                out.append(request);
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startStandIn()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // Runs before each case and each data row. Products a case adds are not left to this step:
        // the cases remove them themselves.
        resetStandIn();
        clearToasts();
    }

    void loadsEveryPageAndCountsTheViews()
    {
        // 30 more products, all on the first page of 500.
        // Taken out again however the case ends: the following cases expect the stand-in's own products.
        const auto removeLots = qScopeGuard([this] {
            for (const QJsonValue& value : m_backend.data().list(u"catalog_products"_s)) {
                if (value.toObject().value(u"name"_s).toString().startsWith(u"Lot "_s))
                    m_backend.data().remove(u"catalog_products"_s, value.toObject().value(u"id"_s).toInteger());
            }
        });
        // Of the numbers 0 to 29, ten are multiples of 3 and become inactive, which leaves 20
        // active lots. The first four are imported and none is stockable; the counts below rest on
        // these figures.
        for (int i = 0; i < 30; ++i)
            m_backend.data().insert(u"catalog_products"_s,
                QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Lot %1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"sale_price"_s, 5 },
                    { u"is_active"_s, i % 3 != 0 }, { u"is_stockable"_s, false }, { u"tax_id"_s, 1 }, { u"is_imported"_s, i < 4 } });
        ProductsListFixture f(m_backend, prefsPath());
        // In QtTest mode the tester turns a wrong model signal or index into a failure of this
        // case, so every change of rows, view or page below is also checked for correct model
        // notifications.
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The state already counts as loading once it is built, before start is called.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        // The shop's own 11 products and the 30 added ones. They fit in one page of 500, hence the
        // single request checked next.
        QCOMPARE(f.state->rowCount(), 41);
        const QList<RecordedRequest> lists = m_backend.requestsTo(u"GET"_s, kProductsListPath);
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first().queryValue(u"per_page"), u"500"_s);
        // The default sort is an entry of the filter map like any filter, so a fresh state has one
        // entry and not an empty map.
        QCOMPARE(f.state->filters(), (ListFilterMap { { u"sort"_s, { u"name_asc"_s } } }));
        // "Catalogue" lists the active products, "Produits importés" the imported ones, "Tous" every one.
        const QVariantList chips = f.state->property("viewChips").toList();
        QCOMPARE(chips.size(), 3);
        QCOMPARE(chips.at(0).toMap().value(u"count"_s).toInt(), 10 + 20);
        QCOMPARE(chips.at(1).toMap().value(u"count"_s).toInt(), 4);
        QCOMPARE(chips.at(2).toMap().value(u"count"_s).toInt(), 41);
        // The view at the start is the catalogue, so the total equals its chip: 10 own active
        // products and 20 active lots.
        QCOMPARE(f.state->total(), 30);
        // Leaves the first page on purpose, so that the next check shows the change of view going
        // back to page 1.
        f.state->setPage(2);
        f.state->setView(u"importes"_s);
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->total(), 4);
        f.state->setView(u"tous"_s);
        QCOMPARE(f.state->total(), 41);
        // Select-all covers every product that passes, on every page; quick selections follow the view.
        f.state->selectAll();
        QCOMPARE(f.state->selectionCount(), 41);
        f.state->setView(u"catalogue"_s);
        // The catalogue view holds active products alone, so choosing the inactive ones selects
        // nothing and also drops the 41 selected before.
        f.state->selectInactive();
        QCOMPARE(f.state->selectionCount(), 0);
        f.state->selectStockable();
        // None of the lots is stockable, so the three are the shop's own.
        QCOMPARE(f.state->selectionCount(), 3);
    }

    void readsTheLargestPagesSideBySide_data()
    {
        QTest::addColumn<QString>("fault"); // "", "slow" or "fails", on a later page
        QTest::newRow("every page answers") << QString();
        QTest::newRow("the last page is slow") << u"slow"_s;
        QTest::newRow("a later page fails") << u"fails"_s;
    }
    void readsTheLargestPagesSideBySide()
    {
        QFETCH(QString, fault);
        // 1,200 more products: with the shop's own, three pages of 500.
        const QJsonArray before = m_backend.data().list(u"catalog_products"_s);
        // The guard refers to the array declared above it, which outlives it because locals are
        // destroyed in reverse order. The fixture, declared later, is gone before the products are
        // put back.
        const auto restore = qScopeGuard([&] { m_backend.data().setValue(u"catalog_products"_s, before); });
        QJsonArray more = before;
        // The whole array is replaced in one go instead of row by row through insert, so each
        // product needs its id written here. They start at 100001, away from the shop's own.
        for (int i = 0; i < 1200; ++i)
            more.append(QJsonObject { { u"id"_s, 100001 + i }, { u"shop_id"_s, 1 }, { u"name"_s, u"Article %1"_s.arg(i, 4, 10, QChar(u'0')) },
                { u"reference"_s, u"ART-%1"_s.arg(i) }, { u"sale_price"_s, 4.5 + i % 7 }, { u"is_active"_s, true }, { u"is_stockable"_s, false },
                { u"tax_id"_s, 1 } });
        m_backend.data().setValue(u"catalog_products"_s, more);
        ProductsListFixture f(m_backend, prefsPath());
        // The fault is tied to the query value page=3, so the first two pages answer at once and
        // the third comes four seconds later with its real content.
        if (fault == u"slow"_s)
            m_backend.setFault(u"GET"_s, kProductsListPath, Fault { .delayMs = 4000, .passThrough = true, .queryKey = u"page"_s, .queryValue = u"3"_s });
        if (fault == u"fails"_s) {
            // The failure touches page 2 alone. The first page still answers, which is what lets
            // the case check that its 500 rows are not kept as a list.
            m_backend.setFault(u"GET"_s, kProductsListPath,
                Fault { .status = 500, .body = R"({"message":"Page indisponible."})", .queryKey = u"page"_s, .queryValue = u"2"_s });
            // No category answers either: no fallback list stands in for the failed one.
            for (int id = 1; id <= 6; ++id)
                m_backend.setFault(u"GET"_s, u"/api/mobile/product-categories/%1/products"_s.arg(id), Fault::json(500, QJsonObject {}));
        }
        // The spy has to exist before start, or a signal sent early would be missed. The signal
        // marks the end of the whole load, also when that load fails.
        QSignalSpy loaded(f.state.get(), &ProductsListPageState::loaded);
        f.state->start();
        if (fault == u"slow"_s) {
            // The first page is drawn while the last one is still on its way.
            QTRY_VERIFY_WITH_TIMEOUT(f.state->rowCount() > 0, 10000);
            // One full page of the 1,211 rows. The load is still running at this point, so a
            // reader of the row count has to look at loading too before taking it as final.
            QCOMPARE(f.state->rowCount(), 500);
            QVERIFY(f.state->loading());
            QCOMPARE(loaded.count(), 0);
        }
        // The long limit leaves room for the four-second delay of the slow row.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 20000);
        const QList<RecordedRequest> lists = m_backend.requestsTo(u"GET"_s, kProductsListPath);
        // 1,211 products at 500 per page make pages of 500, 500 and 211. A failing page is asked
        // for once and not tried again, so the number is the same in all three data rows.
        QCOMPARE(lists.size(), 3);
        QStringList pages;
        for (const RecordedRequest& request : lists) {
            QCOMPARE(request.queryValue(u"per_page"), u"500"_s);
            pages.append(request.queryValue(u"page"));
        }
        // The first request carries no page number, and it has to come before the others. Pages 2
        // and 3 may be recorded in either order, hence the sort before the comparison.
        QVERIFY(pages.first().isEmpty());
        pages.sort();
        QCOMPARE(pages, (QStringList { QString(), u"2"_s, u"3"_s }));
        if (fault == u"fails"_s) {
            QCOMPARE(f.state->error(), u"Page indisponible."_s);
            QCOMPARE(f.state->rowCount(), 0); // never the first page as if it were the list
            return;
        }
        QVERIFY2(!f.state->hasError(), qPrintable(f.state->error()));
        QCOMPARE(f.state->rowCount(), 11 + 1200); // the shop's own and the added ones
        f.state->setView(u"tous"_s);
        f.state->selectAll();
        // The selection spans all three pages read from the backend, not just the rows on screen.
        QCOMPARE(f.state->selectionCount(), 1211);
    }

    void importedProducts_data()
    {
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<bool>("imported");
        QTest::newRow("is_imported true") << QJsonObject { { u"is_imported"_s, true } } << true;
        QTest::newRow("imported true") << QJsonObject { { u"imported"_s, true } } << true;
        QTest::newRow("source import") << QJsonObject { { u"source"_s, u"import"_s } } << true;
        QTest::newRow("source imported") << QJsonObject { { u"source"_s, u"imported"_s } } << true;
        // The flags count only as a JSON true. A number 1 or the text "true" is not converted, so
        // a backend sending those forms would leave the imported view empty.
        QTest::newRow("the number 1") << QJsonObject { { u"is_imported"_s, 1 } } << false;
        QTest::newRow("the text true") << QJsonObject { { u"imported"_s, u"true"_s } } << false;
        QTest::newRow("source manual") << QJsonObject { { u"source"_s, u"manual"_s } } << false;
    }
    void importedProducts()
    {
        QFETCH(QJsonObject, raw);
        QFETCH(bool, imported);
        // Each data row sets a single key, which shows that any one of the three is enough by
        // itself.
        QCOMPARE(ProductsListPageState::isImported(productsListRow(1, raw)), imported);
    }

    void categoryColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour"); // empty: none
        // Each digit of the short form is doubled: a, b, c becomes aa, bb, cc.
        QTest::newRow("short") << u"#abc"_s << u"#aabbcc"_s;
        QTest::newRow("blanks, no hash") << u" 3B82F6 "_s << u"#3b82f6"_s;
        QTest::newRow("five digits") << u"#12345"_s << QString();
        QTest::newRow("not hexadecimal") << u"zzzzzz"_s << QString();
    }
    void categoryColours()
    {
        QFETCH(QString, text);
        QFETCH(QString, colour);
        const std::optional<QColor> parsed = ProductsListPageState::parseColor(text);
        // QColor::name gives lower case with a hash, so 3B82F6 is expected as #3b82f6. A text that
        // does not parse is turned into an empty string to match the empty column.
        QCOMPARE(parsed ? parsed->name() : QString(), colour);
        QVERIFY(!ProductsListPageState::parseColor(std::nullopt));
    }

    void categoryOptionsAddTheRowsUnknownCategories()
    {
        ProductsListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The categories arrive by a request of their own, which may still be running when the
        // rows are loaded, so they are waited for separately.
        QTRY_VERIFY(!f.state->categories().isEmpty());
        QList<Product> rows = f.state->rows();
        // Product 900 brings the name of category 77 and 901 just its id, so both must end in one
        // entry. Product 902 gives an id without a name, which makes the label fall back to
        // "Catégorie #78".
        rows.append(
            productsListRow(900, { { u"product_category_id"_s, 77 }, { u"category"_s, QJsonObject { { u"id"_s, 77 }, { u"name"_s, u"Archives"_s } } } }));
        rows.append(productsListRow(901, { { u"product_category_id"_s, 77 } }));
        rows.append(productsListRow(902, { { u"product_category_id"_s, 78 } }));
        f.state->putRows(rows);
        const QList<ProductCategory> flat = f.state->flatCategories();
        // The tree depth first ("Impression" under "Print et édition"), then 77 once and 78.
        QStringList names;
        for (const ProductCategory& category : flat)
            names.append(category.name);
        QCOMPARE(names,
            (QStringList { u"Identité visuelle"_s, u"Print et édition"_s, u"Impression"_s, u"Accompagnement"_s, u"Web"_s, u"Photographie"_s, u"Archives"_s,
                u"Catégorie #78"_s }));
        FilterSection categories;
        // Taken from the sections the filter panel is built from, so the options are checked with
        // their counts and colours and not just the category list.
        for (const FilterSection& section : f.state->sections()) {
            if (section.key == "category"_L1)
                categories = section;
        }
        // Six categories from the backend plus 77 and 78. A failed comparison leaves the function,
        // so the reads at position 6 below stay in range.
        QCOMPARE(categories.options.size(), 8);
        QCOMPARE(categories.options.at(6).value, u"77"_s);
        // Products 900 and 901 both belong to 77; counting goes by id, so the missing name on 901
        // does not matter.
        QCOMPARE(categories.options.at(6).count, 2);
        // A category known from rows alone has no colour of its own and gets this grey.
        QCOMPARE(categories.options.at(6).color, QColor(0x6B7280));
        QCOMPARE(categories.options.at(0).color, QColor(0x6366F1));
        QCOMPARE(categories.options.at(2).count, 3); // the three print products
    }

    void rowTest_data()
    {
        // The price filter compares the price with tax. With 21 %, 8.27 gives 10.0067 and passes
        // "min:10", while 8.26 gives 9.9946 and does not; comparing without tax would drop both.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<qint64>>("kept");
        // 1: 8.27 HT at 21 % (10.0067 TTC), 2: 8.26 HT (9.9946 TTC), 3: inactive, 20 HT without tax.
        QTest::newRow("catalogue hides inactive") << u"catalogue"_s << u"status"_s << QStringList { u"inactive"_s } << QList<qint64> {};
        QTest::newRow("tous shows inactive") << u"tous"_s << u"status"_s << QStringList { u"inactive"_s } << QList<qint64> { 3 };
        QTest::newRow("min 10") << u"tous"_s << u"price"_s << QStringList { u"min:10"_s } << QList<qint64> { 1, 3 };
        // Blanks are removed and the comma is read as the decimal sign, giving 10.5. Only the
        // third product at 20 reaches it.
        QTest::newRow("min 10,5 with blanks") << u"tous"_s << u"price"_s << QStringList { u"min: 10 ,5"_s } << QList<qint64> { 3 };
        QTest::newRow("blank max") << u"tous"_s << u"price"_s << QStringList { u"max: "_s } << QList<qint64> { 1, 2, 3 };
        // A bound that cannot be read lets no row through, unlike a blank one, which sets no
        // limit.
        QTest::newRow("unreadable max") << u"tous"_s << u"price"_s << QStringList { u"max:abc"_s } << QList<qint64> {};
        QTest::newRow("max 10") << u"tous"_s << u"price"_s << QStringList { u"max:10"_s } << QList<qint64> { 2 };
        // Text that is not one known word, a colon and one value is passed over, so all three rows
        // stay. This differs from a known word with an unreadable number.
        QTest::newRow("other shape ignored") << u"tous"_s << u"price"_s << QStringList { u"min:1:2"_s, u"low:50"_s } << QList<qint64> { 1, 2, 3 };
        QTest::newRow("category") << u"tous"_s << u"category"_s << QStringList { u"4"_s } << QList<qint64> { 2 };
    }
    void rowTest()
    {
        QFETCH(QString, view);
        QFETCH(QString, key);
        QFETCH(QStringList, values);
        QFETCH(QList<qint64>, kept);
        // No fixture is needed: matching works on the row, search and filters it is given, plus
        // the view set on the state.
        ProductsListProbe state;
        const QJsonObject tax { { u"id"_s, 1 }, { u"name"_s, u"TVA 21 %"_s }, { u"rate"_s, 21 } };
        // Row 3 has no tax, so its price with tax is the plain 20. Row 2 alone has a category,
        // which the category filter relies on.
        const QList<Product> rows { productsListRow(1, { { u"sale_price"_s, 8.27 }, { u"tax"_s, tax } }),
            productsListRow(2, { { u"sale_price"_s, 8.26 }, { u"tax"_s, tax }, { u"product_category_id"_s, 4 } }),
            productsListRow(3, { { u"sale_price"_s, 20 }, { u"is_active"_s, false } }) };
        state.setView(view);
        QList<qint64> passed;
        for (const Product& row : rows) {
            if (state.matches(row, QString(), { { key, values } }))
                passed.append(row.id);
        }
        QCOMPARE(passed, kept);
    }

    // The category options are read once for the page, again on the next load only after a failed read.
    void categoriesAreReadOnceForThePage()
    {
        const QString categories = u"/api/mobile/product-categories"_s;
        ProductsListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, categories).size(), 1);
        QVERIFY(f.settle([&] { f.state->reload(); }));
        // A request that should not happen cannot be waited for, so a short pause gives a second
        // read time to show up before the count.
        QTest::qWait(100);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, categories).size(), 1);
        QVERIFY(!f.state->categories().isEmpty());

        // Both fixtures talk to the same backend, so the first one's requests are cleared before
        // the second one's are counted.
        m_backend.clearRequests();
        ProductsListFixture failed(m_backend, prefsPath());
        // The fault sits on the exact path of the category list and leaves the products list
        // alone, so the load itself succeeds although the categories do not.
        m_backend.setFault(u"GET"_s, categories, Fault::json(500, QJsonObject {}));
        QVERIFY(failed.start());
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, categories).size(), 1);
        QTest::qWait(100);
        m_backend.clearFaults();
        QVERIFY(failed.settle([&] { failed.state->reload(); }));
        // The failed read and the one made by the reload.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, categories).size(), 2);
        QTRY_VERIFY(!failed.state->categories().isEmpty());
    }

    void searchAndSortsOnTheLoadedRows()
    {
        ProductsListProbe state;
        const QList<Product> rows { productsListRow(1, { { u"name"_s, u"beta"_s }, { u"product_code"_s, u"a-1"_s }, { u"barcode"_s, u"5414"_s } }),
            productsListRow(2, { { u"name"_s, u"Alpha"_s }, { u"product_code"_s, u"B-1"_s }, { u"description"_s, u"Papier recyclé"_s } }) };
        // The search covers the barcode and the description as well as the name.
        QVERIFY(state.matches(rows.at(0), u"5414"_s, {}));
        QVERIFY(state.matches(rows.at(1), u"recyclé"_s, {}));
        QVERIFY(!state.matches(rows.at(0), u"recyclé"_s, {}));
        QVERIFY(state.compare(rows.at(1), rows.at(0), { u"name"_s, true }) < 0); // Alpha before beta, case ignored
        // Capital letters sort before small ones by character code, so B-1 precedes a-1. Ignoring
        // case, as the name sort does, would reverse them.
        QVERIFY(state.compare(rows.at(1), rows.at(0), { u"product_code"_s, true }) < 0); // B-1 before a-1, case-sensitive
        QVERIFY(state.compare(rows.at(1), rows.at(0), { u"product_code"_s, false }) > 0);
        // Barcode is not a column the list sorts by, so the rows compare as equal although only
        // one of them has a barcode.
        QCOMPARE(state.compare(rows.at(1), rows.at(0), { u"barcode"_s, true }), 0);
    }

    void stockCells_data()
    {
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("low");
        QTest::newRow("whole") << QJsonObject { { u"current_stock"_s, 12 } } << u"12"_s << false;
        QTest::newRow("fraction") << QJsonObject { { u"current_stock"_s, 12.5 } } << u"12,50"_s << false;
        // The alert level itself already counts as low: 5 in stock with an alert at 5.
        QTest::newRow("at the alert") << QJsonObject { { u"current_stock"_s, 5 }, { u"alert_quantity"_s, 5 } } << u"5"_s << true;
        // Without current_stock the cell shows stock_quantity. The CSV export does not do this and
        // leaves its stock cell empty.
        QTest::newRow("quantity only") << QJsonObject { { u"stock_quantity"_s, 7 }, { u"alert_quantity"_s, 3 } } << u"7"_s << false;
        // With no alert quantity a stock of 0 is shown but not marked low.
        QTest::newRow("none") << QJsonObject {} << u"0"_s << false;
    }
    void stockCells()
    {
        QFETCH(QJsonObject, raw);
        QFETCH(QString, text);
        QFETCH(bool, low);
        const Product row = productsListRow(1, raw);
        QCOMPARE(ProductsListPageState::stockText(row), text);
        QCOMPARE(ProductsListPageState::stockLow(row), low);
    }

    // Standing in for the failed list, the categories give the whole list or none: a category that cannot be read
    // fails the load rather than leave its products out of rows that look complete.
    // The fallback through the categories skips a category it cannot read, under the banner that says the list is
    // incomplete; when none is read the list's failure is the load's, and a category's 401 ends the session.
    void aCategoryNotReadInTheFallback_data()
    {
        // With one category failing, the products of the other five are shown and the list's own
        // message goes to partialError. With all six failing nothing was gathered, so the same
        // message becomes the load's error.
        QTest::addColumn<QList<int>>("failing"); // the categories whose products cannot be read
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // the load's error (the list's own); empty when rows show or the session ends
        QTest::newRow("one category") << QList<int> { 3 } << 500 << QString();
        QTest::newRow("every category") << QList<int> { 1, 2, 3, 4, 5, 6 } << 500 << u"Liste indisponible."_s;
        QTest::newRow("a category's 401") << QList<int> { 2 } << 401 << QString();
    }
    void aCategoryNotReadInTheFallback()
    {
        QFETCH(QList<int>, failing);
        QFETCH(int, status);
        QFETCH(QString, error);
        ProductsListFixture f(m_backend, prefsPath());
        // The failing list is what sends the state to the categories. Its message differs from
        // theirs, so the checks can tell which of the two is reported.
        m_backend.setFault(u"GET"_s, kProductsListPath, Fault::json(500, QJsonObject { { u"message"_s, u"Liste indisponible."_s } }));
        for (int id : std::as_const(failing))
            m_backend.setFault(u"GET"_s, u"/api/mobile/product-categories/%1/products"_s.arg(id),
                status == 401 ? Fault::unauthorized() : Fault::json(status, QJsonObject { { u"message"_s, u"Catégorie indisponible."_s } }));
        f.state->start();
        if (status == 401) {
            // The sign-out happens during the fallback, and the products already gathered from
            // other categories are not shown.
            QTRY_COMPARE(f.session.state(), SessionState::signedOut);
            QCOMPARE(f.state->rowCount(), 0);
            return;
        }
        if (error.isEmpty()) {
            // Both conditions are awaited together, because rows may be drawn before a load has
            // ended.
            QTRY_VERIFY(!f.state->loading() && f.state->rowCount() > 0);
            QVERIFY(!f.state->hasError());
            QCOMPARE(f.state->partialError(), u"Liste indisponible."_s);
            return;
        }
        QTRY_VERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), error);
        QCOMPARE(f.state->rowCount(), 0);
        // The two messages exclude each other: a failed load has no partial banner.
        QVERIFY(f.state->partialError().isEmpty());
    }

    // The view chips count the rows read for the search shown: a search whose reads fail shows no count of before.
    void viewCountsOfAFailedSearchAreNotRead()
    {
        ProductsListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const auto countTexts = [&] {
            QStringList out;
            for (const QVariant& chip : f.state->property("viewChips").toList())
                out.append(chip.toMap().value(u"countText"_s).toString());
            return out;
        };
        // In chip order: active, imported, all. These are the shop's own products without any
        // added ones.
        QCOMPARE(countTexts(), (QStringList { u"10"_s, u"0"_s, u"11"_s }));
        // The list and all six categories are cut off, so the fallback has nothing to offer and
        // the search ends as a failed load.
        m_backend.setFault(u"GET"_s, kProductsListPath, Fault::drop());
        for (int id = 1; id <= 6; ++id)
            m_backend.setFault(u"GET"_s, u"/api/mobile/product-categories/%1/products"_s.arg(id), Fault::drop());
        QVERIFY(f.settle([&] { f.state->onSearch(u"Papier"_s); }));
        QVERIFY(f.state->hasError());
        // A dash stands for a count that is not known, which is different from the "0" shown above
        // for no imported products.
        QCOMPARE(countTexts(), (QStringList { u"—"_s, u"—"_s, u"—"_s }));
        m_backend.clearFaults();
        QVERIFY(f.settle([&] { f.state->reload(); }));
        QVERIFY(!f.state->hasError());
        // The search text is still set, so the numbers may differ from those at the start; the
        // case checks just that there are numbers again.
        QVERIFY(!countTexts().contains(u"—"_s));
    }

    void fallbackListsEachProductOnceAndTellsTheFailure()
    {
        ProductsListFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kProductsListPath, Fault::json(500, QJsonObject { { u"message"_s, u"Liste indisponible."_s } }));
        QVERIFY(f.start());
        // "Print et édition" lists its subcategory's products too, which "Impression" lists again: each once.
        const QList<qint64> ids = f.ids(f.state->rows());
        QVERIFY(!ids.isEmpty());
        // A set drops repeated ids, so equal sizes prove that no product is listed twice.
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), ids.size());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->partialError(), u"Liste indisponible."_s);
        // A search narrows the gathered products by name or reference.
        QVERIFY(f.settle([&] { f.state->onSearch(u"ID-CHARTE"_s); }));
        QCOMPARE(f.ids(f.state->rows()), (QList<qint64> { 502 }));
        // Read again, the list is whole.
        m_backend.clearFaults();
        QVERIFY(f.settle([&] { f.state->reload(); }));
        QVERIFY(f.state->partialError().isEmpty());
    }

    void expiredSessionEndsTheSignIn()
    {
        ProductsListFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kProductsListPath, Fault::unauthorized());
        f.state->start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->hasError());
        // The closing slash matters: it matches the per-category product requests but not the read
        // of the category list itself.
        QVERIFY(sent(u"GET"_s, u"/api/mobile/product-categories/"_s).isEmpty()); // no fallback after a 401
    }

    void statusSwitch()
    {
        ProductsListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        // The delay keeps the request running long enough for the busy flag and the second click
        // to be checked.
        m_backend.setFault(u"PUT"_s, u"/api/mobile/products/501"_s, Fault::delay(150));
        f.state->toggleActive(501, false);
        QVERIFY(f.state->isToggling(501));
        f.state->toggleActive(501, true); // a second click while the first runs does nothing
        QTRY_VERIFY(!f.state->isToggling(501));
        const QList<RecordedRequest> puts = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/products/501"_s);
        QCOMPARE(puts.size(), 1);
        // The body carries the name, price and tax next to the changed flag, because the update
        // expects these fields with each change.
        QCOMPARE(puts.first().json(),
            (QJsonObject { { u"is_active"_s, false }, { u"name"_s, u"Création de logo"_s }, { u"sale_price"_s, 850 }, { u"tax_id"_s, 1 } }));
        // The index is looked up in all loaded rows, not in the current view, so the product is
        // still found once it is inactive. It stays valid below because the row is replaced where
        // it stands.
        const int index = f.ids(f.state->rows()).indexOf(501);
        QVERIFY(index >= 0);
        QVERIFY(!f.state->rows().at(index).isActive); // replaced in place, no reload
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kProductsListPath).size(), 1);
        QCOMPARE(toasts().last().message, u"Produit désactivé."_s);
        QCOMPARE(toasts().last().type, int(ZvToasts::Warning));
        // A refused change keeps the row as it was and says so.
        m_backend.setFault(u"PUT"_s, u"/api/mobile/products/501"_s, Fault::json(422, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        // The task form can be awaited, so the checks after it run once the answer has been
        // handled.
        await(f.state->toggleActiveTask(501, true));
        QVERIFY(!f.state->rows().at(index).isActive);
        QCOMPARE(toasts().last().message, u"Refusé."_s);
        m_backend.clearFaults();
        await(f.state->toggleActiveTask(501, true));
        QCOMPARE(toasts().last().message, u"Produit activé."_s);
    }

    void singleDeletion()
    {
        const qint64 id = m_backend.data().insert(u"catalog_products"_s,
            QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Éphémère"_s }, { u"sale_price"_s, 3 }, { u"is_active"_s, true }, { u"is_stockable"_s, false } });
        ProductsListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        // The page size comes first so that there is a second page to go to: ten active products
        // and the new one, at ten per page.
        f.state->setPerPage(10);
        f.state->setPage(2);
        // A declined question must end the removal before any request is sent.
        m_dialogs.answer = false;
        await(f.state->removeTask(id));
        QVERIFY(m_backend.requestsTo(u"DELETE"_s, u"/api/mobile/products/%1"_s.arg(id)).isEmpty());
        m_dialogs.answer = true;
        // Selected beforehand to show that a deleted product also leaves the selection; otherwise
        // a later bulk action would still include its id.
        f.state->setRowSelected(id, true);
        await(f.state->removeTask(id));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"/api/mobile/products/%1"_s.arg(id)).size(), 1);
        QVERIFY(!f.ids(f.state->rows()).contains(id));
        QCOMPARE(f.state->selectionCount(), 0);
        QCOMPARE(f.state->page(), 2);
        QCOMPARE(toasts().last().message, u"Produit supprimé avec succès."_s);
        // A product with stock movements is refused in a 200 answer: the row stays and the refusal shows.
        const QList<qint64> before = f.ids(f.state->rows());
        // The dialog still answers yes, so this request is sent. The HTTP status alone does not
        // tell success here; the answer's content does.
        await(f.state->removeTask(505));
        QCOMPARE(f.ids(f.state->rows()), before);
        QVERIFY(toasts().last().message.contains(u"mouvements de stock"_s));
        QCOMPARE(toasts().last().type, int(ZvToasts::Error));
    }

    void bulkActions()
    {
        QList<qint64> made;
        for (int i = 0; i < 3; ++i)
            made.append(m_backend.data().insert(u"catalog_products"_s,
                QJsonObject {
                    { u"shop_id"_s, 1 }, { u"name"_s, u"Bulk %1"_s.arg(i) }, { u"sale_price"_s, 1 }, { u"is_active"_s, true }, { u"is_stockable"_s, false } }));
        ProductsListFixture f(m_backend, prefsPath());
        // Kept over all the bulk actions, so the row removals and reloads they cause are checked
        // for correct model signals.
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        // An empty selection: a warning, no question, no request.
        await(f.state->bulkTask(u"delete"_s));
        QCOMPARE(toasts().last().message, u"Veuillez sélectionner au moins un produit."_s);
        QCOMPARE(m_dialogs.opened, 0);
        // Deactivating: one PUT per row with the required fields.
        f.state->setSelectedIdList({ made.at(0), made.at(1) });
        // settle waits for the load that follows the bulk action, so the requests and the cleared
        // selection can be read right after it.
        QVERIFY(f.settle([&] { f.state->bulk(u"deactivate"_s); }));
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/products/%1"_s.arg(made.at(1))).first().json().value(u"is_active"_s), QJsonValue(false));
        QCOMPARE(f.state->selectionCount(), 0);
        // Deleting three whose second fails: the others go, one error, then the closing success and a reload.
        m_dialogs.answer = true;
        // Clears what the deactivation left behind. The counts of three deletions and one list
        // read below then belong to the deletion alone.
        m_backend.clearRequests();
        clearToasts();
        m_backend.setFault(u"DELETE"_s, u"/api/mobile/products/%1"_s.arg(made.at(1)), Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } }));
        f.state->setSelectedIdList({ made.at(0), made.at(1), made.at(2) });
        QVERIFY(f.settle([&] { f.state->bulk(u"delete"_s); }));
        QCOMPARE(sent(u"DELETE"_s, u"/api/mobile/products/"_s).size(), 3);
        QStringList messages;
        for (const ZvToastModel::Entry& entry : toasts())
            messages.append(entry.message);
        // The failure is reported when it happens and does not stop the loop; the closing message
        // comes last, whether or not one of the rows failed.
        QCOMPARE(messages, (QStringList { u"Panne."_s, u"Produits sélectionnés traités avec succès."_s }));
        QCOMPARE(f.state->selectionCount(), 0);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kProductsListPath).size(), 1);
        QVERIFY(f.ids(f.state->rows()).contains(made.at(1)));
        QVERIFY(!f.ids(f.state->rows()).contains(made.at(0)));
        // The first and third products were deleted through the state. This one survived its
        // failed deletion and has to be taken out of the shared data here.
        m_backend.data().remove(u"catalog_products"_s, made.at(1));
    }

    void duplicationCopiesOneRow()
    {
        ProductsListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Three other products are selected to show that duplicating acts on the row it is given
        // and not on the selection, which is emptied afterwards.
        f.state->setSelectedIdList({ 501, 502, 503 });
        QVERIFY(f.settle([&] { f.state->duplicate(505); }));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kProductsListPath);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = posts.first().json();
        QCOMPARE(body.value(u"name"_s).toString(), u"Impression flyers A5 (500 ex.) (copie)"_s);
        QVERIFY(!body.contains(u"id"_s));
        // These keys must all be present in the body, whatever their value, so a field dropped
        // from the copy is named in the failure message.
        for (const QString& key : { u"product_code"_s, u"sale_price"_s, u"is_active"_s, u"is_stockable"_s, u"alert_quantity"_s, u"tax_id"_s,
                 u"product_category_id"_s, u"visible"_s, u"stock_quantity"_s })
            QVERIFY2(body.contains(key), qPrintable(key));
        QCOMPARE(body.value(u"product_code"_s).toString(), u"5414000050051"_s);
        QCOMPARE(body.value(u"alert_quantity"_s).toDouble(), 3.0);
        QCOMPARE(f.state->selectionCount(), 0);
        // The reload that settle waited for has brought in the copy with its new id, which is how
        // it can be found by its name and removed.
        for (const Product& row : f.state->rows()) {
            if (row.name.endsWith(u"(copie)"_s))
                m_backend.data().remove(u"catalog_products"_s, row.id);
        }
    }

    void csvCells_data()
    {
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<QStringList>("cells");
        // Cells follow the export's header order. Amounts have two decimals, a comma and no
        // thousands separator: 1234.5 becomes 1234,50. An inactive product gives 0 in the last
        // column.
        QTest::newRow("amounts and flags") << QJsonObject { { u"sale_price"_s, 1234.5 }, { u"buy_price"_s, -3 }, { u"current_stock"_s, 2 },
            { u"is_active"_s, false }, { u"tax"_s, QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"TVA 21 %"_s }, { u"rate"_s, 21 } } } }
                                           << QStringList { u"7"_s, QString(), u"P7"_s, QString(), QString(), u"1234,50"_s, u"-3,00"_s, u"TVA 21 %"_s,
                                                  u"2,00"_s, QString(), u"0"_s };
        // A missing buy price gives an empty cell, not 0,00, and the stock column reads
        // current_stock alone, so a stock_quantity of 4 does not appear.
        QTest::newRow("stock quantity only, no buy price")
            << QJsonObject { { u"stock_quantity"_s, 4 }, { u"product_code"_s, u"C1"_s }, { u"reference"_s, u"R"_s } }
            << QStringList { u"7"_s, u"C1"_s, u"P7"_s, u"R"_s, QString(), u"10,00"_s, QString(), QString(), QString(), QString(), u"1"_s };
    }
    void csvCells()
    {
        QFETCH(QJsonObject, raw);
        QFETCH(QStringList, cells);
        QCOMPARE(ProductsListPageState::csvRows({ productsListRow(7, raw) }).first(), cells);
    }

    void exportsAndTheTemplate()
    {
        ProductsListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QString path = m_dir.filePath(u"produits.csv"_s);
        // Reads the file again at each call, since every export writes to the same path. The byte
        // order mark and carriage returns are removed so that lines compare as plain text.
        const auto written = [&path] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
        };
        // A cancelled dialog: no toast.
        f.dialog.answer = QString();
        await(f.state->exportRowsTask(false));
        QCOMPARE(f.dialog.opened, 1);
        QVERIFY(toasts().isEmpty());
        // The full export follows the sort on screen (names descending here).
        f.dialog.answer = path;
        // The export takes its order from the sort in the filter map, so it is changed here before
        // writing.
        f.state->applyFilterMap({ { u"sort"_s, { u"name_desc"_s } } });
        await(f.state->exportRowsTask(false));
        QCOMPARE(f.dialog.suggested, u"produits.csv"_s);
        QStringList lines = written();
        QCOMPARE(lines.first(), u"id;product_code;name;reference;category;sale_price;buy_price;tax;stock;barcode;is_active"_s);
        // One header line and one line for each product that passes the current view and filters,
        // on every page.
        QCOMPARE(lines.size(), 1 + f.state->total());
        QVERIFY(lines.at(1).startsWith(u"507;"_s)); // "Retouche photo" first
        QCOMPARE(toasts().last().message, u"%1 ligne(s) exportée(s)."_s.arg(f.state->total()));
        // The selection in load order, including a row the view hides.
        f.state->setView(u"catalogue"_s);
        // The ids are given as 511, 502 but written as 502, 511: the export follows the loaded
        // rows and not the order of selection. It also ignores the view, unlike the full export.
        f.state->setSelectedIdList({ 511, 502 });
        await(f.state->exportRowsTask(true));
        QCOMPARE(f.dialog.suggested, u"produits_selection.csv"_s);
        lines = written();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).startsWith(u"502;"_s));
        QVERIFY(lines.at(2).startsWith(u"511;"_s));
        // The template, even for an empty list: one sample line.
        m_backend.setFault(u"GET"_s, kProductsListPath, Fault::json(200, QJsonObject { { u"data"_s, QJsonArray {} } }));
        QVERIFY(f.settle([&] { f.state->reload(); }));
        QCOMPARE(f.state->rowCount(), 0);
        await(f.state->downloadTemplateTask());
        QCOMPARE(f.dialog.suggested, u"modele_produits.csv"_s);
        lines = written();
        // The template has fewer columns than the export and leaves the id and stock of its sample
        // line empty.
        QCOMPARE(
            lines, (QStringList { u"id;name;reference;category;sale_price;buy_price;tax;stock"_s, u";Prestation horaire;PREST-01;Services;75,00;0,00;21;"_s }));
        // The header is not counted as a line.
        QCOMPARE(toasts().last().message, u"1 ligne(s) exportée(s)."_s);
        // The empty list itself has nothing to export.
        await(f.state->exportRowsTask(false));
        QCOMPARE(toasts().last().message, u"Aucune ligne à exporter."_s);
    }
};

// The test class with its Q_OBJECT is declared in this source file, so the generated moc code has
// to be included after it; without that include the slots and meta-object would be missing at link
// time.
ORVANTIS_TEST_MAIN(TestProductsList)
#include "tst_products_list.moc"
