/*
 * Checks a new password typed twice and sends it with the reset token and e-mail to the backend.
 * Setters feed the form, and submit() refreshes the field errors and starts the request only when
 * none is left. The coroutine then either reports a failure at the top of the form, with a toast
 * for some statuses, or confirms the reset and emits "done". The form's values are copied before
 * the wait, so later typing does not alter a request under way.
 */
#include "auth_reset_password_state.h"

#include "auth_strings.h"
#include "core/api_exception.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

AuthResetPasswordState::AuthResetPasswordState(QObject* parent)
    : PageState(parent)
{
}

AuthResetPasswordState::~AuthResetPasswordState()
{
    m_password.fill(QChar(u'\0'));
    m_confirmation.fill(QChar(u'\0'));
}

void AuthResetPasswordState::setToken(const QString& token)
{
    if (m_token == token)
        return;
    m_token = token;
    Q_EMIT tokenChanged();
}

void AuthResetPasswordState::setEmail(const QString& email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void AuthResetPasswordState::setPassword(const QString& password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

void AuthResetPasswordState::setConfirmation(const QString& confirmation)
{
    if (m_confirmation == confirmation)
        return;
    m_confirmation = confirmation;
    Q_EMIT confirmationChanged();
}

void AuthResetPasswordState::setEmailError(const QString& error)
{
    // An empty text stands for no error, so the same setter both shows and clears the message.
    if (m_emailError == error)
        return;
    m_emailError = error;
    Q_EMIT emailErrorChanged();
}

void AuthResetPasswordState::setPasswordError(const QString& error)
{
    if (m_passwordError == error)
        return;
    m_passwordError = error;
    Q_EMIT passwordErrorChanged();
}

void AuthResetPasswordState::setConfirmationError(const QString& error)
{
    if (m_confirmationError == error)
        return;
    m_confirmationError = error;
    Q_EMIT confirmationErrorChanged();
}

void AuthResetPasswordState::submit()
{
    // Tested before anything is cleared, so a press during a running request leaves the displayed
    // errors as they are.
    if (acting())
        return;
    // The passwords are checked as typed, blanks included.
    setError(std::nullopt);
    // Each error is set or emptied on every attempt, so a corrected field loses its old message.
    setPasswordError(m_password.size() < 8 ? QuizStrings::errPassword() : QString());
    setConfirmationError(m_confirmation != m_password ? QuizStrings::errConfirm() : QString());
    // An address without "@" says so under its field rather than sending nothing without a word.
    setEmailError(m_email.contains(u'@') ? QString() : QuizStrings::errEmail());
    // The error texts double as the verdict, so the strings used for failures must not be empty,
    // or a bad field would let the request through.
    if (!m_passwordError.isEmpty() || !m_confirmationError.isEmpty() || !m_emailError.isEmpty())
        return;
    // Only the e-mail is trimmed; token and passwords go out exactly as held.
    doSubmit(m_token, m_email.trimmed(), m_password, m_confirmation);
}

// Values rather than references, since the coroutine continues after submit() has returned.
QCoro::Task<> AuthResetPasswordState::doSubmit(QString token, QString email, QString password, QString confirmation)
{
    const QJsonObject body {
        { u"token"_s, token },
        { u"email"_s, email },
        { u"password"_s, password },
        { u"password_confirmation"_s, confirmation },
    };
    const std::optional<ApiAck> ack = co_await act(
        [=, this] {
            Repositories* backend = repositories();
            // A missing backend is raised as an exception so that it takes the same failure path
            // as a request that went wrong.
            if (!backend)
                throw ApiTransportError(u"no backend"_s);
            return backend->auth.resetPassword(body);
        },
        AuthStrings::formError(),
        { .how = PageContext::Report::Quiet,
            .failed =
                [this](const std::optional<QString>& message, std::exception_ptr failure) {
                    // The status sorts three cases: none gives the network message alone, 200
                    // means the backend answered but refused, and another code, such as 422, is
                    // shown on the form and in a toast.
                    const std::optional<int> status = readApiFailure(failure).status;
                    if (!status) {
                        setError(AuthStrings::verifyNetworkError());
                        return;
                    }
                    const QString refusal = message.value_or(AuthStrings::formError());
                    setError(refusal);
                    // An error status is also said by a toast; a refusal inside an answer only at the top of the form.
                    if (*status == 200)
                        return;
                    ZvToastOptions options;
                    options.duration = 6000ms;
                    // The context can be absent, in which case the message on the form is all that
                    // is shown.
                    if (PageContext* page = context())
                        page->toasts().show(refusal, ZvToasts::Error, options);
                },
            .withoutSession = true });
    // An empty result means the action did not succeed, so the form stays open and no "done" is
    // sent.
    if (!ack)
        co_return;
    ZvToastOptions options;
    options.duration = 5000ms;
    // The toast is requested before "done" is emitted, because handling that signal may take the
    // screen away.
    if (PageContext* page = context())
        page->toasts().show(AuthStrings::passwordResetSuccess(), ZvToasts::Success, options);
    Q_EMIT action(u"done"_s, QVariant());
}

void AuthResetPasswordState::goBack()
{
    Q_EMIT action(u"back"_s, QVariant());
}

#include "moc_auth_reset_password_state.cpp"
