/*
 * Holds the sign-in state and moves it between booting, signed in and signed out. login(),
 * adoptToken() and restore() put a token on the client and, on success, end signed in; expire()
 * drops the token from the store and then the client, and logout() ends through it. Each is a
 * coroutine holding a QPointer to the session, which may be destroyed while a call is awaited, so
 * members are touched after a wait only once that pointer has been checked.
 */
#include "core/app_session.h"

#include "core/api_client.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "core/secure_store.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QString sessionStateName(SessionState state)
{
    switch (state) {
    case SessionState::booting:
        return u"SessionState.booting"_s;
    case SessionState::signedIn:
        return u"SessionState.signedIn"_s;
    case SessionState::signedOut:
        return u"SessionState.signedOut"_s;
    }
    return {};
}

AppSession::AppSession(ApiClient& client, SecureStore& store, QObject* parent)
    : QObject(parent)
    , m_client(&client)
    , m_store(&store)
{
}

QString AppSession::displayName() const
{
    // With only the first name "Ada" the joined text is "Ada " and trims to "Ada"; with neither
    // name it trims to nothing and the e-mail is used.
    const QString name = QString(asText(m_user.value("first_name"_L1)) + u' ' + asText(m_user.value("last_name"_L1))).trimmed();
    if (!name.isEmpty())
        return name;
    return asText(m_user.value("email"_L1), zvTr(u"Utilisateur"_s));
}

// Takes "user", else "data", else the whole answer as the record, so it yields a record for any
// shape; restore() checks for odd shapes before calling it.
QJsonObject AppSession::userFromAnswer(const QJsonObject& answer)
{
    const QJsonValue user = answer.value("user"_L1);
    if (user.isObject())
        return user.toObject();
    const QJsonValue data = answer.value("data"_L1);
    if (data.isObject())
        return data.toObject();
    return answer;
}

// The answer's own word on a second factor: the flag "two_factor_required" (or
// "requires_two_factor"), else its "code"; none when it carries neither.
std::optional<bool> AppSession::secondFactorIn(const QJsonObject& answer)
{
    // The first flag that is a bool, a number or a string decides, even when it says no. A null or
    // an object falls through to the next key and then to the code.
    for (const QLatin1StringView key : { "two_factor_required"_L1, "requires_two_factor"_L1 }) {
        const QJsonValue flag = answer.value(key);
        if (flag.isBool())
            return flag.toBool();
        if (flag.isDouble())
            return flag.toDouble() != 0;
        if (flag.isString())
            return flag.toString() == "1"_L1 || flag.toString().compare("true"_L1, Qt::CaseInsensitive) == 0;
    }
    const QString code = asText(answer.value("code"_L1)).toLower();
    if (code.isEmpty())
        return std::nullopt;
    return code == "two_factor_required"_L1 || code == "requires_two_factor"_L1 || code == "2fa_required"_L1;
}

QCoro::Task<bool> AppSession::login(QString email, QString password)
{
    QPointer<AppSession> self(this);
    m_message.reset();
    m_secondFactorAsked.reset();
    QJsonObject body;
    body.insert("email"_L1, email);
    body.insert("password"_L1, password);
    QJsonObject answer;
    try {
        answer = co_await m_client->post(u"/login"_s, std::move(body));
    } catch (const ApiException& error) {
        if (!self)
            co_return false;
        m_message = error.message();
        m_secondFactorAsked = secondFactorIn(error.body());
        Q_EMIT changed();
        co_return false;
    } catch (...) {
        if (!self)
            co_return false;
        m_message = zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
        Q_EMIT changed();
        co_return false;
    }
    if (!self)
        co_return false;

    const QString token = asText(answer.value("token"_L1));
    // An answer without a token counts as a refusal even though the HTTP call succeeded. As in the
    // other failures, the state and the user record stay as they were.
    if (token.isEmpty()) {
        m_message = asText(answer.value("message"_L1), zvTr(u"Connexion refusée."_s));
        m_secondFactorAsked = secondFactorIn(answer);
        Q_EMIT changed();
        co_return false;
    }
    m_client->setToken(token);
    co_await m_store->write(token);
    // The token has been written by now, so the login counts as done even though the session
    // object is gone.
    if (!self)
        co_return true;
    const QJsonValue user = answer.value("user"_L1);
    m_user = user.isObject() ? user.toObject() : QJsonObject();
    m_state = SessionState::signedIn;
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<> AppSession::adoptToken(QString token, std::optional<QJsonObject> user)
{
    QPointer<AppSession> self(this);
    m_client->setToken(token);
    co_await m_store->write(token);
    if (!self)
        co_return;
    m_user = user.value_or(QJsonObject());
    m_state = SessionState::signedIn;
    Q_EMIT changed();
    // An empty record passed by the caller still counts as given; only a missing one leads to
    // "/me". Listeners have already been told of the sign-in, so they see an empty record until
    // the answer comes.
    if (user)
        co_return;
    try {
        const QJsonObject answer = co_await m_client->get(u"/me"_s);
        if (!self)
            co_return;
        m_user = userFromAnswer(answer);
        Q_EMIT changed();
    } catch (...) {
        // The session stays signed in with the empty record.
    }
}

QCoro::Task<> AppSession::restore()
{
    QPointer<AppSession> self(this);
    const std::optional<QString> token = co_await m_store->read();
    if (!self)
        co_return;
    if (!token || token->isEmpty()) {
        m_state = SessionState::signedOut;
        Q_EMIT changed();
        co_return;
    }
    m_client->setToken(*token);
    // co_await is not allowed inside a catch handler, so a 401 is only noted there and the stored
    // token is removed after the try block.
    bool unauthorized = false;
    try {
        const QJsonObject answer = co_await m_client->get(u"/me"_s);
        if (!self)
            co_return;
        const QJsonValue user = answer.value("user"_L1);
        const QJsonValue data = answer.value("data"_L1);
        // A "user" or "data" that is present but not an object is an unreadable answer: the record stays.
        const bool unreadable
            = (!user.isUndefined() && !user.isNull() && !user.isObject()) || (!user.isObject() && !data.isUndefined() && !data.isNull() && !data.isObject());
        // {"user": null, "data": "x"} is unreadable and keeps the old record; {"user": {}, "data":
        // "x"} is readable, because "data" does not count once "user" is an object.
        if (!unreadable)
            m_user = userFromAnswer(answer);
        m_state = SessionState::signedIn;
    } catch (const ApiException& error) {
        if (!self)
            co_return;
        unauthorized = error.statusCode() == 401;
        // A refusal such as a 500 proves nothing about the token, so the session stays signed in;
        // for a 401 this state is replaced below.
        m_state = SessionState::signedIn;
    } catch (...) {
        if (!self)
            co_return;
        m_state = SessionState::signedIn;
    }
    if (unauthorized) {
        co_await m_store->remove();
        if (!self)
            co_return;
        m_client->setToken(std::nullopt);
        m_state = SessionState::signedOut;
    }
    Q_EMIT changed();
}

QCoro::Task<> AppSession::expire()
{
    QPointer<AppSession> self(this);
    co_await m_store->remove();
    if (!self)
        co_return;
    m_client->setToken(std::nullopt);
    m_user = QJsonObject();
    m_state = SessionState::signedOut;
    Q_EMIT changed();
}

QCoro::Task<> AppSession::logout()
{
    QPointer<AppSession> self(this);
    try {
        // Must come before expire(), which takes the token off the client.
        co_await m_client->post(u"/logout"_s);
    } catch (...) {
        // Signing out never depends on the backend.
    }
    if (!self)
        co_return;
    co_await expire();
}

#include "moc_app_session.cpp"
