#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The password reset screen's state: the reset token of the link, the e-mail, the new password
 * twice, the error at the top of the form and the errors under the fields. A reset
 * the backend accepts ends in action("done"); the footer link in action("back"). It asks the
 * context's repositories.
 */
class AuthResetPasswordState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The reset token, sent as received (an empty one is left to the backend to refuse). */
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY confirmationChanged)
    /** The message at the top of the form; empty when there is none. */
    Q_PROPERTY(QString emailError READ emailError NOTIFY emailErrorChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY passwordErrorChanged)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY confirmationErrorChanged)

public:
    explicit AuthResetPasswordState(QObject* parent = nullptr);
    ~AuthResetPasswordState() override;

    [[nodiscard]] QString token() const { return m_token; }
    void setToken(const QString& token);
    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString& email);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString& password);
    [[nodiscard]] QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& confirmation);
    [[nodiscard]] QString emailError() const { return m_emailError; }
    [[nodiscard]] QString passwordError() const { return m_passwordError; }
    [[nodiscard]] QString confirmationError() const { return m_confirmationError; }

    /** Checks the fields and sends the reset; ignored while a request runs. */
    Q_INVOKABLE void submit();
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void tokenChanged();
    void emailChanged();
    void passwordChanged();
    void confirmationChanged();
    void emailErrorChanged();
    void passwordErrorChanged();
    void confirmationErrorChanged();
    /** Where the screen goes next: "done" after a reset, "back" from the footer link. */
    void action(const QString& name, const QVariant& data);

private:
    QCoro::Task<> doSubmit(QString token, QString email, QString password, QString confirmation);
    void setEmailError(const QString& error);
    void setPasswordError(const QString& error);
    void setConfirmationError(const QString& error);

    QString m_token;
    QString m_email;
    QString m_password;
    QString m_confirmation;
    QString m_emailError;
    QString m_passwordError;
    QString m_confirmationError;
};
