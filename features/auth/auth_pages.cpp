/*
 * Maps the signed-out paths to their screens. Each route hands its parameters or extra data to a
 * builder in AuthPages, which returns the QML file, the screen's initial properties and a table
 * from action names to the paths they lead to. The helpers above the registration absorb missing
 * or oddly typed input, so the builders work with plain maps, strings and optionals.
 */
#include "auth_pages.h"

#include "app/router/page_registry.h"

#include <QJSValue>

using namespace Qt::StringLiterals;

namespace {

QUrl screen(QStringView name)
{
    // The name is the bare file name: "AuthLoginScreen" gives
    // qrc:/Orvantis/Auth/AuthLoginScreen.qml.
    return QUrl(u"qrc:/Orvantis/Auth/"_s + name + u".qml"_s);
}

// The extra data of a route as a map, or an empty map when it is none (a QML object arrives
// either as a map or, unconverted, as a QJSValue).
QVariantMap extraMap(const QVariant& extra)
{
    QVariant value = extra;
    // Unwrapped before the switch, because a QJSValue has its own type id and would otherwise fall
    // to the default case and lose its entries.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        return value.toMap();
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    default:
        return {};
    }
}

// A text entry of the extra data: the empty text when it is missing or not a text.
QString textEntry(const QVariantMap& map, const QString& key)
{
    // The type is compared exactly and not converted, so a number such as 123 gives the empty text
    // and not "123".
    const QVariant value = map.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// A parameter of the route; none when the location does not carry it.
std::optional<QString> routeParam(const RouteParams& params, const QString& name)
{
    // Keeps absent and empty apart: a parameter present with no text gives an optional holding an
    // empty string, not nullopt.
    const auto it = params.constFind(name);
    return it == params.cend() ? std::nullopt : std::optional<QString>(it.value());
}

} // namespace

void registerPages_auth(PageRegistry& registry)
{
    registry.addRoute(u"/splash"_s, [](const RouteParams&, const QVariant&) { return AuthPages::splash(); });
    registry.addRoute(u"/login"_s, [](const RouteParams&, const QVariant&) { return AuthPages::login(); });
    registry.addRoute(u"/register"_s, [](const RouteParams&, const QVariant&) { return AuthPages::registerAccount(); });
    registry.addRoute(u"/forgot-password"_s, [](const RouteParams&, const QVariant&) { return AuthPages::forgotPassword(); });
    // The token goes through value(), which gives an empty string when missing, while the e-mail
    // stays optional.
    registry.addRoute(u"/reset-password/:token"_s,
        [](const RouteParams& params, const QVariant&) { return AuthPages::resetPassword(params.value(u"token"_s), routeParam(params, u"email"_s)); });
    registry.addRoute(u"/registration/quiz"_s, [](const RouteParams& params, const QVariant&) { return AuthPages::quiz(routeParam(params, u"ref"_s)); });
    registry.addRoute(u"/two-factor-challenge"_s, [](const RouteParams&, const QVariant& extra) { return AuthPages::twoFactor(extra); });
    registry.addRoute(u"/email/verify"_s, [](const RouteParams&, const QVariant&) { return AuthPages::verifyEmail(); });
}

namespace AuthPages {

PageSpec splash()
{
    return { screen(u"AuthSplashScreen"), { { u"duration"_s, 1500 } }, {} };
}

PageSpec login()
{
    // The keys have to match the names AuthLoginState emits through action(); a name changed on
    // one side only would no longer find its path here.
    return { screen(u"AuthLoginScreen"), {},
        {
            { u"success"_s, u"/dashboard"_s },
            { u"register"_s, u"/register"_s },
            { u"forgotPassword"_s, u"/forgot-password"_s },
            { u"twoFactor"_s, u"/two-factor-challenge"_s },
        } };
}

PageSpec registerAccount()
{
    return { screen(u"AuthRegisterScreen"), {}, { { u"success"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } } };
}

PageSpec forgotPassword()
{
    return { screen(u"AuthForgotPasswordScreen"), {}, { { u"login"_s, u"/login"_s }, { u"register"_s, u"/register"_s } } };
}

PageSpec resetPassword(QString token, std::optional<QString> email)
{
    QVariantMap properties { { u"token"_s, token } };
    // Inserted only when the route carries it, so without an e-mail the screen keeps its own
    // initial value.
    if (email)
        properties.insert(u"email"_s, *email);
    return { screen(u"AuthResetPasswordScreen"), properties, { { u"back"_s, u"/login"_s }, { u"done"_s, u"/login"_s } } };
}

PageSpec twoFactor(QVariant extra)
{
    // Both properties are set in every case: with no usable extra data the map is empty and the
    // screen gets two empty texts.
    const QVariantMap map = extraMap(extra);
    return { screen(u"AuthTwoFactorScreen"), { { u"email"_s, textEntry(map, u"email"_s) }, { u"password"_s, textEntry(map, u"password"_s) } },
        { { u"success"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } } };
}

PageSpec verifyEmail()
{
    return { screen(u"AuthVerifyEmailScreen"), {}, { { u"verified"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } } };
}

PageSpec quiz(std::optional<QString> referralCode)
{
    QVariantMap properties;
    if (referralCode)
        properties.insert(u"referralCode"_s, *referralCode);
    // This screen lies in the Onboarding folder, so its address is written in full; screen()
    // builds addresses under Auth only.
    return { QUrl(u"qrc:/Orvantis/Onboarding/AuthQuizScreen.qml"_s), properties, { { u"done"_s, u"/dashboard"_s }, { u"back"_s, u"/login"_s } } };
}

} // namespace AuthPages
