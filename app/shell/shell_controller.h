#pragma once

#include "app/shell/bank_status.h"
#include "app/shell/notifications_feed.h"
#include "app/shell/shell_preferences.h"
#include "app/shell/shell_ui.h"
#include "app/shell/shop_context.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <qcorotask.h>

#include <functional>
#include <optional>

class AppRouter;
class AppSession;
class Prefs;
class Repositories;
class SidebarTreeController;
class UrlOpener;

/**
 * The application shell's state, in parts: the shop context, the notifications feed, the bank
 * status, the shell preferences and the one sidebar tree. It builds and wires them, runs the
 * refresh that reads them together, follows the session, and signs out.
 */
class ShellController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(ShopContext* shop READ shop CONSTANT)
    Q_PROPERTY(NotificationsFeed* notifications READ notifications CONSTANT)
    Q_PROPERTY(BankStatus* bank READ bank CONSTANT)
    Q_PROPERTY(ShellPreferences* preferences READ preferences CONSTANT)
    /** The one SidebarTreeController. */
    Q_PROPERTY(QObject* tree READ treeObject CONSTANT)
    /** The shop context's switch counter; the router view keys its page with it. */
    Q_PROPERTY(int shopEpoch READ shopEpoch NOTIFY shopEpochChanged)

public:
    ShellController(Repositories& repositories, AppSession& session, QObject* parent = nullptr);
    ~ShellController() override;

    /** The preference store load() opens (none: nothing is read or stored). */
    void setPrefs(Prefs* prefs) { m_prefsSource = prefs; }
    /** What the shell's views and flows use of the application. */
    void setServices(const ShellServices& services);
    [[nodiscard]] const ShellServices& services() const { return m_ui->services(); }
    /** The notifications refresh period (tests shorten it); applies from the next refresh. */
    void setRefreshInterval(int milliseconds) { m_notifications->setRefreshInterval(milliseconds); }
    /** The clock of the bank prompt rule (tests fix it). */
    void setClock(std::function<qint64()> clock) { m_bank->setClock(std::move(clock)); }

    /** Reads the stored preferences, loads the sidebar tree and refreshes when signed in; started at start-up, not awaited. */
    QCoro::Task<> load();
    /**
     * Reads the profile, bank status, document types and notifications together, then the
     * country. A refresh asked for while one of the same shop is under way joins it; one begun
     * before a shop switch is not shared. Failures are handled inside.
     */
    QCoro::Task<> refresh();
    /** Stops the notifications timer and signs out; callers go to "/login" afterwards. */
    QCoro::Task<> logout();

    Q_INVOKABLE void startRefresh();
    Q_INVOKABLE void logoutFromUi();

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] ShopContext* shop() const { return m_shop; }
    [[nodiscard]] NotificationsFeed* notifications() const { return m_notifications; }
    [[nodiscard]] BankStatus* bank() const { return m_bank; }
    [[nodiscard]] ShellPreferences* preferences() const { return m_preferences; }
    [[nodiscard]] SidebarTreeController* tree() const { return m_tree; }
    [[nodiscard]] ShellUi& ui() const { return *m_ui; }
    [[nodiscard]] int shopEpoch() const { return m_shop->shopEpoch(); }

Q_SIGNALS:
    void loadedChanged();
    void shopEpochChanged();
    void loggedOut();

private:
    QCoro::Task<> runRefresh();
    QCoro::Task<> safe(QCoro::Task<> step);
    void pushTreeContext();
    void onSession();
    [[nodiscard]] QObject* treeObject() const;

    QPointer<AppSession> m_session;
    ShopContext* m_shop;
    BankStatus* m_bank;
    NotificationsFeed* m_notifications;
    ShellPreferences* m_preferences;
    SidebarTreeController* m_tree;
    ShellUi* m_ui;
    Prefs* m_prefsSource = nullptr;
    // The refresh under way, if one is: the shop epoch it reads, and its end, which callers that
    // join it await.
    struct RunningRefresh {
        int epoch = 0;
        QFuture<void> done;
    };
    std::optional<RunningRefresh> m_refresh;
    bool m_loaded = false;
};
