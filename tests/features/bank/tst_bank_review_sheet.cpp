// The bank page's modals over the signed-in application: the review of detected pieces as a phone opens it (a bottom
// sheet that scrolls the whole body, which brings the focused line, far down the list, into the middle of the sheet),
// and the connection of a bank, whose consent is titled with the bank picked.

#include "app/app_services.h"
#include "await.h"
#include "features/bank/bank_quick_justify.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/cards/zv_avatar.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Line ids start at 7001, so the eighth line is 7008. The day is padded to two digits, 1 giving
// "2026-11-01", and stays a real date for up to 30 lines.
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

// The tests share one signed-in application, since signing in is needed just once. Each test
// therefore closes the overlays it opened.
class TestBankReviewSheet : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Holds the preferences file of the services, and is removed with its content when the test
    // object is destroyed.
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
        // A phone's size, at which the review opens as a bottom sheet and not as a centred dialog.
        QmlScene scene(390, 700);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { width: 390; height: 700; ZvOverlayHost { anchors.fill: parent } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto task = showBsReviewModal(&m_services->pageContext(), 7008, bankReviewSheetItems(8));
        QTRY_COMPARE(findItems(scene.root(), u"bankReviewItem"_s).size(), 8);
        auto* sheet = qobject_cast<QQuickItem*>(findVisibleItem(scene.root(), u"sheetBody"_s));
        QVERIFY(sheet);
        QQuickItem* focused = findItems(scene.root(), u"bankReviewItem"_s).last();
        QTRY_VERIFY(sheet->property("contentY").toReal() > 0);
        // Maps the middle of the row into the sheet's own coordinates, which already include the
        // scrolling. Any place inside the visible height is accepted: in a sheet 600 high, a
        // middle at 300 or at 550 passes and one at 650 does not.
        const auto centred = [&]() {
            const qreal centre = focused->mapToItem(sheet, QPointF(0, focused->height() / 2)).y();
            return centre > 0 && centre < sheet->height();
        };
        // Polled, because contentY is above 0 from the first step of the scroll, when the row may
        // still be below the edge.
        QTRY_VERIFY(centred());
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        // A dismissed review answers with an empty optional, which is different from one that
        // holds false.
        QCOMPARE(await(std::move(task)), std::optional<bool>());
    }

    /** "Ajouter une banque": the picker, then, for the bank tapped, the consent under a title with the bank's name. */
    void consentTitleNamesTheBank()
    {
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nimport Orvantis.Ui\nimport Orvantis.Bank\nItem {\n  width: 1280; height: 900\n"
                            "  BankSyncPageState { id: st; context: AppServices.pageContext }\n"
                            "  BankSyncToolbar { width: 1200; pageState: st }\n  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        // Walks the visible items breadth first, from the window's content item and not from the
        // loaded root, so text that an overlay places outside the root is found too. The text must
        // match exactly.
        const auto shownText = [&](const QString& text) {
            QList<QQuickItem*> queue { scene.window().contentItem() };
            while (!queue.isEmpty()) {
                QQuickItem* item = queue.takeFirst();
                // An invisible item is skipped with its children. Nothing shown is missed, since
                // Qt Quick reports the children of an invisible item as invisible too.
                if (!item->isVisible())
                    continue;
                if (item->inherits("QQuickText") && item->property("text").toString() == text)
                    return true;
                queue.append(item->childItems());
            }
            return false;
        };
        QTRY_VERIFY(findVisibleItem(scene.root(), u"bankSyncConnect"_s));
        QVERIFY(tapItem(scene.window(), findVisibleItem(scene.root(), u"bankSyncConnect"_s)));
        QTRY_VERIFY(shownText(u"Connecter une banque"_s));
        // The rows are waited for separately, as the title can be there before the list of banks.
        QTRY_VERIFY(!findVisibleItems(scene.window().contentItem(), u"bankConnectRow"_s).isEmpty());
        QVERIFY(findItem(scene.root(), u"modalLayer"_s));
        // The opening animation must be over before a row is tapped. While the layer still moves,
        // the point computed for the tap could lie beside the row by the time it is delivered.
        QTRY_COMPARE(findItem(scene.root(), u"modalLayer"_s)->property("progress").toReal(), 1.0);
        // The row is chosen by the name in its model data, so the order of the banks does not
        // matter. The pointer stays null when no row has that name, and the check below stops the
        // test before the tap.
        QQuickItem* kbc = nullptr;
        for (QQuickItem* row : findVisibleItems(scene.window().contentItem(), u"bankConnectRow"_s))
            if (row->property("modelData").toMap().value(u"name"_s).toString() == u"KBC Bank"_s)
                kbc = row;
        QVERIFY(kbc);
        QVERIFY(tapItem(scene.window(), kbc));
        QTRY_VERIFY(findVisibleItem(scene.window().contentItem(), u"bankConnectDevice"_s));
        QTRY_VERIFY(shownText(u"Connecter KBC Bank"_s));
        // The picker's title may remain for a moment while the consent takes over, so its absence
        // is polled too.
        QTRY_VERIFY(!shownText(u"Connecter une banque"_s));
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        // The overlays belong to one shared instance and not to this scene, so one left open would
        // reach the next test.
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    void eachBankIconIsFetchedOnce_data()
    {
        QTest::addColumn<bool>("served");
        // Missing first: the stand-in keeps a served file.
        QTest::newRow("missing: the initials' fallback") << false;
        QTest::newRow("served") << true;
    }
    /** The bank page at a desktop's width: each bank's logo, shown in the table's rows, the account tabs and the
     *  connected banks, is fetched once, whether it loads or fails, also after the lines are fetched again. */
    void eachBankIconIsFetchedOnce()
    {
        QFETCH(bool, served);
        // The two logo paths whose requests are counted, each used in several places of the page.
        const QStringList icons { u"/storage/banks/icons/bnp-paribas-fortis.png"_s, u"/storage/banks/icons/belfius-banque.png"_s };
        if (served) {
            // The picture is drawn and encoded in memory, so the test needs no image file. In the
            // other data row nothing is served and both fetches fail.
            QImage picture(24, 24, QImage::Format_ARGB32);
            picture.fill(Qt::darkGreen);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&buffer, "PNG"));
            for (const QString& icon : icons)
                m_backend.serveFile(icon, png, "image/png");
        }
        ZvRemoteImages::forgetFailures(); // as a new page does
        // The logos as the backend's own addresses, so that their fetches reach the stand-in.
        const QJsonValue savedLines = m_backend.data().value(u"bank_sync_transactions"_s);
        const QJsonValue savedShops = m_backend.data().value(u"bank_sync_shops"_s);
        const auto restore = qScopeGuard([&] {
            m_backend.data().setValue(u"bank_sync_transactions"_s, savedLines);
            m_backend.data().setValue(u"bank_sync_shops"_s, savedShops);
        });
        // The list is taken by value, so the saved originals stay as they were. With an empty
        // `listKey` the logo is on the record itself, otherwise on each entry of the array under
        // that key.
        const auto absolute = [this](QJsonArray list, const QString& listKey) {
            for (qsizetype i = 0; i < list.size(); ++i) {
                QJsonObject record = list.at(i).toObject();
                if (listKey.isEmpty()) {
                    record.insert(u"bank_image"_s, QString(m_backend.origin() + record.value(u"bank_image"_s).toString()));
                } else {
                    // toArray() and toObject() give copies. A changed account must therefore be
                    // put back into its array, the array into its record and the record into the
                    // list, or the change would be lost.
                    QJsonArray inner = record.value(listKey).toArray();
                    for (qsizetype j = 0; j < inner.size(); ++j) {
                        QJsonObject account = inner.at(j).toObject();
                        account.insert(u"bank_image"_s, QString(m_backend.origin() + account.value(u"bank_image"_s).toString()));
                        inner.replace(j, account);
                    }
                    record.insert(listKey, inner);
                }
                list.replace(i, record);
            }
            return list;
        };
        m_backend.data().setValue(u"bank_sync_transactions"_s, absolute(savedLines.toArray(), QString()));
        // The shops hold their logos one level deeper, in each account.
        m_backend.data().setValue(u"bank_sync_shops"_s, absolute(savedShops.toArray(), u"accounts"_s));
        // Counting starts here, so that just the requests of the page loaded below are seen.
        m_backend.clearRequests();

        QmlScene scene(1280, 2400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Bank\nItem {\n  width: 1280; height: 2400\n"
                            "  BankSyncPage { id: page; anchors.fill: parent }\n  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        // With at least ten badges for two logos, several badges must share one picture, which
        // makes a single request per logo a real check.
        QTRY_VERIFY_WITH_TIMEOUT(findItems(scene.root(), u"bankBadgeImage"_s).size() >= 10, 10000);
        // Settled means that no visible image is still loading. Loaded and failed both count, so
        // the same wait serves both data rows.
        const auto settled = [&] {
            for (QQuickItem* image : findItems(scene.root(), u"remoteImage"_s))
                if (image->isVisible() && image->property("status").toInt() == 2) // Image.Loading
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        // Zero requests would mean that the logo was never asked for, two that a badge fetched it
        // again.
        for (const QString& icon : icons)
            QCOMPARE(m_backend.requestsTo(u"GET"_s, icon).size(), 1);

        // The lines fetched again (a change of one line): the rows' badges keep their pictures.
        auto* state = scene.root()->findChild<QObject*>(u"bankSyncPageState"_s);
        QVERIFY(state);
        // The state is reached as a plain QObject and its method called by name. invokeMethod
        // returns false when no such method exists, and the check reports that.
        QVERIFY(QMetaObject::invokeMethod(state, "afterChange"));
        QTRY_VERIFY_WITH_TIMEOUT(!state->property("linesLoading").toBool(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        // The requests were not cleared in between, so a count that is still 1 means that the
        // reload fetched no logo, not even one that had failed.
        for (const QString& icon : icons)
            QCOMPARE(m_backend.requestsTo(u"GET"_s, icon).size(), 1);
    }
};

ORVANTIS_TEST_MAIN(TestBankReviewSheet)
#include "tst_bank_review_sheet.moc"
