#pragma once

#include "app/pages/page_context.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "test_env.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

/**
 * A signed-out page's context on a client, a session and repositories of its own, pointed at the
 * stand-in or at any other address, with a recording opener; its navigation is recorded in `locations`.
 */
struct AuthPageFixture {
    FakeCredentialStore credentials;
    SecureStore store { &credentials };
    ApiClient client;
    AppSession session { client, store };
    Prefs prefs;
    Repositories repositories { client, prefs };
    RecordingUrlOpener opener;
    QStringList locations;
    PageContext context { PageContext::Services { .session = session,
        .repositories = repositories,
        .prefs = prefs,
        .urlOpener = opener,
        .overlays = *ZvOverlays::instance(),
        .toasts = *ZvToasts::instance(),
        .i18n = *ZvI18n::instance(),
        .navigate = [this](const QString& location) { locations.append(location); } } };

    /** The client keeps its own time limits unless one is given. */
    AuthPageFixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath, std::optional<std::chrono::milliseconds> timeLimit)
        : client(network, base)
        , prefs(prefsPath)
    {
        if (timeLimit)
            client.setTimeLimits({ *timeLimit, *timeLimit, *timeLimit });
    }
    AuthPageFixture(const AuthPageFixture&) = delete;
    AuthPageFixture& operator=(const AuthPageFixture&) = delete;
};

/** A sign-in screen's state on an AuthPageFixture's context; its `action` signals are recorded. */
template <class State> struct AuthStateFixture : AuthPageFixture {
    std::unique_ptr<State> state = std::make_unique<State>();
    QSignalSpy actions { state.get(), &State::action };

    AuthStateFixture(
        QNetworkAccessManager* network, const QString& base, const QString& prefsPath, std::chrono::milliseconds timeLimit = std::chrono::milliseconds(1500))
        : AuthPageFixture(network, base, prefsPath, timeLimit)
    {
        state->setContext(&context);
    }

    /** Yes once the state is no longer busy, within the time. */
    bool settled(std::chrono::milliseconds within = std::chrono::milliseconds(6000))
    {
        return QTest::qWaitFor([this] { return !state->busy(); }, int(within.count()));
    }
};
