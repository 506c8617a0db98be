#pragma once

#include "app/pages/page_state.h"
#include "cash_receipts_service.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

/**
 * One cash receipt in its modal, read-only: the receipt's values (or an empty receipt), the customers to choose from,
 * and the VAT summary of the amount typed. Nothing is ever sent: the application cannot record a receipt.
 */
class CashReceiptFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The receipt's document, or -1 for a new receipt. */
    Q_PROPERTY(qint64 documentId READ documentIdValue WRITE setDocumentId NOTIFY inputsChanged)
    /** {value, label} of the register's payment types. */
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue WRITE setPaymentTypesValue NOTIFY inputsChanged)
    Q_PROPERTY(bool invoiced READ invoiced NOTIFY changed)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY changed)
    /** The operation type's key, or null. */
    Q_PROPERTY(QVariant operationType READ operationTypeValue WRITE setOperationTypeValue NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeIdValue WRITE setPaymentTypeIdValue NOTIFY changed)
    Q_PROPERTY(double vatRate READ vatRateValue WRITE setVatRateValue NOTIFY changed)
    Q_PROPERTY(QVariant customerId READ customerIdValue WRITE setCustomerIdValue NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    /** Bumped when a loaded receipt replaces the fields' texts, so the fields show them. */
    Q_PROPERTY(int fieldsVersion READ fieldsVersion NOTIFY changed)
    Q_PROPERTY(QVariantList operationItems READ operationItems NOTIFY languageChanged)
    Q_PROPERTY(QVariantList rateItems READ rateItems NOTIFY changed)
    Q_PROPERTY(QVariantList customerItems READ customerItems NOTIFY changed)
    Q_PROPERTY(QString excludingText READ excludingText NOTIFY changed)
    Q_PROPERTY(QString vatText READ vatText NOTIFY changed)
    Q_PROPERTY(QString includingText READ includingText NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY inputsChanged)
    Q_PROPERTY(QString writeNotice READ writeNotice NOTIFY languageChanged)

public:
    explicit CashReceiptFormState(QObject* parent = nullptr);
    ~CashReceiptFormState() override;

    [[nodiscard]] std::optional<qint64> documentId() const { return m_documentId; }
    [[nodiscard]] qint64 documentIdValue() const { return m_documentId.value_or(-1); }
    /** A negative id is none. */
    void setDocumentId(qint64 id);
    [[nodiscard]] QVariantList paymentTypesValue() const;
    void setPaymentTypesValue(const QVariantList& types);
    void setPaymentTypes(const QList<PaymentType>& types);

    [[nodiscard]] bool invoiced() const { return m_invoiced; }
    [[nodiscard]] QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);
    [[nodiscard]] const std::optional<QString>& operationType() const { return m_operationType; }
    [[nodiscard]] QVariant operationTypeValue() const;
    void setOperationTypeValue(const QVariant& key);
    [[nodiscard]] QVariant paymentTypeIdValue() const { return m_paymentTypeId ? QVariant(*m_paymentTypeId) : QVariant(); }
    void setPaymentTypeIdValue(const QVariant& id);
    [[nodiscard]] const Decimal& vatRate() const { return m_vatRate; }
    [[nodiscard]] double vatRateValue() const { return m_vatRate.toDouble(); }
    void setVatRateValue(double rate);
    [[nodiscard]] const std::optional<qint64>& customerId() const { return m_customerId; }
    [[nodiscard]] QVariant customerIdValue() const { return m_customerId ? QVariant(*m_customerId) : QVariant(); }
    void setCustomerIdValue(const QVariant& id);
    [[nodiscard]] const QString& amountText() const { return m_amountText; }
    void setAmountText(const QString& text);
    [[nodiscard]] const QString& description() const { return m_description; }
    void setDescription(const QString& text);
    [[nodiscard]] const QString& notes() const { return m_notes; }
    void setNotes(const QString& text);
    [[nodiscard]] int fieldsVersion() const { return m_fieldsVersion; }

    [[nodiscard]] static QVariantList operationItems();
    [[nodiscard]] QVariantList rateItems() const;
    [[nodiscard]] QVariantList customerItems() const;
    /** The summary of the amount typed at the current rate. */
    [[nodiscard]] CashReceiptVat summary() const;
    [[nodiscard]] QString excludingText() const;
    [[nodiscard]] QString vatText() const;
    [[nodiscard]] QString includingText() const;
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] static QString writeNotice() { return cashReceiptsWriteNotice(); }

    /** Reads the receipt again after a failed read (its error's "Réessayer"). */
    Q_INVOKABLE void retry();

    /** The amount typed: "," read as ".", trimmed; 0 when it is no number ("1.234,5" is none). */
    [[nodiscard]] static Decimal ttcOf(const QString& text);
    /** First and last name, with the company in parentheses after them; the display name when both are blank. */
    [[nodiscard]] static QString customerLabel(const Customer& customer);
    /** The amount a loaded receipt puts in its field: two decimals with a point, empty for 0. */
    [[nodiscard]] static QString amountFieldText(const Decimal& amount);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The load ended, read or failed. */
    void loaded();

protected:
    void contextReady() override;

private:
    QCoro::Task<> load();

    std::shared_ptr<CashReceiptsService> m_service;
    std::optional<qint64> m_documentId;
    QList<PaymentType> m_paymentTypes;
    bool m_invoiced = false;
    QDateTime m_date = QDateTime::currentDateTime();
    std::optional<QString> m_operationType;
    std::optional<qint64> m_paymentTypeId;
    Decimal m_vatRate = Decimal(21);
    std::optional<qint64> m_customerId;
    QList<Customer> m_customers;
    QString m_amountText;
    QString m_description;
    QString m_notes;
    int m_fieldsVersion = 0;
};

/**
 * Opens the receipt form in a large modal ("Modifier le reçu" with a document, else "Créer un reçu"; the receipt number
 * as subtitle when known) and completes, without a result, when it closes.
 */
QCoro::Task<> showCashReceiptFormModal(PageContext* context, std::optional<qint64> documentId, QString number, QList<PaymentType> paymentTypes);
