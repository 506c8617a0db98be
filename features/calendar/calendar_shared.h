#pragma once

#include "data/models/agenda_event.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** The calendar's shared helpers: local calendar-day arithmetic, names in the interface language, texts and colours. */
namespace CalendarShared {

/** The local date-time of a wall clock on a day; a wall clock that the change to summer time skips becomes the first one after the gap. */
[[nodiscard]] QDateTime wallTime(const QDate& date, int minutes);
/** Minutes of the wall clock since the day's midnight (09:30 gives 570, whatever the day's length). */
[[nodiscard]] int wallMinutes(const QDateTime& dateTime);
/** The same wall clock shifted by a number of minutes, across days as needed. */
[[nodiscard]] QDateTime addWallMinutes(const QDateTime& dateTime, int minutes);

/** The same hour and minute on the calendar day n days later (seconds dropped). */
[[nodiscard]] QDateTime addDays(const QDateTime& dateTime, int days);
/** Local midnight of the Monday of the date-time's week. */
[[nodiscard]] QDateTime weekStart(const QDateTime& dateTime);
[[nodiscard]] QDate weekStart(const QDate& date);
/** The next quarter of an hour: 10:07 gives 10:15, 10:15:00 stays, 10:15:01 gives 10:30. */
[[nodiscard]] QDateTime roundTo15(const QDateTime& dateTime);
[[nodiscard]] bool sameDay(const QDateTime& a, const QDateTime& b);
/** The days an event covers (all-day ends exclusive, a timed end at midnight not counted), at most 400. */
[[nodiscard]] QList<QDate> eventDays(const AgendaEvent& event);
/** The event's end as shown, or its start when it has none. */
[[nodiscard]] std::optional<QDateTime> endOrStart(const AgendaEvent& event);

/** The 12 full month names in a locale ("fr_BE"…), January first; served from a cache. */
[[nodiscard]] QStringList months(const QString& locale);
[[nodiscard]] QStringList monthsShort(const QString& locale);
/** The 7 weekday names, Monday first. */
[[nodiscard]] QStringList weekdays(const QString& locale);
[[nodiscard]] QStringList weekdaysShort(const QString& locale);

/** "09:05". */
[[nodiscard]] QString hm(const QDateTime& dateTime);
/** "05/03/2024". */
[[nodiscard]] QString shortDate(const QDateTime& dateTime);
/** "mardi 5 mars 2024" in the locale's case. */
[[nodiscard]] QString longDate(const QDate& date, const QString& locale);
/** Each word split on single spaces starts with a capital; runs of spaces survive. */
[[nodiscard]] QString capitalizeWords(const QString& text);

/** An event's colour from "#rgb", "rrggbb" or "aarrggbb" texts of hexadecimal digits; blue #3B82F6 otherwise. */
[[nodiscard]] QColor agendaColor(const std::optional<QString>& text);
/** Dark grey on a light colour (relative luminance above 0.6), white otherwise. */
[[nodiscard]] QColor agendaOnColor(const QColor& color);

/** The reminder choices: minutes before (none for -1) and their French labels, in the form's order. */
struct Reminder {
    int minutes;
    QString label;
};
[[nodiscard]] QList<Reminder> reminders();

}
