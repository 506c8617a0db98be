/*
 * Builds the application's long-lived services in one constructor, ties them to each other and to
 * the process-wide hooks of the UI kit, and takes them down in a set order. Whatever the options
 * supply is used in place of the platform default. The constructor does the wiring and start()
 * then launches the loads, so the hooks are in place before any of those loads begins. An instance
 * built while none is registered becomes the one instance() returns, and its router and URL opener
 * serve the ops links until it is destroyed.
 */
#include "app/app_services.h"

#include "app/demo/demo_controller.h"
#include "app/demo/peppol_demo_data.h"
#include "app/pages/page_context.h"
#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "app/shell/shell_controller.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/notifications/notifications_service.h"
#include "core/platform/credential_store.h"
#include "core/platform/freedesktop_notifier.h"
#include "core/platform/prefs.h"
#include "core/platform/url_opener.h"
#include "core/secure_store.h"
#include "core/zv_i18n.h"
#include "data/models/product.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"
#include "ui/theme/zv_tokens.h"

#include <QNetworkAccessManager>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// Not owned. The constructor fills it when it is empty and the destructor of that same object
// clears it, so a second instance living alongside leaves it alone.
AppServices* s_instance = nullptr;
}

// Members are initialised in the order the header declares them, whatever the order written here,
// so an initialiser may only use members declared above its own. The session needs the client and
// the secure store, the router needs the session and the splash gate, and the page context draws
// on most of them and is therefore last.
AppServices::AppServices(AppServicesOptions options, QObject* parent)
    : QObject(parent)
    , m_credentialStore(options.credentialStore ? std::move(options.credentialStore) : std::make_unique<KeychainCredentialStore>(u"Orvantis"_s))
    , m_urlOpener(options.urlOpener ? std::move(options.urlOpener) : std::make_unique<DesktopUrlOpener>())
    , m_prefs(options.prefs ? std::move(options.prefs) : std::make_unique<Prefs>())
    , m_notifier(options.notifier ? std::move(options.notifier) : std::make_unique<FreedesktopNotifier>())
    , m_network(new QNetworkAccessManager(this))
    , m_client(std::make_unique<ApiClient>(m_network, options.apiBaseUrl.isEmpty() ? QStringLiteral(ORVANTIS_API_BASE_URL) : options.apiBaseUrl))
    , m_secureStore(std::make_unique<SecureStore>(m_credentialStore.get()))
    , m_session(new AppSession(*m_client, *m_secureStore, this))
    , m_repositories(std::make_unique<Repositories>(*m_client, *m_prefs))
    , m_notifications(new NotificationsService(*m_session, *m_prefs, *m_notifier, this))
    , m_themeController(new ZvThemeController(m_prefs.get(), this))
    , m_legacyThemeController(new ThemeController(m_prefs.get(), this))
    , m_shell(new ShellController(*m_repositories, *m_session, this))
    , m_splashGate(new SplashGate(this))
    , m_demo(new DemoController(*m_repositories, *m_session, this))
    , m_peppolDemoData(new PeppolDemoData([demo = QPointer<DemoController>(m_demo)] { return demo && demo->active(); },
          [demo = QPointer<DemoController>(m_demo)](qint64 id, const QString& label) {
              // The guarded pointer turns a late call into a no-op once the demo controller has
              // been destroyed.
              if (demo)
                  demo->trackCreated(DemoCreated { DemoCreated::Kind::document, id, label });
          },
          this))
    , m_router(new AppRouter(*m_session, *m_splashGate, this))
    , m_saveDialog(options.saveDialog ? std::move(options.saveDialog) : std::make_unique<ZvSaveDialog>())
    , m_openDialog(options.openDialog ? std::move(options.openDialog) : std::make_unique<ZvOpenDialog>())
    , m_pageContext(new PageContext({ .session = *m_session,
                                        .repositories = *m_repositories,
                                        .prefs = *m_prefs,
                                        .urlOpener = *m_urlOpener,
                                        .overlays = *ZvOverlays::instance(),
                                        .toasts = *ZvToasts::instance(),
                                        .i18n = *ZvI18n::instance(),
                                        .navigate =
                                            [router = QPointer<AppRouter>(m_router)](const QString& location) {
                                                if (router)
                                                    router->go(location);
                                            },
                                        .saveDialog = m_saveDialog.get(),
                                        .openDialog = m_openDialog.get() },
          this))
{
    // The hooks are made from the page context, and the context's navigate callback needs the
    // router. The router is therefore built first and given its hooks here.
    m_router->setShellHooks(PageRegistry::application().shellHooksFor(*m_pageContext, m_demo));
    // A write sent on a press: the presses right after it start nothing (the kit's one press, one action).
    m_client->setWriteObserver(&ZvPressGate::actionStarted);
    m_demo->registerHandle(u"peppol.demoData"_s, m_peppolDemoData);
    // The demo controller is built before the router, so it gets it here; without one its
    // navigate() does nothing and its location() is empty.
    m_demo->setRouter(m_router);
    m_shell->setPrefs(m_prefs.get());
    m_shell->setServices({ m_urlOpener.get(), m_router, m_demo, m_themeController, m_pageContext });
    if (!s_instance)
        s_instance = this;
    // Media paths from the backend are loaded as given.
    ZvMedia::setResolver(&resolveMediaUrl);
    ImageUrls::setResolver(&resolveMediaUrl);
    // Theme and translations are process-wide singletons. Each instance built points them at its
    // own controller and preferences, registered or not, and the destructor sets both back to
    // null.
    ZvTheme::instance()->attach(m_themeController);
    ZvI18n::instance()->setPrefs(m_prefs.get());
    // Links of the feature pages go through the application's router, replacing the current location.
    if (s_instance == this) {
        setOpsNavigator([router = QPointer<AppRouter>(m_router)](const QString& location) {
            if (router)
                router->go(location);
        });
        // A bare pointer to an object this instance owns, which is why the destructor takes it
        // back.
        setOpsUrlOpener(m_urlOpener.get());
    }
}

// QObject children are deleted by the base class, after the unique_ptr members are already gone.
// The children deleted by hand here therefore go while the members they were built on still exist.
// Deleting a child also removes it from its parent, so the base class does not free it again.
AppServices::~AppServices()
{
    // Pages hold the context and it holds the session: it goes first.
    delete m_pageContext;
    m_pageContext = nullptr;
    // Hooks are withdrawn by the instance that set them; destroying another one leaves them
    // working.
    if (s_instance == this) {
        s_instance = nullptr;
        setOpsNavigator({});
        setOpsUrlOpener(nullptr);
    }
    // The singletons outlive this object, so they let go of the controller and the preferences
    // first.
    ZvTheme::instance()->attach(nullptr);
    ZvI18n::instance()->setPrefs(nullptr);
    // Built on the session, the router has to go before it.
    delete m_router;
    m_router = nullptr;
    // The notification service holds the session and the notifier, which go before the children.
    delete m_notifications;
    m_notifications = nullptr;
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
    m_notifications->start();
    m_session->restore();
    m_shell->load();
    // If the session is still booting, the controller's reconcile() returns early and runs again
    // at the session's next change, so this need not wait for restore().
    m_demo->load(m_prefs.get());
    m_splashGate->start();
}

#include "moc_app_services.cpp"
