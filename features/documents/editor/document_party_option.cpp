/*
 * Condenses full customer and supplier records into the light option used by the party picker and
 * the document form. Typed fields come first, with the raw JSON as a fallback for several of them,
 * and the picker's second line and search text are derived from the result on demand.
 */
#include "features/documents/editor/document_party_option.h"

#include "core/json_values.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Missing, null and empty values all become "no value", so callers have a single case to handle.
std::optional<QString> partyRawText(const QJsonObject& raw, const QString& key)
{
    const QJsonValue value = raw.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const QString text = asText(value);
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Takes the candidates in order of preference and recurses on the rest: ("", none, "a.png") gives
// "a.png". The result is either a non-empty text or no value, never an empty text.
template <typename... Rest> std::optional<QString> partyFirstNonEmpty(std::optional<QString> first, Rest... rest)
{
    if (first && !first->isEmpty())
        return first;
    if constexpr (sizeof...(rest) > 0)
        return partyFirstNonEmpty(rest...);
    else
        return std::nullopt;
}

} // namespace

PartyOption PartyOption::fromCustomer(const Customer& customer)
{
    PartyOption option;
    option.id = customer.id;
    option.label = customer.displayName;
    if (option.label.isEmpty()) {
        // The person's name is used when no company is set. The trim removes the joining space if
        // one half is missing.
        if (customer.company)
            option.label = *customer.company;
        else
            option.label = QString(customer.firstName.value_or(QString()) + u' ' + customer.lastName.value_or(QString())).trimmed();
    }
    option.email = partyFirstNonEmpty(customer.defaultEmail, partyRawText(customer.raw, u"email"_s));
    option.vatNumber = partyFirstNonEmpty(customer.companyIdentification, partyRawText(customer.raw, u"vat_number"_s));
    option.city = customer.city;
    // The nested Peppol record is consulted when the direct field is unset.
    option.peppolIdentifier = customer.peppolIdentifier ? customer.peppolIdentifier : customer.peppol.identifier;
    option.vatReasonId = customer.vatReasonId;
    option.vatExemptionArticleId = customer.vatExemptionArticleId;
    option.vatExemptionMention = customer.vatExemptionMention;
    // The order is the preference: for customers the icon comes ahead of the logos, whereas for
    // suppliers the logo leads and the icon comes last.
    option.avatarUrl = partyFirstNonEmpty(customer.avatarUrl, partyRawText(customer.raw, u"display_icon"_s), customer.resolvedLogo,
        partyRawText(customer.raw, u"display_logo"_s), partyRawText(customer.raw, u"profile_image"_s));
    option.shopId = customer.shopId;
    option.languageId = customer.languageId;
    return option;
}

PartyOption PartyOption::fromSupplier(const Supplier& supplier)
{
    // VAT reason, exemption and language are not filled for a supplier and stay empty; the
    // purchase category is the field that suppliers add.
    PartyOption option;
    option.id = supplier.id;
    option.label = supplier.displayName;
    if (option.label.isEmpty())
        option.label = supplier.company.isEmpty() ? asText(supplier.raw.value(u"name"_s)) : supplier.company;
    option.email = supplier.email;
    option.vatNumber = partyFirstNonEmpty(supplier.vatNumber, partyRawText(supplier.raw, u"company_identification"_s));
    option.city = supplier.city;
    option.peppolIdentifier = supplier.peppolIdentifier;
    option.avatarUrl = partyFirstNonEmpty(supplier.displayLogo, partyRawText(supplier.raw, u"profile_image"_s), supplier.displayIcon);
    option.shopId = supplier.shopId;
    option.defaultPurchaseCategoryId = supplier.defaultPurchaseCategoryId;
    return option;
}

QString PartyOption::subtitle() const
{
    QStringList parts;
    for (const std::optional<QString>& value : { vatNumber, email, city }) {
        // With "BE0123456789", no e-mail and "Namur" the result is "BE0123456789 · Namur"; once an
        // e-mail is present, the limit of two leaves the city out.
        if (value && !value->isEmpty() && parts.size() < 2)
            parts.append(*value);
    }
    return parts.join(u" · "_s);
}

QString PartyOption::searchText() const
{
    // Missing values keep their separators, so "ACME" with just the city "Namur" gives three
    // spaces between the two words.
    return QStringList { label, vatNumber.value_or(QString()), email.value_or(QString()), city.value_or(QString()) }.join(u' ');
}

#include "moc_document_party_option.cpp"
