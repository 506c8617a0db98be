#pragma once

#include "core/platform/credential_store.h"
#include "core/platform/desktop_notifier.h"
#include "core/platform/prefs.h"
#include "core/platform/url_opener.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QObject>
#include <QString>

#include <memory>

class ApiClient;
class AppRouter;
class DemoController;
class PeppolDemoData;
class ShellController;
class AppSession;
class NotificationsService;
class PageContext;
class QNetworkAccessManager;
class Repositories;
class SecureStore;
class SplashGate;
class ThemeController;
class ZvThemeController;

/** What the composition root is built from; tests replace the platform pieces with fakes. */
struct AppServicesOptions {
    QString apiBaseUrl; // empty: the build's API base URL
    std::unique_ptr<CredentialStore> credentialStore; // null: the desktop keychain
    std::unique_ptr<UrlOpener> urlOpener; // null: the desktop opener
    std::unique_ptr<Prefs> prefs; // null: the user's preference store
    std::unique_ptr<DesktopNotifier> notifier; // null: the desktop's notification service
    std::unique_ptr<SaveFileDialog> saveDialog; // null: the desktop's save dialog
    std::unique_ptr<OpenFileDialog> openDialog; // null: the desktop's open dialog
};

/**
 * The composition root: builds each long-lived service once, wires them, and lives as long as
 * the application. QML reaches the services through singletons whose create() returns them.
 */
class AppServices : public QObject {
    Q_OBJECT
public:
    explicit AppServices(AppServicesOptions options, QObject* parent = nullptr);
    ~AppServices() override;

    /** The running application's services, or null before start-up built them. */
    [[nodiscard]] static AppServices* instance();

    [[nodiscard]] QNetworkAccessManager& network() const { return *m_network; }
    [[nodiscard]] ApiClient& client() const { return *m_client; }
    [[nodiscard]] SecureStore& secureStore() const { return *m_secureStore; }
    [[nodiscard]] AppSession& session() const { return *m_session; }
    [[nodiscard]] Repositories& repositories() const { return *m_repositories; }
    [[nodiscard]] NotificationsService& notifications() const { return *m_notifications; }
    [[nodiscard]] Prefs& prefs() const { return *m_prefs; }
    [[nodiscard]] UrlOpener& urlOpener() const { return *m_urlOpener; }
    [[nodiscard]] ZvThemeController& themeController() const { return *m_themeController; }
    [[nodiscard]] ThemeController& legacyThemeController() const { return *m_legacyThemeController; }
    [[nodiscard]] ShellController& shell() const { return *m_shell; }
    [[nodiscard]] SplashGate& splashGate() const { return *m_splashGate; }
    [[nodiscard]] DemoController& demo() const { return *m_demo; }
    [[nodiscard]] PeppolDemoData& peppolDemoData() const { return *m_peppolDemoData; }
    [[nodiscard]] AppRouter& router() const { return *m_router; }
    /** What the pages reach of the application (published to QML as AppServices.pageContext). */
    [[nodiscard]] PageContext& pageContext() const { return *m_pageContext; }

    /** Starts the background loads of start-up, without awaiting them (theme modes, session restore, shell and demo state), and the splash gate's delay. */
    void start();

private:
    std::unique_ptr<CredentialStore> m_credentialStore;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<DesktopNotifier> m_notifier;
    QNetworkAccessManager* m_network;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<SecureStore> m_secureStore;
    AppSession* m_session;
    std::unique_ptr<Repositories> m_repositories;
    NotificationsService* m_notifications;
    ZvThemeController* m_themeController;
    ThemeController* m_legacyThemeController;
    ShellController* m_shell;
    SplashGate* m_splashGate;
    DemoController* m_demo;
    PeppolDemoData* m_peppolDemoData;
    AppRouter* m_router;
    std::unique_ptr<SaveFileDialog> m_saveDialog;
    std::unique_ptr<OpenFileDialog> m_openDialog;
    PageContext* m_pageContext;
};
