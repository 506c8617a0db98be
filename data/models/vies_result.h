#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/** The answer of one VIES lookup of a VAT number: whether it is valid, and the registered name and address. */
struct ViesResult {
    bool valid = false;
    std::optional<QString> name;
    std::optional<QString> street;
    std::optional<QString> postcode;
    std::optional<QString> city;
    QString countryCode;

    /**
     * Reads the answer of the VAT check: "valid" is true only for true, 1 or "true"; the address is
     * split at line feeds and commas, its first part is the street and the first later part of the
     * form "1000 Bruxelles" gives the postcode and city. Any map reads.
     */
    [[nodiscard]] static ViesResult fromJson(const QJsonObject& json);
};
