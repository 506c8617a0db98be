#pragma once

#include "app/pages/page_state.h"
#include "data/models/fixed_charge.h"
#include "data/models/supplier.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The fixed charge form: a new charge, a charge to edit, or a new one prefilled from a detected recurring payment.
 * Reads its three choice lists, checks the four fields that can be wrong, sends the body (nulls kept, "status" only
 * when editing) and says `finished(true)` after a save. Lives as long as its modal.
 */
class FixedChargeFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant charge READ chargeValue WRITE setChargeValue NOTIFY changed)
    Q_PROPERTY(QVariant suggestion READ suggestionValue WRITE setSuggestionValue NOTIFY changed)
    Q_PROPERTY(QVariantList suppliers READ suppliersValue WRITE setSuppliersValue NOTIFY changed)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString amountText MEMBER m_amount NOTIFY changed)
    Q_PROPERTY(QString dayText MEMBER m_day NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QVariant supplierId READ supplierIdValue WRITE setSupplierIdValue NOTIFY changed)
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY changed)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY changed)
    Q_PROPERTY(QVariant startDate READ startDateValue WRITE setStartDateValue NOTIFY changed)
    Q_PROPERTY(QVariant endDate READ endDateValue WRITE setEndDateValue NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeIdValue WRITE setPaymentTypeIdValue NOTIFY changed)
    Q_PROPERTY(QVariant bankAccountId READ bankAccountIdValue WRITE setBankAccountIdValue NOTIFY changed)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed)
    Q_PROPERTY(QString dayError READ dayError NOTIFY changed)
    Q_PROPERTY(QString endDateError READ endDateError NOTIFY changed)
    Q_PROPERTY(QString submitError READ submitError NOTIFY changed)
    Q_PROPERTY(QVariantList supplierItems READ supplierItems NOTIFY changed)
    Q_PROPERTY(bool supplierSearchable READ supplierSearchable NOTIFY changed)
    Q_PROPERTY(QVariantList paymentTypeItems READ paymentTypeItems NOTIFY changed)
    Q_PROPERTY(QVariantList bankAccountItems READ bankAccountItems NOTIFY changed)

public:
    explicit FixedChargeFormState(QObject* parent = nullptr);

    [[nodiscard]] QVariant chargeValue() const { return m_charge ? QVariant::fromValue(*m_charge) : QVariant(); }
    void setChargeValue(const QVariant& value);
    [[nodiscard]] QVariant suggestionValue() const { return m_suggestion ? QVariant::fromValue(*m_suggestion) : QVariant(); }
    void setSuggestionValue(const QVariant& value);
    [[nodiscard]] QVariantList suppliersValue() const;
    void setSuppliersValue(const QVariantList& value);
    void setCharge(std::optional<FixedCharge> charge) { m_charge = std::move(charge); }
    void setSuggestion(std::optional<FixedChargeSuggestion> suggestion) { m_suggestion = std::move(suggestion); }
    void setSuppliers(QList<Supplier> suppliers) { m_suppliers = std::move(suppliers); }

    [[nodiscard]] bool isEdit() const { return m_charge.has_value(); }
    [[nodiscard]] QVariant supplierIdValue() const { return QVariant(m_supplierId.value_or(0)); }
    void setSupplierIdValue(const QVariant& id);
    [[nodiscard]] const QString& frequency() const { return m_frequency; }
    void setFrequency(const QString& frequency);
    [[nodiscard]] const QString& category() const { return m_category; }
    void setCategory(const QString& category);
    [[nodiscard]] QVariant startDateValue() const { return m_start ? QVariant(*m_start) : QVariant(); }
    void setStartDateValue(const QVariant& date);
    [[nodiscard]] QVariant endDateValue() const { return m_end ? QVariant(*m_end) : QVariant(); }
    void setEndDateValue(const QVariant& date);
    [[nodiscard]] QVariant paymentTypeIdValue() const { return QVariant(m_paymentTypeId.value_or(0)); }
    void setPaymentTypeIdValue(const QVariant& id);
    [[nodiscard]] QVariant bankAccountIdValue() const { return QVariant(m_bankAccountId.value_or(0)); }
    void setBankAccountIdValue(const QVariant& id);
    [[nodiscard]] const QString& status() const { return m_status; }
    void setStatus(const QString& status);
    [[nodiscard]] bool saving() const { return acting() || m_done; }
    [[nodiscard]] QString nameError() const { return m_nameError.value_or(QString()); }
    [[nodiscard]] QString amountError() const { return m_amountError.value_or(QString()); }
    [[nodiscard]] QString dayError() const { return m_dayError.value_or(QString()); }
    [[nodiscard]] QString endDateError() const { return m_endDateError.value_or(QString()); }
    [[nodiscard]] QString submitError() const { return m_submitError.value_or(QString()); }
    [[nodiscard]] QVariantList supplierItems() const;
    [[nodiscard]] bool supplierSearchable() const { return m_suppliers.size() > 8; }
    [[nodiscard]] const QVariantList& paymentTypeItems() const { return m_paymentTypeItems; }
    [[nodiscard]] const QVariantList& bankAccountItems() const { return m_bankAccountItems; }

    /** Sets the four field errors; true when there is none. */
    Q_INVOKABLE bool validate();
    /** The body sent: twelve keys in the backend's order, absent values as null, "status" only when editing. */
    [[nodiscard]] QJsonObject payload() const;
    /** Checks, then creates or updates; `finished(true)` once saved, else the submit error. */
    Q_INVOKABLE void submit();
    QCoro::Task<> submitTask();

    /** 1234.5 as "1234,50": two decimals, a comma, no grouping. */
    [[nodiscard]] static QString fmt(double amount);

Q_SIGNALS:
    void changed();
    void finished(bool saved);
    /** A choice list arrived. */
    void choicesLoaded();

protected:
    /** Sets the start values, then starts the choice lists (once). */
    void contextReady() override;

private:
    void applyStartValues();
    QCoro::Task<> loadSuppliers();
    QCoro::Task<> loadPaymentTypes();
    QCoro::Task<> loadBankAccounts();
    [[nodiscard]] std::optional<qint64> dayValue() const;

    std::optional<FixedCharge> m_charge;
    std::optional<FixedChargeSuggestion> m_suggestion;
    QList<Supplier> m_suppliers;
    QString m_name;
    QString m_amount;
    QString m_day;
    QString m_description;
    std::optional<qint64> m_supplierId;
    QString m_frequency = QStringLiteral("monthly");
    QString m_category;
    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
    std::optional<qint64> m_paymentTypeId;
    std::optional<qint64> m_bankAccountId;
    QString m_status = QStringLiteral("active");
    bool m_done = false; // saved: the modal closes
    std::optional<QString> m_nameError;
    std::optional<QString> m_amountError;
    std::optional<QString> m_dayError;
    std::optional<QString> m_endDateError;
    std::optional<QString> m_submitError;
    QVariantList m_paymentTypeItems;
    QVariantList m_bankAccountItems;
};

/**
 * Opens the fixed charge form: "Nouvelle charge fixe" (also for a suggestion) or "Modifier la charge fixe". True
 * after a save; none after "Annuler" or a dismissal (or without a context, through which it opens).
 */
QCoro::Task<std::optional<bool>> showFixedChargeFormModal(QPointer<PageContext> context, QList<Supplier> suppliers,
    std::optional<FixedCharge> charge = std::nullopt, std::optional<FixedChargeSuggestion> suggestion = std::nullopt);
