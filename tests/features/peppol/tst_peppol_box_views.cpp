#include "qml_scene.h"
#include "test_env.h"

#include <QColor>
#include <QDate>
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

    /** A new status key fades the old pill out under the new one; a new label under the same key shows at once. */
    void statusPillCrossFadesOnKeyOnly()
    {
        QmlScene scene(300, 100);
        const QByteArray qml = R"qml(
import QtQuick
import Orvantis.Peppol
Item {
    width: 300; height: 100
    PeppolStatusPill { objectName: "pill"; key: "pending"; label: "À importer"; background: "#FEF3C7" }
}
)qml";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* pill = findItem(scene.root(), u"pill"_s);
        QVERIFY(pill);
        QQuickItem* old = findItem(pill, u"peppolStatusPillOld"_s);
        QVERIFY(old);
        QTRY_COMPARE(pill->property("shownKey").toString(), u"pending"_s);

        pill->setProperty("label", u"En attente"_s);
        QTRY_COMPARE(pill->property("shownLabel").toString(), u"En attente"_s);
        QVERIFY(!pill->property("fading").toBool());
        QVERIFY(!old->isVisible());

        pill->setProperty("label", u"Importé"_s);
        pill->setProperty("key", u"imported"_s);
        pill->setProperty("background", QColor(u"#DCFCE7"_s));
        QTRY_VERIFY(pill->property("fading").toBool());
        QVERIFY(old->isVisible());
        QCOMPARE(old->property("label").toString(), u"En attente"_s);
        QCOMPARE(old->property("background").value<QColor>(), QColor(u"#FEF3C7"_s));
        QTRY_VERIFY(!pill->property("fading").toBool());
        QTRY_VERIFY(!old->isVisible());
        QCOMPARE(findItem(pill, u"peppolStatusPill"_s)->opacity(), 1.0);
    }

    /** The panel's two date fields: with no period the first picked day becomes both ends; each later pick moves its
     *  own end only, a start after the end included; "Appliquer les filtres" hands over both. */
    void filterPanelDatesSetTheWorkingPeriod()
    {
        QmlScene scene(600, 500);
        const QByteArray qml = R"qml(
import QtQuick
import Orvantis.Peppol
Item {
    width: 600; height: 500
    property alias panel: panel
    QtObject {
        id: fakeState
        objectName: "fakeState"
        property string statusFilter: ""
        property string importFilter: "all"
        property bool hasPeriod: false
        property var periodStart: null
        property var periodEnd: null
        property bool isInbox: true
        property var filterOptions: []
        property var applied: null
        function applyFilters(status, importValue, start, end) { applied = { status: status, importValue: importValue, start: start, end: end }; }
    }
    PeppolFilterPanel { id: panel; objectName: "panel"; width: 560; pageState: fakeState }
}
)qml";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* panel = findItem(scene.root(), u"panel"_s);
        QQuickItem* startField = findItem(panel, u"peppolFilterStart"_s);
        QQuickItem* endField = findItem(panel, u"peppolFilterEnd"_s);
        QVERIFY(startField && endField);
        QVERIFY(!panel->property("start").toDate().isValid());

        QVERIFY(QMetaObject::invokeMethod(endField, "changed", Q_ARG(QDate, QDate(2026, 3, 31))));
        QCOMPARE(panel->property("start").toDate(), QDate(2026, 3, 31));
        QCOMPARE(panel->property("end").toDate(), QDate(2026, 3, 31));
        QVERIFY(QMetaObject::invokeMethod(startField, "changed", Q_ARG(QDate, QDate(2026, 4, 15))));
        QCOMPARE(panel->property("start").toDate(), QDate(2026, 4, 15));
        QCOMPARE(panel->property("end").toDate(), QDate(2026, 3, 31));
        QCOMPARE(startField->property("value").toDate(), QDate(2026, 4, 15));

        QQuickItem* apply = findItem(panel, u"peppolFilterApply"_s);
        QVERIFY(apply);
        QVERIFY(QMetaObject::invokeMethod(apply, "clicked"));
        const QVariantMap applied = scene.root()->findChild<QObject*>(u"fakeState"_s)->property("applied").toMap();
        QCOMPARE(applied.value(u"start"_s).toDate(), QDate(2026, 4, 15));
        QCOMPARE(applied.value(u"end"_s).toDate(), QDate(2026, 3, 31));
    }
};

ORVANTIS_TEST_MAIN(TestPeppolBoxViews)
#include "tst_peppol_box_views.moc"
