/*
 * Checks that AuthLocale and ZvI18n keep to one language whichever of the two is changed, and that
 * ZvAuthKit::assetUrl() turns brand picture paths into bundled resources. ZvI18n is one shared
 * instance, so a language set by one test would reach the next; init() therefore resets it before
 * each test and points it at small tables in a temporary folder. The C++ locale tests build their
 * own AuthLocale on that instance, while the QML test goes through AuthLocale::instance().
 */
#include "core/zv_i18n.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/auth/auth_locale.h"
#include "ui/components/auth/zv_auth_kit.h"

#include <QFile>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <qcorotask.h>

using namespace Qt::StringLiterals;

/** The language of the signed-out screens and the interface language, each following the other; the bundled brand assets. */
class TestUiAuthLocale : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tables;
    ZvI18n* m_i18n = ZvI18n::instance();

private Q_SLOTS:
    void initTestCase()
    {
        // No table is written for fr, the language the tests expect after a reset and for a code
        // that is unsupported or empty.
        for (const char* code : { "en", "nl", "de" }) {
            QFile table(m_tables.filePath(QString::fromLatin1(code) + u".json"_s));
            QVERIFY(table.open(QIODevice::WriteOnly));
            // The QFile closes at the end of each pass, so the table is on disk before init()
            // hands the folder over.
            table.write(R"({ "Rechercher...": "x" })");
        }
    }
    void init()
    {
        m_i18n->resetForTests();
        m_i18n->setAssetFolder(m_tables.path());
    }
    void cleanupTestCase()
    {
        m_i18n->resetForTests();
        m_i18n->setAssetFolder(u":/assets/i18n"_s);
    }

    void setterNormalisesAndSwitchesTheInterface_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("capitals") << u"NL"_s << u"nl"_s;
        QTest::newRow("blanks around") << u"  de "_s << u"de"_s;
        QTest::newRow("locale code") << u"en_GB"_s << u"en"_s;
        QTest::newRow("longer text") << u"english"_s << u"en"_s;
        // Neither this row nor the next keeps the language set before: starting from de, both es
        // and an empty string move to fr.
        QTest::newRow("unsupported") << u"es"_s << u"fr"_s;
        QTest::newRow("empty") << QString() << u"fr"_s;
    }
    void setterNormalisesAndSwitchesTheInterface()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        AuthLocale locale(m_i18n, nullptr);
        // Start from another language than the one expected, so that a switch is visible.
        const QString start = stored == "de"_L1 ? u"nl"_s : u"de"_s;
        // Blocks until the switch is complete. The spy is created after it, so it counts just what
        // setValue() causes.
        QCoro::waitFor(m_i18n->setLanguage(start));
        QCOMPARE(locale.value(), start);
        QSignalSpy changes(&locale, &AuthLocale::valueChanged);
        locale.setValue(given);
        QCOMPARE(locale.value(), stored);
        QCOMPARE(changes.size(), 1);
        // value() has changed by the time setValue() returns, but the interface may finish its
        // switch later, so its code is polled.
        QTRY_COMPARE(m_i18n->code(), stored);
        // Following the interface's change does not notify a second time.
        QCOMPARE(changes.size(), 1);
    }

    void followsALanguageChosenElsewhere()
    {
        AuthLocale locale(m_i18n, nullptr);
        QCOMPARE(locale.value(), u"fr"_s);
        QSignalSpy changes(&locale, &AuthLocale::valueChanged);
        QCoro::waitFor(m_i18n->setLanguage(u"nl"_s));
        QCOMPARE(locale.value(), u"nl"_s);
        QCOMPARE(changes.size(), 1);
    }

    void settingTheCurrentLanguageTouchesNothing()
    {
        QCoro::waitFor(m_i18n->setLanguage(u"en"_s));
        AuthLocale locale(m_i18n, nullptr);
        QSignalSpy localeChanges(&locale, &AuthLocale::valueChanged);
        QSignalSpy interfaceChanges(m_i18n, &ZvI18n::changed);
        locale.setValue(u"EN"_s);
        // Runs the event loop for 20 ms so that a change signalled late is caught too; counting at
        // once could miss it.
        QTest::qWait(20);
        QCOMPARE(localeChanges.size(), 0);
        QCOMPARE(interfaceChanges.size(), 0);
    }

    void qmlWritesTheSharedValue()
    {
        QmlScene scene(200, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { objectName: 'r'; property string seen: AuthLocale.value\n"
                            " function pick(code) { AuthLocale.value = code } }"),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(scene.root()->property("seen").toString(), AuthLocale::instance()->value());
        // An untyped QML function takes its arguments as QVariant, so the string is wrapped for
        // the call to match pick().
        QMetaObject::invokeMethod(scene.root(), "pick", Q_ARG(QVariant, u"De"_s));
        QCOMPARE(AuthLocale::instance()->value(), u"de"_s);
        QTRY_COMPARE(m_i18n->code(), u"de"_s);
        QCOMPARE(scene.root()->property("seen").toString(), u"de"_s);
        // The way back: a switch made in ZvI18n must reach the shared AuthLocale and, through it,
        // the QML binding on `seen`.
        QCoro::waitFor(m_i18n->setLanguage(u"fr"_s));
        QCOMPARE(scene.root()->property("seen").toString(), u"fr"_s);
    }

    void brandAssetsAreBundled_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("cover") << u"assets/brand/auth_cover.jpg"_s;
        QTest::newRow("logo") << u"assets/brand/logo_sm.png"_s;
    }
    void brandAssetsAreBundled()
    {
        QFETCH(QString, path);
        const QUrl url = ZvAuthKit::assetUrl(path);
        QCOMPARE(url.scheme(), u"qrc"_s);
        // QImage opens a resource by a path that starts with a colon, not by a qrc URL, so
        // qrc:/a/b.png has to become :/a/b.png.
        QImage image(u":"_s + url.path());
        QVERIFY2(!image.isNull(), qPrintable(url.toString()));
        QVERIFY(image.width() >= 128);
    }

    void assetUrlKeepsFullUrls_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("relative") << u"assets/brand/x.png"_s << QUrl(u"qrc:/Orvantis/Ui/assets/brand/x.png"_s);
        QTest::newRow("leading slash") << u"/assets/brand/x.png"_s << QUrl(u"qrc:/Orvantis/Ui/assets/brand/x.png"_s);
        QTest::newRow("file url") << u"file:///tmp/cover.jpg"_s << QUrl(u"file:///tmp/cover.jpg"_s);
        QTest::newRow("qrc url") << u"qrc:/x/y.png"_s << QUrl(u"qrc:/x/y.png"_s);
        // An empty path stays an empty URL; joined to the base it would name a folder and look
        // like a picture that was set.
        QTest::newRow("empty") << QString() << QUrl();
    }
    void assetUrlKeepsFullUrls()
    {
        QFETCH(QString, path);
        QFETCH(QUrl, url);
        QCOMPARE(ZvAuthKit::assetUrl(path), url);
    }
};

ORVANTIS_TEST_MAIN(TestUiAuthLocale)
#include "tst_ui_auth_locale.moc"
