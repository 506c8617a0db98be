#pragma once

#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "test_env.h"
#include "test_page_context.h"
#include "time_limits.h"

#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>

#include <chrono>

/**
 * A signed-out page's context (the sign-in and sign-up screens'): a client, a session that holds no token and
 * repositories of its own, pointed at the stand-in or at any other address, with a recording opener; navigation
 * through `go` is recorded in `locations`. The kit's overlays and toasts are the process's.
 */
struct SignedOutPageContext {
    FakeCredentialStore credentials;
    SecureStore store { &credentials };
    ApiClient client;
    AppSession session { client, store };
    Prefs prefs;
    Repositories repositories { client, prefs };
    RecordingUrlOpener opener;
    QStringList locations;
    PageContext context { testPageServices(session, repositories, prefs, opener, locations) };

    /** The client's three time limits are `timeLimit`; a test that means a time-out shortens them itself. */
    SignedOutPageContext(
        QNetworkAccessManager* network, const QString& base, const QString& prefsPath, std::chrono::milliseconds timeLimit = TestLimits::generous)
        : client(network, base)
        , prefs(prefsPath)
    {
        client.setTimeLimits(TestLimits::all(timeLimit));
    }
    SignedOutPageContext(const SignedOutPageContext&) = delete;
    SignedOutPageContext& operator=(const SignedOutPageContext&) = delete;
};
