#pragma once

#include "core/app_session.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <qcorotask.h>

/**
 * The logic of the demo entry page: signs the demo account in when nobody is signed in, asks
 * first when another account is, keeps the failure with a retry, and is ready once the demo
 * account is signed in. The session is an input, bound in QML to the application's.
 */
class DemoEntryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Gate { Preparing, Asking, Unavailable, Ready };
    Q_ENUM(Gate)

private:
    Q_PROPERTY(AppSession* session READ session WRITE setSession NOTIFY sessionChanged)
    /** The tour a link asked for; empty: none. Kept until the launcher takes it. */
    Q_PROPERTY(QString pendingTourId READ pendingTourId WRITE setPendingTourId NOTIFY changed)
    Q_PROPERTY(Gate gate READ gate NOTIFY changed)
    Q_PROPERTY(bool entering READ entering NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString demoEmail READ demoEmail CONSTANT)

public:
    explicit DemoEntryState(QObject* parent = nullptr);

    [[nodiscard]] AppSession* session() const { return m_session; }
    void setSession(AppSession* session);
    [[nodiscard]] QString pendingTourId() const { return m_pendingTourId; }
    void setPendingTourId(const QString& id);
    [[nodiscard]] Gate gate() const;
    [[nodiscard]] bool entering() const { return m_entering; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString demoEmail() const { return m_email; }

    /** Whether the signed-in user is the demo account. */
    [[nodiscard]] bool isDemoAccount() const;
    /** Whether another account than the demo account is signed in. */
    [[nodiscard]] bool signedInElsewhere() const;

    /** Replaces the build's demo credentials for this state (tests). */
    void setCredentials(QString email, QString password);
    /** Replaces the build's demo password for the states created from now on; none: the build's (tests). */
    static void overridePassword(std::optional<QString> password);

    /** Starts the demo once when nobody is signed in; another account stays until the user chooses. */
    Q_INVOKABLE void maybeAutoEnter();
    /** Signs another account out if needed and the demo account in; not awaited. */
    Q_INVOKABLE void enter();
    /** Hands the pending tour over once: answers it and forgets it. */
    Q_INVOKABLE QString takePendingTourId();

Q_SIGNALS:
    void sessionChanged();
    void changed();

private:
    QCoro::Task<> run();

    QPointer<AppSession> m_session;
    QMetaObject::Connection m_sessionConnection;
    QString m_email;
    QString m_password;
    QString m_pendingTourId;
    QString m_error;
    bool m_entering = false;
    bool m_autoEntered = false;
};
