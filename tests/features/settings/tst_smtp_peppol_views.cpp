// The mail server and Peppol sections on the settings page against the stand-in: what they show, the provider badge,
// the always-disabled save and test buttons, the form's columns by width, the encryption choices by the keyboard, and
// the Peppol cards; no QML warning.

#include "app/app_services.h"
#include "held_key_clock.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/buttons/zv_hover.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Backend and services are started once and shared by the tests, while each test row loads its own
// scene through page(). Checks run on two sides: visible items found by object name, and the
// section's state object, whose properties stand in for typing. Values are written to the state
// only after its loaded sender address has appeared.
class TestSmtpPeppolViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Declared after the backend and the directory it is built from, so it is destroyed before
    // them.
    std::unique_ptr<AppServices> m_services;

    // Loads the settings page at one section, giving window and page the same width. The section
    // name goes into the QML text unescaped, so it must hold no quote or backslash. Returns null
    // when loading fails, which callers check before using the scene.
    std::unique_ptr<QmlScene> page(const QString& section, int width)
    {
        auto scene = std::make_unique<QmlScene>(width, 2400);
        const QByteArray qml = "import QtQuick\nimport Orvantis.Settings\nShopSettingsPage { width: " + QByteArray::number(width)
            + "; height: 2400; section: \"" + section.toUtf8() + "\" }";
        if (!scene->load(qml))
            return nullptr;
        return scene;
    }

    /** The pressable region of a choice of the mail form (one per choice). */
    static ZvHover* regionOf(QQuickItem* item)
    {
        // The search covers nested children, and a null item gives an empty list.
        const QList<ZvHover*> regions = item ? item->findChildren<ZvHover*>() : QList<ZvHover*>();
        // None or several regions give null, so an ambiguous choice fails the caller's check
        // instead of one being picked at random.
        return regions.size() == 1 ? regions.first() : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // Address and token both come from the backend, so it must be running before the options
        // are built.
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"app.ini"_s), m_backend.issueToken()));
        m_services->start();
    }
    // The pattern lasts only for the running test, so it is set again before each row.
    void init() { QTest::failOnWarning(QRegularExpression(u"qrc:/Orvantis/Settings/"_s)); }
    void cleanupTestCase() { m_services.reset(); }

    void mailSection_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 390;
        QTest::newRow("desktop") << 1280;
    }
    void mailSection()
    {
        QFETCH(int, width);
        const auto scene = page(u"smtp"_s, width);
        QVERIFY(scene);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"smtpSection"_s));
        QQuickItem* card = findVisibleItem(scene->root(), u"smtpServerCard"_s);
        QVERIFY(card);
        QQuickItem* grid = findVisibleItem(scene->root(), u"smtpHostPort"_s);
        QCOMPARE(grid->property("columns").toInt(), card->width() >= 560 ? 2 : 1);
        // Ties each row to one side of the 560 limit: the phone row must give one column and the
        // desktop row two, so both layouts are really covered.
        QCOMPARE(width == 390, card->width() < 560);

        QObject* state = scene->root()->findChild<QObject*>(u"smtpSectionState"_s);
        QVERIFY(state);
        // Waits for the loaded settings, so that the edits below are not made on a form still to
        // be filled.
        QTRY_COMPARE(state->property("fromEmail").toString(), u"contact@studio-dubois.be"_s);
        QVERIFY(!findVisibleItem(scene->root(), u"smtpProviderBadge"_s));
        // The capitals and the trailing space are deliberate input: the provider must be
        // recognised in spite of both.
        QVERIFY(state->setProperty("host", u"SMTP.gmail.com "_s));
        QTRY_VERIFY(findVisibleItem(scene->root(), u"smtpProviderBadge"_s));
        QCOMPARE(state->property("port").toString(), u"587"_s);
        // With host, switch and username all set by hand, the disabled buttons below cannot be put
        // down to an untouched form.
        QVERIFY(state->setProperty("useSmtp", false));
        QVERIFY(state->setProperty("username", u"me@x.be"_s));
        for (const QString& name : { u"smtpSave"_s, u"smtpTest"_s })
            QVERIFY2(!findVisibleItem(scene->root(), name)->isEnabled(), qPrintable(name));
        QVERIFY(findVisibleItem(scene->root(), u"smtpOpenWeb"_s)->isEnabled());
        QVERIFY(!findVisibleItem(scene->root(), u"spfResultPanel"_s));
    }

    // From a focused encryption choice, Tab or Shift+Tab moves to its neighbour, which shows the focus ring and is
    // chosen by Space or Enter.
    void encryptionByKeyboard_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("chosen");
        // The rows rest on the order tls, ssl, none: Tab from tls reaches ssl, and Shift+Tab from
        // none reaches ssl too.
        QTest::newRow("tab, space") << u"tls"_s << false << int(Qt::Key_Space) << u"ssl"_s;
        QTest::newRow("tab, enter") << u"ssl"_s << false << int(Qt::Key_Return) << u"none"_s;
        QTest::newRow("shift+tab, space") << u"none"_s << true << int(Qt::Key_Space) << u"ssl"_s;
    }
    void encryptionByKeyboard()
    {
        QFETCH(QString, from);
        QFETCH(bool, back);
        QFETCH(int, key);
        QFETCH(QString, chosen);
        const auto scene = page(u"smtp"_s, 1280);
        QVERIFY(scene);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"smtpSection"_s));
        QObject* state = scene->root()->findChild<QObject*>(u"smtpSectionState"_s);
        QVERIFY(state);
        QTRY_COMPARE(state->property("fromEmail").toString(), u"contact@studio-dubois.be"_s);
        // The starting choice differs from the expected one in each row, so the last comparison
        // passes only if the key press changed it.
        QVERIFY(state->setProperty("encryption", from));
        // Items get active focus only in an active window, so this comes before any focus check.
        QVERIFY(scene->activate());

        ZvHover* start = regionOf(findVisibleItem(scene->root(), u"smtpEncryption_"_s + from));
        ZvHover* target = regionOf(findVisibleItem(scene->root(), u"smtpEncryption_"_s + chosen));
        QVERIFY(start && target);
        start->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->hasActiveFocus());
        // Qt reports Shift+Tab as its own Backtab key with the Shift modifier, so both are sent.
        QTest::keyClick(&scene->window(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_VERIFY(target->hasActiveFocus());
        QVERIFY(target->focusShown());
        // Past the key of the row before by the press gate's clock, however fast or slow the rows run.
        HeldKeyClock clock;
        clock.at(HeldKeyClock::fresh());
        QTest::keyClick(&scene->window(), Qt::Key(key));
        QTRY_COMPARE(state->property("encryption").toString(), chosen);
    }

    void peppolSection()
    {
        const auto scene = page(u"peppol"_s, 1280);
        QVERIFY(scene);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"peppolActiveHero"_s));
        // Checked after the active hero is visible; before the data arrives an absence would prove
        // nothing.
        QVERIFY(!findVisibleItem(scene->root(), u"peppolInactiveHero"_s));
        QVERIFY(!findVisibleItem(scene->root(), u"peppolFrenchBox"_s));
        QCOMPARE(findVisibleItems(scene->root(), u"peppolChip"_s).size(), 4); // two sent kinds, two received
        QVERIFY(findVisibleItem(scene->root(), u"peppolDeleteButton"_s));
        QVERIFY(!findVisibleItem(scene->root(), u"peppolAutoImportSave"_s)->isEnabled());
    }
};

ORVANTIS_TEST_MAIN(TestSmtpPeppolViews)
#include "tst_smtp_peppol_views.moc"
