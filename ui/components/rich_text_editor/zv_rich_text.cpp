/*
 * Converts between a small HTML dialect and the editor's form: plain text, one run style per
 * UTF-16 unit and one paragraph style per line. Reading strips style and script elements, then
 * walks the tags with a stack of run styles and writes text under the top one. Writing goes line
 * by line, groups units of equal style and rebuilds lists from paragraph styles. List markers are
 * real characters in the text, added by the reader and cut again by the writer and the plain-text
 * form. Run styles are immutable values that share their field blocks.
 */
#include "zv_rich_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringBuilder>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Run style

ZvRunStyle::ZvRunStyle()
{
    // Every plain style shares one field block, which is never freed.
    static const QExplicitlySharedDataPointer<Data> plain(new Data);
    d = plain;
}

ZvRunStyle::ZvRunStyle(Data* data)
    : d(data)
{
}

bool ZvRunStyle::isPlain() const
{
    return *this == ZvRunStyle();
}

// Copies the field block, edits the copy and wraps it, so other styles sharing the old block do
// not change. The count is set to 0 because the pointer that takes the copy adds its own
// reference; a higher start would keep the block from ever being freed.
template <typename F> ZvRunStyle ZvRunStyle::changed(F&& change) const
{
    auto* copy = new Data(*d);
    copy->ref.storeRelaxed(0);
    change(*copy);
    return ZvRunStyle(copy);
}

// As in the other setters below, an unchanged value returns the same block. That saves an
// allocation and lets equality succeed on the pointer comparison alone.
ZvRunStyle ZvRunStyle::withBold(bool on) const
{
    return on == d->bold ? *this : changed([&](Data& x) { x.bold = on; });
}
ZvRunStyle ZvRunStyle::withItalic(bool on) const
{
    return on == d->italic ? *this : changed([&](Data& x) { x.italic = on; });
}
ZvRunStyle ZvRunStyle::withUnderline(bool on) const
{
    return on == d->underline ? *this : changed([&](Data& x) { x.underline = on; });
}
ZvRunStyle ZvRunStyle::withStrike(bool on) const
{
    return on == d->strike ? *this : changed([&](Data& x) { x.strike = on; });
}
ZvRunStyle ZvRunStyle::withColor(std::optional<QString> color) const
{
    return color == d->color ? *this : changed([&](Data& x) { x.color = std::move(color); });
}
ZvRunStyle ZvRunStyle::withFontFamily(std::optional<QString> family) const
{
    return family == d->fontFamily ? *this : changed([&](Data& x) { x.fontFamily = std::move(family); });
}
// Stores the step as given, without a range check; 0 means no size, and the writer then leaves the
// attribute out.
ZvRunStyle ZvRunStyle::withFontSize(int step) const
{
    return step == d->fontSize ? *this : changed([&](Data& x) { x.fontSize = step; });
}
ZvRunStyle ZvRunStyle::withLink(std::optional<QString> link) const
{
    return link == d->link ? *this : changed([&](Data& x) { x.link = std::move(link); });
}

bool operator==(const ZvRunStyle& a, const ZvRunStyle& b)
{
    // Styles built separately can hold equal fields in different blocks, so differing pointers
    // still need the field comparison.
    if (a.d == b.d)
        return true;
    const auto& x = *a.d;
    const auto& y = *b.d;
    return x.bold == y.bold && x.italic == y.italic && x.underline == y.underline && x.strike == y.strike && x.fontSize == y.fontSize && x.color == y.color
        && x.fontFamily == y.fontFamily && x.link == y.link;
}

// Covers the same fields as operator==; a field that equality ignored would give equal styles
// different hashes.
size_t ZvRunStyle::hash(size_t seed) const
{
    const auto& x = *d;
    // Adding 1 keeps a present text whose hash is 0 apart from an absent one.
    const auto opt = [](const std::optional<QString>& v) { return v ? qHash(*v) + 1 : size_t(0); };
    return qHashMulti(seed, x.bold, x.italic, x.underline, x.strike, x.fontSize, opt(x.color), opt(x.fontFamily), opt(x.link));
}

// ---------------------------------------------------------------------------------------------
// Shared helpers

namespace {

constexpr char16_t kBullet = u'\u2022';

// Narrower than QChar::isSpace(): a no-break space does not count, so folding and trimming based
// on this test keep it.
bool isAsciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

QString trimmedAscii(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isAsciiSpace(s[b]))
        ++b;
    while (e > b && isAsciiSpace(s[e - 1]))
        --e;
    return s.mid(b, e - b).toString();
}

/** The first comma-separated item of a font family list, without quote characters, trimmed. */
QString firstFamily(const QString& value)
{
    QString first = value.section(u',', 0, 0);
    first.remove(u'"');
    first.remove(u'\'');
    return first.trimmed();
}

/** A character reference's code point, U+FFFD for 0, surrogates, values beyond U+10FFFF or too many digits. */
QString codePointText(QStringView digits, int base)
{
    bool ok = false;
    // More than 12 digits, leading zeros included, are not parsed at all: ok stays false and the
    // result is U+FFFD. Twelve hex digits still fit the 64-bit value, so the range test below sees
    // the true number.
    const qulonglong value = digits.size() > 12 ? 0 : digits.toULongLong(&ok, base);
    char32_t cp = char32_t(value);
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        cp = 0xFFFD;
    return QString::fromUcs4(&cp, 1);
}

} // namespace

// Steps 1 to 6 map to pixels, so step 5 gives 24; any other step gives 0.
int zvRichSizePixels(int step)
{
    static constexpr int kPixels[] = { 12, 14, 16, 18, 24, 32 };
    return step >= 1 && step <= 6 ? kPixels[step - 1] : 0;
}

// Measures the list marker at an offset into the whole text, not into a line. A bullet and a space
// give 2, "12. x" gives 4, and "12.x" gives 0 because the space is required. A newline matches
// none of the tests, so a marker never reaches into the next line.
int zvRichMarkerLength(const QString& text, int from)
{
    const qsizetype n = text.size();
    if (from < 0 || from >= n)
        return 0;
    if (text[from] == kBullet)
        return from + 1 < n && text[from + 1] == u' ' ? 2 : 0;
    qsizetype i = from;
    while (i < n && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    if (i == from || i + 1 >= n || text[i] != u'.' || text[i + 1] != u' ')
        return 0;
    return int(i + 2 - from);
}

bool zvIsSafeLink(const QString& target)
{
    // Browsers drop blanks and control characters around and inside a scheme and ignore its case.
    QString compact;
    compact.reserve(target.size());
    for (const QChar c : target) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || (u >= 0x7F && u <= 0x9F) || c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        compact.append(c.toLower());
    }
    qsizetype i = 0;
    // An empty target, or one starting with something other than a letter, such as "/page" or
    // "#top", cannot begin with a scheme.
    if (compact.isEmpty() || !(compact[0] >= u'a' && compact[0] <= u'z'))
        return true;
    while (i < compact.size()) {
        const QChar c = compact[i];
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.') {
            ++i;
            continue;
        }
        break;
    }
    // "page/a:b" stops at the slash and counts as relative. "localhost:8080" stops at the colon,
    // so "localhost" is taken as a scheme and refused.
    if (i >= compact.size() || compact[i] != u':')
        return true; // no scheme: a relative path or a bare host name
    const QStringView scheme = QStringView(compact).left(i);
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto" || scheme == u"tel";
}

// Returns a colour as lower-case "#rrggbb", or nothing when the form is not known. Callers differ
// on nothing: applyCss() keeps the inherited colour, the font tag clears it.
std::optional<QString> zvNormalizeRichColor(const QString& raw)
{
    const QString value = raw.trimmed().toLower();
    if (value.startsWith(u'#')) {
        const QStringView hex = QStringView(value).mid(1);
        if (!std::all_of(hex.begin(), hex.end(), isHexDigit))
            return std::nullopt;
        // Each short digit is doubled, so "#abc" becomes "#aabbcc". Other lengths, including a
        // lone "#" and eight digits with alpha, are refused.
        if (hex.size() == 3)
            return u"#"_s % hex[0] % hex[0] % hex[1] % hex[1] % hex[2] % hex[2];
        if (hex.size() == 6)
            return value;
        return std::nullopt;
    }
    // The pattern stops after the third number, so an alpha value is ignored. "rgb(300, 8, 0)"
    // gives "#ff0800": 300 is capped at 255 and 8 is padded to two digits.
    static const QRegularExpression rgb(u"rgba?\\((\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)"_s);
    const auto m = rgb.match(value);
    if (m.hasMatch()) {
        QString out = u"#"_s;
        for (int g = 1; g <= 3; ++g) {
            const QStringView digits = m.capturedView(g);
            // A component too long to be a number is as bright as it gets.
            const int v = digits.size() > 3 ? 255 : std::min(255, digits.toInt());
            out += QString::number(v, 16).rightJustified(2, u'0');
        }
        return out;
    }
    // The names map to the editor's own shades, so "red" gives #ef4444 rather than CSS's #ff0000.
    // Keys must be lower case, as the input has been lowered by now.
    static const QHash<QString, QString> named {
        { u"black"_s, u"#000000"_s },
        { u"white"_s, u"#ffffff"_s },
        { u"red"_s, u"#ef4444"_s },
        { u"blue"_s, u"#3b82f6"_s },
        { u"green"_s, u"#10b981"_s },
        { u"gray"_s, u"#374151"_s },
        { u"grey"_s, u"#374151"_s },
        { u"orange"_s, u"#f59e0b"_s },
        { u"purple"_s, u"#8b5cf6"_s },
        { u"pink"_s, u"#ec4899"_s },
    };
    const auto it = named.constFind(value);
    if (it != named.constEnd())
        return *it;
    return std::nullopt;
}

// Works in a single pass and never rescans what it has produced, so "&amp;lt;" becomes the text
// "&lt;" and not "<". Names are case-sensitive and need their semicolon; a reference that is not
// recognised stays as written.
QString zvDecodeRichEntities(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    static const std::pair<QStringView, QStringView> kNamed[] = {
        { u"&nbsp;", u" " },
        { u"&lt;", u"<" },
        { u"&gt;", u">" },
        { u"&quot;", u"\"" },
        { u"&#39;", u"'" },
        { u"&apos;", u"'" },
        { u"&eacute;", u"\u00e9" },
        { u"&egrave;", u"\u00e8" },
        { u"&agrave;", u"\u00e0" },
        { u"&ccedil;", u"\u00e7" },
        { u"&euro;", u"\u20ac" },
        { u"&amp;", u"&" },
    };
    QString out;
    out.reserve(text.size());
    const QStringView s(text);
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const qsizetype amp = s.indexOf(u'&', i);
        if (amp < 0) {
            out += s.mid(i);
            break;
        }
        out += s.mid(i, amp - i);
        i = amp;
        bool done = false;
        for (const auto& [name, value] : kNamed) {
            if (s.mid(i).startsWith(name)) {
                out += value;
                i += name.size();
                done = true;
                break;
            }
        }
        // Reads "&#65;" or "&#x41;", both "A". At least one digit and the closing semicolon are
        // required; otherwise nothing is consumed here and the ampersand is output below as plain
        // text.
        if (!done && i + 2 < n && s[i + 1] == u'#') {
            const bool hex = s[i + 2] == u'x';
            qsizetype j = i + (hex ? 3 : 2);
            const qsizetype first = j;
            while (j < n && (hex ? isHexDigit(s[j]) : (s[j] >= u'0' && s[j] <= u'9')))
                ++j;
            if (j > first && j < n && s[j] == u';') {
                out += codePointText(s.mid(first, j - first), hex ? 16 : 10);
                i = j + 1;
                done = true;
            }
        }
        if (!done) {
            out += u'&';
            ++i;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Reader

namespace {

/** The value of a named attribute in a tag's attribute text (the name need not start a word), decoded; none when absent. */
std::optional<QString> attrOf(QStringView attrs, QStringView name)
{
    qsizetype from = 0;
    // Set once no closing quote of that kind remains. Later candidates then skip the search, which
    // keeps malformed attribute text from being scanned to its end again and again.
    bool noMoreDouble = false;
    bool noMoreSingle = false;
    while (true) {
        const qsizetype at = attrs.indexOf(name, from, Qt::CaseInsensitive);
        if (at < 0)
            return std::nullopt;
        // The next search starts one character on, so a hit that is not followed by "=" and a
        // value cannot stop the loop from advancing.
        from = at + 1;
        qsizetype i = at + name.size();
        while (i < attrs.size() && isAsciiSpace(attrs[i]))
            ++i;
        if (i >= attrs.size() || attrs[i] != u'=')
            continue;
        ++i;
        while (i < attrs.size() && isAsciiSpace(attrs[i]))
            ++i;
        if (i >= attrs.size())
            continue;
        const QChar q = attrs[i];
        if (q == u'"' && !noMoreDouble) {
            const qsizetype end = attrs.indexOf(u'"', i + 1);
            if (end >= 0)
                return zvDecodeRichEntities(attrs.mid(i + 1, end - i - 1).toString());
            noMoreDouble = true;
        } else if (q == u'\'' && !noMoreSingle) {
            const qsizetype end = attrs.indexOf(u'\'', i + 1);
            if (end >= 0)
                return zvDecodeRichEntities(attrs.mid(i + 1, end - i - 1).toString());
            noMoreSingle = true;
        }
        // Unquoted values end at a blank. A value whose opening quote is never closed lands here
        // too and keeps that quote: color="red yields "red with the quote in front.
        qsizetype j = i;
        while (j < attrs.size() && !isAsciiSpace(attrs[j]) && attrs[j] != u'>')
            ++j;
        if (j > i)
            return zvDecodeRichEntities(attrs.mid(i, j - i).toString());
    }
}

// Returns the alignment word in lower case, or an empty string for the default. Left and start
// count as the default, so they leave no mark on the paragraph.
QString alignOf(const std::optional<QString>& css)
{
    if (!css)
        return {};
    static const QRegularExpression re(u"text-align\\s*:\\s*([a-z]+)"_s, QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(*css);
    if (!m.hasMatch())
        return {};
    const QString word = m.captured(1).toLower();
    return word == u"left" || word == u"start" ? QString() : word;
}

// Picks the step whose pixel size is closest: 20 is 2 away from 18 and 4 away from 24, so it gives
// step 4. On a tie the smaller step stays, so 13 gives step 1. Infinite or undefined input gives
// step 3, which is 16 pixels.
int nearestStep(double pixels)
{
    if (!std::isfinite(pixels))
        return 3;
    int best = 1;
    double bestDistance = std::abs(pixels - zvRichSizePixels(1));
    for (int step = 2; step <= 6; ++step) {
        const double distance = std::abs(pixels - zvRichSizePixels(step));
        if (distance < bestDistance) {
            best = step;
            bestDistance = distance;
        }
    }
    return best;
}

// Applies declarations from left to right on top of the inherited style, so a later one wins.
// Properties it does not know, and parts without a colon, are skipped.
ZvRunStyle applyCss(ZvRunStyle style, const std::optional<QString>& css)
{
    if (!css || css->isEmpty())
        return style;
    const auto declarations = QStringView(*css).split(u';');
    for (const QStringView part : declarations) {
        const qsizetype colon = part.indexOf(u':');
        if (colon < 0)
            continue;
        const QString property = part.left(colon).trimmed().toString().toLower();
        const QString value = part.mid(colon + 1).trimmed().toString();
        if (property == u"color") {
            if (auto color = zvNormalizeRichColor(value))
                style = style.withColor(std::move(color));
        } else if (property == u"font-weight") {
            bool ok = false;
            // Weights from 600 up are bold. Any other value, such as "normal" or 400, switches
            // inherited bold off.
            const int weight = value.toInt(&ok);
            style = style.withBold(
                value.compare(u"bold", Qt::CaseInsensitive) == 0 || value.compare(u"bolder", Qt::CaseInsensitive) == 0 || (ok && weight > 599));
        } else if (property == u"font-style") {
            style = style.withItalic(value.compare(u"italic", Qt::CaseInsensitive) == 0 || value.compare(u"oblique", Qt::CaseInsensitive) == 0);
        } else if (property == u"text-decoration" || property == u"text-decoration-line") {
            // Decorations are only added: "none" leaves an inherited underline or strike in place.
            if (value.contains(u"underline", Qt::CaseInsensitive))
                style = style.withUnderline(true);
            if (value.contains(u"line-through", Qt::CaseInsensitive))
                style = style.withStrike(true);
        } else if (property == u"font-family") {
            style = style.withFontFamily(firstFamily(value));
        } else if (property == u"font-size") {
            const QString lower = value.toLower();
            QString digits;
            // Dropping letters leaves the number: "12pt" gives 12, then 16 pixels and step 3, and
            // "1.5em" gives 24 pixels and step 5. A keyword such as "large" leaves no number and
            // is ignored. Em always counts as 16 pixels, whatever size is inherited.
            for (const QChar c : lower) {
                if (!((c >= u'a' && c <= u'z') || c == u'%'))
                    digits += c;
            }
            bool ok = false;
            const double number = digits.toDouble(&ok);
            if (!ok)
                continue;
            double pixels = number;
            if (lower.endsWith(u"pt"))
                pixels = number * 4 / 3;
            else if (lower.endsWith(u"em")) // em and rem
                pixels = number * 16;
            style = style.withFontSize(nearestStep(pixels));
        }
    }
    return style;
}

bool isBlockTag(QStringView name)
{
    static const QStringView kBlocks[] = { u"p", u"div", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"blockquote", u"tr", u"section", u"article" };
    return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

// Headings are the block tags that push a run style, so the opening and closing branches must
// agree on this test or the style stack gets out of step.
bool isHeading(QStringView name)
{
    return name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6';
}

/** Elements that never hold content: an opening tag of one pushes no style, closed or not. */
bool isVoidTag(QStringView name)
{
    static const QStringView kVoid[] = { u"img", u"hr", u"input", u"meta", u"link", u"area", u"base", u"col", u"embed", u"param", u"source", u"track", u"wbr" };
    return std::find(std::begin(kVoid), std::end(kVoid), name) != std::end(kVoid);
}

/** One reading of HTML, token by token, as the dialect's reader describes. */
class Reader {
public:
    // Meant for one call per object, since the state is not reset at the start.
    ZvParsedRichText run(const QString& html);

private:
    // Opens a line; fromBreak tells whether a br did it, which decides if a following block may
    // reuse that line.
    void newParagraph(bool fromBreak = false);
    void write(const QString& s, const ZvRunStyle& style);
    void text(QStringView token);
    void tag(bool closing, const QString& name, QStringView attrs, bool selfClosing);
    void blockStart(const QString& name, QStringView attrs);
    void push(ZvRunStyle style) { m_stack.append(std::move(style)); }
    void pop()
    {
        if (!m_stack.isEmpty())
            m_stack.removeLast();
    }
    [[nodiscard]] const ZvRunStyle& top() const { return m_stack.last(); }

    QString m_out;
    // Holds one style per UTF-16 unit of m_out, newlines included. Code that adds or removes text
    // must change both together.
    QList<ZvRunStyle> m_runs;
    // One entry per line, so it starts with one: even empty text has a paragraph.
    QList<ZvParagraphStyle> m_paragraphs { ZvParagraphStyle {} };
    // The style given to the next line that newParagraph() opens.
    ZvParagraphStyle m_current;
    // True while nothing has been written on the current line.
    bool m_paragraphStart = true;
    // A block, item or list has closed, and the next content or block must start a new line. Being
    // a flag, several closings in a row still make one line. It is never set together with
    // m_deferredBreak, since setting either clears the other.
    bool m_pendingBreak = false;
    // A line break waits until content follows it: a break that ends a block (the usual form of
    // an empty line, "<div><br></div>") adds no line of its own.
    bool m_deferredBreak = false;
    // The current line was opened by a line break: a following block starts a line of its own.
    bool m_breakLine = false;
    // The bottom entry is the plain style. top() needs at least one entry, which tag() restores
    // before it returns.
    QList<ZvRunStyle> m_stack { ZvRunStyle {} };
    // One kind and one counter serve the whole document, without a level for nested lists; every
    // opening list tag restarts the count.
    QString m_listKind;
    int m_counter = 0;
    // Counts the styles pushed by open tags of unknown names, so a stray closing tag pops nothing.
    QHash<QString, int> m_pushedUnknown;
};

void Reader::newParagraph(bool fromBreak)
{
    // While the text is still empty the existing first paragraph is restyled instead, so leading
    // blocks and breaks add no blank line: "<br>b" reads as "b".
    if (m_paragraphStart && m_out.isEmpty()) {
        m_paragraphs.last() = m_current;
        return;
    }
    m_out += u'\n';
    // The newline gets a plain run of its own. "<div>a</div><div>b</div>" thus ends as "a\nb" with
    // three runs and two paragraphs.
    m_runs.append(ZvRunStyle {});
    m_paragraphs.append(m_current);
    m_paragraphStart = true;
    m_breakLine = fromBreak;
}

void Reader::write(const QString& s, const ZvRunStyle& style)
{
    // Returning before the flags are looked at leaves a waiting break waiting, so whitespace
    // between two blocks opens no line.
    if (s.isEmpty())
        return;
    if (m_deferredBreak) {
        m_deferredBreak = false;
        newParagraph(true);
    }
    if (m_pendingBreak) {
        m_pendingBreak = false;
        newParagraph();
    }
    m_out += s;
    m_runs.insert(m_runs.size(), s.size(), style);
    m_paragraphStart = false;
    m_breakLine = false;
}

void Reader::text(QStringView token)
{
    // Entities are decoded before blanks are folded, so an encoded newline also turns into a
    // space. No newline can then enter the text here, which the count of paragraphs relies on.
    QString decoded = zvDecodeRichEntities(token.toString());
    QString s;
    s.reserve(decoded.size());
    const bool begins = m_paragraphStart || m_pendingBreak || m_deferredBreak;
    // Blanks at the start of a line, or after a space already written, are dropped. "a <b> b</b>"
    // therefore reads as "a b", and blanks after a list marker vanish too.
    bool lastSpace = begins || m_out.endsWith(u' ');
    bool leading = true;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        QChar c = decoded[i];
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            while (i + 1 < decoded.size() && (decoded[i + 1] == u'\r' || decoded[i + 1] == u'\n' || decoded[i + 1] == u'\t'))
                ++i;
            c = u' ';
        }
        if (leading && lastSpace && isAsciiSpace(c))
            continue;
        leading = false;
        if (c == u' ' && s.endsWith(u' '))
            continue;
        s += c;
    }
    write(s, top());
}

void Reader::blockStart(const QString& name, QStringView attrs)
{
    // A break directly before a block is absorbed by the block's own new line: "a<br><div>b</div>"
    // gives two lines, not three.
    m_deferredBreak = false;
    // An untouched line is reused, so "<div><div>a" makes one line. A line opened by a break is
    // kept as an empty one: "a<br><br><div>b</div>" gives "a", an empty line and "b".
    if (m_pendingBreak || !m_paragraphStart || m_breakLine) {
        m_pendingBreak = false;
        newParagraph();
    }
    m_breakLine = false;
    QString align = alignOf(attrOf(attrs, u"style"));
    // The align attribute counts when the style gives no alignment other than the default.
    if (align.isEmpty()) {
        // Only a word: the value is written back into a style attribute.
        static const QRegularExpression word(u"^[a-z]+$"_s);
        align = attrOf(attrs, u"align").value_or(QString()).trimmed().toLower();
        if (!word.match(align).hasMatch())
            align.clear();
    }
    m_current = ZvParagraphStyle { align, m_listKind };
    // Needed even after newParagraph(), which added the line with the previous block's style.
    m_paragraphs.last() = m_current;
    // Steps 6, 5 and 4 are 32, 24 and 18 pixels; h3 to h6 share the last. The closing tag pops
    // this entry.
    if (name == u"h1")
        push(top().withBold(true).withFontSize(6));
    else if (name == u"h2")
        push(top().withBold(true).withFontSize(5));
    else if (isHeading(name))
        push(top().withBold(true).withFontSize(4));
}

void Reader::tag(bool closing, const QString& name, QStringView attrs, bool selfClosing)
{
    if (name == u"br") {
        m_pendingBreak = false;
        // The first of two breaks in a row becomes a real line and the second waits in turn, so
        // "a<br><br>b" has one empty line. A break still waiting at the end of the input is
        // dropped.
        if (m_deferredBreak)
            newParagraph(true);
        m_deferredBreak = true;
    } else if (isBlockTag(name)) {
        if (!closing) {
            blockStart(name, attrs);
        } else {
            // In "<div>a</div><div><br></div><div>b</div>" the middle block already has its line,
            // so its break is discarded and the result is "a", an empty line and "b".
            m_deferredBreak = false;
            m_pendingBreak = true;
            if (isHeading(name))
                pop();
            // Text that follows without a block of its own must not inherit this alignment.
            m_current.align.clear();
        }
    } else if (name == u"ul" || name == u"ol") {
        if (!closing) {
            m_listKind = name;
            m_counter = 0;
        } else {
            m_deferredBreak = false;
            // Loose text after the list would otherwise still be marked as a list line.
            m_current.list.clear();
            m_pendingBreak = true;
            m_listKind.clear();
        }
    } else if (name == u"li") {
        m_deferredBreak = false;
        if (closing) {
            m_pendingBreak = true;
        } else {
            if (m_pendingBreak || !m_paragraphStart || m_breakLine) {
                m_pendingBreak = false;
                newParagraph();
            }
            m_breakLine = false;
            m_current = ZvParagraphStyle { alignOf(attrOf(attrs, u"style")), m_listKind.isEmpty() ? u"ul"_s : m_listKind };
            m_paragraphs.last() = m_current;
            ++m_counter;
            // The marker goes into the text in plain style; the third item of an ol gets "3. ".
            // Its form must match what zvRichMarkerLength() recognises, or the writer would output
            // it as content. An item outside any list gets a bullet.
            write(m_current.list == u"ol" ? QString::number(m_counter) + u". "_s : u"\u2022 "_s, ZvRunStyle {});
        }
    } else if (name == u"b" || name == u"strong") {
        // A closing tag pops the newest style without checking which tag pushed it, so each
        // opening tag handled here must push exactly one.
        closing ? pop() : push(top().withBold(true));
    } else if (name == u"i" || name == u"em") {
        closing ? pop() : push(top().withItalic(true));
    } else if (name == u"u" || name == u"ins") {
        closing ? pop() : push(top().withUnderline(true));
    } else if (name == u"strike" || name == u"s" || name == u"del") {
        closing ? pop() : push(top().withStrike(true));
    } else if (name == u"a") {
        if (closing) {
            pop();
        } else {
            auto href = attrOf(attrs, u"href");
            // A target of another scheme than the web's, mail's and phone's reads as no link.
            if (href && !zvIsSafeLink(*href))
                href.reset();
            // Pushed even without a usable target, so that the closing tag has an entry of its own
            // to pop; the text stays and just the link is lost.
            push(top().withLink(std::move(href)));
        }
    } else if (name == u"font") {
        if (closing) {
            pop();
        } else {
            ZvRunStyle style = top();
            if (const auto color = attrOf(attrs, u"color"))
                style = style.withColor(zvNormalizeRichColor(*color));
            if (const auto face = attrOf(attrs, u"face"))
                style = style.withFontFamily(firstFamily(*face));
            if (const auto size = attrOf(attrs, u"size")) {
                bool ok = false;
                const int step = size->trimmed().toInt(&ok);
                // A size of 7 becomes step 6; text that is not a whole number keeps the inherited
                // size.
                if (ok)
                    style = style.withFontSize(std::clamp(step, 1, 6));
            }
            push(style);
        }
    } else if (name == u"span" || name == u"mark" || name == u"small" || name == u"big" || name == u"code") {
        // Just the style attribute has an effect: mark, small, big and code bring no look of their
        // own.
        closing ? pop() : push(applyCss(top(), attrOf(attrs, u"style")));
    } else if (!closing) {
        // A copy of the current style is pushed, so the matching closing tag removes this entry
        // and not one of an enclosing tag.
        if (!selfClosing && !isVoidTag(name)) {
            ++m_pushedUnknown[name];
            push(top());
        }
    } else if (m_stack.size() > 1) {
        const auto it = m_pushedUnknown.find(name);
        if (it != m_pushedUnknown.end()) {
            if (--*it == 0)
                m_pushedUnknown.erase(it);
            pop();
        }
    }
    // Stray closing tags can empty the stack, and the next text or tag reads its top.
    if (m_stack.isEmpty())
        m_stack.append(ZvRunStyle {});
}

/** The text without its "style" and "script" elements; an element left open keeps its text and stops the search for that name. */
QString withoutStyleAndScript(const QString& html)
{
    const QStringView s(html);
    QString out;
    qsizetype copied = 0;
    qsizetype i = 0;
    bool styleOpen = false; // no closing tag left for that name: stop looking
    bool scriptOpen = false;
    qsizetype noGtFrom = -1; // no ">" at or after this offset
    while (true) {
        const qsizetype lt = s.indexOf(u'<', i);
        if (lt < 0)
            break;
        i = lt + 1;
        QStringView word;
        if (!styleOpen && s.mid(i).startsWith(u"style", Qt::CaseInsensitive))
            word = u"style";
        else if (!scriptOpen && s.mid(i).startsWith(u"script", Qt::CaseInsensitive))
            word = u"script";
        if (word.isEmpty())
            continue;
        // Once no ">" is left, later candidates are passed over without searching the rest of the
        // input again.
        if (noGtFrom >= 0 && i >= noGtFrom)
            continue;
        const qsizetype gt = s.indexOf(u'>', i + word.size());
        if (gt < 0) {
            noGtFrom = i;
            continue;
        }
        // The closing tag must have exactly this form, in either case. When none follows, none can
        // follow a later opening tag either, hence the flags.
        const QString closing = u"</"_s + word + u'>';
        const qsizetype end = s.indexOf(closing, gt + 1, Qt::CaseInsensitive);
        if (end < 0) {
            (word == u"style" ? styleOpen : scriptOpen) = true;
            continue;
        }
        // Keeps what lies between the last removed element and this one: "a<style>p{}</style>b"
        // ends as "ab".
        out += s.mid(copied, lt - copied);
        copied = end + closing.size();
        i = copied;
    }
    if (copied == 0)
        return html;
    out += s.mid(copied);
    return out;
}

ZvParsedRichText Reader::run(const QString& input)
{
    const QString html = withoutStyleAndScript(input);
    const QStringView s(html);
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool commentOpen = false; // an unclosed "<!--": no "-->" after it
    qsizetype noGtFrom = -1;
    while (i < n) {
        if (s[i] != u'<') {
            qsizetype j = s.indexOf(u'<', i);
            if (j < 0)
                j = n;
            text(s.mid(i, j - i));
            i = j;
            continue;
        }
        if (!commentOpen && s.mid(i).startsWith(u"<!--")) {
            const qsizetype end = s.indexOf(u"-->", i + 4);
            if (end >= 0) {
                i = end + 3;
                continue;
            }
            // Without an end, the comment is not skipped: its "<" is dropped below and the rest is
            // read as text and tags.
            commentOpen = true;
        }
        // <\s*(/?)\s*([a-zA-Z][a-zA-Z0-9]*)([^>]*)>
        qsizetype j = i + 1;
        while (j < n && s[j].isSpace())
            ++j;
        bool closing = false;
        if (j < n && s[j] == u'/') {
            closing = true;
            ++j;
            while (j < n && s[j].isSpace())
                ++j;
        }
        const qsizetype nameStart = j;
        if (j < n && ((s[j] >= u'a' && s[j] <= u'z') || (s[j] >= u'A' && s[j] <= u'Z'))) {
            ++j;
            while (j < n && ((s[j] >= u'a' && s[j] <= u'z') || (s[j] >= u'A' && s[j] <= u'Z') || (s[j] >= u'0' && s[j] <= u'9')))
                ++j;
        }
        qsizetype gt = -1;
        if (j > nameStart && !(noGtFrom >= 0 && j >= noGtFrom)) {
            // The first ">" ends the tag, inside quotes as well, so the attribute text never
            // contains one.
            gt = s.indexOf(u'>', j);
            if (gt < 0)
                noGtFrom = j;
        }
        if (gt < 0) {
            ++i; // a "<" that starts no tag is dropped
            continue;
        }
        const QString name = s.mid(nameStart, j - nameStart).toString().toLower();
        const QStringView attrs = s.mid(j, gt - j);
        tag(closing, name, attrs, gt > i && s[gt - 1] == u'/');
        i = gt + 1;
    }
    m_pushedUnknown.clear();
    // Blocks that stayed empty at the end leave newlines behind. Each is removed with its run and
    // its paragraph to keep the three in step, and the first paragraph remains.
    while (m_out.endsWith(u'\n') && m_paragraphs.size() >= 2) {
        m_out.chop(1);
        m_runs.removeLast();
        m_paragraphs.removeLast();
    }
    // Callers index the runs by text position, so a length mismatch falls back to all plain
    // styles.
    if (m_runs.size() != m_out.size())
        m_runs = QList<ZvRunStyle>(m_out.size());
    return { m_out, m_runs, m_paragraphs };
}

// ---------------------------------------------------------------------------------------------
// Writer

QString escapeHtml(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString runHtml(QStringView s, const ZvRunStyle& style)
{
    // HTML shows a series of spaces as one, so each pair becomes a space and a no-break entity.
    // This must come after escaping, which would otherwise turn the entity's ampersand into text.
    QString html = escapeHtml(s).replace(u"  "_s, u" &nbsp;"_s);
    QStringList attrs;
    if (style.color())
        attrs << u"color=\""_s + escapeHtml(*style.color()) + u'"';
    if (style.fontFamily())
        attrs << u"face=\""_s + escapeHtml(*style.fontFamily()) + u'"';
    if (style.fontSize() != 0)
        attrs << u"size=\""_s + QString::number(style.fontSize()) + u'"';
    if (!attrs.isEmpty())
        html = u"<font "_s + attrs.join(u' ') + u'>' + html + u"</font>";
    if (style.strike())
        html = u"<strike>"_s + html + u"</strike>";
    if (style.underline())
        html = u"<u>"_s + html + u"</u>";
    if (style.italic())
        html = u"<i>"_s + html + u"</i>";
    if (style.bold())
        html = u"<b>"_s + html + u"</b>";
    // Tested here again because withLink() accepts any target, so a style need not come from the
    // reader.
    if (style.link() && zvIsSafeLink(*style.link()))
        html = u"<a href=\""_s + escapeHtml(*style.link()) + u"\">"_s + html + u"</a>";
    return html;
}

} // namespace

ZvParsedRichText zvParseRichHtml(const QString& html)
{
    if (html.isEmpty())
        return { QString(), {}, { ZvParagraphStyle {} } };
    return Reader().run(html);
}

// Writes one div per line, or li elements inside a shared ul or ol; "a\nb" gives
// "<div>a</div><div>b</div>". Text of nothing but blanks gives an empty string, whatever its
// styles. Paragraph styles missing at the end count as plain.
QString zvRichTextToHtml(const QString& text, const QList<ZvRunStyle>& givenRuns, const QList<ZvParagraphStyle>& paragraphs)
{
    if (text.trimmed().isEmpty())
        return {};
    // Runs that do not match the text's length are ignored as a whole, which keeps the indexing
    // below within range.
    const QList<ZvRunStyle> runs = givenRuns.size() == text.size() ? givenRuns : QList<ZvRunStyle>(text.size());
    const auto lines = QStringView(text).split(u'\n');
    // A single line without paragraph style is written without a div around it.
    const bool bare = lines.size() == 1 && (paragraphs.isEmpty() || paragraphs.first().isPlain());
    QString out;
    QString openList;
    qsizetype offset = 0;
    for (qsizetype li = 0; li < lines.size(); ++li) {
        const QStringView line = lines[li];
        const ZvParagraphStyle para = li < paragraphs.size() ? paragraphs[li] : ZvParagraphStyle {};
        qsizetype from = 0;
        // The list element draws its own marker, so the one in the text is skipped. A line outside
        // a list keeps a leading "1. " as content.
        if (!para.list.isEmpty())
            from = zvRichMarkerLength(text, int(offset));
        QString lineHtml;
        qsizetype k = from;
        while (k < line.size()) {
            // Groups the longest stretch of equal style, so "aab" with a bold "aa" gives two
            // pieces instead of three.
            qsizetype e = k + 1;
            while (e < line.size() && runs[offset + e] == runs[offset + k])
                ++e;
            lineHtml += runHtml(line.mid(k, e - k), runs[offset + k]);
            k = e;
        }
        // An empty div would show no line; the reader takes this form back as one empty line.
        if (lineHtml.isEmpty())
            lineHtml = u"<br>"_s;
        const QString alignAttr = para.align.isEmpty() || para.align == u"left" ? QString() : u" style=\"text-align: "_s + escapeHtml(para.align) + u";\""_s;
        if (para.list.isEmpty()) {
            if (!openList.isEmpty()) {
                out += u"</"_s + openList + u'>';
                openList.clear();
            }
            out += bare ? lineHtml : u"<div"_s + alignAttr + u'>' + lineHtml + u"</div>";
        } else {
            const QString kind = para.list == u"ol" ? u"ol"_s : u"ul"_s;
            // Neighbouring items of one kind share a list. A change of kind closes the old list
            // first, and any kind other than "ol" is written as ul.
            if (openList != kind) {
                if (!openList.isEmpty())
                    out += u"</"_s + openList + u'>';
                out += u'<' + kind + u'>';
                openList = kind;
            }
            out += u"<li"_s + alignAttr + u'>' + lineHtml + u"</li>";
        }
        // The extra 1 is the newline that split() removed; without it the styles would shift by
        // one unit per line.
        offset += line.size() + 1;
    }
    if (!openList.isEmpty())
        out += u"</"_s + openList + u'>';
    return out;
}

QString zvHtmlToPlainText(const QString& html)
{
    if (html.isEmpty())
        return {};
    const QString text = zvParseRichHtml(html).text;
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    // The bound includes the text's size, so an empty last line is visited too; after it start is
    // size + 1 and the loop ends.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        // Removed from every line without looking at its paragraph style, so an ordinary line that
        // begins with "1. " loses it as well.
        const int marker = zvRichMarkerLength(text, int(start));
        out += QStringView(text).mid(start + marker, end - start - marker);
        if (end < text.size())
            out += u'\n';
        start = end + 1;
    }
    return trimmedAscii(out);
}
