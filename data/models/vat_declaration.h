#pragma once

#include "data/models/record_json.h"
#include "data/models/transaction.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/** One advance payment made on a VAT period. */
struct VatAdvancePayment {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(double amount MEMBER amount)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(paymentMethod)

public:
    qint64 id = 0;
    double amount = 0.0;
    std::optional<QDateTime> date;
    std::optional<QString> paymentMethod;

    [[nodiscard]] static VatAdvancePayment fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/**
 * One VAT period with its declaration, read from the list form (identity outside, figures under
 * "declaration", perhaps with a further "period") or from the detail form (everything at the top).
 */
struct VatDeclaration {
    Q_GADGET
    Q_PROPERTY(QString token MEMBER token)
    ZV_NULLABLE_PROPERTY(id)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString label MEMBER label)
    ZV_NULLABLE_PROPERTY(startDate)
    ZV_NULLABLE_PROPERTY(endDate)
    ZV_NULLABLE_PROPERTY(deadlineDate)
    ZV_NULLABLE_PROPERTY(daysUntilDeadline)
    Q_PROPERTY(double vatCollected MEMBER vatCollected)
    Q_PROPERTY(double vatDeductible MEMBER vatDeductible)
    Q_PROPERTY(double netAmount MEMBER netAmount)
    Q_PROPERTY(bool isRefund MEMBER isRefund)
    Q_PROPERTY(double advanceTotal MEMBER advanceTotal)
    Q_PROPERTY(double remainingAmount MEMBER remainingAmount)
    Q_PROPERTY(double settledAmount MEMBER settledAmount)
    ZV_NULLABLE_PROPERTY(status)
    Q_PROPERTY(bool submitted MEMBER submitted)
    Q_PROPERTY(bool paid MEMBER paid)
    ZV_NULLABLE_PROPERTY(submittedAt)
    ZV_NULLABLE_PROPERTY(paidAt)
    ZV_NULLABLE_PROPERTY(paymentMethod)
    ZV_NULLABLE_PROPERTY(paymentReference)
    ZV_NULLABLE_PROPERTY(notes)
    Q_PROPERTY(QVariantList advancePayments READ advancePaymentsValue)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(bool isSentToFiduciary READ isSentToFiduciary)

public:
    QString token; // the period's identifier in the paths of the detail and of every action
    std::optional<qint64> id; // the period row's id; only the list form carries it
    QString slug;
    QString label;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<QDateTime> deadlineDate;
    std::optional<qint64> daysUntilDeadline;
    double vatCollected = 0.0;
    double vatDeductible = 0.0;
    double netAmount = 0.0;
    bool isRefund = false; // the balance is in the shop's favour
    double advanceTotal = 0.0;
    double remainingAmount = 0.0;
    double settledAmount = 0.0;
    std::optional<QString> status;
    bool submitted = false;
    bool paid = false;
    std::optional<QDateTime> submittedAt;
    std::optional<QDateTime> paidAt;
    std::optional<QString> paymentMethod;
    std::optional<QString> paymentReference;
    std::optional<QString> notes;
    QList<VatAdvancePayment> advancePayments;
    QJsonObject raw;

    [[nodiscard]] static VatDeclaration fromJson(const QJsonObject& json);
    /** The list form; reading it back gives the same record except `submittedAt`, which is not written. */
    [[nodiscard]] QJsonObject toJson() const;

    /** This list record completed by the detail record of the same period. */
    [[nodiscard]] VatDeclaration withDetail(const VatDeclaration& detail) const;

    /** Handed to the shop's accountant, or validated by the accountant. */
    [[nodiscard]] bool isSentToFiduciary() const;

    [[nodiscard]] QVariantList advancePaymentsValue() const;
};

/** The VAT page's answer: the periods, their statistics, the VAT balance and the tax office's account. */
struct VatDeclarationsFeed {
    Q_GADGET
    Q_PROPERTY(bool franchise MEMBER franchise)
    ZV_NULLABLE_PROPERTY(franchiseMention)
    Q_PROPERTY(QVariantList periods READ periodsValue)
    Q_PROPERTY(qint64 pendingCount MEMBER pendingCount)
    Q_PROPERTY(double totalToPay MEMBER totalToPay)
    ZV_NULLABLE_PROPERTY(nextDeadline)
    Q_PROPERTY(double du MEMBER du)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(double regle MEMBER regle)
    Q_PROPERTY(double solde MEMBER solde)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue)
    ZV_NULLABLE_PROPERTY(accountName)
    ZV_NULLABLE_PROPERTY(iban)
    ZV_NULLABLE_PROPERTY(bic)

public:
    bool franchise = false;
    std::optional<QString> franchiseMention;
    QList<VatDeclaration> periods;
    qint64 pendingCount = 0;
    double totalToPay = 0.0;
    std::optional<QDateTime> nextDeadline;
    double du = 0.0; // the balance with the tax office: due, credit, settled, resulting balance
    double credit = 0.0;
    double regle = 0.0;
    double solde = 0.0;
    QList<PaymentType> paymentTypes;
    std::optional<QString> accountName; // the tax office's bank account
    std::optional<QString> iban;
    std::optional<QString> bic;

    [[nodiscard]] static VatDeclarationsFeed fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    [[nodiscard]] QVariantList periodsValue() const;
    [[nodiscard]] QVariantList paymentTypesValue() const;
};
