#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** The customer or supplier of a document, as the document's detail carries it. */
struct DocumentParty {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(company)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(zip)
    ZV_NULLABLE_PROPERTY(country)
    ZV_NULLABLE_PROPERTY(companyIdentification)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> company;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> zip;
    std::optional<QString> country; // the country's name when the backend sends an object
    std::optional<QString> companyIdentification; // company or VAT number

    [[nodiscard]] static DocumentParty fromJson(const QJsonObject& json);
    /** Every key written, nulls included. */
    [[nodiscard]] QJsonObject toJson() const;
};
