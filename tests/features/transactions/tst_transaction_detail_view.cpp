// The transaction detail as drawn: its lines, the red or gradient amount card, the document link only with a document,
// and the link closing the modal on the way to the document's page (a purchase's or a sale's); "Fermer" goes nowhere.

#include "await.h"
#include "features/transactions/tx_detail_row.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each data row builds its own page context and scene, but the backend and the overlay singleton
// are shared, so a row has to leave no modal open behind it.
class TestTransactionDetailView : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Incremented before each use, so the rows run on prefs1.ini, prefs2.ini and so on, and none
    // reads preferences written by an earlier one.
    int m_prefs = 0;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }

    void detail_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("tap"); // the object tapped
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("location"); // empty: no navigation
        QTest::newRow("sale, its link") << QJsonObject { { u"id"_s, 51 }, { u"amount_paid"_s, 120 }, { u"reason"_s, u"Acompte"_s }, { u"document_id"_s, 9 },
            { u"document_number"_s, u"FAC-9"_s } }
                                        << u"txDetailDocumentLink"_s << 5 << false << u"/documents/invoices/9"_s;
        // A positive 80 is still red because "is_expense" is set. Without a "reason" the modal has
        // four lines, against five for the sale above.
        QTest::newRow("purchase, its link") << QJsonObject { { u"id"_s, 52 }, { u"amount_paid"_s, 80 }, { u"is_expense"_s, true }, { u"document_id"_s, 12 } }
                                            << u"txDetailDocumentLink"_s << 4 << true << u"/documents/purchases/12"_s;
        QTest::newRow("closed") << QJsonObject { { u"id"_s, 53 }, { u"amount_paid"_s, 0 }, { u"document_id"_s, 9 } } << u"txDetailClose"_s << 4 << false
                                << QString();
        QTest::newRow("no document, no link") << QJsonObject { { u"id"_s, 54 }, { u"amount_paid"_s, -5 } } << u"txDetailClose"_s << 4 << true << QString();
    }
    void detail()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, tap);
        QFETCH(int, lines);
        QFETCH(bool, red);
        QFETCH(QString, location);
        TestPageContext page(m_backend, m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)));
        QmlScene scene(800, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { width: 800; height: 900; ZvOverlayHost { anchors.fill: parent } }"),
            qPrintable(scene.errors().join(u'\n')));
        const Transaction row = Transaction::fromJson(json);
        // Kept and not awaited yet: the task ends when the modal closes, which takes the tap
        // below. Awaiting it here would block before the tap.
        auto task = showTransactionDetailModal(&page.context, row);
        QTRY_VERIFY(findVisibleItem(scene.root(), u"txDetailBody"_s));
        QCOMPARE(findItems(scene.root(), u"txDetailRow"_s).size(), lines);
        QQuickItem* link = findVisibleItem(scene.root(), u"txDetailDocumentLink"_s);
        QCOMPARE(link != nullptr, row.documentId.has_value());
        // The number is optional. The purchase has a document but no number, so its link must
        // exist while its label goes unchecked.
        if (link && row.documentNumber)
            QCOMPARE(link->property("label").toString(), u"Voir le document "_s + *row.documentNumber);
        QQuickItem* card = findItem(scene.root(), u"txDetailAmountCard"_s);
        QVERIFY(card);
        // The checks below rely on the card's child order: gradient at index 0, red background at
        // index 1. Exactly one of the two may show.
        const QList<QQuickItem*> fills = card->childItems();
        QCOMPARE(fills.at(1)->isVisible(), red); // the red background; the gradient is the first
        QCOMPARE(fills.at(0)->isVisible(), !red);

        QVERIFY(tapItem(scene.window(), findVisibleItem(scene.root(), tap)));
        await(std::move(task));
        QCOMPARE(page.locations.isEmpty() ? QString() : page.locations.last(), location);
        // The request may be removed a little after the task ends, hence the polling.
        QTRY_VERIFY(ZvOverlays::instance()->openRequests().isEmpty());
    }
};

// The moc output of a Q_OBJECT class defined in a .cpp has to be included in that same file, hence
// the line below.
ORVANTIS_TEST_MAIN(TestTransactionDetailView)
#include "tst_transaction_detail_view.moc"
