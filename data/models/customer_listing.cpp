/*
 * Reads a year's customer listing from JSON and writes it back, level by level: the listing holds
 * a national and an intracom section, and each section holds rows. Every level calls the fromJson
 * and toJson of the level below. Rows and sections also keep their source object in raw, but the
 * way back uses the typed fields.
 */
#include "data/models/customer_listing.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

CustomerListingRow CustomerListingRow::fromJson(const QJsonObject& json)
{
    CustomerListingRow out;
    out.customerId = asInt(json.value("customer_id"_L1));
    out.customerCode = asTextOrNull(json.value("customer_code"_L1));
    out.customerName = asText(json.value("customer_name"_L1));
    out.customerLogo = asTextOrNull(json.value("customer_logo"_L1));
    out.country = asTextOrNull(json.value("country"_L1));
    out.countryName = asTextOrNull(json.value("country_name"_L1));
    out.vatNumber = asTextOrNull(json.value("vat_number"_L1));
    out.totalHt = asDouble(json.value("total_ht"_L1));
    out.totalTva = asDouble(json.value("total_tva"_L1));
    out.docCount = asInt(json.value("doc_count"_L1));
    // The documents stay untyped JSON objects, so their keys survive the way through toJson,
    // whereas an unknown key of the row itself lives on only in raw.
    out.documents = asMapList(json.value("documents"_L1));
    out.raw = json;
    return out;
}

QJsonObject CustomerListingRow::toJson() const
{
    // Unset texts are written as null and keep their key, so a row has the same set of keys
    // whatever was read.
    return QJsonObject {
        { u"customer_id"_s, customerId },
        { u"customer_code"_s, orNull(customerCode) },
        { u"customer_name"_s, customerName },
        { u"customer_logo"_s, orNull(customerLogo) },
        { u"country"_s, orNull(country) },
        { u"country_name"_s, orNull(countryName) },
        { u"vat_number"_s, orNull(vatNumber) },
        { u"total_ht"_s, totalHt },
        { u"total_tva"_s, totalTva },
        { u"doc_count"_s, docCount },
        { u"documents"_s, RecordJson::objects(documents) },
    };
}

CustomerListingSection CustomerListingSection::fromJson(const QJsonObject& json)
{
    CustomerListingSection out;
    out.items = mapList<CustomerListingRow>(json.value("items"_L1), CustomerListingRow::fromJson);
    // Totals and count are taken as sent, not summed from the rows. If items are added or removed
    // afterwards, these three must be updated by hand.
    out.totalHt = asDouble(json.value("total_ht"_L1));
    out.totalTva = asDouble(json.value("total_tva"_L1));
    out.count = asInt(json.value("count"_L1));
    out.raw = json;
    return out;
}

QJsonObject CustomerListingSection::toJson() const
{
    return QJsonObject {
        { u"items"_s, RecordJson::array(items) },
        { u"total_ht"_s, totalHt },
        { u"total_tva"_s, totalTva },
        { u"count"_s, count },
    };
}

CustomerListing CustomerListing::fromJson(const QJsonObject& json)
{
    CustomerListing out;
    out.year = asInt(json.value("year"_L1));
    // Both sections are built even when the answer lacks one, so callers need no test for a
    // missing section.
    out.national = CustomerListingSection::fromJson(asMap(json.value("national"_L1)));
    out.intracom = CustomerListingSection::fromJson(asMap(json.value("intracom"_L1)));
    return out;
}

QJsonObject CustomerListing::toJson() const
{
    // The nested calls rebuild both sections from their fields, so edits to rows or totals do
    // reach the result.
    return QJsonObject {
        { u"year"_s, year },
        { u"national"_s, national.toJson() },
        { u"intracom"_s, intracom.toJson() },
    };
}

#include "moc_customer_listing.cpp"
