#pragma once

#include "app/pages/page_state.h"
#include "data/models/country.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/**
 * The sign-up screen's state: the typed fields, the countries offered with the chosen one, the
 * terms box, the checks made before sending, and the registration that opens the session. A
 * registration ends in action("success"); the footer link in action("back"). It registers through
 * the context's repositories and opens the context's session; its language is an input.
 */
class AuthRegisterState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY firstNameChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY lastNameChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY confirmationChanged)
    /** The terms box; ticking it clears the terms error. */
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY acceptedChanged)
    /** The countries offered: [{ id, name, code }]; Belgium alone while none were loaded. */
    Q_PROPERTY(QVariantList countries READ countries NOTIFY countriesChanged)
    Q_PROPERTY(qint64 countryId READ countryId NOTIFY countryChanged)
    /** The chosen country's code, upper case ("BE"). */
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY countryChanged)
    Q_PROPERTY(bool termsError READ termsError NOTIFY termsErrorChanged)
    /** The message under the button; empty when there is none. */
    Q_PROPERTY(QString formMessage READ formMessage NOTIFY formMessageChanged)
    /** One message per failing field, under "firstname", "lastname", "phone", "email", "password" and "password_confirmation". */
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY fieldErrorsChanged)
    /** The language of the signed-out screens ("fr", "en", "nl", "de"). */
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    explicit AuthRegisterState(QObject* parent = nullptr);
    ~AuthRegisterState() override;

    /** The country offered when none could be loaded: Belgium, id 22. */
    [[nodiscard]] static Country belgium();
    /** The backend's language id of a language code: en 1, de 3, nl 4, anything else (French) 2. */
    [[nodiscard]] static int languageId(const QString& code);

    [[nodiscard]] QString firstName() const { return m_firstName; }
    void setFirstName(const QString& value);
    [[nodiscard]] QString lastName() const { return m_lastName; }
    void setLastName(const QString& value);
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString& value);
    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString& value);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString& value);
    [[nodiscard]] QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& value);
    [[nodiscard]] bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted);

    /** The countries offered: the loaded ones, or Belgium alone. */
    [[nodiscard]] QList<Country> offeredCountries() const;
    /** offeredCountries() as rows for the view. */
    [[nodiscard]] QVariantList countries() const;
    [[nodiscard]] const Country& country() const { return m_country; }
    [[nodiscard]] qint64 countryId() const { return m_country.id; }
    [[nodiscard]] QString countryCode() const { return m_country.code.isEmpty() ? QStringLiteral("BE") : m_country.code; }
    [[nodiscard]] bool termsError() const { return m_termsError; }
    [[nodiscard]] QString formMessage() const { return m_formMessage; }
    [[nodiscard]] QVariantMap fieldErrors() const { return m_fieldErrors; }
    [[nodiscard]] QDateTime formStartedAt() const { return m_formStartedAt; }

    [[nodiscard]] QString language() const { return m_language; }
    void setLanguage(const QString& language);

    /** Chooses the offered country with that id; an id not offered changes nothing. */
    Q_INVOKABLE void chooseCountry(qint64 id);
    /** Checks the form, recording the field errors, the terms error and the form message; true when it may be sent. */
    Q_INVOKABLE bool validate();
    /** Validates, then creates the account and opens its session; ignored while a registration runs. */
    Q_INVOKABLE void submit();
    /** The terms were accepted in their dialog: ticks the box. */
    Q_INVOKABLE void acceptTerms();
    Q_INVOKABLE void goLogin();

    /** The registration's body for the form as it stands. */
    [[nodiscard]] QJsonObject requestBody() const;

Q_SIGNALS:
    void firstNameChanged();
    void lastNameChanged();
    void phoneChanged();
    void emailChanged();
    void passwordChanged();
    void confirmationChanged();
    void acceptedChanged();
    void countriesChanged();
    void countryChanged();
    void termsErrorChanged();
    void formMessageChanged();
    void fieldErrorsChanged();
    void languageChanged();
    /** Where the screen goes next: "success" (the account is created and signed in) or "back". */
    void action(const QString& name, const QVariant& data);

protected:
    void contextReady() override;

private:
    /** Reads the countries offered (once, in contextReady). */
    void loadCountries();
    QCoro::Task<> doLoadCountries();
    QCoro::Task<> doSubmit(QJsonObject body, QString email, QString password);
    void setCountry(const Country& country);
    void setTermsError(bool termsError);
    void setFormMessage(const QString& message);
    void setFieldErrors(const QVariantMap& errors);

    QString m_firstName;
    QString m_lastName;
    QString m_phone;
    QString m_email;
    QString m_password;
    QString m_confirmation;
    bool m_accepted = false;
    QList<Country> m_countries;
    Country m_country;
    bool m_termsError = false;
    QString m_formMessage;
    QVariantMap m_fieldErrors;
    QDateTime m_formStartedAt;
    QString m_language;
};
