/*
 * Fetches the reference lists of the document editor into one bundle and answers lookups on them
 * by scanning in list order. The load starts its requests together, turns each failure into an
 * empty value and awaits them one by one before it looks at the shared 401 flag. Then normalise
 * puts the lists into the state that the default lookups count on, so a bundle filled by other
 * means needs that call too. Parties found later by a search can be merged into the same bundle.
 */
#include "features/documents/editor/document_form_refs.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/** Awaits a reference request; any failure gives nothing. An expired session (401) is noted so that the load reports
 *  it once every request has ended: the session then ends even where no document is read. */
template <typename T> QCoro::Task<std::optional<T>> refsRead(QCoro::Task<T> task, std::shared_ptr<bool> unauthorized)
{
    try {
        co_return co_await std::move(task);
    } catch (const ApiException& failure) {
        // The flag is held through a shared_ptr taken by value, so it lives as long as any request
        // that may still write to it. Other failures leave no trace but the missing value.
        if (failure.statusCode() == 401)
            *unauthorized = true;
    } catch (...) {
    }
    co_return std::nullopt;
}

/** refsRead, a failure giving the empty value of its kind. */
template <typename T> QCoro::Task<T> refsOrEmpty(QCoro::Task<T> task, std::shared_ptr<bool> unauthorized)
{
    std::optional<T> read = co_await refsRead(std::move(task), std::move(unauthorized));
    co_return read ? std::move(*read) : T {};
}

bool inactive(const ShopBankAccount& account)
{
    return !account.isActive;
}

// Gives the choice in load a second branch of the same task type, without sending a request.
QCoro::Task<QList<PaymentType>> refsNoPaymentTypes()
{
    co_return QList<PaymentType> {};
}

// The coroutine keeps only a reference, so the repositories must outlive the task. The same holds
// for the two helpers below.
QCoro::Task<QList<DocumentSetting>> refsSettingsOf(Repositories& repositories)
{
    const DocumentSettingsBundle bundle = co_await repositories.settings.documentSettings();
    co_return bundle.settings;
}

QCoro::Task<QList<Product>> refsFirstProducts(Repositories& repositories)
{
    const Paginated<Product> page = co_await repositories.products.list({ .perPage = DocumentFormRefs::kFirstPage });
    co_return page.items;
}

// Turns suppliers or customers into one option type, so that the editor handles both alike. Only
// one page is read: rows beyond perPage are not fetched. The search text is taken by value because
// the coroutine may outlive the caller's string.
QCoro::Task<QList<PartyOption>> refsPartiesOf(Repositories& repositories, bool supplier, std::optional<QString> search, qint64 perPage)
{
    QList<PartyOption> out;
    if (supplier) {
        const Paginated<Supplier> page = co_await repositories.suppliers.list({ .perPage = perPage, .search = search });
        for (const Supplier& row : page.items)
            out.append(PartyOption::fromSupplier(row));
    } else {
        // The fields stand in another order than in the supplier request because designated
        // initialisers must follow the order of declaration.
        const Paginated<Customer> page = co_await repositories.customers.list({ .search = search, .perPage = perPage });
        for (const Customer& row : page.items)
            out.append(PartyOption::fromCustomer(row));
    }
    co_return out;
}

} // namespace

QCoro::Task<DocumentFormRefs> DocumentFormRefs::load(Repositories& repositories, DocumentTypeMeta type)
{
    // Decides two things below: whether payment types are requested, and whether the parties are
    // suppliers or customers.
    const bool purchase = type.slug() == "purchases"_L1;
    const auto unauthorized = std::make_shared<bool>(false);
    // Tasks start on creation: all fourteen are in flight before the first is awaited.
    auto taxes = refsOrEmpty(repositories.reference.taxes(), unauthorized);
    auto reasons = refsOrEmpty(repositories.reference.vatReasons(), unauthorized);
    auto articles = refsOrEmpty(repositories.reference.vatExemptionArticles(), unauthorized);
    auto attributes = refsOrEmpty(repositories.documents.lineAttributes(), unauthorized);
    auto templates = refsOrEmpty(repositories.documents.templates(), unauthorized);
    auto settings = refsOrEmpty(refsSettingsOf(repositories), unauthorized);
    // Uses refsRead rather than refsOrEmpty, because an empty list alone could not tell a failed
    // read from a shop without accounts.
    auto accounts = refsRead(repositories.settings.bankAccounts(), unauthorized);
    auto languages = refsOrEmpty(repositories.reference.languages(), unauthorized);
    auto countries = refsOrEmpty(repositories.reference.countries(), unauthorized);
    auto paymentTypes = purchase ? refsOrEmpty(repositories.reference.paymentTypes(), unauthorized) : refsNoPaymentTypes();
    auto categories = refsOrEmpty(repositories.products.purchaseCategoriesDropdown(), unauthorized);
    auto products = refsOrEmpty(refsFirstProducts(repositories), unauthorized);
    auto parties = refsOrEmpty(refsPartiesOf(repositories, purchase, std::nullopt, kFirstPage), unauthorized);
    auto types = refsOrEmpty(repositories.reference.documentTypes(), unauthorized);

    DocumentFormRefs refs;
    // The order of these awaits does not affect the result, as the requests are already running.
    // Each must come before the 401 test, since the flag is final only once they have all ended.
    refs.taxes = co_await std::move(taxes);
    refs.vatReasons = co_await std::move(reasons);
    refs.articles = co_await std::move(articles);
    refs.lineAttributes = co_await std::move(attributes);
    refs.templates = co_await std::move(templates);
    refs.documentSettings = co_await std::move(settings);
    std::optional<QList<ShopBankAccount>> readAccounts = co_await std::move(accounts);
    // A failed read gives false with an empty list; a shop that has no accounts gives true with an
    // empty list.
    refs.bankAccountsRead = readAccounts.has_value();
    refs.bankAccounts = readAccounts.value_or(QList<ShopBankAccount> {});
    refs.languages = co_await std::move(languages);
    refs.countries = co_await std::move(countries);
    refs.paymentTypes = co_await std::move(paymentTypes);
    refs.purchaseCategories = co_await std::move(categories);
    refs.products = co_await std::move(products);
    refs.parties = co_await std::move(parties);
    refs.documentTypes = co_await std::move(types);
    // A single 401 discards the whole bundle, even if the other lists arrived.
    if (*unauthorized)
        throw ApiException(401, zvTr(u"Votre session a expiré."_s));
    refs.normalise();
    co_return refs;
}

QCoro::Task<QList<PartyOption>> DocumentFormRefs::searchParties(Repositories& repositories, bool supplier, QString text)
{
    const QString search = text.trimmed();
    // Text made only of spaces sends no request; an empty search would not narrow the list.
    if (search.isEmpty())
        co_return QList<PartyOption> {};
    co_return co_await refsPartiesOf(repositories, supplier, search, kSearchPage);
}

QCoro::Task<QList<ShopBankAccount>> DocumentFormRefs::activeBankAccounts(Repositories& repositories)
{
    // Not wrapped in refsRead, so the caller sees the failure. The filter matches the one in
    // normalise.
    QList<ShopBankAccount> accounts = co_await repositories.settings.bankAccounts();
    accounts.removeIf(inactive);
    co_return accounts;
}

void DocumentFormRefs::normalise()
{
    // Equal rates keep the order they arrived in. defaultTaxRate relies on this sorting to find
    // the highest rate at the end.
    std::stable_sort(taxes.begin(), taxes.end(), [](const Tax& a, const Tax& b) { return a.rate < b.rate; });
    bankAccounts.removeIf(inactive);
    // Cleared first so that a repeated call does not keep an earlier choice. The loop runs to the
    // end, so the last selected template wins: with 4 and then 9 selected, the result is 9.
    defaultTemplateId.reset();
    for (const DocumentTemplate& item : std::as_const(templates)) {
        if (item.isSelected)
            defaultTemplateId = item.id;
    }
}

std::optional<DocumentSetting> DocumentFormRefs::settingFor(std::optional<qint64> documentTypeId) const
{
    for (const DocumentSetting& setting : documentSettings) {
        if (setting.documentTypeId == documentTypeId)
            return setting;
    }
    return std::nullopt;
}

std::optional<VatReason> DocumentFormRefs::normalVatReason() const
{
    for (const VatReason& reason : vatReasons) {
        // Either condition is enough and the first match in list order wins, so an earlier reason
        // with taxIncluded comes before a later "vat_applicable".
        if (reason.code == "vat_applicable"_L1 || reason.taxIncluded)
            return reason;
    }
    return std::nullopt;
}

double DocumentFormRefs::defaultTaxRate() const
{
    for (const Tax& tax : taxes) {
        if (tax.isDefault)
            return tax.rate;
    }
    // Reached when no rate is marked as default. Sorted rates of 6, 12 and 21 give 21 as the last
    // one; 21.0 also stands in when the list is empty, for instance after a failed request.
    return taxes.isEmpty() ? 21.0 : taxes.last().rate;
}

std::optional<VatReason> DocumentFormRefs::vatReason(std::optional<qint64> id) const
{
    if (id) {
        for (const VatReason& reason : vatReasons) {
            if (reason.id == *id)
                return reason;
        }
    }
    return std::nullopt;
}

std::optional<VatExemptionArticle> DocumentFormRefs::article(std::optional<qint64> id) const
{
    if (id) {
        for (const VatExemptionArticle& item : articles) {
            if (item.id == *id)
                return item;
        }
    }
    return std::nullopt;
}

std::optional<PartyOption> DocumentFormRefs::party(std::optional<qint64> id) const
{
    if (id) {
        for (const PartyOption& option : parties) {
            if (option.id == *id)
                return option;
        }
    }
    return std::nullopt;
}

QList<VatExemptionArticle> DocumentFormRefs::articlesFor(std::optional<QString> regimeCode) const
{
    // No regime means no filter.
    if (!regimeCode)
        return articles;
    QList<VatExemptionArticle> out;
    for (const VatExemptionArticle& item : articles) {
        if (item.regime == regimeCode)
            out.append(item);
    }
    // A regime that matches no article gives the full list instead of an empty one, so a choice
    // remains as long as any articles were loaded.
    return out.isEmpty() ? articles : out;
}

bool DocumentFormRefs::mergeParties(const QList<PartyOption>& found)
{
    bool added = false;
    for (const PartyOption& option : found) {
        // The lookup also sees options appended earlier in this loop, so duplicates within found
        // are dropped too: an unlisted id 7 given twice is added once. An option already listed
        // stays as it is and is not refreshed.
        if (!party(option.id)) {
            parties.append(option);
            added = true;
        }
    }
    return added;
}
