// The points of sale and hours sections on screen against the stand-in, driven by taps: one detail panel at a time,
// "Horaires" steering the embedded hours, the disabled write controls sending nothing, the hours' empty state with
// and without its way to the points of sale, and the no-account bank choice in every language.

#include "await.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "test_env.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStoreSectionViews : public QObject {
    Q_OBJECT
    SignedInStandIn m_app;
    StandInBackend& m_backend = m_app.backend;

    [[nodiscard]] int writes() const
    {
        int count = 0;
        for (const RecordedRequest& request : m_backend.requests())
            count += request.method != "GET"_L1 ? 1 : 0;
        return count;
    }
    static QString nameInPanel(QQuickItem* root)
    {
        const QList<QQuickItem*> panels = findVisibleItems(root, u"storeLocationEditor"_s);
        return panels.size() == 1 ? fieldText(findItem(panels.first(), u"storeEditorName"_s)) : u"<%1 panels>"_s.arg(panels.size());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_app.start()); }
    void init()
    {
        m_backend.clearRequests();
        m_backend.clearFaults();
    }
    void cleanup() { await(ZvI18n::instance()->setLanguage(u"fr"_s)); }

    void pointsOfSaleByTaps()
    {
        QmlScene scene(1280, 3200);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Settings\nItem {\n"
                            "  width: 1280; height: 3200\n"
                            "  ShopSettingsPage { anchors.fill: parent; section: \"pos\" }\n"
                            "  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"pointOfSaleTile_84"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"storeHoursDay_mon"_s), 10000);
        // The tiles are built again on every change: each is looked up when it is tapped.
        const auto tile = [root](qint64 id) { return findVisibleItem(root, u"pointOfSaleTile_%1"_s.arg(id)); };

        // "Modifier" opens the panel of its point of sale; on another tile it moves there; "Annuler" closes it.
        QVERIFY(tapItem(scene.window(), findVisibleItem(tile(84), u"pointOfSaleEdit"_s)));
        QTRY_COMPARE(nameInPanel(root), u"Comptoir de Dinant"_s);
        QVERIFY(tapItem(scene.window(), findVisibleItem(tile(81), u"pointOfSaleEdit"_s)));
        QTRY_COMPARE(nameInPanel(root), u"Atelier de Namur"_s);
        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"storeEditorCancel"_s)));
        QTRY_VERIFY(findVisibleItems(root, u"storeLocationEditor"_s).isEmpty());

        // "Horaires" shows that point of sale's hours in the embedded section (Dinant has no Sunday, an open Thursday
        // without range).
        QVERIFY(tapItem(scene.window(), findVisibleItem(tile(84), u"pointOfSaleHours"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItem(root, u"storeHoursPicker"_s)->property("value").toLongLong(), 84, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/store-locations/84/hours"_s).size(), 1, 10000);
        QTRY_VERIFY(!findVisibleItem(root, u"storeHoursSpinner"_s));

        // The write controls are disabled: tapping them sends nothing.
        const QList<QQuickItem*> locked = findVisibleItems(root, u"storeWriteHintContent"_s);
        QVERIFY(locked.size() > 5);
        for (QQuickItem* item : locked) {
            QVERIFY(!item->isEnabled());
            (void)tapItem(scene.window(), item);
        }
        QCOMPARE(writes(), 0);
    }

    // Without any point of sale the hours show their empty state: alone with a way to the points of sale, embedded without.
    void hoursWithoutPointOfSale()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/store-locations"_s,
            Fault::json(200, QJsonObject { { u"success"_s, true }, { u"locations"_s, QJsonArray() }, { u"invoice_mode"_s, u"continuous"_s } }));
        QmlScene embedded(800, 900);
        QVERIFY2(embedded.load("import QtQuick\nimport Orvantis.Settings\nStoreHoursSection { width: 800; embedded: true }"),
            qPrintable(embedded.errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(embedded.root(), u"storeHoursEmpty"_s), 10000);
        QVERIFY(!findVisibleItem(embedded.root(), u"storeHoursOpenPos"_s));

        QmlScene scene(1280, 1600);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Settings\nShopSettingsPage { width: 1280; height: 1600; section: \"hours\" }"),
            qPrintable(scene.errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"storeHoursOpenPos"_s), 10000);
        QVERIFY(tapItem(scene.window(), findVisibleItem(scene.root(), u"storeHoursOpenPos"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"pointOfSaleSection"_s), 10000);
    }

    // The no-account choice keeps its minus sign whatever the language: its title is the same translated word.
    void noAccountChoiceInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "fr", "en", "nl", "de" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void noAccountChoiceInEveryLanguage()
    {
        QFETCH(QString, language);
        await(ZvI18n::instance()->setLanguage(language));
        QmlScene scene(400, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Settings\nItem {\n width: 400; height: 200\n"
                            " property alias none: none\n property alias account: account\n"
                            " StoreBankChoice { id: none; width: 400; title: qsTr(\"Aucun\") }\n"
                            " StoreBankChoice { id: account; y: 100; width: 400; title: \"Belfius Banque\"; subtitle: \"BE68 •••• 7034\" }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* none = scene.root()->property("none").value<QObject*>();
        QObject* account = scene.root()->property("account").value<QObject*>();
        QCOMPARE(none->property("title").toString(), zvTr(u"Aucun"_s));
        QVERIFY(none->property("noAccount").toBool());
        QVERIFY(!account->property("noAccount").toBool());
        // Without a tap action a choice does not take taps.
        QVERIFY(!none->property("tappable").toBool());
    }
};

ORVANTIS_TEST_MAIN(TestStoreSectionViews)
#include "tst_store_section_views.moc"
