#pragma once

#include "data/models/notifications_page.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>
#include <qcorotask.h>

#include <optional>

class AppSession;
class NotificationsRepository;
class QTimer;

/**
 * The first page of the user's notifications as the shell shows it: one row per notification,
 * the unread count, the marks, and the periodic refresh that runs while the user is signed in.
 * The page is read through the repository, which shares a read in flight with the desktop
 * pop-ups; an unreadable answer keeps the last page.
 */
class NotificationsFeed : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY pageChanged)
    /** The current NotificationsPage, undefined before it is read. */
    Q_PROPERTY(QVariant page READ pageValue NOTIFY pageChanged)
    Q_PROPERTY(int count READ count NOTIFY pageChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY pageChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, MessageRole, UnreadRole, IconRole, TimeRole, UrlRole, NotificationRole };
    Q_ENUM(Role)

    static constexpr int defaultRefreshIntervalMs = 60000;

    NotificationsFeed(NotificationsRepository& repository, AppSession& session, QObject* parent = nullptr);

    /** The refresh period (tests shorten it); applies from the next start. */
    void setRefreshInterval(int milliseconds) { m_refreshIntervalMs = milliseconds; }
    [[nodiscard]] int refreshInterval() const { return m_refreshIntervalMs; }
    /** (Re)starts the periodic refresh. */
    void startTimer();
    void stopTimer();
    [[nodiscard]] bool refreshTimerActive() const;

    // Failures are handled inside; none reaches the caller.
    QCoro::Task<> refresh();
    QCoro::Task<> markRead(qint64 id);
    QCoro::Task<> markAllRead();
    /** Forgets the signed-out user's page and stops the timer; answers still on their way are dropped. */
    void clear();

    /** Starts refresh(); refreshed() tells its end. */
    Q_INVOKABLE void refreshFromUi();
    Q_INVOKABLE void markReadFromUi(qint64 id);
    Q_INVOKABLE void markAllReadFromUi();

    [[nodiscard]] bool hasPage() const { return m_page.has_value(); }
    [[nodiscard]] const std::optional<NotificationsPage>& page() const { return m_page; }
    [[nodiscard]] int count() const { return m_page ? int(m_page->data.size()) : 0; }
    [[nodiscard]] bool empty() const { return count() == 0; }
    [[nodiscard]] int unreadCount() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void pageChanged();
    void unreadCountChanged();
    void refreshed();

private:
    QCoro::Task<> fetch();
    QCoro::Task<> postRead(qint64 id);
    QCoro::Task<> postAllRead();
    void setPage(std::optional<NotificationsPage> page);
    [[nodiscard]] QVariant pageValue() const;

    NotificationsRepository* m_repository;
    QPointer<AppSession> m_session;
    std::optional<NotificationsPage> m_page;
    QTimer* m_timer = nullptr;
    int m_refreshIntervalMs = defaultRefreshIntervalMs;
    quint64 m_signIn = 0;
};
