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

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>

#include <chrono>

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

    StandInSession(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds timeLimit = std::chrono::milliseconds(3000), qint64 userId = 1)
        : client(&network, backend.apiBaseUrl())
        , prefs(prefsPath)
    {
        client.setTimeLimits({ timeLimit, timeLimit, timeLimit });
        const QString email = userId == 1 ? DemoData::userEmail() : QStringLiteral("user%1@orvantis.test").arg(userId);
        await(session.adoptToken(backend.issueToken(userId), QJsonObject { { QStringLiteral("id"), userId }, { QStringLiteral("email"), email } }));
    }
    StandInSession(const StandInSession&) = delete;
    StandInSession& operator=(const StandInSession&) = delete;
};
