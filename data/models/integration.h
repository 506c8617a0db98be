#pragma once

#include "data/models/fiduciary.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** Which kind of screen manages an integration; the integrations feature chooses it from the slug. */
enum class IntegrationScreen { accountingMail, connector, payment, bankSync, invoiceInbox, generic };

/** The category an integration of the catalogue belongs to. */
struct IntegrationCategory {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString slug;
    QString name;

    [[nodiscard]] static IntegrationCategory fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** An outside service the business can connect, as the catalogue lists it; keeps the whole object. */
struct CatalogIntegration {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(type)
    ZV_NULLABLE_PROPERTY(image)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(bgClass)
    ZV_NULLABLE_PROPERTY(category)
    Q_PROPERTY(bool isFeatured MEMBER isFeatured)
    Q_PROPERTY(QStringList tags MEMBER tags)
    ZV_NULLABLE_PROPERTY(documentationUrl)
    Q_PROPERTY(bool pinned MEMBER pinned)
    Q_PROPERTY(bool isInternal READ isInternal)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString slug; // also the integration's page address
    QString name;
    std::optional<QString> description;
    std::optional<QString> type; // "internal", "external", "api" or "oauth"
    std::optional<QString> image; // logo address
    std::optional<QString> icon;
    std::optional<QString> bgClass;
    std::optional<IntegrationCategory> category;
    bool isFeatured = false;
    QStringList tags;
    std::optional<QString> documentationUrl;
    bool pinned = false; // shown in the user's sidebar
    QJsonObject raw;

    /** A service of the platform itself (type "internal"). */
    [[nodiscard]] bool isInternal() const;

    [[nodiscard]] static CatalogIntegration fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The answer of the catalogue call. */
struct IntegrationsCatalog {
    QList<CatalogIntegration> integrations;

    [[nodiscard]] static IntegrationsCatalog fromJson(const QJsonObject& json);
};

/** The sending rules of a channel to accounting software; keeps the whole object. */
struct AccountingIntegrationConfig {
    Q_GADGET
    Q_PROPERTY(QList<QJsonObject> rules MEMBER rules)
    ZV_NULLABLE_PROPERTY(emailCc)
    Q_PROPERTY(bool includeXml MEMBER includeXml)
    Q_PROPERTY(bool autoSendEnabled MEMBER autoSendEnabled)
    Q_PROPERTY(qint64 autoSendDays MEMBER autoSendDays)
    ZV_NULLABLE_PROPERTY(frequency)
    ZV_NULLABLE_PROPERTY(sendHour)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    QList<QJsonObject> rules; // each {"email", "types": document type slugs}
    std::optional<QString> emailCc;
    bool includeXml = false; // attach the UBL XML to each document
    bool autoSendEnabled = false;
    qint64 autoSendDays = 0; // 0 to 365
    std::optional<QString> frequency; // "daily", "weekly" or "monthly"
    std::optional<qint64> sendHour; // 0 to 23, UTC
    QJsonObject raw;

    friend bool operator==(const AccountingIntegrationConfig&, const AccountingIntegrationConfig&) = default;

    [[nodiscard]] static AccountingIntegrationConfig fromJson(const QJsonObject& json);
    /** The base of every save of the channel's settings, absent values as JSON null. */
    [[nodiscard]] QJsonObject toJson() const;
};

/** A channel that sends the shop's documents to accounting software, with its counters. */
struct AccountingIntegration {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(imageUrl)
    ZV_NULLABLE_PROPERTY(kind)
    ZV_NULLABLE_PROPERTY(webUrl)
    Q_PROPERTY(QList<QJsonObject> documentTypes MEMBER documentTypes)
    Q_PROPERTY(AccountingIntegrationConfig config MEMBER config)
    Q_PROPERTY(qint64 sent MEMBER sent)
    Q_PROPERTY(qint64 failed MEMBER failed)
    Q_PROPERTY(qint64 pending MEMBER pending)
    ZV_NULLABLE_PROPERTY(lastSentAt)
    Q_PROPERTY(bool isDefault MEMBER isDefault)

public:
    qint64 id = 0;
    QString slug; // the matching catalogue integration's slug
    QString name;
    std::optional<QString> imageUrl;
    std::optional<QString> kind;
    std::optional<QString> webUrl;
    QList<QJsonObject> documentTypes; // each {"slug", "label"}
    AccountingIntegrationConfig config;
    qint64 sent = 0;
    qint64 failed = 0;
    qint64 pending = 0;
    std::optional<QDateTime> lastSentAt;
    bool isDefault = false;

    /** Reads one channel; `defaultId` is the "default_id" of the list answer it came from. */
    [[nodiscard]] static AccountingIntegration fromJson(const QJsonObject& json, std::optional<qint64> defaultId = std::nullopt);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The accounting offices linked to the shop, with counters. */
struct ShopAccountingLinks {
    Q_GADGET
    Q_PROPERTY(qint64 linked MEMBER linked)
    Q_PROPERTY(qint64 accepted MEMBER accepted)
    Q_PROPERTY(qint64 pending MEMBER pending)
    Q_PROPERTY(bool hasDefault MEMBER hasDefault)
    ZV_NULLABLE_PROPERTY(defaultId)

public:
    qint64 linked = 0;
    qint64 accepted = 0;
    qint64 pending = 0; // links waiting for the office
    bool hasDefault = false;
    QList<LinkedFiduciary> fiduciaries;
    std::optional<qint64> defaultId;

    [[nodiscard]] static ShopAccountingLinks fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
