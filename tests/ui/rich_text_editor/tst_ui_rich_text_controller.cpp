/*
 * Drives the rich text controller without a window and compares its whole state after each script
 * of edits. The controller keeps the text, one run style per UTF-16 unit, one paragraph style per
 * line, and a selection; list markers such as "1. " are part of the text. Most cases are rows of
 * edits_data: HTML goes into the constructor, runScript replays the steps, and the result is
 * compared as strings built by the describe functions. A few separate tests cover blank input, the
 * current style at the caret, and the signals.
 */
#include "rich_text_describe.h"
#include "test_env.h"
#include "ui/components/rich_text_editor/zv_rich_text_controller.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace rich_text_test;

namespace {

/**
 * Runs a script of edits on a controller, the way the field reports them: "sel A B", "type S",
 * "enter", "bs" (backspace), "del", "bold", "italic", "underline", "strike", "ul", "ol",
 * "align X" ("-" for none), "size N", "font F", "color C", "link L" ("-" for none), "clear",
 * "wrong runs" (one run too few), "value T" (the field's whole text becomes T, as an undo makes it,
 * the caret at its end); separated by ";".
 */
void runScript(ZvRichTextController& c, const QString& script)
{
    // An edit is reported as the complete new text with the caret just behind the inserted part,
    // and the controller works out what changed. It may then add or renumber markers and move the
    // caret: a break at 4 in "1. a\n2. b" reports caret 5, and the new "2. " moves it to 8.
    const auto replace = [&c](int from, int to, const QString& with) {
        QString text = c.text();
        text.replace(from, to - from, with);
        const int cursor = from + int(with.size());
        c.setValue(text, cursor, cursor);
    };
    // An empty script runs no step, so such a row checks the state left by the constructor. Steps
    // are trimmed, so an argument cannot end in a space, and it cannot contain a semicolon.
    for (const QString& raw : script.split(u';', Qt::SkipEmptyParts)) {
        const QString op = raw.trimmed();
        const QString word = op.section(u' ', 0, 0);
        const QString arg = op.section(u' ', 1);
        // The selection is -1,-1 in an empty controller, so both ends are clamped to 0 before they
        // serve as text positions. They are read again for each step because the step before may
        // have moved them.
        const int start = std::max(0, c.selectionStart());
        const int end = std::max(0, c.selectionEnd());
        if (word == u"sel") {
            c.setSelection(arg.section(u' ', 0, 0).toInt(), arg.section(u' ', 1, 1).toInt());
        } else if (word == u"type") {
            replace(start, end, arg);
        } else if (word == u"enter") {
            replace(start, end, u"\n"_s);
        } else if (word == u"bs") {
            // A selection is deleted as a whole; a bare caret removes the unit before it, and at
            // offset 0 nothing is reported.
            if (start != end)
                replace(start, end, {});
            else if (start > 0)
                replace(start - 1, start, {});
        } else if (word == u"del") {
            // At the end of the text the range is clamped to nothing, and setValue is still called
            // with the text unchanged.
            replace(start, start == end ? std::min<int>(start + 1, int(c.text().size())) : end, {});
        } else if (word == u"bold") {
            c.toggle(ZvRichTextController::Bold);
        } else if (word == u"italic") {
            c.toggle(ZvRichTextController::Italic);
        } else if (word == u"underline") {
            c.toggle(ZvRichTextController::Underline);
        } else if (word == u"strike") {
            c.toggle(ZvRichTextController::Strike);
        } else if (word == u"ul" || word == u"ol") {
            c.toggleList(word);
        } else if (word == u"align") {
            c.setAlign(arg == u"-" ? QString() : arg);
        } else if (word == u"size") {
            c.setFontSize(arg.toInt());
        } else if (word == u"font") {
            c.setFontFamily(arg);
        } else if (word == u"color") {
            c.setColor(arg);
        } else if (word == u"link") {
            c.setLink(arg == u"-" ? QString() : arg);
        } else if (word == u"clear") {
            c.clearFormatting();
        } else if (word == u"value") {
            c.setValue(arg, int(arg.size()), int(arg.size()));
        } else if (word == u"wrong") {
            // Dropping the first run leaves one fewer than there are text units, which breaks the
            // one-run-per-unit rule on purpose.
            c.setRuns(c.runs().mid(1));
        } else {
            // QFAIL records the failure and returns from this helper alone; edits() still goes on
            // to its comparisons.
            QFAIL(qPrintable(u"unknown step "_s + op));
        }
    }
}

} // namespace

/** The editing controller: a table of edits and commands, each checked on the text, the runs, the lines and the selection. */
class TestUiRichTextController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Offsets in the scripts and the selection column count UTF-16 units and include markers: "1.
    // " takes three, a bullet and its space two. In the runs column a stretch ends with "|" and
    // has braces only if it is styled, so "a|b{b}|" is a plain a and a bold b. The selection is
    // base then extent, which may run backwards.
    void edits_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("runs");
        QTest::addColumn<QString>("paragraphs");
        QTest::addColumn<QString>("selection");

        // Even an empty text has one paragraph, while it has no runs and no selection yet.
        QTest::newRow("empty") << u""_s << u""_s << u""_s << u""_s << u"-/-"_s << u"-1,-1"_s;
        QTest::newRow("numbered items from HTML, cursor at the end")
            << u"<ol><li>a</li><li>b</li></ol>"_s << u""_s << u"1. a\n2. b"_s << u"1. a\n2. b|"_s << u"-/ol -/ol"_s << u"9,9"_s;
        QTest::newRow("markers the reader left out are added")
            << u"<ul><li>a<br>b</li></ul>"_s << u""_s << u"\u2022 a\n\u2022 b"_s << u"\u2022 a\n\u2022 b|"_s << u"-/ul -/ul"_s << u"7,7"_s;
        QTest::newRow("a bullet line restarts the numbering")
            << u"<ol><li>a</li></ol><ul><li>b</li></ul><ol><li>c</li><li>d</li></ol><div>e</div><ol><li>f</li></ol>"_s << u""_s
            << u"1. a\n\u2022 b\n1. c\n2. d\ne\n1. f"_s << u"1. a\n\u2022 b\n1. c\n2. d\ne\n1. f|"_s << u"-/ol -/ul -/ol -/ol -/- -/ol"_s << u"25,25"_s;
        QTest::newRow("line break in a numbered list")
            << u"<ol><li>a</li><li>b</li></ol>"_s << u"sel 4 4; enter"_s << u"1. a\n2. \n3. b"_s << u"1. a\n2. \n3. b|"_s << u"-/ol -/ol -/ol"_s << u"8,8"_s;
        // The break and the marker that follows it take the bold of the letter before them, while
        // the first marker stays plain. So the runs show one bold stretch from "a" to the end.
        QTest::newRow("line break at the end of a bullet item")
            << u"<ul><li><b>a</b></li></ul>"_s << u"enter"_s << u"\u2022 a\n\u2022 "_s << u"\u2022 |a\n\u2022 {b}|"_s << u"-/ul -/ul"_s << u"6,6"_s;
        // A break in an empty item adds another item; it does not end the list.
        QTest::newRow("line break in an empty bullet item") << u"<ul><li>a</li></ul>"_s << u"enter; enter"_s << u"\u2022 a\n\u2022 \n\u2022 "_s
                                                            << u"\u2022 a\n\u2022 \n\u2022 |"_s << u"-/ul -/ul -/ul"_s << u"9,9"_s;
        QTest::newRow("deleting item 2 of 3 renumbers")
            << u"<ol><li>a</li><li>b</li><li>c</li></ol>"_s << u"sel 4 9; bs"_s << u"1. a\n2. c"_s << u"1. a\n2. c|"_s << u"-/ol -/ol"_s << u"4,4"_s;
        // Deleting the space breaks the marker, so the line leaves the list and what remains of
        // the marker becomes ordinary text.
        QTest::newRow("backspace into the bullet marker")
            << u"<ul><li>a</li></ul>"_s << u"sel 2 2; bs"_s << u"\u2022a"_s << u"\u2022a|"_s << u"-/-"_s << u"1,1"_s;
        // The broken "2.b" no longer counts as an item, so it splits the list and the line after
        // it starts again at 1.
        QTest::newRow("backspace into a number marker, the rest renumbered") << u"<ol><li>a</li><li>b</li><li>c</li></ol>"_s << u"sel 8 8; bs"_s
                                                                             << u"1. a\n2.b\n1. c"_s << u"1. a\n2.b\n1. c|"_s << u"-/ol -/- -/ol"_s << u"7,7"_s;
        // Here the line stays in the list, unlike after a broken marker: a fresh bullet goes in
        // front and the old one becomes text. The caret moves from 1, behind the x, to 3.
        QTest::newRow("typing before the marker") << u"<ul><li>a</li></ul>"_s << u"sel 0 0; type x"_s << u"\u2022 x\u2022 a"_s << u"\u2022 x\u2022 a|"_s
                                                  << u"-/ul"_s << u"3,3"_s;
        QTest::newRow("typing over a selected marker")
            << u"<ul><li>a</li></ul>"_s << u"sel 0 2; type y"_s << u"\u2022 ya"_s << u"\u2022 ya|"_s << u"-/ul"_s << u"3,3"_s;
        QTest::newRow("bold on a bold selection") << u"<b>abc</b>"_s << u"sel 0 3; bold"_s << u"abc"_s << u"abc|"_s << u"-/-"_s << u"0,3"_s;
        // Toggling removes a style only when the whole selection has it; a mixed selection gets it
        // throughout. The selection is made backwards, and 3,0 must come back in that direction.
        QTest::newRow("bold on a partly bold selection") << u"a<b>b</b>c"_s << u"sel 3 0; bold"_s << u"abc"_s << u"abc{b}|"_s << u"-/-"_s << u"3,0"_s;
        QTest::newRow("italic on part of a bold word")
            << u"<b>abcd</b>"_s << u"sel 1 3; italic"_s << u"abcd"_s << u"a{b}|bc{b,i}|d{b}|"_s << u"-/-"_s << u"1,3"_s;
        // With no selection the toggle is held as a pending style, which the first typed letter
        // uses. The second letter is bold because it follows a bold one.
        QTest::newRow("bold at a caret, then typing") << u"abc"_s << u"sel 1 1; bold; type x; type y"_s << u"axybc"_s << u"a|xy{b}|bc|"_s << u"-/-"_s
                                                      << u"3,3"_s;
        // Returning to the same offset does not bring the pending style back; moving away has
        // already dropped it.
        QTest::newRow("pending bold lost when the caret moves")
            << u"abc"_s << u"sel 1 1; bold; sel 3 3; sel 1 1; type x"_s << u"axbc"_s << u"axbc|"_s << u"-/-"_s << u"2,2"_s;
        QTest::newRow("pending bold lost by a deletion") << u"abc"_s << u"sel 1 1; bold; del; type x"_s << u"axc"_s << u"axc|"_s << u"-/-"_s << u"2,2"_s;
        // A typed letter follows the style of the one before it. At offset 0 there is none, so the
        // bold on the right is not picked up.
        QTest::newRow("typing at offset 0 is plain") << u"<b>ab</b>"_s << u"sel 0 0; type x"_s << u"xab"_s << u"x|ab{b}|"_s << u"-/-"_s << u"1,1"_s;
        QTest::newRow("typing after a bold letter is bold") << u"<b>ab</b>c"_s << u"sel 2 2; type x"_s << u"abxc"_s << u"abx{b}|c|"_s << u"-/-"_s << u"3,3"_s;
        // A link is extended only when the text on both sides of the caret belongs to it. In the
        // three rows after this one the typed letter keeps other styles such as bold but gets no
        // link, even between two adjacent links.
        QTest::newRow("typing inside a link joins it")
            << u"<a href=\"/l\">ab</a>"_s << u"sel 1 1; type x"_s << u"axb"_s << u"axb{l=/l}|"_s << u"-/-"_s << u"2,2"_s;
        QTest::newRow("typing after a link") << u"<a href=\"/l\">ab</a>c"_s << u"sel 2 2; type x"_s << u"abxc"_s << u"ab{l=/l}|xc|"_s << u"-/-"_s << u"3,3"_s;
        QTest::newRow("typing at the end after a link")
            << u"<b><a href=\"/l\">ab</a></b>"_s << u"type x"_s << u"abx"_s << u"ab{b,l=/l}|x{b}|"_s << u"-/-"_s << u"3,3"_s;
        QTest::newRow("typing between two links") << u"<a href=\"/l\">a</a><a href=\"/m\">b</a>"_s << u"sel 1 1; type x"_s << u"axb"_s
                                                  << u"a{l=/l}|x|b{l=/m}|"_s << u"-/-"_s << u"2,2"_s;
        // The first line of the selection decides the direction. It is a bullet here, so bullets
        // go from all the touched lines; in the next row it is plain, so all of them become
        // bullets.
        QTest::newRow("bullets off over a bullet and plain lines")
            << u"<ul><li>a</li></ul><div>b</div><div>c</div>"_s << u"sel 0 7; ul"_s << u"a\nb\nc"_s << u"a\nb\nc|"_s << u"-/- -/- -/-"_s << u"0,5"_s;
        QTest::newRow("bullets on from a plain first line")
            << u"<div>a</div><ul><li>b</li></ul><div>c</div>"_s << u"sel 0 7; ul"_s << u"\u2022 a\n\u2022 b\n\u2022 c"_s << u"\u2022 a\n\u2022 b\n\u2022 c|"_s
            << u"-/ul -/ul -/ul"_s << u"2,11"_s;
        // The base at 0 ends up at 3, behind the new marker, and the extent moves from 7 to 9
        // because each marker grew by one unit.
        QTest::newRow("bullets switched to numbers replace the marker")
            << u"<ul><li>a</li><li>b</li></ul>"_s << u"sel 0 7; ol"_s << u"1. a\n2. b"_s << u"1. a\n2. b|"_s << u"-/ol -/ol"_s << u"3,9"_s;
        QTest::newRow("numbers switched to bullets replace the marker")
            << u"<ol><li>a</li><li>b</li></ol>"_s << u"sel 9 9; ul"_s << u"1. a\n\u2022 b"_s << u"1. a\n\u2022 b|"_s << u"-/ol -/ul"_s << u"8,8"_s;
        // The caret is in the bullet line alone, yet "12. " also goes from the plain line above.
        // Four units before the caret disappear and 6 becomes 2.
        QTest::newRow("a list off strips the markers of plain lines")
            << u"<div>12. x</div><ul><li>a</li></ul>"_s << u"sel 6 6; ul"_s << u"x\na"_s << u"x\na|"_s << u"-/- -/-"_s << u"2,2"_s;
        QTest::newRow("a numbered line off renumbers the rest")
            << u"<ol><li>a</li><li>b</li><li>c</li></ol>"_s << u"sel 5 5; ol"_s << u"1. a\nb\n1. c"_s << u"1. a\nb\n1. c|"_s << u"-/ol -/- -/ol"_s << u"5,5"_s;
        // At a bare caret the command reaches the whole text: the first line loses its bullet and
        // bold, although the caret is at the end of the second.
        QTest::newRow("clear formatting at a caret") << u"<ul><li><b>a</b></li></ul><div style=\"text-align: center;\"><i>b</i></div>"_s << u"clear"_s
                                                     << u"a\nb"_s << u"a\nb|"_s << u"-/- -/-"_s << u"3,3"_s;
        // With a selection, only the selected letter loses its character style, so b and cd stay
        // bold. Line styles are not limited that way: the second line loses its alignment too.
        QTest::newRow("clear formatting on a selection") << u"<b>ab</b><div style=\"text-align:right\"><b>cd</b></div>"_s << u"sel 0 1; clear"_s << u"ab\ncd"_s
                                                         << u"a|b{b}|\n|cd{b}|"_s << u"-/- -/-"_s << u"0,1"_s;
        QTest::newRow("clear then typing is plain") << u"<b>ab</b>"_s << u"clear; type x"_s << u"abx"_s << u"abx|"_s << u"-/-"_s << u"3,3"_s;
        // When the run count does not fit the text, all the styles are given up. That is why b is
        // plain here although only a was touched afterwards.
        QTest::newRow("a wrong run count starts from plain")
            << u"<b>ab</b>"_s << u"wrong; sel 0 1; italic"_s << u"ab"_s << u"a{i}|b|"_s << u"-/-"_s << u"0,1"_s;
        QTest::newRow("a wrong run count and typing") << u"<b>ab</b>"_s << u"wrong; type x"_s << u"abx"_s << u"abx|"_s << u"-/-"_s << u"3,3"_s;
        // The colour is given in capitals and expected in lower case, so it is normalised when
        // stored.
        QTest::newRow("size, family, colour and link") << u"abcd"_s << u"sel 1 3; size 5; font Inter; color #EF4444; link https://x.be"_s << u"abcd"_s
                                                       << u"a|bc{c=#ef4444,f=Inter,z=5,l=https://x.be}|d|"_s << u"-/-"_s << u"1,3"_s;
        QTest::newRow("commands at a caret style the typing")
            << u"ab"_s << u"sel 1 1; size 2; color #10b981; type x"_s << u"axb"_s << u"a|x{c=#10b981,z=2}|b|"_s << u"-/-"_s << u"2,2"_s;
        // The double space leaves one in front of the second address, so the refusal has to hold
        // despite a leading space and capital letters.
        QTest::newRow("a refused link changes nothing")
            << u"abc"_s << u"sel 0 3; link javascript:alert(1); link  JAVASCRIPT:x"_s << u"abc"_s << u"abc|"_s << u"-/-"_s << u"0,3"_s;
        QTest::newRow("a bare host name is kept as typed")
            << u"abc"_s << u"sel 0 1; link www.ex.be"_s << u"abc"_s << u"a{l=www.ex.be}|bc|"_s << u"-/-"_s << u"0,1"_s;
        QTest::newRow("link removed") << u"<a href=\"/l\">ab</a>"_s << u"sel 0 2; link -"_s << u"ab"_s << u"ab|"_s << u"-/-"_s << u"0,2"_s;
        // Offset 3 is the end of line b, so the selection touches two lines and c keeps its own
        // alignment.
        QTest::newRow("alignment of the touched lines") << u"<div>a</div><div>b</div><div>c</div>"_s << u"sel 0 3; align center"_s << u"a\nb\nc"_s
                                                        << u"a\nb\nc|"_s << u"center/- center/- -/-"_s << u"0,3"_s;
        QTest::newRow("a line break keeps the alignment")
            << u"<div style=\"text-align: right;\">ab</div>"_s << u"sel 1 1; enter"_s << u"a\nb"_s << u"a\nb|"_s << u"right/- right/-"_s << u"2,2"_s;
        QTest::newRow("joined lines keep the first one's style")
            << u"<div>a</div><div style=\"text-align: center;\">b</div>"_s << u"sel 2 2; bs"_s << u"ab"_s << u"ab|"_s << u"-/-"_s << u"1,1"_s;
        // The pasted text brings no marker for its second line. The controller adds one, which
        // moves the caret from 6 to 8.
        QTest::newRow("pasted lines in a list become items")
            << u"<ul><li>a</li></ul>"_s << u"type x\ny"_s << u"\u2022 ax\n\u2022 y"_s << u"\u2022 ax\n\u2022 y|"_s << u"-/ul -/ul"_s << u"8,8"_s;

        // Renumbering: the markers that change length move the runs after them.
        const auto items = [](int count) -> QString {
            // Each item changes from plain to bold between its two letters, so runs that slip by
            // even one unit against the text show up in the comparison.
            QString html;
            for (int i = 0; i < count; ++i)
                html += u"<li>a<b>b</b></li>"_s;
            return u"<ol>"_s + html + u"</ol>"_s;
        };
        const auto lines = [](int from, int to, const QString& line) -> QString {
            QStringList out;
            for (int i = from; i <= to; ++i)
                out << line.arg(i);
            return out.join(u'\n');
        };
        // Items 9 and 10 become 10 and 11, so their markers grow from three units to four. The
        // styles behind them must move by that extra unit as well as by the new line.
        QTest::newRow("line break above item 9 of 10: items 9 and 10 grow a digit")
            << items(10) << u"sel 5 5; enter"_s << QString(u"1. ab\n2. \n"_s + lines(3, 11, u"%1. ab"_s))
            << QString(u"1. a|b{b}|\n2. \n"_s + lines(3, 11, u"%1. a|b{b}|"_s)) << QStringList(11, u"-/ol"_s).join(u' ') << u"9,9"_s;
        // The range from 5 to 9 is the break and the empty item's "2. ", so removing it restores
        // the ten items and shortens two markers again.
        QTest::newRow("the empty item deleted again: items 10 and 11 lose a digit")
            << items(10) << u"sel 5 5; enter; sel 5 9; bs"_s << lines(1, 10, u"%1. ab"_s) << lines(1, 10, u"%1. a|b{b}|"_s)
            << QStringList(10, u"-/ol"_s).join(u' ') << u"5,5"_s;
        // An undo brings the old numbers back with the old text: only the line break is undone.
        QTest::newRow("undone line break keeps the styles of the items after it")
            << u"<ol><li>a<b>b</b></li><li>c<b>d</b></li><li>e<b>f</b></li></ol>"_s << u"sel 5 5; enter; value 1. ab\n2. cd\n3. ef"_s
            << u"1. ab\n2. cd\n3. ef"_s << u"1. a|b{b}|\n2. c|d{b}|\n3. e|f{b}|"_s << u"-/ol -/ol -/ol"_s << u"17,17"_s;
        // The text arrives with its numbers already changed, so it differs from the old one in
        // more than one place. The bold d moves from offset 10 to 14 and must keep its style.
        QTest::newRow("redone line break keeps them too") << u"<ol><li>a<b>b</b></li><li>c<b>d</b></li></ol>"_s << u"value 1. ab\n2. \n3. cd"_s
                                                          << u"1. ab\n2. \n3. cd"_s << u"1. a|b{b}|\n2. \n3. c|d{b}|"_s << u"-/ol -/ol -/ol"_s << u"15,15"_s;
        // Many markers at once (a list made of many lines) are written in one pass.
        QTest::newRow("twenty lines made a numbered list") << QStringList(20, u"x"_s).join(u"<br>"_s) << u"sel 0 39; ol"_s << lines(1, 20, u"%1. x"_s)
                                                           << QString(lines(1, 20, u"%1. x"_s) + u"|"_s) << QStringList(20, u"-/ol"_s).join(u' ') << u"3,110"_s;
    }
    void edits()
    {
        QFETCH(QString, html);
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(QString, runs);
        QFETCH(QString, paragraphs);
        QFETCH(QString, selection);
        // Given non-empty HTML, the constructor leaves the caret at the end of the text, where
        // scripts without a "sel" step begin.
        ZvRichTextController c(html);
        runScript(c, script);
        QCOMPARE(c.text(), text);
        // If the counts of runs and text units differ, describeRuns returns a message with both
        // numbers, so this comparison also checks the one-run-per-unit rule.
        QCOMPARE(describeRuns(c.text(), c.runs()), runs);
        QCOMPARE(describeParagraphs(c.paragraphs()), paragraphs);
        QCOMPARE(u"%1,%2"_s.arg(c.selectionBase()).arg(c.selectionExtent()), selection);
    }

    void fromBlanks()
    {
        // A null string and one of spaces only must both give the empty state: no runs, but still
        // one paragraph, and no HTML when written back.
        for (const QString& html : { QString(), u"   "_s }) {
            ZvRichTextController c(html);
            QCOMPARE(c.text(), QString());
            QVERIFY(c.runs().isEmpty());
            QCOMPARE(c.paragraphs().size(), 1);
            QVERIFY(c.isEmpty());
            QCOMPARE(c.html(), QString());
        }
    }

    void currentStyles()
    {
        ZvRichTextController c(u"<a href=\"/l\"><b>a</b></a>b"_s);
        c.setSelection(0, 0);
        // At the very start: the first character's style without its link.
        QVERIFY(c.currentStyle().bold());
        QVERIFY(!c.currentStyle().link());
        // Behind the linked letter the link is still reported as current, whether or not a letter
        // typed here would join it.
        c.setSelection(1, 1);
        QCOMPARE(c.currentLink(), u"/l"_s);
        // A selection reads its first character.
        c.setSelection(2, 1);
        QVERIFY(!c.currentBold());
        c.toggle(ZvRichTextController::Bold);
        QVERIFY(c.currentBold());
        // A pending style shows at once and changes no text.
        c.setSelection(2, 2);
        // The caret is collapsed, so the toggle only sets a pending style; the text must stay the
        // same until something is typed.
        c.toggle(ZvRichTextController::Italic);
        QVERIFY(c.currentItalic());
        QCOMPARE(c.text(), u"ab"_s);
        // New HTML drops it.
        c.setHtml(u"x"_s);
        QVERIFY(!c.pendingStyle());
        QVERIFY(!c.currentItalic());
    }

    void notifications()
    {
        ZvRichTextController c(u"ab"_s);
        QSignalSpy changed(&c, &ZvRichTextController::changed);
        QSignalSpy runs(&c, &ZvRichTextController::runsChanged);
        c.setSelection(0, 2);
        c.toggle(ZvRichTextController::Bold);
        // Selecting and toggling each have to announce a change, and more signals are accepted.
        // The runs signal is stricter: exactly one, with the arguments 0 and 2.
        QVERIFY(changed.count() >= 2);
        QCOMPARE(runs.count(), 1);
        QCOMPARE(runs.first(), (QVariantList { 0, 2 }));
        QCOMPARE(c.html(), u"<b>ab</b>"_s);
        changed.clear();
        // The selection is already 0,2, so setting it again must stay silent. The spy was cleared
        // just before to count this call alone.
        c.setSelection(0, 2);
        QCOMPARE(changed.count(), 0);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestUiRichTextController)
#include "tst_ui_rich_text_controller.moc"
