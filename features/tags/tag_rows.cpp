/*
 * Compares tags field by field and replaces a model's rows in one or two passes built on such a
 * comparison. replaceTags wraps each tag in a QVariant and hands replace an id key and sameTag as
 * the test, so replace itself needs to know nothing of tags. The list comparisons depend on order,
 * and lists of different lengths differ.
 */
#include "tag_rows.h"

#include <QHash>

#include <algorithm>

namespace TagRows {

bool sameTag(const Tag& a, const Tag& b)
{
    return a.id == b.id && a.name == b.name && a.color == b.color && a.description == b.description && a.counts == b.counts && a.createdAt == b.createdAt
        && a.updatedAt == b.updatedAt;
}

bool sameTags(const QList<Tag>& a, const QList<Tag>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), sameTag);
}

bool sameTagValues(const QVariantList& a, const QVariantList& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const QVariant& x, const QVariant& y) { return sameTag(x.value<Tag>(), y.value<Tag>()); });
}

void replace(ZvRowsModel& model, QVariantList rows, const std::function<QString(const QVariant& row)>& keyOf,
    const std::function<bool(const QVariant& before, const QVariant& after)>& same)
{
    QHash<QString, QVariant> shown;
    for (const QVariant& row : model.values())
        shown.insert(keyOf(row), row);
    // A key not shown before counts as unchanged, so additions alone skip the first pass. With 1
    // "A", 2 "B" shown and 1 "A", 2 "C", 3 "D" given, this holds 1 and 3: row 2 leaves in the
    // first pass and returns as "C" in the second.
    QVariantList unchanged;
    unchanged.reserve(rows.size());
    for (const QVariant& row : std::as_const(rows)) {
        const auto before = shown.constFind(keyOf(row));
        if (before == shown.cend() || same(*before, row))
            unchanged.append(row);
    }
    if (unchanged.size() != rows.size())
        model.replace(std::move(unchanged));
    model.replace(std::move(rows));
}

void replaceTags(ZvRowsModel& model, const QList<Tag>& tags)
{
    QVariantList rows;
    rows.reserve(tags.size());
    for (const Tag& tag : tags)
        rows.append(QVariant::fromValue(tag));
    replace(
        model, std::move(rows), [](const QVariant& row) { return QString::number(row.value<Tag>().id); },
        [](const QVariant& a, const QVariant& b) { return sameTag(a.value<Tag>(), b.value<Tag>()); });
}

} // namespace TagRows
