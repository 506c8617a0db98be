#pragma once

#include "data/models/tag.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

/**
 * Filling row models with rows that hold tags. A Tag compares equal by id alone, so a model would take a renamed or
 * recoloured tag for an unchanged row and tell its view nothing; these helpers compare what is shown instead.
 */
namespace TagRows {

/** Every field a view shows or passes on: id, name, colour, description, counts and dates. */
[[nodiscard]] bool sameTag(const Tag& a, const Tag& b);
[[nodiscard]] bool sameTags(const QList<Tag>& a, const QList<Tag>& b);
/** Two lists of Tag values. */
[[nodiscard]] bool sameTagValues(const QVariantList& a, const QVariantList& b);

/**
 * Replaces the model's rows; a kept row (same key) that `same` tells apart from its new value goes out and comes back
 * in, so its delegate shows the new value, while the other rows keep theirs.
 */
void replace(ZvRowsModel& model, QVariantList rows, const std::function<QString(const QVariant& row)>& keyOf,
    const std::function<bool(const QVariant& before, const QVariant& after)>& same);
/** The same for rows that are tags. */
void replaceTags(ZvRowsModel& model, const QList<Tag>& tags);

} // namespace TagRows
