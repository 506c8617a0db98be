/*
 * Turns a parsed HTML tree into nested QVariantMap nodes, each told apart by its "kind"
 * (paragraph, flow, stack, box, row, column, table, item, rule and so on). Builder::blocks walks
 * an element's children, gathers neighbouring inline content into a run of pieces and hands block
 * children to box, which picks the layout of the content and calls blocks again through a fresh,
 * deeper builder. Styles pass downward as a LegalTextContext, while finished nodes pass upward.
 * The builders of one pass share one Budget; once it is overspent the loops stop, and what was
 * built so far is still returned, marked as truncated. Nothing is measured here: the nodes carry
 * declared sizes, with -1 where none was declared.
 */
#include "legal_html_layout.h"

#include <QColor>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Tags that count as blocks when the element's style attribute declares no display. A declared
// display wins over this list, see isBlockElement.
const std::initializer_list<QStringView> kBlockTags = { u"address", u"article", u"aside", u"blockquote", u"center", u"dd", u"details", u"dialog", u"div", u"dl",
    u"dt", u"fieldset", u"figcaption", u"figure", u"footer", u"form", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"header", u"hr", u"li", u"main", u"nav", u"ol",
    u"p", u"pre", u"section", u"summary", u"table", u"ul", u"body", u"html", u"caption", u"tr", u"td", u"th", u"tbody", u"thead", u"tfoot" };

/** How deep the layout follows nested elements; deeper content is laid out as its words alone. */
constexpr int kMaxLayoutDepth = 80;

// Gives "#aarrggbb" with alpha first, so 0xFF9CA3AF becomes "#ff9ca3af". The alpha must stay in
// the text, as translucent colours would otherwise turn opaque.
QString colourText(quint32 argb)
{
    return QColor::fromRgba(argb).name(QColor::HexArgb);
}

// An absent value and an empty one both come back as an empty string, so callers can compare
// keywords without testing the optional first.
QString trimmedLower(const std::optional<QString>& v)
{
    return v ? v->trimmed().toLower() : QString();
}

// Stands in where there is nothing to draw but a node is still needed, such as a short table row's
// missing cells, so that parents need not handle a missing child.
QVariantMap emptyBox(qreal width = 0, qreal height = 0)
{
    return { { u"kind"_s, u"empty"_s }, { u"width"_s, width }, { u"height"_s, height } };
}

QString alignName(LegalTextAlign a)
{
    switch (a) {
    case LegalTextAlign::Right:
        return u"right"_s;
    case LegalTextAlign::Center:
        return u"center"_s;
    case LegalTextAlign::Justify:
        return u"justify"_s;
    case LegalTextAlign::Left:
        break;
    }
    return u"left"_s;
}

// Greedy: takes the largest numeral that still fits, again and again. The subtractive pairs sit in
// the table in descending order, so 1994 gives M, CM, XC, IV. Zero and negative numbers give an
// empty string, and the length grows with n / 1000, since M is the largest numeral.
QString roman(int n)
{
    static const std::pair<int, const char16_t*> numerals[] = { { 1000, u"M" }, { 900, u"CM" }, { 500, u"D" }, { 400, u"CD" }, { 100, u"C" }, { 90, u"XC" },
        { 50, u"L" }, { 40, u"XL" }, { 10, u"X" }, { 9, u"IX" }, { 5, u"V" }, { 4, u"IV" }, { 1, u"I" } };
    QString out;
    for (const auto& [value, text] : numerals) {
        while (n >= value) {
            out += QString::fromUtf16(text);
            n -= value;
        }
    }
    return out;
}

/** Shared by the builders of one layout pass: the limits on the work. */
struct Budget {
    qsizetype characters = 0;
    qsizetype blocks = 0;
    bool truncated = false;

    // Adds the cost and answers whether the work may go on. Landing exactly on a limit is still
    // allowed; going past it sets truncated, and from then on every call refuses, even one that
    // asks for nothing. Callers must drop the content they asked for when this returns false.
    bool spend(qsizetype chars, qsizetype newBlocks = 0)
    {
        if (truncated)
            return false;
        characters += chars;
        blocks += newBlocks;
        if (characters > kLegalLayoutMaxCharacters || blocks > kLegalLayoutMaxBlocks) {
            truncated = true;
            return false;
        }
        return true;
    }
};

// One part of a line of inline content: either styled text or, when box is set, a finished node
// that sits among the words. A piece whose text is exactly "\n" and has no box is a line break,
// and flushRun looks for that form.
struct Piece {
    QString text;
    LegalTextStyle style;
    QString href;
    std::optional<QVariantMap> box;
};

using Run = QList<Piece>;

// A finished node with its vertical margins. The margins are kept beside the node rather than in
// it because stack needs those of two neighbours to work out one gap.
struct Block {
    QVariantMap content;
    qreal top = 0;
    qreal bottom = 0;
};

// Holds the state of one line of inline content at one depth. Content with a line of its own must
// go through fresh(), or it would disturb the white space and link state of the text around it.
class Builder {
public:
    // Options and budget are held by reference, so both must outlive the builder and every builder
    // made from it.
    Builder(const LegalHtmlRenderOptions& options, Budget& budget, int depth)
        : m_options(options)
        , m_budget(budget)
        , m_depth(depth)
    {
    }

    // Lays out the children in order. listType and listStart matter just for li children: with an
    // empty listType an li is laid out as a plain block without a marker.
    QList<Block> blocks(const LegalHtmlNode& container, const LegalTextContext& ctx, const QString& listType = {}, int listStart = 1)
    {
        QList<Block> out;
        Run run;
        m_lineStart = true;
        int number = listStart;
        // Closes the open paragraph. It must run before a block is appended, or the words before
        // the block would land after it; the reset makes the next text drop its leading space.
        auto flush = [&] {
            flushRun(run, ctx, out);
            run.clear();
            m_lineStart = true;
        };
        for (const auto& child : container.children) {
            // Leaves the loop rather than the method, so the flush after it still keeps the words
            // gathered before the budget ran out.
            if (m_budget.truncated)
                break;
            if (child->isElement() && isBlockElement(*child)) {
                flush();
                // isBlockElement looks at the style attribute alone, so a "none" it did not
                // recognise is caught here, before it costs a block or uses up a list number.
                const LegalCssDeclarations css = LegalCss::cssOf(*child, &m_options);
                if (trimmedLower(css.find(u"display")) == u"none")
                    continue;
                if (!m_budget.spend(0, 1))
                    break;
                if (child->tag == u"li" && !listType.isEmpty()) {
                    out.append(listItem(*child, css, ctx, listType, number));
                    if (number < std::numeric_limits<int>::max()) // a list may start at the largest number
                        ++number;
                    continue;
                }
                // Em margins refer to the child's own font size, so its style is applied first to
                // get f. box is still given the parent's ctx, because it applies the same css
                // itself and would otherwise do so twice.
                const qreal f = LegalCss::applyCss(ctx, css).style.size();
                const LegalEdgeInsets margins = LegalCss::edgeInsets(css, u"margin"_s, f);
                QVariantMap content = box(*child, css, ctx);
                // The key wraps the box from outside, while the margins go on the Block, so a
                // keyed block is spaced just like an unkeyed one.
                if (m_options.blockKey) {
                    if (const auto key = m_options.blockKey(*child))
                        content = { { u"kind"_s, u"keyed"_s }, { u"key"_s, *key }, { u"child"_s, content } };
                }
                out.append({ content, margins.top, margins.bottom });
                // Needed although flush has already set it: past the depth limit box runs
                // flattened on this same builder, and its addText can leave the flag false.
                m_lineStart = true;
            } else if (child->isElement() && child->tag == u"br") {
                // A break with nothing visible before it in the run is dropped together with the
                // blanks, so it adds no empty line above the text. After a word it is kept:
                // "a<br><br>b" yields two breaks.
                const bool blank = std::all_of(run.cbegin(), run.cend(), [](const Piece& p) { return !p.box && p.text.trimmed().isEmpty(); });
                if (blank) {
                    run.clear();
                    m_lineStart = true;
                } else {
                    inlineNode(*child, ctx, run);
                }
            } else {
                inlineNode(*child, ctx, run);
            }
        }
        flush();
        return out;
    }

    // Joins blocks into one node with collapsed margins: each gap is the larger of the two margins
    // that meet, not their sum. A bottom margin of 16 followed by a top margin of 24 leaves 24,
    // and two negative margins leave 0. The first block's top margin and the last one's bottom
    // margin are not used.
    static QVariantMap stack(const QList<Block>& blocks)
    {
        if (blocks.isEmpty())
            return emptyBox();
        // A single block is returned as it is, without a stack around it, so callers cannot count
        // on the kind being "stack".
        if (blocks.size() == 1)
            return blocks.first().content;
        QVariantList children;
        QVariantList gaps;
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            children.append(blocks[i].content);
            // gaps runs parallel to children: gaps[i] is the space above child i, which is why the
            // first is 0.
            gaps.append(i == 0 ? 0.0 : std::max<qreal>(0, std::max(blocks[i - 1].bottom, blocks[i].top)));
        }
        return { { u"kind"_s, u"stack"_s }, { u"children"_s, children }, { u"gaps"_s, gaps } };
    }

private:
    const LegalHtmlRenderOptions& m_options;
    Budget& m_budget;
    // Counts the builders nested through fresh(), not HTML elements: inline elements that share a
    // run do not raise it.
    int m_depth;
    // True when a leading space in the next text would be superfluous: at the start of a line and
    // also after text that ended in a space.
    bool m_lineStart = true;
    // The href that text pieces added now belong to; empty outside a link.
    QString m_link;

    // A builder for content nested one level deeper. It shares the options and the budget but
    // starts at the beginning of a line and outside any link.
    Builder fresh() const { return Builder(m_options, m_budget, m_depth + 1); }

    // A display in the style attribute decides before the tag does: a span with display:block is a
    // block, a div with display:inline-block is not. "none" and "contents" count as not block,
    // which sends them to inlineNode: the first is dropped there, and the second normally has its
    // children walked.
    static bool isBlockElement(const LegalHtmlNode& element)
    {
        const auto display = parseCssDeclarations(element.attributes.value(u"style")).find(u"display");
        if (!display)
            return std::find(kBlockTags.begin(), kBlockTags.end(), QStringView(element.tag)) != kBlockTags.end();
        const QString d = display->trimmed();
        return !(d.startsWith(u"inline") || d == u"none" || d == u"contents");
    }

    // Tells whether an inline element needs a box of its own. The markup that textParagraph writes
    // can carry colour, weight, italics and lines, but no padding, size, border or gradient, so an
    // element with any of these leaves the text and becomes a box piece.
    static bool isAtomicInline(const LegalHtmlNode& element, const LegalCssDeclarations& css)
    {
        if (trimmedLower(css.find(u"display")).startsWith(u"inline-") || element.tag == u"img")
            return true;
        for (const QStringView name : { u"padding", u"border-radius", u"width", u"height", u"border" }) {
            if (css.contains(name))
                return true;
        }
        return css.find(u"background").value_or(QString()).contains(u"gradient");
    }

    /** The words of an element and of everything in it, with a space where a block or a line break parts them. */
    static QString wordsOf(const LegalHtmlNode& element)
    {
        QString words;
        // A std::function because the lambda has to call itself by name.
        const std::function<void(const LegalHtmlNode&)> walk = [&](const LegalHtmlNode& node) {
            if (node.isText()) {
                words += *node.text;
                return;
            }
            if (trimmedLower(parseCssDeclarations(node.attributes.value(u"style")).find(u"display")) == u"none")
                return;
            // The spaces keep "one<br>two" from running together as "onetwo". Doubled spaces do no
            // harm where white space is collapsed, since addText reduces them to one.
            const bool parted = node.tag == u"br" || isBlockElement(node);
            if (parted)
                words += u' ';
            for (const auto& child : node.children)
                walk(*child);
            if (parted)
                words += u' ';
        };
        walk(element);
        return words;
    }

    /** Past the depth the layout follows, an element is one paragraph of its words, in its own text style. */
    QVariantMap flattened(const LegalHtmlNode& element, const LegalTextContext& ctx)
    {
        Run run;
        m_lineStart = true;
        addText(wordsOf(element), ctx, run);
        return run.isEmpty() ? emptyBox() : textParagraph(run, ctx);
    }

    // Turns a finished run into one block without margins. A run of blanks alone gives nothing,
    // but one that holds a "\n" piece counts as visible, so a break inside a span still makes an
    // empty line.
    void flushRun(const Run& run, const LegalTextContext& ctx, QList<Block>& out)
    {
        const bool visible = std::any_of(run.cbegin(), run.cend(), [](const Piece& p) { return p.box || !p.text.trimmed().isEmpty() || p.text == u"\n"; });
        if (!visible)
            return;
        Run pieces = run;
        // Breaks at the end would add empty lines under the text, so they go. The size check keeps
        // the last remaining piece, so a run made of breaks alone still leaves one line.
        while (pieces.size() > 1 && !pieces.last().box && pieces.last().text == u"\n")
            pieces.removeLast();
        out.append({ paragraphOf(pieces, ctx), 0, 0 });
    }

    // Plain text becomes one paragraph. With boxes among it, the run becomes a flow: words, a box
    // and more words give three items, and the text ones are marked as segments.
    QVariantMap paragraphOf(const Run& pieces, const LegalTextContext& ctx) const
    {
        const bool hasBoxes = std::any_of(pieces.cbegin(), pieces.cend(), [](const Piece& p) { return p.box.has_value(); });
        if (!hasBoxes)
            return textParagraph(pieces, ctx);
        // Inline boxes break the text into segments that flow together with them.
        QVariantList items;
        Run segment;
        for (const Piece& p : pieces) {
            if (p.box) {
                if (!segment.isEmpty())
                    items.append(textParagraph(segment, ctx, true));
                segment.clear();
                items.append(*p.box);
            } else {
                segment.append(p);
            }
        }
        if (!segment.isEmpty())
            items.append(textParagraph(segment, ctx, true));
        return { { u"kind"_s, u"flow"_s }, { u"items"_s, items } };
    }

    // Writes the pieces as one styled string plus a plain copy. The node itself carries the style
    // of ctx, and tags are added just where a piece differs: weight 700 in a paragraph of weight
    // 400 gets a b tag, in a paragraph of weight 700 it gets none.
    QVariantMap textParagraph(const Run& pieces, const LegalTextContext& ctx, bool segment = false) const
    {
        const LegalTextStyle& base = ctx.style;
        QString styled;
        QString plain;
        QString linkColour;
        bool links = false;
        for (const Piece& p : pieces) {
            plain += p.text;
            // Escaping comes first; after the tags are added it would turn them into visible text.
            // The no-break spaces and line break tags below must follow it for the same reason.
            QString text = p.text.toHtmlEscaped();
            // Rich text collapses runs of ordinary spaces, so preserved ones are written as
            // no-break spaces. The plain copy keeps the ordinary spaces.
            if (ctx.preserveWhitespace)
                text.replace(u' ', QChar(0x00A0));
            text.replace(u"\n"_s, u"<br>"_s);
            const LegalTextStyle& s = p.style;
            if (s.color && s.color != base.color)
                text = u"<font color=\""_s + colourText(*s.color) + u"\">"_s + text + u"</font>"_s;
            if (s.weight >= 600 && base.weight < 600)
                text = u"<b>"_s + text + u"</b>"_s;
            if (s.italic && !base.italic)
                text = u"<i>"_s + text + u"</i>"_s;
            // A linked piece gets no u tag of its own; it is marked by the a tag alone.
            if (s.underline && p.href.isEmpty())
                text = u"<u>"_s + text + u"</u>"_s;
            if (s.lineThrough)
                text = u"<s>"_s + text + u"</s>"_s;
            // Added last so that the link encloses the other tags of the piece.
            if (!p.href.isEmpty()) {
                text = u"<a href=\""_s + p.href.toHtmlEscaped() + u"\">"_s + text + u"</a>"_s;
                links = true;
                // A paragraph has one link colour: that of the first linked piece that has a
                // colour.
                if (linkColour.isEmpty() && s.color)
                    linkColour = colourText(*s.color);
            }
            styled += text;
        }
        // A letterSpacing or lineHeight of 0 means that none was set. With no colour set the text
        // is opaque black, and with no family the first fallback is used, or an empty name if
        // there is none.
        QVariantMap node { { u"kind"_s, u"paragraph"_s }, { u"text"_s, styled }, { u"plain"_s, plain },
            { u"color"_s, colourText(base.color.value_or(0xFF000000)) }, { u"family"_s, base.family.isEmpty() ? base.fallbacks.value(0) : base.family },
            { u"size"_s, base.size() }, { u"weight"_s, base.weight }, { u"italic"_s, base.italic }, { u"letterSpacing"_s, base.letterSpacing.value_or(0) },
            { u"lineHeight"_s, base.lineHeight.value_or(0) }, { u"align"_s, alignName(ctx.align) }, { u"links"_s, links }, { u"nowrap"_s, false } };
        if (!linkColour.isEmpty())
            node.insert(u"linkColor"_s, linkColour);
        if (segment)
            node.insert(u"segment"_s, true);
        return node;
    }

    QString transform(const QString& text, const LegalTextContext& ctx) const
    {
        const QString t = ctx.transform.value_or(QString());
        if (t == u"uppercase")
            return text.toUpper();
        if (t == u"lowercase")
            return text.toLower();
        if (t == u"capitalize") {
            QString out = text;
            for (qsizetype i = 0; i < out.size(); ++i) {
                // A letter counts as the first of a word when it opens the text or follows white
                // space, so "terms of use" becomes "Terms Of Use" while the part after a hyphen
                // stays as it is.
                if (!out[i].isSpace() && (i == 0 || out[i - 1].isSpace()))
                    out[i] = out[i].toUpper();
            }
            return out;
        }
        return text;
    }

    // Adds text to the run with white space collapsed across pieces: after "foo " the flag
    // m_lineStart is true, so a following " bar" loses its space and the two join as "foo bar".
    // No-break spaces are not in the list and are kept.
    void addText(const QString& raw, const LegalTextContext& ctx, Run& run)
    {
        QString text;
        if (ctx.preserveWhitespace) {
            text = raw;
            m_lineStart = text.endsWith(u'\n');
        } else {
            text.reserve(raw.size());
            bool space = false;
            for (const QChar c : raw) {
                const bool ws = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
                if (ws) {
                    if (!space)
                        text += u' ';
                    space = true;
                } else {
                    text += c;
                    space = false;
                }
            }
            if (m_lineStart && text.startsWith(u' '))
                text.remove(0, 1);
            // Returns before m_lineStart is touched: a blank dropped at the start of a line leaves
            // the next text still at the start of the line.
            if (text.isEmpty())
                return;
            m_lineStart = text.endsWith(u' ');
        }
        // Text that would overspend the budget is left out whole, not cut to fit. The cost is
        // taken after collapsing, so the indentation of the source is not charged in full.
        if (!m_budget.spend(text.size()))
            return;
        run.append({ transform(text, ctx), ctx.style, m_link, std::nullopt });
    }

    // Adds one inline node to the run. The order of the tests matters: "none" is dropped before
    // anything is laid out, and a link is taken before the test for a box, so a link with padding
    // still becomes linked text.
    void inlineNode(const LegalHtmlNode& node, const LegalTextContext& ctx, Run& run)
    {
        if (m_budget.truncated)
            return;
        if (node.isText()) {
            addText(*node.text, ctx, run);
            return;
        }
        if (node.tag == u"br") {
            run.append({ u"\n"_s, ctx.style, m_link, std::nullopt });
            m_lineStart = true;
            return;
        }
        // A box made from here would belong to a builder past the depth limit, so from this depth
        // on an element adds just its words, in the style around it.
        if (m_depth + 1 > kMaxLayoutDepth) {
            addText(wordsOf(node), ctx, run);
            return;
        }
        const LegalCssDeclarations css = LegalCss::cssOf(node, &m_options);
        if (trimmedLower(css.find(u"display")) == u"none")
            return;
        const QString href = node.attributes.value(u"href").trimmed();
        // Without a link handler an anchor is treated like any other inline element. The test for
        // an empty m_link makes an anchor nested in a link part of the outer one, and keeps the
        // clear below from ending the outer link early.
        if (node.tag == u"a" && !href.isEmpty() && m_options.linkHandler && m_link.isEmpty()) {
            const LegalTextContext child = LegalCss::applyCss(ctx, css, true);
            m_link = href;
            for (const auto& c : node.children)
                inlineNode(*c, child, run);
            m_link.clear();
            return;
        }
        if (node.tag == u"img") {
            const QString src = node.attributes.value(u"src");
            // The prefix is a quick filter; the scheme is checked again on the parsed URL, since
            // "httpx:" would pass the prefix as well. An image without a declared width or height
            // gets -1 for it.
            if (src.startsWith(u"http")) {
                const QUrl url(src);
                const QString scheme = url.scheme().toLower();
                if (url.isValid() && (scheme == u"http" || scheme == u"https")) {
                    const qreal f = ctx.style.size();
                    run.append({ {}, ctx.style, {},
                        QVariantMap { { u"kind"_s, u"image"_s }, { u"src"_s, url }, { u"width"_s, cssLength(css.find(u"width"), f).value_or(-1) },
                            { u"height"_s, cssLength(css.find(u"height"), f).value_or(-1) } } });
                    m_lineStart = false;
                }
            } else if (src.startsWith(u"data:")) {
                run.append({ {}, ctx.style, {}, emptyBox() });
                m_lineStart = false;
            }
            return;
        }
        if (!isAtomicInline(node, css)) {
            const LegalTextContext child = LegalCss::applyCss(ctx, css, true);
            for (const auto& c : node.children) {
                // A block inside an inline element cannot leave the run, so line breaks set it off
                // instead of a Block with margins. The closing break is added without looking
                // ahead; flushRun takes it off again if nothing follows.
                if (c->isElement() && isBlockElement(*c)) {
                    if (!run.isEmpty() && !m_lineStart)
                        run.append({ u"\n"_s, child.style, m_link, std::nullopt });
                    m_lineStart = true;
                    inlineNode(*c, child, run);
                    run.append({ u"\n"_s, child.style, m_link, std::nullopt });
                    m_lineStart = true;
                } else {
                    inlineNode(*c, child, run);
                }
            }
            return;
        }
        run.append({ {}, ctx.style, {}, fresh().box(node, css, ctx, false, true) });
        // A box counts as a word: the space after it must be kept, or the next word would touch
        // it.
        m_lineStart = false;
    }

public:
    // Builds the node of one element: first its content by tag and display, then padding, colours,
    // borders and size around it. ignoreMargins is for table cells and list items, and inlineBox
    // for boxes among words, which do not fill the width. Vertical margins are left to the caller;
    // just the left and right ones are put in the node.
    QVariantMap box(
        const LegalHtmlNode& element, const LegalCssDeclarations& css, const LegalTextContext& parent, bool ignoreMargins = false, bool inlineBox = false)
    {
        if (m_depth > kMaxLayoutDepth)
            return flattened(element, LegalCss::applyCss(parent, css));
        const LegalTextContext ctx = LegalCss::applyCss(parent, css);
        const qreal f = ctx.style.size();
        const QString display = trimmedLower(css.find(u"display"));

        QVariantMap content;
        if (element.tag == u"hr") {
            content = emptyBox();
        } else if (element.tag == u"table") {
            // The tag is tested before display, so a table declared as flex is still laid out as a
            // table. The suffix test below takes in both "flex" and "inline-flex".
            content = table(element, ctx);
        } else if (display.endsWith(u"flex")) {
            content = flex(element, css, ctx);
        } else if (element.tag == u"ul" || element.tag == u"ol") {
            // The first word of list-style-type wins, then the first word of list-style: "square
            // inside" gives "square". If neither is there the type is "none", which marker answers
            // with no marker.
            QString type = trimmedLower(css.find(u"list-style-type")).section(u' ', 0, 0);
            if (type.isEmpty())
                type = trimmedLower(css.find(u"list-style")).section(u' ', 0, 0);
            if (type.isEmpty())
                type = u"none"_s;
            bool ok = false;
            // A start that is not a whole number falls back to 1, while 0 and negative numbers are
            // kept.
            int start = element.attributes.value(u"start").trimmed().toInt(&ok);
            if (!ok)
                start = 1;
            content = stack(fresh().blocks(element, ctx, type, start));
        } else {
            const QList<Block> inner = fresh().blocks(element, ctx);
            if (inlineBox) {
                if (inner.isEmpty())
                    content = emptyBox();
                else if (inner.size() == 1)
                    content = inner.first().content;
                else {
                    // In an inline box the blocks stand under each other without gaps, so their
                    // margins are dropped, unlike in a stack.
                    QVariantList items;
                    for (const Block& b : inner)
                        items.append(b.content);
                    content = { { u"kind"_s, u"column"_s }, { u"items"_s, items }, { u"spacing"_s, 0 }, { u"cross"_s, u"start"_s } };
                }
            } else {
                content = stack(inner);
            }
        }

        const LegalEdgeInsets padding = LegalCss::edgeInsets(css, u"padding"_s, f);
        // A declared background hides background-image completely, even when no gradient is found
        // in it.
        const std::optional<QString> image = css.contains(u"background") ? css.find(u"background") : css.find(u"background-image");
        const std::optional<LegalGradient> gradient = LegalCss::gradient(image);
        std::optional<quint32> background = cssColor(css.find(u"background-color"));
        // The shorthand's colour is used just when background-color gave none and there is no
        // gradient, so a colour that belongs to the gradient is not taken for the fill.
        if (!background && image && !gradient)
            background = LegalCss::colorInShorthand(image);

        const quint32 textColour = ctx.style.color.value_or(0xFF000000);
        static const QString sideNames[] = { u"border-top"_s, u"border-right"_s, u"border-bottom"_s, u"border-left"_s };
        // The order is top, right, bottom, left throughout. A side's own declaration beats
        // "border", and one that was read as invisible still counts, so it can switch off a single
        // side.
        std::optional<LegalBorderSide> sides[4];
        for (int i = 0; i < 4; ++i) {
            sides[i] = LegalCss::borderSide(css.find(sideNames[i]), f, textColour);
            if (!sides[i])
                sides[i] = LegalCss::borderSide(css.find(u"border"), f, textColour);
        }
        const std::optional<qreal> borderWidth = cssLength(css.find(u"border-width"), f);
        const std::optional<quint32> borderColour = cssColor(css.find(u"border-color"));
        // border-width and border-color adjust the visible sides. A side that is missing is
        // created just when border-style is there and is not "none": "border-style: solid;
        // border-width: 2px" gives four sides of 2 in the text colour.
        if (borderWidth || borderColour) {
            const auto style = css.find(u"border-style");
            for (auto& side : sides) {
                if (!side || !side->visible) {
                    if (style && *style != u"none")
                        side = LegalBorderSide { true, borderColour.value_or(textColour), borderWidth.value_or(3) };
                } else {
                    if (borderColour)
                        side->color = *borderColour;
                    if (borderWidth)
                        side->width = *borderWidth;
                }
            }
        }
        // Invisible sides are reset to one default value. Otherwise the width or colour left in a
        // hidden side would make equal borders compare as different below.
        LegalBorderSide border[4];
        for (int i = 0; i < 4; ++i)
            border[i] = sides[i].value_or(LegalBorderSide {}).visible ? *sides[i] : LegalBorderSide {};

        // One radius serves all corners: the first word before any slash. Percentages are taken of
        // 100, so "50%" reads as 50 and becomes 9999, which stands for fully round ends, while
        // "8px 4px" gives 8.
        qreal radius = 0;
        if (const auto r = css.find(u"border-radius")) {
            const QString firstWord = LegalCss::splitWords(r->section(u'/', 0, 0)).value(0);
            const auto length = cssLength(firstWord, f, 100.0);
            if (length) {
                radius = (r->trimmed().endsWith(u'%') && *length >= 50) ? 9999 : std::min<qreal>(*length, 9999);
            }
        }
        const auto shadows = LegalCss::boxShadows(css.find(u"box-shadow"), f);
        const auto w = cssLength(css.find(u"width"), f);
        const auto h = cssLength(css.find(u"height"), f);
        const auto minHeight = cssLength(css.find(u"min-height"), f);
        const auto maxWidth = cssLength(css.find(u"max-width"), f);
        const auto minWidth = cssLength(css.find(u"min-width"), f);

        if (element.tag == u"hr") {
            // A rule takes its look from the top border and is at least 1 thick. It returns here,
            // so padding, background and size have no effect on it.
            const qreal thickness = border[0].visible ? std::max<qreal>(1, border[0].width) : 1;
            return { { u"kind"_s, u"rule"_s }, { u"thickness"_s, thickness }, { u"color"_s, colourText(border[0].visible ? border[0].color : 0xFFE5E7EB) } };
        }

        const bool anyBorder = border[0].visible || border[1].visible || border[2].visible || border[3].visible;
        const bool equalBorders = border[0] == border[1] && border[0] == border[2] && border[0] == border[3];
        // Centring needs a declared width or height, since a box that fits its content has no
        // spare room. A declared line-height counts as a sign of it too, next to the three centre
        // keywords.
        const bool centre = (display == u"inline-flex" || display == u"flex" || display == u"inline-block") && (w || h)
            && (trimmedLower(css.find(u"align-items")) == u"center" || trimmedLower(css.find(u"justify-content")) == u"center"
                || trimmedLower(css.find(u"text-align")) == u"center" || css.contains(u"line-height"));
        // A declared size counts even when it is 0, because the optionals are tested for being set
        // and not for their value.
        const bool decorated = background || gradient || anyBorder || !padding.isZero() || w || h || minHeight || maxWidth || minWidth || centre;
        // Without decoration an inline box, cell or list item needs no node around its content.
        // Other boxes go on, since a side margin may still call for one.
        if (!decorated && (inlineBox || ignoreMargins))
            return content;

        // Padding is listed as left, top, right, bottom, not in the CSS order. A gradient leaves
        // the background colour empty. fill starts true for block boxes and is cleared below once
        // a width or max-width is declared.
        QVariantMap node { { u"kind"_s, u"box"_s }, { u"child"_s, content },
            { u"padding"_s, QVariantList { padding.left, padding.top, padding.right, padding.bottom } },
            { u"background"_s, background && !gradient ? colourText(*background) : QString() }, { u"radius"_s, radius }, { u"width"_s, w.value_or(-1) },
            { u"height"_s, h.value_or(-1) }, { u"minHeight"_s, minHeight.value_or(-1) }, { u"maxWidth"_s, maxWidth.value_or(-1) },
            { u"minWidth"_s, minWidth.value_or(-1) }, { u"center"_s, centre }, { u"marginLeft"_s, 0.0 }, { u"marginRight"_s, 0.0 }, { u"halign"_s, u"left"_s },
            { u"fill"_s, !inlineBox } };
        if (gradient) {
            QVariantList colours;
            for (const quint32 c : gradient->colors)
                colours.append(colourText(c));
            QVariantList stops;
            for (const qreal s : gradient->stops)
                stops.append(s);
            node.insert(u"gradient"_s,
                QVariantMap { { u"radial"_s, gradient->radial }, { u"begin"_s, QPointF(gradient->beginX, gradient->beginY) },
                    { u"end"_s, QPointF(gradient->endX, gradient->endY) }, { u"colors"_s, colours }, { u"stops"_s, stops } });
        }
        auto sideList = [](const LegalBorderSide& s) { return QVariantList { s.visible ? s.width : 0.0, colourText(s.color) }; };
        // Four equal borders are reported once as uniformBorder, and the side lists then carry
        // width 0, so no border appears twice: 3 all round gives uniformBorder 3 and four sides of
        // 0.
        const bool uniform = anyBorder && equalBorders;
        node.insert(u"uniformBorder"_s, uniform ? border[0].width : 0.0);
        node.insert(u"uniformBorderColor"_s, colourText(uniform ? border[0].color : 0));
        const LegalBorderSide none;
        node.insert(u"borderTop"_s, sideList(uniform ? none : border[0]));
        node.insert(u"borderRight"_s, sideList(uniform ? none : border[1]));
        node.insert(u"borderBottom"_s, sideList(uniform ? none : border[2]));
        node.insert(u"borderLeft"_s, sideList(uniform ? none : border[3]));
        // Set when the sides differ and the corners are rounded; a uniform border does not need
        // it.
        node.insert(u"clip"_s, anyBorder && !equalBorders && radius > 0);
        if (shadows) {
            // Every shadow, in the order declared: the first is painted on top of the others.
            QVariantList list;
            for (const LegalBoxShadow& shadow : *shadows)
                list.append(QVariantMap { { u"color"_s, colourText(shadow.color) }, { u"dx"_s, shadow.dx }, { u"dy"_s, shadow.dy }, { u"blur"_s, shadow.blur },
                    { u"spread"_s, shadow.spread } });
            node.insert(u"shadows"_s, list);
        }

        if (!inlineBox && !ignoreMargins) {
            QSet<QString> autoSides;
            const LegalEdgeInsets margins = LegalCss::edgeInsets(css, u"margin"_s, f, &autoSides);
            // Auto margins matter just when a width or max-width leaves room beside the box:
            // "margin: 0 auto; max-width: 600px" gives halign "center" and fill false. The comma
            // in the branches below keeps both inserts under one condition.
            const bool sized = w || maxWidth;
            if (autoSides.contains(u"left"_s) && autoSides.contains(u"right"_s) && sized)
                node.insert(u"halign"_s, u"center"_s), node.insert(u"fill"_s, false);
            else if (autoSides.contains(u"left"_s) && sized)
                node.insert(u"halign"_s, u"right"_s), node.insert(u"fill"_s, false);
            else if (sized)
                node.insert(u"fill"_s, false);
            // A plain box with no positive side margin adds nothing, so its content takes its
            // place and the tree stays shallower.
            if (!decorated && margins.left <= 0 && margins.right <= 0)
                return content;
            node.insert(u"marginLeft"_s, margins.left);
            node.insert(u"marginRight"_s, margins.right);
        }
        return node;
    }

private:
    // Lays out a flex container. Column items are bare nodes; row items are wrapped in a map with
    // a mode that says how each one gets its width.
    QVariantMap flex(const LegalHtmlNode& element, const LegalCssDeclarations& css, const LegalTextContext& ctx)
    {
        const qreal f = ctx.style.size();
        const bool column = trimmedLower(css.find(u"flex-direction")).startsWith(u"column");
        const QStringList gap = LegalCss::splitWords(css.find(u"gap").value_or(QString()));
        // CSS names the row gap first and the column gap second, so with "8px 16px" a column takes
        // 8 and a row takes 16. A single value is both first and last and serves either way.
        const qreal spacing = gap.isEmpty() ? 0 : cssLength(column ? gap.first() : gap.last(), f).value_or(0);
        const QString alignItems = trimmedLower(css.find(u"align-items"));
        QString cross = column ? u"stretch"_s : u"start"_s;
        if (alignItems == u"center")
            cross = u"center"_s;
        else if (alignItems == u"flex-end" || alignItems == u"end")
            cross = u"end"_s;
        else if (alignItems == u"flex-start" || alignItems == u"start" || alignItems == u"baseline")
            cross = u"start"_s;
        const QString justify = trimmedLower(css.find(u"justify-content"));
        QString main = u"start"_s;
        if (justify == u"center" || justify == u"space-between" || justify == u"space-around" || justify == u"space-evenly")
            main = justify;
        else if (justify == u"flex-end" || justify == u"end")
            main = u"end"_s;

        QVariantList items;
        for (const auto& child : element.children) {
            if (m_budget.truncated)
                break;
            if (child->isText()) {
                // White space between the items of a flex container is source formatting and makes
                // no item; other text becomes an item of its own, trimmed.
                const QString text = child->text->trimmed();
                if (text.isEmpty())
                    continue;
                // A builder of its own, so that the item's text starts a new line and the state of
                // this builder stays untouched.
                Builder b = fresh();
                Run run;
                b.addText(text, ctx, run);
                if (run.isEmpty())
                    continue;
                const QVariantMap paragraph = b.textParagraph(run, ctx);
                items.append(column ? QVariant(paragraph) : QVariant(QVariantMap { { u"node"_s, paragraph }, { u"mode"_s, u"shrink"_s }, { u"width"_s, 0 } }));
                continue;
            }
            const LegalCssDeclarations childCss = LegalCss::cssOf(*child, &m_options);
            if (trimmedLower(childCss.find(u"display")) == u"none")
                continue;
            const QVariantMap item = fresh().box(*child, childCss, ctx, false, !isBlockElement(*child));
            if (column) {
                items.append(item);
                continue;
            }
            // flex is read in place of flex-grow when both are declared. Growing wins over a
            // declared width, which wins over a refusal to shrink. What is left is judged by its
            // text: more than 14 characters may shrink, anything shorter keeps its natural width.
            QString grow = trimmedLower(childCss.contains(u"flex") ? childCss.find(u"flex") : childCss.find(u"flex-grow"));
            bool numeric = false;
            const double growNumber = grow.toDouble(&numeric);
            QString mode = u"natural"_s;
            qreal width = 0;
            const auto declaredWidth = cssLength(childCss.find(u"width"), f);
            if (grow == u"1" || grow.startsWith(u"1 ") || grow == u"auto" || (numeric && growNumber > 0))
                mode = u"grow"_s;
            else if (declaredWidth)
                mode = u"fixed"_s, width = *declaredWidth;
            else if (trimmedLower(childCss.find(u"flex-shrink")) == u"0" || trimmedLower(childCss.find(u"flex")) == u"none")
                mode = u"natural"_s;
            else if (child->textContent().trimmed().size() > 14)
                mode = u"shrink"_s;
            items.append(QVariantMap { { u"node"_s, item }, { u"mode"_s, mode }, { u"width"_s, width } });
        }
        if (column)
            return { { u"kind"_s, u"column"_s }, { u"items"_s, items }, { u"spacing"_s, spacing }, { u"cross"_s, cross } };
        return { { u"kind"_s, u"row"_s }, { u"items"_s, items }, { u"spacing"_s, spacing }, { u"cross"_s, cross }, { u"main"_s, main } };
    }

    // Goes into the row groups but not into cells, so the rows of a nested table stay with that
    // table. Rows keep document order. The pointers are borrowed from the tree and last only as
    // long as it does.
    static void collectRows(const LegalHtmlNode& node, std::vector<const LegalHtmlNode*>& rows)
    {
        for (const auto& child : node.children) {
            if (child->tag == u"tr")
                rows.push_back(child.get());
            else if (child->tag == u"tbody" || child->tag == u"thead" || child->tag == u"tfoot")
                collectRows(*child, rows);
        }
    }

    // Lays the table out as a full grid: the row with the most cells sets the number of columns,
    // and shorter rows are filled with empty boxes. Rows with 2 and 3 cells give 3 columns and one
    // empty box.
    QVariantMap table(const LegalHtmlNode& element, const LegalTextContext& ctx)
    {
        std::vector<const LegalHtmlNode*> rows;
        collectRows(element, rows);
        int columns = 0;
        for (const LegalHtmlNode* row : rows)
            columns = std::max<int>(
                columns, int(std::count_if(row->children.cbegin(), row->children.cend(), [](const auto& c) { return c->tag == u"td" || c->tag == u"th"; })));
        if (rows.empty() || columns == 0)
            return emptyBox();
        // Cells past the 64th column are left out. Because shorter rows are filled up, the cap
        // also bounds the empty boxes that one very wide row brings to all the others.
        columns = std::min(columns, 64);
        bool ok = false;
        // A border attribute that is missing or not a number reads as 0, and a negative one is
        // raised to 0.
        const int grid = std::max(0, element.attributes.value(u"border").trimmed().toInt(&ok));
        const LegalCssDeclarations tableCss = LegalCss::cssOf(element, &m_options);
        const bool collapse = tableCss.find(u"border-collapse").value_or(QString()).contains(u"collapse");
        bool paddingOk = false;
        const double cellPadding = element.attributes.value(u"cellpadding").trimmed().toDouble(&paddingOk);
        const qreal f = ctx.style.size();

        QVariantList rowList;
        for (const LegalHtmlNode* row : rows) {
            if (m_budget.truncated)
                break;
            const LegalCssDeclarations rowCss = LegalCss::cssOf(*row, &m_options);
            std::optional<quint32> background = cssColor(rowCss.find(u"background-color"));
            if (!background)
                background = LegalCss::colorInShorthand(rowCss.find(u"background"));
            const auto bottom = LegalCss::borderSide(rowCss.find(u"border-bottom"), f, 0xFFE5E7EB);
            QVariantMap rowNode { { u"background"_s, background ? colourText(*background) : QString() } };
            if (bottom && bottom->visible)
                rowNode.insert(u"bottom"_s, QVariantList { bottom->width, colourText(bottom->color) });
            QVariantList cells;
            std::vector<const LegalHtmlNode*> cellNodes;
            for (const auto& c : row->children) {
                if (c->tag == u"td" || c->tag == u"th")
                    cellNodes.push_back(c.get());
            }
            for (int i = 0; i < columns; ++i) {
                if (i >= int(cellNodes.size())) {
                    cells.append(emptyBox());
                    continue;
                }
                LegalCssDeclarations cellCss = LegalCss::cssOf(*cellNodes[size_t(i)], &m_options);
                // A cell's own padding wins. Otherwise cellpadding="8" is inserted as "8px", and
                // collapsed borders without cellpadding give 0. It has to be put in the
                // declarations before box runs, as box reads the padding from there.
                if (!cellCss.contains(u"padding")) {
                    if (paddingOk)
                        cellCss.insert(u"padding"_s, QString::number(cellPadding) + u"px"_s);
                    else if (collapse)
                        cellCss.insert(u"padding"_s, u"0"_s);
                }
                cells.append(fresh().box(*cellNodes[size_t(i)], cellCss, ctx, true));
            }
            rowNode.insert(u"cells"_s, cells);
            rowList.append(rowNode);
        }
        return { { u"kind"_s, u"table"_s }, { u"columns"_s, columns }, { u"rows"_s, rowList }, { u"grid"_s, grid },
            { u"gridColor"_s, colourText(0xFF9CA3AF) } };
    }

public:
    // "none" and unknown types give an empty string, which listItem takes as no marker at all.
    static QString marker(const QString& type, int n)
    {
        if (type == u"disc")
            return u"•"_s;
        if (type == u"circle")
            return u"◦"_s;
        if (type == u"square")
            return u"▪"_s;
        if (type == u"decimal")
            return QString::number(n) + u'.';
        // Just 0 to 9 get the extra zero: 7 gives "07.", 12 gives "12." and -3 gives "-3.".
        if (type == u"decimal-leading-zero")
            return (n >= 0 && n < 10 ? u"0"_s : QString()) + QString::number(n) + u'.';
        // Letters start over after z, so 27 is "a" again. The second remainder brings zero and
        // negative numbers into 0 to 25 as well: for n = 0 the first remainder is -1, which
        // becomes 25 and gives "z".
        const int letter = ((n - 1) % 26 + 26) % 26;
        if (type == u"lower-alpha" || type == u"lower-latin")
            return QString(QChar(u'a' + letter)) + u'.';
        if (type == u"upper-alpha" || type == u"upper-latin")
            return QString(QChar(u'A' + letter)) + u'.';
        if (type == u"lower-roman")
            return n > 0 ? roman(n).toLower() + u'.' : QString();
        if (type == u"upper-roman")
            return n > 0 ? roman(n) + u'.' : QString();
        return {};
    }

private:
    // Lays out one li with its marker beside it. The item's own list-style beats the type of the
    // list, and the marker takes its colour, size and weight from the item's style rather than
    // from the list's.
    Block listItem(const LegalHtmlNode& li, const LegalCssDeclarations& css, const LegalTextContext& ctx, const QString& listType, int number)
    {
        const LegalTextStyle s = LegalCss::applyCss(ctx, css).style;
        const qreal f = s.size();
        const LegalEdgeInsets margins = LegalCss::edgeInsets(css, u"margin"_s, f);
        QString type = trimmedLower(css.find(u"list-style-type")).section(u' ', 0, 0);
        if (type.isEmpty())
            type = trimmedLower(css.find(u"list-style")).section(u' ', 0, 0);
        if (type.isEmpty())
            type = listType;
        QString mark = marker(type, number);
        // A marker counts toward the document's text: a list numbered in the millions in roman numerals ends the layout
        // there rather than drawing a marker of megabytes.
        if (!m_budget.spend(mark.size()))
            mark.clear();
        // box is told to ignore margins because they are returned in the Block below, where stack
        // collapses them with those of the neighbouring items.
        QVariantMap content = fresh().box(li, css, ctx, true);
        if (!mark.isEmpty()) {
            // The sizes follow the item's font: at 16 with no line height set, the slot is 16 *
            // 1.2 = 19.2 high and the gap is 7.2 wide.
            content = { { u"kind"_s, u"item"_s }, { u"marker"_s, mark }, { u"markerColor"_s, colourText(s.color.value_or(0xFF000000)) },
                { u"markerFamily"_s, s.family }, { u"markerSize"_s, f }, { u"markerWeight"_s, s.weight }, { u"slotHeight"_s, f * s.lineHeight.value_or(1.2) },
                { u"gap"_s, 0.45 * f }, { u"child"_s, content } };
        }
        return { content, margins.top, margins.bottom };
    }
};

} // namespace

// Gives callers outside the same marker text that the layout uses, without charging a budget.
QString legalHtmlListMarker(const QString& type, int number)
{
    return Builder::marker(type, number);
}

// Entry point: one budget and one builder at depth 0 for the whole document, with base as the
// style that the root's children inherit.
LegalHtmlLayout buildLegalHtmlLayout(const LegalHtmlNode& root, const LegalTextStyle& base, const LegalHtmlRenderOptions& options)
{
    Budget budget;
    Builder builder(options, budget, 0);
    LegalTextContext ctx;
    ctx.style = base;
    LegalHtmlLayout layout;
    // The root is a stack just when there are two or more blocks. A single block is the root
    // itself, and an empty document gives an "empty" node, so readers of the root must handle all
    // three.
    layout.root = Builder::stack(builder.blocks(root, ctx));
    // Read after the blocks are built, because the flag is set during that walk.
    layout.truncated = budget.truncated;
    return layout;
}
