/*
 * Works out where a popover goes from the anchor's box and the window size: width first, since the
 * horizontal position depends on it, then the side, which decides the height limit and edge.
 */
#include "zv_popover_geometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal edgeMargin = 8;
constexpr qreal minHeight = 80;
constexpr qreal defaultMaxHeight = 480;
constexpr qreal roomBelowForAuto = 240;
}

qreal ZvPopoverGeometry::resolveWidth(const ZvPopoverRequestSize& size, qreal anchorWidth, qreal overlayWidth)
{
    qreal width = size.matchAnchorWidth ? anchorWidth : size.width;
    width = std::max(width, size.minWidth);
    // Applied after the minimum, so the window wins: a minimum of 300 in a 280-wide window gives
    // 264.
    width = std::min(width, overlayWidth - 16);
    return std::max<qreal>(width, 0);
}

ZvPopoverGeometry ZvPopoverGeometry::compute(const QRectF& anchor, const QSizeF& overlay, const ZvPopoverRequestSize& size)
{
    ZvPopoverGeometry g;
    g.width = resolveWidth(size, anchor.width(), overlay.width());

    const qreal spaceAbove = anchor.top() - edgeMargin;
    const qreal spaceBelow = overlay.height() - anchor.bottom() - edgeMargin;
    switch (size.placement) {
    case ZvPopoverPlacement::Above:
        g.above = true;
        break;
    case ZvPopoverPlacement::Below:
        g.above = false;
        break;
    case ZvPopoverPlacement::Auto:
        // An anchor from 460 to 500 in a 700-high window has 192 below and 452 above, so the panel
        // opens above.
        g.above = spaceBelow < roomBelowForAuto && spaceAbove > spaceBelow;
        break;
    }

    // The floor of 80 keeps the bounds of std::clamp below in order.
    const qreal room = std::max(minHeight, (g.above ? spaceAbove : spaceBelow) - size.gap);
    const qreal asked = size.maxHeight.value_or(defaultMaxHeight);
    // NaN would pass through std::clamp unchanged, since its comparisons are false.
    g.maxHeight = std::clamp(std::isnan(asked) ? defaultMaxHeight : asked, minHeight, room);

    if (size.alignRight) {
        const qreal rightInset = std::max(edgeMargin, overlay.width() - anchor.right());
        g.x = overlay.width() - rightInset - g.width;
    } else {
        g.x = anchor.left();
        // Left 300 and width 220 in a 400-wide window shift to 172.
        if (g.x + g.width > overlay.width() - edgeMargin)
            g.x = std::max(edgeMargin, overlay.width() - edgeMargin - g.width);
    }

    g.edgeY = g.above ? anchor.top() - size.gap : anchor.bottom() + size.gap;
    return g;
}

#include "moc_zv_popover_geometry.cpp"
