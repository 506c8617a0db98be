#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The forgotten-password screen's state: the typed e-mail, the busy flag, the confirmation once the
 * backend has sent the link and the error under the e-mail field. Its two links end in
 * action("login") and action("register"). It asks the context's repositories.
 */
class AuthForgotPasswordState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /** The confirmation of a sent link; empty when there is none. */
    Q_PROPERTY(QString successMessage READ successMessage NOTIFY successMessageChanged)
    /** The error under the e-mail field; empty when there is none. */

public:
    explicit AuthForgotPasswordState(QObject* parent = nullptr);

    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString& email);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString successMessage() const { return m_successMessage; }

    /** Asks the backend to e-mail a reset link to the typed address; ignored while a request runs. */
    Q_INVOKABLE void submit();
    Q_INVOKABLE void goLogin();
    Q_INVOKABLE void goRegister();

Q_SIGNALS:
    void emailChanged();
    void busyChanged();
    void successMessageChanged();
    /** Where the screen goes next: "login" or "register". */
    void action(const QString& name, const QVariant& data);

private:
    QCoro::Task<> doSubmit(QString email);
    void setBusy(bool busy);
    void setSuccessMessage(const QString& message);

    QString m_email;
    bool m_busy = false;
    QString m_successMessage;
};
