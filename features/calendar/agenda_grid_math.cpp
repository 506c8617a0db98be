/*
 * Turns events and pixel positions into calendar geometry, keeping no state between calls. For the
 * time grid, dayPieces clips timed events to one day, converts their edges to wall-clock minutes
 * and passes them to layoutPieces, which sorts them and shares sub-columns among overlapping ones.
 * Gestures go the other way: tapStart and dragOutcome round pixels to slots or quarter hours, and
 * CalendarShared turns the result into local times. The remaining functions lay out, order and
 * size the month and year views.
 */
#include "agenda_grid_math.h"

#include "calendar_shared.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace AgendaGridMath {

namespace {

/** Minutes of a piece's edge on its day: the wall clock, or 1440 for the next midnight. */
int gridEdgeMinutes(const QDateTime& at, const QDate& day)
{
    const QDateTime local = at.toLocalTime();
    if (local.date() > day)
        return 24 * 60;
    if (local.date() < day)
        return 0;
    return CalendarShared::wallMinutes(local);
}

}

QList<Seg> dayPieces(const QList<AgendaEvent>& events, const QDate& day)
{
    const QDateTime dayStart(day, QTime(0, 0), Qt::LocalTime);
    const QDateTime dayEnd(day.addDays(1), QTime(0, 0), Qt::LocalTime);
    QList<Seg> pieces;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const AgendaEvent& event = events.at(i);
        if (event.allDay)
            continue;
        const std::optional<QDateTime> start = event.start();
        if (!start)
            continue;
        QDateTime end = event.end().value_or(QDateTime());
        // A missing end, or one not after the start, becomes the 30-minute default, so the event
        // still gets a piece.
        if (!end.isValid() || end <= *start)
            end = start->addSecs(defaultLength * 60);
        // Both bounds are strict: an event ending exactly at midnight gets no piece on the day
        // that begins there.
        if (!(*start < dayEnd && end > dayStart))
            continue;
        const QDateTime visibleStart = std::max(*start, dayStart);
        const QDateTime visibleEnd = std::min(end, dayEnd);
        // Placed by the wall clock, so that 14:00 sits on the 14:00 line on the days the clocks change.
        const int from = gridEdgeMinutes(visibleStart, day);
        const int to = gridEdgeMinutes(visibleEnd, day);
        Seg seg;
        seg.eventIndex = i;
        seg.startMinute = from;
        // The floor also catches a zero or negative span: when clocks go back, an event from 02:50
        // to the second 02:10 gives -40 and is drawn as 15 minutes.
        seg.durationMinutes = std::max(to - from, shortestPiece);
        seg.startsHere = *start >= dayStart;
        seg.endsHere = end <= dayEnd;
        pieces.append(seg);
    }
    // Sorting moves the pieces, so eventIndex is the link back to the events list.
    layoutPieces(pieces);
    return pieces;
}

// Sweeps the pieces by start and gives each the first free column. With 540-600, 570-660 and
// 600-630, the first two take columns 0 and 1. The third reuses column 0, freed at 600, and all
// three get columnCount 2 because the group runs to 660.
void layoutPieces(QList<Seg>& pieces)
{
    // At equal starts the longer piece goes first and so sits further left; full ties keep their
    // incoming order.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Seg& a, const Seg& b) {
        if (a.startMinute != b.startMinute)
            return a.startMinute < b.startMinute;
        return a.durationMinutes > b.durationMinutes;
    });
    QList<qsizetype> group;
    QList<double> columnEnds;
    double groupEnd = -1;
    // The column count is known only once a group is complete, so it is written back to every
    // member at that point.
    const auto flush = [&pieces, &group] {
        int largest = 0;
        for (qsizetype index : group)
            largest = std::max(largest, pieces.at(index).column);
        for (qsizetype index : group)
            pieces[index].columnCount = largest + 1;
    };
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        Seg& piece = pieces[i];
        const double t = piece.startMinute;
        const double end = t + piece.durationMinutes;
        // A piece starting at or after the latest end overlaps nothing in the group, so a new one
        // begins. groupEnd needs no reset, as the new piece's end takes over through the max
        // below.
        if (!group.isEmpty() && t >= groupEnd) {
            flush();
            group.clear();
            columnEnds.clear();
        }
        const auto reusable = std::find_if(columnEnds.begin(), columnEnds.end(), [t](double columnEnd) { return columnEnd <= t; });
        if (reusable != columnEnds.end()) {
            piece.column = int(reusable - columnEnds.begin());
            *reusable = end;
        } else {
            columnEnds.append(end);
            piece.column = int(columnEnds.size() - 1);
        }
        group.append(i);
        groupEnd = std::max(groupEnd, end);
    }
    // The last group has no later piece to close it.
    if (!group.isEmpty())
        flush();
}

QDateTime tapStart(const QDate& day, double y)
{
    // A slot is 36 pixels high, so y = 100 gives slot 2, 01:00. Heights above the column count as
    // 0, and the cap at slot 47 keeps a tap on the bottom edge at 23:30 of the same day.
    const int slot = int(std::floor(std::max(0.0, y) / (slotMinutes * pxPerMinute)));
    return CalendarShared::wallTime(day, std::min(slot, 47) * slotMinutes);
}

int snap(double pixels)
{
    // A quarter hour is 18 pixels: 8 pixels give 0, 10 give 15, and -10 give -15.
    return int(std::round(pixels / pxPerMinute / 15.0)) * 15;
}

std::optional<DragResult> dragOutcome(const AgendaEvent& event, DragMode mode, double dx, double dy, double dayWidth, int dayCount)
{
    const std::optional<QDateTime> shownStart = event.start();
    if (!shownStart)
        return std::nullopt;
    const QDateTime start = *shownStart;
    const QDateTime end = event.end().value_or(start.addSecs(defaultLength * 60));
    const int m = snap(dy);
    switch (mode) {
    case DragMode::Move: {
        // Sideways movement counts only with several day columns, and the width test also guards
        // the division. With columns 100 wide, dx = 130 moves one day.
        const int k = dayCount > 1 && dayWidth > 0 ? int(std::round(dx / dayWidth)) : 0;
        if (m == 0 && k == 0)
            return std::nullopt;
        // Both edges shift by the same days and minutes on the wall clock, rather than by elapsed
        // seconds.
        return DragResult { CalendarShared::addWallMinutes(CalendarShared::addDays(start, k), m),
            CalendarShared::addWallMinutes(CalendarShared::addDays(end, k), m) };
    }
    case DragMode::Bottom: {
        if (m == 0)
            return std::nullopt;
        QDateTime newEnd = CalendarShared::addWallMinutes(end, m);
        // An edge dragged past the opposite one stops 15 minutes short of it, so the range stays
        // positive and the other edge stays put.
        if (newEnd <= start)
            newEnd = start.addSecs(15 * 60);
        return DragResult { start, newEnd };
    }
    case DragMode::Top: {
        if (m == 0)
            return std::nullopt;
        QDateTime newStart = CalendarShared::addWallMinutes(start, m);
        if (newStart >= end)
            newStart = end.addSecs(-15 * 60);
        return DragResult { newStart, end };
    }
    }
    return std::nullopt;
}

QList<QDate> monthCells(const QDate& month)
{
    const QDate first = CalendarShared::weekStart(QDate(month.year(), month.month(), 1));
    QList<QDate> cells;
    // Six full weeks hold the longest case: a 31-day month starting on a Sunday needs 6 + 31 = 37
    // cells.
    cells.reserve(42);
    for (int k = 0; k < 42; ++k)
        cells.append(first.addDays(k));
    return cells;
}

bool spans(const AgendaEvent& event)
{
    return event.allDay || CalendarShared::eventDays(event).size() >= 2;
}

void sortForCell(QList<const AgendaEvent*>& events)
{
    // The spanning flag is worked out once per event, not at each comparison.
    QList<std::pair<bool, const AgendaEvent*>> keyed;
    keyed.reserve(events.size());
    for (const AgendaEvent* event : std::as_const(events))
        keyed.append({ spans(*event), event });
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first;
        const QDateTime startA = a.second->start().value_or(QDateTime());
        const QDateTime startB = b.second->start().value_or(QDateTime());
        if (startA != startB)
            return startA < startB;
        return a.second->title < b.second->title;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        events[i] = keyed.at(i).second;
}

// When not everything fits, one line is given up for the more link. A plain cell 100 high fits
// floor((100 - 28 - 4) / 22) = 3 lines, so 5 events give 2 shown and 3 hidden, while 3 events are
// all shown.
CellFit cellFit(double height, bool today, bool compact, int eventCount)
{
    const double header = compact ? (today ? 30 : 22) : (today ? 34 : 28);
    const double line = compact ? 17 : 22;
    const int fit = std::clamp(int(std::floor((height - header - 4) / line)), 0, 3);
    if (eventCount > fit) {
        const int shown = std::max(fit - 1, 0);
        return { shown, eventCount - shown };
    }
    return { eventCount, 0 };
}

// Negative for an earlier cell. An event without a start gives 0, which
// CalendarPageState::dropOnDay relies on before it reads the start.
int dropDays(const AgendaEvent& event, const QDate& cell)
{
    const std::optional<QDateTime> start = event.start();
    if (!start)
        return 0;
    // Calendar days, not 24-hour periods: a drop across a clock change still moves by whole days.
    return int(start->date().daysTo(cell));
}

int yearMonthRows(const QDate& month)
{
    const QDate first(month.year(), month.month(), 1);
    const QDate gridStart = CalendarShared::weekStart(first);
    const qint64 days = gridStart.daysTo(first.addMonths(1));
    // Rounds up to whole weeks, leading days included: 28 days from a Monday give 4 rows, 6 + 31 =
    // 37 days give 6.
    return int((days + 6) / 7);
}

int yearColumns(double width)
{
    return std::clamp(int(std::floor(width / 350)), 1, 3);
}

}
