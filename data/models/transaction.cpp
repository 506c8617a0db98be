/*
 * Maps payment types, tax rates and money movements from JSON to records and back, and derives the
 * signed amount of a movement. Transaction::fromJson hands a nested payment type to
 * PaymentType::fromJson, and Transaction::toJson nests it again through PaymentType::toJson.
 * Several values are accepted under more than one key but written under a single one. Optional
 * members without a value are written as null, so the set of output keys stays the same.
 */
#include "data/models/transaction.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

PaymentType PaymentType::fromJson(const QJsonObject& json)
{
    PaymentType out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.image = asTextOrNull(json.value("image"_L1));
    // The fallback is true, like the member's default, so a payment type without this key counts
    // as active.
    out.isActive = asBool(json.value("is_active"_L1), true);
    return out;
}

QJsonObject PaymentType::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"slug"_s, slug },
        { u"image"_s, orNull(image) },
        { u"is_active"_s, isActive },
    };
}

Tax Tax::fromJson(const QJsonObject& json)
{
    Tax out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.rate = asDouble(json.value("rate"_L1));
    // The fallback is false, so a rate becomes the default one only when the JSON says so.
    out.isDefault = asBool(json.value("is_default"_L1), false);
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.countryId = asIntOrNull(json.value("country_id"_L1));
    return out;
}

QJsonObject Tax::toJson() const
{
    // Both owner ids are written even when they hold no value, so a reader finds the keys with
    // null instead of missing them.
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"rate"_s, rate },
        { u"is_default"_s, isDefault },
        { u"shop_id"_s, orNull(shopId) },
        { u"country_id"_s, orNull(countryId) },
    };
}

Transaction Transaction::fromJson(const QJsonObject& json)
{
    Transaction out;
    out.id = asInt(json.value("id"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.formattedDate = asTextOrNull(json.value("formatted_date"_L1));
    // The amount may come under either key; toJson writes "amount_paid", which is also the key
    // looked up first here.
    out.amountPaid = asDouble(firstOf(json, { "amount_paid"_L1, "amount"_L1 }));
    // The nested object is fetched before the id because it also serves as the second source for
    // that id.
    const std::optional<QJsonObject> paymentType = asMapOrNull(json.value("payment_type"_L1));
    QJsonValue paymentTypeId = firstOf(json, { "payment_type_id"_L1 });
    // An id at the top level has priority; the nested one only fills the gap. For example, a
    // payment_type object with id 3 and no payment_type_id gives paymentTypeId 3. Without a nested
    // object the value stays undefined and goes to asIntOrNull as it is.
    if (paymentTypeId.isUndefined() && paymentType)
        paymentTypeId = firstOf(*paymentType, { "id"_L1 });
    out.paymentTypeId = asIntOrNull(paymentTypeId);
    // The member stays empty when there is no nested object, even if an id was found, so code that
    // reads paymentType must test it separately from paymentTypeId.
    if (paymentType)
        out.paymentType = PaymentType::fromJson(*paymentType);
    out.documentId = asIntOrNull(json.value("document_id"_L1));
    out.documentNumber = asTextOrNull(json.value("document_number"_L1));
    out.customerName = asTextOrNull(json.value("customer_name"_L1));
    out.reason = asTextOrNull(json.value("reason"_L1));
    out.bankName = asTextOrNull(json.value("bank_name"_L1));
    // Three keys feed this one member, so its name does not prove the format of the content: the
    // text may have come from the PNG or the image key. toJson writes it as "bank_icon_svg" in
    // each case.
    out.bankIconSvg = asTextOrNull(firstOf(json, { "bank_icon_svg"_L1, "bank_icon_png"_L1, "bank_image"_L1 }));
    out.bankBgColor = asTextOrNull(json.value("bank_bg_color"_L1));
    out.cardBrand = asTextOrNull(json.value("card_brand"_L1));
    out.cardLastFour = asTextOrNull(json.value("card_last_four"_L1));
    out.isExpense = asBool(json.value("is_expense"_L1), false);
    out.cashDirection = asTextOrNull(json.value("cash_direction"_L1));
    out.transactionType = asTextOrNull(json.value("transaction_type"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    out.source = asTextOrNull(json.value("source"_L1));
    out.encodedBy = asTextOrNull(json.value("encoded_by"_L1));
    out.vatDeclarationLabel = asTextOrNull(json.value("vat_declaration_label"_L1));
    out.paymentPlanReference = asTextOrNull(json.value("payment_plan_reference"_L1));
    out.ibanLast4 = asTextOrNull(json.value("iban_last4"_L1));
    out.bankAccountId = asIntOrNull(json.value("bank_account_id"_L1));
    out.bankTransactionId = asIntOrNull(json.value("bank_transaction_id"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.userId = asIntOrNull(json.value("user_id"_L1));
    // Keeps the received object whole, including keys that have no member here; changing a typed
    // member later does not update it.
    out.raw = json;
    return out;
}

QJsonObject Transaction::toJson() const
{
    // An invalid date is written as null, just like an absent one. Both branches of the date and
    // payment type choices are wrapped in QJsonValue because a conditional expression needs one
    // common type.
    return QJsonObject {
        { u"id"_s, id },
        { u"date"_s, date && date->isValid() ? QJsonValue(apiDate(*date)) : QJsonValue(QJsonValue::Null) },
        { u"formatted_date"_s, orNull(formattedDate) },
        { u"amount_paid"_s, amountPaid },
        { u"payment_type_id"_s, orNull(paymentTypeId) },
        { u"payment_type"_s, paymentType ? QJsonValue(paymentType->toJson()) : QJsonValue(QJsonValue::Null) },
        { u"document_id"_s, orNull(documentId) },
        { u"document_number"_s, orNull(documentNumber) },
        { u"customer_name"_s, orNull(customerName) },
        { u"reason"_s, orNull(reason) },
        { u"bank_name"_s, orNull(bankName) },
        { u"bank_icon_svg"_s, orNull(bankIconSvg) },
        { u"bank_bg_color"_s, orNull(bankBgColor) },
        { u"card_brand"_s, orNull(cardBrand) },
        { u"card_last_four"_s, orNull(cardLastFour) },
        { u"is_expense"_s, isExpense },
        { u"cash_direction"_s, orNull(cashDirection) },
        { u"transaction_type"_s, orNull(transactionType) },
        { u"status"_s, orNull(status) },
        { u"source"_s, orNull(source) },
        { u"encoded_by"_s, orNull(encodedBy) },
        { u"vat_declaration_label"_s, orNull(vatDeclarationLabel) },
        { u"payment_plan_reference"_s, orNull(paymentPlanReference) },
        { u"iban_last4"_s, orNull(ibanLast4) },
        { u"bank_account_id"_s, orNull(bankAccountId) },
        { u"bank_transaction_id"_s, orNull(bankTransactionId) },
        { u"shop_id"_s, orNull(shopId) },
        { u"user_id"_s, orNull(userId) },
    };
}

// Computed from the current members at each call, so it follows later changes to the amount or to
// the direction fields.
double Transaction::signedAmount() const
{
    // One of the three signs is enough. An empty optional compares unequal to a text, so absent
    // fields do not make the movement outgoing. The comparison is exact and case-sensitive: "out"
    // matches, "OUT" does not.
    const bool outgoing = isExpense || transactionType == u"expense"_s || cashDirection == u"out"_s;
    // With amountPaid 25 and cashDirection "out" the result is -25; with none of the three signs
    // it is 25.
    return outgoing ? -amountPaid : amountPaid;
}

#include "moc_transaction.cpp"
