#pragma once

#include "core/platform/credential_store.h"
#include "core/platform/prefs.h"
#include "core/platform/url_opener.h"

#include <QObject>
#include <QString>

#include <memory>

class ApiClient;
class AppSession;
class QNetworkAccessManager;
class Repositories;
class SecureStore;
class ThemeController;
class ZvThemeController;

/** What the composition root is built from; tests replace the platform pieces with fakes. */
struct AppServicesOptions {
    QString apiBaseUrl; // empty: the build's API base URL
    std::unique_ptr<CredentialStore> credentialStore; // null: the desktop keychain
    std::unique_ptr<UrlOpener> urlOpener; // null: the desktop opener
    std::unique_ptr<Prefs> prefs; // null: the user's preference store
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
    [[nodiscard]] Prefs& prefs() const { return *m_prefs; }
    [[nodiscard]] UrlOpener& urlOpener() const { return *m_urlOpener; }
    [[nodiscard]] ZvThemeController& themeController() const { return *m_themeController; }
    [[nodiscard]] ThemeController& legacyThemeController() const { return *m_legacyThemeController; }

    /** Starts the background loads of start-up, without awaiting them (theme modes, session restore). */
    void start();

private:
    std::unique_ptr<CredentialStore> m_credentialStore;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<Prefs> m_prefs;
    QNetworkAccessManager* m_network;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<SecureStore> m_secureStore;
    AppSession* m_session;
    std::unique_ptr<Repositories> m_repositories;
    ZvThemeController* m_themeController;
    ThemeController* m_legacyThemeController;
};
