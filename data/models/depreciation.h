#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

/** A fixed asset being depreciated over its useful life. */
struct Depreciation {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(category)
    ZV_NULLABLE_PROPERTY(categoryLabel)
    ZV_NULLABLE_PROPERTY(acquisitionDate)
    ZV_NULLABLE_PROPERTY(startDate)
    Q_PROPERTY(double acquisitionCost MEMBER acquisitionCost)
    Q_PROPERTY(double residualValue MEMBER residualValue)
    Q_PROPERTY(qint64 usefulLifeYears MEMBER usefulLifeYears)
    ZV_NULLABLE_PROPERTY(depreciationMethod)
    Q_PROPERTY(double annualAmount MEMBER annualAmount)
    Q_PROPERTY(double totalDepreciated MEMBER totalDepreciated)
    Q_PROPERTY(double remainingValue MEMBER remainingValue)
    Q_PROPERTY(qint64 progressPercent MEMBER progressPercent)
    ZV_NULLABLE_PROPERTY(endYear)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(documentNumber)
    ZV_NULLABLE_PROPERTY(notes)

public:
    qint64 id = 0;
    QString reference;
    QString name;
    std::optional<QString> category; // "vehicle", "equipment", "real_estate", "it_equipment", "furniture", "other" or other
    std::optional<QString> categoryLabel;
    std::optional<QDateTime> acquisitionDate;
    std::optional<QDateTime> startDate;
    double acquisitionCost = 0.0;
    double residualValue = 0.0;
    qint64 usefulLifeYears = 0;
    std::optional<QString> depreciationMethod; // "linear" or "declining_balance"
    double annualAmount = 0.0;
    double totalDepreciated = 0.0;
    double remainingValue = 0.0; // the backend's, else cost minus depreciated, floored at 0
    qint64 progressPercent = 0; // the backend's, else the share of the base depreciated, 0 to 100
    std::optional<qint64> endYear;
    std::optional<QString> status; // "draft", "active", "completed", "cancelled"
    std::optional<qint64> documentId; // the purchase the asset comes from
    std::optional<QString> documentNumber;
    std::optional<QString> notes;

    [[nodiscard]] bool operator==(const Depreciation&) const = default;
    [[nodiscard]] static Depreciation fromJson(const QJsonObject& json);
    /** The twenty keys, null entries removed. */
    [[nodiscard]] QJsonObject toJson() const;
};

/** The editable state of a new asset; its JSON is the body of the creation request. */
struct DepreciationDraft {
    QString name;
    QString category = QStringLiteral("it_equipment");
    QString depreciationMethod = QStringLiteral("linear");
    std::optional<double> acquisitionCost;
    double residualValue = 0.0;
    QDateTime acquisitionDate;
    QDateTime startDate;
    qint64 usefulLifeYears = 5;
    QString notes;
    std::optional<qint64> documentId;
    std::optional<qint64> documentLineId;

    /** A new draft whose two dates are `now`. */
    explicit DepreciationDraft(const QDateTime& now = QDateTime::currentDateTime());

    /** The creation body, null entries removed; "document_line_id" only with a document. */
    [[nodiscard]] QJsonObject toJson() const;
};

/** One year of an asset's depreciation schedule. */
struct DepreciationScheduleRow {
    Q_GADGET
    Q_PROPERTY(qint64 year MEMBER year)
    ZV_NULLABLE_PROPERTY(periodStart)
    ZV_NULLABLE_PROPERTY(periodEnd)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double cumulativeAmount MEMBER cumulativeAmount)
    Q_PROPERTY(double remainingValue MEMBER remainingValue)
    ZV_NULLABLE_PROPERTY(status)

public:
    qint64 year = 0;
    std::optional<QDateTime> periodStart;
    std::optional<QDateTime> periodEnd;
    double amount = 0.0; // depreciated that year
    double cumulativeAmount = 0.0; // depreciated by its end
    double remainingValue = 0.0; // book value left
    std::optional<QString> status;

    [[nodiscard]] static DepreciationScheduleRow fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The answer of one asset: the asset, its yearly schedule and the currency. */
struct DepreciationDetail {
    Q_GADGET
    Q_PROPERTY(Depreciation depreciation MEMBER depreciation)
    Q_PROPERTY(QVariantList schedules READ schedulesValue)
    Q_PROPERTY(QString currency MEMBER currency)

public:
    Depreciation depreciation;
    QList<DepreciationScheduleRow> schedules;
    QString currency = QStringLiteral("€");

    [[nodiscard]] static DepreciationDetail fromJson(const QJsonObject& json);

    [[nodiscard]] QVariantList schedulesValue() const;
};

/** A purchase the backend proposes to record as an asset. */
struct DepreciationSuggestion {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(token)
    Q_PROPERTY(QString documentNumber MEMBER documentNumber)
    ZV_NULLABLE_PROPERTY(supplier)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(double acquisitionCost MEMBER acquisitionCost)
    Q_PROPERTY(double amountTtc MEMBER amountTtc)
    Q_PROPERTY(QString category MEMBER category)
    ZV_NULLABLE_PROPERTY(categoryLabel)
    Q_PROPERTY(qint64 usefulLifeYears MEMBER usefulLifeYears)
    Q_PROPERTY(bool nonDepreciable MEMBER nonDepreciable)
    Q_PROPERTY(double annualAmount MEMBER annualAmount)
    Q_PROPERTY(qint64 confidence MEMBER confidence)
    Q_PROPERTY(QStringList reasons MEMBER reasons)

public:
    std::optional<qint64> documentId;
    std::optional<QString> token; // the purchase's public token
    QString documentNumber;
    std::optional<QString> supplier;
    QString name;
    std::optional<QDateTime> date;
    double acquisitionCost = 0.0; // the amount to depreciate
    double amountTtc = 0.0;
    QString category = QStringLiteral("other");
    std::optional<QString> categoryLabel;
    qint64 usefulLifeYears = 1;
    bool nonDepreciable = false;
    double annualAmount = 0.0;
    qint64 confidence = 0; // percent, 0 to 100
    QStringList reasons;

    [[nodiscard]] static DepreciationSuggestion fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The answer of the asset detection: the proposals and the business sector they rest on. */
struct DepreciationSuggestions {
    Q_GADGET
    Q_PROPERTY(QVariantList suggestions READ suggestionsValue)
    ZV_NULLABLE_PROPERTY(sectorLabel)
    Q_PROPERTY(QString currency MEMBER currency)

public:
    QList<DepreciationSuggestion> suggestions;
    std::optional<QString> sectorLabel;
    QString currency = QStringLiteral("€");

    [[nodiscard]] static DepreciationSuggestions fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    [[nodiscard]] QVariantList suggestionsValue() const;
};

/** The counters above the assets list. */
struct DepreciationStats {
    Q_GADGET
    Q_PROPERTY(double totalAssets MEMBER totalAssets)
    Q_PROPERTY(double annualDepreciation MEMBER annualDepreciation)
    Q_PROPERTY(qint64 activeCount MEMBER activeCount)
    Q_PROPERTY(qint64 completedCount MEMBER completedCount)
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    double totalAssets = 0.0;
    double annualDepreciation = 0.0;
    qint64 activeCount = 0;
    qint64 completedCount = 0;
    qint64 year = 0;
    QJsonObject raw;

    [[nodiscard]] bool operator==(const DepreciationStats&) const = default;
    [[nodiscard]] static DepreciationStats fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** An asset category offered by the assets list. */
struct DepreciationCategory {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString key;
    QString label;

    [[nodiscard]] static DepreciationCategory fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The answer of the assets list: the assets, their counters and the categories. */
struct DepreciationsFeed {
    Q_GADGET
    Q_PROPERTY(QVariantList depreciations READ depreciationsValue)
    Q_PROPERTY(DepreciationStats stats MEMBER stats)
    Q_PROPERTY(QVariantList categories READ categoriesValue)
    Q_PROPERTY(QString currency MEMBER currency)

public:
    QList<Depreciation> depreciations;
    DepreciationStats stats;
    QList<DepreciationCategory> categories;
    QString currency = QStringLiteral("€");

    [[nodiscard]] static DepreciationsFeed fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    [[nodiscard]] QVariantList depreciationsValue() const;
    [[nodiscard]] QVariantList categoriesValue() const;
};
