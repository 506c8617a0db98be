#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The state of the shop's connection to an outside payment service ("mollie", "clever-finance"). */
struct PaymentProviderStatus {
    QString provider; // given by the reader's caller
    bool installed = false;
    bool active = false; // the connection is in use
    bool sandbox = false; // against the service's test environment
    std::optional<QString> mode;
    std::optional<qint64> shopId;
    std::optional<QString> keyHint; // a hint of the stored API key
    QList<QJsonObject> merchants; // the organisations or accounts the service reports
    std::optional<QJsonObject> defaultAccount;

    [[nodiscard]] static PaymentProviderStatus fromJson(const QJsonObject& json, QString provider);
    [[nodiscard]] QJsonObject toJson() const;
};

/** One transaction reported by an outside payment service, in its flat form or with the amount as {"value", "currency"}. */
struct ProviderTransaction {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(double amount MEMBER amount)
    ZV_NULLABLE_PROPERTY(currency)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(method)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(terminal)
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(fee)
    ZV_NULLABLE_PROPERTY(net)

public:
    QString id;
    std::optional<QDateTime> date;
    QString dateText; // the date as the backend wrote it, for showing its own fields
    double amount = 0.0;
    std::optional<QString> currency;
    std::optional<QString> status;
    std::optional<QString> method;
    std::optional<QString> description;
    std::optional<QString> terminal;
    std::optional<qint64> documentId;
    std::optional<double> fee;
    std::optional<double> net;

    [[nodiscard]] static ProviderTransaction fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
