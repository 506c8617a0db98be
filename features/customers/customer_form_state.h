#pragma once

#include "contact_entries_model.h"
#include "data/models/customer.h"
#include "shared/party_form_state.h"

#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The state of the customer form ("/customers/create" and "/customers/<id>/edit"): on the shared party form, the
 * names, the e-mail and phone rows, the language, the VAT regime and mention, the birth date, the customer's flags and
 * the Peppol lookup.
 */
class CustomerFormPageState : public PartyFormState {
    Q_OBJECT
    QML_ELEMENT

    /** The customer edited; 0 creates one. */
    Q_PROPERTY(qint64 customerId READ customerId WRITE setCustomerId NOTIFY inputsChanged)

    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed)
    Q_PROPERTY(QString street READ street WRITE setStreet NOTIFY changed)
    Q_PROPERTY(QString birthDate READ birthDate WRITE setBirthDate NOTIFY changed)
    Q_PROPERTY(QString vatExemptionMention READ vatExemptionMention WRITE setVatExemptionMention NOTIFY changed)
    Q_PROPERTY(QString customerCode READ customerCode WRITE setCustomerCode NOTIFY changed)
    Q_PROPERTY(bool individual READ individual WRITE setIndividual NOTIFY changed)
    Q_PROPERTY(bool notifyEmail READ notifyEmail WRITE setNotifyEmail NOTIFY changed)
    Q_PROPERTY(bool notifySms READ notifySms WRITE setNotifySms NOTIFY changed)
    Q_PROPERTY(bool birthdayDiscount READ birthdayDiscount WRITE setBirthdayDiscount NOTIFY changed)
    Q_PROPERTY(bool intracom READ intracom WRITE setIntracom NOTIFY changed)
    Q_PROPERTY(QVariant languageId READ languageIdValue WRITE setLanguageIdValue NOTIFY changed)
    Q_PROPERTY(QVariant vatReasonId READ vatReasonIdValue WRITE setVatReasonIdValue NOTIFY changed)

    Q_PROPERTY(ContactEntriesModel* emails READ emails CONSTANT)
    Q_PROPERTY(ContactEntriesModel* phones READ phones CONSTANT)

    /** { value, label, flag } per language. */
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY refsChanged)
    /** { value, label, description } per VAT regime. */
    Q_PROPERTY(QVariantList vatReasonOptions READ vatReasonOptions NOTIFY refsChanged)

    Q_PROPERTY(bool customerLoaded READ customerLoaded NOTIFY changed)
    Q_PROPERTY(QString viesDetail READ viesName NOTIFY changed)
    /** The Peppol look-up runs (the action "peppol"). */
    Q_PROPERTY(bool peppolSearching READ peppolSearching NOTIFY actingChanged)

public:
    static constexpr QLatin1StringView handleId { "customers.form" };

    explicit CustomerFormPageState(QObject* parent = nullptr);

    [[nodiscard]] qint64 customerId() const { return partyId().value_or(0); }
    void setCustomerId(qint64 id) { setPartyId(id); }

    [[nodiscard]] QString firstName() const { return m_firstName; }
    void setFirstName(const QString& text) { setText(m_firstName, text); }
    [[nodiscard]] QString lastName() const { return m_lastName; }
    void setLastName(const QString& text) { setText(m_lastName, text); }
    [[nodiscard]] QString street() const { return m_address; }
    void setStreet(const QString& text) { setText(m_address, text); }
    [[nodiscard]] QString birthDate() const { return m_birthDate; }
    void setBirthDate(const QString& text) { setText(m_birthDate, text); }
    [[nodiscard]] QString vatExemptionMention() const { return m_vatExemptionMention; }
    void setVatExemptionMention(const QString& text) { setText(m_vatExemptionMention, text); }
    [[nodiscard]] QString customerCode() const { return m_customerCode; }
    void setCustomerCode(const QString& text) { setText(m_customerCode, text); }
    [[nodiscard]] bool individual() const { return m_individual; }
    void setIndividual(bool individual) { setFlag(m_individual, individual); }
    [[nodiscard]] bool notifyEmail() const { return m_notifyEmail; }
    void setNotifyEmail(bool on) { setFlag(m_notifyEmail, on); }
    [[nodiscard]] bool notifySms() const { return m_notifySms; }
    void setNotifySms(bool on) { setFlag(m_notifySms, on); }
    [[nodiscard]] bool birthdayDiscount() const { return m_birthdayDiscount; }
    void setBirthdayDiscount(bool on) { setFlag(m_birthdayDiscount, on); }
    [[nodiscard]] bool intracom() const { return m_intracom; }
    void setIntracom(bool on) { setFlag(m_intracom, on); }
    [[nodiscard]] std::optional<qint64> languageId() const { return m_languageId; }
    [[nodiscard]] std::optional<qint64> vatReasonId() const { return m_vatReasonId; }

    [[nodiscard]] ContactEntriesModel* emails() const { return m_emails; }
    [[nodiscard]] ContactEntriesModel* phones() const { return m_phones; }
    [[nodiscard]] QVariantList languageOptions() const;
    [[nodiscard]] QVariantList vatReasonOptions() const;

    [[nodiscard]] bool customerLoaded() const { return m_customer.has_value(); }
    [[nodiscard]] QString displayName() const override { return m_customer ? m_customer->displayName : QString(); }
    /** The avatar's letter: of the first name for a private person, of the company name otherwise; "C" when empty. */
    [[nodiscard]] QString initial() const override;
    /** The loaded customer's logo, else its avatar. */
    [[nodiscard]] QString pictureUrl() const override;
    [[nodiscard]] bool peppolSearching() const { return isActing(QStringLiteral("peppol")); }

    Q_INVOKABLE void verifyPeppol();
    QCoro::Task<> doVerifyPeppol();

    Q_INVOKABLE void addEmail();
    Q_INVOKABLE void addPhone();
    Q_INVOKABLE void setEmailText(int index, const QString& text);
    Q_INVOKABLE void setPhoneText(int index, const QString& text);
    /** Also the page's notify-by-e-mail (notify-by-SMS) flag when the row is the first. */
    Q_INVOKABLE void setEmailNotify(int index, bool on);
    Q_INVOKABLE void setPhoneNotify(int index, bool on);
    Q_INVOKABLE void setPhoneCountry(int index, const QString& country);
    Q_INVOKABLE void makeEmailDefault(int index);
    Q_INVOKABLE void makePhoneDefault(int index);
    Q_INVOKABLE void removeEmail(int index);
    Q_INVOKABLE void removePhone(int index);

    /** The date the birth-date picker opens on: the field's date, else 30 years before today. */
    Q_INVOKABLE QDate pickerDate() const;
    /** A picked date, written as year-month-day. */
    Q_INVOKABLE void pickBirthDate(const QDate& date);

    [[nodiscard]] QJsonObject payload() const override;
    /** The Peppol identifier "<scheme>:<identifier>" of a customer; none when either part is empty. */
    [[nodiscard]] static std::optional<QString> peppolOf(const Customer& customer);
    /** Whether a two-letter code is a member state other than Belgium (Greece's "EL" included). */
    [[nodiscard]] static bool isIntracomCode(const QString& code);

    /** Today, for the picker (a test gives its own). */
    void setToday(QDate today) { m_today = today; }

protected:
    QCoro::Task<std::function<void()>> fetchRecord(Repositories& repositories) override;
    QCoro::Task<ApiAck> sendRecord(Repositories& repositories, const QJsonObject& body) override;
    [[nodiscard]] std::optional<QString> missingNameMessage() const override;
    [[nodiscard]] SaveTexts saveTexts() const override;
    /** The first row's text, from the row that was first when the form opened. */
    [[nodiscard]] QString duplicateEmail() const override;
    /** Also the intra-community flag, and the customer becomes a company. */
    bool applyValidVies(const QString& code, bool companyFilled) override;

private:
    void showCustomer(const std::optional<Customer>& customer);
    void fill(const Customer& customer);
    [[nodiscard]] QVariant languageIdValue() const { return idValue(m_languageId); }
    void setLanguageIdValue(const QVariant& value) { setId(m_languageId, value); }
    [[nodiscard]] QVariant vatReasonIdValue() const { return idValue(m_vatReasonId); }
    void setVatReasonIdValue(const QVariant& value) { setId(m_vatReasonId, value); }

    QString m_firstName;
    QString m_lastName;
    QString m_birthDate;
    QString m_vatExemptionMention;
    QString m_customerCode;
    bool m_individual = false;
    bool m_notifyEmail = false;
    bool m_notifySms = false;
    bool m_birthdayDiscount = false;
    bool m_intracom = false;
    std::optional<qint64> m_languageId;
    std::optional<qint64> m_vatReasonId;

    ContactEntriesModel* m_emails;
    ContactEntriesModel* m_phones;
    int m_firstEmailUid = 0;

    std::optional<Customer> m_customer;
    std::optional<QDate> m_today;
};
