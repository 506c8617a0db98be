#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** The answer to the upload of one file for automatic reading; the reading assistant works mostly on `raw` ("jobs", "error"). */
struct OcrFile {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(url)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(message)
    Q_PROPERTY(bool success MEMBER success)
    ZV_NULLABLE_PROPERTY(createdAt)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    std::optional<qint64> id;
    QString name;
    std::optional<QString> url;
    std::optional<QString> status;
    std::optional<qint64> documentId; // the document created from the file at once, when the backend did so
    std::optional<QString> message; // the backend's message or error text
    bool success = true; // false only for a JSON false
    std::optional<QDateTime> createdAt;
    QJsonObject raw;

    [[nodiscard]] static OcrFile fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
