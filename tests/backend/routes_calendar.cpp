// Agenda routes: the current shop's calendar events (the feed with today's and the coming events), their
// creation, change, move and deletion, invitations by e-mail, and the search of the people who can be
// invited (the shop's customers and suppliers with an address, and its colleagues and accountant).
// Times are stored as the backend keeps them: UTC wall clocks "yyyy-MM-dd HH:mm:ss" without a zone.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace AgendaRoutes {

// Keys of the lists these routes use in context.data. Events and invitations are written here;
// customers, suppliers and people are only read, to check links and to offer contacts.
const QString kEvents = u"agenda_events"_s;
const QString kInvitations = u"agenda_invitations"_s;
const QString kCustomers = u"customers"_s;
const QString kSuppliers = u"suppliers"_s;
const QString kPeople = u"messenger_people"_s;

// These limits shorten the lists sent, not the counts: listEvents goes on counting the coming
// events after the fifth.
constexpr qsizetype kUpcomingShown = 5;
constexpr qsizetype kContactsShown = 20;
// The fields run from year to second and are zero-padded, so comparing two stored times as text
// also orders them in time. eventsOfShop relies on this.
const QString kStoredFormat = u"yyyy-MM-dd HH:mm:ss"_s;

// The keys a client may write; anything else in a body is ignored.
const QStringList kWritableKeys { u"title"_s, u"description"_s, u"start_at"_s, u"end_at"_s, u"all_day"_s, u"color"_s, u"location"_s, u"url"_s, u"customer_id"_s,
    u"supplier_id"_s, u"reminder_minutes_before"_s };

/** A time the client sent: "yyyy-MM-dd HH:mm:ss" as a UTC wall clock, or ISO 8601 (a zone, when given, is honoured). */
std::optional<QDateTime> parseTime(const QJsonValue& value)
{
    // Null, a missing key and a number all end here as "no time", so a caller for which the time
    // is optional has to test for null itself, as checkEvent does for end_at.
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    QDateTime time = QDateTime::fromString(text, kStoredFormat);
    // fromString reads the text in the machine's zone. Rebuilding the value from its date and
    // clock keeps the digits: "2025-03-04 09:00:00" is 09:00 UTC wherever the program runs.
    if (time.isValid())
        return QDateTime(time.date(), time.time(), QTimeZone::utc());
    time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    // ISO text without a zone is also taken as a UTC clock: "2025-03-04T09:00:00" stays 09:00.
    // With "+01:00" at its end it skips this branch and becomes 08:00 UTC below.
    if (time.timeSpec() == Qt::LocalTime)
        return QDateTime(time.date(), time.time(), QTimeZone::utc());
    return time.toUTC();
}

QString stored(const QDateTime& utc)
{
    return utc.toUTC().toString(kStoredFormat);
}

// An event of another shop comes back empty, just like an unknown id, so the callers answer 404 in
// both cases and do not reveal that the id exists.
QJsonObject findEvent(const RouteContext& context, qint64 id)
{
    const QJsonObject event = context.data.record(kEvents, id);
    return event.value(u"shop_id"_s).toInteger() == context.currentShopId() ? event : QJsonObject();
}

/** An event as the API sends it: flat, times without zone, with the linked customer's and supplier's names. */
QJsonObject eventJson(const RouteContext& context, QJsonObject event)
{
    // The event is a by-value copy, so dropping shop_id here leaves the caller's object whole.
    // updateEvent and listEvents both pass an object they hold themselves.
    event.remove(u"shop_id"_s);
    const auto nameOf = [&context](const QString& key, const QJsonValue& id) {
        // A null or missing link, and an id that finds no record, both give a null name, so the
        // two name keys are present whenever the link is unset.
        const QJsonObject party = id.isDouble() ? context.data.record(key, id.toInteger()) : QJsonObject();
        return party.isEmpty() ? QJsonValue(QJsonValue::Null) : party.value(u"name"_s);
    };
    event.insert(u"customer_name"_s, nameOf(kCustomers, event.value(u"customer_id"_s)));
    event.insert(u"supplier_name"_s, nameOf(kSuppliers, event.value(u"supplier_id"_s)));
    return event;
}

QList<QJsonObject> eventsOfShop(const RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    QList<QJsonObject> out;
    for (const QJsonObject& event : objectsOf(context.data.list(kEvents))) {
        if (event.value(u"shop_id"_s).toInteger() == shopId)
            out.append(event);
    }
    // Sorted by start, then by id, so events with the same start keep one order from call to call.
    // listEvents needs this order to pick the nearest coming events.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString startA = a.value(u"start_at"_s).toString();
        const QString startB = b.value(u"start_at"_s).toString();
        return startA != startB ? startA < startB : a.value(u"id"_s).toInteger() < b.value(u"id"_s).toInteger();
    });
    return out;
}

/** The checks of a whole event (after a change is merged): the field errors, in the order found. */
FormErrors checkEvent(const RouteContext& context, const QJsonObject& event)
{
    // The checks do not stop at the first error, so the form can mark several fields at once. The
    // event must be the merged one, because start and end are compared with each other.
    FormErrors errors;
    if (FormChecks::missingText(event, u"title"_s))
        errors.add(u"title"_s, u"Le titre est obligatoire."_s);
    const std::optional<QDateTime> start = parseTime(event.value(u"start_at"_s));
    const std::optional<QDateTime> end = parseTime(event.value(u"end_at"_s));
    if (!start)
        errors.add(u"start_at"_s, u"La date de début est invalide."_s);
    // The end is optional: null or absent passes, and normalised() fills it in later. Only a value
    // that is present and unreadable is an error.
    if (!event.value(u"end_at"_s).isNull() && !event.value(u"end_at"_s).isUndefined() && !end)
        errors.add(u"end_at"_s, u"La date de fin est invalide."_s);
    // An end equal to the start is accepted. With a start at 10:00, an end at 10:00 passes and one
    // at 09:59 is refused.
    if (start && end && *end < *start)
        errors.add(u"end_at"_s, u"La fin doit suivre le début."_s);
    const QJsonValue customer = event.value(u"customer_id"_s);
    // shopRecord looks within the current shop, so an event cannot be linked to another shop's
    // customer. The supplier check below follows the same rule.
    if (!customer.isNull() && !customer.isUndefined() && (!customer.isDouble() || context.shopRecord(kCustomers, customer.toInteger()).isEmpty()))
        errors.add(u"customer_id"_s, u"Client introuvable."_s);
    const QJsonValue supplier = event.value(u"supplier_id"_s);
    if (!supplier.isNull() && !supplier.isUndefined() && (!supplier.isDouble() || context.shopRecord(kSuppliers, supplier.toInteger()).isEmpty()))
        errors.add(u"supplier_id"_s, u"Fournisseur introuvable."_s);
    const QJsonValue reminder = event.value(u"reminder_minutes_before"_s);
    // Zero is accepted and means no minutes before. A negative number is refused, and so is a
    // number sent as text, such as "15".
    if (!reminder.isNull() && !reminder.isUndefined() && (!reminder.isDouble() || reminder.toInteger() < 0))
        errors.add(u"reminder_minutes_before"_s, u"Le rappel doit être un nombre de minutes positif."_s);
    return errors;
}

/** The event with its times written in the stored form and the end defaulting to the start. */
QJsonObject normalised(QJsonObject event)
{
    // Meant to run after checkEvent has passed. A start that cannot be read is left as it was.
    const std::optional<QDateTime> start = parseTime(event.value(u"start_at"_s));
    const std::optional<QDateTime> end = parseTime(event.value(u"end_at"_s));
    if (start)
        event.insert(u"start_at"_s, stored(*start));
    // This must follow the rewriting of start_at, since a missing end copies that value: a start
    // of "2025-03-04T09:00:00+01:00" without an end stores "2025-03-04 08:00:00" in both.
    event.insert(u"end_at"_s, end ? stored(*end) : event.value(u"start_at"_s));
    // A missing, null or non-boolean all_day is stored as false.
    event.insert(u"all_day"_s, event.value(u"all_day"_s).toBool());
    return event;
}

// A body cannot set id or shop_id through this filter. A key sent as null is kept, so an update
// can tell "clear this field" from "leave it alone".
QJsonObject writableOf(const QJsonObject& body)
{
    QJsonObject out;
    for (const QString& key : kWritableKeys) {
        if (body.contains(key))
            out.insert(key, body.value(key));
    }
    return out;
}

// ---- routes ----

Reply listEvents(RouteContext& context)
{
    // One instant serves the whole loop, so every event is judged against the same moment. The day
    // is the UTC day, in line with the stored times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate today = now.date();
    QJsonArray events;
    QJsonArray todays;
    QJsonArray upcoming;
    qint64 upcomingCount = 0;
    for (const QJsonObject& event : eventsOfShop(context)) {
        const QJsonObject shown = eventJson(context, event);
        events.append(shown);
        const std::optional<QDateTime> start = parseTime(event.value(u"start_at"_s));
        const std::optional<QDateTime> end = parseTime(event.value(u"end_at"_s));
        if (!start)
            continue;
        // An event counts for each day it spans: one from 3 to 5 March is among today's on the
        // 4th. Without an end, it lasts only its start day.
        const QDate lastDay = end ? end->date() : start->date();
        if (start->date() <= today && today <= lastDay)
            todays.append(shown);
        // An event that starts later today is listed under both "today" and "upcoming".
        if (*start > now) {
            ++upcomingCount;
            // The events arrive sorted by start, so the first five met are the nearest. With eight
            // to come, five are listed and the count says 8.
            if (upcoming.size() < kUpcomingShown)
                upcoming.append(shown);
        }
    }
    return Reply::json(QJsonObject {
        { u"events"_s, events },
        { u"today"_s, todays },
        { u"upcoming"_s, upcoming },
        { u"counts"_s, QJsonObject { { u"total"_s, events.size() }, { u"today"_s, todays.size() }, { u"upcoming"_s, upcomingCount } } },
    });
}

Reply createEvent(RouteContext& context)
{
    QJsonObject event = writableOf(context.body());
    const FormErrors errors = checkEvent(context, event);
    if (!errors.isEmpty())
        return errors.reply();
    event = normalised(event);
    // Runs after normalised(), which has already set end_at and all_day. The other writable keys
    // the body left out are stored as null, so a new event has the full set of keys.
    for (const QString& key : kWritableKeys) {
        if (!event.contains(key))
            event.insert(key, QJsonValue::Null);
    }
    // The shop comes from the session's context and never from the body.
    event.insert(u"shop_id"_s, context.currentShopId());
    const qint64 id = context.data.insert(kEvents, event);
    return Reply::json(201,
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Événement créé."_s }, { u"event"_s, eventJson(context, context.data.record(kEvents, id)) } });
}

Reply updateEvent(RouteContext& context)
{
    const qint64 id = context.argId(0);
    QJsonObject event = findEvent(context, id);
    if (event.isEmpty())
        return Reply::error(404, u"Événement introuvable."_s);
    const QJsonObject changes = writableOf(context.body());
    // The changes are merged before the check, so a body with one field is tested against the
    // stored rest: for an event from 09:00 to 10:00, sending only an end of 08:00 is refused.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        event.insert(it.key(), it.value());
    const FormErrors errors = checkEvent(context, event);
    if (!errors.isEmpty())
        return errors.reply();
    event = normalised(event);
    context.data.update(kEvents, id, event);
    // This answer carries the event under "data", as the backend's update endpoint does.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Événement mis à jour."_s }, { u"data"_s, eventJson(context, event) } });
}

Reply deleteEvent(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // The shop is checked before the removal, because remove() is given the bare id.
    if (findEvent(context, id).isEmpty())
        return Reply::error(404, u"Événement introuvable."_s);
    context.data.remove(kEvents, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Événement supprimé."_s } });
}

Reply inviteToEvent(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (findEvent(context, id).isEmpty())
        return Reply::error(404, u"Événement introuvable."_s);
    const QJsonValue recipients = context.body().value(u"recipients"_s);
    if (!recipients.isArray() || recipients.toArray().isEmpty()) {
        FormErrors errors;
        errors.add(u"recipients"_s, u"Ajoutez au moins un destinataire."_s);
        return errors.reply();
    }
    static const QRegularExpression address(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    qint64 sent = 0;
    qint64 failed = 0;
    for (const QJsonValue& value : recipients.toArray()) {
        // An entry that is not an object reads as an empty one, has no address and is counted as
        // failed; the remaining recipients are still handled.
        const QJsonObject recipient = value.toObject();
        const QString email = recipient.value(u"email"_s).toString().trimmed();
        if (!address.match(email).hasMatch()) {
            ++failed;
            continue;
        }
        QJsonObject invitation { { u"event_id"_s, id }, { u"email"_s, email }, { u"sent_at"_s, QDateTime::currentDateTimeUtc().toString(kStoredFormat) } };
        invitation.insert(u"name"_s, recipient.value(u"name"_s).isString() ? recipient.value(u"name"_s) : QJsonValue(QJsonValue::Null));
        context.data.insert(kInvitations, invitation);
        ++sent;
    }
    const QString message = failed == 0 ? u"Invitations envoyées."_s : u"Certaines invitations n'ont pas pu être envoyées."_s;
    // One accepted address is enough for success: two good and one bad give success true, sent 2
    // and failed 1. If all are bad, success is false but the answer is not an error reply.
    return Reply::json(QJsonObject { { u"success"_s, sent > 0 }, { u"message"_s, message }, { u"sent"_s, sent }, { u"failed"_s, failed } });
}

Reply searchContacts(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q").trimmed();
    const qint64 shopId = context.currentShopId();
    QList<QJsonObject> found;
    // Matches the typed text anywhere in the name or the address, ignoring case. An empty search
    // offers everyone.
    const auto offer = [&found, &q](QJsonObject contact) {
        const QString haystack = contact.value(u"name"_s).toString() + u' ' + contact.value(u"email"_s).toString();
        if (q.isEmpty() || haystack.contains(q, Qt::CaseInsensitive))
            found.append(contact);
    };
    const auto parties = [&](const QString& key, const QString& type, const QString& label) {
        for (const QJsonObject& party : objectsOf(context.data.list(key))) {
            // A party without an address could not be invited, so it is left out before the search
            // text is looked at.
            if (party.value(u"shop_id"_s).toInteger() != shopId || party.value(u"email"_s).toString().isEmpty())
                continue;
            const QString city = party.value(u"city"_s).toString();
            offer(QJsonObject { { u"id"_s, party.value(u"id"_s) }, { u"type"_s, type }, { u"name"_s, party.value(u"name"_s) },
                { u"email"_s, party.value(u"email"_s) }, { u"subtitle"_s, city.isEmpty() ? label : label + u" · "_s + city } });
        }
    };
    parties(kCustomers, u"customer"_s, u"Client"_s);
    parties(kSuppliers, u"supplier"_s, u"Fournisseur"_s);
    for (const QJsonObject& person : objectsOf(context.data.list(kPeople))) {
        const QJsonArray shops = person.value(u"shop_ids"_s).toArray();
        // A person can belong to several shops, hence the list of ids. The signed-in user is
        // skipped below, as nobody invites themselves.
        const bool ofShop = std::any_of(shops.cbegin(), shops.cend(), [shopId](const QJsonValue& id) { return id.toInteger() == shopId; });
        if (!ofShop || person.value(u"id"_s).toInteger() == context.userId)
            continue;
        const bool fiduciary = person.value(u"role"_s).toString() == "fiduciary"_L1;
        // Trimming removes the joining space when the first or last name is missing.
        const QString name = QString(person.value(u"first_name"_s).toString() + u' ' + person.value(u"last_name"_s).toString()).trimmed();
        offer(QJsonObject { { u"id"_s, person.value(u"id"_s) }, { u"type"_s, fiduciary ? u"fiduciary"_s : u"user"_s }, { u"name"_s, name },
            { u"email"_s, person.value(u"email"_s) }, { u"subtitle"_s, person.value(u"company"_s) } });
    }
    QJsonArray out;
    // The cut comes after the gathering, so the order of the calls above decides who stays:
    // customers, then suppliers, then people.
    for (qsizetype i = 0; i < std::min(found.size(), kContactsShown); ++i)
        out.append(found.at(i));
    return Reply::json(QJsonObject { { u"contacts"_s, out } });
}

} // namespace AgendaRoutes
} // namespace

// The group captured in a path is what the handlers read with argId(0). The pattern admits digits
// only.
void registerRoutes_calendar(BackendRouter& router)
{
    using namespace AgendaRoutes;
    router.get(u"/agenda/events"_s, listEvents);
    router.post(u"/agenda/events"_s, createEvent);
    router.put(u"/agenda/events/(\\d+)"_s, updateEvent);
    router.del(u"/agenda/events/(\\d+)"_s, deleteEvent);
    router.post(u"/agenda/events/(\\d+)/invite"_s, inviteToEvent);
    router.get(u"/agenda/contacts"_s, searchContacts);
}
