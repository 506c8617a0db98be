/*
 * Turns a loaded supplier into the texts its page shows and resolves the names of its default
 * payment type and purchase category. The base class stores the record through setRecord;
 * recordLoaded then starts up to two look-ups, each of which fills its own optional member and
 * emits infoChanged so that the view reads info again. Until a look-up has succeeded, the tab
 * shows the entry's id instead of its name. header and info return an empty map while no supplier
 * is held.
 */
#include "supplier_show_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_show/party_show_formats.h"

#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

namespace {
namespace SupplierShow {

// A function and not a constant, so the translation is looked up at each call and not once at
// start-up.
QString undefinedChoice()
{
    return zvTr(u"— Non défini —"_s);
}

} // namespace SupplierShow
} // namespace

SupplierShowPageState::SupplierShowPageState(QObject* parent)
    : PartyShowState(parent)
{
    // supplierChanged is the notify signal of hasSupplier and supplier. Without this link,
    // bindings on them would not hear that the base has a new record.
    connect(this, &PartyShowState::recordChanged, this, &SupplierShowPageState::supplierChanged);
}

SupplierShowPageState::~SupplierShowPageState() = default;

// ---- what the page shows ----

QString SupplierShowPageState::peppolIdentity(const Supplier& supplier)
{
    const QString scheme = text(supplier.peppolScheme);
    const QString identifier = text(supplier.peppolIdentifier);
    // Both parts are needed: a scheme "0208" without an identifier gives an empty text, not
    // "0208:".
    if (scheme.isEmpty() || identifier.isEmpty())
        return {};
    return scheme + u':' + identifier;
}

QString SupplierShowPageState::websiteUrl(const QString& website)
{
    // Trimmed before the prefix test, so a leading space cannot hide an "http" that is already
    // there.
    const QString trimmed = website.trimmed();
    return trimmed.startsWith(u"http"_s) ? trimmed : u"https://"_s + trimmed;
}

QVariantMap SupplierShowPageState::header() const
{
    if (!m_supplier)
        return {};
    const Supplier& s = *m_supplier;
    // The braces fill the input by position, and several neighbours are texts, so swapping two of
    // them would still compile and show the wrong value.
    QVariantMap rows = headerRows({ s.displayName, nonEmpty(s.displayLogo), nonEmpty(s.displayIcon), text(s.supplierCode), s.isArchived, peppolIdentity(s),
        s.country, text(s.email), text(s.phone), text(s.vatNumber) });
    rows.insert(u"website"_s, nonEmpty(s.website));
    return rows;
}

QVariantMap SupplierShowPageState::infoTab(
    const Supplier& s, const PartyDetail& detail, const std::optional<PaymentType>& paymentType, const std::optional<PurchaseCategory>& purchaseCategory)
{
    using SupplierShow::undefinedChoice;
    // The rows shared with other parties come first. The insert below replaces a value whose key
    // is already present, so a key set in both places keeps the supplier's text.
    QVariantMap rows
        = infoRows({ nonEmpty(s.email), nonEmpty(s.phone), s.address, s.postalCode, s.city, s.country, s.createdAt, peppolIdentity(s), s.raw }, detail);

    const QString website = nonEmpty(s.website);
    // Picks the best text available: with id 7 and the entry found, its name; with id 7 and no
    // entry, "#7"; without an id, the undefined text. Both returns must have the same type, as the
    // lambda's return type is deduced.
    const auto choice = [](const auto& found, const std::optional<qint64>& id) {
        if (found)
            return found->name;
        return id ? u"#"_s + QString::number(*id) : undefinedChoice();
    };
    rows.insert({
        { u"name"_s, orDash(s.company) },
        { u"vatNumber"_s, orDash(text(s.vatNumber)) },
        { u"supplierCode"_s, orDash(text(s.supplierCode)) },
        { u"iban"_s, orDash(text(s.iban)) },
        { u"bic"_s, orDash(text(s.bic)) },
        { u"website"_s, orDash(website) },
        { u"hasWebsite"_s, !website.isEmpty() },
        { u"contact"_s, orDash(text(s.contactPersonne)) },
        { u"reception"_s, s.peppolEnabled ? zvTr(u"Activée"_s) : zvTr(u"Désactivée"_s) },
        { u"validatedAt"_s, PartyShowFormats::date(s.peppolValidatedAt) },
        { u"paymentType"_s, choice(paymentType, s.defaultPaymentTypeId) },
        { u"purchaseCategory"_s, choice(purchaseCategory, s.defaultPurchaseCategoryId) },
        { u"bankAccount"_s, s.defaultBankAccountId ? u"#"_s + QString::number(*s.defaultBankAccountId) : undefinedChoice() },
        { u"totalSpent"_s, PartyShowFormats::money(detail.stats.totalSpent) },
    });
    return rows;
}

QVariantMap SupplierShowPageState::info() const
{
    // The static infoTab works only from its arguments; this method feeds it the current members,
    // so a look-up that ends later shows at the next read.
    return m_supplier ? withDetailRead(infoTab(*m_supplier, detail(), m_paymentType, m_purchaseCategory)) : QVariantMap();
}

// ---- loading ----

SupplierShowPageState::Calls SupplierShowPageState::calls(Repositories& repositories) const
{
    return callsOf(repositories.suppliers);
}

SupplierShowPageState::Kind SupplierShowPageState::kind() const
{
    return { zvTr(u"Ce fournisseur n'existe plus."_s), u"supplier_id"_s, u"/suppliers"_s, u"Confirmer la suppression"_s,
        u"Êtes-vous sûr de vouloir supprimer ce fournisseur ?"_s, zvTr(u"Fournisseur supprimé avec succès."_s) };
}

// The parameters are taken by value because the coroutine can outlive the call that started it.
// The member pointer lets one body serve both fields.
template <typename T>
QCoro::Task<> SupplierShowPageState::lookUp(QCoro::Task<QList<T>> request, qint64 id, std::optional<T> SupplierShowPageState::*slot, QString name)
{
    // Not read: the row names the entry by the record's id.
    const std::optional<QList<T>> entries = co_await read(std::move(request), QString(), { .name = name });
    // A failed read counts as an empty list, so the loop does nothing and the slot stays as it
    // was.
    for (const T& entry : entries.value_or(QList<T> {})) {
        if (entry.id == id) {
            // Stored before the signal, since a view that reads info on infoChanged must already
            // find the name.
            this->*slot = entry;
            Q_EMIT infoChanged();
            break;
        }
    }
}

void SupplierShowPageState::recordLoaded()
{
    // m_supplier is dereferenced without a test, so this may run only after setRecord has stored a
    // supplier. Neither look-up is awaited: they run independently, and one failing does not hold
    // back the other.
    if (m_supplier->defaultPaymentTypeId)
        lookUp(repositories()->reference.paymentTypes(), *m_supplier->defaultPaymentTypeId, &SupplierShowPageState::m_paymentType, u"paymentType"_s);
    if (m_supplier->defaultPurchaseCategoryId)
        lookUp(repositories()->products.purchaseCategoriesDropdown(), *m_supplier->defaultPurchaseCategoryId, &SupplierShowPageState::m_purchaseCategory,
            u"purchaseCategory"_s);
}

#include "moc_supplier_show_state.cpp"
