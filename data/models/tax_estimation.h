#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/** One quarterly advance payment of tax; a pending one past its due date counts as overdue. */
struct TaxAdvancePayment {
    Q_GADGET
    Q_PROPERTY(qint64 quarter MEMBER quarter)
    ZV_NULLABLE_PROPERTY(dueDate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double amountPaid MEMBER amountPaid)
    ZV_NULLABLE_PROPERTY(advantageRate)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(transactionId)
    Q_PROPERTY(QString effectiveStatus READ effectiveStatusNow)

public:
    qint64 quarter = 0; // 1 to 4
    std::optional<QDateTime> dueDate;
    double amount = 0.0;
    double amountPaid = 0.0;
    std::optional<double> advantageRate; // a fraction: 0.09 is 9 %
    QString status = QStringLiteral("pending"); // "pending", "partial", "paid"
    std::optional<qint64> transactionId; // the bank or cash transaction that paid it

    [[nodiscard]] static TaxAdvancePayment fromJson(const QJsonObject& json);

    /** The stored status, except that a pending payment due strictly before `now` is "overdue". */
    [[nodiscard]] QString effectiveStatus(const QDateTime& now) const;
    [[nodiscard]] QString effectiveStatusNow() const { return effectiveStatus(QDateTime::currentDateTime()); }
};

/** One monthly salary slip ("salary") or indemnity slip ("indemnity") recorded in an estimation. */
struct IncomeSlip {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString kind MEMBER kind)
    ZV_NULLABLE_PROPERTY(year)
    ZV_NULLABLE_PROPERTY(month)
    ZV_NULLABLE_PROPERTY(indemnityType)
    Q_PROPERTY(double gross MEMBER gross)
    Q_PROPERTY(double net MEMBER net)
    Q_PROPERTY(double withholdingTax MEMBER withholdingTax)
    Q_PROPERTY(double socialContributions MEMBER socialContributions)
    ZV_NULLABLE_PROPERTY(notes)

public:
    qint64 id = 0;
    QString kind = QStringLiteral("salary"); // given by the list the slip comes from
    std::optional<qint64> year;
    std::optional<qint64> month; // 1 to 12
    std::optional<QString> indemnityType;
    double gross = 0.0;
    double net = 0.0;
    double withholdingTax = 0.0;
    double socialContributions = 0.0;
    std::optional<QString> notes;

    [[nodiscard]] static IncomeSlip fromJson(const QJsonObject& json, const QString& kind);
    /** The body of a slip save (with the estimation to create one), amounts under the keys of its kind, nulls removed. */
    [[nodiscard]] QJsonObject toJson(std::optional<qint64> estimationId = std::nullopt) const;
};

/** The backend's estimate of one person's personal income tax for a year. */
struct TaxEstimation {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(reference)
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(notes)
    Q_PROPERTY(double totalTaxableIncome MEMBER totalTaxableIncome)
    Q_PROPERTY(double estimatedTax MEMBER estimatedTax)
    Q_PROPERTY(double effectiveTaxRate MEMBER effectiveTaxRate)
    Q_PROPERTY(double remainingTax MEMBER remainingTax)
    Q_PROPERTY(double monthlyProvision MEMBER monthlyProvision)
    Q_PROPERTY(double progressPercent MEMBER progressPercent)
    Q_PROPERTY(bool isComplementary MEMBER isComplementary)
    Q_PROPERTY(qint64 paidAdvanceCount MEMBER paidAdvanceCount)
    Q_PROPERTY(qint64 overdueAdvanceCount MEMBER overdueAdvanceCount)
    Q_PROPERTY(double employmentGrossAnnual MEMBER employmentGrossAnnual)
    Q_PROPERTY(double employmentWithholdingTax MEMBER employmentWithholdingTax)
    Q_PROPERTY(double indemnityGrossAnnual MEMBER indemnityGrossAnnual)
    Q_PROPERTY(double indemnityWithholdingTax MEMBER indemnityWithholdingTax)
    Q_PROPERTY(double businessRevenue MEMBER businessRevenue)
    Q_PROPERTY(double businessExpenses MEMBER businessExpenses)
    Q_PROPERTY(double socialContributionsPaid MEMBER socialContributionsPaid)
    Q_PROPERTY(double professionalExpenses MEMBER professionalExpenses)
    Q_PROPERTY(double otherDeductions MEMBER otherDeductions)
    Q_PROPERTY(double depreciationAmount MEMBER depreciationAmount)
    Q_PROPERTY(double replacementIncomeReduction MEMBER replacementIncomeReduction)
    Q_PROPERTY(QVariantList advancePayments READ advancePaymentsValue)
    Q_PROPERTY(QVariantList salarySlips READ salarySlipsValue)
    Q_PROPERTY(QVariantList indemnitySlips READ indemnitySlipsValue)
    Q_PROPERTY(bool hasFullDetail MEMBER hasFullDetail)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(double totalAdvancePaid READ totalAdvancePaid)
    Q_PROPERTY(double alreadyPaid READ alreadyPaid)

public:
    qint64 id = 0;
    std::optional<QString> reference;
    qint64 year = 0;
    QString status = QStringLiteral("active"); // "draft", "active", "archived" or other
    std::optional<QString> notes;
    double totalTaxableIncome = 0.0;
    double estimatedTax = 0.0;
    double effectiveTaxRate = 0.0; // percent
    double remainingTax = 0.0;
    double monthlyProvision = 0.0; // per month
    double progressPercent = 0.0;
    bool isComplementary = false; // self-employed beside an employment
    qint64 paidAdvanceCount = 0;
    qint64 overdueAdvanceCount = 0;
    double employmentGrossAnnual = 0.0;
    double employmentWithholdingTax = 0.0;
    double indemnityGrossAnnual = 0.0;
    double indemnityWithholdingTax = 0.0;
    double businessRevenue = 0.0;
    double businessExpenses = 0.0;
    double socialContributionsPaid = 0.0;
    double professionalExpenses = 0.0;
    double otherDeductions = 0.0;
    double depreciationAmount = 0.0;
    double replacementIncomeReduction = 0.0;
    QList<TaxAdvancePayment> advancePayments;
    QList<IncomeSlip> salarySlips;
    QList<IncomeSlip> indemnitySlips;
    bool hasFullDetail = false; // the object carried both the advance payments and the employment income

    /** Overdue advance payments are counted as of `now` when the backend sends no count. */
    [[nodiscard]] static TaxEstimation fromJson(const QJsonObject& json, const QDateTime& now);
    [[nodiscard]] static TaxEstimation fromJson(const QJsonObject& json);
    /** The estimation object with every entry of the summary put into it (the summary wins). */
    [[nodiscard]] static TaxEstimation fromShow(const QJsonObject& estimation, const QJsonObject& summary, const QDateTime& now = QDateTime::currentDateTime());
    /** A placeholder for an estimation not loaded yet. */
    [[nodiscard]] static TaxEstimation withId(qint64 id);

    /** The creation body: {"year"} and the notes when there are any. */
    [[nodiscard]] QJsonObject toJson() const;

    [[nodiscard]] QString name() const;
    [[nodiscard]] double totalAdvancePaid() const;
    /** Tax already paid for the year. */
    [[nodiscard]] double alreadyPaid() const;

    [[nodiscard]] QVariantList advancePaymentsValue() const;
    [[nodiscard]] QVariantList salarySlipsValue() const;
    [[nodiscard]] QVariantList indemnitySlipsValue() const;
};

/** One bracket of the progressive tax scale as applied to an estimation. */
struct TaxBracket {
    Q_GADGET
    Q_PROPERTY(double min MEMBER min)
    ZV_NULLABLE_PROPERTY(max)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double tax MEMBER tax)

public:
    double min = 0.0;
    std::optional<double> max; // absent for the open top bracket
    double rate = 0.0; // percent
    double amount = 0.0; // income falling in the bracket
    double tax = 0.0;

    [[nodiscard]] static TaxBracket fromJson(const QJsonObject& json);
};

/** The part of one of the person's businesses in an estimation. */
struct TaxShopShare {
    Q_GADGET
    Q_PROPERTY(QString shopName MEMBER shopName)
    ZV_NULLABLE_PROPERTY(shopLogo)
    Q_PROPERTY(double percentage MEMBER percentage)
    Q_PROPERTY(bool included MEMBER included)
    ZV_NULLABLE_PROPERTY(legalForm)
    Q_PROPERTY(double revenue MEMBER revenue)
    Q_PROPERTY(double expenses MEMBER expenses)
    Q_PROPERTY(double netResult MEMBER netResult)

public:
    QString shopName;
    std::optional<QString> shopLogo;
    double percentage = 0.0;
    bool included = true;
    std::optional<QString> legalForm;
    double revenue = 0.0;
    double expenses = 0.0;
    double netResult = 0.0;

    [[nodiscard]] static TaxShopShare fromJson(const QJsonObject& json);
};

/** The answer of an estimation's detail call: the estimation, the brackets and the businesses' shares. */
struct TaxEstimationDetail {
    Q_GADGET
    Q_PROPERTY(TaxEstimation estimation READ estimationValue)
    Q_PROPERTY(QVariantList breakdown READ breakdownValue)
    Q_PROPERTY(double taxFreeAmount MEMBER taxFreeAmount)
    Q_PROPERTY(QVariantList shopShares READ shopSharesValue)

public:
    TaxEstimation estimation;
    QList<TaxBracket> breakdown;
    double taxFreeAmount = 0.0;
    QList<TaxShopShare> shopShares;

    [[nodiscard]] static TaxEstimationDetail fromJson(const QJsonObject& json, const QDateTime& now = QDateTime::currentDateTime());

    [[nodiscard]] TaxEstimation estimationValue() const { return estimation; }
    [[nodiscard]] QVariantList breakdownValue() const;
    [[nodiscard]] QVariantList shopSharesValue() const;
};
