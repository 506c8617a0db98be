#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** A unit attribute that a document line can carry (hours, days, pieces…). */
struct DocumentLineAttribute {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(abbreviation)
    ZV_NULLABLE_PROPERTY(description)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> abbreviation;
    std::optional<QString> description;

    [[nodiscard]] static DocumentLineAttribute fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
