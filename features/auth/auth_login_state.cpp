/*
 * Drives a sign-in from the typed credentials to one of three ends: success, a second-factor
 * request or a message on the screen. submit() validates and doSubmit() awaits the session, then
 * reads the outcome from it. The remembered e-mail makes a round trip through the preferences:
 * written after an attempt, read back when the context arrives.
 */
#include "auth_login_state.h"

#include "auth_strings.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"

using namespace Qt::StringLiterals;

namespace {

// A refusal whose message names a second factor; read only when the answer's flag and code say nothing.
bool messageAsksForSecondFactor(const QString& message)
{
    // Lower-casing first makes the match ignore case: "Code requis" and "2FA required" both count,
    // as "code" and "2fa" are searched anywhere in the text.
    const QString lower = message.toLower();
    return lower.contains("two"_L1) || lower.contains("2fa"_L1) || lower.contains("double"_L1) || lower.contains("code"_L1);
}

} // namespace

AuthLoginState::AuthLoginState(QObject* parent)
    : PageState(parent)
{
}

AuthLoginState::~AuthLoginState()
{
    m_password.fill(QChar(u'\0'));
}

void AuthLoginState::setEmail(const QString& email)
{
    // An unchanged value emits nothing, which keeps a field bound both ways from triggering itself
    // again.
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void AuthLoginState::setPassword(const QString& password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

void AuthLoginState::setRememberMe(bool rememberMe)
{
    if (m_rememberMe == rememberMe)
        return;
    m_rememberMe = rememberMe;
    Q_EMIT rememberMeChanged();
}

void AuthLoginState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void AuthLoginState::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    Q_EMIT messageChanged();
}

void AuthLoginState::contextReady()
{
    // The preferences come from the context, so the e-mail is restored here and not in the
    // constructor.
    restoreRemembered();
}

void AuthLoginState::restoreRemembered()
{
    Prefs* target = prefs();
    if (!target || !target->isReadable())
        return;
    const std::optional<QString> remembered = target->getString(QString(rememberedEmailKey));
    // An e-mail already in the field wins, and the remember-me tick is then left alone too.
    if (!remembered || remembered->isEmpty() || !m_email.isEmpty())
        return;
    setEmail(*remembered);
    setRememberMe(true);
}

void AuthLoginState::storeRemembered(const QString& email)
{
    // Unticking remember-me erases the stored address, so the next restoreRemembered() finds
    // nothing to fill in.
    Prefs* target = prefs();
    if (!target)
        return;
    // A store that refuses the write changes nothing on screen.
    if (m_rememberMe)
        target->setString(QString(rememberedEmailKey), email);
    else
        target->remove(QString(rememberedEmailKey));
}

void AuthLoginState::submit()
{
    if (m_busy)
        return;
    // Only the e-mail is trimmed; spaces in a password are part of it and are sent as typed.
    const QString email = m_email.trimmed();
    if (email.isEmpty() || m_password.isEmpty()) {
        setMessage(AuthStrings::invalidCredentials());
        return;
    }
    doSubmit(email, m_password);
}

QCoro::Task<> AuthLoginState::doSubmit(QString email, QString password)
{
    // The session can be destroyed during the wait, so it is held by a QPointer and tested again
    // before its message is read. Returning here, before setBusy(true), leaves the form usable.
    QPointer<AppSession> signIn = session();
    if (!signIn) {
        setMessage(AuthStrings::invalidCredentials());
        co_return;
    }
    setBusy(true);
    setMessage(QString());

    const Guard self = guard();
    const bool signedIn = co_await signIn->login(email, password);
    // The screen has gone: no preference written, no state touched.
    if (!self)
        co_return;

    // Reached after a refused attempt as well as a successful one, since the result is looked at
    // only further down.
    storeRemembered(email);
    setBusy(false);
    if (signedIn) {
        Q_EMIT action(u"success"_s, QVariant());
        co_return;
    }
    // An empty or absent message becomes the general one, so the screen has a reason to show if no
    // second factor is asked.
    QString reason = signIn ? signIn->message().value_or(QString()) : QString();
    if (reason.isEmpty())
        reason = AuthStrings::invalidCredentials();
    // The answer's flag or code decides; its words only when it has neither.
    const std::optional<bool> asked = signIn ? signIn->secondFactorAsked() : std::nullopt;
    if (asked.value_or(messageAsksForSecondFactor(reason))) {
        // The next screen receives both credentials under these two keys, which
        // AuthPages::twoFactor() reads by the same names.
        Q_EMIT action(u"twoFactor"_s, QVariantMap { { u"email"_s, email }, { u"password"_s, password } });
        co_return;
    }
    setMessage(reason);
}

void AuthLoginState::goRegister()
{
    Q_EMIT action(u"register"_s, QVariant());
}

void AuthLoginState::goForgot()
{
    Q_EMIT action(u"forgotPassword"_s, QVariant());
}

#include "moc_auth_login_state.cpp"
