#pragma once

#include <QVariantMap>

/**
 * Sizes of laid-out legal blocks (the maps of LegalHtmlLayout) as LegalHtmlBlock.qml draws them, computed without
 * creating any item: paragraphs are set with QTextLayout in the font and line height the block's text editor uses.
 * The view places its blocks with these before drawing them; a drawn block that comes out otherwise (an image that
 * loads, a flow that wraps differently) reports its own height.
 */
namespace LegalHtmlMeasure {

/** The height of the block drawn `width` wide. */
[[nodiscard]] qreal height(const QVariantMap& node, qreal width);
/** The block's natural width (its implicitWidth): the widest unwrapped line of its text, or its declared width. */
[[nodiscard]] qreal naturalWidth(const QVariantMap& node);
/** The height of a paragraph block's text set `width` wide (unwrapped when it is negative). */
[[nodiscard]] qreal paragraphHeight(const QVariantMap& paragraph, qreal width);

} // namespace LegalHtmlMeasure
