#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** The shop's e-mail signature: template, configuration and rendered HTML; keeps the object for "config", "socials" and "assets". */
struct SignatureSettings {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(templateName)
    Q_PROPERTY(QJsonObject signature MEMBER signature)
    ZV_NULLABLE_PROPERTY(html)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    std::optional<QString> templateName; // the signature's "template"
    QJsonObject signature;
    std::optional<QString> html;
    QJsonObject raw;

    [[nodiscard]] static SignatureSettings fromJson(const QJsonObject& json);
    /** "template", "signature" and "html", nulls kept. */
    [[nodiscard]] QJsonObject toJson() const;
};
