/*
 * Keeps the loaded notifications in one list and turns those of the chosen tab into card rows.
 * Loading, marking and switching tabs change the list, the counters or the tab first, then rebuild
 * the rows, and emit their signals after that, so QML reads rows and counts that agree. The work
 * that waits for the backend runs in coroutines, which take a guard before they suspend and test
 * it on resuming before they touch the page again. Opening a notification goes through marking it
 * read.
 */
#include "notifications_page_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "notification_target_path.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QSet>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

/** A value's text form for a card: a whole number without decimals, a text as it is. */
QString notificationsValueText(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The round trip through qint64 tells whole numbers apart: 12.0 survives it and prints
        // "12", while 12.5 comes back as 12 and keeps its decimals.
        return number == double(qint64(number)) ? QString::number(qint64(number)) : QString::number(number, 'g', 15);
    }
    return value.isString() ? value.toString() : value.toVariant().toString();
}

// Only an absent key and a JSON null count as missing; an empty text and a zero are present.
bool notificationsPresent(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

} // namespace

NotificationsPageState::NotificationsPageState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "id", "unread", "title", "body", "chips", "ago", "actionLabel", "icon", "iconBg", "iconFg" }, "id", this))
{
    showLoadingIn(m_rows);
}

void NotificationsPageState::contextReady()
{
    // The first load waits for the context, since doLoad() returns without a request when there
    // are no repositories.
    load();
}

QString NotificationsPageState::cardTitle(const AppNotification& notification)
{
    if (!notification.title.isEmpty())
        return notification.title;
    const QJsonValue title = notification.data.value("title"_L1);
    // Unlike the notification's own title, an empty text in the data is taken as it is and does
    // not fall through to the type's name.
    if (notificationsPresent(title))
        return notificationsValueText(title);
    if (notification.type)
        return notification.type->name;
    return zvTr(u"Notification"_s);
}

QString NotificationsPageState::cardBody(const AppNotification& notification)
{
    if (!notification.text.isEmpty())
        return notification.text;
    const QJsonValue message = notification.data.value("message"_L1);
    return notificationsPresent(message) ? notificationsValueText(message) : QString();
}

QVariantList NotificationsPageState::cardChips(const AppNotification& notification)
{
    const QJsonObject& data = notification.data;
    QVariantList chips;
    // An amount of 0 still gets its chip, because presence is tested and not the value.
    if (const QJsonValue amount = data.value("amount"_L1); notificationsPresent(amount))
        chips.append(QVariantMap { { u"kind"_s, u"amount"_s }, { u"text"_s, opsMoney(asDoubleOrNull(amount)) } });
    // The first usable key wins and the break keeps it to one customer chip. A value that is not
    // text, such as an object under "customer", is passed over.
    for (const auto key : { "customer_name"_L1, "customer"_L1 }) {
        const QJsonValue customer = data.value(key);
        if (customer.isString() && !customer.toString().isEmpty()) {
            chips.append(QVariantMap { { u"kind"_s, u"customer"_s }, { u"text"_s, customer.toString() } });
            break;
        }
    }
    // A document number hides a ticket number. A numeric 1024 shows as "#1024".
    for (const auto key : { "document_number"_L1, "ticket_number"_L1 }) {
        const QJsonValue reference = data.value(key);
        if (notificationsPresent(reference)) {
            chips.append(QVariantMap { { u"kind"_s, u"reference"_s }, { u"text"_s, QString(u"#"_s + notificationsValueText(reference)) } });
            break;
        }
    }
    return chips;
}

QString NotificationsPageState::cardActionLabel(const AppNotification& notification)
{
    if (notification.label && !notification.label->isEmpty())
        return *notification.label;
    if (notification.url && !notification.url->isEmpty())
        return zvTr(u"Voir le détail"_s);
    return {};
}

QList<AppNotification> NotificationsPageState::visible() const
{
    if (m_tab == 0)
        return m_items;
    QList<AppNotification> out;
    for (const AppNotification& item : m_items) {
        // On tab 1 the left side is true, so unchecked items pass; on tab 2 it is false, so
        // checked ones do.
        if ((m_tab == 1) == !item.checked)
            out.append(item);
    }
    return out;
}

// Computes the tab's cards anew and hands them to the model as one set. Translated labels and
// relative times are fixed into the rows here, so a change of language has to run this again.
void NotificationsPageState::rebuild()
{
    QVariantList rows;
    for (const AppNotification& item : visible()) {
        const bool unread = !item.checked;
        const QString colours = item.type ? item.type->colorClass.value_or(QString()) : QString();
        const QString iconClass = item.type ? item.type->iconClass.value_or(QString()) : QString();
        rows.append(QVariantMap {
            { u"id"_s, item.id },
            { u"unread"_s, unread },
            { u"title"_s, cardTitle(item) },
            { u"body"_s, cardBody(item) },
            { u"chips"_s, cardChips(item) },
            { u"ago"_s, item.createdAt ? opsRelative(*item.createdAt) : QString() },
            { u"actionLabel"_s, cardActionLabel(item) },
            { u"icon"_s, QVariant::fromValue(FaIcons::resolveText(iconClass)) },
            { u"iconBg"_s, OpsTwColors::background(colours, QColor(unread ? u"#EEF2FF"_s : u"#F3F4F6"_s)) },
            { u"iconFg"_s, OpsTwColors::pick(colours, u"text-").value_or(QColor(unread ? u"#4F46E5"_s : u"#9CA3AF"_s)) },
        });
    }
    m_rows->replace(std::move(rows));
}

void NotificationsPageState::setTab(int tab)
{
    // Clamping comes before the comparison, so setTab(7) on tab 2 counts as no change and emits
    // nothing.
    tab = qBound(0, tab, 2);
    if (tab == m_tab)
        return;
    m_tab = tab;
    rebuild();
    // Both signals are needed: emptyMessage is notified by tabChanged, while the footer, which
    // counts the tab's rows, is notified by stateChanged.
    Q_EMIT tabChanged();
    Q_EMIT stateChanged();
}

QString NotificationsPageState::footer() const
{
    // The first number is the rows of the current tab, the second the backend's total: 5 unread
    // cards out of 43 notifications read "5 sur 43".
    return zvTr(u"{visibleCount} sur {total} notification(s)"_s, { { u"visibleCount"_s, m_rows->count() }, { u"total"_s, m_total } });
}

QString NotificationsPageState::emptyMessage() const
{
    switch (m_tab) {
    case 1:
        return zvTr(u"Vous êtes à jour : aucune notification non lue."_s);
    case 2:
        return zvTr(u"Aucune notification lue pour le moment."_s);
    default:
        return zvTr(u"Vous n'avez aucune notification pour le moment."_s);
    }
}

void NotificationsPageState::load()
{
    doLoad(false);
}

void NotificationsPageState::loadMore()
{
    // Repeated calls while a page is on its way stop here; otherwise each would advance m_page and
    // a page could be passed over.
    if (m_loadingMore || loading() || !m_hasMore)
        return;
    ++m_page;
    doLoad(true);
}

QCoro::Task<> NotificationsPageState::doLoad(bool append)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // A next page loads beside the shown ones (its own flag); a first page shows the loading rows.
    if (append) {
        m_loadingMore = true;
    } else {
        m_page = 1;
    }
    // The task is held instead of awaited on the spot, so that the generation is taken and
    // stateChanged is emitted before the wait, with m_loadingMore already set for a next page.
    QCoro::Task<std::optional<NotificationsPage>> pending
        = PageState::load(repositories->notifications.list(m_page, kPerPage), zvTr(u"Impossible de charger les notifications"_s), { .silent = append });
    const Guard current = currentGeneration();
    Q_EMIT stateChanged();
    const std::optional<NotificationsPage> answer = co_await std::move(pending);
    // An answer from an earlier generation is dropped, so it cannot mix with the list of a newer
    // load.
    if (!current)
        co_return;
    if (!answer && !hasError()) {
        // A 401 ended the session: the page stays as it is while the router leaves.
        Q_EMIT loaded();
        co_return;
    }
    if (answer) {
        // The old list is cleared only once a new first page is there, so a failed reload keeps
        // the items.
        if (!append)
            m_items.clear();
        // A notification that arrived since the last page shifts the pages: one already shown comes again.
        QSet<qint64> held;
        for (const AppNotification& item : m_items)
            held.insert(item.id);
        for (const AppNotification& item : answer->data) {
            // With 20 shown and one new arrival, page 2 begins with the twentieth item again: it
            // is skipped and 19 are appended. Inserting into the set also catches an id repeated
            // within the answer.
            if (!held.contains(item.id)) {
                held.insert(item.id);
                m_items.append(item);
            }
        }
        m_total = int(answer->total);
        m_unread = int(answer->unread);
        m_countsRead = true;
        // Both tests are needed. With a total of 43, page 3 brings 3 items and ends the list; with
        // 40, page 2 is full, but 40 < 40 is false.
        m_hasMore = answer->data.size() >= kPerPage && m_items.size() < answer->total;
    }
    m_loadingMore = false;
    // A first page not read leaves no count of before shown as current; a next page's failure keeps them.
    if (!answer && !append)
        m_countsRead = false;
    if (answer)
        rebuild();
    Q_EMIT stateChanged();
    Q_EMIT loaded();
}

bool NotificationsPageState::markLocally(qint64 id)
{
    for (AppNotification& item : m_items) {
        if (item.id != id)
            continue;
        // The raw form and the parsed field change together so that they keep agreeing.
        item.raw.insert(u"checked"_s, true);
        item.checked = true;
        return true;
    }
    return false;
}

void NotificationsPageState::markRead(qint64 id)
{
    doMarkRead(id, true);
}

QCoro::Task<> NotificationsPageState::doMarkRead(qint64 id, bool withToast)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // An item already read ends the call here, so the unread count is not lowered twice for it.
    for (const AppNotification& item : std::as_const(m_items)) {
        if (item.id == id && item.checked)
            co_return;
    }
    const Guard guard = this->guard();
    // The card and the counter change before the request goes out, so the page does not wait for
    // the answer to show the mark.
    markLocally(id);
    m_unread = qMax(0, m_unread - 1);
    rebuild();
    Q_EMIT stateChanged();
    (void)co_await act([repositories, id] { return repositories->notifications.markRead(id); }, QString(),
        { .name = u"read:%1"_s.arg(id), .success = withToast ? zvTr(u"Notification marquée comme lue."_s) : QString() });
    if (guard)
        Q_EMIT markFinished();
}

void NotificationsPageState::markAllRead()
{
    // With nothing unread no request is sent, and markFinished is not emitted either.
    if (m_unread == 0)
        return;
    doMarkAll();
}

QCoro::Task<> NotificationsPageState::doMarkAll()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    const std::optional<ApiAck> ack = co_await act([repositories] { return repositories->notifications.markAllRead(); }, QString(),
        { .name = u"readAll"_s, .success = zvTr(u"Toutes les notifications ont été marquées comme lues."_s) });
    if (!guard)
        co_return;
    // Here the cards change only after the acknowledgement: a failure leaves the list and the
    // count as they were, and markFinished still follows.
    if (ack) {
        // The loop runs over a copy because markLocally() writes to m_items while it goes on.
        for (const AppNotification& item : QList<AppNotification>(m_items))
            markLocally(item.id);
        m_unread = 0;
        rebuild();
        Q_EMIT stateChanged();
    }
    Q_EMIT markFinished();
}

void NotificationsPageState::open(qint64 id)
{
    doOpen(id);
}

QCoro::Task<> NotificationsPageState::doOpen(qint64 id)
{
    const Guard guard = this->guard();
    // A copy is kept, not a pointer into m_items: a load may replace the list while the marking
    // below is awaited.
    std::optional<AppNotification> found;
    for (const AppNotification& item : std::as_const(m_items)) {
        if (item.id == id)
            found = item;
    }
    if (!found)
        co_return;
    // An item already read returns from this at once, and the opening goes on. The false leaves
    // out the success toast.
    co_await doMarkRead(id, false);
    if (!guard)
        co_return;
    // A page of the application goes before the outside link. The "http" prefix also covers
    // "https"; a link with another start opens nothing, yet openFinished is still emitted.
    if (const std::optional<QString> path = notificationTargetPath(*found)) {
        go(*path);
    } else if (found->url && found->url->startsWith("http"_L1)) {
        openUrl(*found->url);
    }
    Q_EMIT openFinished();
}

#include "moc_notifications_page_state.cpp"
