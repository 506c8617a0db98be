/*
 * Declares a plain value record whose fields are also Qt properties, filled by a static reader and
 * written back by its counterpart.
 */
#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** A legal article that justifies a VAT exemption, with the mention printed on the document. */
struct VatExemptionArticle {
    /* The macro ends in a private section, so the "public:" after the properties is needed to keep
       the fields accessible. */
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString code MEMBER code)
    ZV_NULLABLE_PROPERTY(countryCode)
    Q_PROPERTY(QString article MEMBER article)
    Q_PROPERTY(QString label MEMBER label)
    ZV_NULLABLE_PROPERTY(mention)
    ZV_NULLABLE_PROPERTY(peppolCode)
    ZV_NULLABLE_PROPERTY(regime)
    Q_PROPERTY(bool isLocal MEMBER isLocal)

public:
    qint64 id = 0;
    QString code;
    /* Empty when the article names no country. */
    std::optional<QString> countryCode;
    QString article;
    QString label;
    std::optional<QString> mention;
    std::optional<QString> peppolCode;
    std::optional<QString> regime;
    bool isLocal = false;

    [[nodiscard]] static VatExemptionArticle fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
