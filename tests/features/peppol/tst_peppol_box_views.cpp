#include "qml_scene.h"
#include "test_env.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

/** The Peppol box's cells show what a sender wrote as plain text: markup is neither rendered nor fetched. */
class TestPeppolBoxViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void senderTextsArePlain()
    {
        QmlScene scene(600, 200);
        const QByteArray qml = R"qml(
import QtQuick
import Orvantis.Peppol
Item {
    width: 600; height: 200
    PeppolBoxCells { id: cells }
    Column {
        Loader { width: 400; property var rowData: ({ id: 1, name: "<img src=http://127.0.0.1:9/x.png> <b>Atelier</b>", vat: "<i>BE1</i>", initials: "A" }); sourceComponent: cells.party }
        Loader { property var rowData: ({ id: 1, number: "<u>N°1</u>", duplicates: 0 }); sourceComponent: cells.number }
        PeppolStatusPill { key: "x"; label: "<font color=red>Transmis</font>" }
    }
}
)qml";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        for (const char* name : { "peppolPartyName", "peppolNumber" }) {
            QQuickItem* text = findItem(scene.root(), QString::fromLatin1(name));
            QVERIFY2(text, name);
            QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
            QVERIFY(text->property("text").toString().startsWith(u"<"_s));
        }
        QCOMPARE(findItem(scene.root(), u"peppolPartyName"_s)->property("text").toString(), u"<img src=http://127.0.0.1:9/x.png> <b>Atelier</b>"_s);
    }
};

ORVANTIS_TEST_MAIN(TestPeppolBoxViews)
#include "tst_peppol_box_views.moc"
