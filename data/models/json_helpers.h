#pragma once

#include "core/json_values.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>

// The lenient JSON readers that every record reader goes through (the integer, real, text and
// object-list readers live beside the API client in core/json_values.h). Undefined and Null
// both count as absent; no reader fails on a value of the wrong type.

/** The text form of a present value; absent, and an empty text form, give absent. Nothing is trimmed. */
[[nodiscard]] std::optional<QString> asTextOrNull(const QJsonValue& v);

/** A number's integer part (toward zero) or a text in integer syntax; anything else gives absent. */
[[nodiscard]] std::optional<qint64> asIntOrNull(const QJsonValue& v);

/** A number's value, or a text in real-number syntax with "," read as "."; anything else gives absent. */
[[nodiscard]] std::optional<double> asDoubleOrNull(const QJsonValue& v);

/** true/false; a number other than 0; "1", "true", "yes", "on" (and "0", "false", "no", "off", "")
 *  in any case around white space; anything else gives the fallback. */
[[nodiscard]] bool asBool(const QJsonValue& v, bool fallback = false);

/** An object as itself; anything else gives an empty object. */
[[nodiscard]] QJsonObject asMap(const QJsonValue& v);

/** An object as itself; anything else gives absent. */
[[nodiscard]] std::optional<QJsonObject> asMapOrNull(const QJsonValue& v);

namespace JsonHelpers {
/** Reads each row with the reader; a row whose reader throws anything is left out. */
template <class T, class Reader> QList<T> readRows(const QList<QJsonObject>& rows, Reader& reader)
{
    QList<T> out;
    out.reserve(rows.size());
    for (const QJsonObject& row : rows) {
        try {
            out.append(reader(row));
        } catch (...) {
            // An unreadable row costs only itself.
        }
    }
    return out;
}
}

/** The records read from the object items of a list (bare or under "data"); items whose reader throws are left out. */
template <class T, class Reader> QList<T> mapList(const QJsonValue& v, Reader reader)
{
    return JsonHelpers::readRows<T>(asMapList(v), reader);
}

/** The text forms of a list's present items; a non-empty text gives itself as the one item; anything else gives an empty list. */
[[nodiscard]] QStringList asStringList(const QJsonValue& v);

/** Each item of a list through asInt with fallback 0; anything else gives an empty list. */
[[nodiscard]] QList<qint64> asIntList(const QJsonValue& v);

/** Each item of a list through asDouble with fallback 0.0; anything else gives an empty list. */
[[nodiscard]] QList<double> asDoubleList(const QJsonValue& v);

/** An object's entries in its key order, each value through asDouble with fallback 0.0; anything else gives an empty list. */
[[nodiscard]] QList<std::pair<QString, double>> asDoubleSeries(const QJsonValue& v);

/** The value of the first key, in the order given, that is present and not null; Undefined when there is none. */
[[nodiscard]] QJsonValue firstOf(const QJsonObject& map, std::initializer_list<QLatin1StringView> keys);
[[nodiscard]] QJsonValue firstOf(const QJsonObject& map, const QStringList& keys);

/** An epoch integer (seconds up to 100,000,000,000, milliseconds above) as local time; an ISO 8601
 *  text (UTC when it carries a zone, else local); a day-first "d/m/yyyy [h:mm[:ss]]" text as local
 *  time. Out-of-range fields carry over into the next unit. Anything else, and instants more than
 *  8.64e15 ms from the epoch, give absent. */
[[nodiscard]] std::optional<QDateTime> asDateTime(const QJsonValue& v);

/** The calendar date as the backend takes it: "yyyy-MM-dd" with the year unpadded, no time-zone conversion. */
[[nodiscard]] QString apiDate(const QDateTime& dateTime);
[[nodiscard]] QString apiDate(const QDate& date);

/** A query value: the instant's calendar date as the backend takes it, or none when it is absent or invalid. */
[[nodiscard]] QVariant queryDate(const std::optional<QDateTime>& value);
/** A query value: the text trimmed, or none when it is absent or trims to nothing. */
[[nodiscard]] QVariant queryText(const std::optional<QString>& text);
