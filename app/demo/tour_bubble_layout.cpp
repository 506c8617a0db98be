/*
 * Places the tour bubble with plain arithmetic on window coordinates and no stored state. place
 * runs the chain: resolveSide picks a side from the room around the target, offsetFor aligns the
 * bubble along it, then the measured size fixes the final position. Side and offset depend on
 * bubbleWidth and constants, not on the measured size, so they stay put when the content's height
 * changes.
 */
#include "tour_bubble_layout.h"

#include "app/demo/tour_model.h"

#include <algorithm>
#include <cmath>

namespace tour_bubble_detail {

qreal clampTo(qreal v, qreal lo, qreal hi)
{
    // std::clamp is undefined when its upper bound is below the lower one, which happens once the
    // bubble outgrows the window. Raising hi to lo makes lo win: a 380 wide bubble in a 300 wide
    // window has hi = -96 and lands at 16.
    return std::clamp(v, lo, std::max(lo, hi));
}

} // namespace tour_bubble_detail

using tour_bubble_detail::clampTo;

qreal TourBubbleLayout::bubbleWidth(qreal windowWidth)
{
    // The full 380 is reached from a window width of 412; a 400 wide window gives 368.
    return std::min(windowWidth - 2 * margin, maxWidth);
}

int TourBubbleLayout::resolveSide(const QRectF& r, bool hasTarget, int placement, qreal windowWidth, qreal windowHeight)
{
    if (!hasTarget)
        return TourBubbleSide::None;
    const qreal w = bubbleWidth(windowWidth);
    const qreal below = windowHeight - r.bottom();
    const qreal above = r.top();
    const qreal roomRight = windowWidth - r.right();
    const qreal roomLeft = r.left();
    // With the full width this is 380 + 14 + 16 = 410, the space needed beside the target.
    const qreal horizontalRoom = w + gap + margin;
    // The requested side is taken only when it has room; otherwise, as for Auto, control drops to
    // the fixed order below.
    switch (placement) {
    case DemoPlacement::Top:
        if (above >= verticalRoom)
            return TourBubbleSide::Top;
        break;
    case DemoPlacement::Bottom:
        if (below >= verticalRoom)
            return TourBubbleSide::Bottom;
        break;
    case DemoPlacement::Left:
        if (roomLeft >= horizontalRoom)
            return TourBubbleSide::Left;
        break;
    case DemoPlacement::Right:
        if (roomRight >= horizontalRoom)
            return TourBubbleSide::Right;
        break;
    default:
        break;
    }
    // A target at the left edge (a sidebar entry) gets the bubble on its right.
    if (r.right() < 320 && roomRight >= horizontalRoom)
        return TourBubbleSide::Right;
    if (below >= verticalRoom)
        return TourBubbleSide::Bottom;
    if (above >= verticalRoom)
        return TourBubbleSide::Top;
    if (roomRight >= horizontalRoom)
        return TourBubbleSide::Right;
    if (roomLeft >= horizontalRoom)
        return TourBubbleSide::Left;
    // No side has enough room, so the roomier of the two vertical ones is taken, below on a tie;
    // place then clamps the bubble into the window.
    return below >= above ? TourBubbleSide::Bottom : TourBubbleSide::Top;
}

qreal TourBubbleLayout::offsetFor(const QRectF& r, int side, qreal windowWidth, qreal windowHeight)
{
    switch (side) {
    case TourBubbleSide::Left:
    case TourBubbleSide::Right:
        // Lines the bubble's top up with the target's, but no lower than windowHeight - 266: 534
        // in an 800 high window.
        return clampTo(r.top(), margin, windowHeight - 250 - margin);
    case TourBubbleSide::Top:
    case TourBubbleSide::Bottom: {
        const qreal w = bubbleWidth(windowWidth);
        // Centres the bubble on the target. With a centre at x = 100 and a width of 380 this gives
        // -90, which the clamp turns into 16.
        return clampTo(r.center().x() - w / 2, margin, windowWidth - w - margin);
    }
    default:
        return 0;
    }
}

TourBubbleGeometry TourBubbleLayout::place(const QRectF& r, bool hasTarget, int placement, qreal windowWidth, qreal windowHeight, qreal cw, qreal ch)
{
    TourBubbleGeometry g;
    const qreal W = windowWidth;
    const qreal H = windowHeight;
    g.side = resolveSide(r, hasTarget, placement, W, H);
    // The centred position stands when there is no target, since neither switch then changes
    // anything.
    qreal x = (W - cw) / 2;
    qreal y = (H - ch) / 2;
    const qreal offset = offsetFor(r, g.side, W, H);
    switch (g.side) {
    case TourBubbleSide::Top:
        x = offset;
        y = r.top() - gap - ch;
        // The side was chosen from verticalRoom, so a taller bubble can still cross the margin.
        // With the target's top at 300 and ch = 290, y is -4; the bubble goes below if it fits
        // there whole, else the clamp pulls it in.
        if (y < margin && r.bottom() + gap + ch <= H - margin)
            y = r.bottom() + gap;
        break;
    case TourBubbleSide::Bottom:
        x = offset;
        y = r.bottom() + gap;
        if (r.bottom() + gap + ch > H - margin && r.top() - gap - ch >= margin)
            y = r.top() - gap - ch;
        break;
    case TourBubbleSide::Left:
        x = r.left() - gap - cw;
        y = offset;
        break;
    case TourBubbleSide::Right:
        x = r.right() + gap;
        y = offset;
        break;
    default:
        break;
    }
    g.x = clampTo(x, margin, W - cw - margin);
    g.y = clampTo(y, margin, H - ch - margin);

    // The arrow sits on the bubble's edge facing the target, half outside it.
    switch (g.side) {
    case TourBubbleSide::Top:
    case TourBubbleSide::Bottom:
        g.arrowSide = g.side == TourBubbleSide::Top ? TourBubbleSide::Bottom : TourBubbleSide::Top;
        // Subtracting offset turns the window coordinate into a bubble one, and 6 more centres the
        // arrow's square: a target centre at 100 and an offset of 16 give 78.
        g.arrowX = std::clamp(r.center().x() - offset - 6, 18.0, 350.0);
        g.arrowY = g.arrowSide == TourBubbleSide::Top ? -6 : ch - 6;
        break;
    case TourBubbleSide::Left:
    case TourBubbleSide::Right:
        g.arrowSide = g.side == TourBubbleSide::Left ? TourBubbleSide::Right : TourBubbleSide::Left;
        g.arrowX = g.arrowSide == TourBubbleSide::Left ? -6 : cw - 6;
        // The 6 comes off after the clamp here, so arrowY runs from 18 to 114.
        g.arrowY = std::clamp(r.center().y() - offset, 24.0, 120.0) - 6;
        break;
    default:
        break;
    }
    return g;
}

QRectF TourBubbleLayout::padded(const QRectF& rect, qreal padding, qreal width, qreal height)
{
    // Tested before growing, as padding would turn a zero-sized target into a visible box.
    if (rect.isEmpty())
        return {};
    const qreal left = std::max<qreal>(0, rect.left() - padding);
    const qreal top = std::max<qreal>(0, rect.top() - padding);
    const qreal right = std::min(width, rect.right() + padding);
    const qreal bottom = std::min(height, rect.bottom() + padding);
    // A target wholly outside the window ends up inverted by the clamping: left 1292 against right
    // 1280 in a 1280 wide window. It counts as empty.
    if (right <= left || bottom <= top)
        return {};
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

bool TourBubbleLayout::sameRect(const QRectF& a, const QRectF& b)
{
    // Two empty rectangles are equal wherever they lie; an empty one never equals a filled one.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty();
    return std::abs(a.left() - b.left()) < 0.5 && std::abs(a.top() - b.top()) < 0.5 && std::abs(a.width() - b.width()) < 0.5
        && std::abs(a.height() - b.height()) < 0.5;
}

#include "moc_tour_bubble_layout.cpp"
