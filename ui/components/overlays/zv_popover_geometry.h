#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** Where a popover opens relative to its anchor. */
namespace ZvPopoverPlacement {
Q_NAMESPACE
QML_ELEMENT
enum Value { Below, Above, Auto };
Q_ENUM_NS(Value)
}

/** What a popover asks for: its width rule, height limit, side and alignment. */
struct ZvPopoverRequestSize {
    qreal width = 0;
    bool matchAnchorWidth = false;
    qreal minWidth = 0;
    /** Absent: 480. */
    std::optional<qreal> maxHeight;
    ZvPopoverPlacement::Value placement = ZvPopoverPlacement::Auto;
    bool alignRight = false;
    qreal gap = 6;
};

/**
 * Where a popover's panel goes next to its anchor inside the overlay, worked out once when it
 * opens: the final width, the side, the height limit, the horizontal position and the edge the
 * panel hangs from (its top edge below the anchor, its bottom edge above it).
 */
struct ZvPopoverGeometry {
    qreal width = 0;
    bool above = false;
    qreal maxHeight = 0;
    qreal x = 0;
    /** Below: the panel's top edge; above: the panel's bottom edge. */
    qreal edgeY = 0;

    /** The panel's width: the anchor's or the given one, raised to the minimum, then kept within the overlay width minus 16 (never below 0). */
    [[nodiscard]] static qreal resolveWidth(const ZvPopoverRequestSize& size, qreal anchorWidth, qreal overlayWidth);
    /** The whole layout; anchor in the overlay's coordinates (an empty rectangle at the origin when the anchor has no box). */
    [[nodiscard]] static ZvPopoverGeometry compute(const QRectF& anchor, const QSizeF& overlay, const ZvPopoverRequestSize& size);
};
