/*
 * Reads the Peppol statistics answer into one flat record plus a usage record, and writes the same
 * nesting back. Reading runs top down: the blocks are taken out first, then each count is read
 * from its block, and the usage block and recent documents go through their own readers. Writing
 * regroups the flat members, so the written object has the layout that the reader expects.
 */
#include "data/models/peppol_stats.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

PeppolUsage PeppolUsage::fromJson(const QJsonObject& json)
{
    PeppolUsage out;
    out.outgoing = asInt(json.value("outgoing"_L1));
    out.incoming = asInt(json.value("incoming"_L1));
    out.incomingPending = asInt(json.value("incoming_pending"_L1));
    out.outgoingPending = asInt(json.value("outgoing_pending"_L1));
    out.raw = json;
    return out;
}

QJsonObject PeppolUsage::toJson() const
{
    return QJsonObject {
        { u"outgoing"_s, outgoing },
        { u"incoming"_s, incoming },
        { u"incoming_pending"_s, incomingPending },
        { u"outgoing_pending"_s, outgoingPending },
    };
}

// The shared instance is built on the first call and lives until the program ends, so callers may
// keep the reference. It is const, so no caller can alter the counts that the others see.
const PeppolStats& PeppolStats::empty()
{
    static const PeppolStats value;
    return value;
}

PeppolStats PeppolStats::fromJson(const QJsonObject& json)
{
    // Two blocks of the answer are flattened into this record: the month counts come from "stats",
    // the averages and the year from "aggregates". "usage" and "recent_imported" are read from the
    // top level.
    const QJsonObject stats = asMap(json.value("stats"_L1));
    const QJsonObject aggregates = asMap(json.value("aggregates"_L1));
    PeppolStats out;
    out.incomingThisMonth = asInt(stats.value("incoming_this_month"_L1));
    out.outgoingThisMonth = asInt(stats.value("outgoing_this_month"_L1));
    out.totalThisMonth = asInt(stats.value("total_this_month"_L1));
    out.pendingImport = asInt(stats.value("pending_import"_L1));
    out.usage = PeppolUsage::fromJson(asMap(json.value("usage"_L1)));
    out.monthsElapsed = asInt(aggregates.value("months_elapsed"_L1));
    out.monthlyAvg = asDouble(aggregates.value("monthly_avg"_L1));
    out.projectedAnnual = asDouble(aggregates.value("projected_annual"_L1));
    out.year = asInt(aggregates.value("year"_L1));
    out.recentImported = mapList<PeppolDocument>(json.value("recent_imported"_L1), PeppolDocument::fromJson);
    out.raw = json;
    return out;
}

// The recent documents are written through their own toJson, which leaves out their `raw`, as this
// method leaves out its own.
QJsonObject PeppolStats::toJson() const
{
    return QJsonObject {
        { u"stats"_s,
            QJsonObject {
                { u"incoming_this_month"_s, incomingThisMonth },
                { u"outgoing_this_month"_s, outgoingThisMonth },
                { u"total_this_month"_s, totalThisMonth },
                { u"pending_import"_s, pendingImport },
            } },
        { u"usage"_s, usage.toJson() },
        { u"aggregates"_s,
            QJsonObject {
                { u"months_elapsed"_s, monthsElapsed },
                { u"monthly_avg"_s, monthlyAvg },
                { u"projected_annual"_s, projectedAnnual },
                { u"year"_s, year },
            } },
        { u"recent_imported"_s, RecordJson::array(recentImported) },
    };
}

#include "moc_peppol_stats.cpp"
