#pragma once

// The hand-written fixtures were written on one day, 30 December 2026: their "this month" is December 2026 and their
// "this year" 2026. The stand-in reads them as of the clock's day (the suite's ORVANTIS_TEST_CLOCK, or the machine's),
// so that the rows a page shows for "this month" or "this year" are there on any day, and the tests ask these
// functions what a written day or year reads as today.

#include <QDate>
#include <QJsonValue>
#include <QString>

namespace FixtureClock {

/** The day the hand-written fixtures were written for. */
[[nodiscard]] QDate writtenOn();
/** The clock's local day, as the client reads it. */
[[nodiscard]] QDate today();
/** How many years the clock's year is past the written one. */
[[nodiscard]] int yearShift();

/** A written year as of the clock: the written year reads as the clock's, the one before as the clock's last year, … */
[[nodiscard]] int year(int written);
/** The years of a text ("CS-2026-001", "avis-2026.pdf") as of the clock. */
[[nodiscard]] QString years(const QString& written);
/** A written day of any year, moved by whole years as year() moves its year (29 February to the 28th when needed). */
[[nodiscard]] QDate dayOfYear(const QDate& written);
/**
 * A written day of the written month as of the clock: the same day of the clock's month, no later than today (so that
 * on the 1st every row of the month is dated the 1st) and, as on the written day, within the 30 days up to today (on a
 * 31st the 1st reads as the 2nd). A day of another month is kept.
 */
[[nodiscard]] QDate dayOfMonth(const QDate& written);

/** A written day moved by as many days as the clock's day is past the written one: it lies as far from today. */
[[nodiscard]] QDate sinceWritten(const QDate& written);
/** A record with every day and time in it moved as sinceWritten() moves them (a schedule stays as due or overdue). */
[[nodiscard]] QJsonValue recordSinceWritten(const QJsonValue& record);

/** A written day moved by whole weeks, as near as they come to sinceWritten(): it keeps its weekday, within three days of
 *  where sinceWritten() puts it. */
[[nodiscard]] QDate weekdaySinceWritten(const QDate& written);
/** A record with every day and time in it moved as weekdaySinceWritten() moves them. */
[[nodiscard]] QJsonValue recordWeekdaySinceWritten(const QJsonValue& record);

/** A record of the written month ("date" in it) with every day and time in it moved as dayOfMonth() moves its "date". */
[[nodiscard]] QJsonValue recordOfMonth(const QJsonValue& record, const QString& dateKey = QStringLiteral("date"));
/** A yearly record with its "year" numbers, its days and times and the years in its texts moved as year() moves them. */
[[nodiscard]] QJsonValue recordOfYear(const QJsonValue& record);

} // namespace FixtureClock
