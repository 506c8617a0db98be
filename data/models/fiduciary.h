/*
 * Declares plain value records for accounting offices that travel as JSON: a search hit, a set of
 * access flags, and a linked office that holds such a set by value. Each one is a gadget whose
 * public fields double as properties, so the meta-object system reaches by name what C++ code
 * reads directly. Each pairs a static fromJson with a const toJson, and optional fields keep a
 * missing value apart from an empty one.
 */
#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** An accounting office found by the accounting-office search. */
struct FiduciarySearchResult {
    // Q_GADGET ends in a private section, so the `public:` after the properties is needed for
    // callers to reach the fields.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(vatNumber)
    ZV_NULLABLE_PROPERTY(email)
    Q_PROPERTY(bool claimed MEMBER claimed)
    ZV_NULLABLE_PROPERTY(logoUrl)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> city;
    std::optional<QString> vatNumber;
    std::optional<QString> email;
    bool claimed = false;
    std::optional<QString> logoUrl;

    [[nodiscard]] static FiduciarySearchResult fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** Which parts of the shop's file a linked accounting office may see. */
struct FiduciaryAccess {
    Q_GADGET
    Q_PROPERTY(bool clientsDocs MEMBER clientsDocs)
    Q_PROPERTY(bool suppliersDocs MEMBER suppliersDocs)
    Q_PROPERTY(bool financialReports MEMBER financialReports)
    Q_PROPERTY(bool bankDocuments MEMBER bankDocuments)

public:
    // A default-constructed value grants nothing; a right has to be switched on explicitly.
    bool clientsDocs = false;
    bool suppliersDocs = false;
    bool financialReports = false;
    bool bankDocuments = false;

    // Compares member by member, so a flag added to the struct joins the comparison without a
    // change here.
    friend bool operator==(const FiduciaryAccess&, const FiduciaryAccess&) = default;

    [[nodiscard]] static FiduciaryAccess fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** An accounting office linked to the shop, with its invitation state and access rights. */
struct LinkedFiduciary {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(vatNumber)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(logo)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(FiduciaryAccess access MEMBER access)
    ZV_NULLABLE_PROPERTY(acceptedAt)
    ZV_NULLABLE_PROPERTY(invitedAt)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> vatNumber;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> logo;
    QString status;
    bool isDefault = false;
    FiduciaryAccess access; // every right false when the answer has none
    std::optional<QDateTime> acceptedAt;
    std::optional<QDateTime> invitedAt;

    [[nodiscard]] static LinkedFiduciary fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
