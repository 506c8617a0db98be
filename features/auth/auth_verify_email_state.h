#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <optional>

/**
 * The account activation screen's state: a code sent by SMS to the mobile number typed here
 * (in the country chosen beside it), its check, and the wait before a new code can be asked.
 * The e-mail link and the profile live on the web front end, opened with the context's opener.
 * Ends in action("verified") one second after the account was verified, or action("back") after
 * signing out of the context's session.
 */
class AuthVerifyEmailState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    /** The country of a number typed without its international prefix (two letters). */
    Q_PROPERTY(QString countryCode READ countryCode WRITE setCountryCode NOTIFY countryCodeChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    /** A code was sent: the code step is shown. */
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY codeSentChanged)
    Q_PROPERTY(bool verifying READ verifying NOTIFY verifyingChanged)
    /** The code boxes show a refused code. */
    Q_PROPERTY(bool codeError READ codeError NOTIFY codeErrorChanged)
    /** The code boxes show an accepted code. */
    Q_PROPERTY(bool codeAccepted READ codeAccepted NOTIFY codeAcceptedChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString infoMessage READ infoMessage NOTIFY infoMessageChanged)
    /** Seconds before a new code can be asked; 0 when it can. */
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)

public:
    static constexpr int codeLength = 6;
    /** The wait after a sent code before another can be asked. */
    static constexpr int resendWaitSeconds = 60;

    explicit AuthVerifyEmailState(QObject* parent = nullptr);
    ~AuthVerifyEmailState() override;

    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString& phone);
    [[nodiscard]] QString countryCode() const { return m_countryCode; }
    void setCountryCode(const QString& countryCode);
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] bool codeSent() const { return m_codeSent; }
    [[nodiscard]] bool verifying() const { return m_verifying; }
    [[nodiscard]] bool codeError() const { return m_codeError; }
    [[nodiscard]] bool codeAccepted() const { return m_codeAccepted; }
    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString& code);
    [[nodiscard]] QString infoMessage() const { return m_infoMessage; }
    [[nodiscard]] int secondsLeft() const { return m_secondsLeft; }

    /** The number to send: the typed text trimmed, in international form for the chosen country; none when blank. */
    [[nodiscard]] std::optional<QString> phoneToUse() const;
    /** The delays of the countdown's tick, of the refused look and of the way on; tests shorten them. */
    void setDelays(std::chrono::milliseconds tick, std::chrono::milliseconds refusedLook, std::chrono::milliseconds verifiedPause);

    /** Takes the country of the signed-in user's account, when the session knows it, for the number. */
    Q_INVOKABLE void load();
    /** Asks the backend to send a code by SMS to the number. */
    Q_INVOKABLE void sendSms();
    /** Checks the six-digit code; ignored while a check runs or with fewer digits. */
    Q_INVOKABLE void verify();
    /** Says the e-mail link is asked on the web, and opens its page there. */
    Q_INVOKABLE void resendEmail();
    /** Opens the profile on the web. */
    Q_INVOKABLE void editProfile();
    /** Ends the session (also when the backend cannot be reached), then goes back. */
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void phoneChanged();
    void countryCodeChanged();
    void sendingChanged();
    void codeSentChanged();
    void verifyingChanged();
    void codeErrorChanged();
    void codeAcceptedChanged();
    void codeChanged();
    void infoMessageChanged();
    void secondsLeftChanged();
    /** The screen should empty its code boxes. */
    void clearDigits();
    /** "verified" or "back". */
    void action(const QString& name, const QVariant& data);

protected:
    /** The account's country, for reading the typed numbers. */
    void contextReady() override;

private:
    QCoro::Task<> doLoad(qint64 countryId);
    QCoro::Task<> doSendSms(QString phone);
    QCoro::Task<> doVerify(std::optional<QString> phone, QString code);
    QCoro::Task<> doLogout();
    void startCountdown(int seconds);
    void tick();
    void fail(const QString& message);
    void setSending(bool value);
    void setCodeSent(bool value);
    void setVerifying(bool value);
    void setCodeError(bool value);
    void setCodeAccepted(bool value);
    void setInfoMessage(const QString& value);
    void setSecondsLeft(int value);
    void openWebPath(const QString& path) const;

    QString m_phone;
    QString m_countryCode = QStringLiteral("BE");
    bool m_sending = false;
    bool m_codeSent = false;
    bool m_verifying = false;
    bool m_codeError = false;
    bool m_codeAccepted = false;
    QString m_code;
    QString m_infoMessage;
    int m_secondsLeft = resendWaitSeconds;
    QTimer m_countdown;
    QTimer m_refusedLook;
    QTimer m_verifiedPause;
};
