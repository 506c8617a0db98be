#pragma once

#include "test_page_context.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

/**
 * A page's state (State: a PageState kind) on the page context of a signed-in stand-in session (`context`, with its
 * recorded `locations` and its answered dialogs). The state has no context until `open` gives it one, so a test sets
 * the state's inputs first, as a page binds them; `open` then starts the first load and waits for its end.
 */
template <class State> struct PageFixture : TestPageContext {
    std::unique_ptr<State> state = std::make_unique<State>();

    using TestPageContext::TestPageContext;

    /** Runs an action and waits for the state's `signal` (raised during the action or within the limit). */
    template <typename Signal> bool settle(Signal signal, const std::function<void()>& action, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        QSignalSpy done(state.get(), signal);
        action();
        return done.count() > 0 || done.wait(int(limit.count()));
    }
    /** Gives the state its context and waits for `signal` (the end of its first load). */
    template <typename Signal> bool openUntil(Signal signal, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        return settle(
            signal, [this] { state->setContext(&context); }, limit);
    }
    /** Gives the state its context and waits for its `loaded`. */
    bool open(std::chrono::milliseconds limit = std::chrono::seconds(10)) { return openUntil(&State::loaded, limit); }
    /** Gives the state its context and waits until its first load no longer shows (`loading` false). */
    bool openUntilLoaded(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        state->setContext(&context);
        return waitUntilLoaded(limit);
    }
    /** Waits until the state's load under way no longer shows (`loading` false). */
    bool waitUntilLoaded(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        return QTest::qWaitFor([this] { return !state->loading(); }, int(limit.count()));
    }
};
