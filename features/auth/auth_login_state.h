#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The sign-in screen's state: the typed credentials, remember-me with the remembered e-mail,
 * the busy flag and the message under the header. A sign-in attempt ends in action("success"),
 * action("twoFactor", {email, password}) when the backend asks for a second factor, or a message.
 * It signs in with the context's session and remembers the e-mail in the context's preferences.
 */
class AuthLoginState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    /** The preference key of the remembered e-mail. */
    static constexpr QLatin1StringView rememberedEmailKey { "rememberedEmail" };

    explicit AuthLoginState(QObject* parent = nullptr);
    ~AuthLoginState() override;

    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString& email);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString& password);
    [[nodiscard]] bool rememberMe() const { return m_rememberMe; }
    void setRememberMe(bool rememberMe);
    [[nodiscard]] bool busy() const { return m_busy; }
    /** The message under the header; empty when there is none. */
    [[nodiscard]] QString message() const { return m_message; }

    /**
     * Puts the remembered e-mail into the e-mail field and ticks remember-me, unless nothing is
     * remembered or the user has typed an e-mail already. Done once when the context arrives.
     */
    void restoreRemembered();

    /** Signs in with the typed credentials; ignored while an attempt runs. */
    Q_INVOKABLE void submit();
    Q_INVOKABLE void goRegister();
    Q_INVOKABLE void goForgot();

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    void rememberMeChanged();
    void busyChanged();
    void messageChanged();
    /** Where the screen goes next: "success", "register", "forgotPassword" or "twoFactor" (data {email, password}). */
    void action(const QString& name, const QVariant& data);

protected:
    void contextReady() override;

private:
    QCoro::Task<> doSubmit(QString email, QString password);
    void setBusy(bool busy);
    void setMessage(const QString& message);
    void storeRemembered(const QString& email);

    QString m_email;
    QString m_password;
    bool m_rememberMe = true;
    bool m_busy = false;
    QString m_message;
};
