#pragma once

#include <QString>

/**
 * One line of a postal address from its present parts: the street, the postal code and the city joined by a
 * space, then the country, the parts that are there joined by ", ". A blank part (spaces only) is left out with
 * its separator, so an address of a country alone reads as the country, and one of nothing as an empty text.
 */
[[nodiscard]] QString addressLine(const QString& street, const QString& postalCode, const QString& city, const QString& country = QString());
