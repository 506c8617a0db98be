/*
 * Builds the income folder, upload and slip-reading records from JSON, and derives the file labels
 * shown for them. Nested lists are read by handing each record's own fromJson to mapList, so a
 * folder's content descends through years to monthly entries. Amounts taken from documents pass
 * through documentAmount, while the folder's recorded amounts use the shared reader directly. The
 * methods ending in "Value" convert the typed lists to QVariantList for the property system.
 */
#include "data/models/income_folder.h"

#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/**
 * An amount read from a document: a text grouped the Belgian way ("1.234,56", "1.234.567") loses
 * its group marks before the shared reader reads it, since that reader would take the dots for a
 * decimal point and give up, silently turning the amount into 0. Anything else is read as usual.
 */
double documentAmount(const QJsonValue& value)
{
    if (value.isString()) {
        // Group 1 captures all the dotted thousands groups together, group 2 the decimal comma and
        // its digits.
        static const QRegularExpression grouped(uR"(^\s*[+-]?\d{1,3}((?:\.\d{3})+)(,\d+)?\s*$)"_s);
        const QString text = value.toString();
        const QRegularExpressionMatch match = grouped.match(text);
        // A single group without decimals is ambiguous and keeps its dot: "1.234" captures ".234",
        // 4 characters, and is read as usual. "1.234.567" captures 8 characters and becomes
        // "1234567"; "1.234,56" qualifies through its decimals and becomes "1234,56".
        if (match.hasMatch() && (match.capturedLength(2) > 0 || match.capturedLength(1) > 4))
            return asDouble(QJsonValue(QString(text).remove(u'.')));
    }
    return asDouble(value);
}

}

IncomeFolderEntry IncomeFolderEntry::fromJson(const QJsonObject& json)
{
    IncomeFolderEntry out;
    out.month = asInt(json.value("month"_L1), 1);
    out.net = asDouble(json.value("net"_L1));
    out.taxEstimationId = asIntOrNull(json.value("tax_estimation_id"_L1));
    out.reference = asTextOrNull(json.value("reference"_L1));
    return out;
}

IncomeFolderYear IncomeFolderYear::fromJson(const QJsonObject& json)
{
    IncomeFolderYear out;
    out.year = asInt(json.value("year"_L1));
    // The count and the total are taken as sent, not recomputed from the items, so they need not
    // agree with the list.
    out.count = asInt(json.value("count"_L1));
    out.netTotal = asDouble(json.value("net_total"_L1));
    out.items = mapList<IncomeFolderEntry>(json.value("items"_L1), &IncomeFolderEntry::fromJson);
    return out;
}

QVariantList IncomeFolderYear::itemsValue() const
{
    return RecordLists::variants(items);
}

IncomeFolderFile IncomeFolderFile::fromJson(const QJsonObject& json)
{
    IncomeFolderFile out;
    out.id = asInt(json.value("id"_L1));
    out.fileName = asText(firstOf(json, { "file_name"_L1, "name"_L1 }));
    out.fileExtension = asTextOrNull(json.value("file_extension"_L1));
    out.size = asInt(json.value("size"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.url = asTextOrNull(json.value("url"_L1));
    return out;
}

QString IncomeFolderFile::ext() const
{
    // A stored extension wins even when it is empty; the name is consulted only when none was
    // sent.
    if (fileExtension)
        return fileExtension->toLower();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "scan.tar.GZ" gives "gz". A name without a dot is returned whole, so "README" gives
    // "readme".
    return (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
}

QString IncomeFolderFile::sizeLabel() const
{
    if (size <= 0)
        return u"0 B"_s;
    static const char* const units[] = { "B", "KB", "MB", "GB" };
    double value = double(size);
    int unit = 0;
    // The bound of 3 keeps the index inside the units array, so larger sizes stay in GB: 5 TB
    // reads "5120.00 GB". A size of 1536 is divided once and reads "1.50 KB".
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    // Plain bytes are printed from the integer, which avoids decimals such as "512.00 B".
    if (unit == 0)
        return QString::number(size) + u" B"_s;
    return QString::number(value, 'f', 2) + u' ' + QLatin1StringView(units[unit]);
}

IncomeFolderContent IncomeFolderContent::fromJson(const QJsonObject& json)
{
    IncomeFolderContent out;
    out.category = IncomeCategory::fromJson(asMap(json.value("category"_L1)));
    out.files = mapList<IncomeFolderFile>(json.value("files"_L1), &IncomeFolderFile::fromJson);
    // Without an "entries" object, kind stays absent and years stays empty; the category and files
    // are still filled.
    if (const std::optional<QJsonObject> entries = asMapOrNull(json.value("entries"_L1))) {
        out.kind = asTextOrNull(entries->value("kind"_L1));
        out.years = mapList<IncomeFolderYear>(entries->value("years"_L1), &IncomeFolderYear::fromJson);
    }
    return out;
}

QVariantList IncomeFolderContent::filesValue() const
{
    return RecordLists::variants(files);
}

QVariantList IncomeFolderContent::yearsValue() const
{
    return RecordLists::variants(years);
}

IncomeDocIngestResult IncomeDocIngestResult::fromJson(const QJsonObject& json)
{
    IncomeDocIngestResult out;
    out.detected = asBool(json.value("detected"_L1), false);
    out.documentType = asTextOrNull(json.value("document_type"_L1));
    out.indemnityType = asTextOrNull(json.value("indemnity_type"_L1));
    out.organization = asTextOrNull(json.value("organization"_L1));
    for (const QJsonObject& row : asMapList(json.value("slips"_L1))) {
        IncomeIngestSlip slip;
        slip.year = asInt(row.value("year"_L1));
        slip.month = asInt(row.value("month"_L1));
        slip.net = documentAmount(row.value("net"_L1));
        out.slips.append(slip);
    }
    for (const QJsonObject& row : asMapList(json.value("estimations"_L1))) {
        // Both lists grow in the same pass, which keeps them parallel: index i in each describes
        // the same estimation. A year with two estimations therefore appears twice, and dropping
        // duplicates from one list alone would break the pairing. The slips come from a separate
        // array and share no index with them.
        out.years.append(asInt(row.value("year"_L1)));
        out.estimationIds.append(asInt(row.value("id"_L1)));
    }
    return out;
}

QVariantList IncomeDocIngestResult::slipsValue() const
{
    return RecordLists::variants(slips);
}

IncomeOcrPeriod IncomeOcrPeriod::fromJson(const QJsonObject& json)
{
    IncomeOcrPeriod out;
    out.month = asInt(json.value("month"_L1), 1);
    out.year = asInt(json.value("year"_L1));
    out.gross = documentAmount(json.value("gross"_L1));
    out.net = documentAmount(json.value("net"_L1));
    out.withholdingTax = documentAmount(json.value("withholding_tax"_L1));
    out.socialContributions = documentAmount(json.value("social_contributions"_L1));
    // Unlike the amounts, the days stay optional, so a slip that states none differs from one that
    // states 0.
    out.days = asDoubleOrNull(json.value("days"_L1));
    return out;
}

IncomeOcrResult IncomeOcrResult::fromJson(const QJsonObject& json)
{
    IncomeOcrResult out;
    // The fallback repeats the member's default, so the type is a plain text here, whereas the
    // upload result leaves a missing type absent.
    out.documentType = asText(json.value("document_type"_L1), u"unknown"_s);
    out.indemnityType = asTextOrNull(json.value("indemnity_type"_L1));
    out.organization = asTextOrNull(json.value("organization"_L1));
    out.periods = mapList<IncomeOcrPeriod>(json.value("periods"_L1), &IncomeOcrPeriod::fromJson);
    out.notes = asTextOrNull(json.value("notes"_L1));
    return out;
}

QVariantList IncomeOcrResult::periodsValue() const
{
    return RecordLists::variants(periods);
}

#include "moc_income_folder.cpp"
