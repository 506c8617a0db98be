/*
 * Holds what is typed on the sign-up form and carries it from checks to a created account with an
 * open session. The setters store values and signal changes, while the country list starts as
 * Belgium alone and is replaced once the context is ready and the backend has answered. submit()
 * runs validate(), builds the request body and hands copies to a coroutine, which registers, then
 * adopts the returned token or signs in. Failures come back as the form message, and success
 * leaves through the action signal. Work resumed after a wait first checks that the screen still
 * exists.
 */
#include "auth_register_state.h"

#include "auth_phone.h"
#include "auth_strings.h"
#include "build_config.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

namespace {

// Serves as the fallback country's id, as one way to spot Belgium in the loaded list, and as the
// id sent when the chosen country has none above zero.
constexpr qint64 kBelgiumId = 22;
constexpr int kTimezoneId = 319;

} // namespace

// Belgium is chosen from the start, so the form has a usable country before any list arrives. The
// start time is taken once here and stays the same over repeated submissions.
AuthRegisterState::AuthRegisterState(QObject* parent)
    : PageState(parent)
    , m_country(belgium())
    , m_formStartedAt(QDateTime::currentDateTime())
{
}

AuthRegisterState::~AuthRegisterState()
{
    m_password.fill(QChar(u'\0'));
    m_confirmation.fill(QChar(u'\0'));
}

Country AuthRegisterState::belgium()
{
    Country country;
    country.id = kBelgiumId;
    country.name = u"Belgique"_s;
    country.code = u"BE"_s;
    country.isoCode = u"be"_s;
    country.appEnabled = true;
    country.isActive = true;
    return country;
}

// The match is exact and case-sensitive: "nl" gives 4, but "NL" falls through to 2.
int AuthRegisterState::languageId(const QString& code)
{
    if (code == "en"_L1)
        return 1;
    if (code == "de"_L1)
        return 3;
    if (code == "nl"_L1)
        return 4;
    return 2;
}

void AuthRegisterState::setFirstName(const QString& value)
{
    // The setters return early on an equal value, so a QML binding that writes back what it has
    // just read does not set off another round of signals.
    if (m_firstName == value)
        return;
    m_firstName = value;
    Q_EMIT firstNameChanged();
}

void AuthRegisterState::setLastName(const QString& value)
{
    if (m_lastName == value)
        return;
    m_lastName = value;
    Q_EMIT lastNameChanged();
}

void AuthRegisterState::setPhone(const QString& value)
{
    if (m_phone == value)
        return;
    m_phone = value;
    Q_EMIT phoneChanged();
}

void AuthRegisterState::setEmail(const QString& value)
{
    if (m_email == value)
        return;
    m_email = value;
    Q_EMIT emailChanged();
}

void AuthRegisterState::setPassword(const QString& value)
{
    if (m_password == value)
        return;
    m_password = value;
    Q_EMIT passwordChanged();
}

void AuthRegisterState::setConfirmation(const QString& value)
{
    if (m_confirmation == value)
        return;
    m_confirmation = value;
    Q_EMIT confirmationChanged();
}

void AuthRegisterState::setLanguage(const QString& language)
{
    if (m_language == language)
        return;
    m_language = language;
    Q_EMIT languageChanged();
}

void AuthRegisterState::setFormMessage(const QString& message)
{
    if (m_formMessage == message)
        return;
    m_formMessage = message;
    Q_EMIT formMessageChanged();
}

void AuthRegisterState::setAccepted(bool accepted)
{
    // Done before the equality test, so accepting clears the error even when the box was already
    // ticked. Unticking raises no error; that waits for validate().
    if (accepted)
        setTermsError(false);
    if (m_accepted == accepted)
        return;
    m_accepted = accepted;
    Q_EMIT acceptedChanged();
}

void AuthRegisterState::setTermsError(bool termsError)
{
    if (m_termsError == termsError)
        return;
    m_termsError = termsError;
    Q_EMIT termsErrorChanged();
}

void AuthRegisterState::setFieldErrors(const QVariantMap& errors)
{
    if (m_fieldErrors == errors)
        return;
    m_fieldErrors = errors;
    Q_EMIT fieldErrorsChanged();
}

// Both the rows shown and the lookup in chooseCountry() read this list, so an id picked from the
// view is looked up among the same countries.
QList<Country> AuthRegisterState::offeredCountries() const
{
    return m_countries.isEmpty() ? QList<Country> { belgium() } : m_countries;
}

QVariantList AuthRegisterState::countries() const
{
    QVariantList rows;
    for (const Country& country : offeredCountries())
        rows.append(QVariantMap { { u"id"_s, country.id }, { u"name"_s, country.name }, { u"code"_s, country.code } });
    return rows;
}

void AuthRegisterState::setCountry(const Country& country)
{
    // Id, code and name together decide whether the country is the same; a loaded Belgium with
    // another name than "Belgique" therefore replaces the built-in one and signals the change.
    if (m_country.id == country.id && m_country.code == country.code && m_country.name == country.name)
        return;
    m_country = country;
    Q_EMIT countryChanged();
}

void AuthRegisterState::chooseCountry(qint64 id)
{
    for (const Country& country : offeredCountries()) {
        if (country.id == id) {
            setCountry(country);
            return;
        }
    }
}

void AuthRegisterState::contextReady()
{
    loadCountries();
}

void AuthRegisterState::loadCountries()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
    // being awaited.
    doLoadCountries();
}

QCoro::Task<> AuthRegisterState::doLoadCountries()
{
    Repositories* backend = repositories();
    if (!backend)
        co_return;
    // Taken before the wait and tested right after it, because the screen can be destroyed while
    // the request is under way and its members must not be touched then.
    const Guard self = guard();
    QList<Country> loaded;
    bool failed = false;
    try {
        loaded = co_await backend->reference.appCountries();
    } catch (...) {
        // Any failure is only noted here, so that the check on the screen's existence comes first
        // for both outcomes.
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        // Belgium alone, and the chosen country stays as it was.
        if (!m_countries.isEmpty()) {
            m_countries.clear();
            Q_EMIT countriesChanged();
        }
        co_return;
    }
    // An empty answer keeps the current list and choice, and guarantees that first() below has an
    // element to return.
    if (loaded.isEmpty())
        co_return;
    m_countries = loaded;
    Q_EMIT countriesChanged();
    // Belgium is recognised by id or by code and preferred wherever it stands: FR, BE selects BE,
    // while FR, NL selects FR. On a first load only Belgium was on offer until now, so no other
    // pick is overwritten.
    const auto belgian = std::find_if(m_countries.cbegin(), m_countries.cend(), [](const Country& c) { return c.id == kBelgiumId || c.code == "BE"_L1; });
    setCountry(belgian != m_countries.cend() ? *belgian : m_countries.first());
}

bool AuthRegisterState::validate()
{
    // Every check runs before anything is published, so all failing fields are marked at once. The
    // keys are the names the request body uses for the same fields.
    QVariantMap errors;
    if (m_firstName.trimmed().isEmpty())
        errors.insert(u"firstname"_s, QuizStrings::errRequired());
    if (m_lastName.trimmed().isEmpty())
        errors.insert(u"lastname"_s, QuizStrings::errRequired());
    if (!m_email.contains(u'@'))
        errors.insert(u"email"_s, QuizStrings::errEmail());
    if (m_phone.trimmed().isEmpty())
        errors.insert(u"phone"_s, QuizStrings::errRequired());
    // The length is counted on the password as typed, spaces included: 7 characters fail and 8
    // pass.
    if (m_password.size() < 8)
        errors.insert(u"password"_s, QuizStrings::errPassword());
    if (m_confirmation != m_password)
        errors.insert(u"password_confirmation"_s, QuizStrings::errConfirm());
    // Also set when the map is empty, which wipes the marks of an earlier attempt. The terms box
    // has its own flag outside the map, so validity has to test both.
    setFieldErrors(errors);
    setTermsError(!m_accepted);
    const bool valid = errors.isEmpty() && m_accepted;
    setFormMessage(valid ? QString() : AuthStrings::formError());
    return valid;
}

QJsonObject AuthRegisterState::requestBody() const
{
    const QString firstName = m_firstName.trimmed();
    const QString lastName = m_lastName.trimmed();
    // Microseconds are never known here, so the moment is written to the millisecond.
    const QString startedAt = m_formStartedAt.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    // Names go out under two spellings each. The passwords are sent untrimmed, just as they were
    // checked. Acceptance is written as 1 without looking at the box, so a caller must have passed
    // validate() first, as submit() does.
    return QJsonObject {
        { u"firstname"_s, firstName },
        { u"lastname"_s, lastName },
        { u"first_name"_s, firstName },
        { u"last_name"_s, lastName },
        { u"country_id"_s, m_country.id > 0 ? m_country.id : kBelgiumId },
        { u"phone"_s, toE164(countryCode(), m_phone) },
        { u"email"_s, m_email.trimmed().toLower() },
        { u"password"_s, m_password },
        { u"password_confirmation"_s, m_confirmation },
        { u"accept_cgv"_s, 1 },
        { u"language_id"_s, languageId(m_language) },
        { u"timezone_id"_s, kTimezoneId },
        { u"form_started_at"_s, startedAt },
        { u"human_check"_s, QStringLiteral(ORVANTIS_REGISTER_HUMAN_CHECK) },
    };
}

void AuthRegisterState::submit()
{
    // The busy test comes first, so a second press while a registration runs leaves the messages
    // on screen alone.
    if (acting() || !validate())
        return;
    // The e-mail is normalised exactly as in the body, so that a sign-in after registration uses
    // the address the account was created with.
    doSubmit(requestBody(), m_email.trimmed().toLower(), m_password);
}

// The parameters are taken by value because the coroutine outlives the call in submit();
// references to its temporaries would dangle after the first wait.
QCoro::Task<> AuthRegisterState::doSubmit(QJsonObject body, QString email, QString password)
{
    // Session and page are held weakly, as either may be gone when a wait ends; each is tested
    // before use.
    QPointer<AppSession> session = this->session();
    QPointer<PageContext> page = context();
    const Guard self = guard();
    // The registration and the session it opens are one action: the button stays busy until both have ended.
    auto registration = [=, this]() -> QCoro::Task<AuthResult> {
        Repositories* backend = repositories();
        // Throwing makes a missing backend a failed action, rather than a result that would look
        // like an answer.
        if (!backend)
            throw ApiNetworkException(QNetworkReply::UnknownNetworkError, u"no repositories"_s);
        AuthResult result = co_await backend->auth.registerAccount(body);
        // A screen left meanwhile opens no session.
        if (!self)
            co_return result;
        // A token is enough to open the session directly. Without one, a reported success leads to
        // an ordinary sign-in with the same credentials; with neither, no session is opened and no
        // toast is shown.
        if (result.token) {
            if (session)
                co_await session->adoptToken(*result.token, result.user ? std::optional<QJsonObject>(result.user->raw) : std::nullopt);
        } else if (result.success && session) {
            // Whether this sign-in succeeds or not, the account exists: a user left signed out
            // is sent to the sign-in page by the router.
            co_await session->login(email, password);
        }
        // Opening the session may already have taken the router away from this screen: the account
        // exists all the same, so its confirmation is shown either way.
        if ((result.token || result.success) && page)
            page->toast(zvTr(u"Compte créé."_s), ZvToasts::Success);
        co_return result;
    };
    const std::optional<AuthResult> created = co_await act(registration, AuthStrings::formError(),
        { .how = PageContext::Report::Quiet,
            .failed =
                [this](const std::optional<QString>& message, std::exception_ptr failure) {
                    // No answer at all: the network is named; else the backend's message or the form's.
                    const bool answered = readApiFailure(failure).status.has_value();
                    // An answer with a status shows its own message if it has one and the general
                    // form error otherwise; no status means the network text.
                    setFormMessage(answered ? message.value_or(AuthStrings::formError()) : zvTr(u"Connexion impossible. Vérifiez votre réseau."_s));
                },
            .withoutSession = true });
    if (!created)
        co_return;
    Q_EMIT action(u"success"_s, QVariant());
}

void AuthRegisterState::acceptTerms()
{
    // Going through the setter also clears a terms error left by an earlier attempt.
    setAccepted(true);
}

void AuthRegisterState::goLogin()
{
    Q_EMIT action(u"back"_s, QVariant());
}

#include "moc_auth_register_state.cpp"
