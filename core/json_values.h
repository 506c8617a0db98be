#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Lenient readers of decoded JSON values. None of them fails on a value of the wrong type:
// they give the fallback or an empty collection. Undefined and Null both count as absent.

/** True for a JSON number held as an integer. Qt 6.4 keeps every whole number that fits in
 *  64 bits as an integer, whether it was parsed from "2", "2.0" or built from the double 2.0;
 *  only fractional values and whole values beyond the 64-bit range remain reals. */
[[nodiscard]] bool isJsonInteger(const QJsonValue& v);

/** The text form of a value: texts unchanged, integers in decimal, reals in their shortest
 *  round-trip form (".0" on whole values, exponent form below 1e-6 and from 1e21, "NaN",
 *  "Infinity", "-Infinity"), "true"/"false", "null" for absent, "[a, b]" for lists and
 *  "{k: v}" for objects (in the object's key order). */
[[nodiscard]] QString jsonTextForm(const QJsonValue& v);

/** The text form of a real number (see jsonTextForm); keeps ".0" on whole values, which a
 *  QJsonValue cannot carry. */
[[nodiscard]] QString realTextForm(double d);

/** A number's integer part (toward zero), or a text in integer syntax (decimal or 0x hex, optional
 *  sign, 64-bit range); anything else, and reals that are not finite or beyond 64 bits, give the fallback. */
[[nodiscard]] qint64 asInt(const QJsonValue& v, qint64 fallback = 0);

/** A number's value, or a text in real-number syntax with "," read as "."; anything else gives the fallback. */
[[nodiscard]] double asDouble(const QJsonValue& v, double fallback = 0.0);

/** The text form of any present value (the empty text included); absent gives the fallback. */
[[nodiscard]] QString asText(const QJsonValue& v, const QString& fallback = {});

/** The object items of a list, or of the list under "data" of an object; anything else gives an empty list. */
[[nodiscard]] QList<QJsonObject> asMapList(const QJsonValue& v);

// The readers behind asInt and asDouble, shared with asIntOrNull and asDoubleOrNull.
namespace JsonValues {
/** asInt without the fallback: absent when the value cannot be read as an integer. */
[[nodiscard]] std::optional<qint64> readInt(const QJsonValue& v);
/** asDouble without the fallback: absent when the value cannot be read as a real number. */
[[nodiscard]] std::optional<double> readDouble(const QJsonValue& v);
}
