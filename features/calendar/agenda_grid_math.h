#pragma once

#include "data/models/agenda_event.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/** The geometry of the calendar's grids: the time grid's pieces and overlap groups, its drag outcomes, and the month grid. */
namespace AgendaGridMath {

constexpr double pxPerMinute = 1.2;
constexpr double hoursHeight = 1728;
constexpr double gutterWidth = 56;
constexpr int slotMinutes = 30;
constexpr int shortestPiece = 15;
constexpr int defaultLength = 30;

/** One piece of a timed event inside one day column, placed by the wall clock of the day. */
struct Seg {
    qsizetype eventIndex = -1;
    double startMinute = 0;
    double durationMinutes = 0;
    bool startsHere = false;
    bool endsHere = false;
    int column = 0;
    int columnCount = 1;
};

/** The pieces of the timed events on one day, with their overlap sub-columns, in drawing order. */
[[nodiscard]] QList<Seg> dayPieces(const QList<AgendaEvent>& events, const QDate& day);
/** Gives sorted pieces their sub-columns (sorts them first). */
void layoutPieces(QList<Seg>& pieces);

/** The start a tap at height y of a day column asks for: the slot's wall clock on that day. */
[[nodiscard]] QDateTime tapStart(const QDate& day, double y);
/** Pixels to minutes in quarters of an hour, halves away from zero. */
[[nodiscard]] int snap(double pixels);

enum class DragMode { Move, Top, Bottom };
/** The new times a drag saves, or none when it saves nothing. */
struct DragResult {
    QDateTime start;
    QDateTime end;
};
[[nodiscard]] std::optional<DragResult> dragOutcome(const AgendaEvent& event, DragMode mode, double dx, double dy, double dayWidth, int dayCount);

/** The 42 days of a month's grid, from the Monday of the week of its first day. */
[[nodiscard]] QList<QDate> monthCells(const QDate& month);
/** Whether an event is shown as a bar across days in the month view (all-day, or over two days or more). */
[[nodiscard]] bool spans(const AgendaEvent& event);
/** The month view's order: spanning events first, then by start, then by title (character codes). */
void sortForCell(QList<const AgendaEvent*>& events);
/** How many lines a cell of height h shows, and whether a more link follows: (lines, hidden count). */
struct CellFit {
    int shown = 0;
    int hidden = 0;
};
[[nodiscard]] CellFit cellFit(double height, bool today, bool compact, int eventCount);
/** The number of calendar days a drop on a cell moves the event by (0: nothing moves). */
[[nodiscard]] int dropDays(const AgendaEvent& event, const QDate& cell);
/** The number of week rows a small month of the year view has (4 to 6). */
[[nodiscard]] int yearMonthRows(const QDate& month);
/** Months side by side in the year view for a width. */
[[nodiscard]] int yearColumns(double width);

}
