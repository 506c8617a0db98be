#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QList>

#include <optional>

/** Whether the backend imports arriving e-invoices by itself, and whether it mails a summary of them. */
struct PeppolAutoImport {
    Q_GADGET
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool notifyEmail MEMBER notifyEmail)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool enabled = false;
    bool notifyEmail = false;
    QJsonObject raw;

    [[nodiscard]] static PeppolAutoImport fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const PeppolAutoImport&, const PeppolAutoImport&) = default;
};

/** The shop's Peppol registration and reception settings. */
struct PeppolSettings {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(identity)
    ZV_NULLABLE_PROPERTY(pendingRequest)
    Q_PROPERTY(QList<QJsonObject> sendableDocuments MEMBER sendableDocuments)
    Q_PROPERTY(bool receptionEnabled MEMBER receptionEnabled)
    Q_PROPERTY(QList<QJsonObject> receivableDocuments MEMBER receivableDocuments)
    Q_PROPERTY(PeppolAutoImport autoImport MEMBER autoImport)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    std::optional<QJsonObject> identity; // none while the shop is not registered on Peppol
    std::optional<QJsonObject> pendingRequest; // a registration the backend has not completed yet
    QList<QJsonObject> sendableDocuments;
    bool receptionEnabled = false;
    QList<QJsonObject> receivableDocuments;
    PeppolAutoImport autoImport;
    QJsonObject raw;

    [[nodiscard]] static PeppolSettings fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
