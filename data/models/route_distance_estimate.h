#pragma once

#include <QJsonObject>
#include <QLatin1String>
#include <QString>

#include <optional>

/** The backend's road distance between the shop and a party. */
struct RouteDistanceEstimate {
    bool success = false;
    double distanceKm = 0;
    double roundTripKm = 0;
    std::optional<QString> destination;
    std::optional<QString> source;
    std::optional<QString> error;
    QJsonObject raw;

    /** Reads an answer; a distance that is not finite or below 0 makes it a failed estimate. */
    [[nodiscard]] static RouteDistanceEstimate fromJson(const QJsonObject& answer);
    /** The estimate of a call that gave no answer. */
    [[nodiscard]] static RouteDistanceEstimate unavailable();
    [[nodiscard]] bool isEstimate() const { return source == QLatin1String("estimate"); }
    [[nodiscard]] QString errorLabel() const;
};
