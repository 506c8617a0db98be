// The credit wizard and the credit detail on screen against the stand-in, driven by taps and typed keys: what the user
// sees after each step, the rate a wished-for instalment writes into its field, the created credit, an instalment paid.

#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCreditWizardViews : public QObject {
    Q_OBJECT

    SignedInStandIn m_app;
    StandInBackend& m_backend = m_app.backend;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_app.start()); }
    void init() { m_backend.clearRequests(); }

    /** Type card, lender, amounts and a wished-for instalment typed in; the rate field shows the rate it gives, the
     *  preview adds up to the totals, and "Créer le crédit" posts what was typed. */
    void wizardByTaps()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Credits\nCreditWizard { width: 1200 }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();

        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"creditWizardNext"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"creditWizardError"_s)); // nothing chosen yet: "Champ requis"
        const QList<QQuickItem*> cards = findItems(root, u"creditTypeCard"_s);
        QCOMPARE(cards.size(), 6);
        QVERIFY(tapItem(scene.window(), cards.at(1))); // Automobile
        QVERIFY(typeInto(scene.window(), findVisibleItem(root, u"creditWizardLender"_s), u"ING Belgique"_s));
        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"creditWizardNext"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"creditWizardBorrowed"_s));

        QVERIFY(typeInto(scene.window(), findVisibleItem(root, u"creditWizardBorrowed"_s), u"10000"_s));
        QQuickItem* count = findVisibleItem(root, u"creditWizardCount"_s);
        QCOMPARE(fieldText(count), u"12"_s);
        QVERIFY(typeInto(scene.window(), findVisibleItem(root, u"creditWizardDesired"_s), u"900"_s));
        // 900 × 12 = 10,800: 800 of interest on 10,000 over one year is 8 %.
        QTRY_COMPARE(fieldText(findVisibleItem(root, u"creditWizardRate"_s)), u"8.00"_s);
        QTRY_VERIFY(findVisibleItem(root, u"creditWizardTotals"_s));

        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"creditWizardNext"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"schedPreviewTable"_s));
        const QList<QQuickItem*> rows = findItems(root, u"schedPreviewRow"_s);
        QCOMPARE(rows.size(), 12);
        const QList<QQuickItem*> totals = findItems(root, u"schedPreviewTotal"_s);
        QCOMPARE(totals.size(), 12);
        QCOMPARE(totals.first()->property("text").toString(), u"900,00"_s);
        QCOMPARE(totals.last()->property("text").toString(), u"900,00"_s);

        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"creditWizardSubmit"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, u"/api/mobile/credits-ext"_s).size(), 1, 10000);
        const QJsonObject body = QJsonDocument::fromJson(m_backend.requestsTo(u"POST"_s, u"/api/mobile/credits-ext"_s).first().body).object();
        QCOMPARE(body.value(u"credit_type"_s).toString(), u"auto"_s);
        QCOMPARE(body.value(u"lender_name"_s).toString(), u"ING Belgique"_s);
        QCOMPARE(body.value(u"borrowed_amount"_s).toDouble(), 10000.0);
        QCOMPARE(body.value(u"interest_rate"_s).toDouble(), 8.0);
        QCOMPARE(body.value(u"installments_count"_s).toInt(), 12);
    }

    /** The first credit's detail: the overdue instalment's tick opens the form prefilled with what is due, its submit
     *  pays it and the reloaded schedule and summary show it; the web-only footer actions ask nothing of the backend. */
    // On a phone's sheet "Marquer comme payé" is written whole: it takes room from "Annuler", which keeps its own.
    void markPaidActionsAreWhole()
    {
        QmlScene scene(400, 600);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem {\n  width: 400; height: 600\n"
                            "  ZvScheduleMarkPaidForm { x: 20; width: 310; amount: 530.6 }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        for (const QString& name : { u"markPaidSubmit"_s, u"markPaidCancel"_s }) {
            QQuickItem* button = findVisibleItem(root, name);
            QVERIFY(button);
            QVERIFY2(button->width() >= button->implicitWidth(), qPrintable(name + u": "_s + QString::number(button->width())));
        }
        QCOMPARE(findItem(root, u"markPaidSubmit"_s)->width() + findItem(root, u"markPaidCancel"_s)->width(), 300.0);
    }

    void detailByTaps()
    {
        QmlScene scene(1280, 1100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Credits\nItem {\n"
                            "  width: 1280; height: 1100\n"
                            "  CreditDetail { x: 24; y: 24; width: 1000; credit: ({ id: 1 }) }\n"
                            "  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"creditScheduleTable"_s), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(findItem(root, u"creditDetailPaid"_s)->property("value").toString(), u"11\u202F142,60\u00A0€"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(root, u"creditScheduleMarkPaid"_s).size(), 2, 10000); // 22 overdue, 23 pending; 21 is paid

        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/credits/1/files"_s).size(), 1, 10000); // the documents tab's count
        QTRY_COMPARE_WITH_TIMEOUT(findItem(root, u"creditDetailTabs"_s)->property("tabs").toList().at(1).toMap().value(u"count"_s).toInt(), 1, 10000);
        m_backend.clearRequests();
        QVERIFY(tapItem(scene.window(), findItem(root, u"creditDetailDelete"_s)));
        QVERIFY(tapItem(scene.window(), findItem(root, u"creditDetailStatement"_s)));
        QTRY_COMPARE(ZvToasts::instance()->toasts()->entries().size() >= 2, true);
        QCOMPARE(m_backend.requests().size(), 0);

        QVERIFY(tapItem(scene.window(), findVisibleItems(root, u"creditScheduleMarkPaid"_s).first()));
        QTRY_VERIFY(findVisibleItem(scene.window().contentItem(), u"markPaidForm"_s));
        QQuickItem* form = findVisibleItem(scene.window().contentItem(), u"markPaidForm"_s);
        QCOMPARE(fieldText(findItem(form, u"markPaidAmount"_s)), u"530,60"_s);
        QVERIFY(tapItem(scene.window(), findVisibleItem(scene.window().contentItem(), u"markPaidSubmit"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, u"/api/mobile/credits/installments/102/mark-paid"_s).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(root, u"creditScheduleMarkPaid"_s).size(), 1, 10000);
        QTRY_VERIFY(!findVisibleItem(scene.window().contentItem(), u"markPaidForm"_s));
    }

    /** The repayments tab: the schedule's paid instalments, and under their table the note that says where they come from. */
    void repaymentsTabShowsItsNote()
    {
        QmlScene scene(1280, 1100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Credits\nItem {\n"
                            "  width: 1280; height: 1100\n"
                            "  CreditDetail { x: 24; y: 24; width: 1000; credit: ({ id: 1 }) }\n"
                            "  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"creditScheduleTable"_s), 10000);
        QQuickItem* tabs = findItem(root, u"creditDetailTabs"_s);
        QVERIFY(QMetaObject::invokeMethod(tabs, "changed", Q_ARG(int, 2)));
        QTRY_VERIFY(findVisibleItem(root, u"creditTransactionsTable"_s));
        QQuickItem* table = findVisibleItem(root, u"creditTransactionsTable"_s);
        QQuickItem* note = findVisibleItem(root, u"creditTransactionsNote"_s);
        QVERIFY(note);
        QCOMPARE(note->property("text").toString(),
            u"Remboursements enregistrés sur l'échéancier (l'API mobile ne renvoie pas encore les mouvements bancaires du crédit)."_s);
        QVERIFY(note->mapToScene(QPointF(0, 0)).y() >= table->mapToScene(QPointF(0, table->height())).y());
    }
};

ORVANTIS_TEST_MAIN(TestCreditWizardViews)
#include "tst_credit_wizard_views.moc"
