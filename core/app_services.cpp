#include "core/app_services.h"

#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/credential_store.h"
#include "core/platform/prefs.h"
#include "core/platform/url_opener.h"
#include "core/secure_store.h"

#include <QNetworkAccessManager>

using namespace Qt::StringLiterals;

namespace {
AppServices* s_instance = nullptr;
}

AppServices::AppServices(AppServicesOptions options, QObject* parent)
    : QObject(parent)
    , m_credentialStore(options.credentialStore ? std::move(options.credentialStore) : std::make_unique<KeychainCredentialStore>(u"Orvantis"_s))
    , m_urlOpener(options.urlOpener ? std::move(options.urlOpener) : std::make_unique<DesktopUrlOpener>())
    , m_prefs(options.prefs ? std::move(options.prefs) : std::make_unique<Prefs>())
    , m_network(new QNetworkAccessManager(this))
    , m_client(std::make_unique<ApiClient>(m_network, options.apiBaseUrl.isEmpty() ? QStringLiteral(ORVANTIS_API_BASE_URL) : options.apiBaseUrl))
    , m_secureStore(std::make_unique<SecureStore>(m_credentialStore.get()))
    , m_session(new AppSession(*m_client, *m_secureStore, this))
{
    if (!s_instance)
        s_instance = this;
}

AppServices::~AppServices()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete m_session;
    m_session = nullptr;
}

AppServices* AppServices::instance()
{
    return s_instance;
}

void AppServices::start()
{
    // Started, not awaited: the session turns signed in or out when "/me" answers.
    m_session->restore();
}
