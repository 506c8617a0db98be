/*
 * Holds the filter choices of a document list and splits their work in two. What a request can
 * express goes into the query or the single server status; the rest, such as several parties,
 * several statuses or VAT quarters, is tested row by row on the loaded documents. Quarters are
 * stored among the filters as text keys and parsed back when a row is tested. Changes are made by
 * building a modified copy, so the filters being copied stay untouched.
 */
#include "document_list_filters.h"

#include "core/i18n.h"
#include "data/models/document_summary.h"
#include "data/models/json_helpers.h"
#include "features/documents/shared/document_status.h"
#include "features/documents/shared/document_type_meta.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

// ---- VatQuarter ----

QDate VatQuarter::start() const
{
    // The first month of the quarter: for quarter 2, 3 * 2 - 2 = 4, so 1 April.
    return QDate(year, 3 * quarter - 2, 1);
}

QDate VatQuarter::end() const
{
    // The last month is 3 * quarter, and its length gives the last day: quarter 2 ends on 30 June,
    // quarter 4 on 31 December.
    const QDate first(year, 3 * quarter, 1);
    return QDate(year, 3 * quarter, first.daysInMonth());
}

bool VatQuarter::contains(const std::optional<QDateTime>& when) const
{
    if (!when || !when->isValid())
        return false;
    // The instant's calendar day here: a date written in UTC late on the last day of a quarter is already the next one.
    const QDate day = when->toLocalTime().date();
    // Both ends are included. A row without a valid date belongs to no quarter.
    return day >= start() && day <= end();
}

QString VatQuarter::label() const
{
    const auto slash = [](QDate d) { return DocumentsCommon::fmtDateSlash(QDateTime(d, QTime(0, 0))); };
    return zvTr(u"T{quarter} {year} ({start} - {end})"_s,
        { { u"quarter"_s, quarter }, { u"year"_s, year }, { u"start"_s, slash(start()) }, { u"end"_s, slash(end()) } });
}

QString VatQuarter::key() const
{
    // Gives for example "2024-Q3". fromKey() reads this form back, so the two must change
    // together.
    return QString::number(year) + u"-Q"_s + QString::number(quarter);
}

VatQuarter VatQuarter::of(QDate date)
{
    // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2, December gives
    // 11 / 3 + 1 = 4.
    return { date.year(), (date.month() - 1) / 3 + 1 };
}

std::optional<VatQuarter> VatQuarter::fromKey(const QString& key)
{
    // In "2024-Q3" the separator is at 4, so the year is the text before it and the quarter starts
    // at 6. "2024-Q5" or a part that is not a number gives no quarter.
    const qsizetype at = key.indexOf(u"-Q"_s);
    if (at < 0)
        return std::nullopt;
    bool yearOk = false;
    bool quarterOk = false;
    const int year = key.left(at).toInt(&yearOk);
    const int quarter = key.mid(at + 2).toInt(&quarterOk);
    if (!yearOk || !quarterOk || quarter < 1 || quarter > 4)
        return std::nullopt;
    return VatQuarter { year, quarter };
}

// Lists the quarters newest first, starting with the current one. For a day in May 2025 and
// oldestYear 2024 that is Q2 and Q1 of 2025, then Q4 to Q1 of 2024. An oldestYear after the
// current year gives an empty list.
QList<VatQuarter> VatQuarter::range(int oldestYear, QDate today)
{
    const VatQuarter now = of(today);
    QList<VatQuarter> out;
    for (int year = now.year; year >= oldestYear; --year) {
        for (int quarter = 4; quarter >= 1; --quarter) {
            if (year == now.year && quarter > now.quarter)
                continue;
            out.append({ year, quarter });
        }
    }
    return out;
}

// ---- DocumentListFilters ----

int DocumentListFilters::activeCount() const
{
    // Counts groups, not values: three statuses count as one, and so do both ends of a date or
    // amount range. The source and unsubmitted are left out, the same two that cleared() keeps.
    int count = 0;
    count += statuses.isEmpty() ? 0 : 1;
    count += partyIds.isEmpty() ? 0 : 1;
    count += (from || to) ? 1 : 0;
    count += (amountMin || amountMax) ? 1 : 0;
    count += validated ? 1 : 0;
    count += tvaPeriods.isEmpty() ? 0 : 1;
    return count;
}

ApiQuery DocumentListFilters::toQuery(const DocumentTypeMeta& type) const
{
    ApiQuery query;
    if (from)
        query.insert(u"start_date"_s, apiDate(*from));
    if (to)
        query.insert(u"end_date"_s, apiDate(*to));
    if (amountMin)
        query.insert(u"amount_min"_s, *amountMin);
    if (amountMax)
        query.insert(u"amount_max"_s, *amountMax);
    if (validated)
        query.insert(u"validated"_s, 1);
    // Only a single party is sent. With several, the query names none and matches() does the
    // selection.
    if (partyIds.size() == 1)
        query.insert(type.slug() == "purchases"_L1 ? u"supplier_id"_s : u"customer_id"_s, partyIds.first());
    // Other sources are not sent; "duplicates" is tested in matches().
    if (source == "stripe"_L1 || source == "normal"_L1)
        query.insert(u"payment_provider"_s, source);
    return query;
}

std::optional<QString> DocumentListFilters::serverStatus() const
{
    // Only one status from this list can be left to the server. Two statuses, or a lone "overdue",
    // give nothing here and rest on matches().
    static const QStringList serverSide { u"created"_s, u"sent"_s, u"paid"_s, u"partial_paid"_s, u"cancelled"_s };
    if (statuses.size() == 1 && serverSide.contains(statuses.first()))
        return statuses.first();
    return std::nullopt;
}

bool DocumentListFilters::statusMatches(const QString& status, const DocumentSummary& row, bool isOverdue, const QString& statusKey)
{
    if (status == "overdue"_L1)
        return isOverdue;
    if (status == "peppol_sent"_L1)
        return row.activity.peppolSent || row.peppolInvoiceId.has_value();
    if (status == "new"_L1)
        return statusKey == "created"_L1;
    // The margin keeps rounding noise out: a remainder of -0.01 counts as overpaid, -0.005 does
    // not.
    if (status == "overpaid"_L1)
        return row.remaining < -0.009;
    if (statusKey == status)
        return true;
    // Last resort for rows whose status holds the displayed label instead of the key; case is
    // ignored.
    return row.status.toLower() == DocumentStatus::statusPillLabel(status).toLower();
}

bool DocumentListFilters::matches(const DocumentSummary& row, bool isOverdue, const QString& statusKey) const
{
    // Within a group one matching value is enough, but each group in use must match. An empty
    // group lets the row through.
    if (!statuses.isEmpty()) {
        bool any = false;
        for (const QString& status : statuses) {
            if (statusMatches(status, row, isOverdue, statusKey)) {
                any = true;
                break;
            }
        }
        if (!any)
            return false;
    }
    // One party is already handled by toQuery(), so the test starts at two. The customer takes
    // precedence over the supplier, and a row with neither is dropped.
    if (partyIds.size() > 1) {
        const std::optional<qint64> party = row.customerId ? row.customerId : row.supplierId;
        if (!party || !partyIds.contains(*party))
            return false;
    }
    if (!tvaPeriods.isEmpty()) {
        bool any = false;
        for (const QString& key : tvaPeriods) {
            const std::optional<VatQuarter> quarter = VatQuarter::fromKey(key);
            // A key that cannot be parsed matches no row, so a filter holding only such keys drops
            // them all.
            if (quarter && quarter->contains(row.date)) {
                any = true;
                break;
            }
        }
        if (!any)
            return false;
    }
    if (source == "duplicates"_L1 && !row.isPendingDuplicateReview)
        return false;
    if (unsubmitted && row.submittedToFiduciary)
        return false;
    return true;
}

namespace {

QStringList uniqueTexts(const QVariant& value)
{
    QStringList out;
    for (const QVariant& item : value.toList()) {
        const QString text = item.toString();
        if (!text.isEmpty() && !out.contains(text))
            out.append(text);
    }
    return out;
}

std::optional<QDate> dateOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // Takes the date as the value carries it, without converting to local time first.
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    // The first ten characters are enough for a text with a time: "2024-03-05T10:00" gives 5 March
    // 2024.
    const QDate parsed = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return parsed.isValid() ? std::optional<QDate>(parsed) : std::nullopt;
}

std::optional<double> amountOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text that is not a number, such as "abc", gives no amount rather than 0.
    return ok ? std::optional<double>(number) : std::nullopt;
}

bool given(const QVariant& value)
{
    return value.isValid() && !value.isNull();
}

} // namespace

DocumentListFilters DocumentListFilters::copyWith(const QVariantMap& changes) const
{
    // Keys absent from the map keep their current value. A null differs by field: it clears a date
    // or amount bound, where empty is a valid state, but leaves the other fields unchanged.
    DocumentListFilters out = *this;
    if (const auto it = changes.constFind(u"statuses"_s); it != changes.cend() && given(*it))
        out.statuses = uniqueTexts(*it);
    if (const auto it = changes.constFind(u"partyIds"_s); it != changes.cend() && given(*it)) {
        out.partyIds.clear();
        for (const QVariant& id : it->toList()) {
            bool ok = false;
            const qint64 number = id.toLongLong(&ok);
            if (ok && !out.partyIds.contains(number))
                out.partyIds.append(number);
        }
    }
    if (const auto it = changes.constFind(u"partyLabels"_s); it != changes.cend() && given(*it)) {
        out.partyLabels.clear();
        // Labels come in two shapes: a map from id to label, whose keys are text and are
        // converted, or a list of entries with "id" and "label".
        if (it->metaType().id() == QMetaType::QVariantMap) {
            const QVariantMap labels = it->toMap();
            for (auto label = labels.cbegin(); label != labels.cend(); ++label)
                out.partyLabels.append({ label.key().toLongLong(), label.value().toString() });
        } else {
            for (const QVariant& entry : it->toList()) {
                const QVariantMap map = entry.toMap();
                out.partyLabels.append({ map.value(u"id"_s).toLongLong(), map.value(u"label"_s).toString() });
            }
        }
    }
    if (const auto it = changes.constFind(u"from"_s); it != changes.cend())
        out.from = dateOf(*it);
    if (const auto it = changes.constFind(u"to"_s); it != changes.cend())
        out.to = dateOf(*it);
    if (const auto it = changes.constFind(u"amountMin"_s); it != changes.cend())
        out.amountMin = amountOf(*it);
    if (const auto it = changes.constFind(u"amountMax"_s); it != changes.cend())
        out.amountMax = amountOf(*it);
    if (const auto it = changes.constFind(u"validated"_s); it != changes.cend() && given(*it))
        out.validated = it->toBool();
    if (const auto it = changes.constFind(u"tvaPeriods"_s); it != changes.cend() && given(*it))
        out.tvaPeriods = uniqueTexts(*it);
    if (const auto it = changes.constFind(u"source"_s); it != changes.cend() && given(*it))
        out.source = it->toString();
    if (const auto it = changes.constFind(u"unsubmitted"_s); it != changes.cend() && given(*it))
        out.unsubmitted = it->toBool();
    return out;
}

DocumentListFilters DocumentListFilters::cleared() const
{
    DocumentListFilters out;
    out.source = source;
    out.unsubmitted = unsubmitted;
    return out;
}

QString DocumentListFilters::partyLabel(qint64 partyId) const
{
    // The first entry for an id wins, and an unknown id gives an empty text.
    for (const auto& [id, label] : partyLabels) {
        if (id == partyId)
            return label;
    }
    return {};
}

QVariantList DocumentListFilters::partyIdList() const
{
    QVariantList out;
    for (const qint64 id : partyIds)
        out.append(id);
    return out;
}

QVariantList DocumentListFilters::partyList() const
{
    QVariantList out;
    // Follows partyIds, so a label left over for a party no longer chosen does not appear.
    for (const qint64 id : partyIds)
        out.append(QVariantMap { { u"id"_s, id }, { u"label"_s, partyLabel(id) } });
    return out;
}

#include "moc_document_list_filters.cpp"
