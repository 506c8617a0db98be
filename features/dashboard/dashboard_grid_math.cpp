/*
 * Computes the dashboard's 12-column layout without touching any item or keeping state between
 * calls. For placement, rows() cuts the entries, sharesHeight() marks the rows with a common
 * height, and place() turns them into coordinates using tileWidth(). For resizing, resizedSpan()
 * and step() turn a drag or a step into a span, and rebalance() works out which neighbours in the
 * row must change with it. Minimum spans come from DashboardCatalog, and the resizing functions
 * keep their results between that minimum and 12.
 */
#include "dashboard_grid_math.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace DashboardGridMath {

QList<QList<DashboardLayoutEntry>> rows(const QList<DashboardLayoutEntry>& entries)
{
    QList<QList<DashboardLayoutEntry>> result;
    QList<DashboardLayoutEntry> row;
    int sum = 0;
    for (const DashboardLayoutEntry& entry : entries) {
        // Spans 4, 6, 3, 12 give the rows [4, 6], [3] and [12]: 10 + 3 and 3 + 12 both pass 12.
        // The empty-row test lets a span above 12 have a row of its own instead of adding an empty
        // one before it.
        if (!row.isEmpty() && sum + entry.span > 12) {
            result.append(row);
            row.clear();
            sum = 0;
        }
        row.append(entry);
        sum += entry.span;
    }
    if (!row.isEmpty())
        result.append(row);
    return result;
}

bool sharesHeight(const QList<DashboardLayoutEntry>& row)
{
    return row.size() >= 2 && std::all_of(row.cbegin(), row.cend(), [](const DashboardLayoutEntry& entry) {
        return DashboardCatalog::kindOf(entry.id) == DashboardWidgetKind::statCard;
    });
}

qreal tileWidth(qreal gridWidth, int span, qreal gap)
{
    // Twelve columns have 11 gaps between them, and a tile also covers the gaps inside its span.
    // At width 1000 and gap 20 a column is 65 and a span of 6 is 390 + 100 = 490, so two such
    // tiles and their gap fill 1000 exactly.
    const qreal column = (gridWidth - 11 * gap) / 12;
    return column * span + gap * (span - 1);
}

DashboardGridPlacement place(const QList<DashboardGridRow>& rows, qreal width, qreal gap, bool multiColumn)
{
    DashboardGridPlacement result;
    qreal y = 0;
    bool any = false;
    for (const DashboardGridRow& row : rows) {
        if (!multiColumn) {
            for (const DashboardGridTile& tile : row.tiles) {
                // On the single column fillHeight is not looked at: each tile keeps its own
                // height, and the needed height only moves the next line down.
                result.places.append({ tile.id, 0, y, width, -1 });
                y += std::max<qreal>(tile.height, 0) + gap;
                any = true;
            }
            continue;
        }
        if (row.tiles.isEmpty())
            continue;
        qreal x = 0;
        qreal tallest = 0;
        // Remembers where this row's places begin, because the shared height is known only after
        // all its tiles have been measured.
        const qsizetype first = result.places.size();
        for (const DashboardGridTile& tile : row.tiles) {
            const qreal w = tileWidth(width, tile.span, gap);
            tallest = std::max(tallest, tile.height);
            result.places.append({ tile.id, x, y, w, -1 });
            x += w + gap;
        }
        if (row.fillHeight) {
            for (qsizetype i = first; i < result.places.size(); ++i)
                result.places[i].height = tallest;
        }
        y += tallest + gap;
        any = true;
    }
    // Each row adds a gap below itself, so the last one is taken off: rows of 100 and 50 with gap
    // 20 bring y to 190 and the height to 170.
    result.height = any ? std::max<qreal>(0, y - gap) : 0;
    return result;
}

QList<std::pair<QString, int>> rebalance(const QList<DashboardLayoutEntry>& visible, const QString& id, int requested)
{
    const QHash<QString, DashboardWidgetSpec> catalogue = DashboardCatalog::byId();
    // An id the catalogue does not know gets a minimum of 3.
    const auto minOf = [&catalogue](const QString& tile) {
        const auto found = catalogue.constFind(tile);
        return found == catalogue.constEnd() ? 3 : found->minSpan;
    };
    int target = std::clamp(requested, minOf(id), 12);
    QList<std::pair<QString, int>> result;

    const QList<QList<DashboardLayoutEntry>> cut = rows(visible);
    const auto rowOf = std::find_if(cut.cbegin(), cut.cend(), [&id](const QList<DashboardLayoutEntry>& row) {
        return std::any_of(row.cbegin(), row.cend(), [&id](const DashboardLayoutEntry& e) { return e.id == id; });
    });
    if (rowOf == cut.cend()) {
        result.append({ id, target });
        return result;
    }
    const QList<DashboardLayoutEntry>& row = *rowOf;
    qsizetype position = 0;
    while (row.at(position).id != id)
        ++position;
    const int current = row.at(position).span;
    int total = 0;
    for (const DashboardLayoutEntry& e : row)
        total += e.span;
    const int delta = target - current;

    if (delta > 0) {
        // The columns that do not fit in the row's free space. A row of 10 growing by 2 has none,
        // so no neighbour changes.
        int overflow = std::clamp(delta + total - 12, 0, 12);
        // Tiles to the right give first, nearest first, then those to the left, nearest first;
        // each gives down to its minimum before the next is asked.
        QList<DashboardLayoutEntry> donors;
        for (qsizetype i = position + 1; i < row.size(); ++i)
            donors.append(row.at(i));
        for (qsizetype i = position - 1; i >= 0; --i)
            donors.append(row.at(i));
        for (const DashboardLayoutEntry& donor : donors) {
            if (overflow < 1)
                break;
            const int gift = std::min(std::max(donor.span - minOf(donor.id), 0), overflow);
            if (gift > 0) {
                result.append({ donor.id, donor.span - gift });
                overflow -= gift;
            }
        }
        // What nobody could give is taken off the request. In a row 4, 4, 4 with minimums of 3,
        // asking 8 for the middle tile leaves an overflow of 4; each neighbour gives 1, and the
        // tile gets 6, so the row stays at 12.
        target -= overflow;
    } else if (delta < 0 && total == 12 && row.size() > 1) {
        // Only a full row hands on the freed columns, to the right neighbour or, for the last
        // tile, the left one: 6, 6 with the first cut to 4 becomes 4, 8. A row with free space
        // just gets more of it.
        const DashboardLayoutEntry& neighbour = position + 1 < row.size() ? row.at(position + 1) : row.at(position - 1);
        result.append({ neighbour.id, std::clamp(neighbour.span - delta, minOf(neighbour.id), 12) });
    }
    result.append({ id, target });
    return result;
}

QString spanLabel(int span)
{
    if (span >= 12)
        return u"1/1"_s;
    switch (span) {
    case 8:
        return u"2/3"_s;
    case 6:
        return u"1/2"_s;
    case 4:
        return u"1/3"_s;
    case 3:
        return u"1/4"_s;
    default:
        return QString::number(span) + u"/12"_s;
    }
}

QList<int> menuWidths(const QString& id)
{
    const int minimum = DashboardCatalog::minSpan(id);
    QList<int> widths;
    // Width 3 is not offered here even when the minimum allows it; step() can still reach it.
    for (int width : { 4, 6, 8, 12 }) {
        if (width >= minimum)
            widths.append(width);
    }
    return widths;
}

int step(const QString& id, int span, int delta)
{
    static constexpr std::array<int, 5> ladder { 3, 4, 6, 8, 12 };
    int position = int(ladder.size()) - 1;
    for (int i = 0; i < int(ladder.size()); ++i) {
        // A span between two rungs counts as the higher one: 5 is taken as 6, so a step up gives 8
        // and a step down 4. A span above 12 stays on the last rung.
        if (ladder.at(i) >= span) {
            position = i;
            break;
        }
    }
    const int index = std::clamp(position + delta, 0, int(ladder.size()) - 1);
    return std::clamp(ladder.at(index), DashboardCatalog::minSpan(id), 12);
}

int resizedSpan(const QString& id, int startSpan, qreal dx, qreal gridWidth)
{
    // At a gap of 20 this equals a column plus its gap in tileWidth(): for width 1000 it is 85, so
    // a drag of 130 is about 1.53 columns, rounds to 2 and takes a span of 4 to 6.
    const qreal pitch = (gridWidth + 20) / 12;
    if (pitch <= 0)
        return std::clamp(startSpan, DashboardCatalog::minSpan(id), 12);
    // Bounded before the conversion to int, which a huge drag could overflow; 24 columns either
    // way is more than any span between the minimum and 12 needs.
    const qreal columns = std::clamp(dx / pitch, -24.0, 24.0);
    const int steps = int(columns < 0 ? -std::floor(-columns + 0.5) : std::floor(columns + 0.5));
    return std::clamp(startSpan + steps, DashboardCatalog::minSpan(id), 12);
}

} // namespace DashboardGridMath
