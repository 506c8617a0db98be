/*
 * Keeps the input of the second sign-in step and sends it with the credentials of the first.
 * submit() picks the answer for the current mode and hands copies to doSubmit, which logs in, has
 * the session adopt the returned token, then emits the success action. Refusals and network
 * failures leave the object ready for another try, and the busy flag blocks a second submission
 * while one runs.
 */
#include "auth_two_factor_state.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"

using namespace Qt::StringLiterals;

AuthTwoFactorState::AuthTwoFactorState(QObject* parent)
    : PageState(parent)
{
    // m_canSubmit holds the last announced value, so the signal goes out on a flip alone: digits
    // one to five stay silent, the sixth announces true. Any further input that canSubmit() comes
    // to read needs a connection below as well.
    const auto update = [this] {
        const bool now = canSubmit();
        if (now == m_canSubmit)
            return;
        m_canSubmit = now;
        Q_EMIT canSubmitChanged();
    };
    connect(this, &AuthTwoFactorState::codeChanged, this, update);
    connect(this, &AuthTwoFactorState::recoveryCodeChanged, this, update);
    connect(this, &AuthTwoFactorState::recoveryModeChanged, this, update);
    connect(this, &AuthTwoFactorState::busyChanged, this, update);
}

AuthTwoFactorState::~AuthTwoFactorState()
{
    wipePassword();
}

void AuthTwoFactorState::wipePassword()
{
    // Overwrite our copy before letting it go (a copy shared elsewhere is detached first).
    m_password.fill(QChar(u'\0'));
    m_password.clear();
}

void AuthTwoFactorState::setEmail(const QString& email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void AuthTwoFactorState::setPassword(const QString& password)
{
    if (m_password == password)
        return;
    wipePassword();
    m_password = password;
    Q_EMIT passwordChanged();
}

void AuthTwoFactorState::setCode(const QString& code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT codeChanged();
}

void AuthTwoFactorState::setRecoveryCode(const QString& recoveryCode)
{
    if (m_recoveryCode == recoveryCode)
        return;
    m_recoveryCode = recoveryCode;
    Q_EMIT recoveryCodeChanged();
}

void AuthTwoFactorState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool AuthTwoFactorState::canSubmit() const
{
    if (m_busy)
        return false;
    return m_recoveryMode ? !m_recoveryCode.isEmpty() : m_code.size() == codeLength;
}

void AuthTwoFactorState::switchMode()
{
    m_recoveryMode = !m_recoveryMode;
    Q_EMIT recoveryModeChanged();
    setError(std::nullopt);
    // The code boxes come back empty: a code typed before the switch must not be sent unseen.
    setCode(QString());
}

void AuthTwoFactorState::goBack()
{
    Q_EMIT action(u"back"_s, QVariant());
}

void AuthTwoFactorState::submit()
{
    if (m_busy)
        return;
    // Blanks around a pasted recovery code are dropped; blanks alone leave nothing to send.
    const QString answer = m_recoveryMode ? m_recoveryCode.trimmed() : m_code;
    if (answer.isEmpty() || (!m_recoveryMode && answer.size() < codeLength))
        return;
    doSubmit(m_email, m_password, answer, m_recoveryMode);
}

// For attempts the backend answered and turned down. Busy drops first, so canSubmit is up to date
// by the time the boxes are told to empty.
void AuthTwoFactorState::refuse(const QString& message)
{
    setBusy(false);
    setError(message);
    Q_EMIT clearDigits();
}

QCoro::Task<> AuthTwoFactorState::doSubmit(QString email, QString password, QString answer, bool recovery)
{
    // The screen can close during an await, so the guard is tested after each one before a member
    // is touched. The arguments come by value because the coroutine outlives the call to submit().
    const Guard self = guard();
    Repositories* backend = repositories();
    // Turns null if the session is destroyed while the login is awaited, hence the second test
    // before adoptToken.
    QPointer<AppSession> session = this->session();
    if (!backend || !session) {
        setError(zvTr(u"Erreur réseau."_s));
        co_return;
    }
    setBusy(true);
    setError(std::nullopt);

    AuthResult result;
    try {
        result = co_await backend->auth.loginWithCode(email, password, answer, recovery);
    } catch (const ApiException& error) {
        if (self)
            refuse(error.message());
        co_return;
    } catch (...) {
        // No answer at all: the typed digits stay for another try.
        if (self) {
            setBusy(false);
            setError(zvTr(u"Erreur réseau."_s));
        }
        co_return;
    }
    if (!self)
        co_return;

    // An answer without a token is a refusal, whatever its success flag says.
    if (!result.token) {
        refuse(result.message.isEmpty() ? zvTr(u"Code invalide."_s) : result.message);
        co_return;
    }
    std::optional<QJsonObject> user;
    if (result.user)
        user = result.user->raw;
    if (session)
        co_await session->adoptToken(*result.token, user);
    if (!self)
        co_return;
    // The password goes once the token is adopted, and ahead of the signal, whose handlers may
    // tear this screen down.
    wipePassword();
    setBusy(false);
    Q_EMIT action(u"success"_s, QVariant());
}

#include "moc_auth_two_factor_state.cpp"
