#pragma once

#include "app/services/service_holders.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "test_env.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

/**
 * A sign-in screen's state on a client, session and repositories of its own, pointed at the
 * stand-in or at any other address: the state is given the repositories, and the session when it
 * takes one; its `action` signals are recorded.
 */
template <class State> struct AuthStateFixture {
    FakeCredentialStore credentials;
    SecureStore store { &credentials };
    ApiClient client;
    AppSession session { client, store };
    Prefs prefs;
    Repositories repositories { client, prefs };
    RepositoriesHolder holder { repositories };
    std::unique_ptr<State> state = std::make_unique<State>();
    QSignalSpy actions { state.get(), &State::action };

    AuthStateFixture(
        QNetworkAccessManager* network, const QString& base, const QString& prefsPath, std::chrono::milliseconds timeLimit = std::chrono::milliseconds(1500))
        : client(network, base)
        , prefs(prefsPath)
    {
        client.setTimeLimits({ timeLimit, timeLimit, timeLimit });
        state->setRepositories(&holder);
        if constexpr (requires(State & s, AppSession * a) { s.setSession(a); })
            state->setSession(&session);
    }

    /** Yes once the state is no longer busy, within the time. */
    bool settled(std::chrono::milliseconds within = std::chrono::milliseconds(6000))
    {
        return QTest::qWaitFor([this] { return !state->busy(); }, int(within.count()));
    }
};
