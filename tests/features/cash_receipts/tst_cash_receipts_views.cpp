// The cash receipts register on screen against the stand-in, driven by taps: the first page with its totals and
// pagination, a row's form read into its fields with its save button disabled, the trash can that only says where
// receipts are changed, a search applied on Enter, and the create link that opens the form and lands back on the
// register once it closes.

#include "app/router/app_router.h"
#include "features/cash_receipts/cash_receipts_page_state.h"
#include "generated_cash_receipts.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "test_env.h"
#include "ui/components/format/ops_format.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tst_cash_receipts_views {

// The page over an overlay host; sheets the running services open on their own (terms, news) are set aside.
const char* kPageScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.CashReceipts\nItem {\n"
                         "  width: 1280; height: 1400\n"
                         "  CashReceiptsPage { objectName: \"page\"; anchors.fill: parent; create: %1 }\n"
                         "  ZvOverlayHost { anchors.fill: parent }\n"
                         "  Connections { target: ZvOverlays; function onRequestOpened(request) {\n"
                         "    if (String(request.content ? request.content.url : \"\").indexOf(\"CashReceiptForm\") < 0) request.dismiss(); } }\n}";

QString viewsLastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

class TestCashReceiptsViews : public QObject {
    Q_OBJECT

    SignedInStandIn m_app;
    StandInBackend& m_backend = m_app.backend;

private Q_SLOTS:
    void initTestCase()
    {
        // 41 receipts in the first shop: two pages, the second short.
        addGeneratedCashReceipts(m_backend.data(), 40, QDate(2026, 12, 14));
        QVERIFY(m_app.start());
        // The router leaves the splash once the services run: the register's way back is then a real navigation.
        m_app.services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.services->router().path(), u"/dashboard"_s, 10000);
    }
    void init() { m_backend.clearRequests(); }

    void registerByTaps()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load(QString::fromLatin1(kPageScene).arg(u"false"_s).toUtf8()), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        // The table builds the rows in view.
        QTRY_VERIFY_WITH_TIMEOUT(findItems(root, u"cashReceiptsRowEdit"_s).size() >= 10, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"cashReceiptsKpiBalance"_s), 15000);
        QVERIFY(findVisibleItem(root, u"cashReceiptsPagination"_s));
        QVERIFY(!findVisibleItem(root, u"cashReceiptsError"_s));

        // The trash can says where receipts are deleted and asks nothing of the backend.
        m_backend.clearRequests();
        QVERIFY(tapItem(scene.window(), findItems(root, u"cashReceiptsRowDelete"_s).first()));
        QTRY_VERIFY(viewsLastToast().startsWith(u"L'enregistrement des reçus n'est pas encore disponible"_s));
        QVERIFY(lastToastEntry().timer);
        QCOMPARE(lastToastEntry().timer->interval(), 5000);
        QCOMPARE(m_backend.requests().size(), 0);

        // A row opens its form, read into the fields; its save button never runs.
        QVERIFY(tapItem(scene.window(), findItems(root, u"cashReceiptsRowEdit"_s).first()));
        QQuickItem* content = scene.window().contentItem();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(content, u"cashReceiptFormAmount"_s), 10000);
        QQuickItem* form = findVisibleItem(content, u"cashReceiptForm"_s);
        QVERIFY(!fieldText(findItem(form, u"cashReceiptFormAmount"_s)).isEmpty());
        QQuickItem* save = findItem(form, u"cashReceiptFormSave"_s);
        QVERIFY(!save->isEnabled());
        QCOMPARE(save->property("label").toString(), u"Enregistrer"_s);
        m_backend.clearRequests();
        (void)tapItem(scene.window(), save);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s).size(), 0);
        // The modal's entrance has ended (on a slow machine it may still be coming in).
        QPointF backCentre(-1, -1);
        QTRY_VERIFY_WITH_TIMEOUT(itemAtRest(findItem(form, u"cashReceiptFormBack"_s), backCentre), 10000);
        QVERIFY(tapItem(scene.window(), findItem(form, u"cashReceiptFormBack"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(!findVisibleItem(content, u"cashReceiptForm"_s), 15000);

        // A search is applied on Enter, back on the first page.
        QQuickItem* search = findVisibleItem(root, u"cashReceiptsSearch"_s);
        QVERIFY(typeInto(scene.window(), search, u"R-2026-0001"_s));
        m_backend.clearRequests();
        // The answers held back a moment, so that the presses below come while they are on their way.
        m_backend.setFault(u"GET"_s, u"/api/mobile/transactions"_s, Fault::delay(800));
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        // The same search again while it is on its way (Enter heard twice, or Enter then "Filtrer") sends nothing more.
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QVERIFY(QMetaObject::invokeMethod(findVisibleItem(root, u"cashReceiptsApply"_s), "clicked"));
        m_backend.clearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(!m_backend.requestsTo(u"GET"_s, u"/api/mobile/transactions"_s).isEmpty(), 10000);
        // The rows follow the search; the totals never do.
        QTRY_VERIFY_WITH_TIMEOUT(std::ranges::any_of(m_backend.requestsTo(u"GET"_s, u"/api/mobile/transactions"_s),
                                     [](const RecordedRequest& r) { return r.queryValue(u"search") == "R-2026-0001"_L1; }),
            10000);
        QTRY_COMPARE_WITH_TIMEOUT(findItems(root, u"cashReceiptsRowEdit"_s).size(), 1, 10000);
        QVERIFY(!findVisibleItem(root, u"cashReceiptsEmpty"_s));
        // One Enter, one of each read: the searched page once, the period's totals (its first page) once.
        auto* receipts = findItem(root, u"page"_s)->findChild<CashReceiptsPageState*>();
        QVERIFY(receipts);
        QTRY_VERIFY_WITH_TIMEOUT(!receipts->loading() && !receipts->totalsLoading(), 10000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, u"/api/mobile/transactions"_s);
        const auto count = [&sent](auto match) { return std::ranges::count_if(sent, match); };
        QCOMPARE(count([](const RecordedRequest& r) { return r.queryValue(u"search") == "R-2026-0001"_L1; }), 1);
        QCOMPARE(count([](const RecordedRequest& r) { return r.queryValue(u"search").isEmpty() && r.queryValue(u"page") != "2"_L1; }), 1);
    }

    void theCreateLinkOpensTheFormThenTheRegister()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load(QString::fromLatin1(kPageScene).arg(u"true"_s).toUtf8()), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* content = scene.window().contentItem();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(content, u"cashReceiptFormSave"_s), 15000);
        QQuickItem* form = findVisibleItem(content, u"cashReceiptForm"_s);
        QCOMPARE(findItem(form, u"cashReceiptFormSave"_s)->property("label").toString(), u"Créer le reçu"_s);
        QCOMPARE(findItem(form, u"cashReceiptFormIncluding"_s)->property("amount").toString(), opsMoney(0.0));
        // The modal's entrance has ended (on a slow machine it may still be coming in).
        QPointF backCentre(-1, -1);
        QTRY_VERIFY_WITH_TIMEOUT(itemAtRest(findItem(form, u"cashReceiptFormBack"_s), backCentre), 10000);
        QVERIFY(tapItem(scene.window(), findItem(form, u"cashReceiptFormBack"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(!findVisibleItem(content, u"cashReceiptForm"_s), 15000);
        QTRY_COMPARE(m_app.services->router().path(), u"/cash-receipts"_s);
    }
};

ORVANTIS_TEST_MAIN(TestCashReceiptsViews)
} // namespace tst_cash_receipts_views
#include "tst_cash_receipts_views.moc"
