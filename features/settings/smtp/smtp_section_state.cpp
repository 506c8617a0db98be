/*
 * Backs a mail server form: setters store what is typed and emit one shared changed signal, and a
 * recognised host also sets port and encryption. The SPF check takes the domain from the sender
 * address, asks a DNS-over-HTTPS resolver for its TXT records and passes the body to spfOutcome,
 * which picks the SPF record and has spfIncludes judge it. That parsing is static and free of
 * network access, so it works on a plain body. The verdict is stored with the address it was made
 * for, and the getters show it only while fromEmail still returns that address.
 */
#include "smtp_section_state.h"

#include "app/shell/shell_links.h"
#include "build_config.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_controller.h"
#include "peppol_participant_lookup.h"
#include "public_answer.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace SmtpRules {

// Keys must be lower case, since providerFor lowers the name before the lookup. Returning a
// reference to the one static table keeps constFind and constEnd on the same hash, so their
// iterators can be compared.
const QHash<QString, SmtpSectionState::Provider>& providers()
{
    static const QHash<QString, SmtpSectionState::Provider> table {
        { u"gmail.com"_s, { 587, u"tls"_s, u"Gmail"_s } },
        { u"smtp.gmail.com"_s, { 587, u"tls"_s, u"Gmail"_s } },
        { u"smtp.office365.com"_s, { 587, u"tls"_s, u"Microsoft 365"_s } },
        { u"smtp-mail.outlook.com"_s, { 587, u"tls"_s, u"Outlook"_s } },
        { u"smtp-relay.brevo.com"_s, { 587, u"tls"_s, u"Brevo"_s } },
        { u"smtp-relay.sendinblue.com"_s, { 587, u"tls"_s, u"Brevo"_s } },
        { u"ssl0.ovh.net"_s, { 465, u"ssl"_s, u"OVH"_s } },
        { u"smtp.mail.ovh.net"_s, { 587, u"tls"_s, u"OVH"_s } },
        { u"smtp.mailgun.org"_s, { 587, u"tls"_s, u"Mailgun"_s } },
        { u"smtp.sendgrid.net"_s, { 587, u"tls"_s, u"SendGrid"_s } },
        { u"in-v3.mailjet.com"_s, { 587, u"tls"_s, u"Mailjet"_s } },
        { u"smtp.zoho.com"_s, { 587, u"tls"_s, u"Zoho"_s } },
        { u"smtp.ipage.com"_s, { 465, u"ssl"_s, u"iPage"_s } },
    };
    return table;
}

} // namespace SmtpRules
} // namespace

SmtpSectionState::SmtpSectionState(QObject* parent)
    : PageState(parent)
    , m_includeDomain(QString::fromUtf8(ORVANTIS_SPF_INCLUDE_DOMAIN))
    , m_resolverUrl(PeppolParticipantLookup::Endpoints::built().resolver)
{
}

// Matches the whole name: " SMTP.Gmail.com " gives port 587, "tls" and "Gmail", while
// "mail.gmail.com" gives nothing.
std::optional<SmtpSectionState::Provider> SmtpSectionState::providerFor(const QString& serverName)
{
    const auto found = SmtpRules::providers().constFind(serverName.trimmed().toLower());
    if (found == SmtpRules::providers().constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QString> SmtpSectionState::senderDomain(const QString& email)
{
    const QString trimmed = email.trimmed();
    const qsizetype at = trimmed.lastIndexOf(u'@');
    if (at < 0 || at == trimmed.size() - 1)
        return std::nullopt;
    return trimmed.mid(at + 1).toLower();
}

namespace {
// A TXT record's text: the quoted strings it is split into are one text, joined with nothing between them; a text
// without quotes is taken as it stands.
QString spfRecordText(const QString& data)
{
    if (!data.contains(u'"'))
        return data.trimmed();
    QString out;
    bool quoted = false;
    // Characters outside the quotes are dropped, so the space between two strings does not enter
    // the text: "v=spf1 inc" "lude:x.org ~all" becomes v=spf1 include:x.org ~all. Inside quotes a
    // backslash makes the next character literal, which keeps an escaped quote from ending the
    // string.
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QChar c = data.at(i);
        if (c == u'"')
            quoted = !quoted;
        else if (quoted && c == u'\\' && i + 1 < data.size())
            out.append(data.at(++i));
        else if (quoted)
            out.append(c);
    }
    return out.trimmed();
}

// Whether the text is an SPF record: its first term is the version tag "v=spf1" itself ("v=spf10" is not).
bool spfVersionOf(const QString& text)
{
    const QStringList terms = text.split(u' ', Qt::SkipEmptyParts);
    return !terms.isEmpty() && terms.constFirst().compare("v=spf1"_L1, Qt::CaseInsensitive) == 0;
}

// What the record says of mail from the include domain.
enum class SpfVerdict { Passes, Missing, TooManyLookups, RepeatedRedirect };

// Whether the mechanism (its qualifier removed) makes the check ask the DNS: include, a, mx, ptr and exists do, as the
// redirect modifier does; an evaluation may make ten such lookups at most (RFC 7208, 4.6.4).
bool spfLooksUp(const QString& mechanism)
{
    const qsizetype colon = mechanism.indexOf(u':');
    const qsizetype slash = mechanism.indexOf(u'/');
    const qsizetype end = std::min(colon < 0 ? mechanism.size() : colon, slash < 0 ? mechanism.size() : slash);
    const QStringView name = QStringView(mechanism).left(end);
    return name == "include"_L1 || name == "a"_L1 || name == "mx"_L1 || name == "ptr"_L1 || name == "exists"_L1;
}

// Whether the record passes mail from the include domain: an "include:" mechanism naming that domain as a whole
// (not a domain that merely holds its name), passing (no qualifier or "+"), before the "all" that ends the record; or,
// in a record without "all", a "redirect=" to that domain, which hands the whole check to the service's record
// (RFC 7208, 6.1). The mechanisms before it are taken as not matching. A record with "redirect=" twice is a permanent
// error (6), as is an include or redirect reached as the eleventh DNS lookup; each other lookup counts once, its own
// record's lookups unknown here.
SpfVerdict spfIncludes(const QString& record, const QString& includeDomain)
{
    // A domain as SPF names it: lower case, one final dot of a fully qualified name dropped; none when a label is empty.
    const auto bare = [](QString domain) {
        domain = domain.trimmed().toLower();
        if (domain.endsWith(u'.'))
            domain.chop(1);
        if (domain.isEmpty() || domain.startsWith(u'.') || domain.endsWith(u'.') || domain.contains(".."_L1))
            return QString();
        return domain;
    };
    constexpr int lookupLimit = 10;
    const QStringList terms = record.split(u' ', Qt::SkipEmptyParts);
    // The count starts after the version tag; the min keeps the start iterator within an empty
    // list.
    const auto redirects = std::count_if(
        terms.cbegin() + std::min<qsizetype>(1, terms.size()), terms.cend(), [](const QString& term) { return term.toLower().startsWith("redirect="_L1); });
    // Tested before any mechanism, so a repeated redirect invalidates the record even when a
    // matching include comes first.
    if (redirects > 1)
        return SpfVerdict::RepeatedRedirect;
    // An unusable include domain must stop here: bare also returns an empty text for a malformed
    // include, and the two would compare equal.
    const QString wanted = bare(includeDomain);
    if (wanted.isEmpty())
        return SpfVerdict::Missing;
    // With x.org wanted, "v=spf1 a mx include:x.org ~all" counts a, mx and the include itself,
    // reaches 3 and passes.
    int lookups = 0;
    for (qsizetype i = 1; i < terms.size(); ++i) {
        QString term = terms.at(i).toLower();
        QChar qualifier = u'+';
        // A term without a sign keeps the default "+". The sign is removed so that "~all" and
        // "-include:x.org" are recognised by name below.
        if (!term.isEmpty() && QStringView(u"+-~?").contains(term.front())) {
            qualifier = term.front();
            term.remove(0, 1);
        }
        // "all" matches everything, so later mechanisms are not reached and a redirect has no
        // effect, wherever it stands in the record.
        if (term == "all"_L1)
            return SpfVerdict::Missing;
        if (term.startsWith("redirect="_L1))
            continue; // a modifier: followed after the mechanisms
        // Counted before the comparison, so the wanted include is part of its own total: as the
        // tenth lookup it is accepted, as the eleventh it is TooManyLookups.
        if (spfLooksUp(term))
            ++lookups;
        if (term.startsWith("include:"_L1) && bare(term.mid(8)) == wanted) {
            if (lookups > lookupLimit)
                return SpfVerdict::TooManyLookups;
            // With "-", "~" or "?" the include is found but does not pass the mail, so it is
            // reported like an absent one.
            return qualifier == u'+' ? SpfVerdict::Passes : SpfVerdict::Missing;
        }
    }
    // Reached only without "all" and without a matching include, so lookups now covers every
    // mechanism of the record. At most one redirect is left to find.
    for (qsizetype i = 1; i < terms.size(); ++i) {
        const QString term = terms.at(i).toLower();
        if (!term.startsWith("redirect="_L1))
            continue;
        if (bare(term.mid(9)) != wanted)
            return SpfVerdict::Missing;
        // The redirect is one more lookup: after 9 mechanisms it is the tenth and passes, after 10
        // it is the eleventh and fails.
        return lookups + 1 > lookupLimit ? SpfVerdict::TooManyLookups : SpfVerdict::Passes;
    }
    return SpfVerdict::Missing;
}
}

SpfCheckResult SmtpSectionState::spfOutcome(const QString& domain, const QByteArray& body, const QString& includeDomain)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error("the answer is not a JSON object");
    // A missing or null "Answer" means the name has no such records and leads to the "not found"
    // outcome. Another type that is not a list is an unreadable answer and throws, which
    // checkSpfNow shows as a check that could not be made.
    const QJsonValue answers = document.object().value("Answer"_L1);
    if (!answers.isUndefined() && !answers.isNull() && !answers.isArray())
        throw std::runtime_error("Answer is not a list");
    QString record;
    // The first text with the SPF version tag is taken. Other TXT records of the domain, and
    // entries without a text "data", become texts that fail spfVersionOf and are passed over.
    for (const QJsonValue& answer : answers.toArray()) {
        const QJsonValue data = answer.toObject().value("data"_L1);
        const QString text = data.isString() ? spfRecordText(data.toString()) : QString();
        if (spfVersionOf(text)) {
            record = text;
            break;
        }
    }
    SpfCheckResult result;
    if (record.isEmpty()) {
        result.message = zvTr(u"Aucun enregistrement SPF trouvé pour {domain}."_s, { { u"domain"_s, domain } });
        result.hint = zvTr(u"v=spf1 include:{domain} ~all"_s, { { u"domain"_s, includeDomain } });
    } else if (const SpfVerdict verdict = spfIncludes(record, includeDomain); verdict == SpfVerdict::Passes) {
        result.message = zvTr(u"SPF configuré correctement pour {domain}."_s, { { u"domain"_s, domain } });
        result.ok = true;
        result.record = record;
    } else if (verdict != SpfVerdict::Missing) {
        result.message = zvTr(u"SPF invalide pour {domain}."_s, { { u"domain"_s, domain } });
        result.record = record;
        result.hint = verdict == SpfVerdict::TooManyLookups
            ? zvTr(u"Votre SPF demande plus de 10 recherches DNS (include:, a, mx, ptr, exists, redirect=) : réduisez-les."_s)
            : zvTr(u"Votre SPF contient plusieurs redirect= : n'en gardez qu'un."_s);
    } else {
        result.message = zvTr(u"SPF trouvé mais sans include:{domain}."_s, { { u"domain"_s, includeDomain } });
        result.record = record;
        result.hint = zvTr(u"Ajoutez \"include:{domain}\" dans votre SPF."_s, { { u"domain"_s, includeDomain } });
    }
    return result;
}

void SmtpSectionState::setController(ShopSettingsController* controller)
{
    if (m_controller == controller)
        return;
    // The old connection goes first, or a replaced controller would still trigger this section's
    // signal. Disconnecting a connection that was never made does nothing.
    QObject::disconnect(m_follow);
    m_controller = controller;
    // The shop's name and e-mail come with the settings' load, often after the section is built.
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &SmtpSectionState::changed);
    Q_EMIT changed();
}

void SmtpSectionState::setHost(const QString& host)
{
    if (m_host == host)
        return;
    m_host = host;
    // Runs before the signal, so listeners read the new host together with its port, encryption
    // and label.
    detect(host);
    Q_EMIT changed();
}

void SmtpSectionState::detect(const QString& serverName)
{
    // A recognised host overwrites a port or encryption set by hand. An unknown one clears the
    // label only: going from "ssl0.ovh.net" to an unlisted name leaves 465 and "ssl" in place.
    const std::optional<Provider> row = providerFor(serverName);
    m_provider = row ? row->label : QString();
    if (row) {
        m_port = QString::number(row->port);
        m_encryption = row->encryption;
    }
}

void SmtpSectionState::setPort(const QString& port)
{
    QString digits;
    // Keeps ASCII digits alone, so "58a7" becomes "587" and digits of other scripts are dropped.
    // The filtered text is what gets compared, so typing a letter emits nothing; the range is not
    // checked and the result may be empty.
    for (const QChar c : port) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (m_port == digits)
        return;
    m_port = digits;
    Q_EMIT changed();
}

void SmtpSectionState::setUsername(const QString& username)
{
    if (m_username == username)
        return;
    m_username = username;
    Q_EMIT changed();
}

void SmtpSectionState::setPassword(const QString& password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT changed();
}

QString SmtpSectionState::fromName() const
{
    if (m_fromName)
        return *m_fromName;
    return m_controller ? m_controller->text(u"name"_s) : QString();
}

// shownSpf compares against this value, so while nothing is typed, a new shop e-mail also hides an
// earlier verdict.
QString SmtpSectionState::fromEmail() const
{
    if (m_fromEmail)
        return *m_fromEmail;
    return m_controller ? m_controller->text(u"email"_s) : QString();
}

void SmtpSectionState::setFromName(const QString& fromName)
{
    // An unset optional equals no text, so the first call is stored even when it is empty. From
    // then on the field counts as typed and no longer follows the shop's name; setFromEmail works
    // the same way.
    if (m_fromName == fromName)
        return;
    m_fromName = fromName;
    Q_EMIT changed();
}

void SmtpSectionState::setFromEmail(const QString& fromEmail)
{
    if (m_fromEmail == fromEmail)
        return;
    m_fromEmail = fromEmail;
    Q_EMIT changed();
}

void SmtpSectionState::setEncryption(const QString& encryption)
{
    // A value other than the three known ones is ignored without a signal, leaving the current
    // choice.
    if (m_encryption == encryption || (encryption != "tls"_L1 && encryption != "ssl"_L1 && encryption != "none"_L1))
        return;
    m_encryption = encryption;
    Q_EMIT changed();
}

void SmtpSectionState::setUseSmtp(bool useSmtp)
{
    if (m_useSmtp == useSmtp)
        return;
    m_useSmtp = useSmtp;
    Q_EMIT changed();
}

void SmtpSectionState::setShowPassword(bool showPassword)
{
    if (m_showPassword == showPassword)
        return;
    m_showPassword = showPassword;
    Q_EMIT changed();
}

void SmtpSectionState::setIncludeDomain(const QString& includeDomain)
{
    if (m_includeDomain == includeDomain)
        return;
    m_includeDomain = includeDomain;
    Q_EMIT changed();
}

void SmtpSectionState::setResolverUrl(const QString& resolverUrl)
{
    if (m_resolverUrl == resolverUrl)
        return;
    m_resolverUrl = resolverUrl;
    Q_EMIT changed();
}

QString SmtpSectionState::recommendedRecord() const
{
    return zvTr(u"v=spf1 include:{domain} ~all"_s, { { u"domain"_s, m_includeDomain } });
}

QString SmtpSectionState::mailHost()
{
    return QString::fromUtf8(ORVANTIS_OUTGOING_MAIL_HOST);
}

QString SmtpSectionState::noRouteHint()
{
    return zvTr(u"L'enregistrement et le test du serveur SMTP ne sont pas encore disponibles dans l'application : utilisez {host}."_s,
        { { u"host"_s, ShellLinks::webDomain() } });
}

// The returned task is dropped on purpose of fire and forget: the coroutine starts at once and
// carries on by itself, so checkingSpf is already true when a started request makes this return.
void SmtpSectionState::checkSpf()
{
    checkSpfNow();
}

QCoro::Task<> SmtpSectionState::checkSpfNow()
{
    if (m_checkingSpf)
        co_return;
    // Kept for the whole check, because the field can be edited while the request runs; the
    // verdict must be tied to the address actually asked about.
    const QString address = fromEmail();
    const std::optional<QString> domain = senderDomain(address);
    if (!domain) {
        toast(zvTr(u"Renseignez d'abord l'email d'expéditeur."_s), ZvToasts::Error);
        co_return;
    }
    m_checkingSpf = true;
    Q_EMIT changed();
    Guard alive = guard();
    QNetworkAccessManager* network = m_network;
    if (!network && repositories())
        network = repositories()->client.network();
    QUrl url(QString(m_resolverUrl + u"/resolve"_s));
    // Encoding the domain keeps characters such as "&" inside the name parameter: "a&b" is sent as
    // "a%26b". StrictMode takes the text as already encoded.
    url.setQuery(u"name="_s + QString::fromLatin1(QUrl::toPercentEncoding(*domain)) + u"&type=TXT"_s, QUrl::StrictMode);
    std::optional<SpfCheckResult> result;
    try {
        // Thrown inside the try so that a missing network ends like a timeout, a network error, an
        // oversized answer or an unreadable body: with result left empty.
        if (!network)
            throw std::runtime_error("no network");
        const PublicAnswer answer = co_await publicGet(network, QNetworkRequest(url), m_limit);
        result = spfOutcome(*domain, answer.body, m_includeDomain);
    } catch (...) {
    }
    // The section may have been destroyed during the wait, so no member may be touched before this
    // test.
    if (!alive)
        co_return;
    // A failed check is stored as a result too, with ok false and no record or hint, so the form
    // shows it through the same getters.
    if (!result) {
        result = SpfCheckResult();
        result->message = zvTr(u"Vérification SPF impossible pour le moment."_s);
    }
    m_spf = result;
    m_spfAddress = address;
    // Cleared after success and failure alike; left true, it would make the test at the top refuse
    // every later check.
    m_checkingSpf = false;
    Q_EMIT changed();
}

void SmtpSectionState::copyRecommended() const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(recommendedRecord());
    toast(zvTr(u"Copié"_s), ZvToasts::Success);
}

void SmtpSectionState::openWeb() const
{
    openUrl(ShellLinks::webBaseUrl() + u"/settings/shop/edit#smtp"_s);
}

#include "moc_smtp_section_state.cpp"
