/*
 * Checks the typed address, asks the backend for a reset link and turns the answer into either a
 * confirmation or an error. submit() filters the input and doSubmit() does the waiting, with the
 * busy flag blocking a second request in between. Nothing touches the state after the wait unless
 * the screen still exists.
 */
#include "auth_forgot_password_state.h"

#include "auth_strings.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"

using namespace Qt::StringLiterals;

AuthForgotPasswordState::AuthForgotPasswordState(QObject* parent)
    : PageState(parent)
{
}

void AuthForgotPasswordState::setEmail(const QString& email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void AuthForgotPasswordState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void AuthForgotPasswordState::setSuccessMessage(const QString& message)
{
    if (m_successMessage == message)
        return;
    m_successMessage = message;
    Q_EMIT successMessageChanged();
}

void AuthForgotPasswordState::submit()
{
    if (m_busy)
        return;
    const QString email = m_email.trimmed();
    // Only the presence of an @ is tested: "abc" stops here with an error, while "a@" goes on to
    // the backend.
    if (!email.contains(u'@')) {
        setError(QuizStrings::errEmail());
        return;
    }
    doSubmit(email);
}

QCoro::Task<> AuthForgotPasswordState::doSubmit(QString email)
{
    // Runs before the first suspension, so the flag is already up when submit() returns.
    setBusy(true);
    setError(std::nullopt);
    setSuccessMessage(QString());

    const Guard self = guard();
    QString success;
    QString error;
    try {
        // Without repositories the throw lands in the handlers below, so this case also reaches
        // the code that lowers the busy flag.
        Repositories* backend = repositories();
        if (!backend)
            throw ApiTransportError(u"no backend"_s);
        const ApiAck ack = co_await backend->auth.forgotPassword(email);
        if (ack.success)
            success = ack.message.isEmpty() ? zvTr(u"Nous vous avons envoyé par email le lien de réinitialisation du mot de passe !"_s) : ack.message;
        else
            error = ack.message.isEmpty() ? AuthStrings::formError() : ack.message;
    } catch (const ApiException& refusal) {
        error = refusal.message().isEmpty() ? AuthStrings::formError() : refusal.message();
    } catch (...) {
        // Catches whatever is left, since an exception leaving the coroutine here would skip
        // setBusy(false) and make submit() ignore every later call.
        error = AuthStrings::verifyNetworkError();
    }
    // The screen has gone: nothing to show.
    if (!self)
        co_return;
    setBusy(false);
    setSuccessMessage(success);
    setError(error);
}

void AuthForgotPasswordState::goLogin()
{
    Q_EMIT action(u"login"_s, QVariant());
}

void AuthForgotPasswordState::goRegister()
{
    Q_EMIT action(u"register"_s, QVariant());
}

#include "moc_auth_forgot_password_state.cpp"
