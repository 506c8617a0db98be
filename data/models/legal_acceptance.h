#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** A user's acceptance of the legal terms, kept on this machine as JSON text until (and after) the backend confirms it. */
struct LegalAcceptance {
    qint64 userId = 0;
    std::optional<qint64> shopId;
    QString version; // the accepted version
    std::optional<QDateTime> versionDate;
    QDateTime acceptedAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    QString fullName;
    std::optional<QString> signaturePngBase64;
    QString locale = QStringLiteral("fr");
    std::optional<QString> userAgent;
    bool pendingSync = true; // until the backend has confirmed it
    std::optional<QString> signedCopyUrl;

    [[nodiscard]] static LegalAcceptance fromJson(const QJsonObject& json);
    /** Every field under the key fromJson reads, date-times as ISO 8601 text, nulls included. */
    [[nodiscard]] QJsonObject toJson() const;
    /** The acceptance as the backend confirmed it: no longer pending, with that signed copy URL (its own when none is given). */
    [[nodiscard]] LegalAcceptance copyWith(std::optional<QString> signedCopyUrl) const;
};
