#pragma once

#include "dashboard_layout_model.h"

#include <QList>
#include <QString>
#include <utility>

/** One tile to place: its id, its span and the height it needs. */
struct DashboardGridTile {
    QString id;
    int span = 12;
    qreal height = 0;
};

/** A row of the grid; fillHeight: every tile of it takes the row's tallest height. */
struct DashboardGridRow {
    QList<DashboardGridTile> tiles;
    bool fillHeight = false;
};

/** Where a tile goes; a height below 0: the tile keeps its own. */
struct DashboardGridPlace {
    QString id;
    qreal x = 0;
    qreal y = 0;
    qreal width = 0;
    qreal height = -1;
    friend bool operator==(const DashboardGridPlace&, const DashboardGridPlace&) = default;
};

/** The places of the tiles, in row order, and the height of the whole grid. */
struct DashboardGridPlacement {
    QList<DashboardGridPlace> places;
    qreal height = 0;
};

/** The pure arithmetic of the 12-column dashboard grid: rows, redistribution on resize, width labels and steps. */
namespace DashboardGridMath {
/** The entries cut into rows: a new row starts when the next span would bring the row above 12. */
[[nodiscard]] QList<QList<DashboardLayoutEntry>> rows(const QList<DashboardLayoutEntry>& entries);
/** Whether the tiles of a row share one height: two or more, all key-figure cards. */
[[nodiscard]] bool sharesHeight(const QList<DashboardLayoutEntry>& row);
/** The width of a tile of the span in a 12-column grid of the given width and gap. */
[[nodiscard]] qreal tileWidth(qreal gridWidth, int span, qreal gap);
/**
 * The tiles laid out across the width: on the wide grid (multiColumn) each row side by side at the widths of their
 * spans, as tall as its tallest tile (every tile that tall in a fillHeight row); otherwise one tile per line at the
 * full width. Rows and lines are `gap` apart; an empty grid is 0 high.
 */
[[nodiscard]] DashboardGridPlacement place(const QList<DashboardGridRow>& rows, qreal width, qreal gap, bool multiColumn);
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
/**
 * The span of a tile while its right edge is dragged dx pixels from where the drag started: one
 * column per pitch ((grid width + 20) / 12), rounded to the nearest (halves away from zero), kept
 * within the tile's minimum and 12.
 */
[[nodiscard]] int resizedSpan(const QString& id, int startSpan, qreal dx, qreal gridWidth);
} // namespace DashboardGridMath
