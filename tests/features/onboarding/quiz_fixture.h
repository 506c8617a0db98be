#pragma once

#include "app/services/service_holders.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "features/onboarding/quiz_controller.h"
#include "test_env.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <chrono>
#include <memory>

/** A questionnaire controller on a client, session and repositories of its own, pointed at the stand-in or at any other address. */
struct QuizFixture {
    FakeCredentialStore credentials;
    SecureStore store { &credentials };
    ApiClient client;
    AppSession session { client, store };
    Prefs prefs;
    Repositories repositories { client, prefs };
    RepositoriesHolder holder { repositories };
    std::unique_ptr<QuizController> quiz = std::make_unique<QuizController>();

    QuizFixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
        : client(network, base)
        , prefs(prefsPath)
    {
        const std::chrono::milliseconds limit(4000);
        client.setTimeLimits({ limit, limit, limit });
        quiz->setRepositories(&holder);
        quiz->setSession(&session);
    }

    /** Loads the reference lists and waits for them. */
    bool loaded()
    {
        quiz->loadReferenceData();
        return QTest::qWaitFor([this] { return quiz->referenceLoaded(); }, 8000);
    }

    /** Moves forward until the step is reached; false when it is skipped or never reached. */
    bool goTo(const QString& step)
    {
        for (int i = 0; i < QuizController::kSteps.size() && quiz->step() != step; ++i)
            quiz->goNext();
        return quiz->step() == step;
    }
};
