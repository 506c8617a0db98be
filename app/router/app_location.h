#pragma once

#include <QMap>
#include <QString>

#include <optional>

/**
 * An application location split into its path and its query, as the router handles it: the text
 * before "?" is the path, the text after it (up to a "#") the query, kept as written.
 */
struct AppLocation {
    QString path;
    QString query; // without the "?", percent-encoded as written

    [[nodiscard]] static AppLocation parse(const QString& location);
    /** The path, then "?" and the query when there is one. */
    [[nodiscard]] QString toString() const;

    /** The decoded value of the first query parameter of that name; none when absent. */
    [[nodiscard]] std::optional<QString> queryValue(QStringView name) const;
    /** The value of the first query parameter of that name exactly as written (not decoded). */
    [[nodiscard]] std::optional<QString> rawQueryValue(QStringView name) const;
    /** Every query parameter, decoded; the first of repeated names wins. */
    [[nodiscard]] QMap<QString, QString> queryParameters() const;
};
