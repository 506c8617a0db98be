/*
 * Backs the profile's security tab with two page states: one reads the user record and runs the
 * password form, the other keeps the two-factor challenges and sends the answers to them. Form
 * edits go through setters to submit(), then doSubmit() checks them, sends the request and clears
 * the fields on success. Challenges go from load() through the changed signal into refreshRows(),
 * and an accepted answer starts another load. Both states name their requests through act(), and
 * isActing() with the same name tells whether one is running.
 */
#include "profile_security_state.h"

#include "build_config.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/web_base.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

ProfileSecurityState::ProfileSecurityState(QObject* parent)
    : PageState(parent)
{
    // saving and canSubmit depend on isActing("save") but notify through passwordChanged. Without
    // this relay their bindings would keep the old value when the request starts or ends.
    connect(this, &PageState::actingChanged, this, &ProfileSecurityState::passwordChanged);
}

void ProfileSecurityState::setUserValue(const QVariant& value)
{
    // A value that does not convert to User is ignored, and the previous record stays.
    if (value.canConvert<User>())
        setUser(value.value<User>());
}

void ProfileSecurityState::setUser(const User& user)
{
    m_user = user;
    Q_EMIT userChanged();
    // The record's hasKnownPassword also decides newFieldsEnabled and canSubmit, which notify
    // through passwordChanged and not userChanged.
    Q_EMIT passwordChanged();
}

bool ProfileSecurityState::tfaEnabled() const
{
    // The explicit key wins over the older flag.
    if (m_user.raw.contains(u"two_factor_enabled"_s))
        return asBool(m_user.raw.value(u"two_factor_enabled"_s), false);
    return m_user.twoFactorSecurity;
}

QString ProfileSecurityState::tfaMethod() const
{
    if (!tfaEnabled())
        return {};
    // An enabled account with a null or empty method reads as "totp", so an empty result means
    // exactly that two-factor is off.
    return m_user.twoFactorMethod && !m_user.twoFactorMethod->isEmpty() ? *m_user.twoFactorMethod : u"totp"_s;
}

bool ProfileSecurityState::hasPin() const
{
    // A text under app_pin is enough, whatever has_app_pin says; the flag counts only without it
    // and defaults to false.
    if (asTextOrNull(m_user.raw.value(u"app_pin"_s)))
        return true;
    return asBool(m_user.raw.value(u"has_app_pin"_s), false);
}

QVariantList ProfileSecurityState::connectedChips() const
{
    QVariantList chips;
    if (appleLinked())
        chips.append(QVariantMap { { u"label"_s, u"Apple ID"_s }, { u"kind"_s, u"apple"_s } });
    const std::optional<QString> provider = asTextOrNull(m_user.raw.value(u"provider_name"_s));
    if (provider) {
        // The comparison is case-sensitive. Any other name keeps its text with the first letter
        // raised, so "example" gives the label "Example" and the kind "other".
        if (*provider == u"google")
            chips.append(QVariantMap { { u"label"_s, u"Google"_s }, { u"kind"_s, u"google"_s } });
        else
            chips.append(QVariantMap { { u"label"_s, QString(provider->left(1).toUpper() + provider->mid(1)) }, { u"kind"_s, u"other"_s } });
    }
    return chips;
}

void ProfileSecurityState::setCurrentPassword(const QString& text)
{
    // An unchanged text emits nothing, which stops a two-way field binding from echoing. The
    // setters leave m_error alone: a shown error stays until the next submit.
    if (text == m_current)
        return;
    m_current = text;
    Q_EMIT passwordChanged();
}

void ProfileSecurityState::setNewPassword(const QString& text)
{
    if (text == m_new)
        return;
    m_new = text;
    Q_EMIT passwordChanged();
}

void ProfileSecurityState::setConfirmation(const QString& text)
{
    if (text == m_confirmation)
        return;
    m_confirmation = text;
    Q_EMIT passwordChanged();
}

QList<bool> ProfileSecurityState::ruleChecks(const QString& password)
{
    bool capital = false;
    bool digit = false;
    bool other = false;
    // Only ASCII letters and digits are classed; accented letters and spaces count as "other".
    // "Été2024!" has 8 characters, a digit and an other character, but no capital, since É is
    // outside A to Z.
    for (const QChar c : password) {
        const char16_t u = c.unicode();
        const bool upper = u >= u'A' && u <= u'Z';
        const bool lower = u >= u'a' && u <= u'z';
        const bool number = u >= u'0' && u <= u'9';
        capital = capital || upper;
        digit = digit || number;
        other = other || !(upper || lower || number);
    }
    // The order is a contract with rules(), which pairs these results with its texts by index. The
    // size counts UTF-16 units, so a character outside the basic plane counts as two.
    return { password.size() >= 8, capital, digit, other };
}

bool ProfileSecurityState::strong(const QString& password)
{
    const QList<bool> checks = ruleChecks(password);
    return std::all_of(checks.cbegin(), checks.cend(), [](bool met) { return met; });
}

QVariantList ProfileSecurityState::rules() const
{
    // The static list holds the source texts; zvTr runs on each call, so the result uses the
    // language of that moment.
    static const QStringList texts { u"8 caractères"_s, u"Une majuscule"_s, u"Un chiffre"_s, u"Un caractère spécial"_s };
    const QList<bool> checks = ruleChecks(m_new);
    QVariantList out;
    for (qsizetype i = 0; i < texts.size(); ++i)
        out.append(QVariantMap { { u"text"_s, zvTr(texts.at(i)) }, { u"met"_s, checks.at(i) } });
    return out;
}

void ProfileSecurityState::submit()
{
    // Drops a second submit while the first request runs; doSubmit() does not test this itself.
    if (saving())
        return;
    doSubmit();
}

QCoro::Task<> ProfileSecurityState::doSubmit()
{
    m_error.clear();
    Q_EMIT passwordChanged();
    // Strength is tested before the confirmation, so a weak password that also differs from its
    // confirmation reports only the rules. Both refusals end with submitFinished and send nothing.
    if (!strong(m_new)) {
        m_error = zvTr(u"Le mot de passe doit contenir au moins 8 caractères, une majuscule, un chiffre et un caractère spécial."_s);
        Q_EMIT passwordChanged();
        Q_EMIT submitFinished();
        co_return;
    }
    if (m_new != m_confirmation) {
        m_error = zvTr(u"Les mots de passe ne correspondent pas."_s);
        Q_EMIT passwordChanged();
        Q_EMIT submitFinished();
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const bool known = hasKnownPassword();
    // The lambda holds copies of the texts, so edits made during the request do not change what is
    // sent. The name "save" must match the one saving() tests. A failed request emits
    // submitFinished from its callback and leaves m_error empty.
    const std::optional<ApiAck> ack = co_await act(
        [repos, known, current = m_current, chosen = m_new, confirmation = m_confirmation] {
            return known ? repos->auth.changePassword(current, chosen, confirmation) : repos->auth.setPassword(chosen, confirmation);
        },
        zvTr(u"Modification impossible."_s),
        { .name = u"save"_s, .success = zvTr(u"Mot de passe mis à jour avec succès."_s), .failed = [this](const std::optional<QString>&, std::exception_ptr) {
             Q_EMIT submitFinished();
         } });
    if (!ack)
        co_return;
    // Reached only with an acknowledgement, so a failed attempt keeps the typed texts. For an
    // account with a known password, emptying m_current also disables the new password fields
    // again.
    m_current.clear();
    m_new.clear();
    m_confirmation.clear();
    Q_EMIT passwordChanged();
    Q_EMIT submitFinished();
    Q_EMIT passwordUpdated();
}

void ProfileSecurityState::openWebProfile()
{
    openUrl(WebBase::url() + u"/profile/edit?tab=security"_s);
}

QString ProfileSecurityState::webHost()
{
    return QUrl(WebBase::url()).host();
}

// ---- pending challenges ---------------------------------------------------------------------------

PendingChallengesState::PendingChallengesState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "token", "device", "details", "busy" }, "token", this))
{
    // Connected in the constructor, ahead of outside listeners, so the rows are already rebuilt
    // when those receive changed.
    connect(this, &PendingChallengesState::changed, this, &PendingChallengesState::refreshRows);
    connect(this, &PageState::actingChanged, this, &PendingChallengesState::refreshRows);
}

void PendingChallengesState::contextReady()
{
    // The rows' device fallback and ages are written in the language of the moment: they follow a change of it.
    disconnect(m_languageFollower);
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, &PendingChallengesState::refreshRows);
    // The language connection is renewed on every call, but the first load starts only once.
    if (m_started)
        return;
    m_started = true;
    load();
}

QString PendingChallengesState::details(const TwoFactorChallenge& challenge, const QDateTime& now)
{
    QStringList parts;
    if (challenge.location && !challenge.location->isEmpty())
        parts.append(*challenge.location);
    if (challenge.ipAddress && !challenge.ipAddress->isEmpty())
        parts.append(*challenge.ipAddress);
    if (challenge.createdAt)
        parts.append(opsRelative(challenge.createdAt->toLocalTime(), now.toLocalTime()));
    return parts.join(u" · "_s);
}

void PendingChallengesState::refreshRows()
{
    // One clock reading serves all rows. The ages are fixed texts that move on only at the next
    // rebuild, and setNow() does not trigger one.
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    QVariantList out;
    for (const TwoFactorChallenge& challenge : m_challenges) {
        const QString device = challenge.deviceName && !challenge.deviceName->isEmpty() ? *challenge.deviceName : zvTr(u"Nouvel appareil"_s);
        out.append(QVariantMap {
            { u"token"_s, challenge.token }, { u"device"_s, device }, { u"details"_s, details(challenge, now) }, { u"busy"_s, isActing(challenge.token) } });
    }
    m_rows->replace(std::move(out));
}

void PendingChallengesState::reload()
{
    load();
}

QCoro::Task<> PendingChallengesState::load()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    // The two guards answer different questions after the wait: alive fails when this object is
    // gone, g also when a newer load has started.
    const Guard g = newGeneration();
    std::exception_ptr failure;
    try {
        QList<TwoFactorChallenge> challenges = co_await repos->auth.twoFactorChallenges();
        if (g) {
            m_challenges = std::move(challenges);
            Q_EMIT changed();
        }
    } catch (...) {
        // Kept for later so that the generation is checked first: a superseded load's failure is
        // not reported.
        failure = std::current_exception();
    }
    if (!g) {
        // Superseded but still alive: the list is left to the newer load, and loaded still tells
        // listeners that this one ended.
        if (alive)
            Q_EMIT loaded();
        co_return;
    }
    if (failure) {
        // Only a 401 is told (the quiet report ends the session); any other failure keeps the last list, silently.
        report(failure, QString(), PageContext::Report::Quiet);
    }
    Q_EMIT loaded();
}

void PendingChallengesState::approve(const QString& token)
{
    // The test is per token, so a repeated tap is dropped while other challenges can still be
    // answered.
    if (!isActing(token))
        answer(token, true);
}

void PendingChallengesState::deny(const QString& token)
{
    if (!isActing(token))
        answer(token, false);
}

// The token is taken by value because the coroutine outlives the caller's reference.
QCoro::Task<> PendingChallengesState::answer(QString token, bool approve)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    // Each challenge's answer is an action named by its token.
    const std::optional<ApiAck> ack = co_await act(
        [repos, token, approve] { return approve ? repos->auth.approveTwoFactor(token) : repos->auth.denyTwoFactor(token); }, QString(), { .name = token });
    if (!alive)
        co_return;
    // Only an acknowledged answer reloads the list. The load is not awaited, so actionFinished can
    // arrive before the new rows.
    if (ack)
        load();
    Q_EMIT actionFinished(token);
}

#include "moc_profile_security_state.cpp"
