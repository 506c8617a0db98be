#pragma once

#include "features/customers/shared/party_show/party_show_state.h"
#include "test_page_context.h"

#include <QSignalSpy>
#include <QString>

#include <memory>

/**
 * A party page's state (a customer's, a supplier's) on the stand-in, signed in as the everyday user on their first
 * shop, on a test page context (whose `locations` record where the page went), for the party of the given id; `open`
 * starts the first load and waits for it.
 */
template <typename State, void (State::*SetId)(qint64)> struct PartyShowStateFixture : TestPageContext {
    std::unique_ptr<State> state = std::make_unique<State>();

    PartyShowStateFixture(StandInBackend& backend, const QString& prefsPath, qint64 id)
        : TestPageContext(backend, prefsPath)
    {
        state->setContext(&context);
        (state.get()->*SetId)(id);
    }
    /** Starts the state and waits until its first load has ended; false when it did not. */
    bool open()
    {
        QSignalSpy loaded(state.get(), &PartyShowState::loaded);
        state->start();
        return loaded.wait(5000);
    }
};
