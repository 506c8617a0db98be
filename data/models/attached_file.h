#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** A file stored by the backend and attached to a record (credits, social contributions). */
struct AttachedFile {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString fileName MEMBER fileName)
    ZV_NULLABLE_PROPERTY(url)
    ZV_NULLABLE_PROPERTY(size)
    ZV_NULLABLE_PROPERTY(sizeFormatted)
    ZV_NULLABLE_PROPERTY(fileExtension)
    ZV_NULLABLE_PROPERTY(mime)
    ZV_NULLABLE_PROPERTY(year)
    ZV_NULLABLE_PROPERTY(createdAt)
    Q_PROPERTY(bool isImage READ isImage)
    Q_PROPERTY(bool isPdf READ isPdf)

public:
    qint64 id = 0;
    QString fileName;
    std::optional<QString> url;
    std::optional<qint64> size; // bytes
    std::optional<QString> sizeFormatted; // the backend's display form of the size
    std::optional<QString> fileExtension;
    std::optional<QString> mime;
    std::optional<qint64> year;
    std::optional<QDateTime> createdAt;

    [[nodiscard]] static AttachedFile fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
    /** jpg, jpeg, png, gif or webp, by the extension (or the name after its last dot), any case. */
    [[nodiscard]] bool isImage() const;
    [[nodiscard]] bool isPdf() const;

    friend bool operator==(const AttachedFile&, const AttachedFile&) = default;

private:
    [[nodiscard]] QString extension() const;
};
