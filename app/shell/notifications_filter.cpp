/*
 * Passes the feed's rows through, or just those whose UnreadRole is true, and reports the number
 * of rows left. A new page resets the feed, which resets this proxy too and so renews the count.
 */
#include "app/shell/notifications_filter.h"

#include "app/shell/notifications_feed.h"

NotificationsFilter::NotificationsFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // count has no change signal in the base model, so each way the rows can change is tied to
    // countChanged(). It may also be sent when the number is the same.
    connect(this, &QAbstractItemModel::rowsInserted, this, &NotificationsFilter::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &NotificationsFilter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &NotificationsFilter::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &NotificationsFilter::countChanged);
}

NotificationsFeed* NotificationsFilter::feed() const
{
    return qobject_cast<NotificationsFeed*>(sourceModel());
}

void NotificationsFilter::setFeed(NotificationsFeed* feed)
{
    if (feed == sourceModel())
        return;
    setSourceModel(feed);
    Q_EMIT feedChanged();
    Q_EMIT countChanged();
}

void NotificationsFilter::setUnreadOnly(bool unreadOnly)
{
    if (unreadOnly == m_unreadOnly)
        return;
    m_unreadOnly = unreadOnly;
    // Comes after the flag is set, because filterAcceptsRow() reads it while the rows are filtered
    // again.
    invalidateRowsFilter();
    Q_EMIT unreadOnlyChanged();
    Q_EMIT countChanged();
}

bool NotificationsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_unreadOnly)
        return true;
    return sourceModel()->index(sourceRow, 0, sourceParent).data(NotificationsFeed::UnreadRole).toBool();
}

#include "moc_notifications_filter.cpp"
