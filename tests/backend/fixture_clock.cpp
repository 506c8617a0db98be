#include "fixture_clock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace FixtureClock {

namespace {

// The days ("yyyy-MM-dd") and times ("yyyy-MM-ddTHH:mm:ss…") of a text, moved by `move`; other texts as they are.
QString movedDayText(const QString& text, const std::function<QDate(const QDate&)>& move)
{
    static const QRegularExpression day(u"^(\\d{4})-(\\d{2})-(\\d{2})(?=$|[T ])"_s);
    const QRegularExpressionMatch match = day.match(text);
    if (!match.hasMatch())
        return text;
    const QDate written(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!written.isValid())
        return text;
    return move(written).toString(Qt::ISODate) + text.mid(10);
}

// Every day and time of a JSON value, in nested objects and arrays too, moved by `move`; with `texts`, the texts that
// are not days have their years moved as well, and the "year" numbers.
QJsonValue movedValue(const QJsonValue& value, const std::function<QDate(const QDate&)>& move, bool texts)
{
    if (value.isString()) {
        const QString moved = movedDayText(value.toString(), move);
        if (moved != value.toString() || !texts)
            return moved;
        return years(moved);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(movedValue(item, move, texts));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it) {
            if (texts && it.key() == "year"_L1 && it.value().isDouble())
                it.value() = year(it.value().toInt());
            else
                it.value() = movedValue(it.value(), move, texts);
        }
        return out;
    }
    return value;
}

} // namespace

QDate writtenOn()
{
    return QDate(2026, 12, 30);
}

QDate today()
{
    return QDate::currentDate();
}

int yearShift()
{
    return today().year() - writtenOn().year();
}

int year(int written)
{
    return written + yearShift();
}

QString years(const QString& written)
{
    if (yearShift() == 0)
        return written;
    static const QRegularExpression year4(u"(?<!\\d)(20\\d\\d)(?!\\d)"_s);
    QString out;
    qsizetype from = 0;
    for (auto it = year4.globalMatch(written); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += written.mid(from, match.capturedStart() - from) + QString::number(year(match.captured().toInt()));
        from = match.capturedEnd();
    }
    return out + written.mid(from);
}

QDate dayOfYear(const QDate& written)
{
    return written.addYears(yearShift());
}

QDate dayOfMonth(const QDate& written)
{
    const QDate on = writtenOn();
    if (written.year() != on.year() || written.month() != on.month())
        return written;
    const QDate now = today();
    const QDate first(now.year(), now.month(), 1);
    const QDate moved = first.addDays(std::min(written.day(), first.daysInMonth()) - 1);
    // Written on the 30th, every day of the month lay within the 30 days up to it (the dashboard's last days); on a
    // 31st its 1st does not: it reads as the 2nd.
    return std::clamp(moved, std::max(first, now.addDays(-29)), now);
}

QDate sinceWritten(const QDate& written)
{
    return written.addDays(writtenOn().daysTo(today()));
}

QJsonValue recordSinceWritten(const QJsonValue& record)
{
    if (writtenOn() == today())
        return record;
    return movedValue(record, sinceWritten, false);
}

QDate weekdaySinceWritten(const QDate& written)
{
    const qint64 days = writtenOn().daysTo(today());
    const qint64 weeks = (days >= 0 ? days + 3 : days - 3) / 7;
    return written.addDays(weeks * 7);
}

QJsonValue recordWeekdaySinceWritten(const QJsonValue& record)
{
    if (weekdaySinceWritten(writtenOn()) == writtenOn())
        return record;
    return movedValue(record, weekdaySinceWritten, false);
}

QJsonValue recordOfMonth(const QJsonValue& record, const QString& dateKey)
{
    const QDate written = QDate::fromString(record.toObject().value(dateKey).toString().left(10), Qt::ISODate);
    if (!written.isValid())
        return record;
    const qint64 days = written.daysTo(dayOfMonth(written));
    if (days == 0)
        return record;
    return movedValue(
        record, [days](const QDate& day) { return day.addDays(days); }, false);
}

QJsonValue recordOfYear(const QJsonValue& record)
{
    if (yearShift() == 0)
        return record;
    return movedValue(record, dayOfYear, true);
}

} // namespace FixtureClock
