#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** The legal form of a company (a private limited company, a sole trader…); keeps the whole object. */
struct LegalForm {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(translatedName)
    ZV_NULLABLE_PROPERTY(translatedCode)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString code;
    QString name;
    std::optional<QString> translatedName;
    std::optional<QString> translatedCode;
    QJsonObject raw;

    [[nodiscard]] static LegalForm fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
