// The product categories page in QML against the stand-in: the tree's rows, the form in its modal (the chosen swatch of a
// lower-case colour, a blank name that keeps the dialog open, a saved category), the empty state and the error card.

#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/catalog/categories_page_state.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The width is written into the QML text as a number, so 390 gives "width: 390; height: 1000". The
// overlay host is declared after the page, which stacks it above the page's own items.
QByteArray productCategoriesPageScene(int width)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Catalog\nItem {\n    width: " + QByteArray::number(width)
        + "; height: 1000\n    ProductCategoriesPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

} // namespace

// One backend and one signed-in set of services serve all the tests, while each open() builds a
// new scene. Between tests only the faults are reset in the backend, so a test that saves a
// category must not upset the ones declared after it, which Qt Test runs later.
class TestProductCategoriesPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    // Declared last, so that it is destroyed first: the scene goes before the services, and the
    // services before the backend they talk to.
    std::unique_ptr<QmlScene> m_scene;

    // Null while there is no scene, while the page item cannot be found, or when its property
    // holds another type. The callers that poll rely on this.
    [[nodiscard]] CategoriesPageState* pageState() const
    {
        QQuickItem* page = m_scene ? findItem(m_scene->root(), u"categoriesPage"_s) : nullptr;
        return page ? page->property("pageState").value<CategoriesPageState*>() : nullptr;
    }
    void open(int width)
    {
        // The previous scene is destroyed before the next one is constructed; a plain assignment
        // would keep both alive for a moment.
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 1000);
        QVERIFY2(m_scene->load(productCategoriesPageScene(width)), qPrintable(m_scene->errors().join(u'\n')));
        // The null check comes first because the page's state may not be reachable yet; the tests
        // then start from a page whose first load has ended, well or badly.
        QTRY_VERIFY_WITH_TIMEOUT(pageState() && !pageState()->loading(), 10000);
    }
    [[nodiscard]] QQuickItem* form() const { return findVisibleItem(m_scene->root(), u"categoryForm"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend has to be started before its base URL is read for the services' options.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        // The page goes before the faults do, so it cannot load again from a backend that has just
        // gone back to its normal answers.
        m_scene.reset();
        m_backend.clearFaults();
    }
    void cleanupTestCase() { m_services.reset(); }

    void showsTheTree()
    {
        open(1280);
        QVERIFY2(m_scene->errors().isEmpty(), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_COMPARE(findItems(m_scene->root(), u"categoryRow"_s).size(), 6);
        QVERIFY(findVisibleItem(m_scene->root(), u"categoriesToggleAll"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"categoriesEmpty"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"categoriesError"_s));
        // Folding the tree takes away the child rows: six rows become five, so the demo tree has a
        // single row below the top level.
        pageState()->toggleAll();
        QTRY_COMPARE(findItems(m_scene->root(), u"categoryRow"_s).size(), 5);
    }

    // A row shows its three action buttons from the tablet width up, one menu of them on a phone.
    void rowActionsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("menu");
        QTest::newRow("phone") << 390 << true;
        // 800 is on the buttons' side of the limit, which places the change somewhere between 390
        // and 800.
        QTest::newRow("tablet") << 800 << false;
        QTest::newRow("desktop") << 1280 << false;
    }
    void rowActionsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, menu);
        open(width);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"categoryRow"_s));
        QQuickItem* row = findVisibleItem(m_scene->root(), u"categoryRow"_s);
        // The search starts from the row, so another row's buttons cannot satisfy it. Comparing
        // with nullptr turns each result into a bool, which must equal menu for the menu and its
        // opposite for the buttons.
        QCOMPARE(findVisibleItem(row, u"categoryMenu"_s) != nullptr, menu);
        QCOMPARE(findVisibleItem(row, u"categoryDelete"_s) != nullptr, !menu);
        QCOMPARE(findVisibleItem(row, u"categoryAddChild"_s) != nullptr, !menu);
    }

    // The form marks the swatch of a lower-case colour, keeps itself open on a blank name and saves a trimmed one.
    void theFormInItsModal()
    {
        // The lower-case colour is stored before the page opens, so that the form receives it
        // through the page's own load.
        await(m_services->repositories().products.updateCategory(u"5"_s, QJsonObject { { u"color"_s, u"#22c55e"_s } }));
        open(1280);
        pageState()->edit(5, 0);
        QTRY_VERIFY(form());
        int chosen = 0;
        for (QQuickItem* swatch : findItems(form(), u"categoryFormSwatch"_s)) {
            if (swatch->property("chosen").toBool()) {
                ++chosen;
                QCOMPARE(swatch->property("color").value<QColor>(), QColor(0x22C55E));
            }
        }
        // Counting catches both failures: no swatch marked because the letter case differs, and
        // several marked at once.
        QCOMPARE(chosen, 1);
        QCOMPARE(findItem(form(), u"categoryFormName"_s)->property("text").toString(), u"Web"_s);
        // The form is a QML item, so its text is set and its submit called by name. Three spaces
        // are not an empty string, so this passes only if the name is trimmed before it is
        // checked.
        form()->setProperty("nameText", u"   "_s);
        QMetaObject::invokeMethod(form(), "submit");
        QTRY_COMPARE(lastToastMessage(), u"Le nom de la catégorie est obligatoire."_s);
        QVERIFY(form());
        QCOMPARE(ZvOverlays::instance()->openCount(), 1);
        form()->setProperty("nameText", u"  Web et digital "_s);
        QMetaObject::invokeMethod(form(), "submit");
        // The closed modal is the sign that the save has ended; the recorded request is read after
        // that.
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTRY_COMPARE(lastToastMessage(), u"Catégorie mise à jour."_s);
        // last() takes the newest request to this path, since requests recorded earlier are not
        // cleared.
        const QJsonObject sent = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/product-categories/5"_s).last().json();
        QCOMPARE(sent.value(u"name"_s).toString(), u"Web et digital"_s);
        QCOMPARE(sent.value(u"color"_s).toString(), u"#22c55e"_s);
    }

    // A category the backend does not count is counted from the products: when they could not be read its row shows
    // "—", never 0; read again, its count.
    void aCountNotReadIsShownNotRead()
    {
        // The category carries no count of its own, which is what makes the page turn to the
        // products.
        const QJsonArray tree { QJsonObject { { u"id"_s, 901 }, { u"name"_s, u"Sans compte"_s } } };
        m_backend.setFault(u"GET"_s, u"/api/mobile/product-categories"_s, Fault::json(200, QJsonObject { { u"data"_s, tree } }));
        m_backend.setFault(u"GET"_s, u"/api/mobile/products"_s, Fault::json(500, QJsonObject {}));
        open(1280);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"categoryCountNotRead"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"categoryCount"_s));
        QTRY_COMPARE(pageState()->notRead(), QStringList { u"counts"_s });
        QVERIFY(findVisibleItem(m_scene->root(), u"categoryCountNotRead"_s));
        // An empty list that was read is a real answer: the count appears, where the failed read
        // gave none. The tree's fault is still set, so the reload returns the same category.
        m_backend.setFault(u"GET"_s, u"/api/mobile/products"_s, Fault::json(200, QJsonObject { { u"data"_s, QJsonArray() } }));
        pageState()->reload();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"categoryCount"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"categoryCountNotRead"_s));
        QVERIFY(pageState()->notRead().isEmpty());
    }

    void emptyAndFailedStates()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/product-categories"_s, Fault::json(200, QJsonObject { { u"data"_s, QJsonArray() } }));
        open(390);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"categoriesEmpty"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"categoriesToggleAll"_s));
        // This replaces the empty answer on the same path, so the reload goes from the empty state
        // straight to the error, which must hide the body too.
        m_backend.setFault(u"GET"_s, u"/api/mobile/product-categories"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } }));
        pageState()->reload();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"categoriesError"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"categoriesBody"_s));
    }
};

// The moc file is included below because a Q_OBJECT class defined in a .cpp needs its generated
// code in the same translation unit.
ORVANTIS_TEST_MAIN(TestProductCategoriesPage)
#include "tst_product_categories_page.moc"
