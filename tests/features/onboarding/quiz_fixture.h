#pragma once

#include "features/onboarding/quiz_controller.h"
#include "signed_out_page_context.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

/** A questionnaire controller on a signed-out page context of its own, pointed at the stand-in or at any other address. */
struct QuizFixture : SignedOutPageContext {
    std::unique_ptr<QuizController> quiz = std::make_unique<QuizController>();

    /** Sets the inputs, then gives the context: the reference lists start loading. */
    QuizFixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath, const std::function<void(QuizController&)>& inputs = {})
        : SignedOutPageContext(network, base, prefsPath)
    {
        if (inputs)
            inputs(*quiz);
        quiz->setContext(&context);
    }

    /** Waits for the reference lists. */
    bool loaded()
    {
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
