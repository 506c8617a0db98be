/*
 * Reads the supporting documents feed and its parts: documents with their linked bank
 * transactions, current accounts, pending assignments, figures and paging.
 * SupportingFeed::fromJson is the widest entry point and hands each section to the reader of its
 * row type. Many fields have several possible sources, tried in a fixed order from the row's own
 * key to nested objects. Display labels are computed on request rather than stored, and a label
 * sent with the document takes precedence over the built-in one.
 */
#include "data/models/supporting_document.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {
/** The value under the key when it is present and not null, else the fallback. */
QJsonValue presentOr(const QJsonValue& value, const QJsonValue& fallback)
{
    // Only null and undefined give way to the fallback; 0, false and "" count as present. The
    // fallback may itself be null or undefined and is then passed on as it is.
    return value.isNull() || value.isUndefined() ? fallback : value;
}
}

QString supportingCategoryLabel(const std::optional<QString>& category)
{
    // An unset category becomes an empty key, matches no branch and ends at "Autre", as do "other"
    // and unknown keys. The comparison is case-sensitive.
    const QString key = category.value_or(QString());
    if (key == "social_contribution"_L1)
        return zvTr(u"Cotisations sociales"_s);
    if (key == "vat_special"_L1)
        return zvTr(u"Compte spécial TVA"_s);
    if (key == "fine"_L1)
        return zvTr(u"Amende"_s);
    if (key == "tax"_L1)
        return zvTr(u"Impôts & taxes"_s);
    if (key == "insurance"_L1)
        return zvTr(u"Assurance"_s);
    return zvTr(u"Autre"_s);
}

SupportingStats SupportingStats::fromJson(const QJsonObject& json)
{
    SupportingStats out;
    out.documentsCount = asInt(json.value("documents_count"_L1));
    out.documentsTotal = asDouble(json.value("documents_total"_L1));
    out.accountsCount = asInt(json.value("accounts_count"_L1));
    out.receivable = asDouble(json.value("receivable"_L1));
    out.pendingCount = asInt(json.value("pending_count"_L1));
    return out;
}

PendingAssignment PendingAssignment::fromJson(const QJsonObject& json)
{
    PendingAssignment out;
    out.id = asInt(json.value("id"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.amount = asDouble(firstOf(json, { "amount_paid"_L1, "amount"_L1 }));
    // The row's own bank name comes first, then the one inside its bank account. asMap returns an
    // object rather than an optional, so the lookup can be chained without a test.
    out.bankName = asTextOrNull(presentOr(json.value("bank_name"_L1), asMap(json.value("bank_account"_L1)).value("bank_name"_L1)));
    out.reason = asTextOrNull(firstOf(json, { "reason"_L1, "communication"_L1 }));
    return out;
}

// Takes the first two characters of the name, not one per word: "alpha beta" gives "AL", and a
// blank name gives "?".
QString CurrentAccount::initials() const
{
    const QString name = counterpartyName.trimmed();
    if (name.isEmpty())
        return u"?"_s;
    // Two characters as the reader sees them: a letter outside the basic plane is two UTF-16 units.
    qsizetype end = 0;
    // Each pass moves end past one character: by 2 for a complete surrogate pair, else by 1. A
    // pair followed by "b" gives 2 and then 3, so left(3) keeps both whole. The size tests stop at
    // a one-letter name and keep at(end + 1) within the string.
    for (int taken = 0; taken < 2 && end < name.size(); ++taken)
        end += name.at(end).isHighSurrogate() && end + 1 < name.size() && name.at(end + 1).isLowSurrogate() ? 2 : 1;
    return name.left(end).toUpper();
}

CurrentAccount CurrentAccount::fromJson(const QJsonObject& json)
{
    CurrentAccount out;
    out.id = asInt(json.value("id"_L1));
    out.label = asText(json.value("label"_L1));
    out.counterpartyName = asText(firstOf(json, { "counterparty_name"_L1, "counterparty"_L1 }));
    out.balance = asDouble(json.value("balance"_L1));
    return out;
}

SupportingLink SupportingLink::fromJson(const QJsonObject& json)
{
    // Fallback source for the three fields below, each of which prefers a value on the link
    // itself.
    const QJsonObject transaction = asMap(json.value("transaction"_L1));
    SupportingLink out;
    out.date = asDateTime(presentOr(firstOf(json, { "date"_L1, "value_date"_L1 }), transaction.value("value_date"_L1)));
    // A link amount of 12.5 wins over a transaction amount of 100, and a link amount of 0 is kept
    // too because it is present.
    out.amount = asDouble(presentOr(firstOf(json, { "tx_amount"_L1, "amount"_L1 }), transaction.value("amount"_L1)));
    out.bankName = asTextOrNull(presentOr(json.value("bank_name"_L1), asMap(transaction.value("bank_account"_L1)).value("bank_name"_L1)));
    return out;
}

QString SupportingDocument::categoryLabel() const
{
    // Reads the stored JSON, so a document not built by fromJson() has no label there and gets the
    // one for its category.
    if (const std::optional<QString> label = asTextOrNull(raw.value("category_label"_L1)))
        return *label;
    return supportingCategoryLabel(category);
}

SupportingDocument SupportingDocument::fromJson(const QJsonObject& json)
{
    SupportingDocument out;
    out.id = asInt(json.value("id"_L1));
    out.label = asText(json.value("label"_L1));
    // A document without a category becomes "other", which supportingCategoryLabel() shows as
    // "Autre".
    out.category = asText(json.value("category"_L1), u"other"_s);
    // The name is sought in the nested object first, translated before plain.
    if (const std::optional<QJsonObject> purchase = asMapOrNull(json.value("purchase_category"_L1))) {
        out.purchaseCategoryName = asTextOrNull(purchase->value("translated_name"_L1));
        if (!out.purchaseCategoryName)
            out.purchaseCategoryName = asTextOrNull(purchase->value("name"_L1));
    }
    // Also runs when the nested object exists but holds neither name, so the flat key is the last
    // resort in both cases.
    if (!out.purchaseCategoryName)
        out.purchaseCategoryName = asTextOrNull(json.value("purchase_category_name"_L1));
    // Stays unset when no amount was given, which keeps an unknown amount apart from zero.
    out.amount = asDoubleOrNull(json.value("amount"_L1));
    out.date = asDateTime(firstOf(json, { "doc_date"_L1, "date"_L1 }));
    out.counterpartyName = asTextOrNull(firstOf(json, { "counterparty_name"_L1, "counterparty"_L1 }));
    out.fileUrl = asTextOrNull(firstOf(json, { "file_url"_L1, "url"_L1 }));
    // Needs fileUrl to be read first. The fallback infers the flag from a URL or a stored path:
    // with no has_file and no URL but a file_path of "a/b.pdf", it is true.
    out.hasFile = asBool(json.value("has_file"_L1), out.fileUrl.has_value() || asTextOrNull(json.value("file_path"_L1)).has_value());
    out.links = mapList<SupportingLink>(json.value("links"_L1), &SupportingLink::fromJson);
    // categoryLabel() depends on this copy to find the label that was sent.
    out.raw = json;
    return out;
}

SupportingTxCandidate SupportingTxCandidate::fromBankSync(const QJsonObject& json)
{
    SupportingTxCandidate out;
    out.id = asInt(json.value("id"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.amount = asDouble(json.value("amount"_L1));
    out.bankName = asTextOrNull(json.value("bank_name"_L1));
    out.counterpart = asTextOrNull(json.value("counterpart"_L1));
    out.communication = asTextOrNull(json.value("communication"_L1));
    // The raw label of the transaction stands in only when there is no communication.
    if (!out.communication)
        out.communication = asTextOrNull(json.value("raw_label"_L1));
    out.remaining = asDouble(json.value("remaining"_L1));
    return out;
}

SupportingPurchaseCategory SupportingPurchaseCategory::fromJson(const QJsonObject& json)
{
    SupportingPurchaseCategory out;
    out.id = asInt(json.value("id"_L1));
    // The translated name is preferred; the plain one is read as text, so name is a string in
    // either case and not an optional.
    out.name = asTextOrNull(json.value("translated_name"_L1)).value_or(asText(json.value("name"_L1)));
    out.code = asTextOrNull(json.value("code"_L1));
    return out;
}

SupportingFeed SupportingFeed::fromJson(const QJsonObject& json)
{
    SupportingFeed out;
    const QJsonValue documents = json.value("documents"_L1);
    // Paged documents come as an object holding "data" and the paging keys; a bare list leaves them at the top level.
    const std::optional<QJsonObject> pagedDocuments = asMapOrNull(documents);
    // Total, page and page size are looked up beside "data" when the documents are paged, and in
    // the outer object when they are a bare list.
    const QJsonObject paging = pagedDocuments.value_or(json);
    out.documents = mapList<SupportingDocument>(pagedDocuments ? pagedDocuments->value("data"_L1) : documents, &SupportingDocument::fromJson);
    out.accounts = mapList<CurrentAccount>(json.value("accounts"_L1), &CurrentAccount::fromJson);
    out.pending = mapList<PendingAssignment>(firstOf(json, { "pending"_L1, "pending_assignment"_L1 }), &PendingAssignment::fromJson);
    out.stats = SupportingStats::fromJson(asMap(json.value("stats"_L1)));
    // The documents must be parsed before this line, since their count is the fallback: a bare
    // list of 3 without a total gives 3. The fallbacks below then describe page 1 of 1 with 25 per
    // page.
    out.total = asInt(paging.value("total"_L1), out.documents.size());
    out.page = asInt(firstOf(paging, { "page"_L1, "current_page"_L1 }), 1);
    out.lastPage = asInt(firstOf(paging, { "last"_L1, "last_page"_L1 }), 1);
    out.perPage = asInt(paging.value("per_page"_L1), 25);
    return out;
}

#include "moc_supporting_document.cpp"
