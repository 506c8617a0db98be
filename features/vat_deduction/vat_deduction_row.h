#pragma once

#include "core/decimal.h"
#include "data/models/purchase_category.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** One purchase category as the deduction rates page shows it: its rates, the accountant's lock and its sub-rows. */
struct VatDeductionRow {
    QString displayName;
    QString sortName; // lower-cased, for ordering only
    std::optional<QString> iconClass;
    std::optional<Decimal> defaultRate; // percent
    std::optional<Decimal> customRate; // percent
    bool locked = false;
    QList<VatDeductionRow> children; // empty for a sub-row

    [[nodiscard]] static VatDeductionRow fromCategory(const PurchaseCategory& category, const QList<VatDeductionRow>& children = {});
    /** A rate of the raw object: none without the key, the fallback for null, else the value read leniently (0 unreadable). */
    [[nodiscard]] static std::optional<Decimal> rate(const QJsonObject& json, const QString& key, std::optional<Decimal> fallback = std::nullopt);
};

/** The top categories, in the answer's order, each with its direct sub-categories sorted by lower-cased name. */
[[nodiscard]] QList<VatDeductionRow> buildVatDeductionTree(const QList<PurchaseCategory>& categories);

/** A rate for display without "%": "n/d" for none, whole values without decimals, else the shortest form with ".". */
[[nodiscard]] QString vatRateText(const std::optional<Decimal>& rate);

/** The icon of a category's icon class: its last known icon name, else the shell's resolver, else the fallback. */
[[nodiscard]] ZvGlyph vatCategoryIcon(const std::optional<QString>& iconClass, ZvGlyph fallback = ZvGlyph::fa(ZvGlyph::FaRegular, 0xF07B));
