/*
 * Keeps a page handle's entry with the demo controller in step: construction fixes the id, a
 * changed input registers again, and destruction clears the entry.
 */
#include "page_demo_handle.h"

#include "demo_controller.h"

PageDemoHandle::PageDemoHandle(QLatin1StringView id, QObject* parent)
    : QObject(parent)
    , m_registration(id)
{
}

PageDemoHandle::~PageDemoHandle()
{
    m_registration.clear();
}

QObject* PageDemoHandle::controller() const
{
    return m_controller.data();
}

void PageDemoHandle::setController(QObject* controller)
{
    // An object of another type casts to null, which clears the controller.
    setInput(m_controller, qobject_cast<DemoController*>(controller));
}

void PageDemoHandle::reregister()
{
    m_registration.update(this, m_controller, ready());
}

#include "moc_page_demo_handle.cpp"
