#include "supplier_show_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/tag.h"
#include "data/repositories/repositories.h"
#include "features/customers/customer_show_state.h"
#include "features/customers/shared/party_show/party_show_formats.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QLoggingCategory>
#include <QSet>
#include <QStringList>

#include <exception>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSupplierShow, "orvantis.suppliers.show", QtWarningMsg)

namespace {
namespace SupplierShow {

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

QString connectionMessage()
{
    return zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
}

QString undefinedChoice()
{
    return zvTr(u"— Non défini —"_s);
}

/** The supplier's detail block, or the empty one when it cannot be read (never fails). */
QCoro::Task<PartyDetail> detailOrEmpty(Repositories* repositories, qint64 id)
{
    try {
        co_return co_await repositories->suppliers.detail(id);
    } catch (const std::exception& error) {
        qCInfo(lcSupplierShow) << "the supplier's detail could not be read:" << error.what();
    }
    co_return emptyPartyDetail();
}

} // namespace SupplierShow
} // namespace

SupplierShowPageState::SupplierShowPageState(QObject* parent)
    : QObject(parent)
{
}

SupplierShowPageState::~SupplierShowPageState() = default;

void SupplierShowPageState::setRepositoriesHolder(RepositoriesHolder* holder)
{
    if (holder == m_repositoriesHolder)
        return;
    m_repositoriesHolder = holder;
    m_repositories = holder ? &holder->repositories() : nullptr;
    Q_EMIT repositoriesChanged();
}

void SupplierShowPageState::setRepositories(Repositories* repositories)
{
    m_repositories = repositories;
}

void SupplierShowPageState::setSession(AppSession* session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT sessionChanged();
}

void SupplierShowPageState::setSupplierId(qint64 id)
{
    if (id == m_id)
        return;
    m_id = id;
    Q_EMIT supplierIdChanged();
}

QVariant SupplierShowPageState::supplierValue() const
{
    return m_supplier ? QVariant::fromValue(*m_supplier) : QVariant();
}

void SupplierShowPageState::componentComplete()
{
    start();
}

void SupplierShowPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

// ---- what the page shows ----

const PartyDetail& SupplierShowPageState::detail() const
{
    return m_detail ? *m_detail : emptyPartyDetail();
}

QString SupplierShowPageState::peppolIdentity(const Supplier& supplier)
{
    const QString scheme = SupplierShow::text(supplier.peppolScheme);
    const QString identifier = SupplierShow::text(supplier.peppolIdentifier);
    if (scheme.isEmpty() || identifier.isEmpty())
        return {};
    return scheme + u':' + identifier;
}

QString SupplierShowPageState::websiteUrl(const QString& website)
{
    const QString trimmed = website.trimmed();
    return trimmed.startsWith(u"http"_s) ? trimmed : u"https://"_s + trimmed;
}

QVariantMap SupplierShowPageState::header() const
{
    if (!m_supplier)
        return {};
    using SupplierShow::nonEmpty;
    using SupplierShow::text;
    const Supplier& s = *m_supplier;
    QString countryCode;
    QString countryName;
    if (s.country) {
        countryCode = nonEmpty(s.country->isoCode);
        if (countryCode.isEmpty())
            countryCode = s.country->code;
        countryName = s.country->name;
    }
    const QString logo = nonEmpty(s.displayLogo);
    return {
        { u"name"_s, s.displayName },
        { u"imageUrl"_s, logo.isEmpty() ? nonEmpty(s.displayIcon) : logo },
        { u"code"_s, text(s.supplierCode) },
        { u"archived"_s, s.isArchived },
        { u"peppolIdentity"_s, peppolIdentity(s) },
        { u"countryCode"_s, countryCode.toLower() },
        { u"countryName"_s, countryName },
        { u"email"_s, text(s.email) },
        { u"phone"_s, text(s.phone) },
        { u"vatNumber"_s, text(s.vatNumber) },
        { u"website"_s, nonEmpty(s.website) },
    };
}

QVariantMap SupplierShowPageState::infoTab(
    const Supplier& s, const PartyDetail& detail, const std::optional<PaymentType>& paymentType, const std::optional<PurchaseCategory>& purchaseCategory)
{
    using namespace SupplierShow;
    const QString email = nonEmpty(s.email);
    const QString phone = nonEmpty(s.phone);
    const QString website = nonEmpty(s.website);
    const QString postalCity = QStringList { nonEmpty(s.postalCode), nonEmpty(s.city) }.join(u' ').trimmed();
    QStringList addressParts;
    if (!nonEmpty(s.address).isEmpty())
        addressParts.append(nonEmpty(s.address));
    if (!postalCity.isEmpty())
        addressParts.append(postalCity);

    QString countryCode;
    QString countryFallback;
    if (s.country) {
        countryCode = nonEmpty(s.country->isoCode);
        if (countryCode.isEmpty())
            countryCode = s.country->code;
        countryFallback = s.country->code;
    }
    const auto choice = [](const auto& found, const std::optional<qint64>& id) {
        if (found)
            return found->name;
        return id ? u"#"_s + QString::number(*id) : undefinedChoice();
    };
    QVariantList tags;
    for (const Tag& tag : Tag::ofRaw(s.raw))
        tags.append(QVariant::fromValue(tag));
    const QString identity = peppolIdentity(s);
    return {
        { u"name"_s, orDash(s.company) },
        { u"vatNumber"_s, orDash(text(s.vatNumber)) },
        { u"supplierCode"_s, orDash(text(s.supplierCode)) },
        { u"iban"_s, orDash(text(s.iban)) },
        { u"bic"_s, orDash(text(s.bic)) },
        { u"website"_s, orDash(website) },
        { u"hasWebsite"_s, !website.isEmpty() },
        { u"createdAt"_s, PartyShowFormats::date(s.createdAt) },
        { u"contact"_s, orDash(text(s.contactPersonne)) },
        { u"email"_s, orDash(email) },
        { u"hasEmail"_s, !email.isEmpty() },
        { u"phone"_s, orDash(phone) },
        { u"hasPhone"_s, !phone.isEmpty() },
        { u"phoneCountry"_s, PartyShowFormats::phoneCountry(phone, countryFallback) },
        { u"address"_s, addressParts.isEmpty() ? u"-"_s : addressParts.join(u", "_s) },
        { u"hasCountry"_s, s.country.has_value() },
        { u"countryCode"_s, countryCode.toLower() },
        { u"countryName"_s, s.country ? s.country->name : u"-"_s },
        { u"tags"_s, tags },
        { u"peppolIdentity"_s, identity },
        { u"reception"_s, s.peppolEnabled ? zvTr(u"Activée"_s) : zvTr(u"Désactivée"_s) },
        { u"validatedAt"_s, PartyShowFormats::date(s.peppolValidatedAt) },
        { u"paymentType"_s, choice(paymentType, s.defaultPaymentTypeId) },
        { u"purchaseCategory"_s, choice(purchaseCategory, s.defaultPurchaseCategoryId) },
        { u"bankAccount"_s, s.defaultBankAccountId ? u"#"_s + QString::number(*s.defaultBankAccountId) : undefinedChoice() },
        { u"totalSpent"_s, PartyShowFormats::money(detail.stats.totalSpent) },
        { u"unpaid"_s, PartyShowFormats::money(detail.stats.totalUnpaid) },
        { u"hasUnpaid"_s, detail.stats.totalUnpaid > 0 },
        { u"documentCount"_s, QString::number(detail.documents.size()) },
        { u"lastPurchase"_s, orDash(PartyShowFormats::date(detail.stats.lastPurchaseDate)) },
    };
}

QVariantMap SupplierShowPageState::info() const
{
    return m_supplier ? infoTab(*m_supplier, detail(), m_paymentType, m_purchaseCategory) : QVariantMap();
}

QVariantList SupplierShowPageState::documents() const
{
    QVariantList out;
    for (const PartyDocument& document : detail().documents)
        out.append(QVariant::fromValue(document));
    return out;
}

QVariantMap SupplierShowPageState::series() const
{
    QVariantMap out;
    for (const auto& [key, amount] : detail().spendingSeries)
        out.insert(key, amount);
    return out;
}

QVariantList SupplierShowPageState::transactions() const
{
    QVariantList out;
    if (m_transactions) {
        for (const Transaction& transaction : *m_transactions)
            out.append(QVariant::fromValue(transaction));
    }
    return out;
}

QString SupplierShowPageState::editPath() const
{
    return u"/suppliers/"_s + QString::number(m_id) + u"/edit"_s;
}

QString SupplierShowPageState::newPurchasePath() const
{
    return u"/documents/purchases/create?supplier_id="_s + QString::number(m_id);
}

// ---- loading ----

void SupplierShowPageState::load()
{
    doLoad();
}

QCoro::Task<> SupplierShowPageState::doLoad()
{
    m_loading = true;
    m_error.reset();
    Q_EMIT loadStateChanged();
    Repositories* repositories = m_repositories;
    if (!repositories) {
        qCWarning(lcSupplierShow) << "the supplier page has no repositories";
        co_return;
    }
    QPointer<SupplierShowPageState> self(this);
    const qint64 id = m_id;
    // Both requests leave together; the detail never fails the page.
    QCoro::Task<Supplier> supplierTask = repositories->suppliers.show(id);
    QCoro::Task<PartyDetail> detailTask = SupplierShow::detailOrEmpty(repositories, id);
    std::optional<Supplier> supplier;
    std::exception_ptr failure;
    try {
        supplier = co_await std::move(supplierTask);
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
            m_error = error.statusCode() == 404 ? zvTr(u"Ce fournisseur n'existe plus."_s) : error.message();
        } catch (...) {
            m_error = SupplierShow::connectionMessage();
        }
        if (unauthorized) {
            // The sign-in page takes over; the page keeps its skeleton.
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
    m_supplier = std::move(supplier);
    m_detail = std::move(detail);
    m_loading = false;
    Q_EMIT supplierChanged();
    Q_EMIT detailChanged();
    Q_EMIT infoChanged();
    Q_EMIT loadStateChanged();
    Q_EMIT loaded();
    if (m_supplier->defaultPaymentTypeId)
        doLoadPaymentType(*m_supplier->defaultPaymentTypeId);
    if (m_supplier->defaultPurchaseCategoryId)
        doLoadPurchaseCategory(*m_supplier->defaultPurchaseCategoryId);
}

QCoro::Task<> SupplierShowPageState::doLoadPaymentType(qint64 id)
{
    QPointer<SupplierShowPageState> self(this);
    try {
        const QList<PaymentType> types = co_await m_repositories->reference.paymentTypes();
        if (!self)
            co_return;
        for (const PaymentType& type : types) {
            if (type.id == id) {
                m_paymentType = type;
                Q_EMIT infoChanged();
                break;
            }
        }
    } catch (const std::exception&) {
        // The row then names the type by its id.
    }
}

QCoro::Task<> SupplierShowPageState::doLoadPurchaseCategory(qint64 id)
{
    QPointer<SupplierShowPageState> self(this);
    try {
        const QList<PurchaseCategory> categories = co_await m_repositories->products.purchaseCategoriesDropdown();
        if (!self)
            co_return;
        for (const PurchaseCategory& category : categories) {
            if (category.id == id) {
                m_purchaseCategory = category;
                Q_EMIT infoChanged();
                break;
            }
        }
    } catch (const std::exception&) {
        // The row then names the category by its id.
    }
}

void SupplierShowPageState::selectTab(int index)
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

void SupplierShowPageState::loadTransactions()
{
    if (m_transactions || !m_detail || !m_repositories)
        return;
    doLoadTransactions();
}

QCoro::Task<> SupplierShowPageState::doLoadTransactions()
{
    m_transactionsError.reset();
    Q_EMIT transactionsChanged();
    QPointer<SupplierShowPageState> self(this);
    Repositories* repositories = m_repositories;
    TransactionListOptions options;
    options.perPage = SupplierShow::kTransactionsPerPage;
    options.extra = ApiQuery { { u"supplier_id"_s, m_id } };
    try {
        const Paginated<Transaction> page = co_await repositories->transactions.list(options);
        if (!self)
            co_return;
        // Only the payments of the documents this page lists are the supplier's.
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

// ---- deletion ----

void SupplierShowPageState::deleteSupplier()
{
    if (m_repositories)
        deleteTask();
}

QCoro::Task<> SupplierShowPageState::deleteTask()
{
    QPointer<SupplierShowPageState> self(this);
    Repositories* repositories = m_repositories;
    ZvConfirmOptions options;
    options.title = zvTr(u"Confirmer la suppression"_s);
    options.message = zvTr(u"Êtes-vous sûr de vouloir supprimer ce fournisseur ?"_s);
    options.confirmLabel = zvTr(u"Supprimer"_s);
    options.cancelLabel = zvTr(u"Annuler"_s);
    options.danger = true;
    const std::optional<bool> answer = co_await showZvConfirm(options);
    if (!self || answer != std::optional<bool>(true))
        co_return;
    try {
        const ApiAck ack = co_await repositories->suppliers.remove(m_id);
        if (!self)
            co_return;
        // A refusal in a 200 answer (a supplier that documents name) is not a deletion.
        if (!ack.success)
            throw ApiException(200, ack.message);
        ZvToasts::instance()->show(zvTr(u"Fournisseur supprimé avec succès."_s), ZvToasts::Success);
        Q_EMIT navigateRequested(u"/suppliers"_s);
    } catch (const ApiException& error) {
        if (!self)
            co_return;
        if (error.statusCode() == 401) {
            if (m_session)
                (void)m_session->expire();
        } else {
            ZvToasts::instance()->show(error.message(), ZvToasts::Error);
        }
    } catch (const std::exception&) {
        // Nothing is said; the page stays.
    }
}
