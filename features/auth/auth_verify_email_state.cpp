/*
 * Drives account activation by SMS: the typed number is put in international form and a code is
 * requested, then the code is checked and the session adopts any token that comes back. Three
 * timers pace the screen: the resend countdown, the short display of a refused code, and the pause
 * before the verified action. The network steps are coroutines that test a guard after an await
 * before touching members. The sending and verifying flags keep a second request of the same kind
 * from starting.
 */
#include "auth_verify_email_state.h"

#include "auth_phone.h"
#include "auth_strings.h"
#include "auth_web.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

AuthVerifyEmailState::AuthVerifyEmailState(QObject* parent)
    : PageState(parent)
{
    // The one repeating timer of the three; tick() stops it when the wait is over.
    m_countdown.setInterval(1s);
    connect(&m_countdown, &QTimer::timeout, this, &AuthVerifyEmailState::tick);
    m_refusedLook.setSingleShot(true);
    m_refusedLook.setInterval(1500ms);
    // Ends the refused look. Both the stored code and the boxes on screen are emptied, while the
    // error message stays readable.
    connect(&m_refusedLook, &QTimer::timeout, this, [this] {
        setCodeError(false);
        setCode(QString());
        Q_EMIT clearDigits();
    });
    m_verifiedPause.setSingleShot(true);
    m_verifiedPause.setInterval(1s);
    connect(&m_verifiedPause, &QTimer::timeout, this, [this] { Q_EMIT action(u"verified"_s, QVariant()); });
}

AuthVerifyEmailState::~AuthVerifyEmailState() = default;

void AuthVerifyEmailState::setDelays(std::chrono::milliseconds tick, std::chrono::milliseconds refusedLook, std::chrono::milliseconds verifiedPause)
{
    m_countdown.setInterval(tick);
    m_refusedLook.setInterval(refusedLook);
    m_verifiedPause.setInterval(verifiedPause);
}

void AuthVerifyEmailState::setSending(bool value)
{
    if (m_sending == value)
        return;
    m_sending = value;
    Q_EMIT sendingChanged();
}

void AuthVerifyEmailState::setCodeSent(bool value)
{
    if (m_codeSent == value)
        return;
    m_codeSent = value;
    Q_EMIT codeSentChanged();
}

void AuthVerifyEmailState::setVerifying(bool value)
{
    if (m_verifying == value)
        return;
    m_verifying = value;
    Q_EMIT verifyingChanged();
}

void AuthVerifyEmailState::setCodeError(bool value)
{
    if (m_codeError == value)
        return;
    m_codeError = value;
    Q_EMIT codeErrorChanged();
}

void AuthVerifyEmailState::setCodeAccepted(bool value)
{
    if (m_codeAccepted == value)
        return;
    m_codeAccepted = value;
    Q_EMIT codeAcceptedChanged();
}

void AuthVerifyEmailState::setSecondsLeft(int value)
{
    if (m_secondsLeft == value)
        return;
    m_secondsLeft = value;
    Q_EMIT secondsLeftChanged();
}

void AuthVerifyEmailState::setPhone(const QString& phone)
{
    if (m_phone == phone)
        return;
    m_phone = phone;
    Q_EMIT phoneChanged();
}

void AuthVerifyEmailState::setCountryCode(const QString& countryCode)
{
    // " fr " is stored as "FR". A blank value is ignored, so the number can still be read with the
    // country set before.
    const QString code = countryCode.trimmed().toUpper();
    if (m_countryCode == code || code.isEmpty())
        return;
    m_countryCode = code;
    Q_EMIT countryCodeChanged();
}

void AuthVerifyEmailState::setCode(const QString& code)
{
    if (m_code == code)
        return;
    m_code = code;
    Q_EMIT codeChanged();
}

void AuthVerifyEmailState::setInfoMessage(const QString& value)
{
    if (m_infoMessage == value)
        return;
    m_infoMessage = value;
    Q_EMIT infoMessageChanged();
}

// A blank field gives no value, and a typed one gives whatever toE164 returns. sendSms() refuses
// both a missing and an empty result, whereas verify() passes a missing number on as JSON null.
std::optional<QString> AuthVerifyEmailState::phoneToUse() const
{
    const QString trimmed = m_phone.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return toE164(m_countryCode, trimmed);
}

void AuthVerifyEmailState::contextReady()
{
    load();
}

void AuthVerifyEmailState::load()
{
    AppSession* current = session();
    if (!current)
        return;
    // A missing or non-numeric country_id fails isDouble(), and zero or less is no usable id; the
    // current country then stays.
    const QJsonValue countryId = current->user().value("country_id"_L1);
    if (countryId.isDouble() && countryId.toInteger() > 0)
        doLoad(countryId.toInteger());
}

QCoro::Task<> AuthVerifyEmailState::doLoad(qint64 countryId)
{
    const Guard self = guard();
    Repositories* backend = repositories();
    if (!backend)
        co_return;
    try {
        const QList<Country> countries = co_await backend->reference.countries();
        if (!self)
            co_return;
        for (const Country& country : countries) {
            // An entry without a code is passed over, since it could not tell how to read the
            // number.
            if (country.id == countryId && !country.code.isEmpty()) {
                setCountryCode(country.code);
                break;
            }
        }
    } catch (...) {
        // Without the list the number is read as Belgian, as typed numbers mostly are.
    }
}

void AuthVerifyEmailState::sendSms()
{
    const std::optional<QString> phone = phoneToUse();
    if (!phone || phone->isEmpty()) {
        setError(zvTr(u"Numéro de mobile invalide."_s));
        return;
    }
    if (m_sending)
        return;
    doSendSms(*phone);
}

QCoro::Task<> AuthVerifyEmailState::doSendSms(QString phone)
{
    const Guard self = guard();
    Repositories* backend = repositories();
    // QCoro runs a task at once up to its first suspension, so the flag is up before sendSms()
    // returns and a second press stops at its test.
    setSending(true);
    setError(std::nullopt);
    setInfoMessage(AuthStrings::verifySendingCode());
    if (!backend) {
        setSending(false);
        setInfoMessage(QString());
        setError(zvTr(u"Erreur réseau. Le code n'a pas pu être envoyé."_s));
        co_return;
    }

    ApiAck ack;
    try {
        ack = co_await backend->auth.activationSendSms(QJsonObject { { u"phone"_s, phone } });
    } catch (const ApiException& error) {
        if (!self)
            co_return;
        setSending(false);
        setInfoMessage(QString());
        setError(error.message());
        // Asked again too soon: the resend waits as long as the backend says.
        if (error.statusCode() == 429 && m_codeSent) {
            // Without a numeric retry_after the usual 60 seconds apply. The clamp comes before the
            // narrowing to int and bounds the wait: 0 becomes 1, 7200 becomes 3600.
            const qint64 wait = error.body().value("retry_after"_L1).toInteger(resendWaitSeconds);
            startCountdown(int(std::clamp<qint64>(wait, 1, 3600)));
        }
        // The message stays on screen; a 401 also ends the session.
        report(std::current_exception(), QString(), PageContext::Report::Quiet);
        co_return;
    } catch (...) {
        if (!self)
            co_return;
        setSending(false);
        setInfoMessage(QString());
        setError(zvTr(u"Erreur réseau. Le code n'a pas pu être envoyé."_s));
        co_return;
    }
    if (!self)
        co_return;
    setSending(false);
    if (ack.success) {
        setInfoMessage(AuthStrings::verifyCodeSent());
        setCodeSent(true);
        startCountdown(resendWaitSeconds);
    } else {
        setInfoMessage(QString());
        setError(ack.message.isEmpty() ? AuthStrings::verifySendError() : ack.message);
    }
}

void AuthVerifyEmailState::startCountdown(int seconds)
{
    // Stopping and starting again gives the first second its full length, even when an earlier
    // countdown was still running.
    m_countdown.stop();
    setSecondsLeft(seconds);
    m_countdown.start();
}

void AuthVerifyEmailState::tick()
{
    // From 60, fifty-nine ticks lead down to 1, and the sixtieth stops the timer and shows 0,
    // which allows a new request.
    if (m_secondsLeft > 1) {
        setSecondsLeft(m_secondsLeft - 1);
        return;
    }
    m_countdown.stop();
    setSecondsLeft(0);
}

void AuthVerifyEmailState::verify()
{
    if (m_code.size() < codeLength || m_verifying)
        return;
    // The number is read again at this moment, so an edit made after the SMS was sent goes along
    // with the code.
    doVerify(phoneToUse(), m_code);
}

QCoro::Task<> AuthVerifyEmailState::doVerify(std::optional<QString> phone, QString code)
{
    const Guard self = guard();
    Repositories* backend = repositories();
    // Watches the session across the awaited check: if it is destroyed meanwhile, the adoption
    // below is skipped.
    QPointer<AppSession> session = this->session();
    // A new check cancels the reset of an earlier refusal.
    m_refusedLook.stop();
    setVerifying(true);
    setCodeError(false);
    setError(std::nullopt);
    setInfoMessage(QuizStrings::vatChecking());
    if (!backend) {
        fail(AuthStrings::verifyNetworkError());
        co_return;
    }

    const QJsonObject body { { u"phone"_s, phone ? QJsonValue(*phone) : QJsonValue(QJsonValue::Null) }, { u"code"_s, code } };
    // The refusal stays on screen (a 401 also ends the session); no answer at all names the network.
    const std::optional<AuthResult> result = co_await act([=] { return backend->auth.activationVerify(body); }, AuthStrings::verifyInvalidCode(),
        { .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
             const ApiFailure read = readApiFailure(failure);
             // A status means the backend answered, so its message is shown, or the one read from
             // the failure when none is given. Without a status the network text is used.
             fail(read.status ? message.value_or(read.message) : AuthStrings::verifyNetworkError());
         } });
    // The failed handler above has already put a failure on screen, so there is nothing left to do
    // here.
    if (!result)
        co_return;
    if (result->token && session) {
        std::optional<QJsonObject> user;
        if (result->user)
            user = result->user->raw;
        // Adoption is awaited before the pause starts, so the verified action cannot go out while
        // the session is still taking the token.
        co_await session->adoptToken(*result->token, user);
        if (!self)
            co_return;
    }
    setVerifying(false);
    setCodeAccepted(true);
    setInfoMessage(AuthStrings::verifyAccountVerified());
    // No resend is needed any more. The accepted look stays for the length of the pause, whose
    // timeout emits the verified action.
    m_countdown.stop();
    m_verifiedPause.start();
}

// Shared end of a failed check. Verifying drops at once, so another check may start during the
// refused look; m_refusedLook empties the code when it runs out.
void AuthVerifyEmailState::fail(const QString& message)
{
    setVerifying(false);
    setCodeError(true);
    setInfoMessage(QString());
    setError(message);
    m_refusedLook.start();
}

void AuthVerifyEmailState::resendEmail()
{
    toast(AuthStrings::webOnly(), ZvToasts::Info);
    openWebPath(u"/email/verify"_s);
}

void AuthVerifyEmailState::editProfile()
{
    openWebPath(u"/profile"_s);
}

void AuthVerifyEmailState::openWebPath(const QString& path) const
{
    // Without a page context there is no opener, and the call does nothing.
    if (PageContext* page = context())
        AuthWeb::openWebUrl(page->urlOpener(), AuthWeb::webUrl(path));
}

void AuthVerifyEmailState::logout()
{
    doLogout();
}

QCoro::Task<> AuthVerifyEmailState::doLogout()
{
    const Guard self = guard();
    // Both timers stop before the await; otherwise a pause still running could emit "verified" in
    // the middle of signing out.
    m_countdown.stop();
    m_verifiedPause.stop();
    if (QPointer<AppSession> current = session())
        co_await current->logout();
    // Reached with or without a session, so the screen can go back either way, unless it was
    // destroyed during the await.
    if (self)
        Q_EMIT action(u"back"_s, QVariant());
}

#include "moc_auth_verify_email_state.cpp"
