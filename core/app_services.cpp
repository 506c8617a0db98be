/*
 * Builds the application's long-lived services in dependency order, fills in the platform pieces
 * that the options leave null, and hands the theme controller and the preferences to two
 * singletons. start() then launches the first loads, which rely on that wiring; the destructor
 * detaches the singletons before the services go.
 */
#include "core/app_services.h"

#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/credential_store.h"
#include "core/platform/prefs.h"
#include "core/platform/url_opener.h"
#include "core/secure_store.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QNetworkAccessManager>

using namespace Qt::StringLiterals;

namespace {
AppServices* s_instance = nullptr;
}

// Members are initialised in the order the class declares them, and later ones take pointers or
// references to earlier ones: the session needs the client and the secure store, and the client
// needs the network manager. Reordering the declarations would hand out services not yet built.
AppServices::AppServices(AppServicesOptions options, QObject* parent)
    : QObject(parent)
    , m_credentialStore(options.credentialStore ? std::move(options.credentialStore) : std::make_unique<KeychainCredentialStore>(u"Orvantis"_s))
    , m_urlOpener(options.urlOpener ? std::move(options.urlOpener) : std::make_unique<DesktopUrlOpener>())
    , m_prefs(options.prefs ? std::move(options.prefs) : std::make_unique<Prefs>())
    , m_network(new QNetworkAccessManager(this))
    , m_client(std::make_unique<ApiClient>(m_network, options.apiBaseUrl.isEmpty() ? QStringLiteral(ORVANTIS_API_BASE_URL) : options.apiBaseUrl))
    , m_secureStore(std::make_unique<SecureStore>(m_credentialStore.get()))
    , m_session(new AppSession(*m_client, *m_secureStore, this))
    , m_repositories(std::make_unique<Repositories>(*m_client, *m_prefs))
    , m_themeController(new ZvThemeController(m_prefs.get(), this))
    , m_legacyThemeController(new ThemeController(m_prefs.get(), this))
{
    // The first instance built stays the global one; a later one does not replace it.
    if (!s_instance)
        s_instance = this;
    ZvTheme::instance()->attach(m_themeController);
    ZvI18n::instance()->setPrefs(m_prefs.get());
}

AppServices::~AppServices()
{
    if (s_instance == this)
        s_instance = nullptr;
    ZvTheme::instance()->attach(nullptr);
    ZvI18n::instance()->setPrefs(nullptr);
    // The session refers to the client and the secure store. Left to its QObject parent, it would
    // be deleted only after those members are gone.
    delete m_session;
    m_session = nullptr;
}

AppServices* AppServices::instance()
{
    return s_instance;
}

void AppServices::start()
{
    // Started, not awaited: the stored theme arrives after the first light frames, and the session
    // turns signed in or out when "/me" answers.
    ZvI18n::instance()->init();
    m_themeController->load();
    m_legacyThemeController->load();
    m_session->restore();
}
