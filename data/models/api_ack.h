#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/** The acknowledgement of a write call: whether it succeeded, its message and the answer it came in. */
struct ApiAck {
    bool success = true;
    QString message;
    QJsonObject raw;

    /** Reads an answer; never fails. */
    static ApiAck fromJson(const QJsonObject& json);

    /** The identifier of the record created or changed: "id", else "id" under "data", "document",
     *  "customer", "supplier" or "product"; the first present value decides, through asIntOrNull. */
    [[nodiscard]] std::optional<qint64> id() const;

    /** {"success", "message"}. */
    [[nodiscard]] QJsonObject toJson() const;
};
