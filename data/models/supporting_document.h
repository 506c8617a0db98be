#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The French label of a supporting document's category key; unknown keys, and none, give "Autre". */
[[nodiscard]] QString supportingCategoryLabel(const std::optional<QString>& category);

/** The counters of the supporting documents screen. */
struct SupportingStats {
    Q_GADGET
    Q_PROPERTY(qint64 documentsCount MEMBER documentsCount)
    Q_PROPERTY(double documentsTotal MEMBER documentsTotal)
    Q_PROPERTY(qint64 accountsCount MEMBER accountsCount)
    Q_PROPERTY(double receivable MEMBER receivable)
    Q_PROPERTY(qint64 pendingCount MEMBER pendingCount)

public:
    qint64 documentsCount = 0;
    double documentsTotal = 0.0;
    qint64 accountsCount = 0;
    double receivable = 0.0; // owed to the business on its current accounts
    qint64 pendingCount = 0; // bank lines still to assign

    friend bool operator==(const SupportingStats&, const SupportingStats&) = default;

    [[nodiscard]] static SupportingStats fromJson(const QJsonObject& json);
};

/** A bank line justified by a current account that has no account yet. */
struct PendingAssignment {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(double amount MEMBER amount)
    ZV_NULLABLE_PROPERTY(bankName)
    ZV_NULLABLE_PROPERTY(reason)

public:
    qint64 id = 0; // the bank transaction's identifier
    std::optional<QDateTime> date;
    double amount = 0.0; // negative for money going out
    std::optional<QString> bankName;
    std::optional<QString> reason;

    [[nodiscard]] static PendingAssignment fromJson(const QJsonObject& json);
};

/** What the business advances to a director, a person or a company, with the balance. */
struct CurrentAccount {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString counterpartyName MEMBER counterpartyName)
    Q_PROPERTY(double balance MEMBER balance)
    Q_PROPERTY(QString initials READ initials)

public:
    qint64 id = 0;
    QString label;
    QString counterpartyName;
    double balance = 0.0;

    /** The avatar text: the first two characters of the trimmed counterparty name in upper case, "?" when blank. */
    [[nodiscard]] QString initials() const;

    [[nodiscard]] static CurrentAccount fromJson(const QJsonObject& json);
};

/** A bank movement that a supporting document justifies. */
struct SupportingLink {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(double amount MEMBER amount)
    ZV_NULLABLE_PROPERTY(bankName)

public:
    std::optional<QDateTime> date;
    double amount = 0.0;
    std::optional<QString> bankName;

    [[nodiscard]] static SupportingLink fromJson(const QJsonObject& json);
};

/** A paper other than an invoice that justifies an expense or a bank movement; keeps the whole object. */
struct SupportingDocument {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString category MEMBER category)
    ZV_NULLABLE_PROPERTY(purchaseCategoryName)
    ZV_NULLABLE_PROPERTY(amount)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(counterpartyName)
    Q_PROPERTY(bool hasFile MEMBER hasFile)
    ZV_NULLABLE_PROPERTY(fileUrl)
    Q_PROPERTY(QString categoryLabel READ categoryLabel)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString label;
    QString category = QStringLiteral("other");
    std::optional<QString> purchaseCategoryName;
    std::optional<double> amount;
    std::optional<QDateTime> date; // the document's date
    std::optional<QString> counterpartyName;
    bool hasFile = false;
    std::optional<QString> fileUrl;
    QList<SupportingLink> links;
    QJsonObject raw;

    /** The backend's "category_label" when it sends one, else the label of the category key. */
    [[nodiscard]] QString categoryLabel() const;

    [[nodiscard]] static SupportingDocument fromJson(const QJsonObject& json);
};

/** A synchronised bank line offered when a document is linked to a movement. */
struct SupportingTxCandidate {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(double amount MEMBER amount)
    ZV_NULLABLE_PROPERTY(bankName)
    ZV_NULLABLE_PROPERTY(counterpart)
    ZV_NULLABLE_PROPERTY(communication)
    Q_PROPERTY(double remaining MEMBER remaining)

public:
    qint64 id = 0;
    std::optional<QDateTime> date;
    double amount = 0.0;
    std::optional<QString> bankName;
    std::optional<QString> counterpart;
    std::optional<QString> communication;
    double remaining = 0.0; // the part of the amount not yet justified

    /** Reads one transaction object of the bank synchronisation list. */
    [[nodiscard]] static SupportingTxCandidate fromBankSync(const QJsonObject& json);
};

/** A purchase category offered when a supporting document is uploaded. */
struct SupportingPurchaseCategory {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(code)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> code; // accounting code

    [[nodiscard]] static SupportingPurchaseCategory fromJson(const QJsonObject& json);
};

/** The answer of the supporting documents list: one page of documents, the current accounts, the lines to assign and the counters. */
struct SupportingFeed {
    Q_GADGET
    Q_PROPERTY(SupportingStats stats MEMBER stats)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 lastPage MEMBER lastPage)
    Q_PROPERTY(qint64 perPage MEMBER perPage)

public:
    QList<SupportingDocument> documents;
    QList<CurrentAccount> accounts;
    QList<PendingAssignment> pending;
    SupportingStats stats;
    qint64 total = 0;
    qint64 page = 1;
    qint64 lastPage = 1;
    qint64 perPage = 25;

    [[nodiscard]] static SupportingFeed fromJson(const QJsonObject& json);
};
