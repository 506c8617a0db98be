/*
 * Defines a folder category as a plain value whose fields Qt's meta-object system can read by
 * name, with conversions from and to JSON.
 */
#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** A folder of income and tax documents. */
struct IncomeCategory {
    /* Q_GADGET ends in a private section, so the "public:" below is needed to keep the fields
       reachable. */
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(color)
    ZV_NULLABLE_PROPERTY(systemKey)
    Q_PROPERTY(bool isSystem MEMBER isSystem)
    Q_PROPERTY(qint64 filesCount MEMBER filesCount)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<QString> systemKey;
    bool isSystem = false;
    qint64 filesCount = 0;

    [[nodiscard]] static IncomeCategory fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
