#pragma once

#include "app/demo/demo_controller.h"
#include "app/pages/page_state.h"
#include "core/app_session.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * The logic of the demo entry page over the demo controller: which gate card shows, and the
 * automatic entry, started once per page when nobody is signed in (or the demo account is, with
 * demo mode off); another account stays until the user chooses. The session is the context's;
 * the controller is an input, bound in QML to the application's.
 */
class DemoEntryState : public PageState {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Gate { Preparing, Asking, Unavailable, Ready };
    Q_ENUM(Gate)

private:
    Q_PROPERTY(DemoController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(Gate gate READ gate NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)

public:
    explicit DemoEntryState(QObject* parent = nullptr);

    [[nodiscard]] DemoController* controller() const { return m_controller; }
    void setController(DemoController* controller);
    [[nodiscard]] Gate gate() const;
    [[nodiscard]] QString displayName() const { return session() ? session()->displayName() : QString(); }

    /** Enters the demo once for this page when the situation allows it. */
    Q_INVOKABLE void maybeAutoEnter();
    /** The controller's entry (signs another account out first); not awaited. */
    Q_INVOKABLE void enter();

Q_SIGNALS:
    void controllerChanged();
    void changed();

private:
    /** Follows the context's session. */
    void contextReady() override;
    /** The page's error is the controller's entry error. */
    void followControllerError();
    [[nodiscard]] bool signedOut() const { return !session() || session()->state() == SessionState::signedOut; }

    QPointer<DemoController> m_controller;
    QMetaObject::Connection m_sessionConnection;
    QMetaObject::Connection m_controllerConnection;
    bool m_autoEntered = false;
};
