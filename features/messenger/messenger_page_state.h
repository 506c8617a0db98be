#pragma once

#include "app/pages/page_state.h"
#include "data/models/messenger.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

#include "ui/components/data_table/zv_rows_model.h"

/**
 * The state of the messenger ("/messenger", "/messenger/:id"): the inbox of conversations and tickets, newest
 * activity first, its tabs and search, the selected conversation, the notifications' unread count, a silent reload
 * every 10 s while the page is shown, and starting a conversation with a person of the picker.
 */
class MessengerPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    /** The route's id text; a different one selects it. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)

    Q_PROPERTY(int unreadTotal READ unreadTotal NOTIFY stateChanged)
    Q_PROPERTY(int notificationsUnread READ notificationsUnread NOTIFY notificationsUnreadChanged)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filterChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(qint64 selectedId READ selectedIdValue NOTIFY selectionChanged)
    /** The selected id is a ticket in the loaded inbox (visible or not). */
    Q_PROPERTY(bool selectedIsTicket READ selectedIsTicket NOTIFY selectionInfoChanged)
    /** The inbox record of the selected id (a Conversation), or null. */
    Q_PROPERTY(QVariant selectedConversation READ selectedConversation NOTIFY selectionInfoChanged)
    /** The visible rows: maps of id, conversation, title, fiduciary, preview, unread, age. */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY filterChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY filterChanged)

public:
    static constexpr int kRefreshMs = 10000;

    explicit MessengerPageState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_routeId; }
    void setRouteId(const QString& text);

    [[nodiscard]] int unreadTotal() const { return m_unreadTotal; }
    [[nodiscard]] int notificationsUnread() const { return m_notificationsUnread; }
    [[nodiscard]] int filter() const { return m_filter; }
    void setFilter(int filter);
    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& text);
    [[nodiscard]] bool hasSelection() const { return m_selected.has_value(); }
    [[nodiscard]] std::optional<qint64> selectedId() const { return m_selected; }
    [[nodiscard]] qint64 selectedIdValue() const { return m_selected.value_or(0); }
    [[nodiscard]] bool selectedIsTicket() const;
    [[nodiscard]] QVariant selectedConversation() const;
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] QString emptyTitle() const;
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] const QList<Conversation>& conversations() const { return m_conversations; }
    [[nodiscard]] QList<Conversation> visible() const;
    [[nodiscard]] bool refreshing() const { return m_refresh.isActive(); }

    /** The first load and the refresh timer (once). */
    Q_INVOKABLE void start();
    /** A load: the placeholders and the error view unless silent. */
    Q_INVOKABLE void load(bool silent = false);
    /** The refresh timer's tick: a silent load, skipped while another load runs. */
    void refresh();
    Q_INVOKABLE void select(qint64 id);
    /** The narrow layout's back: the inbox again, the route unchanged. */
    Q_INVOKABLE void clearSelection();
    /** Opens the picker and opens or creates the conversation with the person picked. */
    Q_INVOKABLE void newConversation();
    /** Opens (or creates) the conversation with a person of the picker: a MessengerContact. */
    Q_INVOKABLE void openWith(const QVariant& contact);

Q_SIGNALS:
    void routeIdChanged();
    void stateChanged();
    void notificationsUnreadChanged();
    void filterChanged();
    void selectionChanged();
    void selectionInfoChanged();
    /** A load ended (applied or failed); not for a dropped answer. */
    void loaded();
    /** An answer made stale by a newer load arrived and was dropped. */
    void answerDropped();
    /** A new conversation's opening ended. */
    void openFinished(bool opened);

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> doCountNotifications();
    QCoro::Task<> doNewConversation();
    QCoro::Task<> doOpenWith(MessengerContact contact);
    void rebuildRows();

    QString m_routeId;
    bool m_started = false;
    QList<Conversation> m_conversations;
    int m_unreadTotal = 0;
    int m_notificationsUnread = 0;
    int m_running = 0;
    bool m_everLoaded = false; // a load's answer was shown once
    int m_filter = 0;
    QString m_search;
    std::optional<qint64> m_selected;
    ZvRowsModel* m_rows;
    QTimer m_refresh;
};
