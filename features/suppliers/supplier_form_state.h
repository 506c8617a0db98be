/*
 * Backs the supplier form by adding the supplier's own fields to the shared party form. Text
 * setters go through the inherited setText, the flag through setFlag and the two choices through
 * setId, so edits follow one path into the members. The base class reaches this class through its
 * overrides: fetchRecord reads a supplier, payload builds the request body, sendRecord sends a
 * body, and duplicateEmail and missingNameMessage supply what the base's checks need. The loaded
 * supplier is kept in m_supplier apart from the edited fields, so typing into the form does not
 * alter it.
 */
#pragma once

#include "data/models/supplier.h"
#include "features/customers/shared/party_form_state.h"

#include <QJsonObject>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The state of the supplier form ("/suppliers/create" and "/suppliers/<id>/edit"): on the shared party form, the bank
 * details, the website, the phone with its dial-prefix country, the e-mail, the contact person, the supplier code, the
 * payment type, the purchase category and the Peppol flag.
 */
class SupplierFormPageState : public PartyFormState {
    Q_OBJECT
    QML_ELEMENT

    /** The supplier edited; 0 creates one. */
    Q_PROPERTY(qint64 supplierId READ supplierId WRITE setSupplierId NOTIFY inputsChanged)

    Q_PROPERTY(QString iban READ iban WRITE setIban NOTIFY changed)
    Q_PROPERTY(QString bic READ bic WRITE setBic NOTIFY changed)
    Q_PROPERTY(QString website READ website WRITE setWebsite NOTIFY changed)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString contactPerson READ contactPerson WRITE setContactPerson NOTIFY changed)
    Q_PROPERTY(QString supplierCode READ supplierCode WRITE setSupplierCode NOTIFY changed)
    /** The phone field's dial-prefix country (ISO code in lower case); never sent. */
    Q_PROPERTY(QString phoneCountry READ phoneCountry WRITE setPhoneCountry NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeIdValue WRITE setPaymentTypeIdValue NOTIFY changed)
    Q_PROPERTY(QVariant purchaseCategoryId READ purchaseCategoryIdValue WRITE setPurchaseCategoryIdValue NOTIFY changed)
    Q_PROPERTY(bool peppolEnabled READ peppolEnabled WRITE setPeppolEnabled NOTIFY changed)

    /** { value, label } per payment type and per purchase category. */
    Q_PROPERTY(QVariantList paymentTypeOptions READ paymentTypeOptions NOTIFY refsChanged)
    Q_PROPERTY(QVariantList purchaseCategoryOptions READ purchaseCategoryOptions NOTIFY refsChanged)

    Q_PROPERTY(QString viesName READ viesName NOTIFY changed)

public:
    /* A constant of the class, so it can be read without an instance. */
    static constexpr QLatin1StringView handleId { "suppliers.form" };

    explicit SupplierFormPageState(QObject* parent = nullptr);

    /* A form without a party id reads as 0, the value QML knows as "creating". */
    [[nodiscard]] qint64 supplierId() const { return partyId().value_or(0); }
    void setSupplierId(qint64 id) { setPartyId(id); }

    [[nodiscard]] QString iban() const { return m_iban; }
    void setIban(const QString& text) { setText(m_iban, text); }
    [[nodiscard]] QString bic() const { return m_bic; }
    void setBic(const QString& text) { setText(m_bic, text); }
    [[nodiscard]] QString website() const { return m_website; }
    void setWebsite(const QString& text) { setText(m_website, text); }
    /* m_address is not declared among the fields below: it is inherited from the party form, and
       this class only adds the accessors that the property needs. */
    [[nodiscard]] QString address() const { return m_address; }
    void setAddress(const QString& text) { setText(m_address, text); }
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString& text) { setText(m_phone, text); }
    [[nodiscard]] QString email() const { return m_email; }
    /** Also schedules a duplicate search. */
    void setEmail(const QString& text);
    [[nodiscard]] QString contactPerson() const { return m_contactPerson; }
    void setContactPerson(const QString& text) { setText(m_contactPerson, text); }
    [[nodiscard]] QString supplierCode() const { return m_supplierCode; }
    void setSupplierCode(const QString& text) { setText(m_supplierCode, text); }
    [[nodiscard]] QString phoneCountry() const { return m_phoneCountry; }
    /* Lower-cased before it is stored, so "BE" and "be" both end up as "be" and the property keeps
       its lower-case rule whatever the caller passes. */
    void setPhoneCountry(const QString& code) { setText(m_phoneCountry, code.toLower()); }
    [[nodiscard]] bool peppolEnabled() const { return m_peppolEnabled; }
    void setPeppolEnabled(bool on) { setFlag(m_peppolEnabled, on); }
    /* The typed choices for C++ callers; QML uses the QVariant accessors in the private section,
       which read the same two fields. An empty optional means that nothing is chosen, which
       differs from an id of 0. */
    [[nodiscard]] std::optional<qint64> paymentTypeId() const { return m_paymentTypeId; }
    [[nodiscard]] std::optional<qint64> purchaseCategoryId() const { return m_purchaseCategoryId; }

    [[nodiscard]] QVariantList paymentTypeOptions() const;
    [[nodiscard]] QVariantList purchaseCategoryOptions() const;

    /* Comes from the loaded record, not from the text being typed, and is empty as long as no
       supplier is held. */
    [[nodiscard]] QString displayName() const override { return m_supplier ? m_supplier->displayName : QString(); }
    /** The avatar's letter: of the trimmed company name, "F" when empty. */
    [[nodiscard]] QString initial() const override;
    /** The loaded supplier's logo, else its icon. */
    [[nodiscard]] QString pictureUrl() const override;

    [[nodiscard]] QJsonObject payload() const override;
    /** The Peppol identifier "<scheme>:<identifier>" of a supplier; none when either part is empty. */
    [[nodiscard]] static std::optional<QString> peppolOf(const Supplier& supplier);

protected:
    /* The task's result is a function, not the supplier itself, so reading the record and applying
       it are two separate steps. */
    QCoro::Task<std::function<void()>> fetchRecord(Repositories& repositories) override;
    QCoro::Task<ApiAck> sendRecord(Repositories& repositories, const QJsonObject& body) override;
    [[nodiscard]] std::optional<QString> missingNameMessage() const override;
    [[nodiscard]] SaveTexts saveTexts() const override;
    /* Hands the base the e-mail as it stands at the moment of the call, so a search scheduled by
       setEmail works with the latest text. */
    [[nodiscard]] QString duplicateEmail() const override { return m_email; }
    bool applyValidVies(const QString& code, bool companyFilled) override;

private:
    void showSupplier(const std::optional<Supplier>& supplier);
    void fill(const Supplier& supplier);
    /* These four accessors can stay private because the code moc generates for the properties runs
       as a member of this class. They convert between QVariant and the optional id through idValue
       and setId. */
    [[nodiscard]] QVariant paymentTypeIdValue() const { return idValue(m_paymentTypeId); }
    void setPaymentTypeIdValue(const QVariant& value) { setId(m_paymentTypeId, value); }
    [[nodiscard]] QVariant purchaseCategoryIdValue() const { return idValue(m_purchaseCategoryId); }
    void setPurchaseCategoryIdValue(const QVariant& value) { setId(m_purchaseCategoryId, value); }

    QString m_iban;
    QString m_bic;
    QString m_website;
    QString m_phone;
    QString m_email;
    QString m_contactPerson;
    QString m_supplierCode;
    /* Initialised directly, without passing through setPhoneCountry, so the default itself must be
       written in lower case. */
    QString m_phoneCountry = QStringLiteral("be");
    bool m_peppolEnabled = false;
    std::optional<qint64> m_paymentTypeId;
    std::optional<qint64> m_purchaseCategoryId;

    /* The record as loaded, empty until there is one. Code that reads it has to test it first, as
       displayName does. */
    std::optional<Supplier> m_supplier;
};
