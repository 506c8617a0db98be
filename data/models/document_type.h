#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>

#include <array>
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

/** A document type the client has pages for: its route slug and the backend's id of the type. */
struct DocumentRoute {
    QLatin1StringView slug;
    qint64 typeId = 0;
};

/** The six document routes, in the order the documents area lists them. */
inline constexpr std::array<DocumentRoute, 6> documentRoutes { {
    { QLatin1StringView("invoices"), 2 },
    { QLatin1StringView("purchases"), 7 },
    { QLatin1StringView("estimates"), 6 },
    { QLatin1StringView("credit-notes"), 5 },
    { QLatin1StringView("receipts"), 1 },
    { QLatin1StringView("orders"), 4 },
} };

/**
 * The route of a document's type as a backend record names it: its slug lower-cased when it is one of the routes,
 * else the route of its type id; nothing for another type.
 */
[[nodiscard]] std::optional<DocumentRoute> documentRouteOf(const std::optional<QString>& slug, std::optional<qint64> typeId);
