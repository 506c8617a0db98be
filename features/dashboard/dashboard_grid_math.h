#pragma once

#include "dashboard_layout_model.h"

#include <QList>
#include <QString>
#include <utility>

/** The pure arithmetic of the 12-column dashboard grid: rows, redistribution on resize, width labels and steps. */
namespace DashboardGridMath {
/** The entries cut into rows: a new row starts when the next span would bring the row above 12. */
[[nodiscard]] QList<QList<DashboardLayoutEntry>> rows(const QList<DashboardLayoutEntry>& entries);
/**
 * The new spans when the tile is resized to the requested span among the visible entries: the
 * tile and the neighbours of its row that give or take columns, in the order they were decided
 * (the tile last).
 */
[[nodiscard]] QList<std::pair<QString, int>> rebalance(const QList<DashboardLayoutEntry>& visible, const QString& id, int requested);
/** "1/4", "1/3", "1/2", "2/3", "1/1", or the span followed by "/12". */
[[nodiscard]] QString spanLabel(int span);
/** The widths offered in a tile's menu: 4, 6, 8, 12 without those below its minimum. */
[[nodiscard]] QList<int> menuWidths(const QString& id);
/** One step on the ladder 3, 4, 6, 8, 12 (delta +1 or −1), kept within the tile's minimum and 12. */
[[nodiscard]] int step(const QString& id, int span, int delta);
} // namespace DashboardGridMath
