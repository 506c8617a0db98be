/*
 * Checks the functions that read HTML into a text with its styles, write such a model back as HTML
 * and reduce HTML to plain text, all without a window. The main table sends each input through the
 * reader and the writer, then reads and writes the result again to show that the written form is
 * stable. Other tests hand the writer models directly, so its own rules for link targets, escaping
 * and mismatched lists are covered apart from the reader. In the table-driven tests the _data
 * function names the columns that its partner fetches, so names and types must agree on both
 * sides.
 */
#include "rich_text_describe.h"
#include "test_env.h"
#include "ui/components/rich_text_editor/zv_rich_text.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace rich_text_test;

namespace {

// Gives the paragraphs as they look after a trip through the writer, which puts down no alignment
// for "left". The argument is a copy, so the caller's list keeps its values, and the list kind of
// each paragraph is untouched.
QList<ZvParagraphStyle> withoutLeft(QList<ZvParagraphStyle> paragraphs)
{
    for (auto& p : paragraphs) {
        if (p.align == u"left")
            p.align.clear();
    }
    return paragraphs;
}

} // namespace

/** The HTML dialect: what the reader makes of HTML, what the writer makes of that, and that the writer's form reads back unchanged. */
class TestUiRichTextHtml : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readWrite_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // Stretches of equal style, each closed by "|": "un |deux{b}| trois|" has a bold middle.
        // The letters are b, i, u and s for bold, italic, underline and strike, z for the size
        // step, c for colour, f for font and l for link.
        QTest::addColumn<QString>("runs");
        // One "alignment/list" pair per line of text, separated by blanks, with "-" where there is
        // none: "right/- justify/-" is two aligned lines outside any list.
        QTest::addColumn<QString>("paragraphs");
        // "=" when the writer gives the input back as it was.
        QTest::addColumn<QString>("written");

        // An empty text still has one paragraph, so the model never comes back without a line.
        QTest::newRow("empty") << u""_s << u""_s << u""_s << u"-/-"_s << u"="_s;
        QTest::newRow("blanks only") << u"  <br> "_s << u""_s << u""_s << u"-/-"_s << u""_s;
        QTest::newRow("middle word bold") << u"un <b>deux</b> trois"_s << u"un deux trois"_s << u"un |deux{b}| trois|"_s << u"-/-"_s << u"="_s;
        // Tags are not shared between neighbouring runs: each run opens and closes its own set, so
        // four nested elements come back as four separate groups.
        QTest::newRow("nested styles") << u"<b>a<i>b<u>c<strike>d</strike></u></i></b>e"_s << u"abcde"_s << u"a{b}|b{b,i}|c{b,i,u}|d{b,i,u,s}|e|"_s << u"-/-"_s
                                       << u"<b>a</b><b><i>b</i></b><b><i><u>c</u></i></b><b><i><u><strike>d</strike></u></i></b>e"_s;
        QTest::newRow("synonyms") << u"<strong>a</strong><em>b</em><ins>c</ins><del>d</del><s>e</s>"_s << u"abcde"_s << u"a{b}|b{i}|c{u}|de{s}|"_s << u"-/-"_s
                                  << u"<b>a</b><i>b</i><u>c</u><strike>de</strike>"_s;
        // Shows the nesting order of the writer from the outside in: link, bold, italic, then
        // font.
        QTest::newRow("link, bold, italic, colour") << u"<a href=\"/x\"><b><i><font color=\"#ef4444\">Prix</font></i></b></a>"_s << u"Prix"_s
                                                    << u"Prix{b,i,c=#ef4444,l=/x}|"_s << u"-/-"_s << u"="_s;
        // The line break belongs to the run around it when both sides have the same style. Two
        // lines need a <div> each, whereas a single plain line is written bare.
        QTest::newRow("two plain lines") << u"<div>a</div><div>b</div>"_s << u"a\nb"_s << u"a\nb|"_s << u"-/- -/-"_s << u"="_s;
        // A single line does get its <div> when it has an alignment to carry.
        QTest::newRow("centred line") << u"<div style=\"text-align: center;\">a</div>"_s << u"a"_s << u"a|"_s << u"center/-"_s << u"="_s;
        QTest::newRow("right and justify") << u"<p style=\"TEXT-ALIGN:Right\">a</p><p align=\"JUSTIFY\">b</p>"_s << u"a\nb"_s << u"a\nb|"_s
                                           << u"right/- justify/-"_s
                                           << u"<div style=\"text-align: right;\">a</div><div style=\"text-align: justify;\">b</div>"_s;
        // The attribute is stored as "left" and still earns the line a <div>, though without a
        // style. The second reading then finds no alignment and writes a bare "a", which is why
        // readWrite() compares through withoutLeft().
        QTest::newRow("align left attribute kept") << u"<p align=\"left\">a</p>"_s << u"a"_s << u"a|"_s << u"left/-"_s << u"<div>a</div>"_s;
        QTest::newRow("css left is none") << u"<p style=\"text-align:left\">a</p>"_s << u"a"_s << u"a|"_s << u"-/-"_s << u"a"_s;
        QTest::newRow("bullets") << u"<ul><li>a</li><li>b</li></ul>"_s << u"\u2022 a\n\u2022 b"_s << u"\u2022 a\n\u2022 b|"_s << u"-/ul -/ul"_s << u"="_s;
        QTest::newRow("numbered then plain") << u"<ol><li>a</li><li>b</li></ol><div>c</div>"_s << u"1. a\n2. b\nc"_s << u"1. a\n2. b\nc|"_s
                                             << u"-/ol -/ol -/-"_s << u"="_s;
        // Each list counts from 1 on its own, and the bullet line before it does not use up a
        // number.
        QTest::newRow("bullets then numbers") << u"<ul><li>a</li></ul><ol><li>b</li><li>c</li></ol>"_s << u"\u2022 a\n1. b\n2. c"_s
                                              << u"\u2022 a\n1. b\n2. c|"_s << u"-/ul -/ol -/ol"_s << u"="_s;
        // The marker is part of the text but takes no style from the item, so "1. " forms a plain
        // run before the bold letter.
        QTest::newRow("aligned item") << u"<ol><li style=\"text-align: right;\"><b>a</b></li></ol>"_s << u"1. a"_s << u"1. |a{b}|"_s << u"right/ol"_s << u"="_s;
        QTest::newRow("item outside a list") << u"<li>a</li>"_s << u"\u2022 a"_s << u"\u2022 a|"_s << u"-/ul"_s << u"<ul><li>a</li></ul>"_s;
        // The <br> only keeps the item alive. It adds no line of its own, and the line holds just
        // the marker.
        QTest::newRow("item holding only its marker") << u"<ul><li>a</li><li><br></li><li>b</li></ul>"_s << u"\u2022 a\n\u2022 \n\u2022 b"_s
                                                      << u"\u2022 a\n\u2022 \n\u2022 b|"_s << u"-/ul -/ul -/ul"_s << u"="_s;
        QTest::newRow("empty line between lines") << u"<div>a</div><div><br></div><div>b</div>"_s << u"a\n\nb"_s << u"a\n\nb|"_s << u"-/- -/- -/-"_s << u"="_s;
        QTest::newRow("two empty lines") << u"<div>a</div><div><br></div><div><br></div><div>b</div>"_s << u"a\n\n\nb"_s << u"a\n\n\nb|"_s
                                         << u"-/- -/- -/- -/-"_s << u"="_s;
        // Each <br> in a block without text stands for one empty line, so two of them give the
        // same model as two blocks with one each.
        QTest::newRow("browser paragraphs") << u"<div>a</div><div><br><br></div><div>b</div>"_s << u"a\n\n\nb"_s << u"a\n\n\nb|"_s << u"-/- -/- -/- -/-"_s
                                            << u"<div>a</div><div><br></div><div><br></div><div>b</div>"_s;
        QTest::newRow("break in text") << u"a<br>b"_s << u"a\nb"_s << u"a\nb|"_s << u"-/- -/-"_s << u"<div>a</div><div>b</div>"_s;
        // The first <br> ends the line of "a", the second makes the empty line, and the block then
        // starts its own line without adding another.
        QTest::newRow("break then block") << u"a<br><br><div>b</div>"_s << u"a\n\nb"_s << u"a\n\nb|"_s << u"-/- -/- -/-"_s
                                          << u"<div>a</div><div><br></div><div>b</div>"_s;
        // Empty lines at either end are dropped, and the one line left over is written without a
        // <div>.
        QTest::newRow("leading and trailing empty lines") << u"<div><br></div><div>a</div><div><br></div>"_s << u"a"_s << u"a|"_s << u"-/-"_s << u"a"_s;
        QTest::newRow("trailing breaks") << u"a<br><br>"_s << u"a"_s << u"a|"_s << u"-/-"_s << u"a"_s;
        QTest::newRow("leading break") << u"<br>a"_s << u"a"_s << u"a|"_s << u"-/-"_s << u"a"_s;
        // A plain space followed by a no-break space is read as one space.
        QTest::newRow("two spaces") << u"a &nbsp;b"_s << u"a b"_s << u"a b|"_s << u"-/-"_s << u"a b"_s;
        QTest::newRow("blanks collapse") << u"  a \n\t b  c"_s << u"a b c"_s << u"a b c|"_s << u"-/-"_s << u"a b c"_s;
        // Headings become bold text with a size step: h1 gives 6, h2 gives 5 and h5 gives 4. The
        // line break after the heading is plain, so it joins the run of the next line when that is
        // plain too.
        QTest::newRow("h1 then text") << u"<h1>Titre</h1>texte"_s << u"Titre\ntexte"_s << u"Titre{b,z=6}|\ntexte|"_s << u"-/- -/-"_s
                                      << u"<div><b><font size=\"6\">Titre</font></b></div><div>texte</div>"_s;
        QTest::newRow("h2 and h5") << u"<h2>a</h2><h5>b</h5>"_s << u"a\nb"_s << u"a{b,z=5}|\n|b{b,z=4}|"_s << u"-/- -/-"_s
                                   << u"<div><b><font size=\"5\">a</font></b></div><div><b><font size=\"4\">b</font></b></div>"_s;
        QTest::newRow("13px is step 1") << u"<span style=\"font-size: 13px\">a</span>"_s << u"a"_s << u"a{z=1}|"_s << u"-/-"_s
                                        << u"<font size=\"1\">a</font>"_s;
        // 10pt is 10 × 96 / 72, about 13.3px, which already counts as step 2 while 13px above is
        // step 1.
        QTest::newRow("10pt is step 2") << u"<span style=\"font-size:10pt\">a</span>"_s << u"a"_s << u"a{z=2}|"_s << u"-/-"_s << u"<font size=\"2\">a</font>"_s;
        // Relative sizes work from 16px: 1.5em is 24px and step 5, and 2rem below is 32px and step
        // 6.
        QTest::newRow("1.5em is step 5") << u"<span style=\"font-size: 1.5em\">a</span>"_s << u"a"_s << u"a{z=5}|"_s << u"-/-"_s
                                         << u"<font size=\"5\">a</font>"_s;
        QTest::newRow("2rem is step 6") << u"<span style=\"font-size: 2rem\">a</span>"_s << u"a"_s << u"a{z=6}|"_s << u"-/-"_s
                                        << u"<font size=\"6\">a</font>"_s;
        QTest::newRow("unreadable size") << u"<span style=\"font-size: big\">a</span>"_s << u"a"_s << u"a|"_s << u"-/-"_s << u"a"_s;
        // Numbers are brought into the range 1 to 6, so 9 becomes 6 and 0 becomes 1. A value that
        // is no number sets no size at all.
        QTest::newRow("font sizes clamp") << u"<font size=\"9\">a</font><font size=\"0\">b</font><font size=\"x\">c</font>"_s << u"abc"_s
                                          << u"a{z=6}|b{z=1}|c|"_s << u"-/-"_s << u"<font size=\"6\">a</font><font size=\"1\">b</font>c"_s;
        QTest::newRow("weight 700 and normal") << u"<span style=\"font-weight:700\">a<span style=\"font-weight: normal\">b</span></span>"_s << u"ab"_s
                                               << u"a{b}|b|"_s << u"-/-"_s << u"<b>a</b>b"_s;
        QTest::newRow("italic and decorations") << u"<span style=\"font-style: oblique; text-decoration: underline line-through\">a</span>"_s << u"a"_s
                                                << u"a{i,u,s}|"_s << u"-/-"_s << u"<i><u><strike>a</strike></u></i>"_s;
        // On a <font> element an unreadable colour removes the one inherited from outside, so "b"
        // has none. The hex digits are also stored in lower case.
        QTest::newRow("font without colour clears it") << u"<font color=\"#FF0000\">a<font color=\"nope\">b</font></font>"_s << u"ab"_s << u"a{c=#ff0000}|b|"_s
                                                       << u"-/-"_s << u"<font color=\"#ff0000\">a</font>b"_s;
        // In a style attribute an unreadable colour is ignored instead, so "b" keeps the outer
        // one. The short form #0f0 is stored as #00ff00.
        QTest::newRow("css without colour keeps it") << u"<span style=\"color:#0f0\">a<span style=\"color: nope\">b</span></span>"_s << u"ab"_s
                                                     << u"ab{c=#00ff00}|"_s << u"-/-"_s << u"<font color=\"#00ff00\">ab</font>"_s;
        // The alpha part of rgba() is dropped, and the name "Red" gives #ef4444, the same value as
        // a swatch in the editor's palette, and not the CSS red.
        QTest::newRow("rgb, rgba, named")
            << u"<span style=\"color: rgb(255, 0, 16)\">a</span><span style=\"color: rgba(1,2,3,0.5)\">b</span><font color=\"Red\">c</font>"_s << u"abc"_s
            << u"a{c=#ff0010}|b{c=#010203}|c{c=#ef4444}|"_s << u"-/-"_s
            << u"<font color=\"#ff0010\">a</font><font color=\"#010203\">b</font><font color=\"#ef4444\">c</font>"_s;
        // 300 is cut to 255, and so is a number too long for an integer, which gives ff, ff and
        // 02.
        QTest::newRow("over-long rgb clamps") << u"<span style=\"color: rgb(300, 99999999999999999999999, 2)\">a</span>"_s << u"a"_s << u"a{c=#ffff02}|"_s
                                              << u"-/-"_s << u"<font color=\"#ffff02\">a</font>"_s;
        QTest::newRow("bgcolor answers color") << u"<font bgcolor=\"grey\">a</font>"_s << u"a"_s << u"a{c=#374151}|"_s << u"-/-"_s
                                               << u"<font color=\"#374151\">a</font>"_s;
        // Only the first family of the list is kept, without its quotes.
        QTest::newRow("font families")
            << u"<font face=\"'Courier New', monospace\">a</font><span style=\"font-family: &quot;Times New Roman&quot;, serif\">b</span>"_s << u"ab"_s
            << u"a{f=Courier New}|b{f=Times New Roman}|"_s << u"-/-"_s << u"<font face=\"Courier New\">a</font><font face=\"Times New Roman\">b</font>"_s;
        // References are decoded once, so "&amp;lt;" becomes the text "&lt;" and not "<". The
        // writer escapes &, <, > and the double quote, but leaves the apostrophe and accented
        // letters as they are.
        QTest::newRow("entities") << u"&amp;lt; &#x41;&#65; &eacute;&egrave;&agrave;&ccedil;&euro; &quot;&#39;&apos;&gt;"_s
                                  << u"&lt; AA \u00e9\u00e8\u00e0\u00e7\u20ac \"''>"_s << u"&lt; AA \u00e9\u00e8\u00e0\u00e7\u20ac \"''>|"_s << u"-/-"_s
                                  << u"&amp;lt; AA \u00e9\u00e8\u00e0\u00e7\u20ac &quot;''&gt;"_s;
        // Zero, a surrogate, a value above 0x10FFFF and an overflowing number each become U+FFFD.
        // Without its semicolon a reference stays plain text, so its ampersand is escaped on
        // writing.
        QTest::newRow("references out of range") << u"&#0;&#xD800;&#x110000;&#99999999999999999999;&#x41"_s << u"\ufffd\ufffd\ufffd\ufffd&#x41"_s
                                                 << u"\ufffd\ufffd\ufffd\ufffd&#x41|"_s << u"-/-"_s << u"\ufffd\ufffd\ufffd\ufffd&amp;#x41"_s;
        // The tags are dropped and the content is kept. The closing </x> must not end the bold
        // element around it, or "c" would turn plain.
        QTest::newRow("unknown element") << u"<b>a<x>b</x>c</b>d"_s << u"abcd"_s << u"abc{b}|d|"_s << u"-/-"_s << u"<b>abc</b>d"_s;
        QTest::newRow("nested unknown elements") << u"<b><x><x>a</x></x></b>b"_s << u"ab"_s << u"a{b}|b|"_s << u"-/-"_s << u"<b>a</b>b"_s;
        // Neither <x/> nor <img> waits for a closing tag. If one did, </b> would be matched
        // against the wrong element and "d" could stay bold.
        QTest::newRow("self-closing unknown and void")
            << u"<b>a<x/>b<img src=\"p.png\">c</b>d"_s << u"abcd"_s << u"abc{b}|d|"_s << u"-/-"_s << u"<b>abc</b>d"_s;
        QTest::newRow("stray closing tag") << u"</b>a<b>b"_s << u"ab"_s << u"a|b{b}|"_s << u"-/-"_s << u"a<b>b</b>"_s;
        // The sign starts no tag and is dropped, after which the blanks on both sides collapse
        // into one.
        QTest::newRow("lone less-than") << u"a < b"_s << u"a b"_s << u"a b|"_s << u"-/-"_s << u"a b"_s;
        QTest::newRow("comments, style, script") << u"a<!-- x -->b<STYLE type=\"x\">p{}</Style>c<script>alert(1)</script>d"_s << u"abcd"_s << u"abcd|"_s
                                                 << u"-/-"_s << u"abcd"_s;
        // Without "-->" there is no comment to skip: only the "<" goes, and the rest is read as
        // usual, bold included, so nothing after it is lost.
        QTest::newRow("unclosed comment") << u"a<!-- b <b>c"_s << u"a!-- b c"_s << u"a!-- b |c{b}|"_s << u"-/-"_s << u"a!-- b <b>c</b>"_s;
        QTest::newRow("unclosed style") << u"a<style>b"_s << u"ab"_s << u"ab|"_s << u"-/-"_s << u"ab"_s;
        QTest::newRow("indented list") << u"<ul>\n  <li>a</li>\n  <li>b</li>\n</ul>\n"_s << u"\u2022 a\n\u2022 b"_s << u"\u2022 a\n\u2022 b|"_s
                                       << u"-/ul -/ul"_s << u"<ul><li>a</li><li>b</li></ul>"_s;
        QTest::newRow("hostile colour") << u"<span style=\"color: #&quot;&gt;&lt;img\">x</span><font color='#\"><img'>y</font>"_s << u"xy"_s << u"xy|"_s
                                        << u"-/-"_s << u"xy"_s;
        QTest::newRow("hostile align") << u"<p align='x\" onclick=\"y'>a</p>"_s << u"a"_s << u"a|"_s << u"-/-"_s << u"a"_s;
        // The model holds the decoded target, and the writer encodes it again.
        QTest::newRow("link with quote and ampersand") << u"<a href=\"ex.be/p?a=1&amp;b=&quot;2\">a</a>"_s << u"a"_s << u"a{l=ex.be/p?a=1&b=\"2}|"_s << u"-/-"_s
                                                       << u"<a href=\"ex.be/p?a=1&amp;b=&quot;2\">a</a>"_s;
        // An <a> without href still counts as an element: its content has no link, and its closing
        // tag does not close the outer one.
        QTest::newRow("inner link without target clears the outer")
            << u"<a href=\"https://a.be\">a<a>b</a></a>"_s << u"ab"_s << u"a{l=https://a.be}|b|"_s << u"-/-"_s << u"<a href=\"https://a.be\">a</a>b"_s;
    }
    void readWrite()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(QString, runs);
        QFETCH(QString, paragraphs);
        QFETCH(QString, written);
        const ZvParsedRichText parsed = zvParseRichHtml(html);
        QCOMPARE(parsed.text, text);
        QCOMPARE(describeRuns(parsed.text, parsed.runs), runs);
        QCOMPARE(describeParagraphs(parsed.paragraphs), paragraphs);
        const QString out = zvRichTextToHtml(parsed.text, parsed.runs, parsed.paragraphs);
        // The "=" shorthand stands for the input itself, for rows that are already in the writer's
        // form.
        QCOMPARE(out, written == u"=" ? html : written);

        // The writer's form reads back into the same model (a left alignment comes back as none),
        // and writes again the same.
        const ZvParsedRichText again = zvParseRichHtml(out);
        QCOMPARE(again.text, parsed.text);
        QCOMPARE(describeRuns(again.text, again.runs), describeRuns(parsed.text, parsed.runs));
        QCOMPARE(describeParagraphs(again.paragraphs), describeParagraphs(withoutLeft(parsed.paragraphs)));
        // The right side is written anew instead of reusing out, because the two differ for a left
        // alignment: out is "<div>a</div>", while the second writing gives "a".
        QCOMPARE(zvRichTextToHtml(again.text, again.runs, again.paragraphs), zvRichTextToHtml(parsed.text, parsed.runs, withoutLeft(parsed.paragraphs)));
    }

    void schemes_data()
    {
        QTest::addColumn<QString>("href");
        // Whether the link survives. The text inside the element is kept in both cases.
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << u"https://ex.be/a"_s << true;
        QTest::newRow("http upper case") << u"HTTP://ex.be"_s << true;
        QTest::newRow("mailto") << u"mailto:a@ex.be"_s << true;
        QTest::newRow("tel") << u"tel:+3221234567"_s << true;
        QTest::newRow("relative path") << u"/factures/12"_s << true;
        // The colon comes after the "#", so it does not end a scheme and the target counts as
        // relative.
        QTest::newRow("relative file") << u"page.html#a:b"_s << true;
        QTest::newRow("bare host") << u"www.ex.be"_s << true;
        QTest::newRow("scheme-relative") << u"//ex.be/x"_s << true;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("mixed case") << u"JaVaScRiPt:alert(1)"_s << false;
        QTest::newRow("blanks around") << u"  javascript:alert(1)"_s << false;
        QTest::newRow("tab inside") << u"java\tscript:alert(1)"_s << false;
        // From here on some rows hide characters behind references, so the scheme has to be judged
        // on the decoded value and not on the source text.
        QTest::newRow("entity-encoded") << u"&#106;avascript:alert(1)"_s << false;
        QTest::newRow("encoded newline inside") << u"java&#x0A;script:alert(1)"_s << false;
        QTest::newRow("control character") << u"\u0001javascript:alert(1)"_s << false;
        QTest::newRow("data") << u"data:text/html;base64,PHNjcmlwdD4="_s << false;
        QTest::newRow("vbscript") << u"vbscript:msgbox(1)"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("encoded colon") << u"javascript&#58;alert(1)"_s << false;
    }
    void schemes()
    {
        QFETCH(QString, href);
        QFETCH(bool, kept);
        QString quoted = href;
        // Keeps a quote in href from ending the attribute early. Other references are left for the
        // reader to decode.
        quoted.replace(u'"', u"&quot;"_s);
        const ZvParsedRichText parsed = zvParseRichHtml(u"<a href=\""_s + quoted + u"\">x</a>"_s);
        QCOMPARE(parsed.text, u"x"_s);
        // value(0) falls back to a plain style when there are no runs, so a missing run shows up
        // as a missing link instead of an index out of range.
        QCOMPARE(parsed.runs.value(0).link().has_value(), kept);
        if (kept)
            QCOMPARE(*parsed.runs.value(0).link(), zvDecodeRichEntities(href));
        // The writer never writes a refused target, whoever set it.
        const QString written = zvRichTextToHtml(u"x"_s, { ZvRunStyle().withLink(zvDecodeRichEntities(href)) }, {});
        QCOMPARE(written.startsWith(u"<a "), kept);
    }

    void writerEscapesEveryAttribute()
    {
        // The link starts with "/" so that it counts as a relative target. A refused one would not
        // be written, and its escaping could not be seen.
        const ZvRunStyle hostile = ZvRunStyle().withColor(u"#\"><img src=x onerror=y>"_s).withFontFamily(u"A\"><b"_s).withLink(u"/x\"><b>"_s);
        // The style is given three times because the writer expects one per character, and "<x>"
        // has three.
        QCOMPARE(zvRichTextToHtml(u"<x>"_s, { hostile, hostile, hostile }, {}),
            u"<a href=\"/x&quot;&gt;&lt;b&gt;\"><font color=\"#&quot;&gt;&lt;img src=x onerror=y&gt;\" face=\"A&quot;&gt;&lt;b\">&lt;x&gt;</font></a>"_s);
        // Read back, the colour is no colour and nothing is markup.
        const ZvParsedRichText parsed = zvParseRichHtml(zvRichTextToHtml(u"<x>"_s, { hostile, hostile, hostile }, {}));
        QCOMPARE(parsed.text, u"<x>"_s);
        QVERIFY(!parsed.runs[0].color());
        // The quote inside the family name is lost on reading, while the other characters come
        // back decoded.
        QCOMPARE(*parsed.runs[0].fontFamily(), u"A><b"_s);
    }

    void writerForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<ZvRunStyle>>("runs");
        QTest::addColumn<QList<ZvParagraphStyle>>("paragraphs");
        QTest::addColumn<QString>("html");
        const ZvRunStyle b = ZvRunStyle().withBold(true);
        const ZvParagraphStyle ul { QString(), u"ul"_s };
        const ZvParagraphStyle ol { QString(), u"ol"_s };
        // Three characters take three styles, and the one line break makes two paragraphs. A text
        // of nothing but blanks and breaks is written as an empty string.
        QTest::newRow("blank text") << u" \n "_s << QList<ZvRunStyle>(3) << QList<ZvParagraphStyle> { {}, {} } << u""_s;
        // The second of two adjacent spaces is written as &nbsp;, since HTML would otherwise show
        // them as one.
        QTest::newRow("two spaces") << u"a  b"_s << QList<ZvRunStyle>(4) << QList<ZvParagraphStyle> {} << u"a &nbsp;b"_s;
        // One style for two characters cannot be matched up, so all styles are dropped, including
        // the bold that was given.
        QTest::newRow("wrong run count writes plain") << u"ab"_s << QList<ZvRunStyle> { b } << QList<ZvParagraphStyle> {} << u"ab"_s;
        QTest::newRow("missing paragraph styles are plain")
            << u"a\nb"_s << QList<ZvRunStyle>(3) << QList<ZvParagraphStyle> { ul } << u"<ul><li>a</li></ul><div>b</div>"_s;
        QTest::newRow("marker runs skipped") << u"\u2022 a"_s << QList<ZvRunStyle> { b, b, b } << QList<ZvParagraphStyle> { ul }
                                             << u"<ul><li><b>a</b></li></ul>"_s;
        QTest::newRow("marker only") << u"1. "_s << QList<ZvRunStyle>(3) << QList<ZvParagraphStyle> { ol } << u"<ol><li><br></li></ol>"_s;
        // Nothing is cut from a list line that lacks a marker, so its first characters survive.
        QTest::newRow("list line without marker") << u"x"_s << QList<ZvRunStyle>(1) << QList<ZvParagraphStyle> { ol } << u"<ol><li>x</li></ol>"_s;
        QTest::newRow("empty line between") << u"a\n\nb"_s << QList<ZvRunStyle>(4) << QList<ZvParagraphStyle>(3)
                                            << u"<div>a</div><div><br></div><div>b</div>"_s;
    }
    void writerForms()
    {
        QFETCH(QString, text);
        QFETCH(QList<ZvRunStyle>, runs);
        QFETCH(QList<ZvParagraphStyle>, paragraphs);
        QFETCH(QString, html);
        QCOMPARE(zvRichTextToHtml(text, runs, paragraphs), html);
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("lists lose their markers") << u"<ul><li>a</li></ul><ol><li>b</li><li>c</li></ol>"_s << u"a\nb\nc"_s;
        // Only the ends of the whole text are trimmed, so the blank before the line break stays.
        QTest::newRow("formatting dropped, trimmed") << u"<div> <b>Prix</b> &amp; co </div><div>x</div>"_s << u"Prix & co \nx"_s;
        // Markers are recognised by their text alone: these lines are in no list, yet "1. " and
        // the bullet are removed.
        QTest::newRow("any line's leading marker goes") << u"<div>1. a</div><div>\u2022 b</div>"_s << u"a\nb"_s;
    }
    void plainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, plain);
        QCOMPARE(zvHtmlToPlainText(html), plain);
    }

    void styleValues()
    {
        const ZvRunStyle a = ZvRunStyle().withBold(true).withColor(u"#000000"_s);
        const ZvRunStyle b = ZvRunStyle().withColor(u"#000000"_s).withBold(true);
        // The order in which properties were set must not matter, and equal styles need equal
        // hashes to work as keys in a hash.
        QCOMPARE(a, b);
        QCOMPARE(qHash(a, 0), qHash(b, 0));
        QVERIFY(a != ZvRunStyle());
        QVERIFY(ZvRunStyle().isPlain());
        // Taking back each property leads to a plain style again. The with functions return a new
        // value, so a itself stays bold and black.
        QVERIFY(a.withBold(false).withColor(std::nullopt).isPlain());
        // An empty link is a link; none is none.
        QVERIFY(ZvRunStyle().withLink(QString()) != ZvRunStyle());
    }
};

ORVANTIS_TEST_MAIN_CORE(TestUiRichTextHtml)
#include "tst_ui_rich_text_html.moc"
