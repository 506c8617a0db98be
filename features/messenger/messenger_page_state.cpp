/*
 * Holds the messenger page's inbox, tabs, search and selection, and reloads the inbox on a timer.
 * A load replaces m_conversations whole, then rebuildRows derives the visible rows from it, the
 * filter and the search, so changing a tab or the search needs no request. Guards let only the
 * newest load apply its answer, while m_running counts the loads in flight so that the timer stays
 * out of their way. The selection is kept as an id apart from the list, so the route can set it
 * before the inbox has arrived. Opening a conversation with a person silently reloads the inbox
 * first, then selects the id.
 */
#include "messenger_page_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "messenger_logic.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QDateTime>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

MessengerPageState::MessengerPageState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "key", "id", "conversation", "title", "fiduciary", "ticket", "preview", "unread", "age" }, "key", this))
{
    showLoadingIn(m_rows);
    // The timer is only prepared here; start() runs it once there is a context to load with.
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &MessengerPageState::refresh);
}

void MessengerPageState::setRouteId(const QString& text)
{
    // select(12) stores "12" in m_routeId before it navigates, so if the new route writes "12"
    // back, it ends here without a second round of signals.
    if (text == m_routeId && m_started)
        return;
    const bool changed = text != m_routeId;
    m_routeId = text;
    if (changed)
        Q_EMIT routeIdChanged();
    // A text without an id gives an empty optional, which clears the selection.
    const std::optional<qint64> id = MessengerLogic::parseConversationId(text);
    if (id == m_selected)
        return;
    m_selected = id;
    Q_EMIT selectionChanged();
    Q_EMIT selectionInfoChanged();
}

void MessengerPageState::contextReady()
{
    start();
}

void MessengerPageState::start()
{
    // Without a context this returns with m_started still false, so that a later call can start
    // the page; after that, further calls do nothing.
    if (m_started || !context())
        return;
    m_started = true;
    load(false);
    m_refresh.start();
}

void MessengerPageState::refresh()
{
    // A tick while a load runs would only race it.
    if (m_running > 0)
        return;
    load(true);
}

void MessengerPageState::load(bool silent)
{
    // The task is not awaited: this returns at its first suspension, and callers learn of the
    // outcome from the signals.
    doLoad(silent);
}

QCoro::Task<> MessengerPageState::doLoad(bool silent)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Two guards with different reach: `guard` also fails when a newer load begins, `alive` only
    // when the page itself is gone. A stale load may still touch members through `alive`, but must
    // not apply its answer.
    const Guard guard = newGeneration();
    const Guard alive = this->guard();
    if (!silent) {
        setError(std::nullopt);
        setLoading(true);
        Q_EMIT stateChanged();
    }
    ++m_running;
    std::exception_ptr failure;
    try {
        QList<Conversation> answer = co_await repositories->messenger.inbox();
        // Counted down before the staleness check, because a dropped load has ended too; left
        // counted, it would keep refresh() from ever loading again.
        if (alive)
            --m_running;
        if (!guard) {
            if (alive)
                Q_EMIT answerDropped();
            co_return;
        }
        MessengerLogic::sortInbox(answer);
        // The total covers the whole inbox, whatever the tab or search shows: rows with 2, 0 and 5
        // unread give 7 on each tab.
        qint64 unread = 0;
        for (const Conversation& row : answer)
            unread += row.unreadCount;
        // The list must be in place before rebuildRows, which reads m_conversations and not the
        // answer.
        m_conversations = std::move(answer);
        m_everLoaded = true;
        m_unreadTotal = int(unread);
        setLoading(false);
        rebuildRows();
        Q_EMIT stateChanged();
        // The selected id has not changed, but its record may be new, updated or gone, so
        // selectedIsTicket and selectedConversation have to be read again.
        Q_EMIT selectionInfoChanged();
        // The notifications are counted with the loud loads only; the timer's silent ones do not
        // ask for them.
        if (!silent)
            doCountNotifications();
        Q_EMIT loaded();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive)
        --m_running;
    if (!guard)
        co_return;
    // The report is made for silent loads too, since it also deals with an expired session; it may
    // give no message, and then no error is set.
    const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger la messagerie."_s), PageContext::Report::Quiet);
    // A silent load keeps what is shown, but a page that never loaded has nothing to keep: it shows the failure.
    if (message && (!silent || !m_everLoaded)) {
        setError(message);
        setLoading(false);
        Q_EMIT stateChanged();
    }
    Q_EMIT loaded();
}

QCoro::Task<> MessengerPageState::doCountNotifications()
{
    Repositories* repositories = this->repositories();
    // Tied to the page and not to a load's generation, so an inbox reload in the meantime does not
    // discard the count.
    const Guard alive = guard();
    // Not read: the bell shows no count (`notRead` holds "notifications") rather than an earlier one.
    const std::optional<NotificationsPage> page
        = co_await read(repositories->notifications.list(std::nullopt, 1), zvTr(u"Impossible de charger les notifications"_s), { .name = u"notifications"_s });
    // Nothing, and not marked: a newer count is on its way, or the page has gone.
    if (!alive || (!page && !isNotRead(u"notifications"_s)))
        co_return;
    const int unread = page ? int(page->unread) : 0;
    if (unread == m_notificationsUnread)
        co_return;
    m_notificationsUnread = unread;
    Q_EMIT notificationsUnreadChanged();
}

QList<Conversation> MessengerPageState::visible() const
{
    return MessengerLogic::visibleConversations(m_conversations, m_filter, m_search);
}

void MessengerPageState::rebuildRows()
{
    // The rows are rebuilt from scratch in the order of visible(). The key is a letter and the id:
    // ticket 12 becomes "t12", conversation 12 "c12".
    QVariantList rows;
    const QList<Conversation> shown = visible();
    rows.reserve(shown.size());
    for (const Conversation& row : shown) {
        // A conversation without a last message is dated by its update; with neither date the age
        // is an empty text.
        const std::optional<QDateTime>& when = row.lastMessageAt ? row.lastMessageAt : row.updatedAt;
        // A ticket and a conversation may share an id: the row's key tells them apart.
        rows.append(QVariantMap {
            { u"key"_s, QString((row.isTicket() ? u"t"_s : u"c"_s) + QString::number(row.id)) },
            { u"id"_s, row.id },
            { u"conversation"_s, QVariant::fromValue(row) },
            { u"title"_s, row.name },
            { u"fiduciary"_s, MessengerLogic::isFiduciary(row) },
            { u"ticket"_s, row.isTicket() },
            { u"preview"_s, MessengerLogic::preview(row) },
            { u"unread"_s, row.unreadCount },
            { u"age"_s, when ? opsShortAgo(*when) : QString() },
        });
    }
    m_rows->replace(std::move(rows));
}

void MessengerPageState::setFilter(int filter)
{
    // Clamped before the comparison: 5 becomes 2, and is then no change if the filter is already
    // 2.
    filter = qBound(0, filter, 2);
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The rows are replaced before the signal, so that a handler finds them matching the new
    // filter.
    rebuildRows();
    Q_EMIT filterChanged();
}

void MessengerPageState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    rebuildRows();
    Q_EMIT filterChanged();
}

bool MessengerPageState::selectedIsTicket() const
{
    if (!m_selected)
        return false;
    for (const Conversation& row : m_conversations) {
        if (row.id == *m_selected)
            return row.isTicket();
    }
    // An id that is not in the inbox, or not yet, counts as no ticket; the load that brings it in
    // sends selectionInfoChanged.
    return false;
}

QVariant MessengerPageState::selectedConversation() const
{
    if (m_selected) {
        for (const Conversation& row : m_conversations) {
            if (row.id == *m_selected)
                return QVariant::fromValue(row);
        }
    }
    return {};
}

QString MessengerPageState::emptyTitle() const
{
    switch (m_filter) {
    case MessengerLogic::FilterUnread:
        return zvTr(u"Aucun message non lu"_s);
    case MessengerLogic::FilterTickets:
        return zvTr(u"Aucun ticket"_s);
    default:
        return zvTr(u"Aucune conversation"_s);
    }
}

QString MessengerPageState::emptyMessage() const
{
    return m_filter == MessengerLogic::FilterTickets ? zvTr(u"Créez un ticket depuis la page Support."_s) : zvTr(u"Démarrez une nouvelle conversation."_s);
}

void MessengerPageState::select(qint64 id)
{
    // Only the selection signals depend on a change. The route is stored and opened each time, so
    // choosing the selected row again still navigates.
    if (m_selected != id) {
        m_selected = id;
        Q_EMIT selectionChanged();
        Q_EMIT selectionInfoChanged();
    }
    m_routeId = QString::number(id);
    Q_EMIT routeIdChanged();
    go(u"/messenger/"_s + QString::number(id));
}

void MessengerPageState::clearSelection()
{
    if (!m_selected)
        return;
    // m_routeId keeps its text, so writing the same route again does not bring the selection back;
    // select() does, because it compares with m_selected.
    m_selected.reset();
    Q_EMIT selectionChanged();
    Q_EMIT selectionInfoChanged();
}

void MessengerPageState::newConversation()
{
    doNewConversation();
}

QCoro::Task<> MessengerPageState::doNewConversation()
{
    const Guard guard = this->guard();
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Messenger/MessengerUserPicker.qml"_s);
    options.title = u"Nouvelle conversation"_s;
    options.subtitle = u"Recherchez un utilisateur Orvantis ou un contact."_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF044));
    options.size = ZvModalSize::Md;
    options.properties = { { u"context"_s, QVariant::fromValue(context()) } };
    const QVariant result = co_await modal(options);
    // A dismissed picker gives an invalid result. That, or a value of another type, ends with
    // openFinished(false) while the page lives; once it is gone, nothing is sent.
    if (!guard || !result.isValid() || result.metaType() != QMetaType::fromType<MessengerContact>()) {
        if (guard)
            Q_EMIT openFinished(false);
        co_return;
    }
    // doOpenWith sends openFinished itself, so nothing is sent after it here.
    co_await doOpenWith(result.value<MessengerContact>());
}

void MessengerPageState::openWith(const QVariant& contact)
{
    // Any other type is ignored without openFinished, since no opening began.
    if (contact.metaType() != QMetaType::fromType<MessengerContact>())
        return;
    doOpenWith(contact.value<MessengerContact>());
}

QCoro::Task<> MessengerPageState::doOpenWith(MessengerContact contact)
{
    const Guard guard = this->guard();
    // A contact that already has a conversation is opened without asking the backend or reloading
    // the inbox.
    if (contact.conversationId) {
        select(*contact.conversationId);
        Q_EMIT openFinished(true);
        co_return;
    }
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // The user id is preferred and the contact's own id is the fallback: userId 7 with id 3 asks
    // for 7, no userId with id 3 asks for 3. A throw inside the action comes out as an empty
    // openedId.
    const std::optional<qint64> openedId = co_await act(
        [repositories, userId = contact.userId.value_or(contact.id)]() -> QCoro::Task<qint64> {
            const Conversation opened = co_await repositories->messenger.openConversation(userId);
            // An answer without a conversation id opens nothing ("/messenger/0" is no conversation).
            if (opened.id <= 0)
                throw std::runtime_error("conversation answer without id");
            co_return opened.id;
        },
        zvTr(u"Impossible d'ouvrir la conversation."_s), { .name = u"open"_s });
    if (!openedId) {
        if (guard)
            Q_EMIT openFinished(false);
        co_return;
    }
    // Awaited before selecting, so that the inbox has had its chance to bring in a newly created
    // conversation. If this load fails, the conversation is selected all the same.
    co_await doLoad(true);
    if (!guard)
        co_return;
    select(*openedId);
    Q_EMIT openFinished(true);
}

#include "moc_messenger_page_state.cpp"
