/*
 * Supplies the calendar's date arithmetic, date texts, colours and reminder choices. Shifts by
 * days or minutes go through wallTime, which rebuilds a local time from a date and a minute count,
 * so events keep their clock reading when the clocks change. Month and weekday names come from a
 * cache filled on first use for each pattern and locale. Colours are parsed from hexadecimal text,
 * and a readable text colour is derived from their luminance.
 */
#include "calendar_shared.h"

#include "core/i18n.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace CalendarShared {

namespace {

constexpr int calendarDayMinutes = 24 * 60;
// Bounds the list eventDays builds, however far apart an event's start and end are.
constexpr qsizetype calendarMaxDays = 400;

/** Names of one pattern in one locale, computed once ("MMMM|fr_BE" → the 12 month names). */
QStringList calendarNames(const QString& pattern, const QString& locale)
{
    static QHash<QString, QStringList> cache;
    const QString key = pattern + u'|' + locale;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QLocale formatter(locale);
    QStringList names;
    if (pattern.startsWith(u'M')) {
        for (int month = 1; month <= 12; ++month)
            names.append(formatter.toString(QDate(2024, month, 1), pattern));
    } else {
        // 1 to 7 January 2024 run from a Monday to a Sunday.
        for (int day = 1; day <= 7; ++day)
            names.append(formatter.toString(QDate(2024, 1, day), pattern));
    }
    cache.insert(key, names);
    return names;
}

// Converts an sRGB channel from 0 to 1 into linear light, as the luminance sum in agendaOnColor
// needs: 0.5 becomes about 0.21.
double calendarChannel(double value)
{
    const double c = value;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}

// Accepts minutes outside 0 to 1439 and carries them into other days: 1500 is 01:00 the next day,
// -30 is 23:30 the day before.
QDateTime wallTime(const QDate& date, int minutes)
{
    // Integer division truncates towards zero, so negative minutes are rounded away from it by
    // hand: -30 gives day -1, and rest becomes 1410.
    const QDate day = date.addDays(minutes >= 0 ? minutes / calendarDayMinutes : -((-minutes + calendarDayMinutes - 1) / calendarDayMinutes));
    int rest = minutes % calendarDayMinutes;
    if (rest < 0)
        rest += calendarDayMinutes;
    // A wall clock inside the spring gap does not exist: the first minute after the gap stands for it.
    for (int m = rest; m < calendarDayMinutes; ++m) {
        const QTime time(m / 60, m % 60);
        const QDateTime candidate(day, time, Qt::LocalTime);
        // Qt may move a time inside the gap instead of calling it invalid, so the time and date
        // are compared as well. With a gap from 02:00 to 03:00, 02:30 becomes 03:00.
        if (candidate.isValid() && candidate.time() == time && candidate.date() == day)
            return candidate;
    }
    // Reached when no minute from the requested one to midnight exists on that day.
    return QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime);
}

// Seconds are dropped, so addWallMinutes and addDays return whole minutes.
int wallMinutes(const QDateTime& dateTime)
{
    const QTime time = dateTime.toLocalTime().time();
    return time.hour() * 60 + time.minute();
}

QDateTime addWallMinutes(const QDateTime& dateTime, int minutes)
{
    const QDateTime local = dateTime.toLocalTime();
    // The sum may leave the day; wallTime carries it, so 23:50 plus 30 is 00:20 the next day.
    return wallTime(local.date(), wallMinutes(local) + minutes);
}

QDateTime addDays(const QDateTime& dateTime, int days)
{
    const QDateTime local = dateTime.toLocalTime();
    return wallTime(local.date().addDays(days), wallMinutes(local));
}

QDate weekStart(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so a Monday stays and a Sunday goes back six days.
    return date.addDays(1 - date.dayOfWeek());
}

QDateTime weekStart(const QDateTime& dateTime)
{
    return QDateTime(weekStart(dateTime.toLocalTime().date()), QTime(0, 0), Qt::LocalTime);
}

QDateTime roundTo15(const QDateTime& dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    const QTime time = local.time();
    // Started seconds count as a full minute, so the result is never before the given time:
    // 10:15:00 stays, 10:15:01 becomes 10:30.
    const int minute = time.minute() + (time.second() > 0 ? 1 : 0);
    const int quarter = (minute + 14) / 15 * 15;
    // The quarter can be 60: 10:50 gives 11:00, and 23:50 carries to the next midnight.
    return wallTime(local.date(), time.hour() * 60 + quarter);
}

bool sameDay(const QDateTime& a, const QDateTime& b)
{
    // Dates are compared as each value holds them, without conversion to local time, so both must
    // use the same time zone.
    return a.date() == b.date();
}

std::optional<QDateTime> endOrStart(const AgendaEvent& event)
{
    const std::optional<QDateTime> end = event.end();
    return end ? end : event.start();
}

QList<QDate> eventDays(const AgendaEvent& event)
{
    const std::optional<QDateTime> start = event.start();
    if (!start)
        return {};
    QDateTime end = event.end().value_or(*start);
    if (end < *start)
        end = *start;
    const QDate first = start->date();
    QDate last;
    if (event.allDay) {
        // An all-day end date is exclusive: from the 3rd to the 5th covers the 3rd and 4th. An end
        // on the first day still gives that day.
        last = end.date() > first ? end.date().addDays(-1) : first;
    } else {
        last = end.date();
        // A timed event ending exactly at midnight does not occupy the day that begins there:
        // 22:00 to 00:00 is one day, 22:00 to 00:01 is two.
        if (end > *start && end.time() == QTime(0, 0) && end.date() > first)
            last = last.addDays(-1);
    }
    QList<QDate> days;
    for (QDate day = first; day <= last && days.size() < calendarMaxDays; day = day.addDays(1))
        days.append(day);
    return days;
}

QStringList months(const QString& locale)
{
    return calendarNames(u"MMMM"_s, locale);
}

QStringList monthsShort(const QString& locale)
{
    return calendarNames(u"MMM"_s, locale);
}

QStringList weekdays(const QString& locale)
{
    return calendarNames(u"dddd"_s, locale);
}

QStringList weekdaysShort(const QString& locale)
{
    return calendarNames(u"ddd"_s, locale);
}

QString hm(const QDateTime& dateTime)
{
    return dateTime.toLocalTime().time().toString(u"HH:mm"_s);
}

QString shortDate(const QDateTime& dateTime)
{
    return dateTime.toLocalTime().date().toString(u"dd/MM/yyyy"_s);
}

QString longDate(const QDate& date, const QString& locale)
{
    // Turns Monday = 1 into list index 0; the date must be valid, as an invalid one has weekday 0.
    const int weekday = date.dayOfWeek() - 1;
    return weekdays(locale).at(weekday) + u' ' + QString::number(date.day()) + u' ' + months(locale).at(date.month() - 1) + u' ' + QString::number(date.year());
}

QString capitalizeWords(const QString& text)
{
    // Empty parts are kept by the split, so repeated spaces survive the join.
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (!word.isEmpty())
            word[0] = word.at(0).toUpper();
    }
    return words.join(u' ');
}

QColor agendaColor(const std::optional<QString>& text)
{
    static const QColor fallback(0x3B, 0x82, 0xF6);
    QString hex = text.value_or(QString()).trimmed();
    hex.remove(u'#');
    // Hexadecimal digits only: a number parser would also take "0x" prefixes and signs.
    static const QRegularExpression digits(u"^[0-9A-Fa-f]+$"_s);
    if (!digits.match(hex).hasMatch())
        return fallback;
    // Short form doubles each digit: f80 becomes ff8800.
    if (hex.size() == 3)
        hex = QString(hex.at(0)) + hex.at(0) + hex.at(1) + hex.at(1) + hex.at(2) + hex.at(2);
    // Six digits carry no alpha, so full opacity is put in front; eight digits are read with alpha
    // first.
    if (hex.size() == 6)
        hex.prepend(u"FF"_s);
    if (hex.size() != 8)
        return fallback;
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return fallback;
    return QColor::fromRgba(value);
}

QColor agendaOnColor(const QColor& color)
{
    const double luminance = 0.2126 * calendarChannel(color.redF()) + 0.7152 * calendarChannel(color.greenF()) + 0.0722 * calendarChannel(color.blueF());
    // Dark text is used only on light colours: white has luminance 1, while the fallback blue has
    // about 0.24 and gets white text.
    return luminance > 0.6 ? QColor(0x11, 0x18, 0x27) : QColor(Qt::white);
}

QList<Reminder> reminders()
{
    // Each number is the minutes before the event, with -1 standing for no reminder.
    return {
        { -1, zvTr(u"Aucun rappel"_s) },
        { 5, zvTr(u"5 minutes avant"_s) },
        { 15, zvTr(u"15 minutes avant"_s) },
        { 30, zvTr(u"30 minutes avant"_s) },
        { 60, zvTr(u"1 heure avant"_s) },
        { 1440, zvTr(u"1 jour avant"_s) },
    };
}

}
