#pragma once

#include "core/api_query.h"
#include "data/models/dashboard_summary.h"
#include "data/models/financials_report.h"
#include "data/models/unpaid_document.h"
#include "data/repositories/base_repository.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The dashboard's figures: the summary of a period, the financial series, the yearly statistics and the unpaid invoices.
 *  Holds nothing between calls. */
class DashboardRepository : public BaseRepository {
public:
    explicit DashboardRepository(ApiClient& client);

    /** The query of `summary`: "period", then the range twice ("start_date"/"end_date", "start"/"end"), nulls dropped. */
    [[nodiscard]] static ApiQuery summaryQuery(const std::optional<QDateTime>& start, const std::optional<QDateTime>& end, const QString& period);

    /** GET "/dashboard": the whole answer read as the summary of the period ("month" unless the caller chose "custom"). */
    QCoro::Task<DashboardSummary> summary(
        std::optional<QDateTime> start = std::nullopt, std::optional<QDateTime> end = std::nullopt, QString period = QStringLiteral("month"));
    /** GET "/dashboard/financials" with "start_date", "end_date", "start", "end" and "group_by" ("day" or "month"), nulls dropped. */
    QCoro::Task<FinancialsReport> financials(std::optional<QDateTime> start, std::optional<QDateTime> end, std::optional<QString> groupBy);
    /** GET "/dashboard/stats" with "period" "year". */
    QCoro::Task<DashboardSummary> stats();
    /** GET "/dashboard/unpaid-invoices": rows under "data", else "unpaid_invoices". */
    QCoro::Task<QList<UnpaidDocument>> unpaidInvoices();
};
