/*
 * Turns a loaded customer into the rows and texts its page shows, and runs the page's language
 * lookup and Peppol check. The shared base drives loading and deletion and calls back through
 * calls(), kind(), recordLoaded() and deletionEnded(). m_customer is the source of the header and
 * the info tab; m_language arrives later from a second request, so the tab can first be shown
 * without the language's name. After either member changes, signals tell the view to read the maps
 * again.
 */
#include "customer_show_state.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "party_show_formats.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QStringList>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

/** True for a JSON true or the number 1 only (a text "1" is not). */
bool notifyOn(const QJsonValue& value)
{
    return (value.isBool() && value.toBool()) || (value.isDouble() && value.toDouble() == 1.0);
}

} // namespace

CustomerShowPageState::CustomerShowPageState(QObject* parent)
    : PartyShowState(parent)
{
    // The QML properties of this class notify through customerChanged, so code here only has to
    // emit recordChanged for them to refresh.
    connect(this, &PartyShowState::recordChanged, this, &CustomerShowPageState::customerChanged);
}

CustomerShowPageState::~CustomerShowPageState() = default;

// ---- what the page shows ----

QString CustomerShowPageState::peppolIdentity(const Customer& customer)
{
    // The nested block is read only when the top-level value is unset; scheme and identifier are
    // decided separately, so they may come from different places.
    const QString scheme = customer.peppolScheme ? *customer.peppolScheme : text(customer.peppol.scheme);
    const QString identifier = customer.peppolIdentifier ? *customer.peppolIdentifier : text(customer.peppol.identifier);
    if (scheme.isEmpty() || identifier.isEmpty())
        return {};
    return scheme + u':' + identifier;
}

QVariantMap CustomerShowPageState::header() const
{
    // An empty map stands for "not loaded yet".
    if (!m_customer)
        return {};
    const Customer& c = *m_customer;
    // The values are matched by position, so their order must follow the struct that headerRows()
    // takes.
    return headerRows({ c.displayName, nonEmpty(c.resolvedLogo), nonEmpty(c.avatarUrl), text(c.customerCode), c.isArchived, peppolIdentity(c), c.country,
        text(c.defaultEmail), text(c.defaultPhone), text(c.companyIdentification) });
}

QVariantMap CustomerShowPageState::infoTab(const Customer& c, const PartyDetail& detail, const std::optional<Language>& language)
{
    // The base supplies the rows it shares with other party pages; the insert below adds the
    // customer's own and replaces a row that has the same key.
    QVariantMap rows = infoRows(
        { nonEmpty(c.defaultEmail), nonEmpty(c.defaultPhone), c.address, c.postalCode, c.city, c.country, c.createdAt, peppolIdentity(c), c.raw }, detail);

    const QString mobile = nonEmpty(c.mobile);
    // Three outcomes: the name once the language is known, "Langue #3" when the record has id 3
    // but no name was found for it, and "-" when the record has no language.
    QString languageText = u"-"_s;
    if (language)
        languageText = language->name;
    else if (c.languageId)
        languageText = zvTr(u"Langue #{languageId}"_s, { { u"languageId"_s, QString::number(*c.languageId) } });
    const QString exemption = nonEmpty(c.vatExemptionMention);
    const QString validatedAt = PartyShowFormats::date(c.peppol.validatedAt);
    // The mobile row is shown only for a number that differs from the default phone, so the same
    // number does not appear twice. The show flags let the view hide a row without testing its
    // text.
    rows.insert({
        { u"mobile"_s, mobile },
        { u"showMobile"_s, !mobile.isEmpty() && mobile != nonEmpty(c.defaultPhone) },
        { u"language"_s, orDash(languageText) },
        { u"individual"_s, c.isIndividual },
        { u"company"_s, orDash(text(c.company)) },
        { u"contact"_s, orDash(c.fullName()) },
        { u"vatNumber"_s, orDash(text(c.companyIdentification)) },
        { u"customerCode"_s, orDash(text(c.customerCode)) },
        { u"vatRegime"_s, c.vatReasonLabel ? *c.vatReasonLabel : zvTr(u"TVA applicable"_s) },
        { u"exemption"_s, exemption },
        { u"showExemption"_s, !exemption.isEmpty() },
        { u"intracom"_s, c.isIntracom ? zvTr(u"Oui"_s) : zvTr(u"Non"_s) },
        { u"peppolValidated"_s, validatedAt.isEmpty() ? QString() : zvTr(u"Validé le {validatedAt}"_s, { { u"validatedAt"_s, validatedAt } }) },
        { u"turnover"_s, PartyShowFormats::money(detail.stats.totalSpent) },
        { u"averageBasket"_s, PartyShowFormats::money(detail.stats.averageBasket) },
        { u"notifyEmail"_s, notifyOn(c.raw.value(u"notify_email"_s)) ? zvTr(u"Activées"_s) : zvTr(u"Désactivées"_s) },
        { u"notifySms"_s, notifyOn(c.raw.value(u"notify_sms"_s)) ? zvTr(u"Activées"_s) : zvTr(u"Désactivées"_s) },
        { u"birthdate"_s, orDash(PartyShowFormats::date(c.birthdate)) },
    });
    return rows;
}

QVariantMap CustomerShowPageState::info() const
{
    return m_customer ? withDetailRead(infoTab(*m_customer, detail(), m_language)) : QVariantMap();
}

// ---- loading ----

CustomerShowPageState::Calls CustomerShowPageState::calls(Repositories& repositories) const
{
    return callsOf(repositories.customers);
}

CustomerShowPageState::Kind CustomerShowPageState::kind() const
{
    // Filled by position: the text for a customer that is gone, the id key, the list path, the
    // confirmation's title and question, then the success text.
    return { zvTr(u"Ce client n'existe plus."_s), u"customer_id"_s, u"/customers"_s, u"Confirmation de suppression"_s,
        u"Êtes-vous sûr de vouloir supprimer ce client ? Cette action est irréversible."_s, zvTr(u"Client supprimé avec succès."_s) };
}

void CustomerShowPageState::recordLoaded()
{
    // Reads m_customer without a test, so setRecord() must have run before.
    if (m_customer->languageId)
        doLoadLanguage(*m_customer->languageId);
}

QCoro::Task<> CustomerShowPageState::doLoadLanguage(qint64 languageId)
{
    const Guard alive = guard();
    Repositories* repositories = this->repositories();
    // Not read: the row names the language by the record's id.
    const std::optional<QList<Language>> languages = co_await read(repositories->reference.languages(), QString(), { .name = u"languages"_s });
    // A failed request is treated as an empty list: the loop finds nothing, m_language keeps its
    // value and no message comes from here.
    for (const Language& language : languages.value_or(QList<Language> {})) {
        if (language.id == languageId) {
            m_language = language;
            // The tab was built before the name was known, so it has to be read again.
            Q_EMIT infoChanged();
            break;
        }
    }
    // Sent when the language was not found as well, so a listener learns that the lookup is over,
    // not that it succeeded.
    if (alive)
        Q_EMIT languageLoaded();
}

// ---- actions ----

void CustomerShowPageState::verifyPeppol()
{
    // doVerifyPeppol() uses the repositories pointer without testing it, so this check has to come
    // first.
    if (repositories())
        doVerifyPeppol();
}

QCoro::Task<> CustomerShowPageState::doVerifyPeppol()
{
    // Taken before the wait, because the page can be closed while the request runs; the test after
    // it stops the coroutine before it touches a member.
    const Guard alive = guard();
    Repositories* repositories = this->repositories();
    // Copied now, so the request keeps the id of the page that started it.
    const qint64 id = partyId();
    std::optional<Customer> customer = co_await act([=] { return repositories->customers.verifyPeppol(id); }, connectionMessage(), { .name = u"peppol"_s });
    if (!alive)
        co_return;
    if (customer) {
        // The answer replaces the whole record, not just its Peppol fields. It must be stored
        // before the signals, whose listeners read m_customer.
        m_customer = std::move(customer);
        Q_EMIT recordChanged();
        Q_EMIT infoChanged();
        const QString identity = peppolIdentity(*m_customer);
        // A successful request can still bring no identifier; that case gets a warning and not the
        // success message.
        if (!identity.isEmpty())
            toast(zvTr(u"Identifiant Peppol : {id}"_s, { { u"id"_s, identity } }), ZvToasts::Success);
        else
            toast(zvTr(u"Aucun identifiant Peppol trouvé pour ce client."_s), ZvToasts::Warning);
    }
    // Also reached when the request failed, so whoever waits for the end of the check is released
    // in both cases.
    Q_EMIT verified();
}

void CustomerShowPageState::deletionEnded(bool deleted, bool unreachable)
{
    // A toast is shown here only when the server could not be reached; the signal below reports
    // the result in either case.
    if (unreachable)
        toast(connectionMessage(), ZvToasts::Error);
    Q_EMIT deleteFinished(deleted);
}

#include "moc_customer_show_state.cpp"
