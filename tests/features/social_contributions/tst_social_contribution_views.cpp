// The social contribution screens on screen against the stand-in: an open instalment's actions in their order at the
// column's right end with the linked document's chip kept to 120 px, the counter column's width in a scrolled table,
// and the link forms' tabs (the create tab keeping what was typed, the search field built anew, the document form
// with no tabs).

#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "test_env.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_social_contribution_views {

QString formScene(const QString& kind)
{
    return u"import QtQuick\nimport Orvantis.SocialContributions\nItem {\n  width: 640; height: 900\n"
           "  InstallmentLinkForm { objectName: \"form\"; kind: \"%1\"; installmentId: 8; amount: 412.5 }\n}"_s.arg(kind);
}

qreal sceneX(QQuickItem* item, qreal x = 0)
{
    return item->mapToScene(QPointF(x, 0)).x();
}

qreal sceneY(QQuickItem* item)
{
    return item->mapToScene(QPointF(0, 0)).y();
}

class TestSocialContributionViews : public QObject {
    Q_OBJECT

    SignedInStandIn m_app;
    StandInBackend& m_backend = m_app.backend;

private Q_SLOTS:
    void initTestCase()
    {
        // The open instalment of the first contribution has a document whose number is longer than its chip.
        m_backend.data().update(u"documents"_s, 1, QJsonObject { { u"document_number"_s, u"FAC-2026-000000000123456789"_s } });
        m_backend.data().update(u"social_installments"_s, 8, QJsonObject { { u"document_id"_s, 1 } });
        QVERIFY(m_app.start());
    }

    void instalmentActionsInTheirOrder()
    {
        QmlScene scene(1280, 1200);
        const QByteArray qml = "import QtQuick\nimport Orvantis.SocialContributions\nItem {\n  width: 1280; height: 1200\n"
                               "  ContributionDetail { objectName: \"detail\"; width: 1000; contributionId: 1 }\n}";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"scInstallmentPay"_s), 15000);
        // The only open instalment's row.
        QQuickItem* pay = findVisibleItem(root, u"scInstallmentPay"_s);
        QQuickItem* row = pay;
        while (row && row->objectName() != "scInstallmentRow"_L1)
            row = row->parentItem();
        QVERIFY(row);
        QQuickItem* link = findVisibleItem(row, u"scInstallmentLink"_s);
        QQuickItem* chip = findVisibleItem(row, u"scLinkedDocChip"_s);
        QVERIFY(link && chip);
        QVERIFY(!findVisibleItem(row, u"scInstallmentLinkDocument"_s));
        // "Payer" then the transaction action on the first line, the document's chip, too wide to join them, on
        // the second; each line ends at the column's right end.
        QQuickItem* column = findVisibleItem(row, u"scInstallmentActions"_s);
        QVERIFY(column);
        QCOMPARE(column->width(), 130.0);
        QVERIFY(sceneX(pay) < sceneX(link));
        QCOMPARE(sceneY(pay), sceneY(link));
        QVERIFY(sceneY(chip) > sceneY(link));
        QCOMPARE(sceneX(link, link->width()), sceneX(column, column->width()));
        QCOMPARE(sceneX(chip, chip->width()), sceneX(column, column->width()));
        QCOMPARE(chip->width(), 120.0);
        QVERIFY(chip->property("label").toString().endsWith(u"123456789"_s));
    }

    void theCounterColumnKeepsItsWidthWhenTheTableScrolls()
    {
        // Narrower than the table's 1100: the fixed columns still leave the counter its 150.
        QmlScene scene(900, 900);
        const QByteArray qml = "import QtQuick\nimport Orvantis.SocialContributions\nItem {\n  width: 900; height: 900\n"
                               "  SocialContributionsPage { anchors.fill: parent }\n}";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"scRowCounter"_s), 15000);
        QQuickItem* cell = findVisibleItem(scene.root(), u"scRowCounter"_s)->parentItem();
        QVERIFY2(cell->width() >= 150, qPrintable(QString::number(cell->width())));
    }

    void linkFormTabs()
    {
        QmlScene scene(640, 900);
        QVERIFY2(scene.load(formScene(u"transaction"_s).toUtf8()), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QQuickItem* form = findItem(root, u"form"_s);
        QObject* state = form->property("formState").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(!findVisibleItems(root, u"scLinkOption"_s).isEmpty(), 15000);
        QQuickItem* tabs = findVisibleItem(root, u"scLinkTabs"_s);
        QVERIFY(tabs);
        QQuickItem* input = findItem(findVisibleItem(root, u"scLinkSearch"_s), u"searchBarInput"_s);
        QVERIFY(input);
        input->setProperty("text", u"abc"_s);

        // The create tab: the amount starts from the instalment's, the notes are kept across tabs.
        QVERIFY(tapItem(scene.window(), findItem(tabs, u"tab1"_s)));
        QTRY_COMPARE(state->property("mode").toInt(), 1);
        QTRY_VERIFY(findVisibleItem(root, u"scLinkCreate"_s));
        QVERIFY(!findVisibleItem(root, u"scLinkSearch"_s));
        QVERIFY(!findVisibleItem(root, u"scLinkSubmit"_s));
        QVERIFY(findVisibleItem(root, u"scLinkCreateSubmit"_s));
        QCOMPARE(fieldText(findVisibleItem(root, u"scPayAmount"_s)), u"412,50"_s);
        QVERIFY(typeInto(scene.window(), findVisibleItem(root, u"scLinkNotes"_s), u"Q4"_s));
        QTRY_COMPARE(state->property("notes").toString(), u"Q4"_s);

        // Back on the search tab the field is empty again; the notes stay.
        QVERIFY(tapItem(scene.window(), findItem(tabs, u"tab0"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"scLinkSearch"_s));
        QCOMPARE(findItem(findVisibleItem(root, u"scLinkSearch"_s), u"searchBarInput"_s)->property("text").toString(), QString());
        QVERIFY(findVisibleItem(root, u"scLinkSubmit"_s));
        QCOMPARE(state->property("notes").toString(), u"Q4"_s);
        QCOMPARE(findVisibleItem(root, u"scLinkSubmit"_s)->property("label").toString(), u"Lier transaction"_s);
    }

    void theDocumentFormHasNoTabs()
    {
        QmlScene scene(640, 900);
        QVERIFY2(scene.load(formScene(u"document"_s).toUtf8()), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"scLinkSearch"_s), 15000);
        QVERIFY(!findVisibleItem(root, u"scLinkTabs"_s));
        QCOMPARE(findVisibleItem(root, u"scLinkSubmit"_s)->property("label").toString(), u"Lier un document"_s);
    }
};

ORVANTIS_TEST_MAIN(TestSocialContributionViews)
} // namespace tst_social_contribution_views
#include "tst_social_contribution_views.moc"
