#include "features/auth/auth_pages.h"
#include "test_env.h"

#include <QJSEngine>
#include <QJSValue>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PageSpec)

namespace {
QVariantMap routes(std::initializer_list<std::pair<QString, QString>> pairs)
{
    QVariantMap map;
    for (const auto& [name, path] : pairs)
        map.insert(name, path);
    return map;
}
}

/** The signed-out route builders: the screen, its initial properties and where each action leads. */
class TestAuthPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builders_data()
    {
        QTest::addColumn<PageSpec>("page");
        QTest::addColumn<QString>("component"); // empty: not built yet (coming-soon page)
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QVariantMap>("actions");

        QTest::newRow("splash") << AuthPages::splash() << u"qrc:/Orvantis/Auth/AuthSplashScreen.qml"_s << QVariantMap { { u"duration"_s, 1500 } }
                                << QVariantMap();
        QTest::newRow("login") << AuthPages::login() << u"qrc:/Orvantis/Auth/AuthLoginScreen.qml"_s << QVariantMap()
                               << routes({ { u"success"_s, u"/dashboard"_s }, { u"register"_s, u"/register"_s }, { u"forgotPassword"_s, u"/forgot-password"_s },
                                      { u"twoFactor"_s, u"/two-factor-challenge"_s } });
        QTest::newRow("register") << AuthPages::registerAccount() << QString() << QVariantMap()
                                  << routes({ { u"success"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } });
        QTest::newRow("forgot password") << AuthPages::forgotPassword() << QString() << QVariantMap()
                                         << routes({ { u"login"_s, u"/login"_s }, { u"register"_s, u"/register"_s } });
        QTest::newRow("reset with e-mail") << AuthPages::resetPassword(u"tok"_s, u"a@b.c"_s) << QString()
                                           << QVariantMap { { u"token"_s, u"tok"_s }, { u"email"_s, u"a@b.c"_s } }
                                           << routes({ { u"back"_s, u"/login"_s }, { u"done"_s, u"/login"_s } });
        QTest::newRow("reset without e-mail or token")
            << AuthPages::resetPassword(QString(), std::nullopt) << QString() << QVariantMap { { u"token"_s, QString() } }
            << routes({ { u"back"_s, u"/login"_s }, { u"done"_s, u"/login"_s } });
        QTest::newRow("verify e-mail") << AuthPages::verifyEmail() << QString() << QVariantMap()
                                       << routes({ { u"verified"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } });
        QTest::newRow("quiz with referral") << AuthPages::quiz(u"ABC"_s) << QString() << QVariantMap { { u"referralCode"_s, u"ABC"_s } }
                                            << routes({ { u"done"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } });
        QTest::newRow("quiz without referral") << AuthPages::quiz(std::nullopt) << QString() << QVariantMap()
                                               << routes({ { u"done"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } });
    }
    void builders()
    {
        QFETCH(PageSpec, page);
        QFETCH(QString, component);
        QFETCH(QVariantMap, properties);
        QFETCH(QVariantMap, actions);
        QCOMPARE(page.component, component.isEmpty() ? QUrl() : QUrl(component));
        QCOMPARE(page.properties, properties);
        QCOMPARE(page.actions, actions);
    }

    // The two-factor route takes the e-mail and password from its extra data only when it is a map.
    void twoFactorExtraData_data()
    {
        QTest::addColumn<QVariant>("extra");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");

        QTest::newRow("map") << QVariant(QVariantMap { { u"email"_s, u"l@p.be"_s }, { u"password"_s, u"pw"_s } }) << u"l@p.be"_s << u"pw"_s;
        QTest::newRow("hash") << QVariant(QVariantHash { { u"email"_s, u"l@p.be"_s }, { u"password"_s, u"pw"_s } }) << u"l@p.be"_s << u"pw"_s;
        QTest::newRow("missing password") << QVariant(QVariantMap { { u"email"_s, u"l@p.be"_s } }) << u"l@p.be"_s << QString();
        QTest::newRow("entries not texts") << QVariant(QVariantMap { { u"email"_s, QVariantList { 1 } }, { u"password"_s, QVariant() } }) << QString()
                                           << QString();
        QTest::newRow("no extra data") << QVariant() << QString() << QString();
        QTest::newRow("a text") << QVariant(u"l@p.be"_s) << QString() << QString();
        QTest::newRow("a list") << QVariant(QVariantList { u"l@p.be"_s, u"pw"_s }) << QString() << QString();
    }
    void twoFactorExtraData()
    {
        QFETCH(QVariant, extra);
        QFETCH(QString, email);
        QFETCH(QString, password);
        const PageSpec page = AuthPages::twoFactor(extra);
        QCOMPARE(page.component, QUrl(u"qrc:/Orvantis/Auth/AuthTwoFactorScreen.qml"_s));
        QCOMPARE(page.properties.value(u"email"_s).toString(), email);
        QCOMPARE(page.properties.value(u"password"_s).toString(), password);
        QCOMPARE(page.properties.value(u"email"_s).typeId(), QMetaType::QString);
        QCOMPARE(page.actions, routes({ { u"success"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } }));
    }

    // A QML object handed over unconverted (a QJSValue in the QVariant) counts as a map.
    void twoFactorFromAScriptObject()
    {
        QJSEngine engine;
        const QJSValue object = engine.evaluate(u"({ email: 'l@p.be', password: 'pw' })"_s);
        const PageSpec page = AuthPages::twoFactor(QVariant::fromValue(object));
        QCOMPARE(page.properties.value(u"email"_s).toString(), u"l@p.be"_s);
        QCOMPARE(page.properties.value(u"password"_s).toString(), u"pw"_s);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestAuthPages)
#include "tst_auth_pages.moc"
