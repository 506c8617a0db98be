/*
 * Declares the value types behind a party's page, which hold what the backend answered and can be
 * copied freely. Each is filled by its static fromJson, and a default-built one has zero, false,
 * empty or null fields. An optional field keeps "not given" apart from a real zero or empty text.
 * The gadget properties expose the fields to Qt's meta-object system, so a renamed member needs
 * its property line changed with it.
 */
#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/** The two kinds of party: customers (addressees of sales) and suppliers (issuers of purchases). */
enum class PartyKind { customer, supplier };

/** "PartyKind.customer" or "PartyKind.supplier": a stable text that other code builds keys from. */
[[nodiscard]] QString partyKindText(PartyKind kind);

/** A customer's Peppol identity as the backend reports it. */
struct PartyPeppol {
    // Q_GADGET leaves the access level at private, which is why the public label has to follow the
    // property lines.
    Q_GADGET
    Q_PROPERTY(bool enabled MEMBER enabled)
    ZV_NULLABLE_PROPERTY(scheme)
    ZV_NULLABLE_PROPERTY(identifier)
    ZV_NULLABLE_PROPERTY(validatedAt)
    Q_PROPERTY(bool hasIdentity MEMBER hasIdentity)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool enabled = false;
    std::optional<QString> scheme;
    std::optional<QString> identifier;
    std::optional<QDateTime> validatedAt;
    bool hasIdentity = false;
    // The object the record was read from; later changes to the typed fields do not reach it.
    QJsonObject raw;

    [[nodiscard]] static PartyPeppol fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    // Compares raw as well, so two answers that differ only in a key without a typed field are
    // unequal.
    friend bool operator==(const PartyPeppol&, const PartyPeppol&) = default;
};

/** Spending statistics of one party. */
struct PartyStats {
    Q_GADGET
    Q_PROPERTY(double totalSpent MEMBER totalSpent)
    Q_PROPERTY(double averageBasket MEMBER averageBasket)
    Q_PROPERTY(qint64 purchasesCount MEMBER purchasesCount)
    Q_PROPERTY(double totalUnpaid MEMBER totalUnpaid)
    ZV_NULLABLE_PROPERTY(lastPurchaseDate)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    double totalSpent = 0.0;
    double averageBasket = 0.0;
    qint64 purchasesCount = 0;
    double totalUnpaid = 0.0;
    std::optional<QDateTime> lastPurchaseDate;
    QJsonObject raw;

    [[nodiscard]] static PartyStats fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    // Amounts are compared as exact doubles and raw is included, so equality means the same
    // answer, not merely the same rounded figures.
    friend bool operator==(const PartyStats&, const PartyStats&) = default;
};

/** One document listed on a party's page. */
struct PartyDocument {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString documentNumber MEMBER documentNumber)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(dueDate)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double remaining MEMBER remaining)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(statusColor)
    ZV_NULLABLE_PROPERTY(typeName)
    ZV_NULLABLE_PROPERTY(typeId)
    ZV_NULLABLE_PROPERTY(shareUrl)
    ZV_NULLABLE_PROPERTY(peppolInvoiceId)

public:
    // Stays 0 in a default-built document, so 0 cannot be told apart from an id that was never
    // set.
    qint64 id = 0;
    QString documentNumber;
    std::optional<QDateTime> date;
    std::optional<QDateTime> dueDate;
    double total = 0.0;
    double remaining = 0.0;
    QString status;
    std::optional<QString> statusColor;
    std::optional<QString> typeName;
    std::optional<qint64> typeId;
    std::optional<QString> shareUrl;
    std::optional<qint64> peppolInvoiceId;

    [[nodiscard]] static PartyDocument fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    // There is no raw here, so only the typed fields decide; a change in a key that fromJson does
    // not read goes unnoticed.
    friend bool operator==(const PartyDocument&, const PartyDocument&) = default;
};

/** The detail block of a party's page: statistics, documents, e-mails, SMS log and spending series. */
struct PartyDetail {
    Q_GADGET
    Q_PROPERTY(PartyStats stats MEMBER stats)
    Q_PROPERTY(QList<PartyDocument> documents MEMBER documents)
    Q_PROPERTY(QList<QJsonObject> emails MEMBER emails)
    Q_PROPERTY(QList<QJsonObject> smsLogs MEMBER smsLogs)
    ZV_NULLABLE_PROPERTY(shopAddress)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    PartyStats stats;
    QList<PartyDocument> documents;
    QList<QJsonObject> emails;
    QList<QJsonObject> smsLogs;
    // Has no property, so only C++ code can reach it. A list of pairs holds the order, which a
    // QJsonObject would replace with sorted keys.
    QList<std::pair<QString, double>> spendingSeries; // label to amount, in the answer's key order
    std::optional<QString> shopAddress;
    QJsonObject raw;

    // Reads the nested statistics and documents too, so one call fills the whole block.
    [[nodiscard]] static PartyDetail fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
