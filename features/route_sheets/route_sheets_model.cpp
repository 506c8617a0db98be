/*
 * Reads the route sheet answers of the API into typed values and writes the trip and vehicle forms
 * back as request bodies. Rows pass through the fromJson functions, which accept alternative key
 * names and keep the source object in raw; RouteSheetsIndex gathers them with totals, party
 * options and chart series. Drafts go the other way: filled from an entry or a view, checked by
 * validate, then turned into a body by toPayload, which does not check again. The formatters at
 * the top work on Decimal text so that amounts and distances print alike wherever they are used.
 */
#include "route_sheets_model.h"

#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/country.h"
#include "data/models/json_helpers.h"
#include "data/models/shop.h"
#include "features/documents/documents_type_meta.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString routeSheetsTrimmedText(const QJsonValue& value)
{
    return asText(value).trimmed();
}

// Keeps "nothing found" apart from a text: an undefined result becomes no value instead of
// whatever asText makes of it.
std::optional<QString> routeSheetsFirstText(const QJsonObject& object, std::initializer_list<QLatin1StringView> keys)
{
    const QJsonValue value = firstOf(object, keys);
    if (value.isUndefined())
        return std::nullopt;
    return asText(value);
}

/** The one-decimal rounding of the km fields and chips: halves away from zero. */
double routeSheetsOneDecimal(double km)
{
    return std::round(km * 10.0) / 10.0;
}

} // namespace

// ---- formatters ----

QString fmtDecimal(double value, int decimals)
{
    // Infinity and NaN have no decimal form, so they print as 0.
    if (!std::isfinite(value))
        value = 0;
    return fmtDecimal(Decimal::fromDouble(value).value_or(Decimal()), decimals);
}

// Works on the plain text of toFixed, split at the point, and rebuilds it with grouped thousands
// and a comma: -1234.5 with 2 decimals gives "-1 234,50". A negative count of decimals is taken as
// 0.
QString fmtDecimal(const Decimal& value, int decimals)
{
    QString text = value.toFixed(std::max(0, decimals));
    bool negative = false;
    // The sign is set aside first because grouping counts characters: with it left in, "-123"
    // would have four and come out as "- 123".
    if (text.startsWith(u'-')) {
        negative = true;
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(u'.');
    const QString digits = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A space goes in where a multiple of three digits remains: in "1234567" that is before
        // the 2 and before the 5, giving "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u' ';
        grouped += digits.at(i);
    }
    // "-0" after rounding reads as 0.
    if (negative && grouped.count(u'0') + grouped.count(u' ') == grouped.size() && fraction.count(u'0') == fraction.size())
        negative = false;
    return (negative ? u"-"_s : QString()) + grouped + (fraction.isEmpty() ? QString() : u","_s + fraction);
}

QString fmtKm(double value)
{
    return fmtDecimal(value, 0) + u" km"_s;
}

QString fmtAmount(const Decimal& value, const QString& symbol)
{
    return fmtDecimal(value, 2) + u' ' + symbol;
}

QString fmtKmShort(double km)
{
    const double rounded = routeSheetsOneDecimal(std::isfinite(km) ? km : 0);
    // Tested on the rounded value, so 12.04 reads "12 km" and 12.46 reads "12,5 km".
    const bool whole = rounded == std::floor(rounded);
    return fmtDecimal(rounded, whole ? 0 : 1) + u" km"_s;
}

Decimal roundMoney(const Decimal& value)
{
    return value.roundedMoney();
}

// Both factors become Decimal before the product, so the cents do not depend on binary floating
// point: 12.5 km at 0.42 gives 5.25. The chart and the trip form both take their cost from here
// and therefore show the same amount. A factor that is not finite counts as 0.
Decimal routeAllowance(double km, double rate)
{
    const Decimal distance = Decimal::fromDouble(std::isfinite(km) ? km : 0).value_or(Decimal());
    const Decimal perKm = Decimal::fromDouble(std::isfinite(rate) ? rate : 0).value_or(Decimal());
    return roundMoney(distance * perKm);
}

// ---- parties ----

QString RouteParty::initialsOf(const QString& name)
{
    // Takes the first two characters of the whole name, not the first letter of each word: "Garage
    // Central" gives "GA".
    const QString trimmed = name.trimmed();
    return trimmed.left(2).toUpper();
}

namespace {

void routeSheetsReadAddress(RouteParty& party, const QJsonObject& object)
{
    party.address = asTextOrNull(object.value("address"_L1));
    party.postalCode = asTextOrNull(object.value("postal_code"_L1));
    party.city = asTextOrNull(object.value("city"_L1));
    const std::optional<QJsonObject> country = asMapOrNull(object.value("country"_L1));
    party.countryId = asIntOrNull(object.value("country_id"_L1));
    // The row's own country_id wins; the id inside the nested country is a fallback.
    if (!party.countryId && country)
        party.countryId = asIntOrNull(country->value("id"_L1));
    if (country) {
        party.countryCode = asTextOrNull(firstOf(*country, { "code"_L1, "iso_code"_L1 }));
        party.countryName = asTextOrNull(country->value("name"_L1));
    }
}

} // namespace

// The id comes from the caller, because a row may carry it outside the customer object. The name
// is company plus full name, with either part allowed to be empty. It has to be settled before the
// initials, which are cut from it.
RouteParty RouteParty::customer(const QJsonObject& object, qint64 id)
{
    RouteParty party;
    party.id = id;
    party.isCustomer = true;
    QString fullName;
    // A full_name that is present and not null is used even when it is blank; first and last name
    // are read only in its absence.
    if (object.contains("full_name"_L1) && !object.value("full_name"_L1).isNull())
        fullName = asText(object.value("full_name"_L1)).trimmed();
    else
        fullName = QString(asText(object.value("first_name"_L1)) + u' ' + asText(object.value("last_name"_L1))).trimmed();
    party.name = QString(asText(object.value("company"_L1)) + u' ' + fullName).trimmed();
    // A customer known by id alone still gets a readable name, such as "Client #12" in French.
    if (party.name.isEmpty())
        party.name = zvTr(u"Client #{pid}"_s, { { u"pid"_s, id } });
    routeSheetsReadAddress(party, object);
    party.logoUrl = routeSheetsFirstText(object, { "display_logo"_L1, "display_icon"_L1, "resolved_logo"_L1, "avatar_url"_L1, "profile_image"_L1 });
    const QJsonValue initials = object.value("customer_initials"_L1);
    // Initials sent with the customer are kept as they are; otherwise they come from the name,
    // including the "Client #12" form.
    party.initials = (!initials.isUndefined() && !initials.isNull()) ? asText(initials) : initialsOf(party.name);
    return party;
}

RouteParty RouteParty::supplier(const QJsonObject& object, qint64 id)
{
    RouteParty party;
    party.id = id;
    party.isCustomer = false;
    // The company comes first among the keys here, while the option list in
    // RoutePartyOption::supplier puts the name first.
    party.name = routeSheetsTrimmedText(firstOf(object, { "company"_L1, "name"_L1, "contact_personne"_L1 }));
    if (party.name.isEmpty())
        party.name = zvTr(u"Fournisseur #{pid}"_s, { { u"pid"_s, id } });
    routeSheetsReadAddress(party, object);
    party.logoUrl = routeSheetsFirstText(object, { "display_logo"_L1, "display_icon"_L1, "profile_image"_L1 });
    party.initials = initialsOf(party.name);
    return party;
}

// A row holds at most one party for display: the customer branch is tried first and wins when both
// sides are filled. An id column or a nested object is enough to enter a branch. The id column has
// priority over the nested id, and with the column alone the party is built from an empty object
// and named after its id.
std::optional<RouteParty> RouteParty::fromRow(const QJsonObject& row)
{
    const std::optional<qint64> customerId = asIntOrNull(row.value("customer_id"_L1));
    const std::optional<qint64> supplierId = asIntOrNull(row.value("supplier_id"_L1));
    const std::optional<QJsonObject> customerObject = asMapOrNull(row.value("customer"_L1));
    const std::optional<QJsonObject> supplierObject = asMapOrNull(row.value("supplier"_L1));
    if (customerId || customerObject) {
        const QJsonObject object = customerObject.value_or(QJsonObject());
        return customer(object, customerId ? *customerId : asInt(object.value("id"_L1)));
    }
    if (supplierId || supplierObject) {
        const QJsonObject object = supplierObject.value_or(QJsonObject());
        return supplier(object, supplierId ? *supplierId : asInt(object.value("id"_L1)));
    }
    return std::nullopt;
}

// Fills gaps and never overwrites: a code or name already present stays. A null country returns an
// unchanged copy, and an empty code or name in the country is stored as no value, not as an empty
// text.
RouteParty RouteParty::withCountry(const Country* country) const
{
    if (!country)
        return *this;
    RouteParty out = *this;
    if (!out.countryCode || out.countryCode->isEmpty())
        out.countryCode = country->code.isEmpty() ? std::nullopt : std::optional<QString>(country->code);
    if (!out.countryName || out.countryName->isEmpty())
        out.countryName = country->name.isEmpty() ? std::nullopt : std::optional<QString>(country->name);
    return out;
}

QString RouteParty::addressFormatted() const
{
    QStringList parts;
    const QString street = address.value_or(QString()).trimmed();
    if (!street.isEmpty())
        parts << street;
    // Trimming removes the joining space when the postal code or the city is missing. With both
    // and a street the result reads like "1 rue Haute, 1000 Bruxelles".
    const QString place = QString(postalCode.value_or(QString()) + u' ' + city.value_or(QString())).trimmed();
    if (!place.isEmpty())
        parts << place;
    return parts.join(u", "_s);
}

bool RouteParty::hasAddress() const
{
    // A country code alone is enough, although it does not appear in the formatted address.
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
    // The nested document supplies the id only when the row has no usable document_id; the
    // document number comes from the nested object alone.
    if (!entry.documentId && document)
        entry.documentId = asIntOrNull(document->value("id"_L1));
    if (document)
        entry.documentNumber = asTextOrNull(document->value("document_number"_L1));
    entry.party = RouteParty::fromRow(row);
    entry.raw = row;
    return entry;
}

RouteSheetEntry RouteSheetEntry::withParty(const RouteParty& other) const
{
    // Replaces the displayed party in a copy; customerId, supplierId and raw keep what the row
    // said.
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
    // The type object is accepted under either spelling of its key. Without it, typeName and
    // typeSlug stay unset, and documentPath then falls back to the invoices.
    std::optional<QJsonObject> type = asMapOrNull(row.value("document_type"_L1));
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
    // Trimming covers a missing type or number, so either one can stand alone as the title; with
    // neither, it is empty.
    return QString(typeName.value_or(QString()) + u' ' + documentNumber.value_or(QString())).trimmed();
}

QString LinkedDocumentEntry::documentPath() const
{
    // Only a known type's route slug enters the path; anything else opens the invoices.
    const std::optional<DocumentTypeMeta> meta = typeSlug ? DocumentTypeMeta::bySlugOrId(typeSlug, std::nullopt) : std::nullopt;
    // An entry with id 12 and no known type gives "/documents/invoices/12".
    return u"/documents/"_s + (meta ? meta->slug() : u"invoices"_s) + u'/' + QString::number(id);
}

// ---- options, series, rate ----

RoutePartyOption RoutePartyOption::customer(const QJsonObject& party)
{
    RoutePartyOption option;
    option.id = asInt(party.value("id"_L1));
    const QString joined
        = QStringList { asText(party.value("company"_L1)), asText(party.value("first_name"_L1)), asText(party.value("last_name"_L1)) }.join(u' ');
    // Collapses inner gaps too: with only a company and a last name, the empty first name would
    // otherwise leave two spaces in the middle.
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

RouteSeries::Points RouteSeries::sorted(Points points)
{
    // Keys are compared as text, which matches the calendar only while months and days are
    // zero-padded: "2024-02" sorts before "2024-10", but "2024-2" would not. Points with equal
    // keys keep their order.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return points;
}

RouteSeries RouteSeries::fromJson(const std::optional<QJsonObject>& series)
{
    RouteSeries out;
    // Without a series object the three lists stay empty, which monthlyAverage handles.
    if (!series)
        return out;
    QJsonValue daily = series->value("dailyThisMonth"_L1);
    if (daily.isUndefined() || daily.isNull())
        daily = series->value("daily_this_month"_L1);
    out.dailyThisMonth = sorted(asDoubleSeries(daily));
    out.monthly = sorted(asDoubleSeries(series->value("monthly"_L1)));
    out.yearly = sorted(asDoubleSeries(series->value("yearly"_L1)));
    return out;
}

// Builds the series from loaded trips and linked documents alike, adding their km per day, month
// and year. With today in March 2024, 12 km on 5 March adds 12 to "05" in the daily list,
// "2024-03" in the monthly one and "2024" in the yearly one.
RouteSeries RouteSeries::fromEntries(const QList<RouteSheetEntry>& trips, const QList<LinkedDocumentEntry>& documents, QDate today)
{
    if (!today.isValid())
        today = QDate::currentDate();
    QMap<QString, double> daily;
    QMap<QString, double> monthly;
    QMap<QString, double> yearly;
    const auto add = [&](const std::optional<QDateTime>& date, double km) {
        // An undated row is left out of the three lists, since it has no key to go under.
        if (!date || !date->isValid())
            return;
        const QDate day = date->date();
        // The daily key holds the day number alone, so letting in another month would merge its
        // days with those of the current one.
        if (day.year() == today.year() && day.month() == today.month())
            daily[QString::asprintf("%02d", day.day())] += km;
        // The padded month makes the text order of the map the calendar order.
        monthly[QString::asprintf("%d-%02d", day.year(), day.month())] += km;
        yearly[QString::number(day.year())] += km;
    };
    for (const RouteSheetEntry& trip : trips)
        add(trip.date, trip.distanceKm);
    for (const LinkedDocumentEntry& document : documents)
        add(document.date, document.distanceKm);
    const auto points = [](const QMap<QString, double>& map) {
        Points out;
        // QMap iterates in ascending key order, so these points need no call to sorted.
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

// Divides by the number of months in the series, so a month without a point does not lower the
// average: 100 and 50 give 75. The total matters only when there are no months, where it is spread
// over twelve: 600 gives 50.
double RouteSeries::monthlyAverage(double total) const
{
    if (monthly.isEmpty())
        return total / 12.0;
    double sum = 0;
    for (const auto& point : monthly)
        sum += point.second;
    return sum / double(monthly.size());
}

KmRateInfo KmRateInfo::fromShop(const Shop& shop)
{
    KmRateInfo info;
    info.rate = asDouble(shop.raw.value("km_deductible_rate"_L1));
    // A rate that is not finite becomes 0, and so the allowance becomes 0 too.
    if (!std::isfinite(info.rate))
        info.rate = 0;
    const std::optional<QJsonObject> devise = asMapOrNull(shop.raw.value("devise"_L1));
    QJsonValue symbol;
    // The symbol of the nested currency comes first, then the shop's own currency_symbol, then the
    // euro sign when neither holds a value.
    if (devise && !devise->value("symbol"_L1).isNull() && !devise->value("symbol"_L1).isUndefined())
        symbol = devise->value("symbol"_L1);
    else
        symbol = shop.raw.value("currency_symbol"_L1);
    info.symbol = (symbol.isUndefined() || symbol.isNull()) ? u"€"_s : asText(symbol);
    return info;
}

QString KmRateInfo::rateLabel() const
{
    // Three decimals are printed even when they are zeros: 0.43 reads "0,430 €/km".
    return fmtDecimal(rate, 3) + u' ' + symbol + u"/km"_s;
}

// ---- index ----

namespace {

/** The paged block of a list: the object as it is, else an object whose "data" is the value. */
QJsonObject routeSheetsBlock(const QJsonValue& value)
{
    if (value.isObject())
        return value.toObject();
    // Wrapping a bare list gives Paginated the same shape as a paged object. A missing value or
    // one of another type turns into an empty list instead of an error.
    return QJsonObject { { u"data"_s, value.isArray() ? value : QJsonValue(QJsonArray()) } };
}

double routeSheetsTotal(const QJsonObject& answer, QLatin1StringView camel, QLatin1StringView snake)
{
    const QJsonValue value = firstOf(answer, { camel, snake });
    return value.isUndefined() ? 0 : asDouble(value);
}

} // namespace

// Assembles the page from an answer whose keys may be in camel case or snake case. The combined
// total is read after the two partial ones because it may be their sum.
RouteSheetsIndex RouteSheetsIndex::fromJson(const QJsonObject& answer)
{
    RouteSheetsIndex index;
    QJsonValue sheets = answer.value("routeSheets"_L1);
    if (sheets.isUndefined() || sheets.isNull())
        sheets = answer.value("route_sheets"_L1);
    index.routeSheets = Paginated<RouteSheetEntry>::fromResponse(routeSheetsBlock(sheets), &RouteSheetEntry::fromJson, { u"data"_s });
    const QJsonValue documents = answer.value("documents"_L1);
    QJsonValue chosen = documents;
    if (chosen.isUndefined() || chosen.isNull())
        chosen = answer.value("linkedDocuments"_L1);
    // A bare list counts only under "documents".
    const QJsonObject documentsBlock = chosen.isObject() ? chosen.toObject() : routeSheetsBlock(documents);
    index.documents = Paginated<LinkedDocumentEntry>::fromResponse(documentsBlock, &LinkedDocumentEntry::fromJson, { u"data"_s });
    index.totalDistanceRoutes = routeSheetsTotal(answer, "totalDistanceRoutes"_L1, "total_distance_routes"_L1);
    index.totalDistanceDocuments = routeSheetsTotal(answer, "totalDistanceDocuments"_L1, "total_distance_documents"_L1);
    const QJsonValue combined = firstOf(answer, { "totalDistanceCombined"_L1, "total_distance_combined"_L1 });
    // An explicit combined total is trusted over the sum; when it is absent, 120 km of routes and
    // 30 km of documents give 150.
    index.totalDistanceCombined = combined.isUndefined() ? index.totalDistanceRoutes + index.totalDistanceDocuments : asDouble(combined);
    for (const QJsonObject& party : asMapList(answer.value("customers"_L1)))
        index.customers.append(RoutePartyOption::customer(party));
    for (const QJsonObject& party : asMapList(answer.value("suppliers"_L1)))
        index.suppliers.append(RoutePartyOption::supplier(party));
    index.series = RouteSeries::fromJson(asMapOrNull(answer.value("series"_L1)));
    index.raw = answer;
    return index;
}

// Counts the trips held in routeSheets.items, so linked documents and rows that were not loaded do
// not enter the number. An invalid date argument means the current day.
int RouteSheetsIndex::countThisMonth(QDate today) const
{
    if (!today.isValid())
        today = QDate::currentDate();
    int count = 0;
    for (const RouteSheetEntry& entry : routeSheets.items) {
        if (!entry.date || !entry.date->isValid())
            continue;
        // The month is judged in local time: a trip stamped late on the 31st in UTC can fall on
        // the 1st for a user further east.
        const QDate day = entry.date->toLocalTime().date();
        if (day.year() == today.year() && day.month() == today.month())
            ++count;
    }
    return count;
}

// ---- distance estimate and draft ----

RouteDistanceEstimate RouteDistanceEstimate::fromJson(const QJsonObject& answer)
{
    RouteDistanceEstimate out;
    const QJsonValue km = firstOf(answer, { "km"_L1, "distance_km"_L1, "distance"_L1 });
    out.distanceKm = km.isUndefined() ? 0 : asDouble(km);
    out.success = asBool(answer.value("success"_L1));
    const QJsonValue roundTrip = answer.value("round_trip_km"_L1);
    // Without an explicit round trip the one-way distance is doubled: 12.5 km gives 25 km.
    out.roundTripKm = (roundTrip.isUndefined() || roundTrip.isNull()) ? out.distanceKm * 2 : asDouble(roundTrip);
    out.destination = asTextOrNull(answer.value("destination"_L1));
    out.source = asTextOrNull(answer.value("source"_L1));
    out.error = asTextOrNull(answer.value("error"_L1));
    out.raw = answer;
    // A distance that cannot be a road distance is no estimate at all.
    if (!std::isfinite(out.distanceKm) || out.distanceKm < 0 || !std::isfinite(out.roundTripKm) || out.roundTripKm < 0) {
        // The two distances fall together: one bad value clears both and the success flag,
        // whatever the answer claimed. The check stands after the doubling so that it also covers
        // a derived round trip; raw keeps the answer as received.
        out.success = false;
        out.distanceKm = 0;
        out.roundTripKm = 0;
    }
    return out;
}

RouteDistanceEstimate RouteDistanceEstimate::unavailable()
{
    RouteDistanceEstimate out;
    // This code has no branch of its own in errorLabel and therefore shows the general message.
    out.error = u"unavailable"_s;
    return out;
}

// Two known codes tell the user which address to complete. Any other code, and no code at all,
// falls through to the general message.
QString RouteDistanceEstimate::errorLabel() const
{
    if (error == QLatin1String("no_address"))
        return zvTr(u"Adresse manquante sur la fiche : distance à saisir"_s);
    if (error == QLatin1String("no_shop_address"))
        return zvTr(u"Renseignez l'adresse de votre entreprise pour calculer les trajets"_s);
    return zvTr(u"Calcul indisponible pour le moment"_s);
}

// Starts a draft from an existing trip, for an edit or a copy. Absent texts become empty strings,
// which validate and toPayload treat as not filled in.
RouteSheetDraft RouteSheetDraft::fromEntry(const RouteSheetEntry& entry, bool duplicate)
{
    RouteSheetDraft draft;
    draft.distanceKm = entry.distanceKm;
    draft.description = entry.description.value_or(QString());
    draft.customerId = entry.customerId;
    draft.supplierId = entry.supplierId;
    draft.documentId = entry.documentId;
    draft.note = entry.note.value_or(QString());
    // A duplicate keeps the draft's initial date instead of the date of the trip it copies; an
    // edit takes the trip's date in local time, the same clock toPayload uses to pick the day.
    if (!duplicate && entry.date && entry.date->isValid())
        draft.date = entry.date->toLocalTime();
    return draft;
}

// Returns the message of the first rule that fails, or no value when the draft can be sent; the
// order of the checks is therefore the order in which a user meets the messages.
std::optional<QString> RouteSheetDraft::validate() const
{
    // The -1 stands in for a missing distance, so it fails like a negative one, while 0 km is
    // accepted. The finite test is needed as well, because NaN is not less than 0.
    if (distanceKm.value_or(-1) < 0 || !std::isfinite(distanceKm.value_or(-1)))
        return zvTr(u"Indiquez la distance parcourue (km)."_s);
    if (description.trimmed().isEmpty())
        return zvTr(u"Décrivez le motif du déplacement."_s);
    // Customer and supplier exclude each other, but a document may accompany either of them or
    // stand alone.
    if (customerId && supplierId)
        return zvTr(u"Vous ne pouvez pas sélectionner un client et un fournisseur en même temps."_s);
    if (!customerId && !supplierId && !documentId)
        return zvTr(u"Veuillez renseigner un client, un fournisseur ou un document."_s);
    return std::nullopt;
}

// Expects a draft that has passed validate: a missing distance would be sent as 0 here. Optional
// ids and a blank note are left out of the body instead of being sent as null.
QJsonObject RouteSheetDraft::toPayload() const
{
    QJsonObject body;
    // The day as the user picked it, in local time.
    body.insert(u"date"_s, apiDate(date.toLocalTime().date()));
    body.insert(u"distance_km"_s, Decimal::fromDouble(distanceKm.value_or(0)).value_or(Decimal()).toJson());
    body.insert(u"description"_s, description.trimmed());
    if (customerId)
        body.insert(u"customer_id"_s, *customerId);
    if (supplierId)
        body.insert(u"supplier_id"_s, *supplierId);
    if (documentId)
        body.insert(u"document_id"_s, *documentId);
    if (!note.trimmed().isEmpty())
        body.insert(u"note"_s, note.trimmed());
    return body;
}

// ---- vehicles ----

QList<std::pair<QString, QString>> vehicleFuelLabels()
{
    // The codes are the values exchanged with the API and the labels are for display. The same
    // table drives fuelLabel and the check in VehicleDraft::validate, so a code added here becomes
    // both readable and accepted.
    return { { u"petrol"_s, zvTr(u"Essence"_s) }, { u"diesel"_s, zvTr(u"Diesel"_s) }, { u"electric"_s, zvTr(u"Électrique"_s) },
        { u"hybrid"_s, zvTr(u"Hybride"_s) }, { u"lpg"_s, u"LPG"_s }, { u"cng"_s, u"CNG"_s }, { u"other"_s, zvTr(u"Autre"_s) } };
}

QList<std::pair<QString, QString>> vehicleTypeLabels()
{
    return { { u"personal"_s, zvTr(u"Personnel"_s) }, { u"professional"_s, zvTr(u"Professionnel"_s) }, { u"mixed"_s, zvTr(u"Mixte"_s) } };
}

namespace {

// An empty code shows a dash, and a code outside the table shows itself, so a value the table does
// not know stays visible.
QString vehicleLabelOf(const QList<std::pair<QString, QString>>& table, const QString& code)
{
    if (code.isEmpty())
        return u"—"_s;
    for (const auto& [key, label] : table) {
        if (key == code)
            return label;
    }
    return code;
}

bool vehicleHasCode(const QList<std::pair<QString, QString>>& table, const QString& code)
{
    return std::any_of(table.cbegin(), table.cend(), [&](const auto& entry) { return entry.first == code; });
}

} // namespace

QString VehicleView::title() const
{
    const QString joined = QString(vehicle.brandName.value_or(QString()) + u' ' + vehicle.modelName.value_or(QString())).trimmed();
    // Brand or model alone is enough for a title; the plate steps in when both are blank.
    return joined.isEmpty() ? registrationPlate() : joined;
}

QString VehicleView::registrationPlate() const
{
    const QJsonValue raw = vehicle.raw.value("registration_plate"_L1);
    // The raw field has priority over the parsed plate whenever it is present and not null, even
    // if its text is empty. fuelType follows the same rule.
    if (!raw.isUndefined() && !raw.isNull())
        return asText(raw);
    return vehicle.plate.value_or(QString());
}

QString VehicleView::subtitle() const
{
    QStringList parts;
    if (vehicle.year)
        parts << QString::number(*vehicle.year);
    const QString colour = colorText();
    if (!colour.isEmpty())
        parts << colour;
    // Joining a list avoids a stray separator: year and colour give "2021 · bleu", a year alone
    // gives "2021".
    return parts.join(u" · "_s);
}

QString VehicleView::fuelType() const
{
    const QJsonValue raw = vehicle.raw.value("fuel_type"_L1);
    if (!raw.isUndefined() && !raw.isNull())
        return asText(raw);
    return vehicle.fuel.value_or(QString());
}

QString VehicleView::fuelLabel() const
{
    return vehicleLabelOf(vehicleFuelLabels(), fuelType());
}

QString VehicleView::type() const
{
    return asText(vehicle.raw.value("type"_L1));
}

QString VehicleView::typeLabel() const
{
    return vehicleLabelOf(vehicleTypeLabels(), type());
}

std::optional<QString> VehicleView::color() const
{
    return asTextOrNull(vehicle.raw.value("color"_L1));
}

std::optional<qint64> VehicleView::co2Emission() const
{
    return asIntOrNull(vehicle.raw.value("co2_emission"_L1));
}

QVariant VehicleView::co2Value() const
{
    const auto co2 = co2Emission();
    // An invalid QVariant reaches QML as undefined, which keeps an unknown emission apart from a
    // real 0.
    return co2 ? QVariant(*co2) : QVariant();
}

std::optional<QDate> VehicleView::orderDate() const
{
    const auto date = asDateTime(vehicle.raw.value("order_date"_L1));
    if (!date)
        return std::nullopt;
    return date->date();
}

bool VehicleView::isActive() const
{
    // A vehicle whose data does not say otherwise counts as active.
    return asBool(vehicle.raw.value("is_active"_L1), true);
}

std::optional<QString> VehicleView::brandLogoUrl() const
{
    return asTextOrNull(vehicle.raw.value("brand_logo_url"_L1));
}

// Copies a vehicle into editable form values, reading plate, type, fuel and colour through the
// view so that its priority of raw fields applies here too.
VehicleDraft VehicleDraft::fromView(const VehicleView& view)
{
    VehicleDraft draft;
    draft.brandId = view.vehicle.vehicleBrandId;
    draft.modelName = view.vehicle.modelName.value_or(QString());
    draft.plate = view.registrationPlate();
    // An empty type or fuel starts with a code that validate accepts. A code outside the tables is
    // carried over unchanged, and validate refuses it until the user picks another.
    draft.type = view.type().isEmpty() ? u"professional"_s : view.type();
    draft.fuel = view.fuelType().isEmpty() ? u"diesel"_s : view.fuelType();
    draft.year = view.vehicle.year;
    draft.color = view.colorText();
    draft.co2 = view.co2Emission();
    draft.orderDate = view.orderDate();
    draft.isDefault = view.vehicle.isDefault;
    draft.isActive = view.isActive();
    return draft;
}

// Gives the first failing rule as a message, or no value when all pass. Year and emission are
// optional and are checked only when set; an invalid date argument means the current day.
std::optional<QString> VehicleDraft::validate(QDate today) const
{
    if (!today.isValid())
        today = QDate::currentDate();
    if (!brandId)
        return zvTr(u"Sélectionnez la marque du véhicule."_s);
    if (modelName.trimmed().isEmpty())
        return zvTr(u"Indiquez le modèle du véhicule."_s);
    if (plate.trimmed().isEmpty())
        return zvTr(u"Indiquez la plaque d'immatriculation."_s);
    if (!vehicleHasCode(vehicleTypeLabels(), type))
        return zvTr(u"Sélectionnez le type de véhicule."_s);
    if (!vehicleHasCode(vehicleFuelLabels(), fuel))
        return zvTr(u"Sélectionnez le carburant."_s);
    // Both ends are allowed: with today in 2024, the years 1900 and 2024 pass while 1899 and 2025
    // fail.
    if (year && (*year < 1900 || *year > today.year()))
        return zvTr(u"L'année doit être comprise entre 1900 et {year}."_s, { { u"year"_s, today.year() } });
    if (co2 && (*co2 < 0 || *co2 > 500))
        return zvTr(u"Les émissions CO₂ doivent être comprises entre 0 et 500 g/km."_s);
    return std::nullopt;
}

// Builds the body for creating or updating a vehicle. Creation alone sends order_date and an
// update alone sends is_active, so the flag has to match the request being made.
QJsonObject VehicleDraft::toPayload(bool update) const
{
    QJsonObject body;
    if (brandId)
        body.insert(u"vehicle_brand_id"_s, *brandId);
    body.insert(u"vehicle_model_name"_s, modelName.trimmed());
    // Typed plates are brought to one form: " ab-123-cd " is sent as "AB-123-CD".
    body.insert(u"registration_plate"_s, plate.trimmed().toUpper());
    body.insert(u"type"_s, type);
    body.insert(u"fuel_type"_s, fuel);
    if (year)
        body.insert(u"year"_s, *year);
    if (!color.trimmed().isEmpty())
        body.insert(u"color"_s, color.trimmed());
    if (co2)
        body.insert(u"co2_emission"_s, *co2);
    if (!update && orderDate && orderDate->isValid())
        body.insert(u"order_date"_s, apiDate(*orderDate));
    body.insert(u"is_default"_s, isDefault);
    if (update)
        body.insert(u"is_active"_s, isActive);
    return body;
}

#include "moc_route_sheets_model.cpp"
