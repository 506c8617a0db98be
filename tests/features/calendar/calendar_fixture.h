#pragma once

#include "data/models/agenda_event.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

/** Events of the calendar tests, given in local (Brussels) wall clocks. */
namespace CalendarFixture {

inline QDateTime local(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

inline AgendaEvent timed(qint64 id, const QDateTime& start, std::optional<QDateTime> end = std::nullopt, const QString& title = QStringLiteral("Réunion"))
{
    AgendaEvent event;
    event.id = id;
    event.title = title;
    event.startAt = start.toUTC();
    if (end)
        event.endAt = end->toUTC();
    return event;
}

/** An all-day event from its first day to its exclusive end day. */
inline AgendaEvent allDay(qint64 id, const QDate& first, const QDate& endExclusive, const QString& title = QStringLiteral("Fermeture"))
{
    AgendaEvent event;
    event.id = id;
    event.title = title;
    event.allDay = true;
    event.startAt = QDateTime(first, QTime(0, 0), Qt::UTC);
    event.endAt = QDateTime(endExclusive, QTime(0, 0), Qt::UTC);
    return event;
}

}
