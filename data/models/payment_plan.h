/*
 * Declares a payment plan with its instalments, and the counters shown above the list of plans.
 * Both are plain values filled by fromJson, with the answer kept in raw. Properties without a
 * member of their own are worked out on each read from installments, raw or type, so they follow
 * changes to those members without any notification.
 */
#pragma once

#include "data/models/installment.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/** A schedule of instalments agreed with a customer ("customer") or owed to a supplier ("supplier"). */
struct PaymentPlan {
    // The instalments property goes through installmentsValue, which gives a new list of variants
    // on each read; changing that list does not change the plan.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(reference)
    ZV_NULLABLE_PROPERTY(name)
    ZV_NULLABLE_PROPERTY(type)
    ZV_NULLABLE_PROPERTY(customerId)
    ZV_NULLABLE_PROPERTY(customerName)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(double remaining MEMBER remaining)
    Q_PROPERTY(double totalPaid MEMBER totalPaid)
    Q_PROPERTY(qint64 installmentsCount MEMBER installmentsCount)
    ZV_NULLABLE_PROPERTY(frequency)
    ZV_NULLABLE_PROPERTY(startDate)
    ZV_NULLABLE_PROPERTY(nextDueDate)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(interestRate)
    ZV_NULLABLE_PROPERTY(progressPercent)
    Q_PROPERTY(qint64 overdueCount MEMBER overdueCount)
    ZV_NULLABLE_PROPERTY(paymentTypeName)
    Q_PROPERTY(QVariantList installments READ installmentsValue)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(bool hasDetail READ hasDetail)
    Q_PROPERTY(bool isSupplier READ isSupplier)

public:
    qint64 id = 0;
    std::optional<QString> reference;
    std::optional<QString> name;
    std::optional<QString> type;
    std::optional<qint64> customerId;
    std::optional<QString> customerName;
    double totalAmount = 0.0;
    double remaining = 0.0;
    double totalPaid = 0.0;
    // Can differ from installments.size(), for example when the answer gives a count of 12 but no
    // rows. Use it for display, not as a bound for indexing.
    qint64 installmentsCount = 0;
    std::optional<QString> frequency;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> nextDueDate;
    std::optional<QString> status; // "active", "completed", "cancelled", "paused" or other
    std::optional<QString> description;
    // Null means that no rate was given, which is not the same as a rate of 0; toJson drops the
    // key only for null.
    std::optional<double> interestRate;
    std::optional<double> progressPercent;
    qint64 overdueCount = 0;
    std::optional<QString> paymentTypeName;
    QList<Installment> installments;
    // hasDetail reads this, so clearing it or leaving it empty makes the plan look like one
    // without detail.
    QJsonObject raw;

    [[nodiscard]] static PaymentPlan fromJson(const QJsonObject& json);
    /** The plan's form keys, null entries removed. */
    [[nodiscard]] QJsonObject toJson() const;

    // Tells an answer that carried the instalments from one that did not, which an empty
    // installments list alone cannot do.
    [[nodiscard]] bool hasDetail() const;
    [[nodiscard]] bool isSupplier() const;

    [[nodiscard]] QVariantList installmentsValue() const;
};

/** The counters above the payment plans list. */
struct PaymentPlanStats {
    Q_GADGET
    Q_PROPERTY(qint64 active MEMBER active)
    Q_PROPERTY(double totalRemaining MEMBER totalRemaining)
    Q_PROPERTY(qint64 overdueCount MEMBER overdueCount)
    ZV_NULLABLE_PROPERTY(nextDueDate)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 active = 0;
    double totalRemaining = 0.0;
    qint64 overdueCount = 0;
    // Null when the answer gives no date, so check it before use.
    std::optional<QDateTime> nextDueDate;
    QJsonObject raw;

    [[nodiscard]] static PaymentPlanStats fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
