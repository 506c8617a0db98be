// The review of detected pieces as a phone opens it: a bottom sheet that scrolls the whole body, which brings the
// focused line, far down the list, into the middle of the sheet.

#include "app/app_services.h"
#include "await.h"
#include "features/bank/bank_quick_justify.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<QJsonObject> bankReviewSheetItems(int count)
{
    QList<QJsonObject> items;
    for (int i = 1; i <= count; ++i)
        items.append(QJsonObject { { u"tx"_s,
                                       QJsonObject { { u"id"_s, 7000 + i }, { u"amount"_s, -10.0 * i }, { u"counterpart"_s, u"Fournisseur %1"_s.arg(i) },
                                           { u"date"_s, u"2026-11-%1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"communication"_s, u"Facture %1"_s.arg(i) } } },
            { u"suggestions"_s,
                QJsonArray { QJsonObject { { u"document_id"_s, i }, { u"document_number"_s, u"A-%1"_s.arg(i) }, { u"type"_s, u"Achat"_s },
                    { u"amount_ttc"_s, 10.0 * i }, { u"suggested_amount"_s, 10.0 * i }, { u"reasons"_s, QJsonArray { u"Montant identique"_s } } } } } });
    return items;
}

} // namespace

class TestBankReviewSheet : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanupTestCase() { m_services.reset(); }

    void phoneSheetScrollsToTheFocusedLine()
    {
        QmlScene scene(390, 700);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { width: 390; height: 700; ZvOverlayHost { anchors.fill: parent } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto task = showBsReviewModal(7008, bankReviewSheetItems(8));
        QTRY_COMPARE(findItems(scene.root(), u"bankReviewItem"_s).size(), 8);
        auto* sheet = qobject_cast<QQuickItem*>(findVisibleItem(scene.root(), u"sheetBody"_s));
        QVERIFY(sheet);
        QQuickItem* focused = findItems(scene.root(), u"bankReviewItem"_s).last();
        QTRY_VERIFY(sheet->property("contentY").toReal() > 0);
        const auto centred = [&]() {
            const qreal centre = focused->mapToItem(sheet, QPointF(0, focused->height() / 2)).y();
            return centre > 0 && centre < sheet->height();
        };
        QTRY_VERIFY(centred());
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QCOMPARE(await(std::move(task)), std::optional<bool>());
    }
};

ORVANTIS_TEST_MAIN(TestBankReviewSheet)
#include "tst_bank_review_sheet.moc"
