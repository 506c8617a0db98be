/*
 * Declares a proxy model that QML can create, placed between the notifications feed and a view.
 * QML sets the feed and the unread flag, and reads back the resulting count.
 */
#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

/* Enough for the pointers here; the .cpp includes the full type ahead of the moc code, which needs
   it for the property. */
class NotificationsFeed;

/** The rows of the notifications panel: the feed's rows, only the unread ones when asked. */
class NotificationsFilter : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotificationsFeed* feed READ feed WRITE setFeed NOTIFY feedChanged)
    Q_PROPERTY(bool unreadOnly READ unreadOnly WRITE setUnreadOnly NOTIFY unreadOnlyChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit NotificationsFilter(QObject* parent = nullptr);

    [[nodiscard]] NotificationsFeed* feed() const;
    void setFeed(NotificationsFeed* feed);
    [[nodiscard]] bool unreadOnly() const { return m_unreadOnly; }
    void setUnreadOnly(bool unreadOnly);
    /* Counts the rows after filtering: with 5 notifications, 2 of them unread, it gives 2 when
       unreadOnly is set. */
    [[nodiscard]] int count() const { return rowCount(); }

Q_SIGNALS:
    void feedChanged();
    void unreadOnlyChanged();
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool m_unreadOnly = false;
};
