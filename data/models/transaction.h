#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** A means of payment (cash, transfer, card…) as the backend defines it for the shop. */
struct PaymentType {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    ZV_NULLABLE_PROPERTY(image)
    Q_PROPERTY(bool isActive MEMBER isActive)

public:
    qint64 id = 0;
    QString name;
    QString slug; // the stable code of the means of payment
    std::optional<QString> image;
    bool isActive = true;

    [[nodiscard]] static PaymentType fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A VAT rate of the shop or of a country; `rate` in percent (21 means 21 %). */
struct Tax {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(countryId)

public:
    qint64 id = 0;
    QString name;
    double rate = 0.0;
    bool isDefault = false;
    std::optional<qint64> shopId;
    std::optional<qint64> countryId;

    [[nodiscard]] static Tax fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** One payment or money movement of the shop: a document's payment, a cash movement, a payment service or bank payment. */
struct Transaction {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(formattedDate)
    Q_PROPERTY(double amountPaid MEMBER amountPaid)
    Q_PROPERTY(double signedAmount READ signedAmount)
    ZV_NULLABLE_PROPERTY(paymentTypeId)
    Q_PROPERTY(QVariant paymentType READ paymentTypeValue)
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(documentNumber)
    ZV_NULLABLE_PROPERTY(customerName)
    ZV_NULLABLE_PROPERTY(reason)
    ZV_NULLABLE_PROPERTY(bankName)
    ZV_NULLABLE_PROPERTY(bankIconSvg)
    ZV_NULLABLE_PROPERTY(bankBgColor)
    ZV_NULLABLE_PROPERTY(cardBrand)
    ZV_NULLABLE_PROPERTY(cardLastFour)
    Q_PROPERTY(bool isExpense MEMBER isExpense)
    ZV_NULLABLE_PROPERTY(cashDirection)
    ZV_NULLABLE_PROPERTY(transactionType)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(source)
    ZV_NULLABLE_PROPERTY(encodedBy)
    ZV_NULLABLE_PROPERTY(vatDeclarationLabel)
    ZV_NULLABLE_PROPERTY(paymentPlanReference)
    ZV_NULLABLE_PROPERTY(ibanLast4)
    ZV_NULLABLE_PROPERTY(bankAccountId)
    ZV_NULLABLE_PROPERTY(bankTransactionId)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(userId)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    std::optional<QDateTime> date;
    std::optional<QString> formattedDate; // the date as the backend formats it for display
    double amountPaid = 0.0; // as the backend gives it; the direction is told by the flags (signedAmount)
    std::optional<qint64> paymentTypeId;
    std::optional<PaymentType> paymentType;
    std::optional<qint64> documentId;
    std::optional<QString> documentNumber;
    std::optional<QString> customerName;
    std::optional<QString> reason;
    std::optional<QString> bankName;
    std::optional<QString> bankIconSvg;
    std::optional<QString> bankBgColor;
    std::optional<QString> cardBrand;
    std::optional<QString> cardLastFour;
    bool isExpense = false;
    std::optional<QString> cashDirection; // "out" for money leaving the cash
    std::optional<QString> transactionType; // "expense" for a cost
    std::optional<QString> status;
    std::optional<QString> source; // "bank_sync", "stripe", "mollie", "cash_book", "peppol", "clever", "internal"…
    std::optional<QString> encodedBy;
    std::optional<QString> vatDeclarationLabel;
    std::optional<QString> paymentPlanReference;
    std::optional<QString> ibanLast4;
    std::optional<qint64> bankAccountId;
    std::optional<qint64> bankTransactionId;
    std::optional<qint64> shopId;
    std::optional<qint64> userId;
    QJsonObject raw;

    [[nodiscard]] static Transaction fromJson(const QJsonObject& json);
    /** "date" as year-month-day text; every key written, nulls included; `raw` not written. */
    [[nodiscard]] QJsonObject toJson() const;

    /** The amount with the movement's direction: negated for an expense, a cost or money leaving the cash. */
    [[nodiscard]] double signedAmount() const;

private:
    [[nodiscard]] QVariant paymentTypeValue() const { return RecordJson::variant(paymentType); }
};
