#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qcorotask.h>

#include <optional>

class ApiClient;
class SecureStore;

/** Where the session stands. */
enum class SessionState { booting, signedIn, signedOut };

/** "SessionState." followed by the value's name. */
[[nodiscard]] QString sessionStateName(SessionState state);

/**
 * The signed-in state of the application: the state, the raw user record and the last login
 * failure. The only writer of the bearer token, on the client and in the secure store; every
 * change notifies through changed().
 */
class AppSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(int state READ stateValue NOTIFY changed)
    Q_PROPERTY(bool booting READ isBooting NOTIFY changed)
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY changed)
    Q_PROPERTY(QVariantMap user READ userMap NOTIFY changed)
    Q_PROPERTY(QString message READ messageText NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)

public:
    AppSession(ApiClient& client, SecureStore& store, QObject* parent = nullptr);

    [[nodiscard]] SessionState state() const { return m_state; }
    [[nodiscard]] const QJsonObject& user() const { return m_user; }
    /** Why the last login failed; none before a failure and while a login runs. */
    [[nodiscard]] const std::optional<QString>& message() const { return m_message; }
    /** Whether the last refused login asked for a second factor, as its answer's flag or code says;
     *  none when the answer said neither (callers may then read the message). */
    [[nodiscard]] const std::optional<bool>& secondFactorAsked() const { return m_secondFactorAsked; }
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] ApiClient& client() const { return *m_client; }

    /** Signs in with the credentials; never throws: false with message() set on failure. */
    QCoro::Task<bool> login(QString email, QString password);
    /** Signs in with a token obtained elsewhere; without a user record it asks "/me" for one. */
    QCoro::Task<> adoptToken(QString token, std::optional<QJsonObject> user = std::nullopt);
    /** Turns the stored token into a session: at start-up, after a shop switch, after a profile save. Never throws. */
    QCoro::Task<> restore();
    /** Ends the session without asking the backend (a 401 seen anywhere). */
    QCoro::Task<> expire();
    /** Tells the backend, then ends the session as expire() does. */
    QCoro::Task<> logout();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] int stateValue() const { return static_cast<int>(m_state); }
    [[nodiscard]] bool isBooting() const { return m_state == SessionState::booting; }
    [[nodiscard]] bool isSignedIn() const { return m_state == SessionState::signedIn; }
    [[nodiscard]] QVariantMap userMap() const { return m_user.toVariantMap(); }
    [[nodiscard]] QString messageText() const { return m_message.value_or(QString()); }
    static QJsonObject userFromAnswer(const QJsonObject& answer);
    static std::optional<bool> secondFactorIn(const QJsonObject& answer);

    ApiClient* m_client;
    SecureStore* m_store;
    SessionState m_state = SessionState::booting;
    QJsonObject m_user;
    std::optional<QString> m_message;
    std::optional<bool> m_secondFactorAsked;
};
