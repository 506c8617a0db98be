#include "app/app_services.h"
#include "app/router/page_registry.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/catalog/product_form_state.h"
#include "features/catalog/products_list_state.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/** A scene of the given width holding the page (its type and its extra bindings) and the overlay host. */
QByteArray productsPagesScene(int width, const QByteArray& page, const QByteArray& bindings = {})
{
    // The page and its bindings are pasted in as raw QML text, so callers must pass valid QML.
    // With "ProductFormPage" and "productId: 501" the item reads ProductFormPage { anchors.fill:
    // parent; productId: 501 }.
    const QByteArray w = QByteArray::number(width);
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Catalog\nItem {\n    width: " + w + "; height: 1200\n    " + page + " { anchors.fill: parent; "
        + bindings + " }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

} // namespace

/** The products pages against the stand-in: their routes, the list's table or cards, views, empty and error states, and the form's states. */
class TestProductsPages : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Members are destroyed in reverse order, so the scene goes before the services, and both go
    // before this directory and the backend they work with.
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    // Looked up again on every call, so the result belongs to the current scene. Null when the
    // page is not found or its property holds another type.
    [[nodiscard]] ProductsListPageState* listState() const
    {
        QQuickItem* page = findItem(m_scene->root(), u"productsListPage"_s);
        return page ? page->property("pageState").value<ProductsListPageState*>() : nullptr;
    }
    [[nodiscard]] ProductFormPageState* formState() const
    {
        QQuickItem* page = findItem(m_scene->root(), u"productFormPage"_s);
        return page ? page->property("formState").value<ProductFormPageState*>() : nullptr;
    }
    void openList(int width)
    {
        // Dropped first because the assignment below builds the new scene before releasing the old
        // one, and two scenes would exist at once.
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 1200);
        QVERIFY2(m_scene->load(productsPagesScene(width, "ProductsListPage")), qPrintable(m_scene->errors().join(u'\n')));
        // The null check comes first because the page may not be there yet. Only loading() is
        // awaited, so a load that ends in an error gets through here too.
        QTRY_VERIFY_WITH_TIMEOUT(listState() && !listState()->loading(), 10000);
    }
    // A productId of 0 opens the form for a new product, as the create route does; another value
    // loads that product.
    void openForm(int width, int productId)
    {
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 1200);
        QVERIFY2(m_scene->load(productsPagesScene(width, "ProductFormPage", "productId: " + QByteArray::number(productId))),
            qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(formState() && !formState()->loading(), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // The backend must already be started, since its base URL is read here. Preferences go to
        // the temporary directory.
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        // Qt Test runs this after each test function, failed ones included, so no page or fault
        // reaches the next test.
        m_scene.reset();
        m_backend.clearFaults();
    }
    void cleanupTestCase() { m_services.reset(); }

    void routes_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QVariantMap>("properties");
        // The list row has no productId: toInt() turns the absent value into 0, so the comparison
        // in routes() holds for it as well.
        QTest::newRow("list") << u"/products"_s << u"qrc:/Orvantis/Catalog/ProductsListPage.qml"_s << QVariantMap();
        QTest::newRow("create") << u"/products/create"_s << u"qrc:/Orvantis/Catalog/ProductFormPage.qml"_s << QVariantMap { { u"productId"_s, 0 } };
        QTest::newRow("edit") << u"/products/12/edit"_s << u"qrc:/Orvantis/Catalog/ProductFormPage.qml"_s << QVariantMap { { u"productId"_s, 12 } };
    }
    void routes()
    {
        QFETCH(QString, location);
        QFETCH(QString, component);
        QFETCH(QVariantMap, properties);
        const RouteMatch match = PageRegistry::application().resolve(location);
        QVERIFY(match.shellRoute);
        QCOMPARE(match.page.component, QUrl(component));
        QCOMPARE(match.page.properties.value(u"productId"_s).toInt(), properties.value(u"productId"_s).toInt());
    }

    void desktopShowsTheTableAndTheViews()
    {
        openList(1280);
        QVERIFY(m_scene->errors().isEmpty());
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productsTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"productsMobileList"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"productsView_catalogue"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"productsView_tous"_s));
        // Ten rows here and eleven in the "tous" view below: the differing count shows that the
        // view change reached the table.
        QTRY_COMPARE(findItems(m_scene->root(), u"productStatusSwitch"_s).size(), 10);
        QVERIFY(findVisibleItem(m_scene->root(), u"listPagination"_s));
        listState()->setView(u"tous"_s);
        QTRY_COMPARE(findItems(m_scene->root(), u"productStatusSwitch"_s).size(), 11);
        // Nothing matches: the table's empty state, without pagination.
        listState()->setView(u"importes"_s);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productsEmpty"_s));
        // An absence is checked without waiting, which means something only because the line above
        // has waited for the new state.
        QVERIFY(!findVisibleItem(m_scene->root(), u"listPagination"_s));
    }

    void phoneShowsCards()
    {
        openList(390);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productsMobileList"_s));
        // The same ten products as in the desktop table, one card each.
        QTRY_COMPARE(findItems(m_scene->root(), u"productCard"_s).size(), 10);
        QVERIFY(!findVisibleItem(m_scene->root(), u"productsTable"_s));
        listState()->setView(u"importes"_s);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productsMobileEmpty"_s));
    }

    void aFailedLoadShowsTheErrorCard()
    {
        // Both requests fail, but only the products answer carries a message, and that is the text
        // error() must return.
        m_backend.setFault(u"GET"_s, u"/api/mobile/products"_s, Fault::json(503, QJsonObject { { u"message"_s, u"Service indisponible."_s } }));
        m_backend.setFault(u"GET"_s, u"/api/mobile/product-categories"_s, Fault::json(503, QJsonObject {}));
        openList(1280);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productsError"_s));
        QCOMPARE(listState()->error(), u"Service indisponible."_s);
        QVERIFY(!findVisibleItem(m_scene->root(), u"productsTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"listPagination"_s));
        // A fault keeps answering until it is cleared, so reload() would meet the same 503 without
        // this.
        m_backend.clearFaults();
        listState()->reload();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productsTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"productsError"_s));
    }

    void formShowsItsModesAndStockFields()
    {
        openForm(1280, 0);
        QVERIFY(findVisibleItem(m_scene->root(), u"productFormName"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"productFormStockQuantity"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"productFormReference"_s));
        // The stock quantity appears only once stock is managed, and the reference only once the
        // form is complete, so the two switches are tested one after the other.
        formState()->setStockManaged(true);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productFormStockQuantity"_s));
        // Set by name through the property system: a misspelt name would not stop the build and
        // would show up only as a timeout on the next line.
        formState()->setProperty("complete", true);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productFormReference"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"productFormMargin"_s));
    }

    void formLoadErrorShowsOnlyTheErrorCard()
    {
        // The id in this path must match the one given to openForm, or the fault would not apply
        // to the form's request.
        m_backend.setFault(u"GET"_s, u"/api/mobile/products/501"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Fiche indisponible."_s } }));
        openForm(800, 501);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productFormError"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"productFormCard"_s));
        m_backend.clearFaults();
        // Retries on the same state object and scene, so the form has to replace the error card
        // without the page being opened again.
        formState()->load();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"productFormName"_s));
        QCOMPARE(formState()->name(), u"Création de logo"_s);
    }
};

// The class is declared in a .cpp file, so the moc output included below must come after it.
ORVANTIS_TEST_MAIN(TestProductsPages)
#include "tst_products_pages.moc"
