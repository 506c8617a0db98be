#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** One e-invoice of the Peppol inbox or outbox; the Peppol screens read further keys of `raw`. */
struct PeppolDocument {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(direction)
    ZV_NULLABLE_PROPERTY(documentNumber)
    ZV_NULLABLE_PROPERTY(partyName)
    ZV_NULLABLE_PROPERTY(partyIdentifier)
    ZV_NULLABLE_PROPERTY(partyLogo)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(dueDate)
    ZV_NULLABLE_PROPERTY(total)
    ZV_NULLABLE_PROPERTY(totalHt)
    ZV_NULLABLE_PROPERTY(currency)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(networkStatus)
    ZV_NULLABLE_PROPERTY(documentType)
    Q_PROPERTY(bool imported MEMBER imported)
    ZV_NULLABLE_PROPERTY(documentId)
    Q_PROPERTY(bool hasPdf MEMBER hasPdf)
    Q_PROPERTY(bool hasXml MEMBER hasXml)
    ZV_NULLABLE_PROPERTY(createdAt)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    std::optional<QString> direction; // "outgoing" for a sent e-invoice
    std::optional<QString> documentNumber;
    std::optional<QString> partyName; // the supplier or sender of a received one, the customer or receiver of a sent one
    std::optional<QString> partyIdentifier; // its Peppol participant identifier
    std::optional<QString> partyLogo;
    std::optional<QDateTime> date;
    std::optional<QDateTime> dueDate;
    std::optional<double> total; // including VAT
    std::optional<double> totalHt; // excluding VAT
    std::optional<QString> currency;
    std::optional<QString> status;
    std::optional<QString> networkStatus;
    std::optional<QString> documentType;
    bool imported = false;
    std::optional<qint64> documentId; // the linked document (for a received one, the purchase its import created)
    bool hasPdf = true;
    bool hasXml = false;
    std::optional<QDateTime> createdAt;
    QJsonObject raw;

    [[nodiscard]] static PeppolDocument fromJson(const QJsonObject& json);
    /** Every key, nulls kept, dates as ISO 8601 text; `raw` not written. */
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const PeppolDocument&, const PeppolDocument&) = default;
};
