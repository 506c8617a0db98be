/*
 * Feeds HTML strings to the parser, the CSS helpers and the layout builder, and compares what
 * comes back with expected strings, numbers and maps. Most cases are data tables: a slot ending in
 * _data fills rows, and the slot of the same name without that ending runs once per row and
 * fetches the columns by name. Parsed trees are flattened to one line for comparison, while
 * laid-out documents are nested variant maps that recursive helpers walk by key. Hostile inputs
 * are checked for bounded depth and processor time, and deep nesting for words that vanish without
 * notice. One case drives a real QML scene with a mouse click.
 */
#include "features/legal_pages/legal_css.h"
#include "features/legal_pages/legal_html_layout.h"
#include "features/legal_pages/legal_html_measure.h"
#include "features/legal_pages/legal_html_node.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>
#include <functional>

#include <ctime>

using namespace Qt::StringLiterals;

namespace LegalHtmlTest {

// The processor time this thread has used, in milliseconds.
double threadCpuMs()
{
    // The clock used here counts only the calling thread, so both readings of an interval must be
    // taken on the thread that does the work. Seconds and nanoseconds are added up in
    // milliseconds: 1 s and 500000000 ns give 1500.
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The tree as one line: elements as tag[attr=value](children), text nodes quoted.
QString dump(const LegalHtmlNode& node)
{
    // Text is quoted but not escaped, so a quote inside it shows up bare in the expected strings,
    // as in the "unterminated tag is text" row.
    if (node.isText())
        return u'"' + *node.text + u'"';
    QString out = node.tag;
    // Entries come out in the order the parser stored them, so the expected trees also pin
    // attribute order. An attribute with an empty value prints as [disabled=].
    for (const auto& [name, value] : node.attributes.entries())
        out += u'[' + name + u'=' + value + u']';
    // Parentheses appear only around actual children, which is why an empty document dumps as
    // plain #root.
    if (!node.children.empty()) {
        QStringList parts;
        for (const auto& child : node.children)
            parts << dump(*child);
        out += u'(' + parts.join(u' ') + u')';
    }
    return out;
}

// Counts levels including the node itself: a leaf is 1, and a root holding one text node is 2. It
// recurses once per level, so it relies on the parser having bounded the depth of hostile input.
int depth(const LegalHtmlNode& node)
{
    int deepest = 0;
    for (const auto& child : node.children)
        deepest = std::max(deepest, depth(*child));
    return deepest + 1;
}

// Every paragraph's plain text, in order.
void paragraphs(const QVariant& node, QStringList& out)
{
    // A variant that holds no map turns into an empty one, which has none of the keys below, so
    // the walk simply stops there.
    const QVariantMap map = node.toMap();
    if (map.value(u"kind"_s) == u"paragraph"_s)
        out << map.value(u"plain"_s).toString();
    for (const QString& key : { u"children"_s, u"items"_s, u"cells"_s, u"rows"_s }) {
        for (const QVariant& child : map.value(key).toList())
            paragraphs(child, out);
    }
    // The contains() test is what ends the recursion. An absent key would yield an invalid
    // variant, that one an empty map, and the walk would call itself again on the same absent key
    // without end.
    for (const QString& key : { u"child"_s, u"node"_s })
        if (map.contains(key))
            paragraphs(map.value(key), out);
}

// The tree is held in a local while the layout is built from a reference to it. The base style is
// a default one, so the texts depend only on the HTML and the options.
QStringList layoutTexts(const QString& html, const LegalHtmlRenderOptions& options = {})
{
    const auto root = parseLegalHtml(html);
    LegalTextStyle base;
    QStringList out;
    paragraphs(buildLegalHtmlLayout(*root, base, options).root, out);
    return out;
}

} // namespace LegalHtmlTest
using namespace LegalHtmlTest;

/** The legal HTML parser, character references, colours, the style subset and the layout, on tables of cases and hostile inputs. */
class TestLegalHtml : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("tree");
        QTest::newRow("empty") << u""_s << u"#root"_s;
        QTest::newRow("comment only") << u"<!-- x -->"_s << u"#root"_s;
        QTest::newRow("entity") << u"a &amp; b"_s << u"#root(\"a & b\")"_s;
        // References are case-sensitive and need their semicolon, and code point 0 and those above
        // 0x10FFFF are refused. In each of these cases the source characters stay in the text as
        // written.
        QTest::newRow("unknown or unclosed references") << u"&AMP; &amp &#0; &#x110000;"_s << u"#root(\"&AMP; &amp &#0; &#x110000;\")"_s;
        QTest::newRow("numeric references") << u"&#x41;&#65;"_s << u"#root(\"AA\")"_s;
        // Tag and attribute names are lowered, but the value keeps its case. The paragraph is
        // closed by the end of the input.
        QTest::newRow("upper-case tag, unquoted attribute") << u"<P CLASS=Intro>Hi"_s << u"#root(p[class=Intro](\"Hi\"))"_s;
        QTest::newRow("implied li") << u"<ul><li>a<li>b</ul>"_s << u"#root(ul(li(\"a\") li(\"b\")))"_s;
        // A new li closes an open one only within its own list. Without that boundary the inner li
        // would close the outer one and pull y out of it.
        QTest::newRow("li stops at inner list") << u"<ol><li>x<ul><li>y</ul></ol>"_s << u"#root(ol(li(\"x\" ul(li(\"y\")))))"_s;
        QTest::newRow("implied rows and cells") << u"<table><tr><td>1<td>2<tr><td>3</table>"_s << u"#root(table(tr(td(\"1\") td(\"2\")) tr(td(\"3\"))))"_s;
        QTest::newRow("block closes p") << u"<p>a<div>b</div>"_s << u"#root(p(\"a\") div(\"b\"))"_s;
        // The div closes a paragraph only when that is the innermost open element. Here the span
        // is innermost, so the div nests in it.
        QTest::newRow("only the top p closes") << u"<p><span>a<div>b"_s << u"#root(p(span(\"a\" div(\"b\"))))"_s;
        QTest::newRow("script skipped") << u"<script>x</script>y"_s << u"#root(\"y\")"_s;
        QTest::newRow("self-closing svg dropped") << u"<svg/>z"_s << u"#root(\"z\")"_s;
        QTest::newRow("unclosed style drops the rest") << u"<style>a"_s << u"#root"_s;
        // The skipped content is not read as markup: neither the less-than in a<b nor the quoted
        // paragraph opens an element, and text resumes after the closing script tag.
        QTest::newRow("script with markup inside") << u"<script>if(a<b){document.write('<p>x</p>')}</script>ok"_s << u"#root(\"ok\")"_s;
        QTest::newRow("void elements") << u"<br><img src=a.png>"_s << u"#root(br img[src=a.png])"_s;
        QTest::newRow("self-closing div") << u"<div/>x"_s << u"#root(div \"x\")"_s;
        QTest::newRow("stray end tag") << u"</span>a"_s << u"#root(\"a\")"_s;
        // A comment leaves nothing in the tree, yet the texts on its two sides stay separate
        // nodes.
        QTest::newRow("comment splits text") << u"a<!--c-->b"_s << u"#root(\"a\" \"b\")"_s;
        QTest::newRow("cdata dropped") << u"<![CDATA[x]]>"_s << u"#root"_s;
        QTest::newRow("lone less-than") << u"a < b"_s << u"#root(\"a < b\")"_s;
        // A repeated name, compared without regard to case, keeps its first position and takes the
        // last value: 1 is replaced by 2. A name without a value gets an empty one.
        QTest::newRow("attributes") << u"<input disabled value='1' VALUE=2>"_s << u"#root(input[disabled=][value=2])"_s;
        // The end tag of i also closes the b opened inside it, so y lands in the root. The later
        // end tag of b then matches nothing and is ignored.
        QTest::newRow("end tag closes later ones") << u"<i><b>x</i>y</b>"_s << u"#root(i(b(\"x\")) \"y\")"_s;
        // With no closing quote to be found, the opening quote becomes part of the value and the
        // tag ends at the first greater-than sign, so the rest of the document survives.
        QTest::newRow("broken attribute quote") << u"<a href=\"x>t</a>"_s << u"#root(a[href=\"x](\"t\"))"_s;
        QTest::newRow("unterminated tag is text") << u"<p class=\"a"_s << u"#root(\"<p class=\"a\")"_s;
        QTest::newRow("entity in attribute") << u"<a title=\"a&amp;b\">"_s << u"#root(a[title=a&b])"_s;
    }
    void parse()
    {
        QFETCH(QString, html);
        QFETCH(QString, tree);
        QCOMPARE(dump(*parseLegalHtml(html)), tree);
    }

    /** A hostile tag of fifty thousand attributes is read whole, each once, in time (it took minutes when each attribute was searched among the others). */
    void aTagOfManyAttributes()
    {
        constexpr int count = 50000;
        QString html = u"<p"_s;
        for (int i = 0; i < count; ++i)
            html += u" a"_s + QString::number(i) + u"=v"_s + QString::number(i);
        // The repeated a7 must not add an entry: the size checked below stays 50000, and index 7
        // still holds a7.
        html += u" a7=again>x</p>"_s;
        QElapsedTimer clock;
        clock.start();
        const auto root = parseLegalHtml(html);
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(root->children.size(), size_t(1));
        const LegalHtmlAttributes& attributes = root->children.front()->attributes;
        QCOMPARE(attributes.size(), qsizetype(count));
        QCOMPARE(attributes.value(u"a49999"), u"v49999"_s);
        QCOMPARE(attributes.entries().at(7).first, u"a7"_s);
    }

    // Texts are joined with nothing between them, even across two paragraphs, so words on either
    // side of a block boundary run together.
    void textContent() { QCOMPARE(parseLegalHtml(u"<p>a<b>b</b></p><p>c</p>"_s)->textContent(), u"abc"_s); }

    void colors_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("argb");
        QTest::newRow("short hex") << u" #ABC "_s << true << 0xFFAABBCCu;
        QTest::newRow("five digits") << u"#12345"_s << true << 0x00012345u;
        QTest::newRow("bad hex") << u"#ggg"_s << false << 0u;
        QTest::newRow("four digits") << u"#abcd"_s << true << 0xAABBCCDDu;
        // The alpha is written last but stored first: aabbccdd becomes DD followed by AABBCC.
        QTest::newRow("eight digits") << u"#aabbccdd"_s << true << 0xDDAABBCCu;
        QTest::newRow("rgb") << u"rgb(255, 0, 0)"_s << true << 0xFFFF0000u;
        // The alpha is cut down while a percentage channel is rounded: .5 of 255 is 127.5 and
        // gives 7F here, whereas 50% in the "rgb percent" row gives 128, which is 80 in
        // hexadecimal.
        QTest::newRow("rgba") << u"rgba(0,0,0,.5)"_s << true << 0x7F000000u;
        QTest::newRow("rgb slash") << u"rgb(255 0 0 / 50%)"_s << true << 0x7FFF0000u;
        QTest::newRow("rgb percent") << u"rgb(100%,50%,0%)"_s << true << 0xFFFF8000u;
        // Too few components make the colour invalid, whereas three components that cannot be read
        // count as zero each, as the next row shows.
        QTest::newRow("rgb two pieces") << u"rgb(1 2)"_s << false << 0u;
        QTest::newRow("rgb unreadable") << u"rgb(a, b, c)"_s << true << 0xFF000000u;
        // Values are clamped to 0 to 255, also when they do not fit an integer: the large positive
        // one becomes 255 and the large negative one 0.
        QTest::newRow("rgb beyond any integer") << u"rgb(99999999999, 0, -99999999999)"_s << true << 0xFFFF0000u;
        QTest::newRow("hsl") << u"hsl(120, 100%, 50%)"_s << true << 0xFF00FF00u;
        // The hue wraps around the circle: -120 degrees is 240, which is pure blue.
        QTest::newRow("hsl negative") << u"hsl(-120deg 100% 50%)"_s << true << 0xFF0000FFu;
        QTest::newRow("hsl unreadable infinity") << u"hsl(1e999, 1e999, 1e999)"_s << true << 0xFF000000u;
        QTest::newRow("name") << u"Red"_s << true << 0xFFFF0000u;
        QTest::newRow("transparent") << u"transparent"_s << true << 0x00000000u;
        QTest::newRow("inherit") << u"inherit"_s << false << 0u;
        QTest::newRow("empty") << u""_s << false << 0u;
    }
    void colors()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QFETCH(uint, argb);
        const auto c = cssColor(value);
        QCOMPARE(c.has_value(), valid);
        // The argb column means nothing in rows marked invalid, and an empty optional must not be
        // dereferenced, so the comparison runs for valid rows only.
        if (valid)
            QCOMPARE(*c, quint32(argb));
    }

    void emptiness_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("empty");
        // A non-breaking space counts as blank. An image or a rule makes a document non-empty even
        // without text, and the tag name must match whole, as the imgx row shows.
        QTest::newRow("nbsp") << u"<p>&nbsp;</p>"_s << true;
        QTest::newRow("br") << u"<p><br></p>"_s << true;
        QTest::newRow("image") << u"<p><IMG src=x></p>"_s << false;
        QTest::newRow("rule") << u"<hr/>"_s << false;
        QTest::newRow("text") << u"<p>x</p>"_s << false;
        QTest::newRow("imgx is no image") << u"<imgx>"_s << true;
    }
    void emptiness()
    {
        QFETCH(QString, html);
        QFETCH(bool, empty);
        QCOMPARE(legalHtmlIsEmpty(html), empty);
    }

    void declarations()
    {
        // Three declarations survive out of seven pieces: the blank one, the one without a name
        // and the one without a colon are dropped, and the important flag is stripped whatever its
        // case. Semicolons inside quotes or parentheses do not separate declarations.
        const LegalCssDeclarations css = parseCssDeclarations(u"color: red !IMPORTANT; ; :x; width; font-family:'a;b'; background:url(a;b)"_s);
        QCOMPARE(css.entries().size(), 3);
        QCOMPARE(css.find(u"color"), u"red"_s);
        QCOMPARE(css.find(u"font-family"), u"'a;b'"_s);
        QCOMPARE(css.find(u"background"), u"url(a;b)"_s);
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("bare") << u"12"_s << 12.0;
        QTest::newRow("upper px") << u"12PX"_s << 12.0;
        // The em rows resolve against the size of 14 passed by the test, so 1.5em is 21. The rem
        // row does not: 2rem is 32, at 16 each. Points convert at 96 to 72, so 12pt is 16.
        QTest::newRow("em") << u"1.5em"_s << 21.0;
        QTest::newRow("rem") << u"2rem"_s << 32.0;
        QTest::newRow("pt") << u"12pt"_s << 16.0;
        QTest::newRow("in") << u"1in"_s << 96.0;
        QTest::newRow("negative") << u"-4px"_s << -4.0;
        // The value -999 marks a text that must yield no length at all, so no row may expect it as
        // a real result.
        QTest::newRow("percent without base") << u"50%"_s << -999.0;
        QTest::newRow("vh") << u"10vh"_s << -999.0;
        QTest::newRow("trailing point") << u"5."_s << -999.0;
    }
    void lengths()
    {
        QFETCH(QString, value);
        QFETCH(double, expected);
        const auto length = cssLength(value, 14);
        if (expected == -999.0)
            QVERIFY(!length);
        else
            QCOMPARE(*length, expected);
    }

    void stylesAndBorders()
    {
        // 10 mm is 10 / 25.4 * 96, about 37.795 pixels. Scaling by ten before rounding compares to
        // one decimal: 378.
        QCOMPARE(std::round(*cssLength(u"10mm"_s, 16) * 10), 378.0);
        QSet<QString> autoSides;
        // An auto side measures 0 in the insets, so its name in the set is the only way to tell it
        // from a plain zero.
        const LegalEdgeInsets m = LegalCss::edgeInsets(parseCssDeclarations(u"margin:0 auto"_s), u"margin"_s, 16, &autoSides);
        QCOMPARE(autoSides, (QSet<QString> { u"left"_s, u"right"_s }));
        QCOMPARE(m.left, 0.0);
        // Negative margins are brought up to zero.
        QVERIFY(LegalCss::edgeInsets(parseCssDeclarations(u"margin:-10px"_s), u"margin"_s, 16).isZero());
        // A width and a colour without a line style draw nothing. A style alone is enough: it
        // takes the colour passed in and a width of 3, while thick gives 5.
        QCOMPARE(LegalCss::borderSide(u"1px #000"_s, 16, 0xFF111111)->visible, false);
        QCOMPARE(*LegalCss::borderSide(u"solid"_s, 16, 0xFF111111), (LegalBorderSide { true, 0xFF111111, 3 }));
        QCOMPARE(*LegalCss::borderSide(u"thick dashed red"_s, 16, 0), (LegalBorderSide { true, 0xFFFF0000, 5 }));
        // The keyword bolder steps from the inherited weight, 600 to 900 and 400 to 700. A weight
        // that cannot be read leaves the inherited one in place.
        QCOMPARE(LegalCss::weight(u"bolder"_s, 600), 900);
        QCOMPARE(LegalCss::weight(u"bolder"_s, 400), 700);
        QCOMPARE(LegalCss::weight(u"900px"_s, 400), 400);
        LegalTextContext parent;
        parent.style.fontSize = 15;
        // One step smaller divides the parent's size by 1.2: 15 becomes 12.5. The line height
        // below is kept as a ratio, so 24 pixels over a text of 16 gives 1.5.
        QCOMPARE(*LegalCss::applyCss(parent, parseCssDeclarations(u"font-size:smaller"_s)).style.fontSize, 12.5);
        QCOMPARE(*LegalCss::applyCss(LegalTextContext {}, parseCssDeclarations(u"line-height:24px"_s)).style.lineHeight, 1.5);
        const LegalTextStyle family = LegalCss::applyCss(LegalTextContext {}, parseCssDeclarations(u"font-family:\"Open Sans\", Arial"_s)).style;
        QCOMPARE(family.family, u"Open Sans"_s);
        QCOMPARE(family.fallbacks.last(), u"sans-serif"_s);
        // The inset shadow is left out, hence a size of 1, and the commas inside rgba() must not
        // split the list. A shadow with a single length has no second offset and is not read.
        const auto shadows = LegalCss::boxShadows(u"0 1px 2px rgba(0,0,0,.1), inset 0 0 1px red"_s, 16);
        QCOMPARE(shadows->size(), 1);
        QCOMPARE(shadows->first().dy, 1.0);
        QVERIFY(!LegalCss::boxShadows(u"red 5px"_s, 16));
        const auto gradient = LegalCss::gradient(u"linear-gradient(90deg, white 0%, black 100%)"_s);
        QCOMPARE(gradient->stops, (QList<qreal> { 0, 1 }));
        QVERIFY(gradient->beginX < gradient->endX);
        QVERIFY(!LegalCss::gradient(u"linear-gradient(to right, foo)"_s));
    }

    // What a box declares reaches its drawing: every shadow with its spread, the gradient's own line, and a minimum width
    // that holds beside the box's neighbours.
    void boxLooks()
    {
        // The lambda calls itself, so it needs a named std::function captured by reference. It
        // goes depth first and returns the first box met, or an empty map when there is none.
        const std::function<QVariantMap(const QVariantMap&)> firstBox = [&](const QVariantMap& node) -> QVariantMap {
            if (node.value(u"kind"_s) == u"box"_s)
                return node;
            for (const QString& key : { u"child"_s, u"children"_s, u"items"_s }) {
                const QVariant value = node.value(key);
                if (!value.isValid())
                    continue;
                // The key child holds one map while the other two hold lists, so a single value is
                // wrapped in a list to share the loop.
                const QVariantList list = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList { value };
                for (const QVariant& entry : list) {
                    const QVariantMap map = entry.toMap();
                    // An entry may be the block itself or a wrapper that carries the block under
                    // node, so the wrapper is opened first.
                    const QVariantMap found = firstBox(map.contains(u"node"_s) ? map.value(u"node"_s).toMap() : map);
                    if (!found.isEmpty())
                        return found;
                }
            }
            return {};
        };
        // The parsed tree is a temporary that lives until the end of the full expression, long
        // enough for the layout to be built and searched. The returned map is a value of its own.
        const auto boxOf = [&](const QString& html) { return firstBox(buildLegalHtmlLayout(*parseLegalHtml(html), {}, {}).root); };

        const QVariantMap shadowed = boxOf(u"<div style='padding:8px;box-shadow:0 10px 15px 2px rgba(0,0,0,.3), 0 4px 6px #ff0000'>x</div>"_s);
        const QVariantList shadows = shadowed.value(u"shadows"_s).toList();
        QCOMPARE(shadows.size(), 2);
        QCOMPARE(shadows.at(0).toMap().value(u"dy"_s).toReal(), 10.0);
        QCOMPARE(shadows.at(0).toMap().value(u"spread"_s).toReal(), 2.0);
        // Colours reach the drawing as text with the alpha first, so the opaque #ff0000 becomes
        // #ffff0000.
        QCOMPARE(shadows.at(1).toMap().value(u"color"_s).toString(), u"#ffff0000"_s);

        // 45deg runs from the lower left corner's side to the upper right one's: both coordinates change.
        const QVariantMap angled = boxOf(u"<div style='padding:8px;background:linear-gradient(45deg, red, blue)'>x</div>"_s).value(u"gradient"_s).toMap();
        const QPointF begin = angled.value(u"begin"_s).toPointF();
        const QPointF end = angled.value(u"end"_s).toPointF();
        QVERIFY2(begin.x() < -0.5 && begin.y() > 0.5 && end.x() > 0.5 && end.y() < -0.5,
            qPrintable(u"%1,%2 to %3,%4"_s.arg(begin.x()).arg(begin.y()).arg(end.x()).arg(end.y())));
        QVERIFY(boxOf(u"<div style='padding:8px;background:radial-gradient(circle, red, blue)'>x</div>"_s)
                    .value(u"gradient"_s)
                    .toMap()
                    .value(u"radial"_s)
                    .toBool());

        const QVariantMap badge = boxOf(u"<span style='display:inline-flex;min-width:30px;height:20px;padding:0 2px'>1</span>"_s);
        QVERIFY(!badge.isEmpty());
        // The minimum of 30 is the whole outer width: the digit and its padding of 2 on either
        // side fit within it, and the padding is not added on top.
        QCOMPARE(LegalHtmlMeasure::naturalWidth(badge), 30.0);
    }

    void cssOfOrder()
    {
        LegalHtmlRenderOptions options;
        // Three sources compete for the same heading. The tag style beats the class style, so the
        // colour is blue and not green, and the inline style beats the class, so the size is 9px
        // and not 3px.
        options.tagStyles.insert(u"h1"_s, u"color:blue"_s);
        options.classStyles.insert(u"x"_s, u"color:green;font-size:3px"_s);
        const auto root = parseLegalHtml(u"<h1 class=x style='font-size:9px'>t</h1>"_s);
        const LegalCssDeclarations css = LegalCss::cssOf(*root->children.front(), &options);
        QVERIFY(!css.contains(u"font-family"));
        QCOMPARE(css.find(u"color"), u"blue"_s);
        QCOMPARE(css.find(u"font-size"), u"9px"_s);
    }

    void layoutText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("empty") << u"   "_s << QStringList {};
        // Loose text in the root becomes a paragraph of its own on either side of the block. The
        // space that opens a paragraph goes, while the one after c stays.
        QTest::newRow("root text and blocks") << u"a<p>b</p> c "_s << QStringList { u"a"_s, u"b"_s, u"c "_s };
        // White space collapses across element boundaries: the spaces before and inside the bold
        // element count as one.
        QTest::newRow("spaces around bold") << u"<p>a <b> b </b> c</p>"_s << QStringList { u"a b c"_s };
        QTest::newRow("br at the end") << u"<p>a<br></p>"_s << QStringList { u"a"_s };
        // An inner break becomes a newline and swallows the space after it, whereas a break that
        // ends the paragraph adds nothing.
        QTest::newRow("br inside") << u"<p>a<br> b</p>"_s << QStringList { u"a\nb"_s };
        QTest::newRow("hidden") << u"<p style='display:none'>x</p><p>y</p>"_s << QStringList { u"y"_s };
    }
    void layoutText()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, texts);
        QCOMPARE(layoutTexts(html), texts);
    }

    void markers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("marker");
        // Letters go round every 26 numbers, so 27 is A again and 0 falls on z.
        QTest::newRow("lower-alpha 0") << u"lower-alpha"_s << 0 << u"z."_s;
        QTest::newRow("lower-roman 4") << u"lower-roman"_s << 4 << u"iv."_s;
        QTest::newRow("upper-alpha 27") << u"upper-alpha"_s << 27 << u"A."_s;
        QTest::newRow("upper-roman 4000") << u"upper-roman"_s << 4000 << u"MMMM."_s;
        // Roman numbers repeat M for each thousand without a limit: 123456 is 123 times M, then
        // CDLVI for 456.
        QTest::newRow("upper-roman 123456, past any cap") << u"upper-roman"_s << 123456 << QString(u"M"_s).repeated(123) + u"CDLVI."_s;
        QTest::newRow("none") << u"none"_s << 1 << QString();
    }
    void markers()
    {
        QFETCH(QString, type);
        QFETCH(int, number);
        QFETCH(QString, marker);
        QCOMPARE(legalHtmlListMarker(type, number), marker);
    }

    void links()
    {
        // The parser trims nothing visible here by itself: the test pins that the link written out
        // has lost the outer spaces, and that its ampersand and quotes, decoded on reading, are
        // escaped again on writing.
        const auto root = parseLegalHtml(u"<p><a href=' https://x.test/a?b=1&amp;c=\"2\" '>x<a href='https://y.test'>y</a></a></p>"_s);
        LegalHtmlRenderOptions options;
        options.linkHandler = true;
        // A document of one paragraph has that paragraph as its layout root, so the styled text is
        // read straight from it.
        const QVariantMap paragraph = buildLegalHtmlLayout(*root, {}, options).root;
        const QString text = paragraph.value(u"text"_s).toString();
        // The outer href only, escaped; the document's own markup never reaches the styled text.
        QVERIFY2(text.contains(u"<a href=\"https://x.test/a?b=1&amp;c=&quot;2&quot;\">"_s), qPrintable(text));
        QVERIFY(!text.contains(u"y.test"_s));
        options.linkHandler = false;
        QVERIFY(!buildLegalHtmlLayout(*root, {}, options).root.value(u"text"_s).toString().contains(u"<a"_s));
        // The references decode to real angle brackets in the text nodes. They must be escaped
        // again in the styled text, or the view would take them for an image and a link.
        const auto markup = parseLegalHtml(u"<p>&lt;img src=x onerror=alert(1)&gt; <b>&lt;a href=javascript:x&gt;</b></p>"_s);
        const QString escaped = buildLegalHtmlLayout(*markup, {}, {}).root.value(u"text"_s).toString();
        QVERIFY2(!escaped.contains(u"<img"_s) && !escaped.contains(u"<a "_s), qPrintable(escaped));
    }

    void hostile_data()
    {
        QTest::addColumn<QString>("html");
        // The sentence is 27 characters long, so the division gives about 5.2 million characters
        // in all.
        const QString fiveMb = QString(u"Lorem ipsum dolor sit amet "_s).repeated(5 * 1024 * 1024 / 27);
        // Five tags repeated 2000 times leave 10000 elements to open with no end tag among them.
        QTest::newRow("unclosed tags") << QString(u"<div><p><b><i><span>x"_s).repeated(2000);
        QTest::newRow("40 deep") << QString(u"<div style='padding:1px;border:1px solid red'>"_s).repeated(40) + u"deep"_s;
        QTest::newRow("100000 deep") << QString(u"<div>"_s).repeated(100000) + u"deep"_s + QString(u"</div>"_s).repeated(100000);
        QTest::newRow("5 MB of text") << fiveMb;
        QTest::newRow("5 MB in one paragraph of tags") << u"<p>"_s + QString(u"<b>a</b> "_s).repeated(500000);
        QTest::newRow("script and style") << u"<script>while(true){}</script><style>*{display:none}</style><p>x</p><script>"_s + fiveMb;
        QTest::newRow("entities") << QString(u"&amp;&#x1F600;&#99999999999999999999;&unknown;&"_s).repeated(100000);
        QTest::newRow("broken attributes") << QString(u"<a <a href=\"x <p a=' b=\"c\"d"_s).repeated(100000) + u">"_s;
        QTest::newRow("many less-thans") << QString(u"<a "_s).repeated(1000000);
        QTest::newRow("comments never closed") << QString(u"<!-- <![CDATA[ <? <!x "_s).repeated(200000);
        QTest::newRow("br flood") << QString(u"<br>"_s).repeated(500000);
        QTest::newRow("wide table") << u"<table border=1><tr>"_s + QString(u"<td>x"_s).repeated(5000) + u"</table>"_s;
        // The first item already has the largest 32-bit number, so counting on to the second must
        // not overflow, and a Roman marker of that size would need over two million letters.
        QTest::newRow("huge list start") << u"<ol start=2147483647 style='list-style-type:upper-roman'><li>a<li>b</ol>"_s;
        QTest::newRow("nested lists") << QString(u"<ul style='list-style:disc'><li>"_s).repeated(60) + u"x"_s;
    }
    void hostile()
    {
        QFETCH(QString, html);
        const double startedCpu = threadCpuMs();
        const auto root = parseLegalHtml(html);
        // depth() counts the root and a text leaf as levels too, hence the margin of two above the
        // parser's limit.
        QVERIFY(depth(*root) <= kLegalHtmlMaxDepth + 2);
        LegalHtmlRenderOptions options;
        options.linkHandler = true;
        const LegalHtmlLayout layout = buildLegalHtmlLayout(*root, {}, options);
        QVERIFY(!layout.root.isEmpty());
        // The thread's own processor time, so that a loaded machine's waits do not count: generous for an unoptimised
        // build, while a quadratic walk takes minutes.
        const double spentCpu = threadCpuMs() - startedCpu;
        QVERIFY2(spentCpu < 10000, qPrintable(u"%1 ms of CPU"_s.arg(spentCpu)));
    }

    void paragraphCopyMenu()
    {
        // The copy menu of a drawn paragraph opens on a right click, with copying off until text is selected.
        QmlScene scene(400, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.LegalPages\nimport Orvantis.Settings\n"
                            "Item { width: 400; height: 300\n"
                            "LegalTermsLayout { id: terms; html: '<p>Premier paragraphe assez long.</p><p>Second.</p>' }\n"
                            "LegalHtmlView { objectName: 'view'; width: 380; height: implicitHeight; layout: terms.layout } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto* view = qobject_cast<QQuickItem*>(scene.find(u"view"_s));
        QVERIFY(view);
        // The click needs a paragraph under it, so the test first waits for the view to get a
        // height from its laid-out text.
        QTRY_VERIFY(view->height() > 20);
        QTest::mouseClick(&scene.window(), Qt::RightButton, {}, QPoint(20, 8));
        // The menu hangs on the paragraph it was opened on; the visual tree reaches it through the loaders.
        const std::function<QObject*(QQuickItem*)> openedMenu = [&](QQuickItem* item) -> QObject* {
            // An item without this property gives an invalid variant and so a null pointer, and
            // the search goes on through its visual children.
            if (auto* menu = item->property("copyMenu").value<QObject*>())
                return menu;
            for (QQuickItem* child : item->childItems())
                if (QObject* menu = openedMenu(child))
                    return menu;
            return nullptr;
        };
        QObject* menu = nullptr;
        // The macro evaluates its expression again until it holds or time runs out, so the
        // assignment inside it repeats the search until a menu exists.
        QTRY_VERIFY((menu = openedMenu(scene.root())) != nullptr);
        QCOMPARE(menu->objectName(), u"legalCopyMenu"_s);
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem* copy = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, copy), Q_ARG(int, 0)));
        QVERIFY(copy);
        QCOMPARE(copy->objectName(), u"legalCopy"_s);
        QCOMPARE(copy->property("enabled").toBool(), false);
    }

    // However deep lists or tables nest, each level's word is laid out, or the layout says the document was cut.
    void deepNestingKeepsItsWords_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("levels");
        const QString ul = u"<ul style='list-style:disc'><li>"_s;
        const QString ol = u"<ol style='list-style-type:decimal'><li>"_s;
        const QString table = u"<table border=1><tr><td>"_s;
        const QString tbody = u"<table><tbody><tr><td>"_s;
        for (const int levels : { 26, 27, 28, 32, 40 })
            QTest::addRow("%d lists", levels) << ul << u"</li></ul>"_s << levels;
        // An empty closing text stays empty when repeated, so nothing closes the levels and the
        // trailing words are parsed inside the deepest one.
        QTest::newRow("28 numbered lists, unclosed") << ol << QString() << 28;
        for (const int levels : { 20, 21, 22, 30 })
            QTest::addRow("%d tables", levels) << table << u"</td></tr></table>"_s << levels;
        QTest::newRow("16 tables with row groups") << tbody << u"</td></tr></tbody></table>"_s << 16;
        QTest::newRow("22 tables, unclosed") << table << QString() << 22;
        // Each level opens a table and a list, so 14 levels nest 28 of these containers.
        QTest::newRow("lists in tables, 14 deep") << table + ul << u"</li></ul></td></tr></table>"_s << 14;
    }
    void deepNestingKeepsItsWords()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(int, levels);
        QString html;
        QStringList words;
        for (int level = 1; level <= levels; ++level) {
            words << u"mot%1"_s.arg(level);
            // The space after each word keeps it apart from what follows. Without it the deepest
            // word and fin would read as one, and both would be reported as not laid out.
            html += open + words.last() + u' ';
        }
        // A sibling after the deepest level, closed as written.
        html += u"<b>fin</b>"_s + close.repeated(levels) + u"<p>après</p>"_s;
        words << u"fin"_s << u"après"_s;
        const auto root = parseLegalHtml(html);
        const LegalHtmlLayout layout = buildLegalHtmlLayout(*root, {}, {});
        // A layout marked as cut has kept its promise and passes at once. The words are searched
        // for only when it claims to be whole.
        if (layout.truncated)
            return;
        QStringList shown;
        paragraphs(layout.root, shown);
        // Splitting into a list makes the search compare whole words, so mot1 is not taken as
        // found because mot11 is there.
        const QStringList shownWords = shown.join(u' ').split(u' ', Qt::SkipEmptyParts);
        QStringList missing;
        for (const QString& word : words) {
            if (!shownWords.contains(word))
                missing << word;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"not laid out and not marked cut: "_s + missing.join(u' ')));
    }

    void largeDocumentIsCut()
    {
        const auto root = parseLegalHtml(QString(u"<p>word word word</p>"_s).repeated(100000));
        const LegalHtmlLayout layout = buildLegalHtmlLayout(*root, {}, {});
        QVERIFY(layout.truncated);
        // The short document guards the other direction: a flag that is set for any input would
        // pass the check above.
        QVERIFY(!buildLegalHtmlLayout(*parseLegalHtml(u"<p>short</p>"_s), {}, {}).truncated);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code moc generates for it has to be
// included here, after the class. Without that the slots and the meta-object have no definition to
// link to.
ORVANTIS_TEST_MAIN(TestLegalHtml)
#include "tst_legal_html.moc"
