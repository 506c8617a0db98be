#pragma once

#include "data/models/attached_file.h"
#include "data/models/record_json.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

/** The enterprise counter ("Guichet") named on a social contribution. */
struct SocialCounterRef {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(logo)

public:
    QString name;
    std::optional<QString> logo; // address of the counter's logo image

    /** Absent unless the value is an object. */
    [[nodiscard]] static std::optional<SocialCounterRef> fromJsonOrNull(const QJsonValue& value);
};

/** The document linked to a social contribution instalment. */
struct SocialLinkedDocument {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(documentNumber)
    Q_PROPERTY(QString label READ label)

public:
    qint64 id = 0;
    std::optional<QString> documentNumber;

    /** Absent unless the value is an object. */
    [[nodiscard]] static std::optional<SocialLinkedDocument> fromJsonOrNull(const QJsonValue& value);

    /** The document number, else "#" and the id. */
    [[nodiscard]] QString label() const;
};

/** One instalment of a social contribution. */
struct SocialInstallment {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 installmentNumber MEMBER installmentNumber)
    ZV_NULLABLE_PROPERTY(dueDate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double amountPaid MEMBER amountPaid)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(transactionId)
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(document)
    Q_PROPERTY(QVariantList files READ filesValue)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(bool isOverdue READ isOverdueToday)
    Q_PROPERTY(bool isOpen READ isOpen)

public:
    qint64 id = 0;
    qint64 installmentNumber = 0;
    std::optional<QDateTime> dueDate;
    double amount = 0.0;
    double amountPaid = 0.0;
    QString status = QStringLiteral("pending"); // "pending", "paid", "partial", "overdue", "cancelled" or other
    std::optional<qint64> transactionId; // the bank transaction linked as its payment
    std::optional<qint64> documentId;
    std::optional<SocialLinkedDocument> document;
    QList<AttachedFile> files;
    QJsonObject raw;

    [[nodiscard]] static SocialInstallment fromJson(const QJsonObject& json);

    /** Marked overdue, or pending and due before local midnight of `today` (due today is not yet overdue). */
    [[nodiscard]] bool isOverdue(const QDate& today) const;
    [[nodiscard]] bool isOverdueToday() const { return isOverdue(QDate::currentDate()); }
    /** "pending", "overdue" or "partial". */
    [[nodiscard]] bool isOpen() const;

    [[nodiscard]] QVariantList filesValue() const;
};

/** One social contribution of a year or quarter, with its instalments and files. */
struct SocialContribution {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString reference MEMBER reference)
    ZV_NULLABLE_PROPERTY(name)
    ZV_NULLABLE_PROPERTY(year)
    ZV_NULLABLE_PROPERTY(quarter)
    Q_PROPERTY(QString contributionType MEMBER contributionType)
    ZV_NULLABLE_PROPERTY(contributionTypeLabel)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString frequency MEMBER frequency)
    ZV_NULLABLE_PROPERTY(frequencyLabel)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(qint64 installmentsCount MEMBER installmentsCount)
    ZV_NULLABLE_PROPERTY(serverTotalPaid)
    ZV_NULLABLE_PROPERTY(serverRemaining)
    ZV_NULLABLE_PROPERTY(serverProgressPercent)
    ZV_NULLABLE_PROPERTY(paidInstallmentsCount)
    ZV_NULLABLE_PROPERTY(overdueInstallmentsCount)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(paymentTypeId)
    ZV_NULLABLE_PROPERTY(bankAccountId)
    ZV_NULLABLE_PROPERTY(enterpriseCounter)
    Q_PROPERTY(QVariantList installments READ installmentsValue)
    Q_PROPERTY(QVariantList files READ filesValue)
    Q_PROPERTY(double totalPaid READ totalPaid)
    Q_PROPERTY(double remaining READ remaining)
    Q_PROPERTY(double progressPercent READ progressPercent)
    Q_PROPERTY(qint64 paidCount READ paidCount)
    Q_PROPERTY(qint64 overdueCount READ overdueCountToday)
    Q_PROPERTY(QString period READ period)

public:
    qint64 id = 0;
    QString reference;
    std::optional<QString> name;
    std::optional<qint64> year;
    std::optional<qint64> quarter; // 1 to 4 when it concerns one quarter
    QString contributionType = QStringLiteral("provisional"); // "provisional", "regularization", "voluntary" or other
    std::optional<QString> contributionTypeLabel;
    QString status = QStringLiteral("active"); // "active", "completed", "cancelled", "paused" or other
    QString frequency = QStringLiteral("quarterly");
    std::optional<QString> frequencyLabel;
    double totalAmount = 0.0;
    qint64 installmentsCount = 0;
    std::optional<double> serverTotalPaid; // what the backend computed; the getters fall back to the instalments
    std::optional<double> serverRemaining;
    std::optional<double> serverProgressPercent;
    std::optional<qint64> paidInstallmentsCount;
    std::optional<qint64> overdueInstallmentsCount;
    std::optional<QString> description;
    std::optional<qint64> paymentTypeId;
    std::optional<qint64> bankAccountId;
    std::optional<SocialCounterRef> enterpriseCounter;
    QList<SocialInstallment> installments; // by instalment number
    QList<AttachedFile> files;

    [[nodiscard]] static SocialContribution fromJson(const QJsonObject& json);

    [[nodiscard]] double totalPaid() const;
    /** Not floored at 0. */
    [[nodiscard]] double remaining() const;
    [[nodiscard]] double progressPercent() const;
    [[nodiscard]] qint64 paidCount() const;
    [[nodiscard]] qint64 overdueCount(const QDate& today) const;
    [[nodiscard]] qint64 overdueCountToday() const { return overdueCount(QDate::currentDate()); }
    /** "2024 Q2", "2024", or "- Q3" without a year. */
    [[nodiscard]] QString period() const;
    /** The name, else the counter and the year, else the type's label and the year. */
    [[nodiscard]] QString displayName(const std::function<QString(const QString&)>& typeLabelOf) const;

    [[nodiscard]] QVariantList installmentsValue() const;
    [[nodiscard]] QVariantList filesValue() const;
};

/** The counters above the social contributions list, sent by the backend or computed here. */
struct SocialContributionStats {
    Q_GADGET
    Q_PROPERTY(qint64 activeCount MEMBER activeCount)
    Q_PROPERTY(double paidThisYear MEMBER paidThisYear)
    Q_PROPERTY(double remaining MEMBER remaining)
    Q_PROPERTY(qint64 overdueCount MEMBER overdueCount)
    ZV_NULLABLE_PROPERTY(year)

public:
    qint64 activeCount = 0;
    double paidThisYear = 0.0;
    double remaining = 0.0;
    qint64 overdueCount = 0;
    std::optional<qint64> year;

    [[nodiscard]] static SocialContributionStats fromJson(const QJsonObject& json);
    /** The counters of the list as of `today` (its year, and its date for the overdue instalments). */
    [[nodiscard]] static SocialContributionStats compute(const QList<SocialContribution>& contributions, const QDate& today = QDate::currentDate());
};

/** A bank transaction offered as the payment of an instalment; a debit is offered with its absolute value. */
struct SocialTransactionOption {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString reason MEMBER reason)

public:
    qint64 id = 0;
    std::optional<QDateTime> date;
    double amount = 0.0;
    QString reason; // the transaction's communication

    [[nodiscard]] static SocialTransactionOption fromJson(const QJsonObject& json);
};

/** A document offered for linking to an instalment. */
struct SocialDocumentOption {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString reference MEMBER reference)
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(double amount MEMBER amount)

public:
    qint64 id = 0;
    QString reference;
    std::optional<QDateTime> date;
    double amount = 0.0;

    [[nodiscard]] static SocialDocumentOption fromJson(const QJsonObject& json);
};

/** The recap of one year of social contributions. */
struct SocialContributionRecap {
    Q_GADGET
    Q_PROPERTY(QVariantList contributions READ contributionsValue)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(double totalPaid MEMBER totalPaid)
    Q_PROPERTY(double totalRemaining MEMBER totalRemaining)

public:
    QList<SocialContribution> contributions;
    double totalAmount = 0.0;
    double totalPaid = 0.0;
    double totalRemaining = 0.0;

    [[nodiscard]] static SocialContributionRecap fromJson(const QJsonObject& json);

    [[nodiscard]] QVariantList contributionsValue() const;
};
