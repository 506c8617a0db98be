/*
 * Walks the map tree of a laid-out document and works out how wide and how tall a block comes out.
 * height and naturalWidth choose a branch by the node's "kind" and call themselves for the
 * children, while rowWidths and boxFrame turn the width given to a row or a box into what its
 * content gets. At the leaves a paragraph goes through layOutParagraph, which looks in a
 * per-thread cache before setParagraph reads the styled text and breaks it into lines. Widths pass
 * down the tree and heights are gathered on the way back, so a change to a width rule moves the
 * heights above it too.
 */
#include "legal_html_measure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QVariantList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Callers pass -1 as the fallback where a declared 0 must stay apart from nothing declared, as
// with "width" or "minHeight". A stored value that cannot be read as a number gives 0, not the
// fallback.
qreal num(const QVariantMap& node, const QString& key, qreal fallback = 0)
{
    const auto it = node.constFind(key);
    return it == node.cend() || !it->isValid() ? fallback : it->toReal();
}

// Past the end of the list the result is an empty map, which has no "kind" and so measures as 0.
QVariantMap mapAt(const QVariantList& list, qsizetype i)
{
    return i < list.size() ? list.at(i).toMap() : QVariantMap();
}

/** The text editor's font for the paragraph (QML rounds its pixel size to a whole one). */
QFont paragraphFont(const QVariantMap& p)
{
    QFont font;
    font.setFamily(p.value(u"family"_s).toString());
    // QFont needs a pixel size above zero, hence the floor of 1; a size of 13.6 becomes 14.
    font.setPixelSize(std::max(1, qRound(num(p, u"size"_s, 14))));
    font.setWeight(QFont::Weight(std::clamp(int(num(p, u"weight"_s, 400)), 1, 1000)));
    font.setItalic(p.value(u"italic"_s).toBool());
    const qreal spacing = num(p, u"letterSpacing"_s);
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

/**
 * The layout builder's styled text (escaped text with <b>, <i>, <u>, <s>, <font>, <a> and <br>) as plain text and the
 * ranges whose font differs: only bold and italic change the text's metrics.
 */
void readStyledText(const QString& markup, const QFont& base, QString& text, QList<QTextLayout::FormatRange>& formats)
{
    text.reserve(markup.size());
    // Depths rather than flags, so that in nested <b><b>x</b>y</b> the "y" is still bold.
    int bold = 0;
    int italic = 0;
    qsizetype rangeStart = 0;
    // Ends the run of text that began at rangeStart, with the depths as they stand now. Offsets
    // count in the plain text, not in the markup: "a<b>b<i>c</i></b>" gives bold at 1 with length
    // 1, then bold italic at 2 with length 1. An empty or plain run adds no range, since the
    // layout's own font already covers it.
    auto closeRange = [&] {
        if (text.size() > rangeStart && (bold > 0 || italic > 0)) {
            QTextLayout::FormatRange range;
            range.start = int(rangeStart);
            range.length = int(text.size() - rangeStart);
            QFont font = base;
            if (bold > 0)
                font.setWeight(QFont::Bold);
            if (italic > 0)
                font.setItalic(true);
            range.format.setFont(font);
            formats.append(range);
        }
        rangeStart = text.size();
    };
    const qsizetype n = markup.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = markup.at(i);
        if (c == u'<') {
            // Literal "<" signs arrive escaped as &lt;, so this one opens a tag; if it has no end,
            // reading stops and the text so far is kept.
            const qsizetype end = markup.indexOf(u'>', i);
            if (end < 0)
                break;
            const QStringView tag = QStringView(markup).mid(i + 1, end - i - 1);
            if (tag == u"b" || tag == u"/b" || tag == u"i" || tag == u"/i") {
                // The run must be closed before the depth changes, or the text ahead of the tag
                // would take the style that follows it.
                closeRange();
                const int step = tag.startsWith(u'/') ? -1 : 1;
                (tag.endsWith(u'b') ? bold : italic) += step;
                // A closing tag without its opening one must not push the depth below zero, or the
                // next opening tag would have no effect.
                bold = std::max(0, bold);
                italic = std::max(0, italic);
            } else if (tag == u"br") {
                // A line separator breaks the line inside one QTextLayout, so text after <br> is
                // still part of the same paragraph.
                text += QChar::LineSeparator;
            }
            i = end;
        } else if (c == u'&') {
            const qsizetype end = markup.indexOf(u';', i);
            const QStringView entity = end < 0 ? QStringView() : QStringView(markup).mid(i + 1, end - i - 1);
            if (entity == u"amp")
                text += u'&';
            else if (entity == u"lt")
                text += u'<';
            else if (entity == u"gt")
                text += u'>';
            else if (entity == u"quot")
                text += u'"';
            else if (entity == u"#39")
                text += u'\'';
            else {
                // An "&" that starts none of the five references stands for itself; reading goes
                // on right after it, so the characters up to the ";" are not lost.
                text += c;
                continue;
            }
            i = end;
        } else {
            text += c;
        }
    }
    // The last run has no tag after it to close it when bold or italic is left open at the end.
    closeRange();
}

// The widest line's natural width and the summed height of the lines.
struct TextSize {
    qreal width = 0;
    qreal height = 0;
};

TextSize setParagraph(const QVariantMap& p, qreal width);

/**
 * Paragraphs already set, by their text, typography and width: the editor lays its document out again on every
 * change, and all but the edited paragraph come back the same.
 */
TextSize layOutParagraph(const QVariantMap& p, qreal width)
{
    constexpr qsizetype kMaxRemembered = 20000;
    thread_local QHash<QString, TextSize> remembered;
    QString key = p.value(u"text"_s).toString();
    // Each property that changes the metrics has to be in the key, or two different paragraphs
    // would share one size. The zero character keeps neighbouring values apart: without it, size 1
    // with weight 4400 would read the same as size 14 with weight 400.
    for (const QString& name : { u"family"_s, u"size"_s, u"weight"_s, u"italic"_s, u"letterSpacing"_s, u"lineHeight"_s, u"nowrap"_s })
        key += QChar(0) + p.value(name).toString();
    key += QChar(0) + QString::number(width);
    if (const auto it = remembered.constFind(key); it != remembered.cend())
        return *it;
    // The cache is emptied as a whole once full, which bounds its memory without tracking the age
    // of entries; paragraphs still in use are set once more.
    if (remembered.size() >= kMaxRemembered)
        remembered.clear();
    const TextSize size = setParagraph(p, width);
    remembered.insert(key, size);
    return size;
}

// Does the actual line breaking for layOutParagraph. A negative width means unwrapped, which is
// how naturalWidth asks for the longest line; a width of 0 still wraps.
TextSize setParagraph(const QVariantMap& p, qreal width)
{
    const QFont font = paragraphFont(p);
    QString text;
    QList<QTextLayout::FormatRange> formats;
    readStyledText(p.value(u"text"_s).toString(), font, text, formats);
    // The editor draws the block at `lineHeight / 1.2` of the single line height, rounded to whole percents.
    const qreal lineHeight = num(p, u"lineHeight"_s);
    // A line height of 1.5 gives 1.25, and 1.4 gives 1.1667, rounded to 1.17. Without a line
    // height the factor is 1.
    const qreal proportion = std::round((lineHeight > 0 ? lineHeight / 1.2 : 1) * 100) / 100;
    const bool wrap = width >= 0 && !p.value(u"nowrap"_s).toBool();

    QTextLayout layout(text, font);
    QTextOption option;
    // Breaking anywhere is the fallback for a word longer than the line, such as a long address,
    // which would otherwise stick out and be counted as one line.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.setCacheEnabled(false);
    TextSize size;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        // An invalid line means that all the text has been placed.
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        if (wrap)
            line.setLineWidth(width);
        else
            line.setNumColumns(std::numeric_limits<int>::max() / 2);
        size.width = std::max(size.width, line.naturalTextWidth());
        // The line is rounded up to a whole pixel before the factor is applied, so the order
        // matters: 17.2 at 1.25 gives 18 * 1.25 = 22.5, not 21.5. A negative leading counts as 0.
        size.height += std::ceil(line.ascent() + line.descent() + std::max<qreal>(0, line.leading())) * proportion;
    }
    layout.endLayout();
    // An empty paragraph is as tall as one line of its font; this replaces the loop's sum, so the
    // line height factor plays no part.
    if (text.isEmpty())
        size.height = std::ceil(QFontMetricsF(font).height());
    return size;
}

/** The widths the row gives its items, as LegalHtmlBlock's row does. */
QList<qreal> rowWidths(const QVariantMap& n, qreal width)
{
    const QVariantList items = n.value(u"items"_s).toList();
    const qreal spacing = num(n, u"spacing"_s);
    QList<qreal> out;
    // Starts with the gaps between items; the max keeps an empty row from counting a gap of -1.
    qreal used = spacing * std::max<qsizetype>(0, items.size() - 1);
    int growers = 0;
    for (const QVariant& v : items) {
        const QVariantMap sizing = v.toMap();
        const QString mode = sizing.value(u"mode"_s).toString();
        qreal w = 0;
        if (mode == u"fixed")
            w = num(sizing, u"width"_s);
        else if (mode == u"grow")
            ++growers;
        else
            w = LegalHtmlMeasure::naturalWidth(sizing.value(u"node"_s).toMap());
        out.append(w);
        // Fixed and natural items claim their width first. With a width of 300, a spacing of 10
        // and three items (fixed 80, shrink with a natural 120, grow), used is 20 + 80 = 100 after
        // this loop.
        if (mode != u"grow" && mode != u"shrink")
            used += w;
    }
    // Shrinking items take their natural width or what is left, in list order, so an earlier one
    // may leave nothing for a later one. In the example the item gets min(120, 200) = 120, and
    // used becomes 220.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (mapAt(items, i).value(u"mode"_s).toString() == u"shrink") {
            out[i] = std::max<qreal>(0, std::min(out[i], width - used));
            used += out[i];
        }
    }
    // Growing items come last and share the rest equally: 300 - 220 = 80 for the single one here.
    // The division is reached just when there is such an item, so growers is not 0 there.
    const qreal free = std::max<qreal>(0, width - used);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (mapAt(items, i).value(u"mode"_s).toString() == u"grow")
            out[i] = free / growers;
    }
    return out;
}

// The outer width of a box with its padding, and the width its child is laid out in.
struct BoxFrame {
    qreal width = 0;
    qreal contentWidth = 0;
};

// Resolves a box against the width offered to it. With 400 offered, margins of 20 on both sides,
// padding of 10 on both sides and a child of natural width 200, outer is 360, the box is 220 and
// the content 200. With "fill" the box is 360 and the content 340, or 200 if the child is also
// centred.
BoxFrame boxFrame(const QVariantMap& n, qreal width)
{
    const QVariantList padding = n.value(u"padding"_s).toList();
    // Padding is listed left, top, right, bottom; a missing entry counts as 0.
    const qreal padL = padding.value(0).toReal();
    const qreal padR = padding.value(2).toReal();
    const QVariantMap child = n.value(u"child"_s).toMap();
    const qreal outer = width - num(n, u"marginLeft"_s) - num(n, u"marginRight"_s);
    const qreal declared = num(n, u"width"_s, -1);
    const bool needsNatural = declared < 0 && !n.value(u"fill"_s).toBool();
    const bool centre = n.value(u"center"_s).toBool();
    // Measuring the child walks its whole subtree, so it is done just when the result is used.
    const qreal natural = needsNatural || centre ? LegalHtmlMeasure::naturalWidth(child) : 0;
    qreal w = declared >= 0 ? declared : (n.value(u"fill"_s).toBool() ? outer : std::min(natural + padL + padR, outer));
    if (num(n, u"maxWidth"_s, -1) >= 0)
        w = std::min(w, num(n, u"maxWidth"_s));
    // The minimum is applied after the maximum and so wins: a maximum of 100 with a minimum of 120
    // gives 120.
    if (num(n, u"minWidth"_s, -1) >= 0)
        w = std::max(w, num(n, u"minWidth"_s));
    BoxFrame frame;
    frame.width = std::max<qreal>(0, w);
    // Padding wider than the box must leave 0 and not a negative width, which setParagraph would
    // take as "do not wrap".
    const qreal inner = std::max<qreal>(0, frame.width - padL - padR);
    frame.contentWidth = centre ? std::min(natural, inner) : inner;
    return frame;
}

} // namespace

namespace LegalHtmlMeasure {

qreal paragraphHeight(const QVariantMap& paragraph, qreal width)
{
    return layOutParagraph(paragraph, width).height;
}

// Goes by kind: side by side children are summed, stacked ones give the widest. Kinds without a
// branch, such as a table or a rule, give 0 because they have no width of their own and take the
// one offered.
qreal naturalWidth(const QVariantMap& node)
{
    const QString kind = node.value(u"kind"_s).toString();
    if (kind == u"paragraph")
        return layOutParagraph(node, -1).width;
    if (kind == u"empty" || kind == u"image")
        return std::max<qreal>(0, num(node, u"width"_s));
    if (kind == u"keyed" || kind == u"item")
        return naturalWidth(node.value(u"child"_s).toMap());
    if (kind == u"box") {
        const QVariantList padding = node.value(u"padding"_s).toList();
        const qreal declared = num(node, u"width"_s, -1);
        // A declared width already includes the padding, as in boxFrame; padding is added just to
        // a measured child.
        qreal inner = declared >= 0 ? declared : naturalWidth(node.value(u"child"_s).toMap()) + padding.value(0).toReal() + padding.value(2).toReal();
        // The width limits hold for the natural width too: a badge with a minimum width is that wide beside its text.
        if (num(node, u"maxWidth"_s, -1) >= 0)
            inner = std::min(inner, num(node, u"maxWidth"_s));
        if (num(node, u"minWidth"_s, -1) >= 0)
            inner = std::max(inner, num(node, u"minWidth"_s));
        return inner + num(node, u"marginLeft"_s) + num(node, u"marginRight"_s);
    }
    if (kind == u"flow") {
        qreal w = 0;
        for (const QVariant& item : node.value(u"items"_s).toList())
            w += naturalWidth(item.toMap());
        return w;
    }
    if (kind == u"row") {
        const QVariantList items = node.value(u"items"_s).toList();
        qreal w = num(node, u"spacing"_s) * std::max<qsizetype>(0, items.size() - 1);
        for (const QVariant& v : items) {
            const QVariantMap sizing = v.toMap();
            // A growing or shrinking item counts with its full natural width here, since no row
            // width is known yet to share out.
            w += sizing.value(u"mode"_s).toString() == u"fixed" ? num(sizing, u"width"_s) : naturalWidth(sizing.value(u"node"_s).toMap());
        }
        return w;
    }
    if (kind == u"column" || kind == u"stack") {
        qreal w = 0;
        for (const QVariant& item : node.value(kind == u"stack" ? u"children"_s : u"items"_s).toList())
            w = std::max(w, naturalWidth(item.toMap()));
        return w;
    }
    return 0;
}

qreal height(const QVariantMap& node, qreal width)
{
    const QString kind = node.value(u"kind"_s).toString();
    if (kind == u"paragraph")
        return paragraphHeight(node, width);
    if (kind == u"stack") {
        const QVariantList children = node.value(u"children"_s).toList();
        const QVariantList gaps = node.value(u"gaps"_s).toList();
        qreal h = 0;
        // The gap at an index stands above the child at that index; a missing gap is 0.
        for (qsizetype i = 0; i < children.size(); ++i)
            h += gaps.value(i).toReal() + height(children.at(i).toMap(), width);
        return h;
    }
    if (kind == u"keyed")
        return height(node.value(u"child"_s).toMap(), width);
    if (kind == u"item") {
        const qreal content = height(node.value(u"child"_s).toMap(), width);
        // An item with a marker is at least as tall as the marker's slot, so short or empty
        // content does not cut the marker off.
        return node.value(u"marker"_s).toString().isEmpty() ? content : std::max(content, num(node, u"slotHeight"_s));
    }
    if (kind == u"box") {
        const QVariantList padding = node.value(u"padding"_s).toList();
        qreal h = num(node, u"height"_s, -1);
        // A declared height stands for the whole box, padding included; otherwise the child is
        // measured at the content width from boxFrame, because its wrapping depends on it.
        if (h < 0)
            h = height(node.value(u"child"_s).toMap(), boxFrame(node, width).contentWidth) + padding.value(1).toReal() + padding.value(3).toReal();
        if (num(node, u"minHeight"_s, -1) >= 0)
            h = std::max(h, num(node, u"minHeight"_s));
        return h;
    }
    if (kind == u"rule")
        return num(node, u"thickness"_s);
    if (kind == u"column") {
        const QVariantList items = node.value(u"items"_s).toList();
        const bool stretch = node.value(u"cross"_s).toString() == u"stretch";
        qreal h = num(node, u"spacing"_s) * std::max<qsizetype>(0, items.size() - 1);
        for (const QVariant& v : items) {
            const QVariantMap item = v.toMap();
            // Without "stretch" an item is no wider than its natural width, and the height must be
            // taken at the width it really gets.
            h += height(item, stretch ? width : std::min(naturalWidth(item), width));
        }
        return h;
    }
    if (kind == u"row") {
        const QVariantList items = node.value(u"items"_s).toList();
        const QList<qreal> widths = rowWidths(node, width);
        qreal h = 0;
        for (qsizetype i = 0; i < items.size(); ++i)
            h = std::max(h, height(mapAt(items, i).value(u"node"_s).toMap(), widths.value(i)));
        return h;
    }
    if (kind == u"table") {
        const qreal grid = num(node, u"grid"_s);
        const int columns = std::max(1, int(num(node, u"columns"_s, 1)));
        // There is one grid line more than there are columns: 304 wide with 3 columns and a grid
        // of 1 leaves 300, so 100 for each cell.
        const qreal cellWidth = (width - grid * (columns + 1)) / columns;
        qreal h = grid;
        for (const QVariant& r : node.value(u"rows"_s).toList()) {
            const QVariantMap row = r.toMap();
            qreal rowHeight = 0;
            for (const QVariant& cell : row.value(u"cells"_s).toList())
                rowHeight = std::max(rowHeight, height(cell.toMap(), cellWidth));
            // Each row adds its tallest cell, the first value of "bottom" and the grid line under
            // it; the top line is already in h. Rows of 20 and 30 with a grid of 1 and no "bottom"
            // give 1 + 21 + 31 = 53.
            h += rowHeight + row.value(u"bottom"_s).toList().value(0).toReal() + grid;
        }
        return h;
    }
    if (kind == u"flow") {
        // Items side by side, each at most the flow's width, onto the next line when they do not fit.
        qreal x = 0;
        qreal lineHeight = 0;
        qreal h = 0;
        for (const QVariant& v : node.value(u"items"_s).toList()) {
            const QVariantMap item = v.toMap();
            const qreal w = std::min(naturalWidth(item), width);
            // An item at the start of a line stays there even if it fills it, hence x > 0. In a
            // width of 100, items of 60, 30 and 40 put the first two on one line (90) and the
            // third on the next (130 would not fit).
            if (x > 0 && x + w > width) {
                h += lineHeight;
                x = 0;
                lineHeight = 0;
            }
            lineHeight = std::max(lineHeight, height(item, w));
            x += w;
        }
        // The last line has not been added yet, since lines are added when the next one starts.
        return h + lineHeight;
    }
    // Images take their size from the file once loaded: until then, only a declared height.
    return std::max<qreal>(0, num(node, u"height"_s));
}

} // namespace LegalHtmlMeasure
