#pragma once

#include "data/models/dashboard_summary.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>

#include <optional>

/** The dashboard's financial report of a period: chart series at the top level, the period, totals and VAT. */
struct FinancialsReport {
    Q_GADGET
    Q_PROPERTY(DashboardCharts charts MEMBER charts)
    ZV_NULLABLE_PROPERTY(start)
    ZV_NULLABLE_PROPERTY(end)
    Q_PROPERTY(qint64 days MEMBER days)
    Q_PROPERTY(DashboardStats stats MEMBER stats)
    Q_PROPERTY(DashboardVat vat MEMBER vat)

public:
    DashboardCharts charts;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    qint64 days = 0;
    DashboardStats stats;
    DashboardVat vat;

    [[nodiscard]] static FinancialsReport fromJson(const QJsonObject& json);
    /** The charts' JSON with "period", "stats" and "vat" added. */
    [[nodiscard]] QJsonObject toJson() const;
};
