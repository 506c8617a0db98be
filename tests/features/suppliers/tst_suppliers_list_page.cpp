#include "app/app_services.h"
#include "features/suppliers/suppliers_list_state.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QColor>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The width is written into the root item, so callers pass the same number to QmlScene.
// ZvOverlayHost comes after the page because QML paints later siblings on top.
QByteArray suppliersListPageScene(int width)
{
    const QByteArray w = QByteArray::number(width);
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Suppliers\nItem {\n    width: " + w
        + "; height: 1000\n    SuppliersListPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

} // namespace

/** The suppliers list page against the stand-in, as drawn: the buttons at the end of each table row. */
class TestSuppliersListPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Holds prefs.ini for the services. It is declared before them, so it is destroyed after them.
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    // Returns null until the page item exists, so callers test the pointer before they call
    // loading(). It reads m_scene, which must be set first.
    [[nodiscard]] SuppliersListPageState* pageState() const
    {
        QQuickItem* page = findItem(m_scene->root(), u"suppliersListPage"_s);
        return page ? page->property("pageState").value<SuppliersListPageState*>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanupTestCase()
    {
        // The scene goes first, so that no page is left alive when its services are destroyed.
        m_scene.reset();
        m_services.reset();
    }

    // A row offers "Modifier", a red "Supprimer" and the menu (which holds "Voir la fiche"); there is no separate view button.
    void tableRowsOfferEditDeleteAndTheMenu()
    {
        m_scene = std::make_unique<QmlScene>(1280, 1000);
        QVERIFY2(m_scene->load(suppliersListPageScene(1280)), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(pageState() && !pageState()->loading(), 10000);
        // The end of loading does not mean the rows are drawn yet, hence this second wait.
        QTRY_VERIFY(!findItems(m_scene->root(), u"partyRowActions"_s).isEmpty());
        QQuickItem* actions = findItems(m_scene->root(), u"partyRowActions"_s).first();
        QVERIFY(findVisibleItem(actions, u"rowEdit"_s));
        QQuickItem* remove = findVisibleItem(actions, u"rowDelete"_s);
        QVERIFY(remove);
        QCOMPARE(remove->property("iconColor").value<QColor>(), QColor(u"#EF4444"_s));
        QVERIFY(findVisibleItem(actions, u"rowMenu"_s));
        QVERIFY(!findVisibleItem(actions, u"rowView"_s));
    }

    // The header's status tabs are the list pages' links: "Tous" selected on its colour at first; a tap on "Archivés"
    // sets the tab, and the links stay inside the header's band at every width.
    void statusTabsAreTheListLinks_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 wide") << 1280;
        QTest::newRow("390 wide") << 390;
    }
    void statusTabsAreTheListLinks()
    {
        QFETCH(int, width);
        m_scene = std::make_unique<QmlScene>(width, 1000);
        QVERIFY2(m_scene->load(suppliersListPageScene(width)), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(pageState() && !pageState()->loading(), 10000);
        QQuickItem* links = findVisibleItem(m_scene->root(), u"suppliersTabs"_s);
        QVERIFY(links);
        QQuickItem* header = findVisibleItem(m_scene->root(), u"suppliersHeader"_s);
        // Maps the right edge of the links into the header's coordinates; at 390 wide an overflow
        // would give an x beyond the header's width.
        QVERIFY(links->mapToItem(header, QPointF(links->width(), 0)).x() <= header->width());
        QQuickItem* all = findVisibleItem(links, u"segmentedLink0"_s);
        QQuickItem* archived = findVisibleItem(links, u"segmentedLink2"_s);
        QVERIFY(all && archived);
        QTRY_COMPARE(all->property("color").value<QColor>(), QColor(u"#3A0F65"_s));
        // Leaves page 1 first, otherwise the check that a tab change returns to page 1 would prove
        // nothing.
        pageState()->setPage(2);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, archived->mapToScene(QPointF(archived->width() / 2, archived->height() / 2)).toPoint());
        QTRY_COMPARE(pageState()->tab(), u"archived"_s);
        QCOMPARE(pageState()->page(), 1);
        QTRY_COMPARE(archived->property("color").value<QColor>(), QColor(u"#64748B"_s));
        QTRY_COMPARE(all->property("color").value<QColor>().alpha(), 0);
    }
};

ORVANTIS_TEST_MAIN(TestSuppliersListPage)
#include "tst_suppliers_list_page.moc"
