/*
 * Converts calendar events, event lists and contacts between the backend's JSON and the
 * application's records. Incoming times pass through readUtc() and are held in UTC; display()
 * turns them into what start() and end() return. Outgoing data has two forms: toJson() writes a
 * record that leaves out absent fields, while payload() and datesPayload() write request bodies
 * whose times come from serverDateTime(). All-day events follow their own path in both directions,
 * because their date must not move with the time zone.
 */
#include "data/models/agenda_event.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <initializer_list>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {
// An explicit JSON null counts as absent, so a later value can still be chosen. With nothing
// present the result is Undefined.
QJsonValue firstPresent(std::initializer_list<QJsonValue> values)
{
    for (const QJsonValue& value : values) {
        if (!value.isNull() && !value.isUndefined())
            return value;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

QString plainDate(const QDate& date)
{
    return QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
}

/** "yyyy-MM-ddTHH:mm:ss.zzzZ" of a UTC value, the year written with at least four digits. */
QString isoUtc(const QDateTime& utc)
{
    const QDate date = utc.date();
    const QTime time = utc.time();
    // The sign is set apart before padding: year -5 becomes "-0005", where padding the signed
    // number would give "00-5".
    const QString year
        = date.year() < 0 ? u"-"_s + QString::number(-date.year()).rightJustified(4, u'0') : QString::number(date.year()).rightJustified(4, u'0');
    return year + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day()) + u'T' + twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':'
        + twoDigits(time.second()) + u'.' + QString::number(time.msec()).rightJustified(3, u'0') + u'Z';
}
}

std::optional<QDateTime> AgendaEvent::readUtc(const QJsonValue& value)
{
    const std::optional<QDateTime> read = asDateTime(value);
    if (!read)
        return std::nullopt;
    // A value already in UTC is returned as it is, milliseconds included.
    if (read->timeSpec() == Qt::UTC)
        return read;
    // An epoch number is an instant, not a wall clock: it keeps its instant like a zoned text.
    static const QRegularExpression zoneAtEnd(u"(Z|[+-]\\d{2}:?\\d{2})$"_s);
    if (value.isDouble() || zoneAtEnd.match(asText(value).trimmed()).hasMatch())
        return read->toUTC();
    // The clock reading is relabelled as UTC, not converted: "2025-03-07 09:30:00" becomes 09:30
    // UTC whatever the machine's time zone. Milliseconds are dropped on this path.
    return QDateTime(read->date(), QTime(read->time().hour(), read->time().minute(), read->time().second()), Qt::UTC);
}

std::optional<QDateTime> AgendaEvent::display(const std::optional<QDateTime>& stored) const
{
    if (!stored)
        return std::nullopt;
    if (!allDay)
        return stored->toLocalTime();
    // The date is taken in UTC and only then given a local midnight. Converting the instant
    // instead would show 2025-03-07T00:00Z as 6 March in a zone behind UTC.
    return QDateTime(stored->toUTC().date(), QTime(0, 0), Qt::LocalTime);
}

std::optional<QDateTime> AgendaEvent::start() const
{
    return display(startAt);
}

std::optional<QDateTime> AgendaEvent::end() const
{
    return display(endAt);
}

AgendaEvent AgendaEvent::fromJson(const QJsonObject& json)
{
    const QJsonObject extended = asMap(json.value("extendedProps"_L1));
    // Looks at the top level first, then under extendedProps. A null at the top level does not
    // hide a value in extendedProps.
    const auto secondary = [&json, &extended](QLatin1StringView key) { return firstPresent({ json.value(key), extended.value(key) }); };
    AgendaEvent out;
    out.id = asInt(json.value("id"_L1));
    out.title = asText(firstOf(json, { "title"_L1, "name"_L1 }));
    out.description = asTextOrNull(secondary("description"_L1));
    out.startAt = readUtc(firstOf(json, { "start_at"_L1, "start"_L1 }));
    out.endAt = readUtc(firstOf(json, { "end_at"_L1, "end"_L1 }));
    out.allDay = asBool(firstOf(json, { "all_day"_L1, "allDay"_L1 }));
    out.color = asTextOrNull(json.value("color"_L1));
    out.location = asTextOrNull(secondary("location"_L1));
    out.url = asTextOrNull(secondary("url"_L1));
    out.customerId = asIntOrNull(secondary("customer_id"_L1));
    out.supplierId = asIntOrNull(secondary("supplier_id"_L1));
    out.customerName = asTextOrNull(secondary("customer_name"_L1));
    out.supplierName = asTextOrNull(secondary("supplier_name"_L1));
    out.reminderMinutesBefore = asIntOrNull(secondary("reminder_minutes_before"_L1));
    return out;
}

QJsonObject AgendaEvent::toJson() const
{
    // These three entries are written even when the title is empty or the id is 0; the others
    // appear only when they hold a value.
    QJsonObject out { { u"id"_s, id }, { u"title"_s, title }, { u"all_day"_s, allDay } };
    const auto put = [&out](const QString& key, const QJsonValue& value) {
        if (!value.isNull())
            out.insert(key, value);
    };
    put(u"description"_s, orNull(description));
    // isoUtc() writes the "Z" without checking the time zone, so the value has to be in UTC before
    // the call.
    if (startAt)
        out.insert(u"start_at"_s, isoUtc(startAt->toUTC()));
    if (endAt)
        out.insert(u"end_at"_s, isoUtc(endAt->toUTC()));
    put(u"color"_s, orNull(color));
    put(u"location"_s, orNull(location));
    put(u"url"_s, orNull(url));
    put(u"customer_id"_s, orNull(customerId));
    put(u"supplier_id"_s, orNull(supplierId));
    put(u"customer_name"_s, orNull(customerName));
    put(u"supplier_name"_s, orNull(supplierName));
    put(u"reminder_minutes_before"_s, orNull(reminderMinutesBefore));
    return out;
}

QString AgendaEvent::serverDateTime(const QDateTime& dateTime, bool allDay)
{
    // The date is used before any conversion: local midnight of 7 March at UTC+1 is 23:00 UTC on 6
    // March, which would move the event back one day.
    if (allDay)
        return plainDate(dateTime.date()) + u" 00:00:00"_s;
    // Date and time both come from the converted value, since the conversion can cross midnight:
    // 00:30 on 7 March at UTC+1 is sent as "2025-03-06 23:30:00". Seconds are replaced by 00.
    const QDateTime utc = dateTime.toUTC();
    return plainDate(utc.date()) + u' ' + twoDigits(utc.time().hour()) + u':' + twoDigits(utc.time().minute()) + u":00"_s;
}

QJsonObject AgendaEvent::payload(const AgendaEventInput& input)
{
    // A location of spaces only becomes null, and any other is sent trimmed.
    const std::optional<QString> location = input.location && !input.location->trimmed().isEmpty() ? std::optional(input.location->trimmed()) : std::nullopt;
    // Trimming serves only to detect a blank description; the text itself is sent with its own
    // spacing and line breaks.
    const std::optional<QString> description = input.description && !input.description->trimmed().isEmpty() ? input.description : std::nullopt;
    return QJsonObject {
        { u"title"_s, input.title },
        { u"start_at"_s, serverDateTime(input.start, input.allDay) },
        { u"end_at"_s, serverDateTime(input.end, input.allDay) },
        { u"all_day"_s, input.allDay },
        { u"color"_s, orNull(input.color) },
        { u"location"_s, orNull(location) },
        { u"description"_s, orNull(description) },
        { u"customer_id"_s, orNull(input.customerId) },
        { u"supplier_id"_s, orNull(input.supplierId) },
        { u"reminder_minutes_before"_s, orNull(input.reminderMinutesBefore) },
    };
}

// The flag that decides how both times are written is sent along with them, so the three entries
// agree. No other field is included.
QJsonObject AgendaEvent::datesPayload(const QDateTime& start, const QDateTime& end, bool allDay)
{
    return QJsonObject {
        { u"start_at"_s, serverDateTime(start, allDay) },
        { u"end_at"_s, serverDateTime(end, allDay) },
        { u"all_day"_s, allDay },
    };
}

AgendaFeed AgendaFeed::fromJson(const QJsonObject& json)
{
    const QJsonObject counts = asMap(json.value("counts"_L1));
    AgendaFeed out;
    out.events = mapList<AgendaEvent>(json.value("events"_L1), &AgendaEvent::fromJson);
    out.today = mapList<AgendaEvent>(json.value("today"_L1), &AgendaEvent::fromJson);
    out.upcoming = mapList<AgendaEvent>(json.value("upcoming"_L1), &AgendaEvent::fromJson);
    // The fallback is the length of the list just read, so events must be filled before this line.
    // The two counts below are read without such a fallback.
    out.total = asInt(counts.value("total"_L1), out.events.size());
    out.todayCount = asInt(counts.value("today"_L1));
    out.upcomingCount = asInt(counts.value("upcoming"_L1));
    out.raw = json;
    return out;
}

// Built from the typed fields and not from raw, so entries of the answer that have no field here
// are not written back.
QJsonObject AgendaFeed::toJson() const
{
    return QJsonObject {
        { u"events"_s, RecordJson::array(events) },
        { u"today"_s, RecordJson::array(today) },
        { u"upcoming"_s, RecordJson::array(upcoming) },
        { u"counts"_s, QJsonObject { { u"total"_s, total }, { u"today"_s, todayCount }, { u"upcoming"_s, upcomingCount } } },
    };
}

QString AgendaContact::key() const
{
    // The type is part of the key because equal numbers can occur under different types:
    // "customer:7" and "supplier:7" are two recipients.
    return type + u':' + QString::number(id);
}

AgendaContact AgendaContact::fromJson(const QJsonObject& json)
{
    AgendaContact out;
    const QJsonValue id = json.value("id"_L1);
    // Without an id the field keeps its default of 0.
    if (!id.isNull() && !id.isUndefined()) {
        QString digits = asText(id);
        // Keeps the digits 0 to 9 wherever they stand, so a text id such as "customer_12" is read
        // as "12". Digits from separate groups run together: "a1-b2" also gives "12".
        digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
        out.id = asInt(QJsonValue(digits));
    }
    out.type = asText(json.value("type"_L1));
    out.name = asText(json.value("name"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.subtitle = asTextOrNull(json.value("subtitle"_L1));
    return out;
}

QJsonObject AgendaContact::toJson() const
{
    // Absent email and subtitle stay in the object as null, unlike the absent fields of an event's
    // toJson().
    return QJsonObject {
        { u"id"_s, id },
        { u"type"_s, type },
        { u"name"_s, name },
        { u"email"_s, orNull(email) },
        { u"subtitle"_s, orNull(subtitle) },
    };
}

#include "moc_agenda_event.cpp"
