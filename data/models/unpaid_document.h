#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** An unpaid sales document (naming a customer) or purchase (naming a supplier) as the dashboard lists it. */
struct UnpaidDocument {
    Q_GADGET
    Q_PROPERTY(qint64 documentId MEMBER documentId)
    Q_PROPERTY(QString documentNumber MEMBER documentNumber)
    Q_PROPERTY(QString partyName MEMBER partyName)
    ZV_NULLABLE_PROPERTY(partyLogo)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double remaining MEMBER remaining)
    ZV_NULLABLE_PROPERTY(dueDate)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(preferredFileUrl)
    Q_PROPERTY(bool isSupplier MEMBER isSupplier)

public:
    qint64 documentId = 0;
    QString documentNumber;
    QString partyName;
    std::optional<QString> partyLogo;
    double total = 0.0;
    double remaining = 0.0;
    std::optional<QDateTime> dueDate;
    QString status;
    std::optional<QString> preferredFileUrl;
    bool isSupplier = false; // the row has a "supplier_name" key, whatever its value

    [[nodiscard]] static UnpaidDocument fromJson(const QJsonObject& json);
    /** The party under the keys of its own side, so that reading the output again gives the same record. */
    [[nodiscard]] QJsonObject toJson() const;
};
