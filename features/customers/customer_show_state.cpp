#include "customer_show_state.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/models/tag.h"
#include "data/repositories/repositories.h"
#include "party_show_formats.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <QStringList>

#include <exception>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCustomerShow, "orvantis.customers.show", QtWarningMsg)

namespace {

constexpr qint64 kTransactionsPerPage = 500;

QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

QString nonEmpty(const std::optional<QString>& value)
{
    return value && !value->trimmed().isEmpty() ? *value : QString();
}

QString orDash(const QString& value)
{
    return value.trimmed().isEmpty() ? u"-"_s : value;
}

/** True for a JSON true or the number 1 only (a text "1" is not). */
bool notifyOn(const QJsonValue& value)
{
    return (value.isBool() && value.toBool()) || (value.isDouble() && value.toDouble() == 1.0);
}

QString connectionMessage()
{
    return zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
}

/** The customer's detail block, or the empty one when it cannot be read (never fails). */
QCoro::Task<PartyDetail> detailOrEmpty(Repositories* repositories, qint64 id)
{
    try {
        co_return co_await repositories->customers.detail(id);
    } catch (const std::exception& error) {
        qCInfo(lcCustomerShow) << "the customer's detail could not be read:" << error.what();
    }
    co_return emptyPartyDetail();
}

} // namespace

const PartyDetail& emptyPartyDetail()
{
    static const PartyDetail empty;
    return empty;
}

CustomerShowPageState::CustomerShowPageState(QObject* parent)
    : QObject(parent)
{
}

CustomerShowPageState::~CustomerShowPageState() = default;

void CustomerShowPageState::setRepositoriesHolder(RepositoriesHolder* holder)
{
    if (holder == m_repositoriesHolder)
        return;
    m_repositoriesHolder = holder;
    m_repositories = holder ? &holder->repositories() : nullptr;
    Q_EMIT repositoriesChanged();
}

void CustomerShowPageState::setRepositories(Repositories* repositories)
{
    m_repositories = repositories;
}

void CustomerShowPageState::setSession(AppSession* session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT sessionChanged();
}

void CustomerShowPageState::setCustomerId(qint64 id)
{
    if (id == m_id)
        return;
    m_id = id;
    Q_EMIT customerIdChanged();
}

QVariant CustomerShowPageState::customerValue() const
{
    return m_customer ? QVariant::fromValue(*m_customer) : QVariant();
}

void CustomerShowPageState::componentComplete()
{
    start();
}

void CustomerShowPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

// ---- what the page shows ----

QString CustomerShowPageState::peppolIdentity(const Customer& customer)
{
    const QString scheme = customer.peppolScheme ? *customer.peppolScheme : text(customer.peppol.scheme);
    const QString identifier = customer.peppolIdentifier ? *customer.peppolIdentifier : text(customer.peppol.identifier);
    if (scheme.isEmpty() || identifier.isEmpty())
        return {};
    return scheme + u':' + identifier;
}

QVariantMap CustomerShowPageState::header() const
{
    if (!m_customer)
        return {};
    const Customer& c = *m_customer;
    QString countryCode;
    QString countryName;
    if (c.country) {
        countryCode = nonEmpty(c.country->isoCode);
        if (countryCode.isEmpty())
            countryCode = c.country->code;
        countryName = c.country->name;
    }
    const QString logo = nonEmpty(c.resolvedLogo);
    return {
        { u"name"_s, c.displayName },
        { u"imageUrl"_s, logo.isEmpty() ? nonEmpty(c.avatarUrl) : logo },
        { u"code"_s, text(c.customerCode) },
        { u"archived"_s, c.isArchived },
        { u"peppolIdentity"_s, peppolIdentity(c) },
        { u"countryCode"_s, countryCode.toLower() },
        { u"countryName"_s, countryName },
        { u"email"_s, text(c.defaultEmail) },
        { u"phone"_s, text(c.defaultPhone) },
        { u"vatNumber"_s, text(c.companyIdentification) },
    };
}

QVariantMap CustomerShowPageState::infoTab(const Customer& c, const PartyDetail& detail, const std::optional<Language>& language)
{
    const QString email = nonEmpty(c.defaultEmail);
    const QString phone = nonEmpty(c.defaultPhone);
    const QString mobile = nonEmpty(c.mobile);
    const QString postalCity = QStringList { nonEmpty(c.postalCode), nonEmpty(c.city) }.join(u' ').trimmed();
    QStringList addressParts;
    if (!nonEmpty(c.address).isEmpty())
        addressParts.append(nonEmpty(c.address));
    if (!postalCity.isEmpty())
        addressParts.append(postalCity);

    QString countryCode;
    QString countryName;
    QString countryFallback;
    if (c.country) {
        countryCode = nonEmpty(c.country->isoCode);
        if (countryCode.isEmpty())
            countryCode = c.country->code;
        countryName = c.country->name;
        countryFallback = c.country->code;
    }

    QString languageText = u"-"_s;
    if (language)
        languageText = language->name;
    else if (c.languageId)
        languageText = zvTr(u"Langue #{languageId}"_s, { { u"languageId"_s, QString::number(*c.languageId) } });

    const QString exemption = nonEmpty(c.vatExemptionMention);
    const QString validatedAt = PartyShowFormats::date(c.peppol.validatedAt);
    QVariantList tags;
    for (const Tag& tag : Tag::ofRaw(c.raw))
        tags.append(QVariant::fromValue(tag));

    return {
        { u"email"_s, orDash(email) },
        { u"hasEmail"_s, !email.isEmpty() },
        { u"phone"_s, orDash(phone) },
        { u"hasPhone"_s, !phone.isEmpty() },
        { u"phoneCountry"_s, PartyShowFormats::phoneCountry(phone, countryFallback) },
        { u"mobile"_s, mobile },
        { u"showMobile"_s, !mobile.isEmpty() && mobile != phone },
        { u"address"_s, addressParts.isEmpty() ? u"-"_s : addressParts.join(u", "_s) },
        { u"hasCountry"_s, c.country.has_value() },
        { u"countryCode"_s, countryCode.toLower() },
        { u"countryName"_s, c.country ? countryName : u"-"_s },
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
        { u"createdAt"_s, PartyShowFormats::date(c.createdAt) },
        { u"tags"_s, tags },
        { u"peppolIdentity"_s, peppolIdentity(c) },
        { u"peppolValidated"_s, validatedAt.isEmpty() ? QString() : zvTr(u"Validé le {validatedAt}"_s, { { u"validatedAt"_s, validatedAt } }) },
        { u"turnover"_s, PartyShowFormats::money(detail.stats.totalSpent) },
        { u"unpaid"_s, PartyShowFormats::money(detail.stats.totalUnpaid) },
        { u"hasUnpaid"_s, detail.stats.totalUnpaid > 0 },
        { u"documentCount"_s, QString::number(detail.documents.size()) },
        { u"averageBasket"_s, PartyShowFormats::money(detail.stats.averageBasket) },
        { u"lastPurchase"_s, orDash(PartyShowFormats::date(detail.stats.lastPurchaseDate)) },
        { u"notifyEmail"_s, notifyOn(c.raw.value(u"notify_email"_s)) ? zvTr(u"Activées"_s) : zvTr(u"Désactivées"_s) },
        { u"notifySms"_s, notifyOn(c.raw.value(u"notify_sms"_s)) ? zvTr(u"Activées"_s) : zvTr(u"Désactivées"_s) },
        { u"birthdate"_s, orDash(PartyShowFormats::date(c.birthdate)) },
    };
}

QVariantMap CustomerShowPageState::info() const
{
    return m_customer ? infoTab(*m_customer, detail(), m_language) : QVariantMap();
}

QVariantList CustomerShowPageState::documents() const
{
    QVariantList out;
    for (const PartyDocument& document : detail().documents)
        out.append(QVariant::fromValue(document));
    return out;
}

QVariantMap CustomerShowPageState::series() const
{
    QVariantMap out;
    for (const auto& [key, amount] : detail().spendingSeries)
        out.insert(key, amount);
    return out;
}

QVariantList CustomerShowPageState::transactions() const
{
    QVariantList out;
    if (m_transactions) {
        for (const Transaction& transaction : *m_transactions)
            out.append(QVariant::fromValue(transaction));
    }
    return out;
}

QString CustomerShowPageState::editPath() const
{
    return u"/customers/"_s + QString::number(m_customer ? m_customer->id : m_id) + u"/edit"_s;
}

QString CustomerShowPageState::newInvoicePath() const
{
    return u"/documents/invoices/create?customer_id="_s + QString::number(m_customer ? m_customer->id : m_id);
}

QString CustomerShowPageState::newQuotePath() const
{
    return u"/documents/quotes/create?customer_id="_s + QString::number(m_customer ? m_customer->id : m_id);
}

// ---- loading ----

void CustomerShowPageState::expireSession()
{
    if (m_session)
        (void)m_session->expire();
}

void CustomerShowPageState::load()
{
    doLoad();
}

QCoro::Task<> CustomerShowPageState::doLoad()
{
    m_loading = true;
    m_error.reset();
    Q_EMIT loadStateChanged();
    Repositories* repositories = m_repositories;
    if (!repositories) {
        qCWarning(lcCustomerShow) << "the customer page has no repositories";
        co_return;
    }
    QPointer<CustomerShowPageState> self(this);
    const qint64 id = m_id;
    // Both requests leave together; the detail never fails the page.
    QCoro::Task<Customer> customerTask = repositories->customers.show(id);
    QCoro::Task<PartyDetail> detailTask = detailOrEmpty(repositories, id);
    std::optional<Customer> customer;
    std::exception_ptr failure;
    try {
        customer = co_await std::move(customerTask);
    } catch (...) {
        failure = std::current_exception();
    }
    PartyDetail detail = co_await std::move(detailTask);
    if (!self)
        co_return;
    if (failure) {
        bool unauthorized = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& error) {
            unauthorized = error.statusCode() == 401;
            m_error = error.statusCode() == 404 ? zvTr(u"Ce client n'existe plus."_s) : error.message();
        } catch (...) {
            m_error = connectionMessage();
        }
        if (unauthorized) {
            // The sign-in page takes over; the page itself changes nothing.
            m_error.reset();
            if (m_session)
                co_await m_session->expire();
            co_return;
        }
        m_loading = false;
        Q_EMIT loadStateChanged();
        Q_EMIT loaded();
        co_return;
    }
    m_customer = std::move(customer);
    m_detail = std::move(detail);
    m_loading = false;
    Q_EMIT customerChanged();
    Q_EMIT detailChanged();
    Q_EMIT infoChanged();
    Q_EMIT loadStateChanged();
    Q_EMIT loaded();
    if (m_customer->languageId)
        doLoadLanguage(*m_customer->languageId);
}

QCoro::Task<> CustomerShowPageState::doLoadLanguage(qint64 languageId)
{
    QPointer<CustomerShowPageState> self(this);
    Repositories* repositories = m_repositories;
    try {
        const QList<Language> languages = co_await repositories->reference.languages();
        if (!self)
            co_return;
        for (const Language& language : languages) {
            if (language.id == languageId) {
                m_language = language;
                Q_EMIT infoChanged();
                break;
            }
        }
    } catch (const std::exception&) {
        // The row then names the language by its id.
    }
    if (self)
        Q_EMIT languageLoaded();
}

void CustomerShowPageState::selectTab(int index)
{
    if (index < 0 || index > 3)
        return;
    if (index != m_tab) {
        m_tab = index;
        Q_EMIT tabChanged();
    }
    if (index == 2)
        loadTransactions();
}

void CustomerShowPageState::loadTransactions()
{
    if (m_transactions || !m_detail || !m_repositories)
        return;
    doLoadTransactions();
}

QCoro::Task<> CustomerShowPageState::doLoadTransactions()
{
    m_transactionsError.reset();
    Q_EMIT transactionsChanged();
    QPointer<CustomerShowPageState> self(this);
    Repositories* repositories = m_repositories;
    TransactionListOptions options;
    options.perPage = kTransactionsPerPage;
    options.extra = ApiQuery { { u"customer_id"_s, m_id } };
    try {
        const Paginated<Transaction> page = co_await repositories->transactions.list(options);
        if (!self)
            co_return;
        // Only the payments of the documents this page lists are the customer's.
        QSet<qint64> ids;
        QSet<QString> numbers;
        for (const PartyDocument& document : detail().documents) {
            ids.insert(document.id);
            if (!document.documentNumber.isEmpty())
                numbers.insert(document.documentNumber);
        }
        QList<Transaction> rows;
        for (const Transaction& transaction : page.items) {
            const bool byId = transaction.documentId && ids.contains(*transaction.documentId);
            const bool byNumber = transaction.documentNumber && numbers.contains(*transaction.documentNumber);
            if (byId || byNumber)
                rows.append(transaction);
        }
        m_transactions = std::move(rows);
        m_transactionsError.reset();
    } catch (const ApiException& error) {
        if (!self)
            co_return;
        m_transactionsError = error.message();
    } catch (const std::exception&) {
        if (!self)
            co_return;
        m_transactionsError = zvTr(u"Connexion impossible."_s);
    }
    Q_EMIT transactionsChanged();
}

// ---- actions ----

void CustomerShowPageState::verifyPeppol()
{
    if (m_verifying || !m_repositories)
        return;
    doVerifyPeppol();
}

QCoro::Task<> CustomerShowPageState::doVerifyPeppol()
{
    m_verifying = true;
    Q_EMIT verifyingChanged();
    QPointer<CustomerShowPageState> self(this);
    Repositories* repositories = m_repositories;
    try {
        Customer customer = co_await repositories->customers.verifyPeppol(m_id);
        if (!self)
            co_return;
        m_customer = std::move(customer);
        Q_EMIT customerChanged();
        Q_EMIT infoChanged();
        const QString identity = peppolIdentity(*m_customer);
        if (!identity.isEmpty())
            ZvToasts::instance()->show(zvTr(u"Identifiant Peppol : {id}"_s, { { u"id"_s, identity } }), ZvToasts::Success);
        else
            ZvToasts::instance()->show(zvTr(u"Aucun identifiant Peppol trouvé pour ce client."_s), ZvToasts::Warning);
    } catch (const ApiException& error) {
        if (self)
            ZvToasts::instance()->show(error.message(), ZvToasts::Error);
    } catch (const std::exception&) {
        if (self)
            ZvToasts::instance()->show(connectionMessage(), ZvToasts::Error);
    }
    if (!self)
        co_return;
    m_verifying = false;
    Q_EMIT verifyingChanged();
    Q_EMIT verified();
}

void CustomerShowPageState::deleteCustomer()
{
    if (!m_repositories)
        return;
    doDelete();
}

QCoro::Task<> CustomerShowPageState::doDelete()
{
    QPointer<CustomerShowPageState> self(this);
    Repositories* repositories = m_repositories;
    ZvConfirmOptions options;
    options.title = zvTr(u"Confirmation de suppression"_s);
    options.message = zvTr(u"Êtes-vous sûr de vouloir supprimer ce client ? Cette action est irréversible."_s);
    options.confirmLabel = zvTr(u"Supprimer"_s);
    options.cancelLabel = zvTr(u"Annuler"_s);
    options.danger = true;
    const std::optional<bool> answer = co_await showZvConfirm(options);
    if (!self)
        co_return;
    if (answer != std::optional<bool>(true)) {
        Q_EMIT deleteFinished(false);
        co_return;
    }
    try {
        (void)co_await repositories->customers.remove(m_id);
        if (!self)
            co_return;
        ZvToasts::instance()->show(zvTr(u"Client supprimé avec succès."_s), ZvToasts::Success);
        Q_EMIT deleteFinished(true);
        Q_EMIT navigateRequested(u"/customers"_s);
    } catch (const ApiException& error) {
        if (!self)
            co_return;
        if (error.statusCode() == 401)
            expireSession();
        else
            ZvToasts::instance()->show(error.message(), ZvToasts::Error);
        Q_EMIT deleteFinished(false);
    } catch (const std::exception&) {
        if (!self)
            co_return;
        ZvToasts::instance()->show(connectionMessage(), ZvToasts::Error);
        Q_EMIT deleteFinished(false);
    }
}
