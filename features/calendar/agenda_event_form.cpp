/*
 * Keeps the state behind the agenda's event form, from the first field values to the finished
 * write. Setting an event or a proposed date refills the fields through initialise(), and
 * contextReady() then loads the customers and suppliers offered in the selects. Edits stay in
 * members until save() or sendInvitation() checks them and starts a coroutine that runs the
 * request through act(). The optional m_eventId decides between creating and updating, and the
 * invitation path fills it once a new event is stored. The invitation search is debounced, and
 * each new text makes answers to earlier ones stale.
 */
#include "agenda_event_form.h"

#include "agenda_event_actions.h"
#include "agenda_store.h"
#include "calendar_shared.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/agenda_repository.h"
#include "data/repositories/customers_repository.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"
#include "data/repositories/suppliers_repository.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QRegularExpression>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace CalendarShared;

namespace {

const QRegularExpression& agendaFormEmailPattern()
{
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    return pattern;
}

/** The items of a party select, with the current party first when it is not among them. */
QVariantList agendaFormWithCurrent(const QVariantList& items, const std::optional<qint64>& id, const std::optional<QString>& name)
{
    if (!id)
        return items;
    // The current party can be absent while the lists are still loading or after they failed to
    // load. Without an entry of its own, the select would have nothing to show for the stored id.
    for (const QVariant& item : items) {
        if (item.toMap().value(u"value"_s).toLongLong() == *id)
            return items;
    }
    QVariantList out;
    // With no name at hand the id stands in: party 42 is shown as "#42".
    const QString label = name && !name->isEmpty() ? *name : u"#"_s + QString::number(*id);
    out.append(QVariantMap { { u"value"_s, *id }, { u"label"_s, label } });
    out.append(items);
    return out;
}

// Gives "Company (Full name)" when both are known, either one alone otherwise, and displayName
// when both are empty.
QString agendaFormCustomerLabel(const Customer& customer)
{
    const QString company = customer.company.value_or(QString()).trimmed();
    const QString full = customer.fullName();
    if (!company.isEmpty())
        return full.isEmpty() ? company : company + u" ("_s + full + u')';
    return full.isEmpty() ? customer.displayName : full;
}

}

AgendaEventFormState::AgendaEventFormState(QObject* parent)
    : AgendaEventWrites(parent)
{
    // saving() and sending() are computed from isActing(), so a change in the running action has
    // to be passed on as busyChanged for their bindings to be read again.
    connect(this, &PageState::actingChanged, this, &AgendaEventFormState::busyChanged);
    // A single shot that setInviteQuery() restarts at each change: the search runs once, 300 ms
    // after the last one.
    m_inviteDebounce.setSingleShot(true);
    m_inviteDebounce.setInterval(inviteDebounceMs);
    connect(&m_inviteDebounce, &QTimer::timeout, this, [this] { search(m_inviteQuery.trimmed()); });
}

void AgendaEventFormState::setStore(AgendaStore* store)
{
    if (m_store == store)
        return;
    // A QPointer that owns nothing: it turns null when the store is destroyed, which is why it is
    // tested before each reload in doSave().
    m_store = store;
    Q_EMIT inputsChanged();
}

QVariant AgendaEventFormState::eventValue() const
{
    return m_event ? QVariant::fromValue(*m_event) : QVariant();
}

// A value of any other type than AgendaEvent, null or undefined from QML included, turns the form
// into one for a new event.
void AgendaEventFormState::setEventValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<AgendaEvent>())
        m_event = value.value<AgendaEvent>();
    else
        m_event.reset();
    // Dropping the flag makes initialise() fill every field again, so assigning an event, even the
    // same one, discards edits made so far.
    m_initialised = false;
    initialise();
    Q_EMIT inputsChanged();
}

void AgendaEventFormState::setProposedStart(const QVariant& value)
{
    m_proposedStart = value;
    // Proposed dates refill only a new event's form. For an existing event the value is just
    // stored, and edits in progress survive.
    if (!m_event) {
        m_initialised = false;
        initialise();
    }
    Q_EMIT inputsChanged();
}

void AgendaEventFormState::setProposedEnd(const QVariant& value)
{
    m_proposedEnd = value;
    // Refilling after either date lets start and end arrive in any order: with the start alone the
    // end is 30 minutes later, and this pass replaces it.
    if (!m_event) {
        m_initialised = false;
        initialise();
    }
    Q_EMIT inputsChanged();
}

void AgendaEventFormState::initialise()
{
    // Makes the call from contextReady() harmless once a setter has filled the fields; only a
    // setter that clears the flag gets a second fill.
    if (m_initialised)
        return;
    m_initialised = true;
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    const AgendaEvent* event = m_event ? &*m_event : nullptr;
    m_eventId = event ? std::optional<qint64>(event->id) : std::nullopt;
    m_allDay = event ? event->allDay : false;
    // An unset variant converts to an invalid QDateTime, which the checks below treat as no
    // proposal.
    const QDateTime proposedStart = m_proposedStart.toDateTime();
    const QDateTime proposedEnd = m_proposedEnd.toDateTime();
    // The event's own start wins, then the proposed one, then the current time put through
    // roundTo15().
    if (event && event->start())
        m_start = *event->start();
    else if (proposedStart.isValid())
        m_start = proposedStart;
    else
        m_start = roundTo15(now);
    // A proposed end counts only for a new event. An existing event without an end gets its start
    // plus 30 minutes, so 10:00 gives 10:30.
    if (event && event->end())
        m_end = *event->end();
    else if (proposedEnd.isValid() && !event)
        m_end = proposedEnd;
    else
        m_end = m_start.addSecs(30 * 60);
    // Normalising lets a stored "#6366F1" equal the lower-case hex of colorChoices().
    m_color = event ? normalizeColor(event->color).value_or(u"#6366f1"_s) : u"#6366f1"_s;
    // Only a new event starts with a 15-minute reminder. An existing one without a reminder keeps
    // none, so that saving it does not add one.
    m_reminder = event ? event->reminderMinutesBefore : std::optional<qint64>(15);
    m_customerId = event ? event->customerId : std::nullopt;
    m_supplierId = event ? event->supplierId : std::nullopt;
    m_title = event ? event->title : QString();
    m_location = event ? event->location.value_or(QString()) : QString();
    m_description = event ? event->description.value_or(QString()) : QString();
    m_titleError.clear();
    Q_EMIT fieldsChanged();
}

// Covers a form that was given neither an event nor a date, whose fields no setter has filled yet.
void AgendaEventFormState::contextReady()
{
    initialise();
    loadParties();
}

std::optional<QString> AgendaEventFormState::normalizeColor(const std::optional<QString>& color)
{
    if (!color)
        return std::nullopt;
    QString text = color->toLower();
    // "6366F1" becomes "#6366f1"; a text that already has its "#" is only lower-cased.
    if (!text.startsWith(u'#'))
        text.prepend(u'#');
    return text;
}

void AgendaEventFormState::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    // The error belongs to the former text, so it goes at the first change rather than at the next
    // save.
    m_titleError.clear();
    Q_EMIT fieldsChanged();
}

void AgendaEventFormState::setLocation(const QString& location)
{
    if (m_location == location)
        return;
    m_location = location;
    Q_EMIT fieldsChanged();
}

void AgendaEventFormState::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT fieldsChanged();
}

void AgendaEventFormState::setAllDay(bool allDay)
{
    if (m_allDay == allDay)
        return;
    // Only the flag changes. The times stay in m_start and m_end, so switching all-day on and off
    // again brings them back; payload() is what sets midnight.
    m_allDay = allDay;
    Q_EMIT fieldsChanged();
}

void AgendaEventFormState::setColor(const QString& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT fieldsChanged();
}

void AgendaEventFormState::setReminderValue(int minutes)
{
    // Any negative number means no reminder, matching the -1 of reminderValue(). Zero is a real
    // value and is kept.
    const std::optional<qint64> value = minutes < 0 ? std::nullopt : std::optional<qint64>(minutes);
    if (m_reminder == value)
        return;
    m_reminder = value;
    Q_EMIT fieldsChanged();
}

QVariant AgendaEventFormState::customerValue() const
{
    return m_customerId ? QVariant(*m_customerId) : QVariant();
}

void AgendaEventFormState::setCustomerValue(const QVariant& id)
{
    // Both undefined and null from QML clear the customer. The supplier is left as it is, since an
    // event can carry both.
    m_customerId = id.isValid() && !id.isNull() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
    Q_EMIT fieldsChanged();
}

QVariant AgendaEventFormState::supplierValue() const
{
    return m_supplierId ? QVariant(*m_supplierId) : QVariant();
}

void AgendaEventFormState::setSupplierValue(const QVariant& id)
{
    m_supplierId = id.isValid() && !id.isNull() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
    Q_EMIT fieldsChanged();
}

QString AgendaEventFormState::startDateText() const
{
    return shortDate(m_start);
}

QString AgendaEventFormState::startTimeText() const
{
    return hm(m_start);
}

QString AgendaEventFormState::endDateText() const
{
    return shortDate(m_end);
}

QString AgendaEventFormState::endTimeText() const
{
    return hm(m_end);
}

QVariantList AgendaEventFormState::colorChoices()
{
    // The hex values are in lower case because normalizeColor() brings an event's colour to that
    // form.
    static const QList<std::pair<QString, QString>> choices { { u"#6366f1"_s, u"indigo"_s }, { u"#8b5cf6"_s, u"violet"_s }, { u"#ef4444"_s, u"red"_s },
        { u"#10b981"_s, u"green"_s }, { u"#f59e0b"_s, u"amber"_s }, { u"#ec4899"_s, u"pink"_s }, { u"#06b6d4"_s, u"cyan"_s }, { u"#6b7280"_s, u"gray"_s } };
    QVariantList out;
    for (const auto& [hex, name] : choices)
        out.append(QVariantMap { { u"hex"_s, hex }, { u"name"_s, name }, { u"color"_s, agendaColor(hex) } });
    return out;
}

QVariantList AgendaEventFormState::reminderChoices() const
{
    QVariantList out;
    for (const Reminder& reminder : reminders())
        out.append(QVariantMap { { u"value"_s, reminder.minutes }, { u"label"_s, reminder.label } });
    return out;
}

QVariantList AgendaEventFormState::customerItems() const
{
    // The event's customer name serves only as the label when the chosen id is missing from the
    // loaded list.
    return agendaFormWithCurrent(m_customerItems, m_customerId, m_event ? m_event->customerName : std::nullopt);
}

QVariantList AgendaEventFormState::supplierItems() const
{
    return agendaFormWithCurrent(m_supplierItems, m_supplierId, m_event ? m_event->supplierName : std::nullopt);
}

void AgendaEventFormState::applyStart(const QDateTime& value)
{
    m_start = value;
    // Moving the start of a timed event resets its length to 30 minutes: 09:00 to 11:00 with the
    // start moved to 10:00 ends at 10:30. An all-day event keeps its end, which may then lie
    // before the start until validDates() refuses it.
    if (!m_allDay)
        m_end = value.addSecs(30 * 60);
    Q_EMIT fieldsChanged();
}

void AgendaEventFormState::setStartDate(const QDate& date)
{
    if (date.isValid())
        applyStart(wallTime(date, wallMinutes(m_start)));
}

void AgendaEventFormState::setStartTime(int hour, int minute)
{
    // The time is passed as minutes since midnight: 14:30 is 14 * 60 + 30 = 870.
    applyStart(wallTime(m_start.date(), hour * 60 + minute));
}

void AgendaEventFormState::setEndDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // The start does not follow, so the end may precede it while editing; the order is checked
    // only when saving or inviting.
    m_end = wallTime(date, wallMinutes(m_end));
    Q_EMIT fieldsChanged();
}

void AgendaEventFormState::setEndTime(int hour, int minute)
{
    m_end = wallTime(m_end.date(), hour * 60 + minute);
    Q_EMIT fieldsChanged();
}

bool AgendaEventFormState::validDates() const
{
    // Equal values are accepted. On one same day, 14:00 to 09:00 is valid for an all-day event,
    // whose hours are ignored, and refused for a timed one.
    const bool valid = m_allDay ? m_end.date() >= m_start.date() : m_end >= m_start;
    if (!valid)
        toast(zvTr(u"La date de fin doit être postérieure ou égale à la date de début."_s), ZvToasts::Warning);
    return valid;
}

QJsonObject AgendaEventFormState::payload(const QString& fallbackTitle) const
{
    AgendaEventInput input;
    const QString trimmed = m_title.trimmed();
    // save() refuses a blank title beforehand, so the fallback matters for an invitation sent from
    // an untitled new event.
    input.title = !trimmed.isEmpty() ? trimmed : fallbackTitle;
    // All-day dates go out as local midnight of each day, so a one-day event has the same start
    // and end.
    input.start = m_allDay ? QDateTime(m_start.date(), QTime(0, 0), Qt::LocalTime) : m_start;
    input.end = m_allDay ? QDateTime(m_end.date(), QTime(0, 0), Qt::LocalTime) : m_end;
    input.allDay = m_allDay;
    input.color = m_color;
    const QString location = m_location.trimmed();
    input.location = location.isEmpty() ? std::nullopt : std::optional<QString>(location);
    // A blank description is sent as none, but any other goes out untrimmed, unlike the title and
    // the location.
    input.description = m_description.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(m_description);
    input.customerId = m_customerId;
    input.supplierId = m_supplierId;
    input.reminderMinutesBefore = m_reminder;
    return AgendaEvent::payload(input);
}

void AgendaEventFormState::save()
{
    // Also true once the form is closing, so a second press cannot create the event twice.
    if (saving())
        return;
    if (m_title.trimmed().isEmpty()) {
        m_titleError = zvTr(u"Ce champ est obligatoire."_s);
        Q_EMIT fieldsChanged();
        return;
    }
    // validDates() has already shown its warning, so nothing more is said here.
    if (!validDates())
        return;
    m_titleError.clear();
    Q_EMIT fieldsChanged();
    doSave();
}

QCoro::Task<> AgendaEventFormState::doSave()
{
    // Body and id are taken before the first suspension: edits made while the request is out do
    // not alter it.
    const QJsonObject body = payload();
    const std::optional<qint64> id = m_eventId;
    Repositories* repos = repositories();
    bool unnamed = false;
    // An accepted write is saved even when its answer names no event; a refusal inside a 200 answer throws.
    const bool saved = co_await act(
        [repos, id, body, &unnamed]() -> QCoro::Task<> {
            const AgendaEvent written = id ? co_await repos->agenda.update(*id, body) : co_await repos->agenda.create(body);
            // Written by reference into this coroutine's frame, which outlives the awaited action.
            unnamed = written.id <= 0;
        },
        zvTr(u"La réponse du serveur est illisible."_s),
        { .name = u"save"_s,
            .success = id ? zvTr(u"Événement mis à jour"_s) : zvTr(u"Événement créé avec succès"_s),
            .failed = [this](const std::optional<QString>&, std::exception_ptr) {
                // The backend may have saved it all the same: the agenda shows what it holds.
                if (m_store)
                    m_store->startLoad(true);
            } });
    // The form stays open with its fields intact, ready for another try.
    if (!saved)
        co_return;
    // The answer did not say what was saved: the agenda shows what the backend holds.
    if (unnamed && m_store)
        m_store->startLoad(true);
    close();
}

// Nothing sets m_closing back, so saving() and sending() remain true for the rest of this object's
// life.
void AgendaEventFormState::close()
{
    // Done: the form stays busy while its modal closes, so that a press meanwhile writes nothing again.
    m_closing = true;
    Q_EMIT busyChanged();
    Q_EMIT closeRequested(true);
}

void AgendaEventFormState::remove()
{
    // Needs the event that was passed in: one created by an invitation sets only m_eventId and
    // cannot be deleted from here.
    if (!m_event || saving())
        return;
    doRemove();
}

QCoro::Task<> AgendaEventFormState::doRemove()
{
    // Taken before waiting on the user and the server, as the form may be gone by the time they
    // answer.
    const Guard alive = guard();
    // When nothing was deleted the form stays open. After a deletion it asks to close with false,
    // where a save or an invitation gives true.
    const bool deleted = co_await confirmAndDelete(m_store, *m_event);
    if (alive && deleted)
        Q_EMIT closeRequested(false);
}

QCoro::Task<> AgendaEventFormState::loadParties()
{
    const Guard alive = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Both lists are gathered in locals and published together at the end; if either read fails,
    // the selects keep the items they had.
    QList<Customer> customers;
    QList<Supplier> suppliers;
    try {
        // Every page of both lists, at the largest page size: a party past the first page is offered too.
        constexpr qint64 maxPages = 50;
        CustomersRepository* customerRepository = &repos->customers;
        SuppliersRepository* supplierRepository = &repos->suppliers;
        customers = co_await readPages<Customer>(
            [customerRepository](qint64 page) {
                CustomerListOptions options;
                options.perPage = kLargestPage;
                options.page = page;
                return customerRepository->list(options);
            },
            maxPages);
        suppliers = co_await readPages<Supplier>(
            [supplierRepository](qint64 page) {
                SupplierListOptions options;
                options.perPage = kLargestPage;
                options.page = page;
                return supplierRepository->list(options);
            },
            maxPages);
    } catch (...) {
        // Fails without a message: the form still works, and agendaFormWithCurrent() keeps the
        // event's own parties visible.
        co_return;
    }
    // No member is touched between the two reads, so one check after both is enough.
    if (!alive)
        co_return;
    QVariantList customerItems;
    for (const Customer& customer : std::as_const(customers)) {
        const QString email = customer.defaultEmail.value_or(QString());
        // Trimming removes the stray space left when the first or the last name is missing.
        const QString name = QString(customer.firstName.value_or(QString()) + u' ' + customer.lastName.value_or(QString())).trimmed();
        customerItems.append(QVariantMap { { u"value"_s, customer.id }, { u"label"_s, agendaFormCustomerLabel(customer) },
            { u"subtitle"_s, !email.isEmpty() ? email : customer.defaultPhone.value_or(QString()) },
            { u"searchText"_s, QString(email + u' ' + customer.company.value_or(QString()) + u' ' + name) } });
    }
    QVariantList supplierItems;
    for (const Supplier& supplier : std::as_const(suppliers)) {
        const QString email = supplier.email.value_or(QString());
        QString label = supplier.company;
        // Without a company the contact person names the supplier, and displayName does when no
        // contact is set.
        if (label.isEmpty())
            label = supplier.contactPersonne.value_or(supplier.displayName);
        supplierItems.append(
            QVariantMap { { u"value"_s, supplier.id }, { u"label"_s, label }, { u"subtitle"_s, !email.isEmpty() ? email : supplier.phone.value_or(QString()) },
                { u"searchText"_s, QString(email + u' ' + supplier.contactPersonne.value_or(QString())) } });
    }
    m_customerItems = customerItems;
    m_supplierItems = supplierItems;
    Q_EMIT partiesChanged();
}

// ---- invitations ----

void AgendaEventFormState::setInviteQuery(const QString& text)
{
    if (m_inviteQuery == text)
        return;
    m_inviteQuery = text;
    // Stopped for short texts too; otherwise a search already scheduled would still run after the
    // text was cut down.
    m_inviteDebounce.stop();
    const QString q = text.trimmed();
    // At least two characters after trimming are needed: "a " counts as one and clears the
    // results.
    if (q.size() >= 2) {
        // Set before the timer fires, so the panel shows a search in progress during the debounce
        // as well.
        m_inviteSearching = true;
        m_inviteSearchFailed = false;
        m_inviteDebounce.start();
    } else {
        // No value means no search was made, whereas an empty list means one that found nothing;
        // invitePanel() relies on the difference.
        m_inviteResults.reset();
        m_inviteSearching = false;
    }
    // Any answer still on its way is for an older text.
    (void)newGeneration();
    Q_EMIT inviteChanged();
}

bool AgendaEventFormState::invitePanel() const
{
    return m_inviteQuery.trimmed().size() >= 2 && (m_inviteSearching || m_inviteResults.has_value());
}

// The query is taken by value because the coroutine outlives the caller's string.
QCoro::Task<> AgendaEventFormState::search(QString query)
{
    const Guard current = newGeneration();
    // The failure is kept rather than handled in the catch, so that the check for an older text
    // comes first and a stale error is never reported.
    std::exception_ptr failure;
    QList<AgendaContact> found;
    try {
        found = co_await repositories()->agenda.contacts(query);
    } catch (...) {
        failure = std::current_exception();
    }
    // An answer for an older text, good or bad, is dropped.
    if (!current || m_inviteQuery.trimmed() != query)
        co_return;
    m_inviteSearching = false;
    if (failure) {
        // A 401 ends the session; any other failure shows in the panel.
        (void)report(failure, QString(), PageContext::Report::Quiet);
        // An empty list, not a missing one, keeps the panel open to show the failure.
        m_inviteResults = QList<AgendaContact>();
        m_inviteSearchFailed = true;
    } else {
        // A contact without an address cannot be invited. Filtering before storing keeps the
        // indexes shown equal to those addContact() receives.
        QList<AgendaContact> withEmail;
        for (const AgendaContact& contact : std::as_const(found)) {
            if (contact.email && !contact.email->isEmpty())
                withEmail.append(contact);
        }
        m_inviteResults = withEmail;
    }
    Q_EMIT inviteChanged();
}

// Keeps the order and length of m_inviteResults, as addContact() takes a position in this list.
QVariantList AgendaEventFormState::inviteResultList() const
{
    QVariantList out;
    if (!m_inviteResults)
        return out;
    for (const AgendaContact& contact : *m_inviteResults) {
        QString subtitle = contact.email.value_or(QString());
        if (contact.subtitle && !contact.subtitle->isEmpty())
            subtitle += u" · "_s + *contact.subtitle;
        out.append(QVariantMap { { u"type"_s, contact.type }, { u"name"_s, contact.name }, { u"subtitle"_s, subtitle } });
    }
    return out;
}

QString AgendaEventFormState::inviteFreeEmail() const
{
    const QString q = m_inviteQuery.trimmed();
    return agendaFormEmailPattern().match(q).hasMatch() ? q.toLower() : QString();
}

QVariantList AgendaEventFormState::recipientList() const
{
    QVariantList out;
    for (const AgendaFormRecipient& recipient : m_recipients)
        out.append(QVariantMap { { u"key"_s, recipient.key }, { u"email"_s, recipient.email }, { u"name"_s, recipient.name } });
    return out;
}

void AgendaEventFormState::addRecipient(const AgendaFormRecipient& recipient)
{
    // A key already present is not added again, yet the search is still cleared as after a
    // successful add.
    const bool known = std::any_of(m_recipients.cbegin(), m_recipients.cend(), [&recipient](const AgendaFormRecipient& r) { return r.key == recipient.key; });
    if (!known)
        m_recipients.append(recipient);
    // Stops the pending search and makes an answer under way stale, so that late results cannot
    // fill the list just emptied.
    m_inviteDebounce.stop();
    (void)newGeneration();
    m_inviteQuery.clear();
    m_inviteResults.reset();
    m_inviteSearching = false;
    Q_EMIT inviteChanged();
}

void AgendaEventFormState::addFreeEmail(const QString& text)
{
    const QString address = text.trimmed().toLower();
    if (!agendaFormEmailPattern().match(address).hasMatch())
        return;
    // The lower-cased address serves as key, address and name, so typing it again in other
    // capitals adds no second chip.
    addRecipient({ u"e:"_s + address, address, address });
}

void AgendaEventFormState::addContact(int index)
{
    // The results may have been cleared or replaced since the list was drawn, so the index is
    // checked against the current ones.
    if (!m_inviteResults || index < 0 || index >= m_inviteResults->size())
        return;
    const AgendaContact contact = m_inviteResults->at(index);
    addRecipient({ contact.key(), contact.email.value_or(QString()), contact.name });
}

void AgendaEventFormState::removeRecipient(const QString& key)
{
    m_recipients.removeIf([&key](const AgendaFormRecipient& r) { return r.key == key; });
    Q_EMIT inviteChanged();
}

void AgendaEventFormState::sendInvitation()
{
    if (m_recipients.isEmpty() || sending())
        return;
    doSend();
}

QCoro::Task<> AgendaEventFormState::doSend()
{
    // Dates matter only when the event is about to be created. For one that already exists only
    // the invitation is sent, and edits in the form are not saved.
    if (!m_eventId && !validDates())
        co_return;
    const Guard alive = guard();
    Repositories* repos = repositories();
    const QJsonObject body = m_eventId ? QJsonObject() : payload(zvTr(u"Événement"_s));
    // Copied before the request, so adding or removing chips meanwhile changes neither the
    // recipients nor the count shown afterwards.
    QList<AgendaRecipient> pairs;
    for (const AgendaFormRecipient& recipient : std::as_const(m_recipients))
        pairs.append(AgendaRecipient { recipient.email, recipient.name });
    // One action from the event's creation (a new event is saved first) to the invitation.
    bool creating = false;
    const std::optional<AgendaInviteResult> answer = co_await act(
        [this, alive, repos, body, pairs, &creating]() -> QCoro::Task<AgendaInviteResult> {
            if (!m_eventId) {
                // Read by the failure handler, which names the step that went wrong: storing the
                // event or sending the mails.
                creating = true;
                const AgendaEvent created = co_await repos->agenda.create(body);
                // An invitation needs the event's id. The throw happens while creating is still
                // true, so the message is about saving the event.
                if (created.id <= 0)
                    throw ApiException(200, zvTr(u"La réponse du serveur est illisible."_s));
                if (!alive)
                    co_return AgendaInviteResult {};
                // Remembered before inviting: if the invitation then fails, another press invites
                // to this same event, and save() updates it instead of creating a second one.
                m_eventId = created.id;
                creating = false;
            }
            co_return co_await repos->agenda.invite(*m_eventId, pairs);
        },
        QString(),
        { .name = u"invite"_s, .how = PageContext::Report::Quiet, .failed = [this, &creating](const std::optional<QString>& message, std::exception_ptr) {
             // A 401 ends the session without a message.
             if (message)
                 toast(creating ? zvTr(u"Erreur lors de l'enregistrement de l'événement"_s) : zvTr(u"Erreur lors de l’envoi"_s), ZvToasts::Error);
         } });
    // The failure handler has already spoken, and the form stays open with its recipients.
    if (!answer)
        co_return;
    const AgendaInviteResult& result = *answer;
    if (!result.counted) {
        // An answer without counts says only whether the backend took the invitations.
        if (!result.accepted) {
            toast(zvTr(u"Erreur lors de l’envoi"_s), ZvToasts::Error);
            co_return;
        }
        // With no counts in the answer, the number of recipients asked for is shown.
        toast(zvTr(u"Invitation envoyée à {count} destinataire(s)"_s, { { u"count"_s, pairs.size() } }), ZvToasts::Success);
        close();
        co_return;
    }
    // The backend's counts decide the message: mails that could not go out are said, not counted as sent.
    if (result.failed > 0 || result.sent == 0) {
        // Two sent and one failed gives a warning and closes the form; none sent and three failed
        // gives an error. Zero for both counts as an error too.
        toast(zvTr(u"{sent} invitation(s) envoyée(s), {failed} en échec"_s, { { u"sent"_s, result.sent }, { u"failed"_s, result.failed } }),
            result.sent > 0 ? ZvToasts::Warning : ZvToasts::Error);
        // Nobody was reached, so the form stays open and the recipients can be tried again.
        if (result.sent == 0)
            co_return;
        close();
        co_return;
    }
    toast(zvTr(u"Invitation envoyée à {count} destinataire(s)"_s, { { u"count"_s, result.sent } }), ZvToasts::Success);
    close();
}

#include "moc_agenda_event_form.cpp"
