#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** One of the backend's document types (invoices, quotes, purchases…), reference data of the shop. */
struct DocumentType {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(prefix)
    Q_PROPERTY(QString slug MEMBER slug)
    ZV_NULLABLE_PROPERTY(direction)
    ZV_NULLABLE_PROPERTY(partyKind)
    Q_PROPERTY(bool isEntry MEMBER isEntry)
    Q_PROPERTY(bool isExit MEMBER isExit)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(qint64 documentsCount MEMBER documentsCount)
    Q_PROPERTY(bool expectsSupplier READ expectsSupplier)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> description;
    std::optional<QString> prefix; // numbering prefix
    QString slug; // machine name, e.g. "invoices" or "purchases"
    std::optional<QString> direction;
    std::optional<QString> partyKind; // "customer" or "supplier"
    bool isEntry = false; // received from suppliers
    bool isExit = false; // issued to customers
    bool isActive = true;
    qint64 documentsCount = 0;

    [[nodiscard]] static DocumentType fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    /** A supplier when the party kind says "supplier"; otherwise whether the type is an entry. */
    [[nodiscard]] bool expectsSupplier() const;
};
