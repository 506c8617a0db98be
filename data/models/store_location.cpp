/*
 * Turns JSON answers about points of sale, warehouses and opening hours into plain value types,
 * and derives display text and counts from them. Each fromJson fills a fresh object key by key,
 * and nested lists are built by handing the row type's own fromJson to a list helper. Opening
 * hours take one more step: after parsing, the week is rebuilt by normalized(), which the day
 * counts depend on. Times of day pass through one shared routine that reduces them to hour and
 * minute text. Nothing is shared between calls except two constant tables of weekday keys and
 * names.
 */
#include "data/models/store_location.h"

#include "data/models/json_helpers.h"
#include "data/models/paginated.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An absent text and an empty one both count as not set, so the address builders do not emit a
// blank part for "".
bool isSet(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

/** hhmm of a key, or none when the key is absent or null. */
std::optional<QString> optionalHhmm(const QJsonObject& json, QLatin1StringView key)
{
    // QJsonObject::value() gives Undefined for a missing key and Null for an explicit null; both
    // must be tested to yield none.
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // A key that is present gives a filled optional even if its text turns out empty, so
    // has_value() tells that the key was sent, not that a time is in it.
    return hhmm(value);
}

}

QString hhmm(const QJsonValue& value)
{
    // Missing and null values become an empty string here, so callers that need to tell "no time"
    // apart go through optionalHhmm() instead.
    const QString text = (value.isUndefined() || value.isNull()) ? QString() : asText(value).trimmed();
    return text.size() < 5 ? text : text.left(5);
}

StoreLocation StoreLocation::fromJson(const QJsonObject& json)
{
    StoreLocation out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.code = asTextOrNull(json.value("code"_L1));
    out.address = asTextOrNull(json.value("address"_L1));
    out.postalCode = asTextOrNull(json.value("postal_code"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    out.phone = asTextOrNull(json.value("phone"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    // The fallback is true, matching the member's initial value: a row without this key stays
    // selectable by active() and defaultLocation().
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.isDefault = asBool(json.value("is_default"_L1));
    out.invoicePrefix = asTextOrNull(json.value("invoice_prefix"_L1));
    out.receiptPrefix = asTextOrNull(json.value("receipt_prefix"_L1));
    out.bankAccountId = asIntOrNull(json.value("bank_account_id"_L1));
    out.receiptHeader = asTextOrNull(json.value("receipt_header"_L1));
    out.receiptFooter = asTextOrNull(json.value("receipt_footer"_L1));
    out.receiptExtraText = asTextOrNull(json.value("receipt_extra_text"_L1));
    out.receiptShowVat = asBool(json.value("receipt_show_vat"_L1));
    out.receiptShowAddress = asBool(json.value("receipt_show_address"_L1));
    out.receiptShowPhone = asBool(json.value("receipt_show_phone"_L1));
    out.receiptShowEmail = asBool(json.value("receipt_show_email"_L1));
    out.receiptShowWebsite = asBool(json.value("receipt_show_website"_L1));
    out.receiptQrEnabled = asBool(json.value("receipt_qr_enabled"_L1));
    out.receiptQrUrl = asTextOrNull(json.value("receipt_qr_url"_L1));
    out.receiptQrLabel = asTextOrNull(json.value("receipt_qr_label"_L1));
    return out;
}

// The address is the required part: postal code and city alone give an empty line, unlike in
// Warehouse::addressLine(). "Rue A 1", "1000" and "Namur" give "Rue A 1, 1000 Namur".
QString StoreLocation::addressLine() const
{
    if (!isSet(address))
        return {};
    QStringList place;
    if (isSet(postalCode))
        place.append(*postalCode);
    if (isSet(city))
        place.append(*city);
    return QString(*address + u", "_s + place.join(u' ')).trimmed();
}

StoreLocationList StoreLocationList::fromJson(const QJsonObject& json)
{
    StoreLocationList out;
    out.locations = JsonHelpers::readRows<StoreLocation>(findRows(json, { u"locations"_s, u"data"_s }), StoreLocation::fromJson);
    out.posLimit = asIntOrNull(json.value("pos_limit"_L1));
    // Assigned only when a mode was sent, so the member's initial "continuous" survives an answer
    // without one.
    if (const auto mode = asTextOrNull(json.value("invoice_mode"_L1)))
        out.invoiceMode = *mode;
    return out;
}

// Returns copies in the order of the list; changing them does not affect locations.
QList<StoreLocation> StoreLocationList::active() const
{
    QList<StoreLocation> out;
    for (const StoreLocation& location : locations) {
        if (location.isActive)
            out.append(location);
    }
    return out;
}

std::optional<StoreLocation> StoreLocationList::defaultLocation() const
{
    // Both flags are needed, so a default location that is inactive is passed over. With A
    // (default, inactive) and B (active), this loop finds nothing and the next one returns B.
    for (const StoreLocation& location : locations) {
        if (location.isDefault && location.isActive)
            return location;
    }
    for (const StoreLocation& location : locations) {
        if (location.isActive)
            return location;
    }
    // Reached only when no location is active. The test must come before first(), which requires a
    // non-empty list; the result may therefore be an inactive location.
    if (locations.isEmpty())
        return std::nullopt;
    return locations.first();
}

Warehouse Warehouse::fromJson(const QJsonObject& json)
{
    Warehouse out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.code = asTextOrNull(json.value("code"_L1));
    out.address = asTextOrNull(json.value("address"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    out.state = asTextOrNull(json.value("state"_L1));
    out.postcode = asTextOrNull(json.value("postcode"_L1));
    out.countryId = asIntOrNull(json.value("country_id"_L1));
    out.isDefault = asBool(json.value("is_default"_L1));
    out.storeLocationId = asIntOrNull(json.value("store_location_id"_L1));
    return out;
}

// Postcode and city are joined with a space first so that they form one part, then the parts that
// exist are joined with commas. Without an address or state, "1000" and "Namur" give "1000 Namur"
// with no stray comma.
QString Warehouse::addressLine() const
{
    QStringList place;
    if (isSet(postcode))
        place.append(*postcode);
    if (isSet(city))
        place.append(*city);
    QStringList parts;
    if (isSet(address))
        parts.append(*address);
    if (!place.isEmpty())
        parts.append(place.join(u' '));
    if (isSet(state))
        parts.append(*state);
    return parts.join(u", "_s);
}

// Times are plain strings here, so a missing one reads as empty text, whereas SpecialDay keeps it
// as an unset optional.
HourRange HourRange::fromJson(const QJsonObject& json)
{
    HourRange out;
    out.opensAt = hhmm(json.value("opens_at"_L1));
    out.closesAt = hhmm(json.value("closes_at"_L1));
    out.position = asInt(json.value("position"_L1));
    return out;
}

WeekdayHours WeekdayHours::fromJson(const QJsonObject& json)
{
    WeekdayHours out;
    // Lower-casing lets "MON" match the keys of weekdayKeys(); normalized() compares them exactly
    // and would otherwise drop the day.
    out.weekday = asText(json.value("weekday"_L1)).toLower();
    // A day that does not say whether it is closed is taken as closed.
    out.isClosed = asBool(json.value("is_closed"_L1), true);
    out.ranges = mapList<HourRange>(json.value("ranges"_L1), HourRange::fromJson);
    // The stable sort keeps ranges that share a position in the order they were received.
    std::stable_sort(out.ranges.begin(), out.ranges.end(), [](const HourRange& a, const HourRange& b) { return a.position < b.position; });
    return out;
}

QString WeekdayHours::label() const
{
    static const QHash<QString, QString> names {
        { u"mon"_s, u"Lundi"_s },
        { u"tue"_s, u"Mardi"_s },
        { u"wed"_s, u"Mercredi"_s },
        { u"thu"_s, u"Jeudi"_s },
        { u"fri"_s, u"Vendredi"_s },
        { u"sat"_s, u"Samedi"_s },
        { u"sun"_s, u"Dimanche"_s },
    };
    // The second argument is the fallback for a key outside the table: "xyz" gives "XYZ".
    return names.value(weekday, weekday.toUpper());
}

SpecialDay SpecialDay::fromJson(const QJsonObject& json)
{
    SpecialDay out;
    out.id = asInt(json.value("id"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.dateHuman = asTextOrNull(json.value("date_human"_L1));
    out.isClosed = asBool(json.value("is_closed"_L1), true);
    out.opensAt = optionalHhmm(json, "opens_at"_L1);
    out.closesAt = optionalHhmm(json, "closes_at"_L1);
    out.label = asTextOrNull(json.value("label"_L1));
    return out;
}

// Fills the week with seven closed days, so an object that was not read from JSON already
// satisfies closedDays(): 0 open, 7 closed.
LocationHours::LocationHours()
{
    for (const QString& key : weekdayKeys()) {
        WeekdayHours day;
        day.weekday = key;
        days.append(day);
    }
}

// The order of this list defines the order of the week in both the constructor and normalized().
// The static list is built once, so the returned reference stays valid between calls.
const QStringList& LocationHours::weekdayKeys()
{
    static const QStringList keys { u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s, u"fri"_s, u"sat"_s, u"sun"_s };
    return keys;
}

LocationHours LocationHours::fromJson(const QJsonObject& json)
{
    LocationHours out;
    // Replaces the seven days set by the constructor with whatever rows came, in any number and
    // order; the normalized() call at the end restores the full week.
    out.days = mapList<WeekdayHours>(firstOf(json, { "hours"_L1, "days"_L1 }), WeekdayHours::fromJson);
    out.specialDays = mapList<SpecialDay>(json.value("special_days"_L1), SpecialDay::fromJson);
    // An undated special day counts as 1 January of the year 0 (which Qt numbers -1: it has no year 0).
    const QDateTime undated(QDate(-1, 1, 1), QTime(0, 0), Qt::UTC);
    std::stable_sort(out.specialDays.begin(), out.specialDays.end(),
        [&undated](const SpecialDay& a, const SpecialDay& b) { return a.date.value_or(undated) < b.date.value_or(undated); });
    out.timezone = asTextOrNull(json.value("timezone"_L1));
    return out.normalized();
}

LocationHours LocationHours::normalized() const
{
    QHash<QString, WeekdayHours> byKey;
    // insert() replaces an earlier entry with the same key, which is how the last of two "mon"
    // rows wins.
    for (const WeekdayHours& day : days)
        byKey.insert(day.weekday, day);
    LocationHours out;
    // The constructor has already added seven days; without clearing them the list would end up
    // with fourteen.
    out.days.clear();
    for (const QString& key : weekdayKeys()) {
        if (const auto it = byKey.constFind(key); it != byKey.constEnd()) {
            out.days.append(*it);
        } else {
            WeekdayHours closed;
            closed.weekday = key;
            out.days.append(closed);
        }
    }
    // The result is a new object, so members other than days have to be carried over by hand. A
    // member added to LocationHours must be copied here too, or fromJson() would lose it.
    out.specialDays = specialDays;
    out.timezone = timezone;
    return out;
}

// Adds up the ranges of the days without looking at isClosed: two ranges on Monday and one on a
// closed Tuesday give 3.
qint64 LocationHours::rangeCount() const
{
    qint64 count = 0;
    for (const WeekdayHours& day : days)
        count += day.ranges.size();
    return count;
}

// Looks at the flag only, so an open day without ranges still counts. closedDays() subtracts this
// from 7 and is right only while days holds the seven entries: 5 open gives 2 closed.
qint64 LocationHours::openDays() const
{
    return std::count_if(days.begin(), days.end(), [](const WeekdayHours& day) { return !day.isClosed; });
}

#include "moc_store_location.cpp"
