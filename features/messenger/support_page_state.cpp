/*
 * Turns the user's support tickets into filtered table rows and runs the creation of a new one.
 * The stateless rules in SupportTickets sort, count, filter and word the tickets; SupportPageState
 * keeps the full sorted list and derives its rows from it again after a load or a filter change.
 * Creation goes from createTask() to a modal whose form builds the request, submits it and hands
 * the ticket back as the modal's result. The page then reloads its list and moves to the new
 * conversation. Coroutines check a guard after waiting, because the page may be gone or a newer
 * load may have begun.
 */
#include "support_page_state.h"

#include "core/i18n.h"
#include "core/json_values.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SupportTickets {

namespace {

QDateTime ticketSortTime(const SupportTicket& ticket)
{
    if (ticket.updatedAt)
        return *ticket.updatedAt;
    if (ticket.createdAt)
        return *ticket.createdAt;
    return QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
}

// The pointer returned points into the list passed in, so it is valid only while that list lives
// unchanged. It is null without an id or when no type has it.
const TicketType* typeById(const QList<TicketType>& types, std::optional<qint64> id)
{
    if (!id)
        return nullptr;
    for (const TicketType& type : types) {
        if (type.id == *id)
            return &type;
    }
    return nullptr;
}

} // namespace

void sortTickets(QList<SupportTicket>& tickets)
{
    // The comparison must stay strict: a sort needs equal times to compare false both ways, and
    // that is also what keeps such tickets in the order received.
    std::stable_sort(tickets.begin(), tickets.end(), [](const SupportTicket& a, const SupportTicket& b) { return ticketSortTime(a) > ticketSortTime(b); });
}

Figures figures(const QList<SupportTicket>& tickets)
{
    Figures out;
    // A status outside the six named here is counted nowhere, so the three figures can add up to
    // less than the number of tickets.
    for (const SupportTicket& ticket : tickets) {
        const QString& status = ticket.status;
        if (status == "open"_L1 || status == "in_progress"_L1)
            ++out.open;
        else if (status == "pending"_L1 || status == "waiting"_L1)
            ++out.waiting;
        else if (status == "resolved"_L1 || status == "closed"_L1)
            ++out.resolved;
    }
    return out;
}

QList<SupportTicket> visibleTickets(
    const QList<SupportTicket>& tickets, const QString& search, const std::optional<QString>& status, const std::optional<qint64>& typeId)
{
    const QString needle = search.trimmed().toLower();
    const bool anyStatus = !status || *status == "all"_L1;
    QList<SupportTicket> out;
    for (const SupportTicket& ticket : tickets) {
        if (!anyStatus && ticket.status != *status)
            continue;
        // An absent type is tested before its id is read; with a type filter set, a ticket without
        // a type is left out.
        if (typeId && (!ticket.type || ticket.type->id != *typeId))
            continue;
        if (!needle.isEmpty() && !ticket.subject.toLower().contains(needle) && !ticket.ticketNumber.value_or(QString()).contains(needle)
            && !ticket.lastMessage.value_or(QString()).toLower().contains(needle))
            continue;
        out.append(ticket);
    }
    return out;
}

qint64 messageCount(const SupportTicket& ticket)
{
    if (!ticket.messages.isEmpty())
        return ticket.messages.size();
    for (const QLatin1StringView key : { "messages_count"_L1, "message_count"_L1 }) {
        const QJsonValue value = ticket.raw.value(key);
        // A null counts as absent, so the next key gets its turn: with "messages_count" null and
        // "message_count" 4, the row shows 4.
        if (!value.isUndefined() && !value.isNull())
            return asInt(value, 1);
    }
    return 1;
}

QString rowTitle(const SupportTicket& ticket)
{
    if (!ticket.subject.isEmpty())
        return ticket.subject;
    if (ticket.type)
        return ticket.type->name;
    return zvTr(u"Ticket"_s);
}

QString displayNumber(const SupportTicket& ticket)
{
    return ticket.ticketNumber.value_or(QString::number(ticket.id));
}

std::optional<QString> priorityLabel(const std::optional<QString>& priority)
{
    const QString value = priority.value_or(u"medium"_s);
    if (value == "medium"_L1)
        return std::nullopt;
    if (value == "high"_L1 || value == "urgent"_L1)
        return zvTr(u"Haute"_s);
    return zvTr(u"Basse"_s);
}

QString contactLine(const std::optional<SupportInfo>& info)
{
    if (!info || (!info->supportPhoneDisplay && !info->supportEmail))
        return {};
    QStringList parts;
    // The plain phone is reached only when an e-mail exists, since the test above already returned
    // for info with neither a display form nor an e-mail.
    const QString phone = info->supportPhoneDisplay.value_or(info->supportPhone.value_or(QString()));
    if (!phone.isEmpty())
        parts.append(phone);
    if (!info->supportEmail.value_or(QString()).isEmpty())
        parts.append(*info->supportEmail);
    // Reached when the fields are present but hold empty strings; without this the label would
    // stand with nothing after it.
    if (parts.isEmpty())
        return {};
    return zvTr(u"Contacter le support : %1"_s).arg(parts.join(u" · "_s));
}

QString averageResponse(const std::optional<SupportInfo>& info)
{
    if (!info)
        return u"-"_s;
    const QJsonValue value = info->raw.value("avg_response"_L1);
    if (value.isUndefined() || value.isNull())
        return u"-"_s;
    return asText(value);
}

QJsonObject requestBody(const QList<TicketType>& types, std::optional<qint64> typeId, const QString& subject, const QString& message, const QString& priority)
{
    // An id that matches no known type is still sent as "ticket_type_id", but without a "type"
    // slug.
    const TicketType* type = typeById(types, typeId);
    QJsonObject body;
    if (typeId)
        body.insert(u"ticket_type_id"_s, *typeId);
    if (type)
        body.insert(u"type"_s, type->slug);
    const QString trimmed = subject.trimmed();
    // The subject is never sent blank: "   " with a chosen type becomes that type's name, and
    // without a known type the translated "Demande".
    body.insert(u"subject"_s, !trimmed.isEmpty() ? trimmed : (type ? type->name : zvTr(u"Demande"_s)));
    body.insert(u"message"_s, message.trimmed());
    body.insert(u"priority"_s, priority);
    return body;
}

} // namespace SupportTickets

namespace {

/** A kind's icon (a lightbulb without one) and its colours from its classes. */
QVariantMap supportTypeLook(const std::optional<TicketType>& type, const QColor& background, const QColor& foreground)
{
    // Without a type the three class strings are empty, so the icon falls back to the glyph given
    // below; the caller's two colours serve as the defaults.
    const QString icon = type ? type->iconClass.value_or(QString()).trimmed() : QString();
    const QString bg = type ? type->bgColorClass.value_or(QString()) : QString();
    const QString fg = type ? type->textColorClass.value_or(QString()) : QString();
    return QVariantMap {
        { u"icon"_s, QVariant::fromValue(icon.isEmpty() ? ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0EB) : FaIcons::resolveText(icon)) },
        { u"iconBg"_s, OpsTwColors::background(bg, background) },
        { u"iconFg"_s, OpsTwColors::pick(fg, u"text-").value_or(foreground) },
    };
}

} // namespace

// ---- the page ----

SupportPageState::SupportPageState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel(
          { "id", "ticket", "title", "number", "status", "typeName", "messages", "priority", "priorityDanger", "date", "unread", "icon", "iconBg", "iconFg" },
          "id", this))
{
    showLoadingIn(m_rows);
}

void SupportPageState::contextReady()
{
    load();
}

QString SupportPageState::emptyMessage() const
{
    // The full list decides, not the filtered rows: tickets that are held but all filtered out
    // give the message about filters, not the invitation to open a first one.
    if (m_tickets.isEmpty())
        return zvTr(u"Besoin d'aide ? Ouvrez un ticket, notre équipe vous répond rapidement."_s);
    return zvTr(u"Aucun ticket ne correspond aux filtres."_s);
}

QVariantList SupportPageState::typeItems() const
{
    QVariantList out;
    for (const TicketType& type : m_types)
        out.append(QVariantMap {
            { u"value"_s, type.id }, { u"label"_s, type.name }, { u"icon"_s, QVariant::fromValue(FaIcons::resolveText(type.iconClass.value_or(QString()))) } });
    return out;
}

void SupportPageState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    rebuildRows();
    Q_EMIT filtersChanged();
}

void SupportPageState::setStatusFilter(const QString& status)
{
    // An empty string means no filter, while "all" is stored as given. visibleTickets() lets every
    // status through for both, and statusFilterValue() reads "all" for both.
    const std::optional<QString> value = status.isEmpty() ? std::nullopt : std::optional<QString>(status);
    if (value == m_status)
        return;
    m_status = value;
    rebuildRows();
    Q_EMIT filtersChanged();
}

void SupportPageState::setTypeFilter(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // An invalid or null value, or one that is no number, clears the filter. This is how the
    // select's empty choice gets back to all types.
    const std::optional<qint64> filter = (id.isValid() && !id.isNull() && ok) ? std::optional<qint64>(value) : std::nullopt;
    if (filter == m_typeFilter)
        return;
    m_typeFilter = filter;
    rebuildRows();
    Q_EMIT filtersChanged();
}

void SupportPageState::rebuildRows()
{
    QVariantList rows;
    // Filtering keeps the order of m_tickets, which loadTask() has sorted, so no sort is needed
    // here. The rows hold translated texts and must therefore be rebuilt when the language changes
    // too.
    const QList<SupportTicket> shown = SupportTickets::visibleTickets(m_tickets, m_search, m_status, m_typeFilter);
    rows.reserve(shown.size());
    for (const SupportTicket& ticket : shown) {
        // The same preference as in the sort, so the date shown is the one that placed the row. A
        // ticket with neither time shows no date, although it sorts as 1970.
        const std::optional<QDateTime>& when = ticket.updatedAt ? ticket.updatedAt : ticket.createdAt;
        const QDateTime local = when ? when->toLocalTime() : QDateTime();
        QVariantMap row {
            { u"id"_s, ticket.id },
            { u"ticket"_s, QVariant::fromValue(ticket) },
            { u"title"_s, SupportTickets::rowTitle(ticket) },
            { u"number"_s, QString(u"#"_s + SupportTickets::displayNumber(ticket)) },
            { u"status"_s, ticket.status },
            { u"typeName"_s, ticket.type ? ticket.type->name : QString() },
            { u"messages"_s, SupportTickets::messageCount(ticket) },
            { u"priority"_s, SupportTickets::priorityLabel(ticket.priority).value_or(QString()) },
            { u"priorityDanger"_s, ticket.priority == u"high"_s || ticket.priority == u"urgent"_s },
            { u"date"_s, when ? zvTr(u"%1 à %2"_s).arg(opsDateSlash(local), opsTime(local)) : QString() },
            { u"unread"_s, ticket.unreadCount },
        };
        // Merges the keys "icon", "iconBg" and "iconFg" into the row; the model's column list
        // names them too.
        row.insert(supportTypeLook(ticket.type, QColor(u"#DBEAFE"_s), QColor(u"#1D4ED8"_s)));
        rows.append(row);
    }
    m_rows->replace(std::move(rows));
}

void SupportPageState::load()
{
    (void)loadTask();
}

QCoro::Task<> SupportPageState::loadTask()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    QCoro::Task<std::optional<QList<SupportTicket>>> pending
        = PageState::load(repositories->messenger.tickets(), zvTr(u"Impossible de charger les tickets."_s));
    // Taken once load() has been called, so that it marks this load. Signalling before the wait
    // lets the view show the loading state.
    const Guard current = currentGeneration();
    Q_EMIT stateChanged();
    std::optional<QList<SupportTicket>> tickets = co_await std::move(pending);
    // A newer load has taken over or the page is gone: this answer must not overwrite the list,
    // and no loaded() is sent for it.
    if (!current)
        co_return;
    if (!tickets && !hasError()) {
        // An expired session leaves the page loading while the router leaves.
        Q_EMIT loaded();
        co_return;
    }
    if (tickets) {
        // Sorted before it is stored, because the filters and the rows rely on the list's order.
        SupportTickets::sortTickets(*tickets);
        m_tickets = std::move(*tickets);
        m_figures = SupportTickets::figures(m_tickets);
    }
    // A failure shows its error over the kept list, whose counts are not read any more.
    m_figuresRead = tickets.has_value();
    if (tickets)
        rebuildRows();
    // Sent after the list, the figures and their read flag are all set, so a binding never sees
    // new counts with an old flag.
    Q_EMIT stateChanged();
    // Both reads run on their own, so loaded() does not wait for them. After a failed list they
    // are not started.
    if (tickets) {
        (void)loadTypes();
        (void)loadInfo();
    }
    Q_EMIT loaded();
}

QCoro::Task<> SupportPageState::loadTypes()
{
    // Not read: the kinds stay as they were and the creation flow asks once more.
    std::optional<QList<TicketType>> types
        = co_await read(repositories()->messenger.ticketTypes(), zvTr(u"Impossible de charger les types de ticket."_s), { .name = u"types"_s });
    if (!types)
        co_return;
    m_types = std::move(*types);
    Q_EMIT typesChanged();
}

QCoro::Task<> SupportPageState::loadInfo()
{
    const Guard alive = guard();
    // Not read: the figure shows "-" and the contact line is absent, not an earlier answer's.
    std::optional<SupportInfo> info
        = co_await read(repositories()->messenger.supportInfo(), zvTr(u"Impossible de charger les informations du support."_s), { .name = u"info"_s });
    // No answer and no recorded failure leaves the earlier information in place. A recorded
    // failure goes on and empties it.
    if (!alive || (!info && !isNotRead(u"info"_s)))
        co_return;
    m_info = std::move(info);
    Q_EMIT infoChanged();
}

void SupportPageState::open(qint64 id)
{
    go(u"/messenger/"_s + QString::number(id));
}

void SupportPageState::create()
{
    (void)createTask();
}

QCoro::Task<> SupportPageState::createTask()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // The flow waits for the types, the modal and the reload, and the page can be destroyed during
    // each wait, so the guard is tested again after each one.
    const Guard alive = guard();
    if (m_types.isEmpty()) {
        // A failure here is swallowed on purpose: the form then opens without cards, and
        // requestBody() leaves out the type fields.
        try {
            QList<TicketType> types = co_await repositories->messenger.ticketTypes();
            if (!alive)
                co_return;
            m_types = std::move(types);
            Q_EMIT typesChanged();
        } catch (...) {
            if (!alive)
                co_return;
        }
    }
    const QString subtitle = m_info && m_info->statusMessage && !m_info->statusMessage->isEmpty()
        ? *m_info->statusMessage
        : u"Décrivez votre demande, notre équipe vous répond au plus vite."_s;
    const QList<TicketType> types = m_types;
    std::optional<SupportTicket> created;
    if (m_formOpener)
        created = co_await m_formOpener(types, subtitle);
    else
        created = co_await showNewTicketModal(context(), types, subtitle);
    if (!alive)
        co_return;
    if (created) {
        const qint64 id = created->id;
        toast(zvTr(u"Ticket #%1 créé"_s).arg(SupportTickets::displayNumber(*created)), ZvToasts::Success);
        // Waited for, so that the new ticket can be in the list before the page moves on.
        co_await loadTask();
        if (!alive)
            co_return;
        go(u"/messenger/"_s + QString::number(id));
    }
    Q_EMIT createDone();
}

// ---- the form ----

NewTicketFormState::NewTicketFormState(PageContext* context, QList<TicketType> types, QObject* parent)
    : PageState(parent)
    , m_types(std::move(types))
{
    // Without types no id is chosen, and body() then carries no "ticket_type_id".
    if (!m_types.isEmpty())
        m_typeId = m_types.first().id;
    // submitting() depends on the running action but notifies through changed(), so the base
    // class's signal has to be passed on or the bindings would go stale.
    connect(this, &PageState::actingChanged, this, &NewTicketFormState::changed);
    setContext(context);
}

QVariantList NewTicketFormState::typeCards() const
{
    QVariantList out;
    for (const TicketType& type : m_types) {
        QVariantMap card { { u"value"_s, type.id }, { u"title"_s, type.name }, { u"description"_s, type.description.value_or(QString()) } };
        card.insert(supportTypeLook(type, QColor(u"#EEF2FF"_s), QColor(u"#4F46E5"_s)));
        out.append(card);
    }
    return out;
}

QVariantList NewTicketFormState::priorityItems() const
{
    // The values here must match those setPriority() accepts, or a choice would be ignored
    // silently. "urgent" is not offered, though priorityLabel() knows it from loaded tickets.
    return {
        QVariantMap { { u"value"_s, u"low"_s }, { u"label"_s, zvTr(u"Basse"_s) } },
        QVariantMap { { u"value"_s, u"medium"_s }, { u"label"_s, zvTr(u"Moyenne"_s) } },
        QVariantMap { { u"value"_s, u"high"_s }, { u"label"_s, zvTr(u"Haute"_s) } },
    };
}

void NewTicketFormState::chooseType(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    if (!ok || id.isNull() || m_typeId == value)
        return;
    // Keeps the rule that a chosen id belongs to one of the form's types, so requestBody() can
    // find its slug and name.
    if (std::none_of(m_types.cbegin(), m_types.cend(), [value](const TicketType& type) { return type.id == value; }))
        return;
    m_typeId = value;
    Q_EMIT changed();
}

void NewTicketFormState::setPriority(const QString& priority)
{
    if (priority == m_priority || (priority != "low"_L1 && priority != "medium"_L1 && priority != "high"_L1))
        return;
    m_priority = priority;
    Q_EMIT changed();
}

void NewTicketFormState::setSubject(const QString& text)
{
    if (text == m_subject)
        return;
    m_subject = text;
    Q_EMIT changed();
}

void NewTicketFormState::setMessage(const QString& text)
{
    // The error stays until the next submission.
    if (text == m_message)
        return;
    m_message = text;
    Q_EMIT changed();
}

QJsonObject NewTicketFormState::body() const
{
    return SupportTickets::requestBody(m_types, m_typeId, m_subject, m_message, m_priority);
}

void NewTicketFormState::submit()
{
    // Ignores a second press while the request runs, and also after success, when m_created holds
    // submitting() true until the modal is closed.
    if (submitting())
        return;
    (void)submitTask();
}

QCoro::Task<> NewTicketFormState::submitTask()
{
    // Surrounding spaces do not count: "  abcd  " has 4 characters and is refused, "abcde" has 5
    // and passes. A refusal sends no request.
    if (m_message.trimmed().size() < SupportTickets::kMinMessageLength) {
        m_messageError = zvTr(u"Décrivez votre demande (5 caractères minimum)."_s);
        Q_EMIT changed();
        Q_EMIT submitEnded();
        co_return;
    }
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    m_messageError.reset();
    Q_EMIT changed();
    // The body is built together with the closure, before the request starts, so text typed while
    // it runs does not change what is sent.
    const std::optional<SupportTicket> created = co_await act(
        [repositories, body = body()]() -> QCoro::Task<SupportTicket> {
            SupportTicket ticket = co_await repositories->messenger.createTicket(body);
            // An answer that names no ticket cannot be opened: it is no creation.
            if (ticket.id <= 0)
                throw std::runtime_error("ticket answer without id");
            co_return ticket;
        },
        zvTr(u"Création impossible."_s),
        { .name = u"create"_s, .failed = [this](const std::optional<QString>&, std::exception_ptr) { Q_EMIT submitEnded(); } });
    // The failed handler above reports the end of a failed submission, so there is nothing more to
    // signal here.
    if (!created)
        co_return;
    // Created: the form stays submitting while its modal closes.
    m_created = true;
    Q_EMIT changed();
    // The ticket travels as a QVariant that showNewTicketModal() unwraps; cancel() sends an empty
    // one through the same signal.
    Q_EMIT closeRequested(QVariant::fromValue(*created));
}

QCoro::Task<std::optional<SupportTicket>> showNewTicketModal(QPointer<PageContext> context, QList<TicketType> types, QString subtitle)
{
    if (!context)
        co_return std::nullopt;
    // The form has no parent, so this coroutine must dispose of it once the modal ends. The
    // QPointer covers the case where it was destroyed earlier.
    auto* form = new NewTicketFormState(context, std::move(types));
    QPointer<NewTicketFormState> guard(form);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Messenger/NewTicketForm.qml"_s);
    options.title = u"Nouveau ticket"_s;
    options.subtitle = subtitle;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF590));
    options.size = ZvModalSize::Lg;
    options.properties = { { u"form"_s, QVariant::fromValue(form) } };
    const QVariant result = co_await context->modal(options);
    // Deletion is deferred because the modal may end from within the form's own closeRequested
    // signal, and deleting the sender there would pull it away mid-emission.
    if (guard)
        guard->deleteLater();
    // Anything but a SupportTicket, such as the empty value of a cancelled form, counts as no
    // creation.
    if (!result.isValid() || result.isNull() || !result.canConvert<SupportTicket>())
        co_return std::nullopt;
    co_return result.value<SupportTicket>();
}

#include "moc_support_page_state.cpp"
