/*
 * Drives the community's event pages: the two-tab list, one event with its registration, and the
 * proposal form. The first two read through the repositories inside PageState::load, keep what
 * they showed before when no answer comes, and signal once the new data is stored. The list builds
 * its cards when an answer arrives, while the event page builds its map on each read. A
 * registration is followed by a silent reload, so the page always shows the state the backend
 * reports. The form only holds choices and sends nothing.
 */
#include "community_events_state.h"

#include "app/shell/shell_links.h"
#include "community_membership.h"
#include "community_page_state.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString communityEventPath(qint64 id)
{
    return u"/community/events/"_s + QString::number(id);
}

// With 12 attendees and a maximum of 30 this gives "12 / 30 Participants" when withMax is set,
// else "12 Participants". An event without a maximum gives the short form either way.
QString communityEventAttendees(const CommunityEvent& event, bool withMax)
{
    QString count = QString::number(event.attendeesCount);
    if (withMax && event.maxAttendees)
        count += u" / "_s + QString::number(*event.maxAttendees);
    return count + u' ' + zvTr(u"Participants"_s);
}

/** Which registration control the event page shows: the first rule that holds, none when the event is not upcoming. */
QString communityEventBlock(const CommunityEvent& event)
{
    if (event.status != u"upcoming"_s)
        return QString();
    // Tested before the full and closed cases, so that a registered user can still cancel when the
    // event is full or registration has closed.
    if (event.isRegistered)
        return u"cancel"_s;
    if (event.isFull)
        return u"full"_s;
    if (!event.isRegistrationOpen)
        return u"closed"_s;
    return u"register"_s;
}

} // namespace

QString communityEventsTab(const std::optional<QString>& asked)
{
    return asked && *asked == u"past"_s ? u"past"_s : u"upcoming"_s;
}

QString communityEventPlace(const CommunityEvent& event)
{
    // Being online wins over a location, even when the event carries both.
    if (event.isOnline)
        return zvTr(u"En ligne"_s);
    return event.location && !event.location->isEmpty() ? *event.location : u"-"_s;
}

QVariantMap communityEventCard(const CommunityEvent& event)
{
    return QVariantMap {
        { u"id"_s, event.id },
        { u"path"_s, communityEventPath(event.id) },
        { u"title"_s, event.title },
        { u"typeLabel"_s, eventTypeLabel(event.type.value_or(QString())) },
        { u"online"_s, event.isOnline },
        { u"cover"_s, event.coverImageUrl.value_or(QString()) },
        { u"starts"_s, communityDateTime(event.startsAt) },
        { u"place"_s, communityEventPlace(event) },
        { u"attendees"_s, communityEventAttendees(event, false) },
        { u"attendeesOfMax"_s, communityEventAttendees(event, true) },
    };
}

namespace {

/** The event the route names (asked for at once; a route that is no number fails as not found). */
QCoro::Task<CommunityEventDetail> eventOfRoute(CommunityRepository* community, QString routeId)
{
    // The conversion runs inside the coroutine, so an exception it throws is kept in the task and
    // reaches the awaiting load like a failed request. The identifier is taken by value because
    // the coroutine can outlive the caller's string.
    co_return co_await community->event(CommunityRoute::number(routeId));
}

} // namespace

// ---- the list ----

namespace {
// The same ten keys as the map of communityEventCard: a key added to or renamed in one has to
// follow in the other.
const QList<QByteArray> eventCardRoles { "id", "path", "title", "typeLabel", "online", "cover", "starts", "place", "attendees", "attendeesOfMax" };
}

CommunityEventsState::CommunityEventsState(QObject* parent)
    : PageState(parent)
    , m_eventCards(new ZvRowsModel(eventCardRoles, "id", this))
    , m_featuredCards(new ZvRowsModel(eventCardRoles, "id", this))
{
}

// Keeps the route's text as given and derives the shown tab from it; nothing is loaded here.
void CommunityEventsState::setAskedTab(const QString& tab)
{
    m_asked = tab;
    m_tab = communityEventsTab(m_asked);
    Q_EMIT tabChanged();
}

void CommunityEventsState::contextReady()
{
    load();
    communityFollowMember(this, guard(), m_member, &CommunityEventsState::memberChanged);
}

void CommunityEventsState::load()
{
    doLoad();
}

void CommunityEventsState::chooseTab(int index)
{
    const QString tab = index == 1 ? u"past"_s : u"upcoming"_s;
    // Stores the new tab and compares the old one in a single step. Choosing the tab already shown
    // emits no signal but still loads, which refreshes the list.
    if (std::exchange(m_tab, tab) != tab)
        Q_EMIT tabChanged();
    doLoad();
}

QCoro::Task<> CommunityEventsState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // A tab chosen while a load runs starts a newer load: only its answer applies.
    const QString tab = m_tab;
    std::optional<QList<CommunityEvent>> events
        = co_await PageState::load(m_failure.noting(repositories->community.events(tab), guard()), communityFailureText());
    // The rows and m_eventsTab are left as they were, so they keep describing the same earlier
    // answer.
    if (!events)
        co_return;
    m_events = std::move(*events);
    m_eventsTab = tab;
    // The builder owns a copy of the list, so a later load that replaces m_events cannot change
    // the rows it makes.
    m_eventCards->replaceBuilt([events = m_events] {
        QVariantList cards;
        for (const CommunityEvent& event : events)
            cards.append(communityEventCard(event));
        return cards;
    });
    // The featured ones stand above the upcoming tab only.
    m_featuredCards->replaceBuilt([events = m_events, upcoming = tab == u"upcoming"_s] {
        // Featured events stay in the main list too: five upcoming events with two featured give
        // five cards and two featured ones. For the past tab the result is empty, which clears the
        // earlier ones.
        QVariantList cards;
        for (const CommunityEvent& event : events) {
            if (upcoming && event.isFeatured)
                cards.append(communityEventCard(event));
        }
        return cards;
    });
    Q_EMIT eventsChanged();
}

// ---- one event ----

CommunityEventShowState::CommunityEventShowState(QObject* parent)
    : PageState(parent)
{
}

void CommunityEventShowState::setRouteId(const QString& routeId)
{
    m_route.take(this, routeId, started());
}

QVariantMap CommunityEventShowState::eventCard() const
{
    if (!m_detail)
        return {};
    const CommunityEvent& event = m_detail->event;
    QString when = communityDateTime(event.startsAt);
    if (event.endsAt)
        when += u" · "_s + communityTime(event.endsAt);
    QString attendees = QString::number(event.attendeesCount) + u' ' + zvTr(u"Participants"_s);
    if (event.maxAttendees)
        attendees += u" / "_s + QString::number(*event.maxAttendees);
    // Worked out against the clock at each read, whereas the registration block rests on the
    // received status alone.
    const QString shownStatus = eventShownStatus(event.status, event.startsAt, QDateTime::currentDateTime());
    // All four conditions must hold; otherwise onlineUrl is empty in the map, whatever the event
    // carries.
    const bool link = event.isOnline && event.isRegistered && event.onlineUrl && !event.onlineUrl->isEmpty();
    return QVariantMap {
        { u"id"_s, event.id },
        { u"title"_s, event.title },
        { u"typeLabel"_s, eventTypeLabel(event.type.value_or(QString())) },
        { u"status"_s, shownStatus },
        { u"statusLabel"_s, eventStatusLabel(shownStatus) },
        { u"cover"_s, event.coverImageUrl.value_or(QString()) },
        { u"when"_s, when },
        { u"place"_s, communityEventPlace(event) },
        { u"placeLink"_s, link },
        { u"onlineUrl"_s, link ? *event.onlineUrl : QString() },
        { u"hasOrganizer"_s, event.organizer.has_value() },
        { u"organizerName"_s, event.organizer ? event.organizer->displayName : QString() },
        { u"organizerPath"_s, event.organizer ? u"/community/profile/"_s + QString::number(event.organizer->id) : QString() },
        { u"attendeesText"_s, attendees },
        { u"description"_s, event.descriptionPreview.value_or(QString()) },
        { u"attendeesTitle"_s, QString(zvTr(u"Participants"_s) + u" ("_s + QString::number(event.attendeesCount) + u')') },
        { u"block"_s, communityEventBlock(event) },
    };
}

QVariantList CommunityEventShowState::attendeeRows() const
{
    QVariantList out;
    if (!m_detail)
        return out;
    for (const CommunityEventAttendee& attendee : m_detail->attendees)
        out.append(QVariantMap { { u"name"_s, attendee.displayName }, { u"avatarUrl"_s, attendee.avatarUrl.value_or(QString()) } });
    return out;
}

void CommunityEventShowState::load(bool silent)
{
    doLoad(silent);
}

bool CommunityEventShowState::registering() const
{
    // The name has to match the one doRegister gives to act, or the button would never show as
    // busy.
    return isActing(u"register"_s);
}

void CommunityEventShowState::registerFor(bool cancel)
{
    // doRegister reads m_detail without testing it, so an event must have been loaded before it is
    // called.
    if (!m_detail || !context())
        return;
    doRegister(cancel);
}

void CommunityEventShowState::openOnline() const
{
    // Goes through the card rather than the event, so the link opens only under the conditions by
    // which it is shown.
    const QString address = eventCard().value(u"onlineUrl"_s).toString();
    if (!address.isEmpty())
        openUrl(address);
}

QCoro::Task<> CommunityEventShowState::doLoad(bool silent)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    std::optional<CommunityEventDetail> detail
        = co_await PageState::load(m_failure.noting(eventOfRoute(&repositories->community, routeId()), guard()), communityFailureText(), { .silent = silent });
    if (!detail)
        co_return;
    m_detail = std::move(*detail);
    Q_EMIT eventChanged();
}

QCoro::Task<> CommunityEventShowState::doRegister(bool cancel)
{
    // Copied before any wait, so the request keeps its event even if another one is loaded
    // meanwhile.
    const qint64 eventId = m_detail->event.id;
    co_await act([this, eventId, cancel] { return registerThenShow(eventId, cancel); }, communityFailureText(),
        { .name = u"register"_s, .success = cancel ? zvTr(u"Inscription annulée."_s) : zvTr(u"Inscription confirmée."_s) });
}

QCoro::Task<ApiAck> CommunityEventShowState::registerThenShow(qint64 eventId, bool cancel)
{
    const Guard alive = guard();
    CommunityRepository& community = repositories()->community;
    const ApiAck ack = co_await (cancel ? community.cancelEventRegistration(eventId) : community.registerEvent(eventId));
    // The page may be gone after the wait, hence the guard before doLoad touches it. Awaiting the
    // reload here keeps the action running until the new block is in place; a refused request
    // skips it.
    if (ack.success && alive)
        co_await doLoad(true);
    co_return ApiAck(ack);
}

// ---- the proposal form ----

void CommunityEventCreateState::setEventType(const QString& type)
{
    // A cleared choice announces the type it went back to, so that the select shows it again.
    m_type = type.isEmpty() ? u"meetup"_s : type;
    Q_EMIT eventTypeChanged();
}

void CommunityEventCreateState::setOnline(bool online)
{
    if (m_online == online)
        return;
    m_online = online;
    Q_EMIT onlineChanged();
}

QVariantList CommunityEventCreateState::types()
{
    QVariantList out;
    for (const QString& type : { u"meetup"_s, u"salon"_s, u"webinar"_s, u"workshop"_s, u"conference"_s, u"other"_s })
        out.append(QVariantMap { { u"value"_s, type }, { u"label"_s, eventTypeLabel(type) } });
    return out;
}

void CommunityEventCreateState::showWebOnly(const QString& label) const
{
    communityWebOnlyToast(context(), label);
}

QString CommunityEventCreateState::webNotice()
{
    // Only the host is shown, without scheme or path.
    return zvTr(u"La création d'événements se fait sur {host}."_s, { { u"host"_s, QUrl(ShellLinks::webBaseUrl()).host() } });
}

#include "moc_community_events_state.cpp"
