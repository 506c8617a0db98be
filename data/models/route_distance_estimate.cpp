/*
 * Turns the backend's route answer into a distance estimate and a failed one into a message for
 * the user. Reading fills the members first and checks the distances last, so the check also
 * covers a derived round trip.
 */
#include "data/models/route_distance_estimate.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

RouteDistanceEstimate RouteDistanceEstimate::fromJson(const QJsonObject& answer)
{
    RouteDistanceEstimate out;
    const QJsonValue km = firstOf(answer, { "km"_L1, "distance_km"_L1, "distance"_L1 });
    out.distanceKm = km.isUndefined() ? 0 : asDouble(km);
    out.success = asBool(answer.value("success"_L1));
    const QJsonValue roundTrip = answer.value("round_trip_km"_L1);
    // Without a round trip the one-way distance is doubled: 12.5 km gives 25. A round trip that
    // was sent is kept, even if it is not twice the distance.
    out.roundTripKm = (roundTrip.isUndefined() || roundTrip.isNull()) ? out.distanceKm * 2 : asDouble(roundTrip);
    out.destination = asTextOrNull(answer.value("destination"_L1));
    out.source = asTextOrNull(answer.value("source"_L1));
    out.error = asTextOrNull(answer.value("error"_L1));
    out.raw = answer;
    // A distance that cannot be a road distance is no estimate at all.
    if (!std::isfinite(out.distanceKm) || out.distanceKm < 0 || !std::isfinite(out.roundTripKm) || out.roundTripKm < 0) {
        // One bad distance discards both and overrides a "success" of true; `error` and `raw` stay
        // as read.
        out.success = false;
        out.distanceKm = 0;
        out.roundTripKm = 0;
    }
    return out;
}

RouteDistanceEstimate RouteDistanceEstimate::unavailable()
{
    RouteDistanceEstimate out;
    out.error = u"unavailable"_s;
    return out;
}

QString RouteDistanceEstimate::errorLabel() const
{
    // An absent error equals neither code and, like an unknown one, gets the general message at
    // the end.
    if (error == QLatin1String("no_address"))
        return zvTr(u"Adresse manquante sur la fiche : distance à saisir"_s);
    if (error == QLatin1String("no_shop_address"))
        return zvTr(u"Renseignez l'adresse de votre entreprise pour calculer les trajets"_s);
    return zvTr(u"Calcul indisponible pour le moment"_s);
}
