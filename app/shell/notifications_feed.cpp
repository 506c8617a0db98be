/*
 * Holds one page of notifications as the rows of a list model and keeps it current, by a timer and
 * by reading again after a mark. A new page and the forgetting of the old one both go through
 * setPage(), which resets the model and sends the signals. Reads and marks run through
 * ShellCalls::safe(), so their failures do not reach the caller. clear() raises a counter that
 * fetch() compares after its wait, which keeps a previous user's answer out.
 */
#include "app/shell/notifications_feed.h"

#include "app/formats/zv_formats.h"
#include "app/shell/shell_calls.h"
#include "app/shell/shell_values.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/repositories/notifications_repository.h"
#include "ui/components/buttons/fa_icons.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The first text that is not empty wins: the notification's own title, the "title" entry of its
// data, the type's name, then a translated general word. A row thus has a title even when the
// backend sent none.
QString feedTitle(const AppNotification& n)
{
    if (!n.title.isEmpty())
        return n.title;
    const QString fromData = n.data.value("title"_L1).toString();
    if (!fromData.isEmpty())
        return fromData;
    if (n.type && !n.type->name.isEmpty())
        return n.type->name;
    return zvTr(u"Notification"_s);
}

// Unlike the title, the message may end up empty: there is no general text to fall back on.
QString feedMessage(const AppNotification& n)
{
    if (!n.text.isEmpty())
        return n.text;
    return n.data.value("message"_L1).toString();
}

}

NotificationsFeed::NotificationsFeed(NotificationsRepository& repository, AppSession& session, QObject* parent)
    : QAbstractListModel(parent)
    , m_repository(&repository)
    , m_session(&session)
{
}

void NotificationsFeed::startTimer()
{
    // A repeated start replaces the running timer. Otherwise two would refresh side by side, and a
    // changed interval would not be taken up.
    stopTimer();
    m_timer = new QTimer(this);
    m_timer->setInterval(m_refreshIntervalMs);
    connect(m_timer, &QTimer::timeout, this, [this]() { refresh(); });
    m_timer->start();
}

void NotificationsFeed::stopTimer()
{
    if (!m_timer)
        return;
    m_timer->stop();
    // Deleted later and not at once, because a stop may be reached from the timer's own timeout.
    // The pointer is cleared right away, so refreshTimerActive() is already false.
    m_timer->deleteLater();
    m_timer = nullptr;
}

bool NotificationsFeed::refreshTimerActive() const
{
    return m_timer && m_timer->isActive();
}

QCoro::Task<> NotificationsFeed::fetch()
{
    QPointer<NotificationsFeed> self(this);
    const quint64 signIn = m_signIn;
    NotificationsPage page = co_await m_repository->list();
    // The object is tested first, since m_signIn can't be read once it is gone.
    if (self && signIn == m_signIn)
        setPage(std::move(page));
}

QCoro::Task<> NotificationsFeed::postRead(qint64 id)
{
    co_await m_repository->markRead(id);
}

QCoro::Task<> NotificationsFeed::postAllRead()
{
    co_await m_repository->markAllRead();
}

QCoro::Task<> NotificationsFeed::refresh()
{
    QPointer<NotificationsFeed> self(this);
    co_await ShellCalls::safe(fetch(), m_session);
    if (self)
        Q_EMIT refreshed();
}

QCoro::Task<> NotificationsFeed::markRead(qint64 id)
{
    QPointer<NotificationsFeed> self(this);
    // safe() swallows a failed mark, so the refresh below runs either way and the rows show what
    // the backend holds, not what was asked for.
    co_await ShellCalls::safe(postRead(id), m_session);
    if (self)
        co_await refresh();
}

QCoro::Task<> NotificationsFeed::markAllRead()
{
    QPointer<NotificationsFeed> self(this);
    co_await ShellCalls::safe(postAllRead(), m_session);
    if (self)
        co_await refresh();
}

void NotificationsFeed::clear()
{
    // Raised even when there is no page yet, because a first read may still be under way.
    ++m_signIn;
    stopTimer();
    if (m_page)
        setPage(std::nullopt);
}

void NotificationsFeed::refreshFromUi()
{
    refresh();
}

void NotificationsFeed::markReadFromUi(qint64 id)
{
    markRead(id);
}

void NotificationsFeed::markAllReadFromUi()
{
    markAllRead();
}

void NotificationsFeed::setPage(std::optional<NotificationsPage> page)
{
    // Taken before the page is replaced, to compare afterwards: going from 3 unread to 3 sends no
    // unreadCountChanged(), going from 3 to 2 does.
    const int unread = unreadCount();
    // The page must change between the begin and end calls, or views would keep indexes into the
    // old rows.
    beginResetModel();
    m_page = std::move(page);
    endResetModel();
    Q_EMIT pageChanged();
    if (unreadCount() != unread)
        Q_EMIT unreadCountChanged();
}

int NotificationsFeed::unreadCount() const
{
    return m_page ? ShellValues::clampedCount(m_page->unread) : 0;
}

int NotificationsFeed::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant NotificationsFeed::data(const QModelIndex& index, int role) const
{
    // Without a page rowCount() is 0, so no index passes this check. The line below relies on that
    // when it reads m_page without a test.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AppNotification& n = m_page->data.at(index.row());
    switch (role) {
    case IdRole:
        return n.id;
    case TitleRole:
        return feedTitle(n);
    case MessageRole:
        return feedMessage(n);
    case UnreadRole:
        return !n.checked;
    case IconRole:
        return QVariant::fromValue(FaIcons::resolveText(n.type && n.type->iconClass ? *n.type->iconClass : QString()));
    case TimeRole:
        return ZvFormats::relative(n.createdAt);
    case UrlRole:
        return n.url.value_or(QString());
    case NotificationRole:
        return QVariant::fromValue(n);
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationsFeed::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks them without a compile error.
    return {
        { IdRole, "id" },
        { TitleRole, "title" },
        { MessageRole, "message" },
        { UnreadRole, "unread" },
        { IconRole, "icon" },
        { TimeRole, "time" },
        { UrlRole, "url" },
        { NotificationRole, "notification" },
    };
}

QVariant NotificationsFeed::pageValue() const
{
    return ShellValues::optionalVariant(m_page);
}

#include "moc_notifications_feed.cpp"
