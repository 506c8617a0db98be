/*
 * Turns row totals and page numbers into page counts, row bounds and the list of pages to show.
 * The row functions share the same handling of odd totals and page sizes, so their answers agree;
 * range() only wraps window() for QML.
 */
#include "zv_pagination.h"

#include <algorithm>
#include <limits>

namespace {

int rowsOf(int total)
{
    return std::max(0, total);
}

// All rows on one page when the page size cannot divide.
qint64 effectivePageSize(int pageSize, int total)
{
    return pageSize > 0 ? pageSize : std::max(1, rowsOf(total));
}

} // namespace

int ZvPaging::pageCount(int total, int pageSize)
{
    const int rows = rowsOf(total);
    if (rows == 0)
        return 1;
    // Subtracting 1 first rounds up: 20 rows by 10 give 19 / 10 + 1 = 2, and 21 rows give 3.
    return int((rows - 1) / effectivePageSize(pageSize, rows) + 1);
}

int ZvPaging::firstRow(int page, int pageSize, int total)
{
    const int rows = rowsOf(total);
    if (rows == 0)
        return 0;
    const qint64 first = effectivePageSize(pageSize, rows) * (qint64(page) - 1) + 1;
    return int(std::clamp<qint64>(first, 0, std::numeric_limits<int>::max()));
}

int ZvPaging::lastRow(int page, int pageSize, int total)
{
    const int rows = rowsOf(total);
    return int(std::clamp<qint64>(effectivePageSize(pageSize, rows) * qint64(page), 0, rows));
}

QList<int> ZvPaging::window(int page, int pageCount)
{
    QList<int> kept;
    // Left-out runs are jumped over, not walked: page 10 of 20 keeps 1, then 8 to 12, then 20.
    for (int p = 1; p <= pageCount; ++p) {
        if (p == 1 || p == pageCount || (p >= qint64(page) - 2 && p <= qint64(page) + 2))
            kept.append(p);
        else if (p < qint64(page) - 2)
            p = std::max(p, int(std::min<qint64>(qint64(page) - 3, pageCount - 1))); // skip straight to the window
        else
            p = pageCount - 1; // past the window: only the last page is left
    }
    QList<int> out;
    for (int i = 0; i < kept.size(); ++i) {
        if (i > 0) {
            // A step of 2 hides a single page (1, 3 gives back 2); 1 to 8 yields a gap.
            const int step = kept[i] - kept[i - 1];
            if (step == 2)
                out.append(kept[i] - 1);
            else if (step > 2)
                out.append(kGap);
        }
        out.append(kept[i]);
    }
    return out;
}

QVariantList ZvPaging::range(int page, int pageCount)
{
    QVariantList out;
    for (int item : window(page, pageCount))
        out.append(item);
    return out;
}

#include "moc_zv_pagination.cpp"
