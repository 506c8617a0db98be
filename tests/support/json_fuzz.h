#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

/**
 * Hostile variants of a sample JSON object, for the tests that a record reader never crashes or
 * throws: the empty object, the sample with every value null, and, for every key of the sample and
 * of its nested objects and lists (to a depth of three), the sample with that one value replaced by
 * each of null, true, false, "", a word, a number-looking text with a thousands separator, 0, -1,
 * 2^53 + 1, 1e300, -1e300, 9.2e18, 1.5, an empty list, an empty object, a list of mixed values and a
 * deeply nested value.
 */
[[nodiscard]] QList<QJsonObject> hostileVariants(const QJsonObject& sample);

/**
 * Runs `read` on every hostile variant of `sample`; fails the current test (with the variant) when
 * `read` throws. `read` does what a caller would: fromJson, computed values, toJson.
 */
void feedHostile(const QJsonObject& sample, const std::function<void(const QJsonObject&)>& read);
