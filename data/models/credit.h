#pragma once

#include "data/models/attached_file.h"
#include "data/models/installment.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/** A loan taken or granted, as a row of the credits list or as a detail with its schedule and files. */
struct Credit {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(reference)
    ZV_NULLABLE_PROPERTY(lenderName)
    ZV_NULLABLE_PROPERTY(creditType)
    ZV_NULLABLE_PROPERTY(creditTypeLabel)
    Q_PROPERTY(double borrowedAmount MEMBER borrowedAmount)
    Q_PROPERTY(double remaining MEMBER remaining)
    Q_PROPERTY(double totalPaid MEMBER totalPaid)
    ZV_NULLABLE_PROPERTY(interestRate)
    Q_PROPERTY(qint64 installmentsCount MEMBER installmentsCount)
    ZV_NULLABLE_PROPERTY(frequency)
    ZV_NULLABLE_PROPERTY(installmentAmount)
    ZV_NULLABLE_PROPERTY(progressPercent)
    Q_PROPERTY(qint64 overdueCount MEMBER overdueCount)
    ZV_NULLABLE_PROPERTY(startDate)
    ZV_NULLABLE_PROPERTY(nextDueDate)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(contractNumber)
    ZV_NULLABLE_PROPERTY(bankAccountName)
    Q_PROPERTY(double insuranceAmount MEMBER insuranceAmount)
    Q_PROPERTY(double feesAmount MEMBER feesAmount)
    Q_PROPERTY(QVariantList installments READ installmentsValue)
    Q_PROPERTY(QVariantList files READ filesValue)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(double progress READ progress)
    Q_PROPERTY(bool hasDetail READ hasDetail)

public:
    qint64 id = 0;
    QString name; // the lender when one is named, else the credit's own name, label or title
    std::optional<QString> reference;
    std::optional<QString> lenderName;
    std::optional<QString> creditType; // "immobilier", "auto", "consommation", "professionnel", "leasing", "autre" or other
    std::optional<QString> creditTypeLabel;
    double borrowedAmount = 0.0;
    double remaining = 0.0;
    double totalPaid = 0.0;
    std::optional<double> interestRate; // percent
    qint64 installmentsCount = 0;
    std::optional<QString> frequency; // "monthly", "quarterly", "yearly" or other
    std::optional<double> installmentAmount;
    std::optional<double> progressPercent; // percent
    qint64 overdueCount = 0;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> nextDueDate;
    std::optional<QString> status;
    std::optional<QString> description;
    std::optional<QString> contractNumber;
    std::optional<QString> bankAccountName;
    double insuranceAmount = 0.0;
    double feesAmount = 0.0;
    QList<Installment> installments;
    QList<AttachedFile> files;
    QJsonObject raw;

    [[nodiscard]] static Credit fromJson(const QJsonObject& json);
    /** The credit's form keys, null entries removed ("insurance_amount" and "fees_amount" also when 0). */
    [[nodiscard]] QJsonObject toJson() const;

    /** The share already repaid, 0 to 1. */
    [[nodiscard]] double progress() const;
    /** The answer carried the instalments (the key "installments" is present, whatever its value). */
    [[nodiscard]] bool hasDetail() const;

    [[nodiscard]] QVariantList installmentsValue() const;
    [[nodiscard]] QVariantList filesValue() const;
};

/** The counters above the credits list. */
struct CreditStats {
    Q_GADGET
    Q_PROPERTY(qint64 active MEMBER active)
    Q_PROPERTY(double totalRemaining MEMBER totalRemaining)
    Q_PROPERTY(double monthlyTotal MEMBER monthlyTotal)
    Q_PROPERTY(qint64 overdueCount MEMBER overdueCount)
    ZV_NULLABLE_PROPERTY(nextDueDate)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 active = 0;
    double totalRemaining = 0.0;
    double monthlyTotal = 0.0;
    qint64 overdueCount = 0;
    std::optional<QDateTime> nextDueDate;
    QJsonObject raw;

    [[nodiscard]] static CreditStats fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
