/*
 * Filters the store's events by time and search text, sorts them and groups them by start day for
 * a list page. Nothing is kept between reads: groups runs filtered again each time, and
 * listChanged tells that the store, query, filter or pinned time has changed. The time comes from
 * now(), which follows the clock unless setNow has pinned it.
 */
#include "events_list_state.h"

#include "agenda_store.h"
#include "calendar_shared.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace CalendarShared;

EventsListState::EventsListState(QObject* parent)
    : PageState(parent)
{
}

void EventsListState::setStore(AgendaStore* store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &AgendaStore::changed, this, &EventsListState::listChanged);
    Q_EMIT storeChanged();
    Q_EMIT listChanged();
}

void EventsListState::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    Q_EMIT listChanged();
}

void EventsListState::setFilter(int filter)
{
    filter = std::clamp(filter, 0, 2);
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT listChanged();
}

void EventsListState::setNow(const QDateTime& now)
{
    m_now = now;
    Q_EMIT listChanged();
}

QDateTime EventsListState::now() const
{
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

// The result points into the store's own list, so callers must finish with it before the store
// changes. Events without a start are left out, which lets the sort and groups() read the start
// unchecked.
QList<const AgendaEvent*> EventsListState::filtered() const
{
    QList<const AgendaEvent*> out;
    if (!m_store)
        return out;
    const QDateTime reference = now();
    const QString q = m_query.trimmed().toLower();
    for (const AgendaEvent& event : m_store->events()) {
        const std::optional<QDateTime> start = event.start();
        if (!start)
            continue;
        // The end decides, not the start: at 09:30 an event from 09:00 to 10:00 is still upcoming,
        // and at 10:00 exactly too. Filters 0 and 1 are exact opposites, so a dated event matches
        // one of them.
        const QDateTime until = endOrStart(event).value_or(*start);
        if (m_filter == 0 && until < reference)
            continue;
        if (m_filter == 1 && !(until < reference))
            continue;
        if (!q.isEmpty()) {
            QStringList texts { event.title };
            for (const std::optional<QString>& text : { event.location, event.customerName, event.supplierName, event.description }) {
                if (text && !text->isEmpty())
                    texts.append(*text);
            }
            // The whole query is searched as one piece in the joined text, so it can match across
            // the end of one field and the start of the next.
            if (!texts.join(u' ').toLower().contains(q))
                continue;
        }
        out.append(&event);
    }
    const bool descending = m_filter == 1;
    // Past events run from the latest back, the others forwards; the stable sort keeps the store's
    // order for equal starts.
    std::stable_sort(out.begin(), out.end(), [descending](const AgendaEvent* a, const AgendaEvent* b) {
        const QDateTime startA = *a->start();
        const QDateTime startB = *b->start();
        return descending ? startB < startA : startA < startB;
    });
    return out;
}

QString EventsListState::timeLabel(const AgendaEvent& event)
{
    if (event.allDay)
        return zvTr(u"Toute la journée"_s);
    const std::optional<QDateTime> start = event.start();
    if (!start)
        return {};
    const std::optional<QDateTime> end = event.end();
    return end ? hm(*start) + u" – "_s + hm(*end) : hm(*start);
}

QString EventsListState::dayLabel(const QDate& date) const
{
    // Calendar days between the dates, not 24-hour periods: the day after a clock change is still "Demain".
    const qint64 days = now().date().daysTo(date);
    if (days == 0)
        return zvTr(u"Aujourd'hui"_s);
    if (days == 1)
        return zvTr(u"Demain"_s);
    const QString locale = context() ? context()->i18n().intlLocale() : ZvI18n::intlLocaleFor(u"fr"_s);
    return capitalizeWords(longDate(date, locale));
}

QVariantList EventsListState::groups() const
{
    QVariantList out;
    QDate current;
    QVariantList rows;
    const auto close = [&] {
        if (current.isValid())
            out.append(QVariantMap { { u"date"_s, current }, { u"label"_s, dayLabel(current) }, { u"events"_s, rows } });
        rows.clear();
    };
    // Grouping compares neighbours only, so it needs the sorted order to give each day a single
    // group. The first close() finds no valid date and adds nothing; the one after the loop adds
    // the last day.
    for (const AgendaEvent* event : filtered()) {
        const QDate day = event->start()->date();
        if (day != current) {
            close();
            current = day;
        }
        // The indigo default serves only events without a colour; a text that can't be read as one
        // gets agendaColor's own blue.
        rows.append(QVariantMap {
            { u"id"_s, event->id },
            { u"title"_s, event->title },
            { u"color"_s, agendaColor(event->color ? event->color : std::optional<QString>(u"#6366f1"_s)) },
            { u"time"_s, timeLabel(*event) },
            { u"location"_s, event->location.value_or(QString()) },
            { u"customer"_s, event->customerName.value_or(QString()) },
            { u"supplier"_s, event->supplierName.value_or(QString()) },
        });
    }
    close();
    return out;
}

QString EventsListState::subtitle() const
{
    // The general text stands in only until the first load is done; a later reload keeps showing
    // the count.
    if (!m_store || (m_store->loading() && !m_store->loaded()))
        return zvTr(u"Tous vos événements et rendez-vous"_s);
    const int count = listCount();
    if (count == 1)
        return zvTr(u"1 événement"_s);
    return zvTr(u"{listCount} événements"_s, { { u"listCount"_s, count } });
}

#include "moc_events_list_state.cpp"
