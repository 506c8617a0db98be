/*
 * Checks which screen and which initial properties come out of a location or a page builder,
 * comparing URLs and property maps without creating a screen. The location cases go through the
 * application's page registry, so route matching and query decoding are covered along with the
 * builders. The empty token and the two-factor extra data are passed to the AuthPages builders
 * directly, since a location alone does not supply them. The tests share no state and can run in
 * any order.
 */
#include "app/router/page_registry.h"
#include "features/auth/auth_pages.h"
#include "test_env.h"

#include <QJSEngine>
#include <QJSValue>

using namespace Qt::StringLiterals;

/** The signed-out routes as the auth area registers them: the screen and its initial properties. */
class TestAuthPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What each signed-out route builds from its location: the screen (empty: not built yet, the
    // coming-soon page) and its initial properties. Where the actions lead is checked for every
    // registered page by the page registry's test.
    void signedOutRoutes_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("component");
        // Compared as a whole map, so an extra property fails a row just as a missing one does.
        QTest::addColumn<QVariantMap>("properties");

        QTest::newRow("splash") << u"/splash"_s << u"qrc:/Orvantis/Auth/AuthSplashScreen.qml"_s << QVariantMap { { u"duration"_s, 1500 } };
        // An unrelated query parameter must neither prevent the match nor turn up among the
        // properties.
        QTest::newRow("login") << u"/login?x=1"_s << u"qrc:/Orvantis/Auth/AuthLoginScreen.qml"_s << QVariantMap();
        QTest::newRow("register") << u"/register"_s << u"qrc:/Orvantis/Auth/AuthRegisterScreen.qml"_s << QVariantMap();
        QTest::newRow("forgot password") << u"/forgot-password"_s << u"qrc:/Orvantis/Auth/AuthForgotPasswordScreen.qml"_s << QVariantMap();
        QTest::newRow("reset with e-mail") << u"/reset-password/tok?email=a%40b.c"_s << u"qrc:/Orvantis/Auth/AuthResetPasswordScreen.qml"_s
                                           << QVariantMap { { u"token"_s, u"tok"_s }, { u"email"_s, u"a@b.c"_s } };
        // Without the query the email key is left out altogether; it is not set to empty text.
        QTest::newRow("reset without e-mail") << u"/reset-password/tok"_s << u"qrc:/Orvantis/Auth/AuthResetPasswordScreen.qml"_s
                                              << QVariantMap { { u"token"_s, u"tok"_s } };
        QTest::newRow("verify e-mail") << u"/email/verify"_s << u"qrc:/Orvantis/Auth/AuthVerifyEmailScreen.qml"_s << QVariantMap();
        QTest::newRow("quiz with referral") << u"/registration/quiz?ref=ABC"_s << u"qrc:/Orvantis/Onboarding/AuthQuizScreen.qml"_s
                                            << QVariantMap { { u"referralCode"_s, u"ABC"_s } };
        QTest::newRow("quiz without referral") << u"/registration/quiz"_s << u"qrc:/Orvantis/Onboarding/AuthQuizScreen.qml"_s << QVariantMap();
        // Here, by contrast, both keys are present with empty text when the navigation brings no
        // extra data.
        QTest::newRow("two-factor without extra data") << u"/two-factor-challenge"_s << u"qrc:/Orvantis/Auth/AuthTwoFactorScreen.qml"_s
                                                       << QVariantMap { { u"email"_s, QString() }, { u"password"_s, QString() } };
    }
    void signedOutRoutes()
    {
        QFETCH(QString, location);
        QFETCH(QString, component);
        QFETCH(QVariantMap, properties);
        const RouteMatch match = PageRegistry::application().resolve(location);
        QVERIFY(!match.shellRoute);
        // An empty expectation would stand for a page with no component URL; the rows above all
        // name one.
        QCOMPARE(match.page.component, component.isEmpty() ? QUrl() : QUrl(component));
        QCOMPARE(match.page.properties, properties);
    }

    // Without a token the reset screen still gets one, empty.
    void resetWithoutToken() { QCOMPARE(AuthPages::resetPassword(QString(), std::nullopt).properties, (QVariantMap { { u"token"_s, QString() } })); }

    // The two-factor route takes the e-mail and password from its extra data only when it is a map.
    void twoFactorExtraData_data()
    {
        // A QVariant column, so that rows can hand over a map, a hash, a list, plain text or
        // nothing at all.
        QTest::addColumn<QVariant>("extra");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");

        QTest::newRow("map") << QVariant(QVariantMap { { u"email"_s, u"l@p.be"_s }, { u"password"_s, u"pw"_s } }) << u"l@p.be"_s << u"pw"_s;
        // A hash holds the same named entries as a map and has to give the same result.
        QTest::newRow("hash") << QVariant(QVariantHash { { u"email"_s, u"l@p.be"_s }, { u"password"_s, u"pw"_s } }) << u"l@p.be"_s << u"pw"_s;
        QTest::newRow("missing password") << QVariant(QVariantMap { { u"email"_s, u"l@p.be"_s } }) << u"l@p.be"_s << QString();
        // A list and an invalid QVariant are not usable as text, so both entries come out empty
        // instead of being forced into a string.
        QTest::newRow("entries not texts") << QVariant(QVariantMap { { u"email"_s, QVariantList { 1 } }, { u"password"_s, QVariant() } }) << QString()
                                           << QString();
        QTest::newRow("no extra data") << QVariant() << QString() << QString();
        // Plain text is not taken for the e-mail, and in the next row a list is not read by
        // position.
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
        // toString() above also gives empty text for an absent or invalid entry. The type id
        // proves that a real string is in the map, even in the rows without usable data.
        QCOMPARE(page.properties.value(u"email"_s).typeId(), QMetaType::QString);
    }

    // A QML object handed over unconverted (a QJSValue in the QVariant) counts as a map.
    void twoFactorFromAScriptObject()
    {
        // Declared first so that it outlives the QJSValue, whose object belongs to this engine.
        QJSEngine engine;
        // The parentheses make the braces an object literal; without them the script would be
        // parsed as starting with a block.
        const QJSValue object = engine.evaluate(u"({ email: 'l@p.be', password: 'pw' })"_s);
        // fromValue() wraps the QJSValue itself. Calling toVariant() first would yield an ordinary
        // map, a case the table above already covers.
        const PageSpec page = AuthPages::twoFactor(QVariant::fromValue(object));
        QCOMPARE(page.properties.value(u"email"_s).toString(), u"l@p.be"_s);
        QCOMPARE(page.properties.value(u"password"_s).toString(), u"pw"_s);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestAuthPages)
#include "tst_auth_pages.moc"
