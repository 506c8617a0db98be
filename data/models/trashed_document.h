/*
 * Declares the value record for a deleted document, readable through Qt's meta-object system and
 * convertible from and to JSON.
 */
#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** A document in the trash. */
struct TrashedDocument {
    /* Q_GADGET offers properties without making the struct a QObject, so records stay copyable.
       The macro leaves private access behind it, which is why the members need the "public:"
       below. */
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString documentNumber MEMBER documentNumber)
    ZV_NULLABLE_PROPERTY(documentTypeId)
    ZV_NULLABLE_PROPERTY(typeSlug)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(deletedAt)
    ZV_NULLABLE_PROPERTY(customerId)
    ZV_NULLABLE_PROPERTY(supplierId)
    ZV_NULLABLE_PROPERTY(customerName)
    ZV_NULLABLE_PROPERTY(company)
    Q_PROPERTY(double total MEMBER total)
    ZV_NULLABLE_PROPERTY(token)

public:
    qint64 id = 0;
    QString documentNumber;
    /* Optional members tell a missing value from 0 or an empty text, so test them before
       dereferencing. */
    std::optional<qint64> documentTypeId;
    std::optional<QString> typeSlug;
    std::optional<QDateTime> date;
    std::optional<QDateTime> deletedAt;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    std::optional<QString> customerName;
    std::optional<QString> company;
    double total = 0.0;
    std::optional<QString> token;

    [[nodiscard]] static TrashedDocument fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
