#pragma once

#include "signed_out_page_context.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

/** A sign-in screen's state on a signed-out page context of its own; its `action` signals are recorded. */
template <class State> struct AuthStateFixture : SignedOutPageContext {
    std::unique_ptr<State> state = std::make_unique<State>();
    QSignalSpy actions { state.get(), &State::action };

    AuthStateFixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath, std::chrono::milliseconds timeLimit = TestLimits::generous)
        : SignedOutPageContext(network, base, prefsPath, timeLimit)
    {
        state->setContext(&context);
    }

    /** Yes once the state is no longer busy (its write no longer in flight), within the time. */
    bool settled(std::chrono::milliseconds within = std::chrono::milliseconds(6000))
    {
        return QTest::qWaitFor(
            [this] {
                if constexpr (requires { state->busy(); })
                    return !state->busy();
                else
                    return !state->acting();
            },
            int(within.count()));
    }
};
