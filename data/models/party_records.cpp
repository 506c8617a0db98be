/*
 * Converts the records of a party's page between the backend's JSON and typed fields.
 * PartyDetail::fromJson drives the reading: it hands the stats block to PartyStats and each
 * documents row to PartyDocument, and keeps e-mails and SMS logs as plain JSON objects.
 * PartyPeppol is read on its own, not as part of the detail. The toJson methods rebuild the JSON
 * from the typed fields and never from raw, so a key that no field covers is not written back.
 */
#include "data/models/party_records.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

// Other code builds keys from these texts, so changing one changes those keys. A third enum value
// would get the supplier text until it has a branch here.
QString partyKindText(PartyKind kind)
{
    return kind == PartyKind::customer ? u"PartyKind.customer"_s : u"PartyKind.supplier"_s;
}

PartyPeppol PartyPeppol::fromJson(const QJsonObject& json)
{
    PartyPeppol out;
    out.enabled = asBool(json.value("enabled"_L1));
    out.scheme = asTextOrNull(json.value("scheme"_L1));
    out.identifier = asTextOrNull(json.value("identifier"_L1));
    out.validatedAt = asDateTime(json.value("validated_at"_L1));
    // Taken from the answer as it stands, not worked out from scheme and identifier, so the three
    // can disagree.
    out.hasIdentity = asBool(json.value("has_identity"_L1));
    out.raw = json;
    return out;
}

QJsonObject PartyPeppol::toJson() const
{
    return QJsonObject {
        { u"enabled"_s, enabled },
        { u"scheme"_s, orNull(scheme) },
        { u"identifier"_s, orNull(identifier) },
        { u"validated_at"_s, RecordJson::dateTime(validatedAt) },
        { u"has_identity"_s, hasIdentity },
    };
}

PartyStats PartyStats::fromJson(const QJsonObject& json)
{
    PartyStats out;
    out.totalSpent = asDouble(json.value("total_spent"_L1));
    out.averageBasket = asDouble(json.value("average_basket"_L1));
    out.purchasesCount = asInt(json.value("purchases_count"_L1));
    out.totalUnpaid = asDouble(json.value("total_unpaid"_L1));
    out.lastPurchaseDate = asDateTime(json.value("last_purchase_date"_L1));
    out.raw = json;
    return out;
}

QJsonObject PartyStats::toJson() const
{
    return QJsonObject {
        { u"total_spent"_s, totalSpent },
        { u"average_basket"_s, averageBasket },
        { u"purchases_count"_s, purchasesCount },
        { u"total_unpaid"_s, totalUnpaid },
        { u"last_purchase_date"_s, RecordJson::dateTime(lastPurchaseDate) },
    };
}

// Unlike the other records here, a document keeps no raw copy; a backend key not read in this
// method is lost.
PartyDocument PartyDocument::fromJson(const QJsonObject& json)
{
    PartyDocument out;
    out.id = asInt(json.value("id"_L1));
    out.documentNumber = asText(json.value("document_number"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    out.total = asDouble(json.value("total"_L1));
    out.remaining = asDouble(json.value("remaining"_L1));
    out.status = asText(json.value("status"_L1));
    out.statusColor = asTextOrNull(json.value("status_color"_L1));
    out.typeName = asTextOrNull(json.value("type_name"_L1));
    out.typeId = asIntOrNull(json.value("type_id"_L1));
    // A null share_url counts as missing and lets download_url in; toJson writes either one as
    // share_url.
    out.shareUrl = asTextOrNull(firstOf(json, { "share_url"_L1, "download_url"_L1 }));
    out.peppolInvoiceId = asIntOrNull(json.value("peppol_invoice_id"_L1));
    return out;
}

QJsonObject PartyDocument::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"document_number"_s, documentNumber },
        { u"date"_s, RecordJson::dateTime(date) },
        { u"due_date"_s, RecordJson::dateTime(dueDate) },
        { u"total"_s, total },
        { u"remaining"_s, remaining },
        { u"status"_s, status },
        { u"status_color"_s, orNull(statusColor) },
        { u"type_name"_s, orNull(typeName) },
        { u"type_id"_s, orNull(typeId) },
        { u"share_url"_s, orNull(shareUrl) },
        { u"peppol_invoice_id"_s, orNull(peppolInvoiceId) },
    };
}

PartyDetail PartyDetail::fromJson(const QJsonObject& json)
{
    PartyDetail out;
    // With asMap in between, PartyStats::fromJson gets an object to read even when the answer has
    // no stats block.
    out.stats = PartyStats::fromJson(asMap(json.value("stats"_L1)));
    out.documents = mapList<PartyDocument>(json.value("documents"_L1), PartyDocument::fromJson);
    out.emails = asMapList(json.value("emails"_L1));
    out.smsLogs = asMapList(json.value("sms_logs"_L1));
    out.spendingSeries = asDoubleSeries(json.value("spending_series"_L1));
    out.shopAddress = asTextOrNull(json.value("shop_address"_L1));
    out.raw = json;
    return out;
}

QJsonObject PartyDetail::toJson() const
{
    // QJsonObject keeps its keys sorted, so the order of spendingSeries does not survive: the
    // labels Jan, Feb come out as Feb, Jan. A label that occurs twice keeps only its last amount.
    QJsonObject series;
    for (const auto& [label, amount] : spendingSeries)
        series.insert(label, amount);
    return QJsonObject {
        { u"stats"_s, stats.toJson() },
        { u"documents"_s, RecordJson::array(documents) },
        { u"emails"_s, RecordJson::objects(emails) },
        { u"sms_logs"_s, RecordJson::objects(smsLogs) },
        { u"spending_series"_s, series },
        { u"shop_address"_s, orNull(shopAddress) },
    };
}

#include "moc_party_records.cpp"
