/*
 * Maps the banking answers to records: transactions, banks, the steps of connecting a bank, the
 * shop's accounts and cards, VAT balances and IBAN lookups. Readers accept several names for one
 * field and, for some, a nested "document" or "bank" object as a second source. Several records
 * keep the answer in raw, and some accessors of accounts and cards read from it at call time. The
 * written forms leave raw out, so whatever exists just there is lost when a record is written and
 * read again.
 */
#include "data/models/bank_records.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QVariant>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {

/** The first present value among the keys, else the key of the object under `block` (when it is an object). */
QJsonValue firstOrInside(const QJsonObject& json, std::initializer_list<QLatin1StringView> keys, QLatin1StringView block, QLatin1StringView key)
{
    // A key found at the top level ends the search: {"bank_id": 3, "bank": {"id": 9}} gives 3 for
    // the bank's id.
    const QJsonValue value = firstOf(json, keys);
    if (!value.isUndefined())
        return value;
    const std::optional<QJsonObject> inner = asMapOrNull(json.value(block));
    // A missing block and a block without the key both give undefined, so callers have one kind of
    // absence to handle.
    return inner ? inner->value(key) : QJsonValue(QJsonValue::Undefined);
}

}

BankTransaction BankTransaction::fromJson(const QJsonObject& json)
{
    BankTransaction out;
    out.id = asInt(json.value("id"_L1));
    out.date = asDateTime(firstOf(json, { "date"_L1, "value_date"_L1 }));
    out.bookingDate = asDateTime(json.value("booking_date"_L1));
    out.amount = asDouble(json.value("amount"_L1));
    out.currency = asTextOrNull(json.value("currency"_L1));
    // When no counterparty key is present, the creditor's name is tried before the debtor's,
    // whatever the sign of the amount.
    out.counterparty = asTextOrNull(firstOf(json, { "counterparty"_L1, "counterparty_name"_L1, "creditor_name"_L1, "debtor_name"_L1 }));
    out.counterpartyIban = asTextOrNull(firstOf(json, { "counterparty_iban"_L1, "iban"_L1 }));
    out.communication = asTextOrNull(firstOf(json, { "communication"_L1, "remittance_information"_L1, "description"_L1 }));
    out.accountToken = asTextOrNull(firstOf(json, { "account_token"_L1, "account"_L1 }));
    out.accountName = asTextOrNull(json.value("account_name"_L1));
    out.bankName = asTextOrNull(json.value("bank_name"_L1));
    out.bankImage = asTextOrNull(firstOf(json, { "bank_image"_L1, "bank_icon_svg"_L1 }));
    // A transaction without a flag counts as read, so it does not show up as unread.
    out.isRead = asBool(firstOf(json, { "is_read"_L1, "read"_L1 }), true);
    const QJsonValue justified = firstOf(json, { "justified"_L1, "is_justified"_L1 });
    // Without an explicit flag, a linked document decides: {"document_id": 12} or a "document"
    // object gives true, {"document_id": null} alone gives false. A suggested document or a VAT
    // declaration has no influence.
    if (justified.isUndefined()) {
        const QJsonValue documentId = json.value("document_id"_L1);
        out.justified = (!documentId.isUndefined() && !documentId.isNull()) || json.value("document"_L1).isObject();
    } else {
        out.justified = asBool(justified, false);
    }
    // The flat keys win; the nested "document" fills in the id and the number for answers that
    // embed it instead.
    out.documentId = asIntOrNull(firstOrInside(json, { "document_id"_L1 }, "document"_L1, "id"_L1));
    out.documentNumber = asTextOrNull(firstOrInside(json, { "document_number"_L1 }, "document"_L1, "document_number"_L1));
    out.suggestedDocumentId = asIntOrNull(firstOf(json, { "suggested_document_id"_L1, "suggestion_id"_L1 }));
    out.vatDeclarationId = asIntOrNull(json.value("vat_declaration_id"_L1));
    out.raw = json;
    return out;
}

QJsonObject BankTransaction::toJson() const
{
    // Fields go out under the first name fromJson() tries for them, so a change to a key here has
    // to be matched there.
    return {
        { "id"_L1, id },
        { "date"_L1, RecordJson::dateTime(date) },
        { "booking_date"_L1, RecordJson::dateTime(bookingDate) },
        { "amount"_L1, amount },
        { "currency"_L1, orNull(currency) },
        { "counterparty"_L1, orNull(counterparty) },
        { "counterparty_iban"_L1, orNull(counterpartyIban) },
        { "communication"_L1, orNull(communication) },
        { "account_token"_L1, orNull(accountToken) },
        { "account_name"_L1, orNull(accountName) },
        { "bank_name"_L1, orNull(bankName) },
        { "bank_image"_L1, orNull(bankImage) },
        { "is_read"_L1, isRead },
        { "justified"_L1, justified },
        { "document_id"_L1, orNull(documentId) },
        { "document_number"_L1, orNull(documentNumber) },
        { "suggested_document_id"_L1, orNull(suggestedDocumentId) },
        { "vat_declaration_id"_L1, orNull(vatDeclarationId) },
    };
}

Bank Bank::fromJson(const QJsonObject& json)
{
    Bank out;
    // The id is optional, so a bank without one stays distinct from a bank with id 0.
    out.id = asIntOrNull(json.value("id"_L1));
    out.name = asText(firstOf(json, { "name"_L1, "aspsp"_L1 }));
    out.bic = asTextOrNull(json.value("bic"_L1));
    out.image = asTextOrNull(firstOf(json, { "image"_L1, "logo"_L1 }));
    out.bgColor = asTextOrNull(json.value("bg_color"_L1));
    out.countryId = asIntOrNull(json.value("country_id"_L1));
    out.country = asTextOrNull(json.value("country"_L1));
    out.psuTypes = asStringList(json.value("psu_types"_L1));
    out.raw = json;
    return out;
}

QJsonObject Bank::toJson() const
{
    // An absent id is written as null, while an empty psuTypes is written as an empty array.
    return {
        { "id"_L1, orNull(id) },
        { "name"_L1, name },
        { "bic"_L1, orNull(bic) },
        { "image"_L1, orNull(image) },
        { "bg_color"_L1, orNull(bgColor) },
        { "country_id"_L1, orNull(countryId) },
        { "country"_L1, orNull(country) },
        { "psu_types"_L1, QJsonArray::fromStringList(psuTypes) },
    };
}

BankConnectResult BankConnectResult::fromJson(const QJsonObject& json)
{
    BankConnectResult out;
    // An answer without a link leaves url empty instead of failing, so callers have to test it
    // before opening it.
    out.url = asTextOrNull(firstOf(json, { "url"_L1, "auth_url"_L1 }));
    out.token = asTextOrNull(json.value("token"_L1));
    out.message = asTextOrNull(json.value("message"_L1));
    out.raw = json;
    return out;
}

QJsonObject BankConnectResult::toJson() const
{
    return { { "url"_L1, orNull(url) }, { "token"_L1, orNull(token) }, { "message"_L1, orNull(message) } };
}

BankConnectStatus BankConnectStatus::fromJson(const QJsonObject& json)
{
    BankConnectStatus out;
    out.status = asText(json.value("status"_L1));
    out.message = asTextOrNull(json.value("message"_L1));
    return out;
}

bool BankConnectStatus::isLinked() const
{
    // The comparison is exact and case-sensitive; "Linked", an empty status or an unknown word all
    // mean not linked.
    return status == "linked"_L1 || status == "done"_L1 || status == "success"_L1;
}

QJsonObject BankConnectStatus::toJson() const
{
    return { { "status"_L1, status }, { "message"_L1, orNull(message) } };
}

ShopBankAccount ShopBankAccount::fromJson(const QJsonObject& json)
{
    ShopBankAccount out;
    out.id = asInt(json.value("id"_L1));
    out.label = asTextOrNull(firstOf(json, { "label"_L1, "name"_L1, "account_name"_L1 }));
    // The bank's name, id, image and colour may come flat or inside a "bank" object; the flat key
    // wins for each of them separately, so one record can mix both sources.
    out.bankName = asTextOrNull(firstOrInside(json, { "bank_name"_L1 }, "bank"_L1, "name"_L1));
    out.bankId = asIntOrNull(firstOrInside(json, { "bank_id"_L1 }, "bank"_L1, "id"_L1));
    out.iban = asText(json.value("iban"_L1));
    out.bic = asTextOrNull(json.value("bic"_L1));
    // The two flags have opposite defaults: an account that says nothing is active but not the
    // default one.
    out.isDefault = asBool(json.value("is_default"_L1), false);
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.bankImage = asTextOrNull(firstOrInside(json, { "bank_image"_L1 }, "bank"_L1, "image"_L1));
    out.bankBgColor = asTextOrNull(firstOrInside(json, { "bank_bg_color"_L1 }, "bank"_L1, "bg_color"_L1));
    out.raw = json;
    return out;
}

QJsonObject ShopBankAccount::toJson() const
{
    // Image, colour, transaction count and sync state are not written, so an account rebuilt from
    // this output reports 0 transactions and no bank sync.
    return {
        { "id"_L1, id },
        { "label"_L1, orNull(label) },
        { "bank_name"_L1, orNull(bankName) },
        { "bank_id"_L1, orNull(bankId) },
        { "iban"_L1, iban },
        { "bic"_L1, orNull(bic) },
        { "is_default"_L1, isDefault },
        { "is_active"_L1, isActive },
    };
}

qint64 ShopBankAccount::transactionsCount() const
{
    // Read from raw at each call, so an account that was not filled by fromJson() reports 0.
    return asIntOrNull(raw.value("transactions_count"_L1)).value_or(0);
}

bool ShopBankAccount::bankSyncConnected() const
{
    return asBool(raw.value("bank_sync_connected"_L1), false);
}

std::optional<QString> ShopBankAccount::lastSyncedAt() const
{
    // The time is handed on as the backend's text, without being parsed as a date.
    return asTextOrNull(raw.value("last_synced_at"_L1));
}

std::optional<QString> ShopBankAccount::bgColor() const
{
    // fromJson() has already tried both sources for this field; the second look into raw covers a
    // record whose field is empty while the nested bank still names a colour.
    if (bankBgColor)
        return bankBgColor;
    return asTextOrNull(asMap(raw.value("bank"_L1)).value("bg_color"_L1));
}

std::optional<QString> ShopBankAccount::iconUrl() const
{
    const QJsonObject bank = asMap(raw.value("bank"_L1));
    // The account's own SVG comes first, then the bank's SVG, then the bank's PNG, and bankImage
    // last. An earlier source hides the later ones.
    if (const auto svg = asTextOrNull(raw.value("icon_svg"_L1)))
        return svg;
    if (const auto svg = asTextOrNull(bank.value("icon_svg"_L1)))
        return svg;
    if (const auto png = asTextOrNull(bank.value("icon_png"_L1))) {
        // The test also matches "https", so absolute addresses are returned unchanged.
        if (png->startsWith("http"_L1))
            return png;
        QString path = *png;
        // Stripping the leading slashes avoids a doubled one after the prefix: "/logos/a.png"
        // becomes "storage/logos/a.png". The result is a relative path that still needs a base
        // address.
        while (path.startsWith(u'/'))
            path.remove(0, 1);
        return u"storage/"_s + path;
    }
    // This may be empty too, in which case the account has no icon.
    return bankImage;
}

ShopBankCard ShopBankCard::fromJson(const QJsonObject& json)
{
    ShopBankCard out;
    out.id = asInt(json.value("id"_L1));
    out.label = asTextOrNull(firstOf(json, { "label"_L1, "name"_L1 }));
    // "brand" here and "holder_name" below are the keys toJson() writes, so removing them from
    // these lists would lose the card type and the holder when a written card is read back.
    out.cardType = asTextOrNull(firstOf(json, { "card_type"_L1, "brand"_L1, "card_brand"_L1 }));
    out.lastFour = asTextOrNull(firstOf(json, { "last_four"_L1, "card_last_four"_L1 }));
    out.cardHolder = asTextOrNull(firstOf(json, { "card_holder"_L1, "holder_name"_L1, "holder"_L1 }));
    // Month and year are taken as sent, with no range check and no expansion of a two-digit year.
    out.expiryMonth = asIntOrNull(firstOf(json, { "expiry_month"_L1, "exp_month"_L1 }));
    out.expiryYear = asIntOrNull(firstOf(json, { "expiry_year"_L1, "exp_year"_L1 }));
    out.bankAccountId = asIntOrNull(json.value("bank_account_id"_L1));
    out.isDefault = asBool(json.value("is_default"_L1), false);
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.raw = json;
    return out;
}

QJsonObject ShopBankCard::toJson() const
{
    // The card type travels back as "brand" and the holder as "holder_name", the keys the settings form sends.
    return {
        { "id"_L1, id },
        { "label"_L1, orNull(label) },
        { "brand"_L1, orNull(cardType) },
        { "last_four"_L1, orNull(lastFour) },
        { "holder_name"_L1, orNull(cardHolder) },
        { "expiry_month"_L1, orNull(expiryMonth) },
        { "expiry_year"_L1, orNull(expiryYear) },
        { "bank_account_id"_L1, orNull(bankAccountId) },
        { "is_default"_L1, isDefault },
        { "is_active"_L1, isActive },
    };
}

QString ShopBankCard::maskedNumber() const
{
    // The backend's masked form wins. Otherwise last four "4242" gives "•••• 4242", and without
    // them just the dots and the space remain.
    if (const auto masked = asTextOrNull(raw.value("masked_number"_L1)))
        return *masked;
    return u"•••• "_s + lastFour.value_or(QString());
}

QString ShopBankCard::typeLabel() const
{
    if (const auto label = asTextOrNull(raw.value("card_type_label"_L1)))
        return *label;
    // The fallback is one generic translated word; cardType is not consulted, so a card that has
    // just "brand" gets this label too.
    return zvTr(u"Carte"_s);
}

std::optional<QJsonObject> ShopBankCard::bankAccount() const
{
    // Present just when the answer embeds the account as an object; bankAccountId can be set
    // without it.
    return asMapOrNull(raw.value("bank_account"_L1));
}

qint64 ShopBankCard::transactionsCount() const
{
    return asIntOrNull(raw.value("transactions_count"_L1)).value_or(0);
}

VatJustifyOptions VatJustifyOptions::fromJson(const QJsonObject& json)
{
    VatJustifyOptions out;
    // "solde" names both the outer object and one number inside it. That number is taken as sent,
    // not calculated from the other three, so changing one of them leaves it as it was.
    const QJsonObject balance = asMap(json.value("solde"_L1));
    out.du = asDouble(balance.value("du"_L1));
    out.credit = asDouble(balance.value("credit"_L1));
    out.regle = asDouble(balance.value("regle"_L1));
    out.solde = asDouble(balance.value("solde"_L1));
    out.declarations = asMapList(json.value("declarations"_L1));
    return out;
}

QJsonObject VatJustifyOptions::toJson() const
{
    return {
        { "solde"_L1, QJsonObject { { "du"_L1, du }, { "credit"_L1, credit }, { "regle"_L1, regle }, { "solde"_L1, solde } } },
        { "declarations"_L1, RecordJson::objects(declarations) },
    };
}

QVariantList VatJustifyOptions::declarationsValue() const
{
    QVariantList out;
    out.reserve(declarations.size());
    // Plain maps let QML read the entries by key; the keys stay those of the backend, since
    // declarations have no record type here.
    for (const QJsonObject& declaration : declarations)
        out.append(declaration.toVariantMap());
    return out;
}

IbanDetection IbanDetection::fromJson(const QJsonObject& json)
{
    IbanDetection out;
    // The bank and its code are independent: without a "bank" object the bank stays empty, though
    // a code may still be set.
    if (const std::optional<QJsonObject> bank = asMapOrNull(json.value("bank"_L1)))
        out.bank = Bank::fromJson(*bank);
    out.bankCode = asTextOrNull(json.value("bank_code"_L1));
    out.raw = json;
    return out;
}

QJsonObject IbanDetection::toJson() const
{
    return { { "bank"_L1, bank ? QJsonValue(bank->toJson()) : QJsonValue(QJsonValue::Null) }, { "bank_code"_L1, orNull(bankCode) } };
}

QVariant IbanDetection::bankValue() const
{
    // An invalid QVariant reaches QML as undefined, so a binding has to test the value before
    // reading the bank's properties.
    return bank ? QVariant::fromValue(*bank) : QVariant();
}

#include "moc_bank_records.cpp"
