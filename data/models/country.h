/*
 * Declares the country record as a Qt gadget: its fields can be read by name through the
 * meta-object, while C++ code uses them as plain members.
 */
#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** One country; keeps the whole object, from which other screens read keys such as "translated_name". */
struct Country {
    // Q_GADGET leaves the struct in a private section, so the `public:` after the properties is
    // needed to reach the fields and methods.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    ZV_NULLABLE_PROPERTY(isoCode)
    ZV_NULLABLE_PROPERTY(image)
    ZV_NULLABLE_PROPERTY(flag)
    ZV_NULLABLE_PROPERTY(peppolTinScheme)
    ZV_NULLABLE_PROPERTY(peppolPinScheme)
    ZV_NULLABLE_PROPERTY(fiscalAccountName)
    ZV_NULLABLE_PROPERTY(fiscalIban)
    ZV_NULLABLE_PROPERTY(fiscalBic)
    Q_PROPERTY(bool appEnabled MEMBER appEnabled)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString name;
    QString code; // upper-cased
    std::optional<QString> isoCode;
    std::optional<QString> image;
    std::optional<QString> flag;
    std::optional<QString> peppolTinScheme;
    std::optional<QString> peppolPinScheme;
    std::optional<QString> fiscalAccountName;
    std::optional<QString> fiscalIban;
    std::optional<QString> fiscalBic;
    bool appEnabled = false;
    bool isActive = true;
    // Empty until fromJson stores its input here; toJson does not read it, so a change made in it
    // is not written out.
    QJsonObject raw;

    [[nodiscard]] static Country fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
