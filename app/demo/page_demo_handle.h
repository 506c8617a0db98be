#pragma once

#include "demo_handle_registration.h"

#include <QLatin1StringView>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class DemoController;

/**
 * A tour handle that a page creates next to the object its tours drive (a page's state, a layout controller): it is
 * registered with the demo controller under its id once both are set, and leaves it when it goes or either changes.
 * A kind declares the driven object's property (NOTIFY inputsChanged), stores it through `setInput` and says in
 * `ready` whether it has it.
 */
class PageDemoHandle : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's tour handle is one of its kinds.")
    Q_INTERFACES(QQmlParserStatus)
    /** The demo controller (AppServices.demo); none: nothing is registered. */
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY inputsChanged)

public:
    ~PageDemoHandle() override;

    [[nodiscard]] QObject* controller() const;
    void setController(QObject* controller);

    void classBegin() override { }
    void componentComplete() override { reregister(); }

Q_SIGNALS:
    void inputsChanged();

protected:
    PageDemoHandle(QLatin1StringView id, QObject* parent);

    /** Whether the handle has the object its tours drive. */
    [[nodiscard]] virtual bool ready() const = 0;
    /** Replaces one of the handle's inputs: registers again and raises inputsChanged when it changed. */
    template <class T> void setInput(QPointer<T>& member, T* value)
    {
        if (member == value)
            return;
        member = value;
        reregister();
        Q_EMIT inputsChanged();
    }

private:
    void reregister();

    QPointer<DemoController> m_controller;
    DemoHandleRegistration m_registration;
};
