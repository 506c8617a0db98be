/*
 * Reads the subset of CSS that legal documents use and turns it into numbers, colours and text
 * styles for the layout. Declarations are kept as name and value pairs in which a later value
 * replaces an earlier one; cssOf relies on that to build the cascade by merging sources from
 * weakest to strongest. applyCss then derives an element's text context from its parent's, while
 * the box helpers read margins, borders, shadows and gradients. Input that cannot be read gives an
 * empty result or keeps the inherited value, and raises no error.
 */
#include "legal_css.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

bool LegalCssDeclarations::contains(QStringView name) const
{
    return find(name).has_value();
}

// Names are compared exactly; parseCssDeclarations lowers them, so callers ask in lower case.
std::optional<QString> LegalCssDeclarations::find(QStringView name) const
{
    for (const auto& e : m_entries) {
        if (e.first == name)
            return e.second;
    }
    return std::nullopt;
}

void LegalCssDeclarations::insert(const QString& name, const QString& value)
{
    // An empty value is ignored instead of erasing: "color:red;color:" leaves red.
    if (name.isEmpty() || value.isEmpty())
        return;
    for (auto& e : m_entries) {
        if (e.first == name) {
            // Replaced in place, so each name occurs once and find() can stop at the first match.
            e.second = value;
            return;
        }
    }
    m_entries.append({ name, value });
}

void LegalCssDeclarations::merge(const LegalCssDeclarations& other)
{
    // Values of the merged set win over those already here, which makes the order of merges the
    // order of precedence.
    for (const auto& e : other.m_entries)
        insert(e.first, e.second);
}

// Cuts at separators that stand outside quotes and brackets: "a:url(x;y);b:c" split at the
// semicolon gives "a:url(x;y)" and "b:c". Empty pieces are kept, and an unclosed quote runs to the
// end of the text.
QStringList LegalCss::splitTopLevel(const QString& text, QChar separator)
{
    QStringList pieces;
    QChar quote;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (c == separator && depth == 0) {
            pieces.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.append(text.mid(start));
    return pieces;
}

QStringList LegalCss::splitWords(const QString& text)
{
    // White space is collapsed first, so tabs and line breaks separate words too. Brackets hold
    // together: "1px rgba(0, 0, 0, .5)" gives two words.
    QStringList words = splitTopLevel(text.simplified(), u' ');
    words.removeAll(QString());
    return words;
}

LegalCssDeclarations parseCssDeclarations(const QString& text)
{
    LegalCssDeclarations css;
    if (text.trimmed().isEmpty())
        return css;
    static const QRegularExpression important(u"!\\s*important"_s, QRegularExpression::CaseInsensitiveOption);
    for (const QString& piece : LegalCss::splitTopLevel(text, u';')) {
        const qsizetype colon = piece.indexOf(u':');
        // Pieces without a colon, or with nothing before it, are skipped. The first colon splits,
        // so later ones, as in a url(), stay in the value.
        if (colon <= 0)
            continue;
        const QString name = piece.left(colon).trimmed().toLower();
        QString value = piece.mid(colon + 1).trimmed();
        // The mark is stripped and gives no priority; "red !important" is stored as "red" and a
        // later declaration can still replace it.
        value.remove(important);
        css.insert(name, value.trimmed());
    }
    return css;
}

// Gives pixels, or nothing for an absent or unreadable value, which callers must tell apart from a
// real 0. An em counts from the given font size, a rem from a fixed 16, and a percentage needs a
// base: 50% of 14 is 7.
std::optional<qreal> cssLength(const std::optional<QString>& value, qreal fontSize, std::optional<qreal> percentBase)
{
    if (!value)
        return std::nullopt;
    const QString v = value->trimmed().toLower();
    if (v == u"0")
        return 0.0;
    // The unit is optional and a bare number counts as pixels. The vh and vw units are recognised
    // but have no viewport to refer to here, so they end in no value.
    static const QRegularExpression length(u"^(-?(?:\\d+|\\d*\\.\\d+))(px|pt|em|rem|%|cm|mm|in|vh|vw)?$"_s);
    const auto m = length.match(v);
    if (!m.hasMatch())
        return std::nullopt;
    const qreal n = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit.isEmpty() || unit == u"px")
        return n;
    // At 96 pixels and 72 points per inch, 12pt becomes 16.
    if (unit == u"pt")
        return n * 4 / 3;
    if (unit == u"em")
        return n * fontSize;
    if (unit == u"rem")
        return n * 16;
    if (unit == u"%")
        return percentBase ? std::optional<qreal>(n * *percentBase / 100) : std::nullopt;
    if (unit == u"cm")
        return n * 96 / 2.54;
    if (unit == u"mm")
        return n * 96 / 25.4;
    if (unit == u"in")
        return n * 96;
    return std::nullopt;
}

// Other words, such as "inherit", give nothing, so the caller keeps the parent's alignment.
std::optional<LegalTextAlign> LegalCss::align(const QString& value)
{
    const QString v = value.trimmed().toLower();
    if (v == u"left" || v == u"start")
        return LegalTextAlign::Left;
    if (v == u"right" || v == u"end")
        return LegalTextAlign::Right;
    if (v == u"center")
        return LegalTextAlign::Center;
    if (v == u"justify")
        return LegalTextAlign::Justify;
    return std::nullopt;
}

// The first usable entry decides and the rest of the list is not read: "'Open Sans', Arial" gives
// Open Sans. For a generic sans-serif nothing is returned, and applyCss takes the first of its
// fallbacks.
std::optional<QString> LegalCss::fontFamily(const QString& value)
{
    for (QString entry : splitTopLevel(value, u',')) {
        entry = entry.trimmed();
        entry.remove(u'"');
        entry.remove(u'\'');
        if (entry.compare(u"serif", Qt::CaseInsensitive) == 0)
            return u"Times New Roman"_s;
        if (entry.compare(u"monospace", Qt::CaseInsensitive) == 0)
            return u"Menlo"_s;
        if (entry.compare(u"sans-serif", Qt::CaseInsensitive) == 0 || entry.compare(u"system-ui", Qt::CaseInsensitive) == 0
            || entry.compare(u"inherit", Qt::CaseInsensitive) == 0)
            return std::nullopt;
        if (!entry.isEmpty())
            return entry;
    }
    return std::nullopt;
}

int LegalCss::weight(const QString& value, int current)
{
    const QString v = value.trimmed().toLower();
    bool ok = false;
    const int n = v.toInt(&ok);
    // Numbers go down to a full hundred between 100 and 900: 650 becomes 600, 50 becomes 100 and
    // 1200 becomes 900.
    if (ok)
        return (std::clamp(n / 100 - 1, 0, 8) + 1) * 100;
    if (v == u"bold")
        return 700;
    // Relative to the inherited weight: 400 becomes 700, and a further "bolder" inside it 900.
    if (v == u"bolder")
        return current <= 500 ? 700 : 900;
    if (v == u"lighter")
        return 300;
    if (v == u"normal")
        return 400;
    return current;
}

namespace {

// Built-in styles per tag, used where the render options give no style for that tag. Built once on
// first use and constant from then on.
const QHash<QString, QString>& elementDefaults()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t {
            { u"h1"_s, u"font-size:36px;font-weight:500;font-family:IBM Plex Sans;line-height:2.7rem"_s },
            { u"h2"_s, u"font-size:30px;font-weight:500;font-family:IBM Plex Sans;line-height:2.16rem"_s },
            { u"h3"_s, u"font-size:24px;font-weight:500;font-family:IBM Plex Sans;line-height:1.89rem"_s },
            { u"h4"_s, u"font-size:20px;font-weight:500;font-family:IBM Plex Sans;line-height:21px"_s },
            { u"h5"_s, u"font-size:18px;font-weight:500;font-family:IBM Plex Sans;line-height:1.35rem"_s },
            { u"h6"_s, u"font-size:16px;font-weight:500;font-family:IBM Plex Sans;line-height:1.08rem"_s },
            { u"p"_s, u"line-height:1.35rem"_s },
            { u"li"_s, u"line-height:21.6px"_s },
            { u"th"_s, u"font-weight:bold;text-align:inherit"_s },
            { u"small"_s, u"font-size:80%"_s },
            { u"pre"_s, u"font-family:monospace;font-size:1em;white-space:pre"_s },
            { u"mark"_s, u"background-color:#ffff00;color:#000000"_s },
            { u"center"_s, u"text-align:center"_s },
            { u"hr"_s, u"border-top:1px solid #e5e7eb;height:0"_s },
        };
        // Relative values are used for these inline tags where they should follow their
        // surroundings, such as a weight bolder than the parent's or 75% of its size.
        for (const QString& tag : { u"b"_s, u"strong"_s })
            t.insert(tag, u"font-weight:bolder"_s);
        for (const QString& tag : { u"i"_s, u"em"_s, u"cite"_s, u"var"_s, u"dfn"_s, u"address"_s })
            t.insert(tag, u"font-style:italic"_s);
        for (const QString& tag : { u"u"_s, u"ins"_s })
            t.insert(tag, u"text-decoration:underline"_s);
        for (const QString& tag : { u"s"_s, u"strike"_s, u"del"_s })
            t.insert(tag, u"text-decoration:line-through"_s);
        for (const QString& tag : { u"sub"_s, u"sup"_s })
            t.insert(tag, u"font-size:75%"_s);
        for (const QString& tag : { u"code"_s, u"kbd"_s, u"samp"_s })
            t.insert(tag, u"font-family:monospace;font-size:1em"_s);
        return t;
    }();
    return table;
}

const QHash<QString, LegalCssDeclarations>& parsedDefaults()
{
    // The defaults are parsed once, since cssOf looks them up for every element it handles.
    static const QHash<QString, LegalCssDeclarations> table = [] {
        QHash<QString, LegalCssDeclarations> t;
        for (auto it = elementDefaults().cbegin(); it != elementDefaults().cend(); ++it)
            t.insert(it.key(), parseCssDeclarations(it.value()));
        return t;
    }();
    return table;
}

// Tells a value with a unit from a bare number: "50%" and "12px" pass, "120" does not.
bool hasLowerLetterOrPercent(const QString& value)
{
    return std::any_of(value.cbegin(), value.cend(), [](QChar c) { return (c >= u'a' && c <= u'z') || c == u'%'; });
}

} // namespace

// Merges the sources from weakest to strongest: built-in defaults or the tag style that replaces
// them, classes, presentation attributes, and last the style attribute. Without options the
// defaults and the element's own attributes remain.
LegalCssDeclarations LegalCss::cssOf(const LegalHtmlNode& element, const LegalHtmlRenderOptions* options)
{
    LegalCssDeclarations css;
    const QString& tag = element.tag;
    const bool hasTagStyle = options && options->tagStyles.contains(tag);
    if (!hasTagStyle) {
        const auto it = parsedDefaults().constFind(tag);
        if (it != parsedDefaults().cend())
            css.merge(it.value());
    }
    if (options && !options->classStyles.isEmpty()) {
        static const QRegularExpression spaces(u"\\s+"_s);
        // Classes are applied in the order of the attribute, so of two that set the same property
        // the later one wins.
        for (const QString& name : element.attributes.value(u"class").split(spaces, Qt::SkipEmptyParts)) {
            const auto it = options->classStyles.constFind(name);
            if (it != options->classStyles.cend())
                css.merge(parseCssDeclarations(it.value()));
        }
    }
    // Merged after the classes although it stands in for the defaults, so a tag style outranks a
    // class on the same property.
    if (hasTagStyle)
        css.merge(parseCssDeclarations(options->tagStyles.value(tag)));
    const auto& attrs = element.attributes;
    if (tag == u"font") {
        if (const auto v = attrs.find(u"color"))
            css.insert(u"color"_s, *v);
        if (const auto v = attrs.find(u"face"))
            css.insert(u"font-family"_s, *v);
        if (const auto v = attrs.find(u"size")) {
            bool ok = false;
            const int size = v->trimmed().toInt(&ok);
            if (ok) {
                // The seven HTML font sizes in pixels: size 3 gives 16, and a 9 is clamped to 7
                // and gives 48.
                static const int pixels[] = { 10, 13, 16, 18, 24, 32, 48 };
                css.insert(u"font-size"_s, QString::number(pixels[std::clamp(size, 1, 7) - 1]) + u"px"_s);
            }
        }
    }
    if (const auto v = attrs.find(u"align"))
        css.insert(u"text-align"_s, *v);
    if (const auto v = attrs.find(u"bgcolor"))
        css.insert(u"background-color"_s, *v);
    if (tag != u"font") {
        for (const QString& name : { u"width"_s, u"height"_s }) {
            // These attributes allow bare numbers: width="120" becomes 120px, while "50%" is kept
            // as it is.
            if (const auto v = attrs.find(name))
                css.insert(name, hasLowerLetterOrPercent(*v) ? *v : *v + u"px"_s);
        }
    }
    if (const auto v = attrs.find(u"style"))
        css.merge(parseCssDeclarations(*v));
    return css;
}

// The first word that reads as a colour is taken: "1px solid #ccc" gives #ccc. An rgba() with
// blanks survives because splitWords keeps brackets whole.
std::optional<quint32> LegalCss::colorInShorthand(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    for (const QString& word : splitWords(*value)) {
        if (const auto c = cssColor(word))
            return c;
    }
    return std::nullopt;
}

LegalTextContext LegalCss::applyCss(const LegalTextContext& parent, const LegalCssDeclarations& css, bool inlineRun)
{
    // Starting from a copy makes everything inherited by default; each declaration below overrides
    // one part.
    LegalTextContext ctx = parent;
    LegalTextStyle& s = ctx.style;
    // Relative font sizes refer to the parent's size, so it is read before this element's own size
    // is set.
    const qreal base = parent.style.size();
    if (const auto v = css.find(u"font-size")) {
        static const QHash<QString, qreal> keywords { { u"xx-small"_s, 9 }, { u"x-small"_s, 10 }, { u"small"_s, 13 }, { u"medium"_s, 16 }, { u"large"_s, 18 },
            { u"x-large"_s, 24 }, { u"xx-large"_s, 32 }, { u"xxx-large"_s, 48 } };
        const QString k = v->trimmed().toLower();
        std::optional<qreal> size;
        if (keywords.contains(k))
            size = keywords.value(k);
        else if (k == u"smaller")
            size = base / 1.2;
        else if (k == u"larger")
            size = base * 1.2;
        else
            size = cssLength(k, base, base);
        // A size of zero or below is ignored and the inherited one stays.
        if (size && *size > 0)
            s.fontSize = *size;
    }
    // Taken after font-size, so that em spacing follows the element: with a parent of 14,
    // font-size:1.5em gives 21 and letter-spacing:.1em then gives 2.1.
    const qreal f = s.size();
    if (const auto c = cssColor(css.find(u"color")))
        s.color = *c;
    if (const auto v = css.find(u"font-weight"))
        s.weight = weight(*v, s.weight);
    // Any other value clears the slant, which lets "normal" undo an inherited italic.
    if (const auto v = css.find(u"font-style"))
        s.italic = v->contains(u"italic") || v->contains(u"oblique");
    if (const auto v = css.find(u"font-family")) {
        const QString lower = v->toLower();
        // Requires "serif" to begin an entry of the list, otherwise "sans-serif" would be taken
        // for a serif face.
        static const QRegularExpression serifStart(u"(^|,)\\s*serif"_s);
        if (lower.contains(u"mono") || lower.contains(u"courier") || lower.contains(u"menlo") || lower.contains(u"consolas"))
            s.fallbacks = { u"Menlo"_s, u"Consolas"_s, u"Courier New"_s, u"monospace"_s };
        else if (serifStart.match(lower).hasMatch() || lower.contains(u"georgia") || lower.contains(u"times") || lower.contains(u"garamond")
            || lower.contains(u"cambria"))
            s.fallbacks = { u"Georgia"_s, u"Times New Roman"_s, u"serif"_s };
        else
            s.fallbacks = { u"Helvetica Neue"_s, u"Helvetica"_s, u"Arial"_s, u"Roboto"_s, u"sans-serif"_s };
        s.family = fontFamily(*v).value_or(s.fallbacks.first());
    }
    if (const auto v = css.find(u"font")) {
        for (const QString& word : splitWords(*v)) {
            static const QRegularExpression hundreds(u"^[1-9]00$"_s);
            if (word == u"bold" || hundreds.match(word).hasMatch())
                s.weight = weight(word, s.weight);
            else if (word == u"italic")
                s.italic = true;
            // For "14px/1.5" the part before the slash is the size. The test for a unit keeps a
            // weight such as 700 from being read as 700 pixels.
            const QString sizePart = word.section(u'/', 0, 0);
            if (hasLowerLetterOrPercent(sizePart)) {
                if (const auto size = cssLength(sizePart, base, base); size && *size > 0)
                    s.fontSize = *size;
            }
        }
    }
    std::optional<QString> decoration = css.find(u"text-decoration");
    if (!decoration)
        decoration = css.find(u"text-decoration-line");
    if (decoration) {
        const QString d = decoration->toLower();
        if (d.contains(u"none")) {
            s.underline = s.lineThrough = s.overline = false;
        } else {
            // Lines add up, so an underlined word inside struck-through text shows both; "none"
            // clears all three.
            s.underline = s.underline || d.contains(u"underline");
            s.lineThrough = s.lineThrough || d.contains(u"line-through");
            s.overline = s.overline || d.contains(u"overline");
        }
        if (const auto c = colorInShorthand(d))
            s.decorationColor = *c;
    }
    if (const auto v = css.find(u"line-height")) {
        const QString lh = v->trimmed().toLower();
        bool ok = false;
        const qreal factor = lh.toDouble(&ok);
        // The style holds a factor, so lengths are divided by the font size: the 1.35rem of a p is
        // 21.6 px, which at 16 px makes 1.35. A plain number is the factor already.
        if (lh == u"normal")
            s.lineHeight = 1.2;
        else if (ok && std::isfinite(factor))
            s.lineHeight = factor;
        else if (const auto length = cssLength(lh, s.size(), s.size()); length && *length > 0)
            s.lineHeight = *length / f;
    }
    if (const auto v = cssLength(css.find(u"letter-spacing"), f))
        s.letterSpacing = *v;
    // A background is put on the text for inline runs alone; other calls keep the parent's. A
    // gradient is not reduced to one flat colour, and a fully transparent colour leaves the
    // inherited background.
    if (inlineRun) {
        std::optional<quint32> background = cssColor(css.find(u"background-color"));
        if (!background) {
            const auto shorthand = css.find(u"background");
            if (shorthand && !shorthand->contains(u"gradient"))
                background = colorInShorthand(shorthand);
        }
        if (background && qAlpha(*background) > 0)
            s.background = *background;
    }
    if (const auto v = css.find(u"text-align")) {
        if (const auto a = align(*v))
            ctx.align = *a;
    }
    // Every value starting with "pre", so pre-wrap and pre-line too, keeps white space; others,
    // such as "normal", switch it off again.
    if (const auto v = css.find(u"white-space"))
        ctx.preserveWhitespace = v->startsWith(u"pre") || *v == u"break-spaces";
    if (const auto v = css.find(u"text-transform"))
        ctx.transform = v->trimmed();
    return ctx;
}

// Resolves a margin or padding into four lengths. Missing and unreadable sides count as 0,
// percentages included, as no base is passed. Sides set to auto are also 0, but are reported
// through autoSides when the caller gives a set.
LegalEdgeInsets LegalCss::edgeInsets(const LegalCssDeclarations& css, const QString& property, qreal fontSize, QSet<QString>* autoSides)
{
    static const QString sides[] = { u"top"_s, u"right"_s, u"bottom"_s, u"left"_s };
    std::optional<qreal> lengths[4];
    if (const auto shorthand = css.find(property)) {
        QStringList words = splitWords(*shorthand);
        QString parts[4];
        if (words.isEmpty())
            words = { u"0"_s };
        // One to four words are spread as CSS does, clockwise from the top: "1rem 2rem" gives 16
        // above and below and 32 at the sides.
        if (words.size() == 1)
            parts[0] = parts[1] = parts[2] = parts[3] = words[0];
        else if (words.size() == 2)
            parts[0] = parts[2] = words[0], parts[1] = parts[3] = words[1];
        else if (words.size() == 3)
            parts[0] = words[0], parts[1] = parts[3] = words[1], parts[2] = words[2];
        else
            parts[0] = words[0], parts[1] = words[1], parts[2] = words[2], parts[3] = words[3];
        for (int i = 0; i < 4; ++i) {
            if (parts[i] == u"auto" && autoSides)
                autoSides->insert(sides[i]);
            lengths[i] = cssLength(parts[i], fontSize);
        }
    }
    // A longhand beats the shorthand whichever was written first: "margin-left:4px;margin:10px"
    // gives 4 on the left and 10 elsewhere.
    for (int i = 0; i < 4; ++i) {
        const auto longhand = css.find(QString(property + u'-' + sides[i]));
        if (longhand && *longhand == u"auto" && autoSides)
            autoSides->insert(sides[i]);
        if (const auto length = cssLength(longhand, fontSize))
            lengths[i] = length;
    }
    // Negative lengths are raised to 0, so insets never pull boxes over each other.
    auto side = [&](int i) { return std::max<qreal>(0, lengths[i].value_or(0)); };
    // The indices run top, right, bottom, left, whereas the result is filled left, top, right,
    // bottom.
    return { side(3), side(0), side(1), side(2) };
}

// Nothing is returned when no border was declared, and an empty side when one was declared as
// none; a caller can thus tell "not set" from "switched off".
std::optional<LegalBorderSide> LegalCss::borderSide(const std::optional<QString>& value, qreal fontSize, quint32 defaultColor)
{
    if (!value)
        return std::nullopt;
    const QStringList words = splitWords(value->toLower());
    if (words.isEmpty() || words.contains(u"none"_s) || words.contains(u"hidden"_s))
        return LegalBorderSide {};
    static const QStringList styles { u"solid"_s, u"dashed"_s, u"dotted"_s, u"double"_s, u"groove"_s, u"ridge"_s, u"inset"_s, u"outset"_s };
    // Without a width the border is medium, 3 pixels, and without a colour it takes the caller's
    // default.
    qreal width = 3;
    quint32 color = defaultColor;
    bool styled = false;
    for (const QString& word : words) {
        if (const auto length = cssLength(word, fontSize))
            width = *length;
        else if (word == u"thin")
            width = 1;
        else if (word == u"medium")
            width = 3;
        else if (word == u"thick")
            width = 5;
        else if (styles.contains(word))
            styled = true;
        else if (const auto c = cssColor(word))
            color = *c;
    }
    // A line needs a style word: "1px #ccc" gives an empty side, "1px solid #ccc" a line. Which
    // style it was is not passed on.
    if (!styled || width <= 0)
        return LegalBorderSide {};
    return LegalBorderSide { true, color, width };
}

std::optional<QList<LegalBoxShadow>> LegalCss::boxShadows(const std::optional<QString>& value, qreal fontSize)
{
    if (!value || value->trimmed() == u"none")
        return std::nullopt;
    QList<LegalBoxShadow> shadows;
    // Commas inside rgba() do not separate shadows, since the split respects brackets.
    for (const QString& shadowText : splitTopLevel(*value, u',')) {
        const QStringList words = splitWords(shadowText);
        if (words.contains(u"inset"_s))
            continue;
        QList<qreal> lengths;
        LegalBoxShadow shadow;
        for (const QString& word : words) {
            if (const auto length = cssLength(word, fontSize))
                lengths.append(*length);
            else if (const auto c = cssColor(word))
                shadow.color = *c;
        }
        // Both offsets are required, blur and spread are optional: "0 2px 8px #000" gives dx 0, dy
        // 2, blur 8 and spread 0.
        if (lengths.size() < 2)
            continue;
        shadow.dx = lengths[0];
        shadow.dy = lengths[1];
        shadow.blur = lengths.value(2, 0);
        shadow.spread = lengths.value(3, 0);
        shadows.append(shadow);
    }
    if (shadows.isEmpty())
        return std::nullopt;
    return shadows;
}

// Reads a linear or radial gradient into colours, optional stops and a direction. Nothing is
// returned when no gradient or no readable colour is found; a repeating gradient is treated like a
// plain one.
std::optional<LegalGradient> LegalCss::gradient(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    static const QRegularExpression start(u"(?:repeating-)?(linear|radial)-gradient\\("_s, QRegularExpression::CaseInsensitiveOption);
    const auto m = start.match(*value);
    if (!m.hasMatch())
        return std::nullopt;
    const qsizetype open = m.capturedEnd(0);
    // The last bracket is sought because colours such as rgba() close brackets of their own. If
    // none follows, the rest of the text is used.
    const qsizetype close = value->lastIndexOf(u')');
    const QString args = close >= open ? value->mid(open, close - open) : value->mid(open);
    QStringList parts = splitTopLevel(args, u',');
    for (QString& p : parts)
        p = p.trimmed();
    LegalGradient g;
    g.radial = m.captured(1).toLower() == u"radial";
    // 180 degrees, from top to bottom, is the CSS default and also stands in for an unreadable
    // direction.
    qreal angle = 180;
    const QString lead = parts.value(0).toLower();
    // Index of the first colour part; it moves to 1 when the leading part is a direction or a
    // radial shape rather than a colour.
    int first = 0;
    if (!g.radial) {
        if (lead.endsWith(u"deg")) {
            bool ok = false;
            angle = lead.chopped(3).toDouble(&ok);
            if (!ok)
                angle = 180;
            first = 1;
        } else if (lead.endsWith(u"turn")) {
            bool ok = false;
            const qreal turns = lead.chopped(4).toDouble(&ok);
            // A quarter turn, "0.25turn", gives 90 degrees; an unreadable number counts as half a
            // turn.
            angle = (ok ? turns : 0.5) * 360;
            first = 1;
        } else if (lead.startsWith(u"to ")) {
            static const QHash<QString, qreal> directions { { u"to top"_s, 0 }, { u"to right"_s, 90 }, { u"to bottom"_s, 180 }, { u"to left"_s, 270 },
                { u"to top right"_s, 45 }, { u"to right top"_s, 45 }, { u"to bottom right"_s, 135 }, { u"to right bottom"_s, 135 },
                { u"to bottom left"_s, 225 }, { u"to left bottom"_s, 225 }, { u"to top left"_s, 315 }, { u"to left top"_s, 315 } };
            angle = directions.value(lead.simplified(), 180);
            first = 1;
        }
    } else {
        const QStringList words = splitWords(lead);
        // A radial gradient may open with a shape such as "circle at center"; that part is skipped
        // unless it starts with a colour.
        if (words.isEmpty() || !cssColor(words.first()))
            first = 1;
    }
    bool positionsComplete = true;
    for (qsizetype i = first; i < parts.size(); ++i) {
        const QStringList words = splitWords(parts[i]);
        if (words.isEmpty())
            continue;
        const auto c = cssColor(words.first());
        if (!c)
            continue;
        g.colors.append(*c);
        bool ok = false;
        qreal at = 0;
        if (words.size() >= 2 && words[1].endsWith(u'%'))
            at = words[1].chopped(1).toDouble(&ok);
        // One colour without a percentage makes the stops incomplete, and the whole list is then
        // cleared: "#fff 0%, #000" ends with two colours and no stops.
        if (!ok)
            positionsComplete = false;
        g.stops.append(at / 100);
    }
    if (g.colors.isEmpty())
        return std::nullopt;
    // A single colour is doubled, so the result has at least two.
    if (g.colors.size() == 1) {
        g.colors.append(g.colors.first());
        g.stops.append(g.stops.first());
    }
    if (!positionsComplete || g.stops.size() != g.colors.size())
        g.stops.clear();
    // CSS angles start at the top and run clockwise, with y growing downwards: 90 degrees goes
    // from (-1, 0) to (1, 0), and 180 from (0, -1) to (0, 1).
    const qreal a = angle * M_PI / 180;
    g.beginX = -std::sin(a);
    g.beginY = std::cos(a);
    g.endX = std::sin(a);
    g.endY = -std::cos(a);
    return g;
}
