/*
 * Reads the connection state and the transactions of outside payment services and writes them in
 * one common form. Services name the same value differently, so most fields that vary are looked
 * up through firstOf, which takes the first key that is present and not null; the order of the
 * keys is therefore the order of preference. The toJson methods write one fixed key per field.
 */
#include "data/models/payment_provider.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

// The name comes from the caller and is moved into the record; a provider key in the answer is
// ignored.
PaymentProviderStatus PaymentProviderStatus::fromJson(const QJsonObject& json, QString provider)
{
    PaymentProviderStatus out;
    out.provider = std::move(provider);
    out.installed = asBool(json.value("installed"_L1));
    out.active = asBool(json.value("active"_L1));
    out.sandbox = asBool(json.value("sandbox"_L1));
    out.mode = asTextOrNull(json.value("mode"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.keyHint = asTextOrNull(json.value("key_hint"_L1));
    // Either key fills the list, and toJson writes it as accounts, which this line can read again.
    out.merchants = asMapList(firstOf(json, { "merchants"_L1, "accounts"_L1 }));
    out.defaultAccount = asMapOrNull(json.value("default"_L1));
    return out;
}

QJsonObject PaymentProviderStatus::toJson() const
{
    return QJsonObject {
        { u"provider"_s, provider },
        { u"installed"_s, installed },
        { u"active"_s, active },
        { u"sandbox"_s, sandbox },
        { u"mode"_s, orNull(mode) },
        { u"shop_id"_s, orNull(shopId) },
        { u"key_hint"_s, orNull(keyHint) },
        { u"accounts"_s, RecordJson::objects(merchants) },
        { u"default"_s, orNull(defaultAccount) },
    };
}

ProviderTransaction ProviderTransaction::fromJson(const QJsonObject& json)
{
    ProviderTransaction out;
    out.id = asText(firstOf(json, { "id"_L1, "transaction_id"_L1, "payment_id"_L1 }));
    out.date = asDateTime(firstOf(json, { "date"_L1, "created_at"_L1, "paid_at"_L1 }));
    // Looks up the same keys in the same order as the date above, so both come from one value;
    // keep the two lists alike. A value that is not a JSON string gives an empty text.
    out.dateText = firstOf(json, { "date"_L1, "created_at"_L1, "paid_at"_L1 }).toString();
    const std::optional<QJsonObject> amount = asMapOrNull(json.value("amount"_L1));
    // Both {"amount": 12.5} and {"amount": {"value": 12.5, "currency": "EUR"}} give 12.5.
    out.amount = asDouble(amount ? amount->value("value"_L1) : json.value("amount"_L1));
    QJsonValue currency = firstOf(json, { "currency"_L1 });
    // The currency inside the amount object is used only when the top level has none or a null
    // one.
    if (currency.isUndefined() && amount)
        currency = firstOf(*amount, { "currency"_L1 });
    out.currency = asTextOrNull(currency);
    out.status = asTextOrNull(json.value("status"_L1));
    out.method = asTextOrNull(firstOf(json, { "method"_L1, "payment_method"_L1 }));
    out.description = asTextOrNull(json.value("description"_L1));
    out.terminal = asTextOrNull(firstOf(json, { "terminal"_L1, "terminal_id"_L1 }));
    out.documentId = asIntOrNull(json.value("document_id"_L1));
    out.fee = asDoubleOrNull(firstOf(json, { "fee"_L1, "provider_fee"_L1 }));
    out.net = asDoubleOrNull(firstOf(json, { "net"_L1, "provider_net"_L1 }));
    return out;
}

QJsonObject ProviderTransaction::toJson() const
{
    // The amount is written as a plain number with the currency beside it, even if it was read
    // from the nested form. dateText is not written.
    return QJsonObject {
        { u"id"_s, id },
        { u"date"_s, RecordJson::dateTime(date) },
        { u"amount"_s, amount },
        { u"currency"_s, orNull(currency) },
        { u"status"_s, orNull(status) },
        { u"method"_s, orNull(method) },
        { u"description"_s, orNull(description) },
        { u"terminal"_s, orNull(terminal) },
        { u"document_id"_s, orNull(documentId) },
        { u"fee"_s, orNull(fee) },
        { u"net"_s, orNull(net) },
    };
}

#include "moc_payment_provider.cpp"
