/*
 * Moves one page handle between demo controllers under a fixed id, dropping the old registration
 * before making a new one.
 */
#include "demo_handle_registration.h"

#include "demo_controller.h"

void DemoHandleRegistration::update(QObject* handle, DemoController* controller, bool ready)
{
    if (ready && m_registeredWith && m_registeredWith == controller && m_handle == handle)
        return;
    clear();
    if (ready && controller && handle) {
        controller->registerHandle(m_id, handle);
        m_registeredWith = controller;
        m_handle = handle;
    }
}

void DemoHandleRegistration::clear()
{
    // The weak controller pointer is null once that controller is destroyed, so nothing is
    // unregistered then.
    if (m_registeredWith && m_handle)
        m_registeredWith->unregisterHandle(m_id, m_handle);
    m_registeredWith = nullptr;
    m_handle = nullptr;
}
