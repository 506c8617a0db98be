/*
 * Turns untrusted HTML text into a bounded tree of nodes, and holds the small readers for
 * attributes, character references and colours that go with it. parseLegalHtml drives the work:
 * Tokenizer finds the next piece of markup, the text before it and the tag itself go to
 * TreeBuilder, and the finished tree is handed to the caller. Tokens are views into the source
 * text, so that text has to outlive the parse. TreeBuilder keeps a stack of open elements whose
 * first entries have nodes and whose later ones, past the depth limit, are names alone. cssColor
 * and legalHtmlIsEmpty work on plain strings and need no tree.
 */
#include "legal_html_node.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Attributes and nodes

bool LegalHtmlAttributes::contains(QStringView name) const
{
    return m_index.contains(name.toString());
}

// An absent attribute and one without a value look the same here; find or contains tells them
// apart.
QString LegalHtmlAttributes::value(QStringView name) const
{
    return find(name).value_or(QString());
}

std::optional<QString> LegalHtmlAttributes::find(QStringView name) const
{
    const auto found = m_index.constFind(name.toString());
    if (found == m_index.constEnd())
        return std::nullopt;
    // The index holds positions in m_entries, which keeps the attributes in the order they were
    // first seen; entries must not be removed or reordered without rebuilding it.
    return m_entries.at(*found).second;
}

void LegalHtmlAttributes::insert(const QString& name, const QString& value)
{
    const auto found = m_index.constFind(name);
    if (found != m_index.constEnd()) {
        // A repeated name takes the last value but stays at its first position.
        m_entries[*found].second = value;
        return;
    }
    m_index.insert(name, m_entries.size());
    m_entries.append({ name, value });
}

std::unique_ptr<LegalHtmlNode> LegalHtmlNode::element(QString tag, LegalHtmlAttributes attributes)
{
    auto node = std::make_unique<LegalHtmlNode>();
    node->tag = std::move(tag);
    node->attributes = std::move(attributes);
    return node;
}

// The engaged text member is what marks a text node for the code below; the tag is set as well, to
// a name the tokenizer cannot produce because tag names start with a letter.
std::unique_ptr<LegalHtmlNode> LegalHtmlNode::textNode(QString text)
{
    auto node = std::make_unique<LegalHtmlNode>();
    node->tag = u"#text"_s;
    node->text = std::move(text);
    return node;
}

namespace {

// Collects text in document order into one shared buffer, so no string is built for each level. It
// recurses once per level, which is fine for parsed trees because their depth is limited.
void appendTextContent(const LegalHtmlNode& node, QString& out)
{
    if (node.text) {
        out += *node.text;
        return;
    }
    for (const auto& child : node.children)
        appendTextContent(*child, out);
}

} // namespace

QString LegalHtmlNode::textContent() const
{
    if (text)
        return *text;
    QString out;
    appendTextContent(*this, out);
    return out;
}

// Takes ownership and returns a plain pointer to the child. The list holds owning pointers, so the
// child's address does not change as siblings are added; TreeBuilder relies on that for its stack.
LegalHtmlNode* LegalHtmlNode::append(std::unique_ptr<LegalHtmlNode> child)
{
    children.push_back(std::move(child));
    return children.back().get();
}

// ---------------------------------------------------------------------------------------------
// Character references

namespace {

// Names are matched with their case, since "eacute" and "Eacute" are different letters. A name not
// listed here stays in the text as it was written.
const QHash<QString, char32_t>& namedReferences()
{
    static const QHash<QString, char32_t> table {
        { u"nbsp"_s, 0x00A0 },
        { u"amp"_s, u'&' },
        { u"lt"_s, u'<' },
        { u"gt"_s, u'>' },
        { u"quot"_s, u'"' },
        { u"apos"_s, u'\'' },
        { u"euro"_s, 0x20AC },
        { u"copy"_s, 0x00A9 },
        { u"reg"_s, 0x00AE },
        { u"trade"_s, 0x2122 },
        { u"laquo"_s, 0x00AB },
        { u"raquo"_s, 0x00BB },
        { u"hellip"_s, 0x2026 },
        { u"ndash"_s, 0x2013 },
        { u"mdash"_s, 0x2014 },
        { u"rsquo"_s, 0x2019 },
        { u"lsquo"_s, 0x2018 },
        { u"ldquo"_s, 0x201C },
        { u"rdquo"_s, 0x201D },
        { u"bull"_s, 0x2022 },
        { u"middot"_s, 0x00B7 },
        { u"deg"_s, 0x00B0 },
        { u"sect"_s, 0x00A7 },
        { u"times"_s, 0x00D7 },
        { u"eacute"_s, 0x00E9 },
        { u"egrave"_s, 0x00E8 },
        { u"ecirc"_s, 0x00EA },
        { u"euml"_s, 0x00EB },
        { u"agrave"_s, 0x00E0 },
        { u"acirc"_s, 0x00E2 },
        { u"ccedil"_s, 0x00E7 },
        { u"ocirc"_s, 0x00F4 },
        { u"ucirc"_s, 0x00FB },
        { u"ugrave"_s, 0x00F9 },
        { u"icirc"_s, 0x00EE },
        { u"iuml"_s, 0x00EF },
        { u"Eacute"_s, 0x00C9 },
        { u"Egrave"_s, 0x00C8 },
        { u"Agrave"_s, 0x00C0 },
        { u"Ccedil"_s, 0x00C7 },
        { u"oelig"_s, 0x0153 },
        { u"OElig"_s, 0x0152 },
        { u"rarr"_s, 0x2192 },
        { u"larr"_s, 0x2190 },
        { u"check"_s, 0x2713 },
        { u"shy"_s, 0x00AD },
        { u"thinsp"_s, 0x2009 },
        { u"ensp"_s, 0x2002 },
        { u"emsp"_s, 0x2003 },
    };
    return table;
}

// Plain ASCII on purpose, unlike QChar::isLetter: an accented letter cannot start a tag or a
// reference name.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The reference starting at text[at] (an "&"): its replacement and its length, or nothing.
std::optional<std::pair<QString, qsizetype>> readReference(QStringView text, qsizetype at)
{
    // There are two ways to refuse. Nothing means that no complete reference stands here, and the
    // caller looks for the next "&" one character on. A pair holding the source text itself means
    // a well-formed reference with no usable value, which is kept as written and passed over
    // whole.
    const qsizetype n = text.size();
    qsizetype p = at + 1;
    if (p >= n)
        return std::nullopt;
    if (text[p] == u'#') {
        int base = 10;
        qsizetype digits = p + 1;
        if (digits < n && (text[digits] == u'x' || text[digits] == u'X')) {
            base = 16;
            ++digits;
        }
        qsizetype end = digits;
        while (end < n && (base == 16 ? isHexDigit(text[end]) : isAsciiDigit(text[end])))
            ++end;
        // The closing ";" is required, so "&#65" stays text while "&#65;" gives "A" with a length
        // of 5.
        if (end == digits || end >= n || text[end] != u';')
            return std::nullopt;
        const QStringView number = text.mid(digits, end - digits);
        const qsizetype length = end + 1 - at;
        // Too long to read: more digits than any code point needs (leading zeros aside).
        qsizetype first = 0;
        // At least one digit is left, so "&#0;" still has something to convert and is then refused
        // by the range check.
        while (first < number.size() - 1 && number[first] == u'0')
            ++first;
        if (number.size() - first > 8)
            return std::pair { text.mid(at, length).toString(), length };
        bool ok = false;
        const qulonglong value = number.mid(first).toULongLong(&ok, base);
        // Zero and values past the last Unicode code point, 0x10FFFF, are kept as written.
        if (!ok || value < 1 || value >= 0x110000)
            return std::pair { text.mid(at, length).toString(), length };
        const char32_t cp = static_cast<char32_t>(value);
        // A code point above 0xFFFF becomes two QChars, so the replacement may be longer than one
        // character.
        return std::pair { QString::fromUcs4(&cp, 1), length };
    }
    if (!isAsciiLetter(text[p]))
        return std::nullopt;
    qsizetype end = p + 1;
    while (end < n && (isAsciiLetter(text[end]) || isAsciiDigit(text[end])))
        ++end;
    if (end >= n || text[end] != u';')
        return std::nullopt;
    const qsizetype length = end + 1 - at;
    const auto& table = namedReferences();
    const auto it = table.constFind(text.mid(p, end - p).toString());
    if (it == table.cend())
        return std::pair { text.mid(at, length).toString(), length };
    const char32_t cp = it.value();
    return std::pair { QString::fromUcs4(&cp, 1), length };
}

} // namespace

// Decodes in one pass: replacements are not read again, so "&amp;lt;" gives "&lt;" and not "<". A
// second call on the result would decode it further, so text should pass through here once.
QString decodeHtmlEntities(const QString& text)
{
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    while (amp >= 0) {
        if (const auto ref = readReference(text, amp)) {
            // Text is copied in runs, from the end of the last reference up to this one; an "&"
            // that is no reference simply stays inside the run.
            out += QStringView(text).mid(copied, amp - copied);
            out += ref->first;
            copied = amp + ref->second;
            amp = text.indexOf(u'&', copied);
        } else {
            amp = text.indexOf(u'&', amp + 1);
        }
    }
    out += QStringView(text).mid(copied);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Tokenizer

namespace {

// The byte order mark U+FEFF is not white space for QChar, so it is added by hand.
bool isSpace(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

bool isTagNameChar(QChar c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u':' || c == u'-';
}

// Wider than HTML tag names: whatever is not white space, a quote, ">", "/" or "=" may be part of
// an attribute name.
bool isAttrNameChar(QChar c)
{
    return !isSpace(c) && c != u'"' && c != u'\'' && c != u'>' && c != u'/' && c != u'=';
}

/** The first occurrence of a needle at or after a position, remembering the last answer (searches move forward). */
class ForwardFinder {
public:
    ForwardFinder(QStringView text, QStringView needle)
        : m_text(text)
        , m_needle(needle)
    {
    }
    qsizetype find(qsizetype from)
    {
        // The old answer holds as long as the new start lies between the old start and the found
        // place. If a search from 10 found 50, a search from 30 is also 50, while one from 51
        // looks again. "Not found" holds for all later starts, which keeps a text with thousands
        // of unclosed "<!--" from being scanned to its end each time.
        if (m_known && from >= m_from && (m_result < 0 || m_result >= from))
            return m_result;
        m_from = from;
        m_result = m_text.indexOf(m_needle, from);
        m_known = true;
        return m_result;
    }

private:
    QStringView m_text;
    QStringView m_needle;
    qsizetype m_from = 0;
    qsizetype m_result = -1;
    bool m_known = false;
};

// A piece of markup covering start up to, but not including, end. The name keeps its source case
// and the attributes are raw; both are views into the tokenized text.
struct Token {
    enum Kind { Ignored, EndTag, StartTag } kind = Ignored;
    qsizetype start = 0;
    qsizetype end = 0;
    QStringView name;
    QStringView attributes;
    bool selfClosing = false;
};

/**
 * Finds the markup in a text from left to right: comments, CDATA sections, declarations and
 * processing instructions (all ignored), end tags and start tags. A "<" that begins none of them
 * is text. The scan of a start tag's attributes is deterministic from each attribute's first
 * position, so positions already known to lead nowhere are remembered: the whole walk stays
 * linear in the length of the text, whatever the text holds.
 */
class Tokenizer {
public:
    explicit Tokenizer(QStringView text)
        : m_text(text)
        , m_commentEnd(text, u"-->")
        , m_cdataEnd(text, u"]]>")
        , m_gt(text, u">")
        , m_dquote(text, u"\"")
        , m_squote(text, u"'")
    {
    }

    /** The next token at or after the position, or nothing at the end of the text. */
    std::optional<Token> next(qsizetype from)
    {
        // A "<" that matches nothing is passed over by one character and not reported, so the
        // caller sees it as part of the text before the next token.
        qsizetype lt = m_text.indexOf(u'<', from);
        while (lt >= 0) {
            if (auto token = matchAt(lt))
                return token;
            lt = m_text.indexOf(u'<', lt + 1);
        }
        return std::nullopt;
    }

private:
    QStringView m_text;
    ForwardFinder m_commentEnd;
    ForwardFinder m_cdataEnd;
    ForwardFinder m_gt;
    ForwardFinder m_dquote;
    ForwardFinder m_squote;
    // One flag per character of the text, set for attribute starts from which no tag can be
    // completed. It stays empty until the first failure that has attributes.
    std::vector<bool> m_deadAttributeStarts;
    // Attribute starts met in the start tag being read; cleared for each tag and copied to the
    // dead ones if that tag fails.
    std::vector<qsizetype> m_visited;

    [[nodiscard]] qsizetype skipSpaces(qsizetype p) const
    {
        while (p < m_text.size() && isSpace(m_text[p]))
            ++p;
        return p;
    }

    std::optional<Token> ignored(qsizetype start, qsizetype end) const { return Token { Token::Ignored, start, end, {}, {}, false }; }

    // Tries the kinds of markup in a fixed order: comments and CDATA must come before the general
    // "<!" case, which would end them at the first ">" inside.
    std::optional<Token> matchAt(qsizetype lt)
    {
        const qsizetype n = m_text.size();
        const QStringView rest = m_text.mid(lt);
        // A comment that is never closed falls through to the "<!" case and ends at the next ">",
        // so the rest of the document is not swallowed.
        if (rest.startsWith(u"<!--")) {
            const qsizetype close = m_commentEnd.find(lt + 4);
            if (close >= 0)
                return ignored(lt, close + 3);
        }
        if (rest.startsWith(u"<![CDATA[")) {
            const qsizetype close = m_cdataEnd.find(lt + 9);
            if (close >= 0)
                return ignored(lt, close + 3);
        }
        if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) {
            const qsizetype close = m_gt.find(lt + 2);
            return close >= 0 ? ignored(lt, close + 1) : std::nullopt;
        }
        if (rest.startsWith(u"</")) {
            // White space is allowed around the name, as in "</ p >", but an end tag with anything
            // else before its ">" is left as text.
            qsizetype p = skipSpaces(lt + 2);
            if (p >= n || !isAsciiLetter(m_text[p]))
                return std::nullopt;
            const qsizetype nameStart = p;
            while (p < n && isTagNameChar(m_text[p]))
                ++p;
            const QStringView name = m_text.mid(nameStart, p - nameStart);
            p = skipSpaces(p);
            if (p >= n || m_text[p] != u'>')
                return std::nullopt;
            return Token { Token::EndTag, lt, p + 1, name, {}, false };
        }
        // In "a < b" or "<3" no letter follows directly, so the sign is text.
        if (lt + 1 >= n || !isAsciiLetter(m_text[lt + 1]))
            return std::nullopt;
        // A start tag needs a ">" somewhere after it.
        if (m_gt.find(lt + 1) < 0)
            return std::nullopt;
        qsizetype p = lt + 1;
        while (p < n && isTagNameChar(m_text[p]))
            ++p;
        const QStringView name = m_text.mid(lt + 1, p - lt - 1);
        const qsizetype attributesStart = p;
        m_visited.clear();
        // Each turn either ends the tag or reads one attribute. The attributes view stops at p,
        // before the white space that leads to the ">".
        while (true) {
            const qsizetype q = skipSpaces(p);
            if (q < n && m_text[q] == u'>')
                return Token { Token::StartTag, lt, q + 1, name, m_text.mid(attributesStart, p - attributesStart), false };
            if (q + 1 < n && m_text[q] == u'/' && m_text[q + 1] == u'>')
                return Token { Token::StartTag, lt, q + 2, name, m_text.mid(attributesStart, p - attributesStart), true };
            // An attribute needs white space before it (q beyond p) and a valid first character. A
            // start already known to be dead fails at once, because what follows depends on that
            // position alone and would lead to the same end.
            if (q == p || q >= n || !isAttrNameChar(m_text[q]) || isDead(q))
                return fail();
            m_visited.push_back(q);
            p = afterAttribute(q);
        }
    }

    // The end of the attribute whose name starts at q (with its value, when it has one).
    qsizetype afterAttribute(qsizetype q)
    {
        const qsizetype n = m_text.size();
        qsizetype r = q;
        while (r < n && isAttrNameChar(m_text[r]))
            ++r;
        const qsizetype eq = skipSpaces(r);
        // Without "=" the attribute is a bare name. The end returned is that of the name, so the
        // white space after it is still there to part it from the next attribute.
        if (eq >= n || m_text[eq] != u'=')
            return r;
        const qsizetype v = skipSpaces(eq + 1);
        if (v >= n)
            return r;
        const QChar c = m_text[v];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = (c == u'"' ? m_dquote : m_squote).find(v + 1);
            // A quoted value counts just when the tag can go on after its closing quote. A ">"
            // inside the quotes does not end the tag: <a title="x>y"> is one start tag.
            if (close >= 0 && continuesTag(close + 1))
                return close + 1;
        }
        // Reads the value as unquoted, up to white space or ">". A quoted value that did not fit
        // lands here too: title="a"b takes "a"b with its quotes as one value.
        qsizetype u = v;
        while (u < n && !isSpace(m_text[u]) && m_text[u] != u'>')
            ++u;
        return u > v ? u : r;
    }

    // Whether a start tag may go on at the position: white space, ">" or "/>".
    [[nodiscard]] bool continuesTag(qsizetype p) const
    {
        const qsizetype n = m_text.size();
        if (p >= n)
            return false;
        return isSpace(m_text[p]) || m_text[p] == u'>' || (m_text[p] == u'/' && p + 1 < n && m_text[p + 1] == u'>');
    }

    [[nodiscard]] bool isDead(qsizetype q) const { return q < qsizetype(m_deadAttributeStarts.size()) && m_deadAttributeStarts[size_t(q)]; }

    std::optional<Token> fail()
    {
        // The flags are allocated at the first need, so a text whose tags are all well formed does
        // not pay for them.
        if (m_deadAttributeStarts.empty() && !m_visited.empty())
            m_deadAttributeStarts.resize(size_t(m_text.size()), false);
        for (const qsizetype q : m_visited)
            m_deadAttributeStarts[size_t(q)] = true;
        return std::nullopt;
    }
};

// Compares exactly; the lists are in lower case, so names must be lowered before they get here.
bool isOneOf(QStringView name, std::initializer_list<QStringView> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements dropped together with all they contain, up to the first end tag of the same name.
const std::initializer_list<QStringView> kSkippedElements
    = { u"script", u"style", u"head", u"title", u"iframe", u"object", u"embed", u"noscript", u"template", u"svg", u"math" };
// A start tag from this list ends a paragraph that is open directly above it. partWords uses the
// same list to decide which elements separate words.
const std::initializer_list<QStringView> kParagraphClosers = { u"address", u"article", u"aside", u"blockquote", u"center", u"dd", u"details", u"dialog", u"div",
    u"dl", u"dt", u"fieldset", u"figcaption", u"figure", u"footer", u"form", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"header", u"hr", u"li", u"main", u"nav",
    u"ol", u"p", u"pre", u"section", u"summary", u"table", u"ul", u"body", u"html", u"caption" };
// Elements that have no content; they get a node but are not put on the stack, so no end tag is
// awaited for them.
const std::initializer_list<QStringView> kVoidElements = { u"br", u"hr", u"img", u"meta", u"link", u"input", u"col", u"wbr", u"area", u"base", u"source" };

/** How many nodes one parse makes at most; the rest of a larger text is dropped. */
constexpr qsizetype kMaxNodes = 200000;

/**
 * How many levels of the tree a table part needs below it for its text to be laid out: a table, its row group, its
 * row and a cell (text that lands in a table, a row group or a row outside a cell is not shown).
 */
int levelsNeeded(QStringView name)
{
    if (name == u"table")
        return 4;
    if (name == u"tbody" || name == u"thead" || name == u"tfoot")
        return 3;
    if (name == u"tr")
        return 2;
    return 1;
}

class TreeBuilder {
public:
    TreeBuilder()
        : m_root(LegalHtmlNode::element(u"#root"_s))
    {
        // The root is the bottom entry and is never closed, so the stack always has at least one
        // made element for text to go to.
        m_stack.push_back({ m_root.get(), m_root->tag });
    }

    [[nodiscard]] bool full() const { return m_nodes >= kMaxNodes; }

    // Takes raw source text and decodes it here. Empty text and text past the node limit are
    // dropped without notice.
    void text(QStringView raw)
    {
        if (raw.isEmpty() || full())
            return;
        deepestMade()->append(LegalHtmlNode::textNode(decodeHtmlEntities(raw.toString())));
        ++m_nodes;
    }

    void startTag(const QString& name, QStringView attributes, bool selfClosing)
    {
        if (name == u"li") {
            // A new item ends the open one of the same list, so <li>a<li>b makes two siblings. The
            // search stops at the nearest list, which leaves the outer item open when a nested
            // list starts its own.
            closeTo(u"li", { u"ul", u"ol" });
        } else if (name == u"tr") {
            closeTo(u"tr", { u"table", u"tbody", u"thead", u"tfoot" });
        } else if (name == u"td" || name == u"th") {
            // Cells end whichever cell of the same row is open, td or th, so both names are tried;
            // stopping at the row or table protects the cell that holds a nested table.
            closeTo(u"td", { u"tr", u"table" });
            closeTo(u"th", { u"tr", u"table" });
        }
        // Closes the paragraph just when it is the innermost open element; with <p><b>x<div> the
        // "b" is on top, so the paragraph stays open.
        if (isOneOf(name, kParagraphClosers) && m_stack.size() > 1 && m_stack.back().tag == u"p")
            pop(m_stack.size() - 1);
        if (full())
            return;
        const bool leaf = selfClosing || isOneOf(name, kVoidElements);
        // Past the depth limit an element is not made: it stays open by its name only, so that the tags inside it close
        // what they would have closed, and its content joins the deepest element made. A table part is made only
        // where the levels down to a cell fit, so that the text in its cells never ends up in a row outside a cell.
        const qsizetype depth = qsizetype(m_stack.size());
        // The stack size counts the root, so it is also the level the new element would have. If
        // the limit were 10, a table would be made with up to 7 entries open (7 + 4 - 1 = 10) and
        // a cell with up to 10. m_made == depth means that no open element lacks a node, which
        // keeps the made ones together at the front. Leaves are made at any depth, since nothing
        // can nest in them.
        const bool made = leaf || (m_made == depth && depth + levelsNeeded(name) - 1 <= kLegalHtmlMaxDepth);
        if (!made) {
            // Nested past twice the limit, a start tag is dropped altogether, which bounds the walks of closeTo.
            if (depth <= 2 * kLegalHtmlMaxDepth) {
                m_stack.push_back({ nullptr, internedTag(name) });
                partWords(name);
            }
            return;
        }
        // With unmade elements open, a leaf joins the deepest one that has a node.
        LegalHtmlNode* node = deepestMade()->append(LegalHtmlNode::element(internedTag(name), parseLegalHtmlAttributes(attributes)));
        ++m_nodes;
        if (!leaf) {
            m_stack.push_back({ node, node->tag });
            ++m_made;
        }
    }

    // Closes the nearest open element of the name with everything opened inside it, so </div> also
    // ends a "b" left open in it. If a stop comes first, or no such element is open, nothing
    // happens, which is how stray end tags are ignored.
    void closeTo(QStringView name, std::initializer_list<QStringView> stops = {})
    {
        // Stays above index 0, the root.
        for (qsizetype i = qsizetype(m_stack.size()) - 1; i >= 1; --i) {
            const QString& tag = m_stack[size_t(i)].tag;
            if (isOneOf(tag, stops))
                return;
            if (tag == name) {
                pop(i);
                return;
            }
        }
    }

    // Hands the tree over and leaves the builder without its root, so it is the last call to make.
    std::unique_ptr<LegalHtmlNode> take() { return std::move(m_root); }

private:
    /** An open element: the node made for it, or none past the depth limit. */
    struct Open {
        LegalHtmlNode* node;
        QString tag;
    };

    std::unique_ptr<LegalHtmlNode> m_root;
    // The open elements, outermost first: the made ones, then those past the depth limit.
    std::vector<Open> m_stack;
    // How many entries at the front of m_stack have a node; it starts at 1 for the root.
    // deepestMade depends on it, so it has to change together with the stack.
    qsizetype m_made = 1;
    QHash<QString, QString> m_tags;
    qsizetype m_nodes = 0;

    [[nodiscard]] LegalHtmlNode* deepestMade() const { return m_stack[size_t(m_made - 1)].node; }
    /** Closes the open elements from the index on. */
    void pop(qsizetype from)
    {
        // Closing an element without a node also parts words, so its name must be read before the
        // resize drops it, and the space goes to the deepest made element as it is before m_made
        // is lowered. Made elements need no space, because their nodes keep the text apart.
        for (qsizetype i = std::max(from, m_made); i < qsizetype(m_stack.size()); ++i)
            partWords(m_stack[size_t(i)].tag);
        m_stack.resize(size_t(from));
        m_made = std::min(m_made, from);
    }
    /** A block that was not made still parts the words before it from those after it. */
    void partWords(QStringView tag)
    {
        // Past the depth limit the text of separate blocks joins one node; without the space, two
        // cells "one" and "two" would read "onetwo".
        if (isOneOf(tag, kParagraphClosers) || isOneOf(tag, { u"tr", u"td", u"th", u"tbody", u"thead", u"tfoot" }))
            text(u" ");
    }

    // One shared copy of each tag name, so that many elements of a kind cost no text each.
    QString internedTag(const QString& name)
    {
        auto it = m_tags.constFind(name);
        if (it == m_tags.cend())
            it = m_tags.insert(name, name);
        // QString shares its data between copies, so nodes and stack entries refer to the same
        // characters.
        return it.value();
    }
};

} // namespace

// Always returns a tree, at worst a bare root for empty input; malformed markup ends up as text or
// is ignored, and no error is reported.
std::unique_ptr<LegalHtmlNode> parseLegalHtml(QStringView html)
{
    TreeBuilder tree;
    Tokenizer tokens(html);
    // The lower-case name of the skipped element being passed over, or empty outside one.
    QString skipping;
    qsizetype position = 0;
    while (!tree.full()) {
        const auto token = tokens.next(position);
        if (!token)
            break;
        // What lies between the last token and this one is text. An ignored token also splits it:
        // "a<!--x-->b" gives two text nodes.
        if (skipping.isEmpty() && position < token->start)
            tree.text(html.mid(position, token->start - position));
        position = token->end;
        if (!skipping.isEmpty()) {
            // Inside a skipped element just its own end tag matters. The token's name still has
            // its source case, hence the comparison without case. If the end tag never comes, the
            // rest of the text is dropped.
            if (token->kind == Token::EndTag && token->name.compare(skipping, Qt::CaseInsensitive) == 0)
                skipping.clear();
            continue;
        }
        if (token->kind == Token::StartTag) {
            const QString name = token->name.toString().toLower();
            if (isOneOf(name, kSkippedElements)) {
                // A self-closing tag such as <svg/> has no content to pass over; waiting for its
                // end tag would lose what follows.
                if (!token->selfClosing)
                    skipping = name;
                continue;
            }
            tree.startTag(name, token->attributes, token->selfClosing);
        } else if (token->kind == Token::EndTag) {
            tree.closeTo(token->name.toString().toLower());
        }
    }
    // The text after the last token. If the loop ended because the tree is full, text() drops it.
    if (skipping.isEmpty() && position < html.size())
        tree.text(html.mid(position));
    return tree.take();
}

// Reads the raw attribute part of a start tag into lower-case names and decoded values:
// HREF="a&amp;b" hidden gives href with "a&b" and hidden with no value. Characters that cannot
// begin a name are passed over, and each turn uses up at least one name character, so the loop
// ends on any input.
LegalHtmlAttributes parseLegalHtmlAttributes(QStringView part)
{
    LegalHtmlAttributes attributes;
    const qsizetype n = part.size();
    qsizetype p = 0;
    auto valueOf = [](QStringView raw) { return raw.contains(u'&') ? decodeHtmlEntities(raw.toString()) : raw.toString(); };
    while (p < n) {
        // The next name: a run of name characters (quotes, "=", "/" and ">" stand outside names).
        while (p < n && !isAttrNameChar(part[p]))
            ++p;
        if (p >= n)
            break;
        const qsizetype nameStart = p;
        while (p < n && isAttrNameChar(part[p]))
            ++p;
        const QString name = part.mid(nameStart, p - nameStart).toString().toLower();
        QString value;
        // Looks ahead with its own position; p stays at the end of the name until a value is
        // really read, so in "a b=1" the "b" is still read as the next name.
        qsizetype eq = p;
        while (eq < n && isSpace(part[eq]))
            ++eq;
        if (eq < n && part[eq] == u'=') {
            qsizetype v = eq + 1;
            while (v < n && isSpace(part[v]))
                ++v;
            bool read = false;
            if (v < n && (part[v] == u'"' || part[v] == u'\'')) {
                const qsizetype close = part.indexOf(part[v], v + 1);
                if (close >= 0) {
                    value = valueOf(part.mid(v + 1, close - v - 1));
                    p = close + 1;
                    read = true;
                }
            }
            // Also reached when an opening quote has no closing one; the quote is then part of the
            // unquoted value.
            if (!read) {
                qsizetype u = v;
                while (u < n && !isSpace(part[u]) && part[u] != u'>')
                    ++u;
                if (u > v) {
                    value = valueOf(part.mid(v, u - v));
                    p = u;
                }
            }
        }
        // A name without a value is stored too, so contains() finds it.
        attributes.insert(name, value);
    }
    return attributes;
}

// ---------------------------------------------------------------------------------------------
// Colours

namespace {

// Values are 0xAARRGGBB, the same order cssColor returns. "transparent" is a real result with
// alpha 0 and differs from the empty result for an unknown name.
const QHash<QString, quint32>& colourNames()
{
    static const QHash<QString, quint32> table {
        { u"black"_s, 0xFF000000 },
        { u"white"_s, 0xFFFFFFFF },
        { u"red"_s, 0xFFFF0000 },
        { u"green"_s, 0xFF008000 },
        { u"blue"_s, 0xFF0000FF },
        { u"yellow"_s, 0xFFFFFF00 },
        { u"orange"_s, 0xFFFFA500 },
        { u"purple"_s, 0xFF800080 },
        { u"gray"_s, 0xFF808080 },
        { u"grey"_s, 0xFF808080 },
        { u"silver"_s, 0xFFC0C0C0 },
        { u"maroon"_s, 0xFF800000 },
        { u"navy"_s, 0xFF000080 },
        { u"teal"_s, 0xFF008080 },
        { u"olive"_s, 0xFF808000 },
        { u"lime"_s, 0xFF00FF00 },
        { u"aqua"_s, 0xFF00FFFF },
        { u"cyan"_s, 0xFF00FFFF },
        { u"fuchsia"_s, 0xFFFF00FF },
        { u"magenta"_s, 0xFFFF00FF },
        { u"pink"_s, 0xFFFFC0CB },
        { u"brown"_s, 0xFFA52A2A },
        { u"gold"_s, 0xFFFFD700 },
        { u"indigo"_s, 0xFF4B0082 },
        { u"violet"_s, 0xFFEE82EE },
        { u"darkred"_s, 0xFF8B0000 },
        { u"darkgreen"_s, 0xFF006400 },
        { u"darkblue"_s, 0xFF00008B },
        { u"darkgray"_s, 0xFFA9A9A9 },
        { u"darkgrey"_s, 0xFFA9A9A9 },
        { u"lightgray"_s, 0xFFD3D3D3 },
        { u"lightgrey"_s, 0xFFD3D3D3 },
        { u"whitesmoke"_s, 0xFFF5F5F5 },
        { u"gainsboro"_s, 0xFFDCDCDC },
        { u"crimson"_s, 0xFFDC143C },
        { u"tomato"_s, 0xFFFF6347 },
        { u"coral"_s, 0xFFFF7F50 },
        { u"royalblue"_s, 0xFF4169E1 },
        { u"steelblue"_s, 0xFF4682B4 },
        { u"slategray"_s, 0xFF708090 },
        { u"dimgray"_s, 0xFF696969 },
        { u"lightyellow"_s, 0xFFFFFFE0 },
        { u"lightblue"_s, 0xFFADD8E6 },
        { u"lightgreen"_s, 0xFF90EE90 },
        { u"beige"_s, 0xFFF5F5DC },
        { u"ivory"_s, 0xFFFFFFF0 },
        { u"transparent"_s, 0x00000000 },
    };
    return table;
}

double numberOr(QStringView text, double fallback)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

// A piece against a scale: "50%" is half the scale, anything else its number (0 when unreadable).
double scaled(QStringView piece, double scale)
{
    if (piece.endsWith(u'%'))
        return numberOr(piece.chopped(1), 0) * scale / 100.0;
    return numberOr(piece, 0);
}

// A colour channel from its value: rounded half away from zero and brought within 0..255 before it becomes an integer
// (a channel of a hostile text, 1e11, is beyond any integer's range); an unreadable one is 0.
quint32 channelByte(double v)
{
    return std::isnan(v) ? 0u : quint32(std::clamp(std::round(v), 0.0, 255.0));
}

std::optional<quint32> functionalColour(const QString& fn, const QString& inner)
{
    // Commas and white space separate alike, and "/" is turned into a space first, so "255, 0, 0,
    // 0.5" and "255 0 0 / 50%" both give four pieces.
    static const QRegularExpression separators(u"[\\s,]+"_s);
    QString args = inner;
    args.replace(u'/', u' ');
    QStringList pieces = args.split(separators, Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;
    double alpha = 1;
    // A missing alpha, or a plain one that cannot be read, means opaque; pieces after the fourth
    // are ignored.
    if (pieces.size() >= 4)
        alpha = pieces[3].endsWith(u'%') ? scaled(pieces[3], 1) : numberOr(pieces[3], 1);
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (fn.startsWith(u"rgb")) {
        auto channel = [&](int i) { return channelByte(scaled(pieces[i], 255)); };
        // Alpha is cut here but rounded in the hsl branch: 0.5 gives 127 in rgba() and 128 in
        // hsla(). The channels are rounded in both, so 50% gives 128.
        const quint32 a = quint32(std::trunc(alpha * 255));
        return (a << 24) | (channel(0) << 16) | (channel(1) << 8) | channel(2);
    }
    QString hueText = pieces[0];
    hueText.remove(u"deg"_s);
    double hue = std::fmod(numberOr(hueText, 0), 360.0);
    // fmod keeps the sign of its input, so a hue of -30 is brought to 330.
    if (hue < 0)
        hue += 360;
    // Saturation and lightness are fractions: "40%" gives 0.4, and a plain number above 1 is cut
    // to 1.
    const double s = std::clamp(scaled(pieces[1], 1), 0.0, 1.0);
    const double l = std::clamp(scaled(pieces[2], 1), 0.0, 1.0);
    // m2 and m1 are the highest and lowest channel values. For hsl(120, 100%, 50%), m2 = 1 and m1
    // = 0: green, at h = 1/3, takes m2, while red at 2/3 and blue at 0 come out as 0, which gives
    // 0xFF00FF00.
    const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
    const double m1 = l * 2 - m2;
    auto hueToRgb = [&](double h) {
        // The caller shifts by a third of a turn at most, so a single step brings the value back
        // into 0..1.
        if (h < 0)
            h += 1;
        if (h > 1)
            h -= 1;
        if (h * 6 < 1)
            return m1 + (m2 - m1) * h * 6;
        if (h * 2 < 1)
            return m2;
        if (h * 3 < 2)
            return m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
        return m1;
    };
    const double h = hue / 360.0;
    auto byte = [](double v) { return channelByte(v * 255); };
    return (byte(alpha) << 24) | (byte(hueToRgb(h + 1.0 / 3)) << 16) | (byte(hueToRgb(h)) << 8) | byte(hueToRgb(h - 1.0 / 3));
}

} // namespace

// Gives the colour as 0xAARRGGBB, or nothing when the value is absent, unreadable or a keyword
// that names no colour of its own, such as "inherit". Case and outer white space do not matter.
std::optional<quint32> cssColor(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    const QString v = value->trimmed().toLower();
    if (v.isEmpty() || v == u"inherit" || v == u"initial" || v == u"currentcolor" || v == u"none")
        return std::nullopt;
    if (v.startsWith(u'#')) {
        QString digits = v.mid(1);
        if (digits.size() == 3 || digits.size() == 4) {
            QString doubled;
            // Short forms double each digit: "#f80" becomes "ff8800", and then "ffff8800" with the
            // opaque alpha put in front.
            for (const QChar c : digits)
                doubled += QString(2, c);
            digits = doubled;
        }
        if (digits.size() == 6)
            digits.prepend(u"ff"_s);
        else if (digits.size() == 8 && v.size() == 9)
            digits = digits.right(2) + digits.left(6);
        // Sixteen hex digits are the most that fit the 64-bit number read below.
        if (digits.isEmpty() || digits.size() > 16)
            return std::nullopt;
        // The digits are checked one by one because toULongLong is more lenient, for instance
        // about white space around the number.
        for (const QChar c : digits) {
            if (!isHexDigit(c))
                return std::nullopt;
        }
        bool ok = false;
        const qulonglong number = digits.toULongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        return quint32(number & 0xFFFFFFFFu);
    }
    static const QRegularExpression functional(u"^(rgba?|hsla?)\\((.*)\\)$"_s);
    const auto match = functional.match(v);
    if (match.hasMatch())
        return functionalColour(match.captured(1), match.captured(2));
    const auto& names = colourNames();
    const auto it = names.constFind(v);
    if (it == names.cend())
        return std::nullopt;
    return it.value();
}

// Tells whether the HTML would show nothing: no text once tags are dropped and references decoded,
// and no image or rule. "<p>&nbsp;</p>" is empty, "<p><hr></p>" is not. It cuts tags out by their
// brackets without building a tree, so the text inside a script or style element counts as text
// here.
bool legalHtmlIsEmpty(const QString& html)
{
    QString stripped;
    stripped.reserve(html.size());
    qsizetype p = 0;
    // -2 means not searched yet, while -1 means that no ">" is left.
    qsizetype nextGt = -2;
    while (p < html.size()) {
        const qsizetype lt = html.indexOf(u'<', p);
        if (lt < 0) {
            stripped += QStringView(html).mid(p);
            break;
        }
        if (nextGt != -1 && nextGt < lt)
            nextGt = html.indexOf(u'>', lt);
        // A "<" with no ">" after it opens no tag, so it and the rest count as text.
        if (nextGt < 0) {
            stripped += QStringView(html).mid(p);
            break;
        }
        stripped += QStringView(html).mid(p, lt - p);
        p = nextGt + 1;
    }
    // Decoding comes after the tags are cut out; the other way round, an escaped "&lt;b&gt;" would
    // turn into a tag and vanish from the text.
    QString rest = decodeHtmlEntities(stripped);
    rest.replace(QChar(0x00A0), u' ');
    if (!rest.trimmed().isEmpty())
        return false;
    // Images and rules are visible without any text, so their tags are looked for separately.
    for (qsizetype lt = html.indexOf(u'<'); lt >= 0; lt = html.indexOf(u'<', lt + 1)) {
        const QStringView after = QStringView(html).mid(lt + 1);
        for (const QStringView tag : { QStringView(u"img"), QStringView(u"hr") }) {
            if (after.startsWith(tag, Qt::CaseInsensitive)) {
                const qsizetype end = tag.size();
                // The name has to end here: "<hr>" and "<hr/>" count, while a longer name such as
                // "<hrx>" does not.
                if (end >= after.size() || !(after[end].isLetterOrNumber() || after[end] == u'_'))
                    return false;
            }
        }
    }
    return true;
}
