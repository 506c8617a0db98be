#pragma once

#include "app/pages/page_state.h"
#include "data/models/app_notification.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include "ui/components/data_table/zv_rows_model.h"

/**
 * The state of the notifications page ("/notifications"): the user's notifications twenty at a time in the backend's
 * order, the three tabs over what is loaded, marking one or all read, and opening one at the page it is about.
 */
class NotificationsPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    Q_PROPERTY(int unread READ unread NOTIFY stateChanged)
    Q_PROPERTY(int readCount READ readCount NOTIFY stateChanged)
    /** Whether the counts above are those of the last first page read: after a failed load they are not read ("—"). */
    Q_PROPERTY(bool countsRead READ countsRead NOTIFY stateChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    /** The cards of the tab: maps of id, unread, title, body, chips, ago, actionLabel, icon, iconBg, iconFg. */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString footer READ footer NOTIFY stateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY tabChanged)

public:
    static constexpr int kPerPage = 20;

    explicit NotificationsPageState(QObject* parent = nullptr);

    [[nodiscard]] bool loadingMore() const { return m_loadingMore; }
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    [[nodiscard]] int total() const { return m_total; }
    [[nodiscard]] int unread() const { return m_unread; }
    [[nodiscard]] int readCount() const { return qMax(0, m_total - m_unread); }
    [[nodiscard]] bool countsRead() const { return m_countsRead; }
    [[nodiscard]] int tab() const { return m_tab; }
    void setTab(int tab);
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] QString footer() const;
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] const QList<AppNotification>& items() const { return m_items; }
    [[nodiscard]] QList<AppNotification> visible() const;
    [[nodiscard]] int page() const { return m_page; }

    /** A card's title: the title, else the data's "title", else the type's name, else "Notification". */
    [[nodiscard]] static QString cardTitle(const AppNotification& notification);
    /** A card's body: the text, else the data's "message". */
    [[nodiscard]] static QString cardBody(const AppNotification& notification);
    /** A card's chips: maps of kind ("amount", "customer", "reference") and text. */
    [[nodiscard]] static QVariantList cardChips(const AppNotification& notification);
    /** The link's label: the action label, else "Voir le détail" with an action URL, else empty. */
    [[nodiscard]] static QString cardActionLabel(const AppNotification& notification);

    /** Loads page 1 afresh. */
    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void markRead(qint64 id);
    Q_INVOKABLE void markAllRead();
    /** Marks the notification read, then goes to its page or opens its outside link. */
    Q_INVOKABLE void open(qint64 id);

Q_SIGNALS:
    void stateChanged();
    void tabChanged();
    void loaded();
    void markFinished();
    void openFinished();

protected:
    void contextReady() override;
    void retranslate() override { rebuild(); }

private:
    QCoro::Task<> doLoad(bool append);
    QCoro::Task<> doMarkRead(qint64 id, bool withToast);
    QCoro::Task<> doMarkAll();
    QCoro::Task<> doOpen(qint64 id);
    void rebuild();
    /** Replaces the loaded notification by its copy marked read; false when it is not loaded. */
    bool markLocally(qint64 id);

    QList<AppNotification> m_items;
    int m_total = 0;
    int m_unread = 0;
    bool m_countsRead = false;
    int m_page = 1;
    int m_tab = 0;
    bool m_hasMore = false;
    bool m_loadingMore = false;
    ZvRowsModel* m_rows;
};
