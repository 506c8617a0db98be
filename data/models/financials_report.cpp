/*
 * Maps the financial report to and from JSON, leaving charts, stats and VAT to their own types and
 * handling only the period itself.
 */
#include "data/models/financials_report.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

FinancialsReport FinancialsReport::fromJson(const QJsonObject& json)
{
    FinancialsReport out;
    // The chart series sit at the top level of the answer, so the whole object is passed on rather
    // than a sub-object.
    out.charts = DashboardCharts::fromJson(json);
    const QJsonObject period = asMap(json.value("period"_L1));
    out.start = asDateTime(period.value("start"_L1));
    out.end = asDateTime(period.value("end"_L1));
    out.days = asInt(period.value("days"_L1));
    out.stats = DashboardStats::fromJson(asMap(json.value("stats"_L1)));
    out.vat = DashboardVat::fromJson(asMap(json.value("vat"_L1)));
    return out;
}

QJsonObject FinancialsReport::toJson() const
{
    // The charts' object is the base; insert replaces an existing key, so these three blocks win
    // over a chart key of the same name.
    QJsonObject out = charts.toJson();
    out.insert(u"period"_s, QJsonObject { { u"start"_s, RecordJson::dateTime(start) }, { u"end"_s, RecordJson::dateTime(end) }, { u"days"_s, days } });
    out.insert(u"stats"_s, stats.toJson());
    out.insert(u"vat"_s, vat.toJson());
    return out;
}

#include "moc_financials_report.cpp"
