/*
 * Reads the points of sale, then the opening hours of the selected one, and shapes both for QML.
 * loadNow() settles m_selectedId against the fresh list and awaits loadHours(); afterwards a new
 * id comes from the picker through choose() or from the shared selection through
 * onExternalSelection(), and each sets m_selectedId before calling loadHours(), which reads it.
 * Several hours requests can be under way at once, so m_hoursRequest numbers them and an outdated
 * answer is dropped. The stats, days and special days are all built from m_hours.
 */
#include "store_hours_section_state.h"

#include "core/api_missing.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

StoreHoursSectionState::StoreHoursSectionState(QObject* parent)
    : PageState(parent)
{
}

void StoreHoursSectionState::setEmbedded(bool embedded)
{
    if (embedded == m_embedded)
        return;
    m_embedded = embedded;
    Q_EMIT changed();
}

void StoreHoursSectionState::setSelection(StoreHoursSelection* selection)
{
    if (selection == m_selection)
        return;
    // The old selection is let go before the pointer changes, or its signals would still arrive
    // here. Before the start nothing is connected: maybeStart() does it, and takes over the
    // selection's id as well.
    QObject::disconnect(m_follow);
    m_selection = selection;
    if (m_started)
        follow();
    Q_EMIT changed();
}

void StoreHoursSectionState::contextReady()
{
    maybeStart();
}

// Disconnecting first keeps a repeated call from connecting twice, which would run
// onExternalSelection() twice for one change. Without a selection the section follows nothing.
void StoreHoursSectionState::follow()
{
    QObject::disconnect(m_follow);
    if (m_selection)
        m_follow = connect(m_selection, &StoreHoursSelection::valueChanged, this, &StoreHoursSectionState::onExternalSelection);
}

void StoreHoursSectionState::maybeStart()
{
    if (m_started || !context())
        return;
    m_started = true;
    // The id is taken before the load, so that loadNow() can keep it if the list names it.
    if (m_selection)
        m_selectedId = m_selection->id();
    follow();
    reload();
}

void StoreHoursSectionState::reload()
{
    loadNow();
}

QCoro::Task<> StoreHoursSectionState::loadNow()
{
    if (!repositories())
        co_return;
    // A service not offered: the section says it comes soon, not an error.
    QCoro::Task<std::optional<std::optional<StoreLocationList>>> loading
        = load(nothingWhen(repositories()->storeLocations.list(), &StoreSections::notOffered), zvTr(u"Impossible de charger les horaires."_s));
    const Guard alive = currentGeneration();
    Q_EMIT changed();
    const std::optional<std::optional<StoreLocationList>> answer = co_await std::move(loading);
    if (!alive)
        co_return;
    // Two cases end here. A failed load keeps the points of sale and hours already held; a service
    // not offered sets m_soon and empties the hours.
    if (!answer || !*answer) {
        if (answer) {
            m_soon = true;
            m_hours = LocationHours();
        }
        Q_EMIT changed();
        co_return;
    }
    const StoreLocationList& list = **answer;
    // The picker offers the active points of sale, or all of them when none is active.
    QList<StoreLocation> offered = list.active();
    if (offered.isEmpty())
        offered = list.locations;
    // Looked up after the wait, so an outside choice made meanwhile counts. If 7 was chosen while
    // loading, a list offering 3 and 7 keeps it; one offering 3 and 5 falls back to the list's
    // default, and without a default no hours are read.
    const bool keeps = m_selectedId && std::any_of(offered.cbegin(), offered.cend(), [&](const StoreLocation& l) { return l.id == *m_selectedId; });
    if (!keeps) {
        const std::optional<StoreLocation> fallback = list.defaultLocation();
        m_selectedId = fallback ? std::optional<qint64>(fallback->id) : std::nullopt;
    }
    m_locations = offered;
    m_soon = false;
    Q_EMIT changed();
    if (m_selectedId)
        co_await loadHours();
}

QCoro::Task<> StoreHoursSectionState::loadHours()
{
    if (!m_selectedId || !repositories())
        co_return;
    const qint64 id = *m_selectedId;
    // The id alone would not tell two requests for the same point of sale apart. Choosing A, B,
    // then A again makes requests 1, 2 and 3; the late answer to 1 has the right id, but 1 is not
    // 3, so it is dropped.
    const quint64 request = ++m_hoursRequest;
    const Guard alive = guard();
    m_hoursLoading = true;
    Q_EMIT changed();

    // The failure is kept rather than handled in the catch block, so that success and failure pass
    // through the same checks for an outdated answer.
    std::exception_ptr failure;
    LocationHours hours;
    try {
        hours = co_await repositories()->storeLocations.hours(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // An answer for a point of sale no longer chosen, or overtaken by a newer request, is dropped, failed or not:
    // the late answer of A never replaces (or blanks) the hours of B.
    const bool current = request == m_hoursRequest && m_selectedId == id;
    Q_EMIT hoursAnswered(id, current);
    // A dropped answer leaves m_hoursLoading alone: clearing it would end the loading state while
    // a newer request is still out.
    if (!current)
        co_return;
    std::optional<QString> message;
    if (failure && !StoreSections::notOffered(failure)) {
        message = report(failure, zvTr(u"Impossible de charger les horaires."_s), PageContext::Report::Quiet);
        if (!message)
            co_return; // a 401 ended the session: the section stays as it is while the router leaves
    }
    m_hoursLoading = false;
    if (!failure) {
        m_hours = hours;
    } else {
        // Emptied so that the hours of the point of sale shown before do not stay under the new
        // one. No message at this point means the service is not offered.
        m_hours = LocationHours();
        if (message)
            setError(message);
        else
            m_soon = true;
    }
    Q_EMIT changed();
}

void StoreHoursSectionState::choose(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    if (!ok || m_selectedId == id)
        return;
    m_selectedId = id;
    Q_EMIT changed();
    loadHours();
}

void StoreHoursSectionState::onExternalSelection()
{
    // A cleared selection is ignored: the section keeps the point of sale it shows.
    const std::optional<qint64> id = m_selection ? m_selection->id() : std::nullopt;
    if (!id || id == m_selectedId)
        return;
    // While the points of sale are still being read, the choice waits for them: the load keeps it when it names one.
    if (loading()) {
        m_selectedId = id;
        return;
    }
    if (!std::any_of(m_locations.cbegin(), m_locations.cend(), [&](const StoreLocation& l) { return l.id == *id; }))
        return;
    m_selectedId = id;
    // Ranges being added belong to the point of sale they were typed for.
    m_pendingRanges.clear();
    Q_EMIT changed();
    loadHours();
}

void StoreHoursSectionState::setPendingRange(const QString& weekday, const QString& opensAt, const QString& closesAt)
{
    // One range is held for each weekday: a second call for the same day replaces the first.
    m_pendingRanges.insert(weekday, { opensAt, closesAt });
}

QVariantList StoreHoursSectionState::pickerItems() const
{
    QVariantList out;
    for (const StoreLocation& location : m_locations) {
        QStringList second;
        if (!location.code.value_or(QString()).isEmpty())
            second.append(*location.code);
        if (const QString address = location.addressLine(); !address.isEmpty())
            second.append(address);
        out.append(QVariantMap { { u"value"_s, location.id },
            { u"label"_s, location.isDefault ? zvTr(u"{name} (par défaut)"_s, { { u"name"_s, location.name } }) : location.name },
            { u"subtitle"_s, second.join(u" · "_s) } });
    }
    return out;
}

QString StoreHoursSectionState::placeholder() const
{
    return m_soon ? zvTr(u"Point de vente par défaut"_s) : zvTr(u"Sélectionner..."_s);
}

QVariantList StoreHoursSectionState::stats() const
{
    const auto tile = [](const QString& key, const QString& label, qint64 value) {
        return QVariantMap { { u"key"_s, key }, { u"label"_s, label }, { u"value"_s, value } };
    };
    return { tile(u"open"_s, zvTr(u"Jours ouverts"_s), m_hours.openDays()), tile(u"closed"_s, zvTr(u"Jours fermés"_s), m_hours.closedDays()),
        tile(u"ranges"_s, zvTr(u"Plages horaires"_s), m_hours.rangeCount()),
        tile(u"special"_s, zvTr(u"Jours spéciaux"_s), qint64(m_hours.specialDays.size())) };
}

QVariantList StoreHoursSectionState::days() const
{
    QVariantList out;
    for (const WeekdayHours& day : m_hours.days) {
        const bool open = !day.isClosed;
        QVariantList ranges;
        for (const HourRange& range : day.ranges)
            ranges.append(QVariantMap { { u"text"_s, QString(range.opensAt + u" - "_s + range.closesAt) }, { u"morning"_s, range.isMorning() } });
        // An open day without ranges says that none is defined, a closed one shows a dash; a day
        // with ranges leaves this text empty.
        QString empty;
        if (ranges.isEmpty())
            empty = open ? zvTr(u"Aucune plage définie"_s) : u"-"_s;
        // The record names the day in French: shown in the interface's language.
        const QString label = zvTr(day.label());
        // The badge is cut from the translated label, so it follows the language: "Lundi" gives
        // "LU".
        out.append(QVariantMap { { u"weekday"_s, day.weekday }, { u"label"_s, label }, { u"badge"_s, label.left(2).toUpper() }, { u"open"_s, open },
            { u"stateText"_s, open ? zvTr(u"Ouvert"_s) : zvTr(u"Fermé"_s) }, { u"ranges"_s, ranges }, { u"emptyText"_s, empty } });
    }
    return out;
}

QString StoreHoursSectionState::specialDayTitle(const SpecialDay& day)
{
    // An empty backend text counts as missing, and the date is tried next.
    if (day.dateHuman && !day.dateHuman->isEmpty())
        return *day.dateHuman;
    if (day.date)
        return opsLongDate(*day.date);
    return QString();
}

QVariantList StoreHoursSectionState::specialDays() const
{
    QVariantList out;
    for (const SpecialDay& day : m_hours.specialDays) {
        out.append(QVariantMap { { u"title"_s, specialDayTitle(day) }, { u"closed"_s, day.isClosed },
            { u"times"_s, day.isClosed ? zvTr(u"Fermé"_s) : QString(day.opensAt.value_or(QString()) + u" - "_s + day.closesAt.value_or(QString())) },
            { u"label"_s, day.label.value_or(QString()) } });
    }
    return out;
}

#include "moc_store_hours_section_state.cpp"
