/*
 * Links the demo tour to the credits page through a QPointer, so direction() and setDirection()
 * test that the page state still exists before they use it.
 */
#include "credits_demo_handle.h"

#include "credits_page_state.h"

CreditsDemoHandle::CreditsDemoHandle(QObject* parent)
    : PageDemoHandle(handleId, parent)
{
}

void CreditsDemoHandle::setPageState(CreditsPageState* state)
{
    setInput(m_pageState, state);
}

QString CreditsDemoHandle::direction() const
{
    return m_pageState ? m_pageState->direction() : QString();
}

void CreditsDemoHandle::setDirection(const QString& direction)
{
    if (m_pageState)
        m_pageState->demoSetDirection(direction);
}

#include "moc_credits_demo_handle.cpp"
