/*
 * Turns the backend's attendance JSON into typed values and maps typed attendance codes to
 * statuses. A month is read in a fixed order: month and year first, then the day count that may be
 * derived from them, then the day entries and the totals. The month carries its totals at the top
 * level, while the answer to saving a day nests them under "summary"; one reader serves both. The
 * status tables stand apart from the JSON path: statusForCode yields keys that prestationStatus
 * resolves to a label and colour.
 */
#include "data/models/hr_prestation.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

HrPrestationSummary HrPrestationSummary::fromJson(const QJsonObject& json)
{
    HrPrestationSummary out;
    out.workedDays = asInt(json.value("worked_days"_L1));
    out.workedHours = asDouble(json.value("worked_hours"_L1));
    out.totalHours = asDouble(json.value("total_hours"_L1));
    return out;
}

HrPrestationDay HrPrestationDay::fromJson(const QJsonObject& json)
{
    HrPrestationDay out;
    out.code = asTextOrNull(json.value("code"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    out.hours = asDoubleOrNull(json.value("hours"_L1));
    return out;
}

namespace {
/** The number of days of a month, a month beyond 1 to 12 carrying over into the next or previous
 *  years; 0 when the month or year lies far beyond any calendar's range. */
qint64 lastDayOf(qint64 month, qint64 year)
{
    // Bounding the month first keeps the subtraction and the negation below from overflowing on an
    // extreme value.
    if (month < -1000000 || month > 1000000)
        return 0;
    const qint64 zeroBased = month - 1;
    // Integer division truncates toward zero, so the negative branch adds 11 to round down
    // instead. Month 13 gives carry 1, January of the next year; month 0 gives zeroBased -1 and
    // carry -1, December of the previous year; month -12 gives carry -2, December two years back.
    const qint64 carry = zeroBased >= 0 ? zeroBased / 12 : -((-zeroBased + 11) / 12);
    const qint64 normalizedYear = year + carry;
    if (year < -100000 || year > 100000 || normalizedYear < -100000 || normalizedYear > 100000)
        return 0;
    const QDate first(static_cast<int>(normalizedYear), static_cast<int>(zeroBased - carry * 12 + 1), 1);
    // QDate has no year 0, so a month that lands there also yields 0.
    return first.isValid() ? first.daysInMonth() : 0;
}

/** A list item's "day": a number's integer part, or a trimmed text in integer syntax. */
std::optional<qint64> listDay(const QJsonValue& value)
{
    if (value.isDouble())
        return asIntOrNull(value);
    if (value.isString())
        return asIntOrNull(QJsonValue(value.toString().trimmed()));
    return std::nullopt;
}
}

HrPrestationsMonth HrPrestationsMonth::fromJson(const QJsonObject& json, const QDate& today)
{
    HrPrestationsMonth out;
    // Month and year fall back separately: an answer with only a year is paired with today's
    // month.
    out.month = asIntOrNull(json.value("month"_L1)).value_or(today.month());
    out.year = asIntOrNull(json.value("year"_L1)).value_or(today.year());
    // The argument of value_or is evaluated even when the day count was sent, so lastDayOf must
    // cope with whatever month and year arrived.
    out.daysInMonth = asIntOrNull(json.value("days_in_month"_L1)).value_or(lastDayOf(out.month, out.year));
    out.days = parseDays(json.value("days"_L1));
    out.summary = HrPrestationSummary::fromJson(json);
    return out;
}

QMap<qint64, HrPrestationDay> HrPrestationsMonth::parseDays(const QJsonValue& value)
{
    QMap<qint64, HrPrestationDay> out;
    if (value.isObject()) {
        const QJsonObject byDay = value.toObject();
        for (auto it = byDay.begin(); it != byDay.end(); ++it) {
            const std::optional<qint64> day = asIntOrNull(QJsonValue(it.key()));
            const std::optional<QJsonObject> entry = asMapOrNull(it.value());
            if (day && *day > 0 && entry)
                out.insert(*day, HrPrestationDay::fromJson(*entry));
        }
    } else if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QJsonValue item = items.at(i);
            if (!item.isObject())
                continue;
            const QJsonObject entry = item.toObject();
            // The fallback is the position in the whole array, skipped items included: in [null,
            // {"code": "P"}] the entry becomes day 2. When two items name the same day, the later
            // one replaces the earlier.
            out.insert(listDay(entry.value("day"_L1)).value_or(i + 1), HrPrestationDay::fromJson(entry));
        }
    }
    return out;
}

HrPrestationSaveResult HrPrestationSaveResult::fromJson(const QJsonObject& json)
{
    HrPrestationSaveResult out;
    out.status = asTextOrNull(json.value("status"_L1));
    out.summary = HrPrestationSummary::fromJson(asMap(json.value("summary"_L1)));
    return out;
}

const QList<HrPrestationStatus>& HrOptions::prestationStatuses()
{
    // These keys are repeated as plain text in statusForCode, so renaming one means changing both
    // places.
    static const QList<HrPrestationStatus> statuses {
        { u"worked"_s, u"Presté"_s, QColor::fromRgba(0xFF10B981) },
        { u"absent"_s, u"Absent"_s, QColor::fromRgba(0xFFEF4444) },
        { u"sick"_s, u"Maladie"_s, QColor::fromRgba(0xFFF59E0B) },
        { u"holiday"_s, u"Congé"_s, QColor::fromRgba(0xFF3B82F6) },
        { u"public_holiday"_s, u"Férié"_s, QColor::fromRgba(0xFF8B5CF6) },
        { u"recovery"_s, u"Récup"_s, QColor::fromRgba(0xFF14B8A6) },
        { u"unpaid"_s, u"Sans solde"_s, QColor::fromRgba(0xFF9CA3AF) },
    };
    return statuses;
}

std::optional<QString> HrOptions::statusForCode(const QString& code)
{
    const QString normalized = code.trimmed().toUpper();
    if (normalized.isEmpty())
        return std::nullopt;
    static const QList<std::pair<QStringList, QString>> codes {
        { { u"P"_s, u"PR"_s }, u"worked"_s },
        { { u"M"_s, u"CM"_s, u"MC"_s }, u"sick"_s },
        { { u"V"_s, u"VA"_s, u"CA"_s }, u"holiday"_s },
        { { u"F"_s, u"JF"_s }, u"public_holiday"_s },
        { { u"R"_s, u"RC"_s, u"RECUP"_s }, u"recovery"_s },
        { { u"A"_s, u"AI"_s, u"AB"_s }, u"absent"_s },
    };
    for (const auto& [known, status] : codes) {
        // The whole normalised code must match: " cm " becomes "CM" and gives "sick", while "CMX"
        // falls through to "unpaid". No code stands in two lists, so their order does not affect
        // the result.
        if (known.contains(normalized))
            return status;
    }
    return u"unpaid"_s;
}

std::optional<HrPrestationStatus> HrOptions::prestationStatus(const std::optional<QString>& key)
{
    if (!key)
        return std::nullopt;
    for (const HrPrestationStatus& status : prestationStatuses()) {
        if (status.key == *key)
            return status;
    }
    return std::nullopt;
}

#include "moc_hr_prestation.cpp"
