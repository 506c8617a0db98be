/*
 * Reads the fixed-asset answers into records, writes them back and builds the body that creates an
 * asset. The list, detail and suggestion answers each have their own entry point; the list and the
 * detail share `Depreciation::fromJson`, so an asset gets the same treatment in both. That reader
 * accepts several key names for a field and works out the remaining value and the progress when
 * the payload lacks them. `DepreciationDraft` goes the other way only: it has a writer and no
 * reader.
 */
#include "data/models/depreciation.h"

#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

#include <QJsonArray>
#include <algorithm>

#include <cmath>

using namespace Qt::StringLiterals;

using RecordJson::orNull;
using RecordLists::apiDateOrNull;

namespace {

// `asDouble` and `asInt` return plain numbers that can't say "not given", so
// `Depreciation::fromJson` asks this first to choose between the payload's figure and a derived
// one.
bool holdsValue(const QJsonObject& json, QLatin1StringView key)
{
    return !firstOf(json, { key }).isUndefined();
}

/** The share of the depreciable base already depreciated, as a whole percentage from 0 to 100. */
qint64 derivedProgress(double cost, double residual, double depreciated)
{
    // With a cost of 1000, a residual value of 100 and 450 depreciated, the base is 900 and the
    // result 50.
    const double base = cost - residual;
    // Written as a negated "greater than" so that a NaN base also ends here, every comparison with
    // NaN being false; `base <= 0.0` would let it through. It also keeps zero out of the division
    // below.
    if (!(base > 0.0))
        return 0;
    // Rounds to the nearest whole number, so 300 of 900 gives 33, and 99.6 percent already shows
    // as 100.
    const double percent = std::round(depreciated / base * 100.0);
    // Clamp as a real first: a NaN or an out-of-range value must never reach the integer conversion.
    if (std::isnan(percent))
        return 0;
    // 1350 depreciated on a base of 900 is 150 percent and becomes 100; a negative amount becomes
    // 0. An infinite percentage is also brought to a bound before the cast.
    return qint64(std::clamp(percent, 0.0, 100.0));
}

}

// Cost, residual value and depreciated total have to be read before the remaining value and the
// progress, whose fallbacks use them. With a cost of 1000, a residual value of 100, 450
// depreciated and neither figure sent, the remaining value is 550 and the progress 50: the first
// counts from the full cost, the second from the base of 900.
Depreciation Depreciation::fromJson(const QJsonObject& json)
{
    Depreciation out;
    out.id = asInt(json.value("id"_L1));
    out.reference = asText(json.value("reference"_L1));
    out.name = asText(firstOf(json, { "name"_L1, "label"_L1, "description"_L1 }));
    // The category comes in two shapes: an object such as {"key": "vehicle", "label": "Vehicle"},
    // or plain text with its label in "category_label". Both fill the same two fields.
    const QJsonValue category = firstOf(json, { "category"_L1 });
    if (category.isObject()) {
        const QJsonObject block = category.toObject();
        out.category = asTextOrNull(block.value("key"_L1));
        out.categoryLabel = asTextOrNull(block.value("label"_L1));
    } else {
        // "category_key" is consulted when "category" gives nothing; in the object form above,
        // neither it nor "category_label" is looked at.
        out.category = asTextOrNull(category.isUndefined() ? json.value("category_key"_L1) : category);
        out.categoryLabel = asTextOrNull(json.value("category_label"_L1));
    }
    out.acquisitionDate = asDateTime(firstOf(json, { "acquisition_date"_L1, "purchase_date"_L1, "date"_L1 }));
    out.startDate = asDateTime(json.value("start_date"_L1));
    out.acquisitionCost = asDouble(firstOf(json, { "acquisition_cost"_L1, "purchase_amount"_L1, "amount"_L1 }));
    out.residualValue = asDouble(json.value("residual_value"_L1));
    out.usefulLifeYears = asInt(firstOf(json, { "useful_life_years"_L1, "duration_years"_L1 }));
    out.depreciationMethod = asTextOrNull(firstOf(json, { "depreciation_method"_L1, "method"_L1 }));
    out.annualAmount = asDouble(firstOf(json, { "annual_amount"_L1, "annual_depreciation"_L1 }));
    out.totalDepreciated = asDouble(firstOf(json, { "total_depreciated"_L1, "depreciated_amount"_L1 }));
    // The payload's figure wins. Otherwise 1000 less 300 gives 700, and 1200 depreciated on 1000
    // gives 0 rather than -200.
    out.remainingValue
        = holdsValue(json, "remaining_value"_L1) ? asDouble(json.value("remaining_value"_L1)) : std::max(0.0, out.acquisitionCost - out.totalDepreciated);
    // `std::max(0.0, NaN)` already returns 0.0, so this test bears on a NaN that came from the
    // payload. Left in place, it would make the record unequal to itself under the defaulted `==`.
    if (std::isnan(out.remainingValue))
        out.remainingValue = 0.0;
    // A percentage from the payload is stored without clamping; the 0 to 100 range is enforced on
    // the derived one.
    out.progressPercent = holdsValue(json, "progress_percent"_L1) ? asInt(json.value("progress_percent"_L1))
                                                                  : derivedProgress(out.acquisitionCost, out.residualValue, out.totalDepreciated);
    out.endYear = asIntOrNull(json.value("end_year"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    const std::optional<QJsonObject> document = asMapOrNull(json.value("document"_L1));
    // An empty object stands in for a missing "document" block, so the lookups below simply find
    // nothing.
    const QJsonObject documentBlock = document.value_or(QJsonObject {});
    const QJsonValue documentId = firstOf(json, { "document_id"_L1 });
    // The flat "document_id" takes precedence over the id inside the block; the number follows the
    // same order.
    out.documentId = asIntOrNull(documentId.isUndefined() ? documentBlock.value("id"_L1) : documentId);
    const QJsonValue documentNumber = firstOf(json, { "document_number"_L1 });
    out.documentNumber = asTextOrNull(documentNumber.isUndefined() ? documentBlock.value("document_number"_L1) : documentNumber);
    out.notes = asTextOrNull(json.value("notes"_L1));
    return out;
}

// Writes one key name per field whatever alias it was read from, and the category always flat.
// Derived figures are written like any other, so reading this JSON again takes them as given
// instead of deriving them anew.
QJsonObject Depreciation::toJson() const
{
    return RecordLists::withoutNulls(QJsonObject {
        { u"id"_s, id },
        { u"reference"_s, reference },
        { u"name"_s, name },
        { u"category"_s, orNull(category) },
        { u"category_label"_s, orNull(categoryLabel) },
        { u"acquisition_date"_s, apiDateOrNull(acquisitionDate) },
        { u"start_date"_s, apiDateOrNull(startDate) },
        { u"acquisition_cost"_s, acquisitionCost },
        { u"residual_value"_s, residualValue },
        { u"useful_life_years"_s, usefulLifeYears },
        { u"depreciation_method"_s, orNull(depreciationMethod) },
        { u"annual_amount"_s, annualAmount },
        { u"total_depreciated"_s, totalDepreciated },
        { u"remaining_value"_s, remainingValue },
        { u"progress_percent"_s, progressPercent },
        { u"end_year"_s, orNull(endYear) },
        { u"status"_s, orNull(status) },
        { u"document_id"_s, orNull(documentId) },
        { u"document_number"_s, orNull(documentNumber) },
        { u"notes"_s, orNull(notes) },
    });
}

// The default argument is evaluated at each call, so a draft made without a date takes the moment
// of its creation, and both dates start out equal.
DepreciationDraft::DepreciationDraft(const QDateTime& now)
    : acquisitionDate(now)
    , startDate(now)
{
}

QJsonObject DepreciationDraft::toJson() const
{
    // Notes made of nothing but spaces become empty, then null, and the key leaves the body. The
    // name is trimmed too but never turned into null.
    const QString trimmedNotes = notes.trimmed();
    // An unset cost is left out instead of being sent as 0. A line id means nothing without its
    // document: if `documentId` is cleared while `documentLineId` is still 7, neither key is sent.
    return RecordLists::withoutNulls(QJsonObject {
        { u"name"_s, name.trimmed() },
        { u"category"_s, category },
        { u"depreciation_method"_s, depreciationMethod },
        { u"acquisition_cost"_s, orNull(acquisitionCost) },
        { u"residual_value"_s, residualValue },
        { u"acquisition_date"_s, apiDateOrNull(acquisitionDate) },
        { u"start_date"_s, apiDateOrNull(startDate) },
        { u"useful_life_years"_s, usefulLifeYears },
        { u"notes"_s, trimmedNotes.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmedNotes) },
        { u"document_id"_s, orNull(documentId) },
        { u"document_line_id"_s, documentId ? orNull(documentLineId) : QJsonValue(QJsonValue::Null) },
    });
}

// Unlike `Depreciation::fromJson`, this fills no gaps: the cumulative and remaining amounts aren't
// worked out from `amount` or from earlier rows.
DepreciationScheduleRow DepreciationScheduleRow::fromJson(const QJsonObject& json)
{
    DepreciationScheduleRow out;
    out.year = asInt(json.value("year"_L1));
    out.periodStart = asDateTime(json.value("period_start"_L1));
    out.periodEnd = asDateTime(json.value("period_end"_L1));
    out.amount = asDouble(json.value("amount"_L1));
    out.cumulativeAmount = asDouble(firstOf(json, { "cumulative_amount"_L1, "cumulative"_L1 }));
    out.remainingValue = asDouble(firstOf(json, { "remaining_value"_L1, "remaining"_L1 }));
    out.status = asTextOrNull(json.value("status"_L1));
    return out;
}

// No null removal here, in contrast to `Depreciation::toJson`: the keys are all present whatever
// the row holds.
QJsonObject DepreciationScheduleRow::toJson() const
{
    return QJsonObject {
        { u"year"_s, year },
        { u"period_start"_s, apiDateOrNull(periodStart) },
        { u"period_end"_s, apiDateOrNull(periodEnd) },
        { u"amount"_s, amount },
        { u"cumulative_amount"_s, cumulativeAmount },
        { u"remaining_value"_s, remainingValue },
        { u"status"_s, orNull(status) },
    };
}

DepreciationDetail DepreciationDetail::fromJson(const QJsonObject& json)
{
    DepreciationDetail out;
    // The asset may be wrapped or be the answer itself, so the whole object is the starting
    // assumption.
    QJsonObject asset = json;
    for (const auto key : { "depreciation"_L1, "data"_L1 }) {
        if (const std::optional<QJsonObject> block = asMapOrNull(json.value(key))) {
            asset = *block;
            // Stops at the first wrapper found, which gives "depreciation" precedence when "data"
            // is there as well.
            break;
        }
    }
    out.depreciation = Depreciation::fromJson(asset);
    // The schedule may lie beside the asset or inside it. For {"data": {"id": 4, "schedule":
    // [...]}} the outer lookup finds nothing and the rows come from the "data" object. For an
    // unwrapped asset both lookups search the same object.
    QJsonValue schedules = firstOf(json, { "schedules"_L1 });
    if (schedules.isUndefined())
        schedules = firstOf(asset, { "schedules"_L1, "schedule"_L1 });
    out.schedules = mapList<DepreciationScheduleRow>(schedules, &DepreciationScheduleRow::fromJson);
    // Looked up in the outer object, not in the asset block; the euro sign is the fallback, as in
    // the member's initialiser.
    out.currency = asText(firstOf(json, { "currency"_L1, "currencySymbol"_L1 }), u"€"_s);
    return out;
}

QVariantList DepreciationDetail::schedulesValue() const
{
    return RecordLists::variants(schedules);
}

DepreciationSuggestion DepreciationSuggestion::fromJson(const QJsonObject& json)
{
    DepreciationSuggestion out;
    out.documentId = asIntOrNull(json.value("document_id"_L1));
    out.token = asTextOrNull(json.value("token"_L1));
    out.documentNumber = asText(json.value("document_number"_L1));
    out.supplier = asTextOrNull(firstOf(json, { "supplier"_L1, "supplier_name"_L1 }));
    out.name = asText(json.value("name"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.acquisitionCost = asDouble(json.value("acquisition_cost"_L1));
    out.amountTtc = asDouble(json.value("amount_ttc"_L1));
    // The fallbacks for the category and for the useful life below repeat the member initialisers
    // in the header; change them together.
    out.category = asText(json.value("category"_L1), u"other"_s);
    out.categoryLabel = asTextOrNull(json.value("category_label"_L1));
    out.usefulLifeYears = asInt(json.value("useful_life_years"_L1), 1);
    out.nonDepreciable = asBool(json.value("non_depreciable"_L1), false);
    out.annualAmount = asDouble(json.value("annual_amount"_L1));
    // The explicit `qint64` makes the bounds the same type as the value, since deduction would
    // fail on mixed types. A confidence of 130 becomes 100 and -5 becomes 0.
    out.confidence = std::clamp<qint64>(asInt(json.value("confidence"_L1)), 0, 100);
    out.reasons = asStringList(json.value("reasons"_L1));
    return out;
}

// Writes the clamped confidence, not the one received, and keeps the keys of unset fields.
QJsonObject DepreciationSuggestion::toJson() const
{
    return QJsonObject {
        { u"document_id"_s, orNull(documentId) },
        { u"token"_s, orNull(token) },
        { u"document_number"_s, documentNumber },
        { u"supplier"_s, orNull(supplier) },
        { u"name"_s, name },
        { u"date"_s, apiDateOrNull(date) },
        { u"acquisition_cost"_s, acquisitionCost },
        { u"amount_ttc"_s, amountTtc },
        { u"category"_s, category },
        { u"category_label"_s, orNull(categoryLabel) },
        { u"useful_life_years"_s, usefulLifeYears },
        { u"non_depreciable"_s, nonDepreciable },
        { u"annual_amount"_s, annualAmount },
        { u"confidence"_s, confidence },
        { u"reasons"_s, QJsonArray::fromStringList(reasons) },
    };
}

// The currency applies to the whole answer; single suggestions carry none.
DepreciationSuggestions DepreciationSuggestions::fromJson(const QJsonObject& json)
{
    DepreciationSuggestions out;
    out.suggestions = mapList<DepreciationSuggestion>(json.value("suggestions"_L1), &DepreciationSuggestion::fromJson);
    out.sectorLabel = asTextOrNull(json.value("sector_label"_L1));
    out.currency = asText(json.value("currency"_L1), u"€"_s);
    return out;
}

QJsonObject DepreciationSuggestions::toJson() const
{
    return QJsonObject {
        { u"suggestions"_s, RecordJson::array(suggestions) },
        { u"sector_label"_s, orNull(sectorLabel) },
        { u"currency"_s, currency },
    };
}

QVariantList DepreciationSuggestions::suggestionsValue() const
{
    return RecordLists::variants(suggestions);
}

// The counters are copied from the payload, so they aren't tied to the number of assets in the
// feed that holds them.
DepreciationStats DepreciationStats::fromJson(const QJsonObject& json)
{
    DepreciationStats out;
    out.totalAssets = asDouble(json.value("total_assets"_L1));
    out.annualDepreciation = asDouble(json.value("annual_depreciation"_L1));
    out.activeCount = asInt(json.value("active_count"_L1));
    out.completedCount = asInt(json.value("completed_count"_L1));
    out.year = asInt(json.value("year"_L1));
    out.raw = json;
    return out;
}

QJsonObject DepreciationStats::toJson() const
{
    return QJsonObject {
        { u"total_assets"_s, totalAssets },
        { u"annual_depreciation"_s, annualDepreciation },
        { u"active_count"_s, activeCount },
        { u"completed_count"_s, completedCount },
        { u"year"_s, year },
    };
}

DepreciationCategory DepreciationCategory::fromJson(const QJsonObject& json)
{
    DepreciationCategory out;
    // Three names are accepted for the key and two for the label; `toJson` writes "key" and
    // "label" whichever was read.
    out.key = asText(firstOf(json, { "key"_L1, "slug"_L1, "id"_L1 }));
    out.label = asText(firstOf(json, { "label"_L1, "name"_L1 }));
    return out;
}

QJsonObject DepreciationCategory::toJson() const
{
    return QJsonObject { { u"key"_s, key }, { u"label"_s, label } };
}

DepreciationsFeed DepreciationsFeed::fromJson(const QJsonObject& json)
{
    DepreciationsFeed out;
    // "data" holds the list of assets here, while in `DepreciationDetail::fromJson` the same key
    // wraps a single asset.
    out.depreciations = mapList<Depreciation>(firstOf(json, { "depreciations"_L1, "data"_L1 }), &Depreciation::fromJson);
    out.stats = DepreciationStats::fromJson(asMap(json.value("stats"_L1)));
    out.categories = mapList<DepreciationCategory>(json.value("categories"_L1), &DepreciationCategory::fromJson);
    out.currency = asText(json.value("currency"_L1), u"€"_s);
    return out;
}

// Null handling differs by level: the assets drop their unset keys through their own `toJson`,
// while the feed's four keys are always written.
QJsonObject DepreciationsFeed::toJson() const
{
    return QJsonObject {
        { u"depreciations"_s, RecordJson::array(depreciations) },
        { u"stats"_s, stats.toJson() },
        { u"categories"_s, RecordJson::array(categories) },
        { u"currency"_s, currency },
    };
}

// Backs the read-only `depreciations` property; C++ code that needs typed assets uses the field
// itself.
QVariantList DepreciationsFeed::depreciationsValue() const
{
    return RecordLists::variants(depreciations);
}

QVariantList DepreciationsFeed::categoriesValue() const
{
    return RecordLists::variants(categories);
}

#include "moc_depreciation.cpp"
