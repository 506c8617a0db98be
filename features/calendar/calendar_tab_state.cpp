/*
 * Turns a view, an anchor date and the store's events into the period, the title and the value
 * maps that a page draws. The anchor may be any day of the period; range, title and days work out
 * the rest from it at each read. periodChanged reports a new view, anchor or language, and
 * revisionChanged a new store, changed events or a new language. The drawing methods first narrow
 * the store's events by UTC time, then sort them into local days.
 */
#include "calendar_tab_state.h"

#include "agenda_grid_math.h"
#include "agenda_store.h"
#include "calendar_shared.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"

#include <QHash>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace CalendarShared;

namespace {

/**
 * The events that may show between two dates, picked by their stored UTC times with a day of margin each side, so
 * that a rebuild converts to local time only the events near the period, not the whole agenda.
 */
QList<AgendaEvent> calendarTabNear(const QList<AgendaEvent>& events, const QDate& first, const QDate& endExclusive)
{
    // A local midnight can fall on another UTC date, so both bounds are widened by two dates:
    // cells from 26 February to 7 April 2024 (end 8 April, excluded) give 24 February to 10 April,
    // 00:00 UTC. The result can hold events outside the period, so the callers still test the days
    // themselves.
    const QDateTime from(first.addDays(-2), QTime(0, 0), Qt::UTC);
    const QDateTime until(endExclusive.addDays(2), QTime(0, 0), Qt::UTC);
    QList<AgendaEvent> out;
    for (const AgendaEvent& event : events) {
        if (!event.startAt || *event.startAt >= until)
            continue;
        // A missing end, or one not after the start, counts as one hour for this selection only;
        // the event itself is left as it is.
        const QDateTime end = event.endAt && *event.endAt > *event.startAt ? *event.endAt : event.startAt->addSecs(3600);
        if (end >= from)
            out.append(event);
    }
    return out;
}

}

CalendarTabState::CalendarTabState(QObject* parent)
    : PageState(parent)
    , m_anchor(QDate::currentDate())
{
}

// Null is accepted and leaves the views without events. The old store is disconnected before the
// pointer changes, otherwise its changes would go on raising the revision. The swap raises it too,
// since what was drawn came from other events.
void CalendarTabState::setStore(AgendaStore* store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &AgendaStore::changed, this, [this] {
            ++m_revision;
            Q_EMIT revisionChanged();
        });
    }
    ++m_revision;
    Q_EMIT storeChanged();
    Q_EMIT revisionChanged();
}

void CalendarTabState::setView(int view)
{
    view = std::clamp(view, int(AgendaView::Year), int(AgendaView::Day));
    if (m_view == view)
        return;
    m_view = view;
    Q_EMIT periodChanged();
}

void CalendarTabState::setAnchor(const QDate& anchor)
{
    if (m_anchor == anchor || !anchor.isValid())
        return;
    m_anchor = anchor;
    Q_EMIT periodChanged();
}

void CalendarTabState::setToday(const QDate& today)
{
    m_today = today;
    m_anchor = today;
    Q_EMIT periodChanged();
}

QDate CalendarTabState::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

void CalendarTabState::contextReady()
{
    // The title and the views' names were read in French before the context came; they follow its language since.
    const auto rename = [this] {
        // periodChanged refreshes the title. Weekday names and column labels come from invokable
        // methods without a notify signal, so the revision grows to mark them as stale.
        ++m_revision;
        Q_EMIT periodChanged();
        Q_EMIT revisionChanged();
    };
    // Drops the link made by an earlier call, so that one language change runs rename once. On the
    // first call there is nothing to disconnect.
    disconnect(m_languageFollower);
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, rename);
    rename();
}

QString CalendarTabState::locale() const
{
    return context() ? context()->i18n().intlLocale() : ZvI18n::intlLocaleFor(u"fr"_s);
}

// The end is the first day after the period. With the anchor on Friday 15 March 2024, the week
// runs from 11 to 18 March, the month from 1 March to 1 April and the year from 1 January 2024 to
// 1 January 2025.
std::pair<QDate, QDate> CalendarTabState::range() const
{
    switch (m_view) {
    case AgendaView::Day:
        return { m_anchor, m_anchor.addDays(1) };
    case AgendaView::Week: {
        const QDate monday = weekStart(m_anchor);
        return { monday, monday.addDays(7) };
    }
    case AgendaView::Month: {
        const QDate first(m_anchor.year(), m_anchor.month(), 1);
        return { first, first.addMonths(1) };
    }
    default:
        return { QDate(m_anchor.year(), 1, 1), QDate(m_anchor.year() + 1, 1, 1) };
    }
}

bool CalendarTabState::todayInView() const
{
    const auto [start, end] = range();
    const QDate now = today();
    return now >= start && now < end;
}

QString CalendarTabState::title() const
{
    const QString loc = locale();
    const QStringList full = months(loc);
    const QStringList shortNames = monthsShort(loc);
    const QString year = QString::number(m_anchor.year());
    switch (m_view) {
    case AgendaView::Year:
        return year;
    case AgendaView::Month:
        return capitalizeWords(full.at(m_anchor.month() - 1) + u' ' + year);
    case AgendaView::Day:
        return capitalizeWords(QString::number(m_anchor.day()) + u' ' + full.at(m_anchor.month() - 1) + u' ' + year);
    default:
        break;
    }
    // Only the week view gets here. The left date repeats a month or year only where the two ends
    // differ: 30 December 2024 to 5 January 2025 shows both years, 29 April to 5 May 2024 both
    // months and one year, 11 to 17 March 2024 a single month.
    const QDate first = weekStart(m_anchor);
    const QDate last = first.addDays(6);
    const QString dash = u" – "_s;
    QString text;
    if (first.year() != last.year()) {
        text = QString::number(first.day()) + u' ' + shortNames.at(first.month() - 1) + u' ' + QString::number(first.year()) + dash
            + QString::number(last.day()) + u' ' + shortNames.at(last.month() - 1) + u' ' + QString::number(last.year());
    } else if (first.month() != last.month()) {
        text = QString::number(first.day()) + u' ' + shortNames.at(first.month() - 1) + dash + QString::number(last.day()) + u' '
            + shortNames.at(last.month() - 1) + u' ' + QString::number(last.year());
    } else {
        text = QString::number(first.day()) + dash + QString::number(last.day()) + u' ' + shortNames.at(last.month() - 1) + u' ' + QString::number(last.year());
    }
    return capitalizeWords(text);
}

void CalendarTabState::shift(int periods)
{
    QDate next;
    switch (m_view) {
    case AgendaView::Day:
        next = m_anchor.addDays(periods);
        break;
    case AgendaView::Week:
        next = m_anchor.addDays(7 * qint64(periods));
        break;
    case AgendaView::Month:
        // Counting from the first of the month avoids clamping: 31 January 2024 plus one month
        // would give 29 February, and the next step 29 March.
        next = QDate(m_anchor.year(), m_anchor.month(), 1).addMonths(periods);
        break;
    default:
        // Day 1 exists in every month. Keeping the day would turn 29 February 2024 into an invalid
        // date in 2025, which setAnchor ignores, and the view would not move.
        next = QDate(m_anchor.year() + periods, m_anchor.month(), 1);
        break;
    }
    setAnchor(next);
}

void CalendarTabState::goToday()
{
    setAnchor(today());
}

void CalendarTabState::openDay(const QDate& day)
{
    if (!day.isValid())
        return;
    // Both members are set before the single signal, so no listener sees the new day with the old
    // view.
    m_anchor = day;
    m_view = AgendaView::Day;
    Q_EMIT periodChanged();
}

QList<QDate> CalendarTabState::days() const
{
    // Every view but Day gets the anchor's week, so the list is never empty; gridColumns depends
    // on that for first() and last().
    if (m_view == AgendaView::Day)
        return { m_anchor };
    QList<QDate> out;
    const QDate monday = weekStart(m_anchor);
    for (int i = 0; i < 7; ++i)
        out.append(monday.addDays(i));
    return out;
}

QVariantList CalendarTabState::dayList() const
{
    QVariantList out;
    for (const QDate& day : days())
        out.append(day);
    return out;
}

QVariantMap CalendarTabState::eventItem(const AgendaEvent& event, const QDate& day) const
{
    const QColor color = agendaColor(event.color);
    const std::optional<QDateTime> start = event.start();
    const QString startText = start ? hm(*start) : QString();
    const bool spanning = AgendaGridMath::spans(event);
    const bool startDay = start && start->date() == day;
    QString barText = event.title;
    // The time precedes the title only on the first day: an event from Monday 22:00 to Tuesday
    // 02:00 reads "22:00" and its title on Monday, the title alone on Tuesday.
    if (!event.allDay && startDay)
        barText = startText + u' ' + event.title;
    return {
        { u"id"_s, event.id },
        { u"title"_s, event.title },
        { u"color"_s, color },
        { u"onColor"_s, agendaOnColor(color) },
        { u"allDay"_s, event.allDay },
        { u"spanning"_s, spanning },
        { u"startText"_s, startText },
        { u"barText"_s, barText },
    };
}

QVariantList CalendarTabState::monthCells(double cellHeight, bool compact) const
{
    const QList<QDate> cells = AgendaGridMath::monthCells(m_anchor);
    const QDate first = cells.first();
    const QDate last = cells.last();
    // One slot per cell, indexed by its distance in days from the first cell. The slots point into
    // the near list, which must stay unchanged until the lines are built.
    QList<QList<const AgendaEvent*>> byCell(cells.size());
    const QList<AgendaEvent> near = m_store ? calendarTabNear(m_store->events(), first, last.addDays(1)) : QList<AgendaEvent>();
    {
        for (const AgendaEvent& event : near) {
            for (const QDate& day : eventDays(event)) {
                // Earlier days are skipped, while the first day past the grid ends the loop, which
                // relies on eventDays being in ascending order. With a first cell of 26 February
                // 2024, an event from 24 February to 1 March fills indexes 0 to 4.
                if (day < first)
                    continue;
                if (day > last)
                    break;
                byCell[first.daysTo(day)].append(&event);
            }
        }
    }
    const QDate now = today();
    QVariantList out;
    out.reserve(cells.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QDate& date = cells.at(i);
        QList<const AgendaEvent*>& list = byCell[i];
        // The order must be settled before the cut, because cellFit only tells how many lines fit
        // and the first ones are drawn.
        AgendaGridMath::sortForCell(list);
        const bool isToday = date == now;
        const AgendaGridMath::CellFit fit = AgendaGridMath::cellFit(cellHeight, isToday, compact, int(list.size()));
        QVariantList lines;
        for (int k = 0; k < fit.shown; ++k)
            lines.append(eventItem(*list.at(k), date));
        out.append(QVariantMap {
            { u"date"_s, date },
            { u"day"_s, date.day() },
            { u"inMonth"_s, date.month() == m_anchor.month() },
            { u"today"_s, isToday },
            { u"weekend"_s, date.dayOfWeek() >= 6 },
            { u"events"_s, lines },
            { u"more"_s, fit.hidden },
        });
    }
    return out;
}

QVariantList CalendarTabState::dayEvents(const QDate& day) const
{
    QList<const AgendaEvent*> list;
    const QList<AgendaEvent> near = m_store ? calendarTabNear(m_store->events(), day, day.addDays(1)) : QList<AgendaEvent>();
    {
        for (const AgendaEvent& event : near) {
            if (eventDays(event).contains(day))
                list.append(&event);
        }
    }
    AgendaGridMath::sortForCell(list);
    QVariantList out;
    for (const AgendaEvent* event : std::as_const(list))
        out.append(eventItem(*event, day));
    return out;
}

QVariantList CalendarTabState::gridColumns(bool compact) const
{
    const QList<QDate> shown = days();
    const QString loc = locale();
    const QStringList full = weekdays(loc);
    const QStringList shortNames = weekdaysShort(loc);
    const QDate now = today();
    const QList<AgendaEvent> events = m_store ? calendarTabNear(m_store->events(), shown.first(), shown.last().addDays(1)) : QList<AgendaEvent>();
    QVariantList out;
    for (const QDate& day : shown) {
        const int weekday = day.dayOfWeek() - 1;
        QString label;
        if (shown.size() == 1) {
            label = full.at(weekday).toUpper();
        } else {
            QString name = shortNames.at(weekday);
            if (compact && name.size() > 3)
                name = name.left(3);
            label = name.toUpper() + u' ' + QString::number(day.day());
            if (!compact)
                label += u'/' + QString::number(day.month());
        }
        QVariantList chips;
        for (const AgendaEvent& event : events) {
            if (event.allDay && eventDays(event).contains(day))
                chips.append(eventItem(event, day));
        }
        QVariantList blocks;
        // seg.eventIndex is a position in the list given to dayPieces, so the same list must be
        // indexed below. The unchecked start relies on pieces coming only from events that have
        // one.
        for (const AgendaGridMath::Seg& seg : AgendaGridMath::dayPieces(events, day)) {
            const AgendaEvent& event = events.at(seg.eventIndex);
            QVariantMap item = eventItem(event, day);
            const std::optional<QDateTime> start = event.start();
            const std::optional<QDateTime> end = event.end();
            // These are the times of the whole event, not of the piece: 22:00 to 02:00 reads the
            // same in both columns. Without an end, the start appears twice.
            item.insert(u"timeText"_s, QString(hm(*start) + u" - "_s + hm(end.value_or(*start))));
            item.insert(u"top"_s, seg.startMinute * AgendaGridMath::pxPerMinute);
            item.insert(u"height"_s, seg.durationMinutes * AgendaGridMath::pxPerMinute);
            item.insert(u"column"_s, seg.column);
            item.insert(u"columnCount"_s, seg.columnCount);
            item.insert(u"startsHere"_s, seg.startsHere);
            item.insert(u"endsHere"_s, seg.endsHere);
            blocks.append(item);
        }
        out.append(QVariantMap {
            { u"date"_s, day },
            { u"label"_s, label },
            { u"today"_s, day == now },
            { u"allDay"_s, chips },
            { u"blocks"_s, blocks },
        });
    }
    return out;
}

QVariantList CalendarTabState::yearMonths() const
{
    const int year = m_anchor.year();
    const QString loc = locale();
    const QStringList names = months(loc);
    const QStringList shortDays = weekdaysShort(loc);
    QHash<QDate, QList<const AgendaEvent*>> byDay;
    const QList<AgendaEvent> near = m_store ? calendarTabNear(m_store->events(), QDate(year, 1, 1), QDate(year + 1, 1, 1)) : QList<AgendaEvent>();
    {
        for (const AgendaEvent& event : near) {
            for (const QDate& day : eventDays(event)) {
                // The narrowed list reaches into the neighbouring years, so each day is tested: an
                // event from 30 December 2024 to 2 January 2025 fills two days in either year.
                if (day.year() == year)
                    byDay[day].append(&event);
            }
        }
    }
    QStringList initials;
    for (const QString& name : shortDays)
        initials.append(name.left(1).toUpper());
    const QDate now = today();
    QVariantList out;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        const QDate start = weekStart(first);
        const int rows = AgendaGridMath::yearMonthRows(first);
        QVariantList weeks;
        for (int r = 0; r < rows; ++r) {
            QVariantList cells;
            for (int c = 0; c < 7; ++c) {
                // Rows begin on the Monday on or before the first. For March 2024 that is 26
                // February, so row 1, column 2 is nine days later, 6 March.
                const QDate date = start.addDays(7 * r + c);
                const bool inMonth = date.month() == month;
                QVariantList dots;
                QStringList lines;
                // Days borrowed from neighbouring months stay empty, otherwise an event could show
                // in two month grids.
                if (inMonth) {
                    const QList<const AgendaEvent*> list = byDay.value(date);
                    for (const AgendaEvent* event : list) {
                        if (dots.size() < 3)
                            dots.append(agendaColor(event->color));
                        const std::optional<QDateTime> eventStart = event->start();
                        lines.append(event->allDay || !eventStart ? event->title : QString(hm(*eventStart) + u' ' + event->title));
                    }
                }
                cells.append(QVariantMap { { u"date"_s, date }, { u"day"_s, date.day() }, { u"inMonth"_s, inMonth }, { u"today"_s, date == now },
                    { u"dots"_s, dots }, { u"tooltip"_s, lines.join(u'\n') } });
            }
            // The explicit QVariant keeps the seven cells together as one row; appending the bare
            // list would add them one by one.
            weeks.append(QVariant(cells));
        }
        out.append(QVariantMap {
            { u"title"_s, QString(capitalizeWords(names.at(month - 1)) + u' ' + QString::number(year)) }, { u"initials"_s, initials }, { u"weeks"_s, weeks } });
    }
    return out;
}

QDateTime CalendarTabState::slotStart(const QDate& day, double y) const
{
    return AgendaGridMath::tapStart(day, y);
}

double CalendarTabState::snapPixels(double dy) const
{
    // snap yields minutes; the factor turns them back into pixels on the scale gridColumns uses
    // for its blocks.
    return AgendaGridMath::snap(dy) * AgendaGridMath::pxPerMinute;
}

QString CalendarTabState::dayTitle(const QDate& day) const
{
    return capitalizeWords(longDate(day, locale()));
}

QStringList CalendarTabState::weekdayNames(bool shortNames) const
{
    return shortNames ? weekdaysShort(locale()) : weekdays(locale());
}

#include "moc_calendar_tab_state.cpp"
