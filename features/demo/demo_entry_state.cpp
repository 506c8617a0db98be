/*
 * Derives the demo page's gate from the controller and the session, and starts the automatic entry
 * at most once. Changes of either source are relayed as `changed`, on which the bindings re-read
 * the gate. The controller's error is copied to the page before that signal goes out.
 */
#include "demo_entry_state.h"

DemoEntryState::DemoEntryState(QObject* parent)
    : PageState(parent)
{
}

void DemoEntryState::contextReady()
{
    // Dropping the previous connection keeps a repeated call from relaying each change twice.
    disconnect(m_sessionConnection);
    m_sessionConnection = connect(session(), &AppSession::changed, this, &DemoEntryState::changed);
    Q_EMIT changed();
}

void DemoEntryState::setController(DemoController* controller)
{
    if (m_controller == controller)
        return;
    disconnect(m_controllerConnection);
    m_controller = controller;
    if (controller) {
        m_controllerConnection = connect(controller, &DemoController::changed, this, [this] {
            followControllerError();
            Q_EMIT changed();
        });
    }
    followControllerError();
    Q_EMIT controllerChanged();
    Q_EMIT changed();
}

void DemoEntryState::followControllerError()
{
    const QString message = m_controller ? m_controller->error() : QString();
    setError(message.isEmpty() ? std::nullopt : std::optional<QString>(message));
}

// The order of the tests decides: an entry under way shows as preparing even for the demo account,
// and being signed out counts as preparing only while there is no error.
DemoEntryState::Gate DemoEntryState::gate() const
{
    if (!m_controller)
        return Gate::Preparing;
    if (m_controller->isDemoAccountSignedIn() && m_controller->active() && !m_controller->entering())
        return Gate::Ready;
    if (m_controller->entering() || (signedOut() && m_controller->error().isEmpty()))
        return Gate::Preparing;
    if (m_controller->signedInElsewhere())
        return Gate::Asking;
    return Gate::Unavailable;
}

void DemoEntryState::maybeAutoEnter()
{
    if (m_autoEntered || !m_controller || !session() || m_controller->entering() || !m_controller->error().isEmpty())
        return;
    if (session()->state() == SessionState::booting)
        return;
    if (!signedOut() && !(m_controller->isDemoAccountSignedIn() && !m_controller->active()))
        return;
    // Set only once every condition holds, so earlier calls, for instance during booting, can be
    // repeated. A failed entry leaves it set; `enter` remains for another try.
    m_autoEntered = true;
    m_controller->enterDemo();
}

void DemoEntryState::enter()
{
    if (m_controller)
        m_controller->enterDemo();
}

#include "moc_demo_entry_state.cpp"
