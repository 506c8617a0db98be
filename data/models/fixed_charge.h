#pragma once

#include "data/models/record_json.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/** The supplier block of a fixed charge. */
struct FixedChargeSupplier {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(company)
    ZV_NULLABLE_PROPERTY(contactPerson)
    Q_PROPERTY(QString displayName READ displayName)

public:
    qint64 id = 0;
    std::optional<QString> company;
    std::optional<QString> contactPerson;

    /** Absent unless the value is an object whose "id" reads as an integer. */
    [[nodiscard]] static std::optional<FixedChargeSupplier> fromJson(const QJsonValue& value);

    /** The trimmed company name, else the trimmed contact person. */
    [[nodiscard]] QString displayName() const;
};

/** A recurring expense paid to a supplier at a fixed frequency (rent, insurance, telecom…). */
struct FixedCharge {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(reference)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(supplierId)
    ZV_NULLABLE_PROPERTY(supplier)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString frequency MEMBER frequency)
    ZV_NULLABLE_PROPERTY(dayOfMonth)
    ZV_NULLABLE_PROPERTY(startDate)
    ZV_NULLABLE_PROPERTY(endDate)
    ZV_NULLABLE_PROPERTY(category)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(paymentTypeId)
    ZV_NULLABLE_PROPERTY(bankAccountId)
    ZV_NULLABLE_PROPERTY(serverMonthlyAmount)
    ZV_NULLABLE_PROPERTY(serverYearlyAmount)
    Q_PROPERTY(double monthlyAmount READ monthlyAmount)
    Q_PROPERTY(double yearlyAmount READ yearlyAmount)
    Q_PROPERTY(bool isCurrentlyActive READ isCurrentlyActiveToday)

public:
    qint64 id = 0;
    std::optional<QString> reference;
    QString name;
    std::optional<qint64> supplierId;
    std::optional<FixedChargeSupplier> supplier;
    double amount = 0.0; // paid at each occurrence
    QString frequency = QStringLiteral("monthly"); // "monthly", "quarterly", "yearly"; any other counts as monthly
    std::optional<qint64> dayOfMonth;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<QString> category;
    QString status = QStringLiteral("active"); // "active", "paused", "completed"
    std::optional<QString> description;
    std::optional<qint64> paymentTypeId;
    std::optional<qint64> bankAccountId;
    std::optional<double> serverMonthlyAmount; // the backend's conversions win over ours
    std::optional<double> serverYearlyAmount;

    [[nodiscard]] static FixedCharge fromJson(const QJsonObject& json);

    [[nodiscard]] double monthlyAmount() const;
    [[nodiscard]] double yearlyAmount() const;
    /** Active, started by `today`'s local midnight and not ended before it. */
    [[nodiscard]] bool isCurrentlyActive(const QDate& today) const;
    [[nodiscard]] bool isCurrentlyActiveToday() const { return isCurrentlyActive(QDate::currentDate()); }
};

/** A recurring payment the backend found in the bank lines or purchases, offered as a fixed charge. */
struct FixedChargeSuggestion {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(supplierId)
    Q_PROPERTY(QString frequency MEMBER frequency)
    Q_PROPERTY(QString detectedFrequency MEMBER detectedFrequency)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double minAmount MEMBER minAmount)
    Q_PROPERTY(double maxAmount MEMBER maxAmount)
    Q_PROPERTY(double monthlyAmount MEMBER monthlyAmount)
    ZV_NULLABLE_PROPERTY(dayOfMonth)
    Q_PROPERTY(qint64 occurrences MEMBER occurrences)
    ZV_NULLABLE_PROPERTY(firstDate)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(bool stable MEMBER stable)
    Q_PROPERTY(qint64 confidence MEMBER confidence)
    ZV_NULLABLE_PROPERTY(category)
    Q_PROPERTY(bool fromBank READ fromBank)
    Q_PROPERTY(bool fromDocuments READ fromDocuments)

public:
    QString name;
    std::optional<qint64> supplierId;
    QString frequency = QStringLiteral("monthly");
    QString detectedFrequency = QStringLiteral("monthly"); // "weekly", "monthly", "bimonthly", "quarterly", "halfyearly", "yearly"
    double amount = 0.0; // the average of the payments found
    double minAmount = 0.0;
    double maxAmount = 0.0;
    double monthlyAmount = 0.0;
    std::optional<qint64> dayOfMonth;
    qint64 occurrences = 0;
    std::optional<QString> firstDate; // as the backend wrote it
    QString source;
    bool stable = true;
    qint64 confidence = 0; // percent, 0 to 100
    std::optional<QString> category;

    [[nodiscard]] static FixedChargeSuggestion fromJson(const QJsonObject& json);

    [[nodiscard]] bool fromBank() const;
    [[nodiscard]] bool fromDocuments() const;
};

/** The counters above the fixed charges list, sent by the backend or computed here. */
struct FixedChargeStats {
    Q_GADGET
    Q_PROPERTY(qint64 activeCount MEMBER activeCount)
    Q_PROPERTY(double monthlyTotal MEMBER monthlyTotal)
    Q_PROPERTY(double yearlyTotal MEMBER yearlyTotal)
    Q_PROPERTY(qint64 suppliersCount MEMBER suppliersCount)

public:
    qint64 activeCount = 0;
    double monthlyTotal = 0.0;
    double yearlyTotal = 0.0;
    qint64 suppliersCount = 0;

    [[nodiscard]] static FixedChargeStats fromJson(const QJsonObject& json);
    /** The counters of the charges in force on `today`, totals to the cent. */
    [[nodiscard]] static FixedChargeStats compute(const QList<FixedCharge>& charges, const QDate& today = QDate::currentDate());
};
