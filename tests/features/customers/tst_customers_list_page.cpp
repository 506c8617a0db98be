/*
 * Loads the customers list page into a QML scene and checks by object name what it shows at a
 * desktop width, at a phone width and after a failed load. One backend and one signed-in set of
 * services serve the whole class, while each test builds its own scene through open(). The tests
 * steer the page through the state object read from its pageState property, then wait for the
 * items to follow. cleanup() drops the scene and the injected faults, so that neither reaches the
 * next test.
 */
#include "app/app_services.h"
#include "app/demo/spotlight_targets.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/customers/customers_list_state.h"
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

QByteArray customersListPageScene(int width)
{
    const QByteArray w = QByteArray::number(width);
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Customers\nItem {\n    width: " + w
        + "; height: 1200\n    CustomersListPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

} // namespace

/** The customers list page against the stand-in: the table or the cards, the chips, the error card and the tour targets. */
class TestCustomersListPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Declared after the backend and the directory and before the scene: members are destroyed in
    // reverse order, so the services go before the server and the preferences directory they were
    // given.
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] CustomersListPageState* pageState() const
    {
        // Looked up again on each call, so no pointer outlives a scene. A page that is not found
        // gives null, which open() polls for.
        QQuickItem* page = findItem(m_scene->root(), u"customersListPage"_s);
        return page ? page->property("pageState").value<CustomersListPageState*>() : nullptr;
    }
    void open(int width)
    {
        // The assignment below alone would build the new scene while the old one still exists.
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 1200);
        QVERIFY2(m_scene->load(customersListPageScene(width)), qPrintable(m_scene->errors().join(u'\n')));
        // A failed load must end loading() too: the error card test also comes through here.
        QTRY_VERIFY_WITH_TIMEOUT(pageState() && !pageState()->loading(), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_backend.data().addGeneratedCustomers(1, 40);
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
    }
    void cleanupTestCase() { m_services.reset(); }

    void desktopShowsTheTableAndItsTargets()
    {
        open(1280);
        QVERIFY(m_scene->errors().isEmpty());
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"customersTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"customersMobileList"_s));
        QTRY_COMPARE(findItems(m_scene->root(), u"partyNameCell"_s).size() > 0, true);
        QVERIFY(DemoTargetRegistry::registrationCount(u"customers.table"_s) > 0);
        QVERIFY(DemoTargetRegistry::registrationCount(u"customers.search"_s) > 0);
        QVERIFY(DemoTargetRegistry::registrationCount(u"customers.create"_s) > 0);
        QVERIFY(findVisibleItem(m_scene->root(), u"listPagination"_s));
        // A filter makes a chip; removing it hides the strip.
        QVERIFY(findItems(m_scene->root(), u"filterChip"_s).isEmpty());
        // The state is changed directly and the chip is looked for in the scene, which ties the
        // two together.
        pageState()->applyFilterMap({ { u"status"_s, { u"archived"_s } } });
        QTRY_COMPARE(findItems(m_scene->root(), u"filterChip"_s).size(), 1);
        pageState()->removeFilterTag(u"status"_s, u"archived"_s);
        QTRY_VERIFY(findItems(m_scene->root(), u"filterChip"_s).isEmpty());
    }

    void phoneShowsCardsWithoutTheTableTarget()
    {
        open(390);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"customersMobileList"_s));
        QTRY_VERIFY(!findItems(m_scene->root(), u"customerCard"_s).isEmpty());
        // The registry is shared by all scenes, so zero also needs the desktop scene to be gone by
        // now.
        QCOMPARE(DemoTargetRegistry::registrationCount(u"customers.table"_s), 0);
        QVERIFY(DemoTargetRegistry::registrationCount(u"customers.create"_s) > 0);
    }

    void aFailedLoadShowsTheErrorCard()
    {
        // Set before open(), because the page loads its list while open() waits.
        m_backend.setFault(u"GET"_s, u"/api/mobile/customers"_s, Fault::json(503, QJsonObject { { u"message"_s, u"Service indisponible."_s } }));
        open(1280);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"listErrorState"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"customersTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"listPagination"_s));
        m_backend.clearFaults();
        // The fault has to be cleared first, or this second load would be answered with 503 again.
        pageState()->reload();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"customersTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"listErrorState"_s));
    }
};

ORVANTIS_TEST_MAIN(TestCustomersListPage)
#include "tst_customers_list_page.moc"
