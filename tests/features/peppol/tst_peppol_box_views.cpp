#include "app/app_services.h"
#include "features/peppol/peppol_box_state.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QJSValue>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

/** The Peppol box's views: what a sender wrote shows as plain text (markup neither rendered nor fetched), the pill, the filters, and the page's presses. */
class TestPeppolBoxViews : public QObject {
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
    void cleanup()
    {
        m_backend.clearFaults();
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
    }
    void cleanupTestCase() { m_services.reset(); }

    // A row's "Importer" pressed twice or three times in a row opens its question once and leaves it open; the
    // question's "Importer" then imports once.
    void importPressedAgainKeepsTheQuestionOpen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("delays"); // ms from the first press
        QTest::newRow("twice 40 ms apart") << 1280 << QList<int> { 0, 40 };
        QTest::newRow("twice 150 ms apart") << 1280 << QList<int> { 0, 150 };
        QTest::newRow("three times 60 ms apart") << 1280 << QList<int> { 0, 60, 120 };
        QTest::newRow("phone, twice 40 ms apart") << 390 << QList<int> { 0, 40 };
        QTest::newRow("phone, twice 150 ms apart") << 390 << QList<int> { 0, 150 };
    }
    void importPressedAgainKeepsTheQuestionOpen()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, delays);
        QmlScene scene(width, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Peppol\nItem {\n    width: " + QByteArray::number(width)
                     + "; height: 900\n"
                       "    PeppolBoxPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* import = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((import = findVisibleItem(scene.root(), u"peppolRowImport"_s)), 10000);
        layOut(scene.window());
        const QPoint point = windowPoint(import);
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval(); // no earlier press is fresh
        const int first = QTest::lastMouseTimestamp + 1;
        for (int delay : delays) {
            QTest::lastMouseTimestamp = first + delay - 1; // a press adds one
            QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, point);
        }
        QCOMPARE(ZvOverlays::instance()->openCount(), 1);
    }

    // The statistics failing alone: the page says so in place, and its "Réessayer" reads them once and goes.
    void statisticsFailingShowTheirRetry_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 390;
    }
    void statisticsFailingShowTheirRetry()
    {
        QFETCH(int, width);
        const QString stats = u"/api/mobile/peppol/stats"_s;
        m_backend.setFault(u"GET"_s, stats, Fault::drop());
        QmlScene scene(width, 1400); // the retry within the window at either width
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Peppol\nItem {\n    width: " + QByteArray::number(width)
                     + "; height: 1400\n"
                       "    PeppolBoxPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        // The statistics' own polling stays out of the count: on a busy machine its first period can end within the test.
        const QList<PeppolBoxPageState*> states = scene.root()->findChildren<PeppolBoxPageState*>();
        QCOMPARE(states.size(), 1);
        states.first()->setTimings({ std::chrono::hours(1), std::chrono::hours(1), std::chrono::milliseconds(1300) });
        QQuickItem* retry = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((retry = findVisibleItem(scene.root(), u"peppolStatsRetry"_s)), 10000);
        QVERIFY(!findVisibleItem(scene.root(), u"peppolError"_s)); // the boxes were read: the list shows
        m_backend.clearFaults();
        m_backend.clearRequests();
        layOut(scene.window());
        QVERIFY(QRect(QPoint(), scene.window().size()).contains(windowPoint(retry)));
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval();
        QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, windowPoint(retry));
        // The retry goes as its load starts, before the read reaches the backend: the verdict waits for the answer.
        QTRY_VERIFY_WITH_TIMEOUT(!states.first()->loading() && states.first()->statsError().isEmpty(), 10000);
        QVERIFY(!findVisibleItem(scene.root(), u"peppolStatsRetry"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, stats).size(), 1);
    }

    // The six-month average keeps its one decimal, a whole one included.
    void averageCardShowsOneDecimal_data()
    {
        QTest::addColumn<double>("average");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << u"2,0"_s;
        QTest::newRow("zero") << 0.0 << u"0,0"_s;
        QTest::newRow("one decimal") << 2.3 << u"2,3"_s;
        QTest::newRow("rounded half up") << 12.25 << u"12,3"_s;
    }
    void averageCardShowsOneDecimal()
    {
        QFETCH(double, average);
        QmlScene scene(1280, 400);
        QVERIFY2(
            scene.load(
                "import QtQuick\nimport Orvantis.Peppol\nItem {\n    width: 1280; height: 400\n    PeppolKpiStrip { objectName: \"strip\"; width: 1280 }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* strip = findItem(scene.root(), u"strip"_s);
        QVERIFY(strip);
        QJSValue format = strip->property("avgFormat").value<QJSValue>();
        QVERIFY(format.isCallable());
        QTEST(format.call({ QJSValue(average) }).toString(), "text");
    }

    // The question opens with its "Importer" focused: Return imports, as a desktop dialog's default button; Escape
    // closes it importing nothing.
    void keysAnswerTheQuestion_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("imports");
        QTest::newRow("Return imports") << int(Qt::Key_Return) << 1;
        QTest::newRow("Escape closes") << int(Qt::Key_Escape) << 0;
    }
    void keysAnswerTheQuestion()
    {
        QFETCH(int, key);
        QFETCH(int, imports);
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Peppol\nItem {\n    width: 1280; height: 900\n"
                            "    PeppolBoxPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QVERIFY(scene.activate());
        QQuickItem* import = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((import = findVisibleItem(scene.root(), u"peppolRowImport"_s)), 10000);
        layOut(scene.window());
        m_backend.clearRequests();
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval(); // no earlier press is fresh
        QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, windowPoint(import));
        QQuickItem* accept = nullptr;
        QTRY_VERIFY((accept = findVisibleItem(scene.root(), u"peppolImportConfirmAccept"_s)));
        QTRY_VERIFY(accept->isAncestorOf(scene.window().activeFocusItem()));
        QTest::keyClick(&scene.window(), Qt::Key(key));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        const auto posted = [&] {
            qsizetype count = 0;
            for (const RecordedRequest& request : m_backend.requests())
                count += request.method == "POST"_L1 && request.path.endsWith(u"/import"_s) ? 1 : 0;
            return count;
        };
        if (imports > 0)
            QTRY_COMPARE_WITH_TIMEOUT(posted(), imports, 10000);
        QVERIFY(!QTest::qWaitFor([&] { return posted() > imports; }, 300));
    }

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
        Loader { width: 400; property var rowData: ({ id: 1, name: "<img src=http:\/\/127.0.0.1:9/x.png> <b>Atelier</b>", vat: "<i>BE1</i>", initials: "A" }); sourceComponent: cells.party }
        Loader { property var rowData: ({ id: 1, number: "<u>N°1</u>", duplicates: 0 }); sourceComponent: cells.number }
        PeppolStatusPill { key: "x"; label: "<font color=red>Transmis</font>" }
    }
}
)qml";
        // The sender's address is written "http:\/\/…" in the QML text: moc reads a raw string as code, and "//" there
        // would hide the tests after this one.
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
    id: scene
    width: 300; height: 100
    property bool sawFade: false
    property bool oldShown: false
    property string oldLabel
    property color oldBackground
    PeppolStatusPill {
        objectName: "pill"; key: "pending"; label: "À importer"; background: "#FEF3C7"
        onFadingChanged: {
            if (!fading || scene.sawFade)
                return;
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                if (child.objectName === "peppolStatusPillOld") {
                    scene.oldShown = child.visible;
                    scene.oldLabel = child.label;
                    scene.oldBackground = child.background;
                }
            }
            scene.sawFade = true;
        }
    }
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
        // The old pill as it was when the fade began (taken then by the scene: a busy machine may run the whole fade
        // within one wait of the test).
        QTRY_VERIFY(scene.root()->property("sawFade").toBool());
        QVERIFY(scene.root()->property("oldShown").toBool());
        QCOMPARE(scene.root()->property("oldLabel").toString(), u"En attente"_s);
        QCOMPARE(scene.root()->property("oldBackground").value<QColor>(), QColor(u"#FEF3C7"_s));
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

        QVERIFY(QMetaObject::invokeMethod(endField, "changed", Q_ARG(QDateTime, QDate(2026, 3, 31).startOfDay())));
        QCOMPARE(panel->property("start").toDate(), QDate(2026, 3, 31));
        QCOMPARE(panel->property("end").toDate(), QDate(2026, 3, 31));
        QVERIFY(QMetaObject::invokeMethod(startField, "changed", Q_ARG(QDateTime, QDate(2026, 4, 15).startOfDay())));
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
