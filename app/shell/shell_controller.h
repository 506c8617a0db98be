#pragma once

#include "data/models/bank_sync_status.h"
#include "data/models/document_type.h"
#include "data/models/notifications_page.h"
#include "data/models/shop.h"
#include "data/models/user_profile.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <qcorotask.h>

#include <functional>
#include <optional>

class AppSession;
class Prefs;
class QTimer;
class Repositories;
class SidebarTreeController;

/**
 * The state shared by the application shell and many pages: the signed-in user's profile and
 * shops, the current shop and role, the bank status, the shop's document types, the first page of
 * notifications, the user's country, the language following the profile, the sidebar preferences
 * and the one sidebar tree. It also carries the shell's actions. Every change notifies changed().
 */
class ShellController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    /** The profile's user record (User), undefined before the profile is read. */
    Q_PROPERTY(QVariant profileUser READ profileUserValue NOTIFY changed)
    /** The profile's shops (Shop), in the backend's order; empty without a profile. */
    Q_PROPERTY(QVariantList shops READ shopsValue NOTIFY changed)
    Q_PROPERTY(QVariant currentShopId READ currentShopIdValue NOTIFY changed)
    /** The current Shop, undefined when there is none. */
    Q_PROPERTY(QVariant currentShop READ currentShopValue NOTIFY changed)
    Q_PROPERTY(QString shopName READ shopName NOTIFY changed)
    Q_PROPERTY(QVariant roleId READ roleIdValue NOTIFY changed)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    Q_PROPERTY(bool isFiduciary READ isFiduciary NOTIFY changed)
    /** The translated role label, undefined for a role without one. */
    Q_PROPERTY(QVariant roleLabel READ roleLabelValue NOTIFY changed)
    Q_PROPERTY(bool simplifiedMode READ simplifiedMode NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(bool hasBankStatus READ hasBankStatus NOTIFY changed)
    /** The BankSyncStatus of the current shop, undefined before it is read. */
    Q_PROPERTY(QVariant bankStatus READ bankStatusValue NOTIFY changed)
    Q_PROPERTY(bool bankMissing READ bankMissing NOTIFY changed)
    /** The shop's DocumentType records. */
    Q_PROPERTY(QVariantList documentTypes READ documentTypesValue NOTIFY changed)
    /** The current NotificationsPage, undefined before it is read. */
    Q_PROPERTY(QVariant notifications READ notificationsValue NOTIFY changed)
    /** The page's notifications (AppNotification), empty before it is read. */
    Q_PROPERTY(QVariantList notificationItems READ notificationItemsValue NOTIFY changed)
    // Badge counts.
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    Q_PROPERTY(int bankUnreadCount READ bankUnreadCount NOTIFY changed)
    Q_PROPERTY(int peppolPendingCount READ peppolPendingCount NOTIFY changed)
    Q_PROPERTY(QVariant countryCode READ countryCodeValue NOTIFY changed)
    Q_PROPERTY(QVariant ipAddress READ ipAddressValue NOTIFY changed)
    Q_PROPERTY(bool sidebarExpanded READ sidebarExpanded NOTIFY changed)
    Q_PROPERTY(bool noticeDismissed READ noticeDismissed NOTIFY changed)
    Q_PROPERTY(bool bankPrompted READ bankPrompted NOTIFY changed)
    Q_PROPERTY(QStringList collapsedSections READ collapsedSectionList NOTIFY changed)
    /** Raised by every shop switch; the shell keys its page with it. */
    Q_PROPERTY(int shopEpoch READ shopEpoch NOTIFY changed)
    Q_PROPERTY(QVariant avatarUrl READ avatarUrlValue NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    /** The one SidebarTreeController (null until the sidebar exists). */
    Q_PROPERTY(QObject* tree READ treeObject CONSTANT)

public:
    static constexpr QLatin1StringView sidebarExpandedKey { "orvantis_sidebar_tablet_expanded" };
    static constexpr QLatin1StringView sidebarSectionsKey { "orvantis_sidebar_sections" };
    static constexpr QLatin1StringView bankSetupKeyPrefix { "zv_bank_setup_dismissed_" };
    static constexpr qint64 bankPromptIntervalMs = 604800000; // 7 days
    static constexpr int defaultRefreshIntervalMs = 60000;

    ShellController(Repositories& repositories, AppSession& session, QObject* parent = nullptr);
    ~ShellController() override;

    /** The preference store load() opens; without one load() takes the application's (none in tests that give none). */
    void setPrefs(Prefs* prefs) { m_prefsSource = prefs; }
    /** The notifications refresh period (tests shorten it); applies from the next refresh. */
    void setRefreshInterval(int milliseconds) { m_refreshIntervalMs = milliseconds; }
    [[nodiscard]] int refreshInterval() const { return m_refreshIntervalMs; }
    /** The clock of the bank prompt rule, in milliseconds since the epoch (tests fix it). */
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    /** Reads the stored preferences, loads the sidebar tree and refreshes when signed in; started at start-up, not awaited. */
    QCoro::Task<> load();

    // Refreshing: failures are handled inside; none reaches the caller.
    QCoro::Task<> refresh();
    QCoro::Task<> refreshNotifications();
    QCoro::Task<> refreshBankStatus();
    QCoro::Task<> markNotificationRead(qint64 id);
    QCoro::Task<> markAllNotificationsRead();

    // User actions.
    QCoro::Task<> switchShop(qint64 shopId);
    /** Stops the timer and signs out; callers go to "/login" afterwards. */
    QCoro::Task<> logout();
    QCoro::Task<> setLanguage(QString code);
    /** True when the backend stored the change. */
    QCoro::Task<bool> setSimplifiedMode(bool value);

    // QML's forms of the actions above: they start them; the signals below tell their end.
    Q_INVOKABLE void startRefresh();
    Q_INVOKABLE void refreshBankStatusFromUi();
    Q_INVOKABLE void markNotificationReadFromUi(qint64 id);
    Q_INVOKABLE void markAllNotificationsReadFromUi();
    Q_INVOKABLE void switchShopFromUi(qint64 shopId);
    Q_INVOKABLE void logoutFromUi();
    Q_INVOKABLE void setLanguageFromUi(const QString& code);
    Q_INVOKABLE void setSimplifiedModeFromUi(bool value);

    Q_INVOKABLE void toggleSidebar();
    Q_INVOKABLE void toggleSection(const QString& key);
    Q_INVOKABLE void dismissNotice();
    /** Whether the bank set-up prompt is due now (once per sign-in, once in seven days per shop). */
    Q_INVOKABLE bool shouldPromptBankSetup() const;
    /** Records a prompt for this sign-in and, when the store is open, for the shop; does not notify. */
    Q_INVOKABLE void markBankSetupPrompted();
    /** The preference key of the bank prompt of the current shop ("_0" without one). */
    [[nodiscard]] QString bankSetupKey() const;

    // Read-only values, computed on every read.
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool hasProfile() const { return m_profile.has_value(); }
    [[nodiscard]] const std::optional<UserProfile>& profile() const { return m_profile; }
    [[nodiscard]] std::optional<qint64> currentShopId() const;
    [[nodiscard]] std::optional<Shop> currentShop() const;
    [[nodiscard]] QString shopName() const;
    [[nodiscard]] std::optional<qint64> roleId() const;
    [[nodiscard]] bool isAdmin() const;
    [[nodiscard]] bool isFiduciary() const;
    [[nodiscard]] std::optional<QString> roleLabel() const;
    [[nodiscard]] bool simplifiedMode() const;
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] bool hasBankStatus() const { return m_bankStatus.has_value(); }
    [[nodiscard]] const std::optional<BankSyncStatus>& bankStatus() const { return m_bankStatus; }
    [[nodiscard]] bool bankMissing() const;
    [[nodiscard]] const QList<DocumentType>& documentTypes() const { return m_documentTypes; }
    [[nodiscard]] const std::optional<NotificationsPage>& notifications() const { return m_notifications; }
    [[nodiscard]] int unreadCount() const;
    [[nodiscard]] int bankUnreadCount() const;
    [[nodiscard]] int peppolPendingCount() const;
    [[nodiscard]] const std::optional<QString>& countryCode() const { return m_countryCode; }
    [[nodiscard]] const std::optional<QString>& ipAddress() const { return m_ipAddress; }
    [[nodiscard]] bool sidebarExpanded() const { return m_sidebarExpanded; }
    [[nodiscard]] bool noticeDismissed() const { return m_noticeDismissed; }
    [[nodiscard]] bool bankPrompted() const { return m_bankPrompted; }
    [[nodiscard]] const QSet<QString>& collapsedSections() const { return m_collapsedSections; }
    [[nodiscard]] int shopEpoch() const { return m_shopEpoch; }
    [[nodiscard]] std::optional<QString> avatarUrl() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] SidebarTreeController* tree() const { return m_tree; }
    /** Whether the 60 s notifications timer runs. */
    [[nodiscard]] bool refreshTimerActive() const;

    /** The role label's French source text for a role id (none for 4 and for no role). */
    [[nodiscard]] static std::optional<QString> roleLabelSource(std::optional<qint64> roleId);

Q_SIGNALS:
    void changed();
    void shopSwitched();
    void loggedOut();
    void bankStatusRefreshed();
    void simplifiedModeSaved(bool stored);
    /** A refresh ended; callers that joined it resume. */
    void refreshFinished();

private:
    /** The refresh itself: profile, bank status, document types and notifications together. */
    QCoro::Task<> runRefresh();
    /** Runs a backend step: a 401 expires the session, other API errors are dropped, anything else is logged. */
    QCoro::Task<> safe(QCoro::Task<> step);
    QCoro::Task<> fetchProfile();
    QCoro::Task<> fetchBankStatus();
    QCoro::Task<> fetchDocumentTypes();
    QCoro::Task<> fetchNotifications();
    QCoro::Task<> postNotificationRead(qint64 id);
    QCoro::Task<> postAllNotificationsRead();
    QCoro::Task<> postDefaultShop(qint64 shopId, bool* stored);
    QCoro::Task<> storeLanguage(QString code);
    QCoro::Task<> reloadDocumentTypes();
    QCoro::Task<> storeSimplifiedMode(bool value, bool* stored);
    QCoro::Task<> resolveCountry();
    void syncLanguageFromProfile();
    void pushTreeContext();
    void onSession();
    void startTimer();
    void stopTimer();
    void openPrefs();
    [[nodiscard]] std::optional<qint64> profileLanguageId() const;
    [[nodiscard]] const QJsonObject& sessionUser() const;
    [[nodiscard]] qint64 now() const;

    [[nodiscard]] QVariant profileUserValue() const;
    [[nodiscard]] QVariantList shopsValue() const;
    [[nodiscard]] QVariant currentShopIdValue() const;
    [[nodiscard]] QVariant currentShopValue() const;
    [[nodiscard]] QVariant roleIdValue() const;
    [[nodiscard]] QVariant roleLabelValue() const;
    [[nodiscard]] QVariant bankStatusValue() const;
    [[nodiscard]] QVariantList documentTypesValue() const;
    [[nodiscard]] QVariant notificationsValue() const;
    [[nodiscard]] QVariantList notificationItemsValue() const;
    [[nodiscard]] QVariant countryCodeValue() const;
    [[nodiscard]] QVariant ipAddressValue() const;
    [[nodiscard]] QStringList collapsedSectionList() const;
    [[nodiscard]] QVariant avatarUrlValue() const;
    [[nodiscard]] QObject* treeObject() const;

    Repositories* m_repositories;
    QPointer<AppSession> m_session;
    SidebarTreeController* m_tree = nullptr;
    std::optional<UserProfile> m_profile;
    std::optional<BankSyncStatus> m_bankStatus;
    QList<DocumentType> m_documentTypes;
    // The shop epoch of the refresh under way, if one is.
    std::optional<int> m_refreshEpoch;
    std::optional<NotificationsPage> m_notifications;
    std::optional<QString> m_countryCode;
    std::optional<QString> m_ipAddress;
    bool m_sidebarExpanded = true;
    bool m_noticeDismissed = false;
    bool m_bankPrompted = false;
    bool m_loaded = false;
    QSet<QString> m_collapsedSections;
    int m_shopEpoch = 0;
    QTimer* m_refreshTimer = nullptr;
    int m_refreshIntervalMs = defaultRefreshIntervalMs;
    Prefs* m_prefsSource = nullptr;
    Prefs* m_prefs = nullptr; // open once load() ran
    std::optional<QString> m_languageOverride;
    quint64 m_signIn = 0; // advanced when the session ends; a user-bound answer of an older one is not kept
    std::function<qint64()> m_clock;
};
