#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** A reason for a VAT exemption or a special VAT treatment of a document. */
struct VatReason {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(bool taxIncluded MEMBER taxIncluded)
    Q_PROPERTY(QString label MEMBER label)
    ZV_NULLABLE_PROPERTY(description)

public:
    qint64 id = 0;
    QString code;
    QString slug;
    bool taxIncluded = true;
    QString label;
    std::optional<QString> description;

    [[nodiscard]] static VatReason fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
