#pragma once

#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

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

    /** The client keeps its own time limits unless one is given. */
    SignedOutPageContext(QNetworkAccessManager* network, const QString& base, const QString& prefsPath, std::optional<std::chrono::milliseconds> timeLimit)
        : client(network, base)
        , prefs(prefsPath)
    {
        if (timeLimit)
            client.setTimeLimits({ *timeLimit, *timeLimit, *timeLimit });
    }
    SignedOutPageContext(const SignedOutPageContext&) = delete;
    SignedOutPageContext& operator=(const SignedOutPageContext&) = delete;
};
