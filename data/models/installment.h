#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** One instalment of a credit or of a payment plan. */
struct Installment {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(installmentNumber)
    ZV_NULLABLE_PROPERTY(dueDate)
    Q_PROPERTY(double amount MEMBER amount)
    ZV_NULLABLE_PROPERTY(principalAmount)
    ZV_NULLABLE_PROPERTY(interestAmount)
    ZV_NULLABLE_PROPERTY(insuranceAmount)
    Q_PROPERTY(bool paid MEMBER paid)
    ZV_NULLABLE_PROPERTY(paidDate)
    Q_PROPERTY(double amountPaid MEMBER amountPaid)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(transactionId)
    ZV_NULLABLE_PROPERTY(bankName)
    Q_PROPERTY(bool isOverdue READ isOverdueNow)
    Q_PROPERTY(bool isOpen READ isOpen)

public:
    qint64 id = 0;
    std::optional<qint64> installmentNumber;
    std::optional<QDateTime> dueDate;
    double amount = 0.0;
    std::optional<double> principalAmount;
    std::optional<double> interestAmount;
    std::optional<double> insuranceAmount;
    bool paid = false;
    std::optional<QDateTime> paidDate;
    double amountPaid = 0.0;
    std::optional<QString> status; // "pending", "paid", "partial", "overdue", "cancelled" or any other text
    std::optional<qint64> transactionId; // the bank transaction that paid it
    std::optional<QString> bankName;

    [[nodiscard]] static Installment fromJson(const QJsonObject& json);
    /** The twelve written keys, null values present (`bankName` is not written). */
    [[nodiscard]] QJsonObject toJson() const;

    /** Marked overdue, or neither paid nor cancelled and `dueDayPassed` at `now`. */
    [[nodiscard]] bool isOverdue(const QDateTime& now) const;
    /** A due date is passed once its day, in Brussels time, has ended: one due today is not late yet. */
    [[nodiscard]] static bool dueDayPassed(const QDateTime& due, const QDateTime& now);
    [[nodiscard]] bool isOverdueNow() const { return isOverdue(QDateTime::currentDateTime()); }
    /** Still to be paid by its status alone: none, "pending", "overdue" or "partial". */
    [[nodiscard]] bool isOpen() const;
};
