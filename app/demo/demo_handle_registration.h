#pragma once

#include <QLatin1StringView>
#include <QPointer>
#include <QString>

class DemoController;
class QObject;

/**
 * Keeps a page's tour handle registered with the demo controller under its id while the handle is ready (its page's
 * state is set), and only with the latest controller: each change of either calls `update`, the handle's destructor
 * calls `clear`.
 */
class DemoHandleRegistration {
public:
    explicit DemoHandleRegistration(QLatin1StringView id)
        : m_id(id)
    {
    }
    DemoHandleRegistration(const DemoHandleRegistration&) = delete;
    DemoHandleRegistration& operator=(const DemoHandleRegistration&) = delete;

    /** Registers `handle` with `controller` when ready, after leaving the controller it was registered with if another. */
    void update(QObject* handle, DemoController* controller, bool ready);
    void clear();

private:
    QString m_id;
    QObject* m_handle = nullptr;
    QPointer<DemoController> m_registeredWith;
};
