/*
 * Turns the JSON answer of the route sheets listing into value records and derives money amounts,
 * display names, kilometre series and counts from them. RouteSheetsIndex::fromJson is the entry
 * point: it hands each row to RouteSheetEntry::fromJson or LinkedDocumentEntry::fromJson, and both
 * build their party through RouteParty::fromRow. Many values are looked up under several keys,
 * camel case and snake case among them, so the order of keys in a lookup is part of the behaviour.
 * Nothing is shared between calls: withCountry and withParty return changed copies and leave the
 * original as it was. RouteSeries can come from the answer or be rebuilt from loaded rows.
 */
#include "data/models/route_sheets_index.h"

#include "core/i18n.h"
#include "data/models/address_line.h"
#include "data/models/country.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString routeSheetsTrimmedText(const QJsonValue& value)
{
    return asText(value).trimmed();
}

// Gives no value when none of the keys yields one. A value that is found is converted to text, so
// the result may hold an empty string, and callers must not take "has a value" to mean "has text".
std::optional<QString> routeSheetsFirstText(const QJsonObject& object, std::initializer_list<QLatin1StringView> keys)
{
    const QJsonValue value = firstOf(object, keys);
    if (value.isUndefined())
        return std::nullopt;
    return asText(value);
}

} // namespace

// ---- money ----

Decimal roundMoney(const Decimal& value)
{
    return value.roundedMoney();
}

// Both factors become Decimal before the product, so rounding happens once, at the end: 12.5 km at
// 0.43 is 5.375, which gives 5.38. Rounding the factors first would change the result.
Decimal routeAllowance(double km, double rate)
{
    // NaN and infinity are replaced by 0 before the conversion, and a conversion that fails falls
    // back to a default Decimal, so a bad distance or rate never stops the calculation.
    const Decimal distance = Decimal::fromDouble(std::isfinite(km) ? km : 0).value_or(Decimal());
    const Decimal perKm = Decimal::fromDouble(std::isfinite(rate) ? rate : 0).value_or(Decimal());
    return roundMoney(distance * perKm);
}

// ---- parties ----

QString RouteParty::initialsOf(const QString& name)
{
    // Trimming comes before the cut, otherwise a leading space would use up one of the two
    // characters: " dupont" gives "DU". An empty name gives empty initials.
    const QString trimmed = name.trimmed();
    return trimmed.left(2).toUpper();
}

namespace {

// Shared by customers and suppliers, which use the same address keys. Code and name come only from
// a nested "country" object; a row with just "country_id" leaves them unset, and withCountry can
// fill them in later.
void routeSheetsReadAddress(RouteParty& party, const QJsonObject& object)
{
    party.address = asTextOrNull(object.value("address"_L1));
    party.postalCode = asTextOrNull(object.value("postal_code"_L1));
    party.city = asTextOrNull(object.value("city"_L1));
    const std::optional<QJsonObject> country = asMapOrNull(object.value("country"_L1));
    party.countryId = asIntOrNull(object.value("country_id"_L1));
    // The flat "country_id" wins, and the nested object's id is read only when the flat one gives
    // nothing.
    if (!party.countryId && country)
        party.countryId = asIntOrNull(country->value("id"_L1));
    if (country) {
        party.countryCode = asTextOrNull(firstOf(*country, { "code"_L1, "iso_code"_L1 }));
        party.countryName = asTextOrNull(country->value("name"_L1));
    }
}

} // namespace

// Fills the name before the initials, because the initials may be cut from it. The id comes from
// the caller, as the object may be empty when the row carries only a "customer_id".
RouteParty RouteParty::customer(const QJsonObject& object, qint64 id)
{
    RouteParty party;
    party.id = id;
    party.isCustomer = true;
    QString fullName;
    // A "full_name" that is present and not null is used even when it is empty; first and last
    // name are joined only when the key is missing or null.
    if (object.contains("full_name"_L1) && !object.value("full_name"_L1).isNull())
        fullName = asText(object.value("full_name"_L1)).trimmed();
    else
        fullName = QString(asText(object.value("first_name"_L1)) + u' ' + asText(object.value("last_name"_L1))).trimmed();
    // The outer trim removes the joining space when one side is empty: no company and "Ann Roe"
    // gives "Ann Roe", not " Ann Roe".
    party.name = QString(asText(object.value("company"_L1)) + u' ' + fullName).trimmed();
    // A party always needs something to show, so a blank name becomes a translated placeholder
    // built on the id, such as "Client #7" for id 7.
    if (party.name.isEmpty())
        party.name = zvTr(u"Client #{pid}"_s, { { u"pid"_s, id } });
    routeSheetsReadAddress(party, object);
    party.logoUrl = routeSheetsFirstText(object, { "display_logo"_L1, "display_icon"_L1, "resolved_logo"_L1, "avatar_url"_L1, "profile_image"_L1 });
    const QJsonValue initials = object.value("customer_initials"_L1);
    // Initials sent with the customer are kept as they are, even when empty; only a missing or
    // null value is derived from the name.
    party.initials = (!initials.isUndefined() && !initials.isNull()) ? asText(initials) : initialsOf(party.name);
    return party;
}

// Picks a single name field rather than joining several, with "company" listed first, while
// RoutePartyOption::supplier lists "name" first. Initials always come from the resulting name, the
// placeholder included.
RouteParty RouteParty::supplier(const QJsonObject& object, qint64 id)
{
    RouteParty party;
    party.id = id;
    party.isCustomer = false;
    party.name = routeSheetsTrimmedText(firstOf(object, { "company"_L1, "name"_L1, "contact_personne"_L1 }));
    if (party.name.isEmpty())
        party.name = zvTr(u"Fournisseur #{pid}"_s, { { u"pid"_s, id } });
    routeSheetsReadAddress(party, object);
    party.logoUrl = routeSheetsFirstText(object, { "display_logo"_L1, "display_icon"_L1, "profile_image"_L1 });
    party.initials = initialsOf(party.name);
    return party;
}

// A row counts as having a party when it has either an id or a nested object. The customer is
// tested first, so a row with both a customer and a supplier gives the customer. A row with only
// "customer_id" 5 still gives a party, with id 5 and the placeholder name.
std::optional<RouteParty> RouteParty::fromRow(const QJsonObject& row)
{
    const std::optional<qint64> customerId = asIntOrNull(row.value("customer_id"_L1));
    const std::optional<qint64> supplierId = asIntOrNull(row.value("supplier_id"_L1));
    const std::optional<QJsonObject> customerObject = asMapOrNull(row.value("customer"_L1));
    const std::optional<QJsonObject> supplierObject = asMapOrNull(row.value("supplier"_L1));
    if (customerId || customerObject) {
        const QJsonObject object = customerObject.value_or(QJsonObject());
        // The id on the row takes precedence over the one inside the nested object.
        return customer(object, customerId ? *customerId : asInt(object.value("id"_L1)));
    }
    if (supplierId || supplierObject) {
        const QJsonObject object = supplierObject.value_or(QJsonObject());
        return supplier(object, supplierId ? *supplierId : asInt(object.value("id"_L1)));
    }
    return std::nullopt;
}

// Code and name are filled separately: a party with its own code but no name keeps the code and
// takes only the name. The pointer is read during the call and not kept, and countryId is neither
// compared nor changed.
RouteParty RouteParty::withCountry(const Country* country) const
{
    if (!country)
        return *this;
    RouteParty out = *this;
    // An empty string counts as missing here, and an empty code in the country gives no value
    // instead of an empty text.
    if (!out.countryCode || out.countryCode->isEmpty())
        out.countryCode = country->code.isEmpty() ? std::nullopt : std::optional<QString>(country->code);
    if (!out.countryName || out.countryName->isEmpty())
        out.countryName = country->name.isEmpty() ? std::nullopt : std::optional<QString>(country->name);
    return out;
}

QString RouteParty::addressFormatted() const
{
    return addressLine(address.value_or(QString()), postalCode.value_or(QString()), city.value_or(QString()));
}

// A country code alone is enough for true, even with no street, postal code or city. A country
// name alone is not.
bool RouteParty::hasAddress() const
{
    return !addressFormatted().isEmpty() || !countryCode.value_or(QString()).isEmpty();
}

// ---- rows ----

RouteSheetEntry RouteSheetEntry::fromJson(const QJsonObject& row)
{
    RouteSheetEntry entry;
    entry.id = asInt(row.value("id"_L1));
    entry.date = asDateTime(row.value("date"_L1));
    entry.distanceKm = asDouble(row.value("distance_km"_L1));
    entry.description = asTextOrNull(row.value("description"_L1));
    entry.note = asTextOrNull(row.value("note"_L1));
    entry.customerId = asIntOrNull(row.value("customer_id"_L1));
    entry.supplierId = asIntOrNull(row.value("supplier_id"_L1));
    const std::optional<QJsonObject> document = asMapOrNull(row.value("document"_L1));
    entry.documentId = asIntOrNull(row.value("document_id"_L1));
    // The row's own "document_id" wins over the nested document's id, whereas the document number
    // has the nested object as its only source.
    if (!entry.documentId && document)
        entry.documentId = asIntOrNull(document->value("id"_L1));
    if (document)
        entry.documentNumber = asTextOrNull(document->value("document_number"_L1));
    entry.party = RouteParty::fromRow(row);
    entry.raw = row;
    return entry;
}

// Replaces only the party. customerId, supplierId and raw still describe the row as it was
// received.
RouteSheetEntry RouteSheetEntry::withParty(const RouteParty& other) const
{
    RouteSheetEntry out = *this;
    out.party = other;
    return out;
}

LinkedDocumentEntry LinkedDocumentEntry::fromJson(const QJsonObject& row)
{
    LinkedDocumentEntry entry;
    entry.id = asInt(row.value("id"_L1));
    entry.token = asTextOrNull(row.value("token"_L1));
    entry.documentNumber = asTextOrNull(row.value("document_number"_L1));
    std::optional<QJsonObject> type = asMapOrNull(row.value("document_type"_L1));
    // The camel case key is tried when the snake case one holds no object; with neither, type name
    // and slug stay unset and the title is just the number.
    if (!type)
        type = asMapOrNull(row.value("documentType"_L1));
    if (type) {
        entry.typeName = asTextOrNull(firstOf(*type, { "translated_name"_L1, "name"_L1 }));
        entry.typeSlug = asTextOrNull(type->value("slug"_L1));
    }
    entry.date = asDateTime(row.value("date"_L1));
    entry.distanceKm = asDouble(row.value("distance_km"_L1));
    entry.object = asTextOrNull(row.value("object"_L1));
    entry.notes = asTextOrNull(row.value("notes"_L1));
    entry.party = RouteParty::fromRow(row);
    entry.raw = row;
    return entry;
}

LinkedDocumentEntry LinkedDocumentEntry::withParty(const RouteParty& other) const
{
    LinkedDocumentEntry out = *this;
    out.party = other;
    return out;
}

QString LinkedDocumentEntry::title() const
{
    return QString(typeName.value_or(QString()) + u' ' + documentNumber.value_or(QString())).trimmed();
}

// ---- options, series ----

RoutePartyOption RoutePartyOption::customer(const QJsonObject& party)
{
    RoutePartyOption option;
    option.id = asInt(party.value("id"_L1));
    const QString joined
        = QStringList { asText(party.value("company"_L1)), asText(party.value("first_name"_L1)), asText(party.value("last_name"_L1)) }.join(u' ');
    // An empty part leaves a double space in the join, which simplified() collapses: "Garage", ""
    // and "Roe" give "Garage Roe". A plain trim would leave the inner gap.
    option.label = joined.simplified();
    if (option.label.isEmpty())
        option.label = u"#"_s + QString::number(option.id);
    return option;
}

RoutePartyOption RoutePartyOption::supplier(const QJsonObject& party)
{
    RoutePartyOption option;
    option.id = asInt(party.value("id"_L1));
    option.label = routeSheetsTrimmedText(firstOf(party, { "name"_L1, "company"_L1, "contact_personne"_L1 }));
    if (option.label.isEmpty())
        option.label = u"#"_s + QString::number(option.id);
    return option;
}

// Labels compare as text, so they must be zero-padded to follow time: "09" comes before "10", but
// "9" would come after it. The sort is stable and merges nothing, so points with equal labels keep
// their order.
RouteSeries::Points RouteSeries::sorted(Points points)
{
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return points;
}

RouteSeries RouteSeries::fromJson(const std::optional<QJsonObject>& series)
{
    RouteSeries out;
    if (!series)
        return out;
    // The snake case key is used when the camel case one is missing or null; an empty list under
    // the first key is kept.
    QJsonValue daily = series->value("dailyThisMonth"_L1);
    if (daily.isUndefined() || daily.isNull())
        daily = series->value("daily_this_month"_L1);
    out.dailyThisMonth = sorted(asDoubleSeries(daily));
    out.monthly = sorted(asDoubleSeries(series->value("monthly"_L1)));
    out.yearly = sorted(asDoubleSeries(series->value("yearly"_L1)));
    return out;
}

// Adds up trips and linked documents together. Months and years cover all dated rows passed in,
// while days are limited to the month of `today`, so the caller decides the scope by the rows it
// gives.
RouteSeries RouteSeries::fromEntries(const QList<RouteSheetEntry>& trips, const QList<LinkedDocumentEntry>& documents, QDate today)
{
    if (!today.isValid())
        today = QDate::currentDate();
    // QMap iterates in key order, so the points come out sorted without a call to sorted(). This
    // relies on the zero-padded day and month labels.
    QMap<QString, double> daily;
    QMap<QString, double> monthly;
    QMap<QString, double> yearly;
    // Rows without a valid date are left out of all three series, so their sums can be lower than
    // the distance of the rows.
    const auto add = [&](const std::optional<QDateTime>& date, double km) {
        if (!date || !date->isValid())
            return;
        const QDate day = date->date();
        // Both year and month must match, or the same month of another year would be added in. A
        // 12 km trip on day 5 adds 12 under "05".
        if (day.year() == today.year() && day.month() == today.month())
            daily[QString::asprintf("%02d", day.day())] += km;
        monthly[QString::asprintf("%d-%02d", day.year(), day.month())] += km;
        yearly[QString::number(day.year())] += km;
    };
    for (const RouteSheetEntry& trip : trips)
        add(trip.date, trip.distanceKm);
    for (const LinkedDocumentEntry& document : documents)
        add(document.date, document.distanceKm);
    const auto points = [](const QMap<QString, double>& map) {
        Points out;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out.append({ it.key(), it.value() });
        return out;
    };
    RouteSeries out;
    out.dailyThisMonth = points(daily);
    out.monthly = points(monthly);
    out.yearly = points(yearly);
    return out;
}

double RouteSeries::monthlyAverage(double total) const
{
    // Guards the division below. `total` matters only here: a total of 1200 without months gives
    // 100, while months of 120 and 60 give 90 whatever the total. Months absent from the series
    // are not counted as zero.
    if (monthly.isEmpty())
        return total / 12.0;
    double sum = 0;
    for (const auto& point : monthly)
        sum += point.second;
    return sum / double(monthly.size());
}

// ---- index ----

namespace {

/** The paged block of a list: the object as it is, else an object whose "data" is the value. */
QJsonObject routeSheetsBlock(const QJsonValue& value)
{
    if (value.isObject())
        return value.toObject();
    // A bare array is wrapped; null, a missing key or a scalar becomes an empty "data" list, so
    // the pagination code receives an object with a list in every such case.
    return QJsonObject { { u"data"_s, value.isArray() ? value : QJsonValue(QJsonArray()) } };
}

double routeSheetsTotal(const QJsonObject& answer, QLatin1StringView camel, QLatin1StringView snake)
{
    const QJsonValue value = firstOf(answer, { camel, snake });
    return value.isUndefined() ? 0 : asDouble(value);
}

} // namespace

// Accepts answers with either key style and fills every part even when keys are missing. The two
// separate totals must be read before the combined one, which may be their sum.
RouteSheetsIndex RouteSheetsIndex::fromJson(const QJsonObject& answer)
{
    RouteSheetsIndex index;
    QJsonValue sheets = answer.value("routeSheets"_L1);
    if (sheets.isUndefined() || sheets.isNull())
        sheets = answer.value("route_sheets"_L1);
    index.routeSheets = Paginated<RouteSheetEntry>::fromResponse(routeSheetsBlock(sheets), &RouteSheetEntry::fromJson, { u"data"_s });
    const QJsonValue documents = answer.value("documents"_L1);
    // "linkedDocuments" is consulted only when "documents" is missing or null, and then only an
    // object is accepted: a null "documents" beside a plain list under "linkedDocuments" gives no
    // documents.
    QJsonValue chosen = documents;
    if (chosen.isUndefined() || chosen.isNull())
        chosen = answer.value("linkedDocuments"_L1);
    // A bare list counts only under "documents".
    const QJsonObject documentsBlock = chosen.isObject() ? chosen.toObject() : routeSheetsBlock(documents);
    index.documents = Paginated<LinkedDocumentEntry>::fromResponse(documentsBlock, &LinkedDocumentEntry::fromJson, { u"data"_s });
    index.totalDistanceRoutes = routeSheetsTotal(answer, "totalDistanceRoutes"_L1, "total_distance_routes"_L1);
    index.totalDistanceDocuments = routeSheetsTotal(answer, "totalDistanceDocuments"_L1, "total_distance_documents"_L1);
    const QJsonValue combined = firstOf(answer, { "totalDistanceCombined"_L1, "total_distance_combined"_L1 });
    // A combined total in the answer is taken as sent, without checking it against the parts.
    // Without one, 120.5 and 30 give 150.5.
    index.totalDistanceCombined = combined.isUndefined() ? index.totalDistanceRoutes + index.totalDistanceDocuments : asDouble(combined);
    for (const QJsonObject& party : asMapList(answer.value("customers"_L1)))
        index.customers.append(RoutePartyOption::customer(party));
    for (const QJsonObject& party : asMapList(answer.value("suppliers"_L1)))
        index.suppliers.append(RoutePartyOption::supplier(party));
    index.series = RouteSeries::fromJson(asMapOrNull(answer.value("series"_L1)));
    index.raw = answer;
    return index;
}

// Counts trips only, not linked documents, and skips rows without a valid date.
int RouteSheetsIndex::countThisMonth(QDate today) const
{
    if (!today.isValid())
        today = QDate::currentDate();
    int count = 0;
    for (const RouteSheetEntry& entry : routeSheets.items) {
        if (!entry.date || !entry.date->isValid())
            continue;
        // Converted to local time before the comparison, because `today` is by default a local
        // date: a trip stored as 23:30 UTC on the last day of a month belongs to the next month
        // where local time is an hour ahead.
        const QDate day = entry.date->toLocalTime().date();
        if (day.year() == today.year() && day.month() == today.month())
            ++count;
    }
    return count;
}

#include "moc_route_sheets_index.cpp"
