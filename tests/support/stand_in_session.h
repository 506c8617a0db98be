#pragma once

#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "demo_data.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>

#include <chrono>

/** What a `StandInSession` may do otherwise than by default. */
struct StandInSessionOptions {
    /** The client's time limits (connecting, answering, reading); a test that means a time-out shortens them itself. */
    std::chrono::milliseconds timeLimit = TestLimits::generous;
    /** The stand-in user whose token the session holds. */
    qint64 userId = 1;
    /** The user record the session adopts with the token; empty: the user's id and e-mail address. */
    QJsonObject user;
    /** Where the client sends its requests; empty: the stand-in. */
    QString apiBaseUrl;
};

/**
 * A session signed in on the stand-in backend as one of its users (the everyday user by default), on that user's
 * first shop, with the repositories over it and preferences in the given file. A page state's test fixture derives
 * from it and hands `repositories` and `session` to its state; the members are built before the fixture's own.
 */
struct StandInSession {
    QNetworkAccessManager network;
    ApiClient client;
    FakeCredentialStore credentials;
    SecureStore store { &credentials };
    AppSession session { client, store };
    Prefs prefs;
    Repositories repositories { client, prefs };

    StandInSession(StandInBackend& backend, const QString& prefsPath, const StandInSessionOptions& options)
        : client(&network, options.apiBaseUrl.isEmpty() ? backend.apiBaseUrl() : options.apiBaseUrl)
        , prefs(prefsPath)
    {
        client.setTimeLimits(TestLimits::all(options.timeLimit));
        QJsonObject user = options.user;
        if (user.isEmpty()) {
            const QString email = options.userId == 1 ? DemoData::userEmail() : QStringLiteral("user%1@orvantis.test").arg(options.userId);
            user = QJsonObject { { QStringLiteral("id"), options.userId }, { QStringLiteral("email"), email } };
        }
        await(session.adoptToken(backend.issueToken(options.userId), user));
    }
    StandInSession(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds timeLimit = TestLimits::generous, qint64 userId = 1)
        : StandInSession(backend, prefsPath, StandInSessionOptions { .timeLimit = timeLimit, .userId = userId })
    {
    }
    StandInSession(const StandInSession&) = delete;
    StandInSession& operator=(const StandInSession&) = delete;
};
