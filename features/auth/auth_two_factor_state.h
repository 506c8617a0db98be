#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The second step of a two-factor sign-in: the six-digit code of the authenticator application
 * or, in recovery mode, an emergency recovery code, sent with the credentials of the first step.
 * Holds the e-mail and the password in memory only and wipes the password when it goes or once
 * signed in. Ends in action("success") once the context's session is established, or action("back").
 */
class AuthTwoFactorState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    /** false: the authenticator code; true: a recovery code. */
    Q_PROPERTY(bool recoveryMode READ recoveryMode NOTIFY recoveryModeChanged)
    /** The digits the code boxes report. */
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    /** The recovery field's text, as typed. */
    Q_PROPERTY(QString recoveryCode READ recoveryCode WRITE setRecoveryCode NOTIFY recoveryCodeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /** The message under the input; empty when there is none. */
    /** Six digits in code mode, a non-empty recovery text in recovery mode. */
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    /** The length of an authenticator code. */
    static constexpr int codeLength = 6;

    explicit AuthTwoFactorState(QObject* parent = nullptr);
    ~AuthTwoFactorState() override;

    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString& email);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString& password);
    [[nodiscard]] bool recoveryMode() const { return m_recoveryMode; }
    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString& code);
    [[nodiscard]] QString recoveryCode() const { return m_recoveryCode; }
    void setRecoveryCode(const QString& recoveryCode);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool canSubmit() const;

    /** Sends the answer with the credentials; ignored while busy or without a complete answer. */
    Q_INVOKABLE void submit();
    /** Switches between the two kinds of code, clears the message and the digits typed so far. */
    Q_INVOKABLE void switchMode();
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    void recoveryModeChanged();
    void codeChanged();
    void recoveryCodeChanged();
    void busyChanged();
    void canSubmitChanged();
    /** The screen should empty its code boxes (after a refused code). */
    void clearDigits();
    /** "success" or "back". */
    void action(const QString& name, const QVariant& data);

private:
    QCoro::Task<> doSubmit(QString email, QString password, QString answer, bool recovery);
    void setBusy(bool busy);
    void refuse(const QString& message);
    void wipePassword();

    QString m_email;
    QString m_password;
    bool m_recoveryMode = false;
    QString m_code;
    QString m_recoveryCode;
    bool m_busy = false;
    bool m_canSubmit = false;
};
