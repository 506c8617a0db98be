/*
 * Defines the value types behind the dashboard: four blocks for totals, VAT, charts and treasury,
 * and `DashboardSummary`, which holds them by value next to the unpaid documents and recent
 * payments. Each type has a `fromJson` and `toJson` pair and is a gadget, so its fields can be
 * read as properties. The blocks also carry their source object and an equality operator, which
 * the summary doesn't declare.
 */
#pragma once

#include "data/models/record_json.h"
#include "data/models/transaction.h"
#include "data/models/unpaid_document.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

/** The totals of a dashboard period, as the backend computed them. */
struct DashboardStats {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(start)
    ZV_NULLABLE_PROPERTY(end)
    Q_PROPERTY(double totalSalesHt MEMBER totalSalesHt)
    Q_PROPERTY(double totalSalesTtc MEMBER totalSalesTtc)
    Q_PROPERTY(double totalPurchasesHt MEMBER totalPurchasesHt)
    Q_PROPERTY(double totalPurchasesTtc MEMBER totalPurchasesTtc)
    Q_PROPERTY(double totalCreditsHt MEMBER totalCreditsHt)
    Q_PROPERTY(double profitHt MEMBER profitHt)
    Q_PROPERTY(double profitRatio MEMBER profitRatio)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    // Either bound may be unset on its own; code that formats the period has to test both.
    std::optional<QDateTime> start; // bounds of the period the totals cover
    std::optional<QDateTime> end;
    double totalSalesHt = 0.0;
    double totalSalesTtc = 0.0;
    double totalPurchasesHt = 0.0;
    double totalPurchasesTtc = 0.0;
    double totalCreditsHt = 0.0; // the credit notes
    // The payload's figure, not sales minus purchases and credits worked out here; changing those
    // fields leaves it untouched.
    double profitHt = 0.0;
    double profitRatio = 0.0;
    // The object given to `fromJson`, empty on a default-built record. It isn't refreshed when a
    // field is changed, and `toJson` ignores it, so edits show up in the fields and in the written
    // JSON but not here.
    QJsonObject raw;

    // Needed by the `stats` MEMBER property of `DashboardSummary`, since moc's setter compares
    // before it assigns. `raw` takes part, so two records with equal totals but different source
    // objects are unequal.
    [[nodiscard]] bool operator==(const DashboardStats&) const = default;
    [[nodiscard]] static DashboardStats fromJson(const QJsonObject& json);
    /** {"period": {"start", "end"}, then the seven totals}. */
    [[nodiscard]] QJsonObject toJson() const;
};

/** The shop's VAT position on the dashboard: franchise scheme, balance of the period and its deadline. */
struct DashboardVat {
    Q_GADGET
    Q_PROPERTY(bool franchise MEMBER franchise)
    Q_PROPERTY(double franchiseThreshold MEMBER franchiseThreshold)
    Q_PROPERTY(double franchiseYearHt MEMBER franchiseYearHt)
    Q_PROPERTY(double collected MEMBER collected)
    Q_PROPERTY(double deductible MEMBER deductible)
    Q_PROPERTY(double due MEMBER due)
    Q_PROPERTY(double advanceTotal MEMBER advanceTotal)
    Q_PROPERTY(double remainingDue MEMBER remainingDue)
    Q_PROPERTY(bool dueToState MEMBER dueToState)
    Q_PROPERTY(bool recoverable MEMBER recoverable)
    ZV_NULLABLE_PROPERTY(daysLeft)
    ZV_NULLABLE_PROPERTY(endDate)
    ZV_NULLABLE_PROPERTY(paymentDeadline)
    ZV_NULLABLE_PROPERTY(period)
    Q_PROPERTY(qint64 unpaidCount MEMBER unpaidCount)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool franchise = false;
    double franchiseThreshold = 0.0;
    double franchiseYearHt = 0.0;
    double collected = 0.0;
    double deductible = 0.0;
    double due = 0.0; // negative when the state owes VAT back
    double advanceTotal = 0.0;
    double remainingDue = 0.0;
    // A flag of its own, read from "due_to_state". Changing the sign of `due` doesn't flip it, nor
    // does it flip `recoverable`.
    bool dueToState = false;
    bool recoverable = false;
    // Unset means no figure was given, which is not the same as 0 days left.
    std::optional<qint64> daysLeft;
    std::optional<QDateTime> endDate;
    std::optional<QDateTime> paymentDeadline;
    // Plain text here, unlike "period" in `DashboardStats`, which is an object with two dates.
    std::optional<QString> period;
    qint64 unpaidCount = 0;
    QJsonObject raw;

    [[nodiscard]] bool operator==(const DashboardVat&) const = default;
    [[nodiscard]] static DashboardVat fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The chart series of a dashboard period, one value per bucket of `xAxis`. */
struct DashboardCharts {
    Q_GADGET
    Q_PROPERTY(QStringList xAxis MEMBER xAxis)
    Q_PROPERTY(QList<double> ca MEMBER ca)
    Q_PROPERTY(QList<double> entries MEMBER entries)
    Q_PROPERTY(QList<double> benefit MEMBER benefit)
    ZV_NULLABLE_PROPERTY(groupBy)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    // Bucket labels: the value at index i of a series belongs to label i. The lists are separate,
    // so a bucket added to one has to be added to the others too.
    QStringList xAxis;
    QList<double> ca; // turnover
    QList<double> entries;
    QList<double> benefit; // profit
    // Stored as received, without a check against these two values.
    std::optional<QString> groupBy; // "day" or "month"
    QJsonObject raw;

    [[nodiscard]] bool operator==(const DashboardCharts&) const = default;
    [[nodiscard]] static DashboardCharts fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The shop's treasury: bank accounts, cash and their total. */
struct DashboardTreasury {
    Q_GADGET
    Q_PROPERTY(double bank MEMBER bank)
    Q_PROPERTY(double cash MEMBER cash)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(qint64 accountsCount MEMBER accountsCount)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    double bank = 0.0;
    double cash = 0.0;
    // Stored, not computed: setting `bank` or `cash` doesn't update it.
    double total = 0.0;
    qint64 accountsCount = 0;
    QJsonObject raw;

    [[nodiscard]] bool operator==(const DashboardTreasury&) const = default;
    [[nodiscard]] static DashboardTreasury fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The dashboard's answer for a period: totals, VAT, charts, treasury, unpaid documents and recent payments. */
struct DashboardSummary {
    // The three list properties declare READ without WRITE, so through the meta-object they are
    // read-only, while the MEMBER properties can also be written. C++ code still edits the typed
    // lists directly.
    Q_GADGET
    Q_PROPERTY(bool bankSetupNeeded MEMBER bankSetupNeeded)
    Q_PROPERTY(bool simplifiedMode MEMBER simplifiedMode)
    Q_PROPERTY(QString periodLabel MEMBER periodLabel)
    Q_PROPERTY(DashboardStats stats MEMBER stats)
    Q_PROPERTY(DashboardVat vat MEMBER vat)
    Q_PROPERTY(DashboardCharts charts MEMBER charts)
    Q_PROPERTY(DashboardTreasury treasury MEMBER treasury)
    Q_PROPERTY(QVariantList unpaidInvoices READ unpaidInvoicesValue)
    Q_PROPERTY(qint64 unpaidInvoicesCount MEMBER unpaidInvoicesCount)
    Q_PROPERTY(double unpaidInvoicesTotal MEMBER unpaidInvoicesTotal)
    Q_PROPERTY(QVariantList unpaidExpenses READ unpaidExpensesValue)
    Q_PROPERTY(qint64 unpaidExpensesCount MEMBER unpaidExpensesCount)
    Q_PROPERTY(double unpaidExpensesTotal MEMBER unpaidExpensesTotal)
    Q_PROPERTY(QList<QJsonObject> transactionsByType MEMBER transactionsByType)
    Q_PROPERTY(QVariantList recentTransactions READ recentTransactionsValue)
    Q_PROPERTY(qint64 recentTransactionsCount MEMBER recentTransactionsCount)
    ZV_NULLABLE_PROPERTY(alert)

public:
    bool bankSetupNeeded = false;
    bool simplifiedMode = false;
    QString periodLabel;
    // The four blocks are held by value, so their types must be defined above this struct.
    DashboardStats stats;
    DashboardVat vat;
    DashboardCharts charts;
    DashboardTreasury treasury;
    QList<UnpaidDocument> unpaidInvoices; // sales
    // Independent of the size of `unpaidInvoices`; show this one when the full number is wanted.
    qint64 unpaidInvoicesCount = 0;
    double unpaidInvoicesTotal = 0.0;
    QList<UnpaidDocument> unpaidExpenses; // purchases
    qint64 unpaidExpensesCount = 0;
    double unpaidExpensesTotal = 0.0;
    // Left as JSON objects because "amount" comes in two forms; whoever reads an entry has to
    // handle both a number and text.
    QList<QJsonObject> transactionsByType; // {"name": means of payment, "amount": number or decimal text}
    QList<Transaction> recentTransactions;
    qint64 recentTransactionsCount = 0;
    // Free-form object with no typed record; unset when there is nothing to report.
    std::optional<QJsonObject> alert;

    [[nodiscard]] static DashboardSummary fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    // Getters for the read-only list properties; they convert the typed lists at each call, so
    // keep the result when looping over it.
    [[nodiscard]] QVariantList unpaidInvoicesValue() const;
    [[nodiscard]] QVariantList unpaidExpensesValue() const;
    [[nodiscard]] QVariantList recentTransactionsValue() const;
};
