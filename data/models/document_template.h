/*
 * Declares the record for one PDF layout template, filled by fromJson and exposed by property name
 * through Qt's meta-object system.
 */
#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** A PDF layout template for documents. */
struct DocumentTemplate {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(thumbnailUrl)
    ZV_NULLABLE_PROPERTY(previewPdfPath)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    qint64 id = 0;
    QString name;
    /* Empty when the backend sends none, so check it before use. */
    std::optional<QString> thumbnailUrl;
    std::optional<QString> previewPdfPath;
    bool isSelected = false;

    [[nodiscard]] static DocumentTemplate fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
