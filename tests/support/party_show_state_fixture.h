#pragma once

#include "features/customers/shared/party_show/party_show_state.h"
#include "page_fixture.h"
#include "test_page_context.h"

#include <QSignalSpy>
#include <QString>

#include <memory>

/**
 * A party page's state (a customer's, a supplier's) on the stand-in, signed in as the everyday user on their first
 * shop, on a test page context (whose `locations` record where the page went), for the party of the given id; `open`
 * starts the first load and waits for it.
 */
template <typename State, void (State::*SetId)(qint64)> struct PartyShowStateFixture : PageFixture<State> {
    using PageFixture<State>::state;

    PartyShowStateFixture(StandInBackend& backend, const QString& prefsPath, qint64 id)
        : PageFixture<State>(backend, prefsPath)
    {
        state->setContext(&this->context);
        (state.get()->*SetId)(id);
    }
    /** Starts the state and waits until its first load has ended; false when it did not. */
    bool open()
    {
        return this->settle(
            &PartyShowState::loaded, [this] { state->start(); }, std::chrono::seconds(5));
    }
};
