/*
 * Tests the filling of cells in an existing workbook, from the text helpers up to whole archives.
 * A small workbook is held as named parts; tplTestZip packs it, fillXlsxTemplate runs on the
 * bytes, and readZip with tplTestPart and tplTestRow takes the result apart again. The tests of
 * cellXml, shiftFormula, writeRow and expandBrokenSharedFormulas work on strings without an
 * archive. Refusals are compared by message, which tplTestFormatError takes from the exception.
 * Most comparisons are on exact XML text, so a change in spacing or attribute order of the output
 * fails them.
 */
#include "core/files/spreadsheet_reader.h"
#include "core/files/xlsx_template.h"
#include "test_env.h"

#include <QMap>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The constants below are built from this one. Globals of one source file are initialised in the
// order they are defined, so it has to stay above them.
const QString tplTestDecl = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"_s;
// The calcChain override stands on a line of its own, indented by two spaces, so that the tests
// can tell removing the element from removing the white space around it.
const QString tplTestContentTypes = tplTestDecl
    + u"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
      "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>\n"
      "  <Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>\n"
      "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
      "</Types>"_s;
// rId2 is the link to the calculation chain. It has to go together with the part and its content
// type, or the package would point at a member that is no longer there.
const QString tplTestRels = tplTestDecl
    + u"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
      "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
      "</Relationships>"_s;
// calcPr is present but lacks fullCalcOnLoad, so a fill of this workbook has to add the attribute
// to an existing element rather than create the element.
const QString tplTestWorkbook = tplTestDecl
    + u"<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
      "<sheets><sheet name=\"Feuil1\" sheetId=\"1\" r:id=\"rId1\"/></sheets><calcPr calcId=\"191029\"/></workbook>"_s;
// B2 is the master of a shared formula over B2:D2; row 5 is written self-closing; A7 holds a shared string.
const QString tplTestSheet = tplTestDecl
    + u"<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" s=\"2\" t=\"s\"><v>0</v></c><c r=\"E1\" s=\"3\"/><c r=\"F1\" s=\"4\"><v>9</v></c></row>"
      "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\" s=\"1\"><f t=\"shared\" ref=\"B2:D2\" si=\"0\">A2*$C$1</f><v>4</v></c>"
      "<c r=\"C2\" s=\"1\">\n  <f t=\"shared\" si=\"0\"/><v>8</v></c><c r=\"D2\" s=\"1\"><f t=\"shared\" si=\"0\" /><v>16</v></c></row>"
      "<row r=\"5\" spans=\"1:5\"/>"
      "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>1</v></c><c r=\"C7\"><v>3</v></c></row>"
      "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>"_s;
// Cells refer to these by position: the 0 in A1 is "Titre", the 1 in A7 is "Libellé". Changing
// their order changes what the cells of tplTestSheet say.
const QString tplTestShared = tplTestDecl
    + u"<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\" uniqueCount=\"2\"><si><t>Titre</t></si><si><t>Libellé</t></si></sst>"_s;

// Lists the parts in the order they go into the archive. Without the calculation chain, its
// content type and relationship are cut too, so the package stays consistent and a fill finds
// nothing to remove there.
ZipMembers tplTestParts(bool withCalcChain = true)
{
    ZipMembers parts {
        { u"_rels/.rels"_s, QByteArray("<Relationships/>") },
        { u"xl/workbook.xml"_s, tplTestWorkbook.toUtf8() },
        { u"xl/_rels/workbook.xml.rels"_s, tplTestRels.toUtf8() },
        { u"xl/worksheets/sheet1.xml"_s, tplTestSheet.toUtf8() },
        { u"xl/sharedStrings.xml"_s, tplTestShared.toUtf8() },
        { u"[Content_Types].xml"_s, tplTestContentTypes.toUtf8() }, // not first in the template
        { u"docProps/app.xml"_s, QByteArray("<Properties>\xc3\xa9</Properties>") },
    };
    if (withCalcChain)
        parts.append({ u"xl/calcChain.xml"_s, QByteArray("<calcChain><c r=\"B2\" i=\"1\"/></calcChain>") });
    else {
        // The binding is by reference, so assigning to `bytes` changes the part inside the list; a
        // copy would leave the list as it was.
        for (auto& [name, bytes] : parts) {
            // The pattern takes the line break and indent in front of the override along, and
            // [^>]* cannot run past the end of the tag, so the neighbouring overrides stay.
            if (name == "[Content_Types].xml"_L1)
                bytes = QString(tplTestContentTypes).remove(QRegularExpression(u"\\s*<Override PartName=\"/xl/calcChain.xml\"[^>]*/>"_s)).toUtf8();
            if (name == "xl/_rels/workbook.xml.rels"_L1)
                bytes = QString(tplTestRels).remove(QRegularExpression(u"<Relationship Id=\"rId2\"[^>]*/>"_s)).toUtf8();
        }
    }
    return parts;
}

// Members are added in list order, so [Content_Types].xml goes in after other parts, which gives
// the fill something to reorder.
QByteArray tplTestZip(const ZipMembers& parts)
{
    ZipWriter writer;
    for (const auto& [name, bytes] : parts)
        writer.add(name, bytes);
    return writer.build();
}

// A missing part gives an empty array, the same as a part without content. Two missing parts would
// therefore compare equal, which is why the fill test checks the list of names before it compares
// contents.
QByteArray tplTestPart(const ZipMembers& parts, const QString& name)
{
    for (const auto& [partName, bytes] : parts) {
        if (partName == name)
            return bytes;
    }
    return {};
}

/** The text of row `n` of a sheet (start tag to closing tag), or empty. */
QString tplTestRow(const QString& sheet, int n)
{
    // The quote after the number keeps row 1 from matching row 10, and the lazy .*? stops at the
    // first closing tag. The dot does not match a line break, so the row must be on one line, and
    // it needs its own closing tag: from a self-closing row the match would run on to the next
    // </row>.
    const QRegularExpression row(u"<row r=\"%1\"[^>]*>.*?</row>"_s.arg(n));
    return row.match(sheet).captured(0);
}

// Turns a refusal into a text that QCOMPARE can check. A run that throws nothing gives "(no
// error)", which then shows up in the failed comparison; exceptions of other types pass through to
// the caller.
QString tplTestFormatError(const std::function<void()>& run)
{
    try {
        run();
    } catch (const ZipFormatError& error) {
        return error.message();
    }
    return u"(no error)"_s;
}

} // namespace

/**
 * The template filler writes into an existing workbook without disturbing the rest: cell values as
 * spreadsheet programs read them, styles kept, rows and cells created in order, shared formulas
 * spelled out when their master is overwritten, the calculation chain dropped, a full
 * recalculation asked for, and refusals with their messages.
 */
class TestXlsxTemplate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("expected");
        // The stated return type matters when Qt's string builder is switched on: + then gives an
        // unevaluated expression that refers to temporaries, and converting to QString evaluates
        // it before they are gone.
        const auto text = [](const QString& t) -> QString { return u"<c r=\"E6\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"_s + t + u"</t></is></c>"_s; };
        const auto number = [](const QString& n) -> QString { return u"<c r=\"E6\"><v>"_s + n + u"</v></c>"_s; };
        QTest::newRow("letters and digits") << QVariant(u"X12"_s) << QString() << text(u"X12"_s);
        QTest::newRow("digits") << QVariant(u"123"_s) << QString() << number(u"123"_s);
        // Leading zeros mark a code rather than a quantity: as a number, 007 would be shown as 7.
        // The rows below draw the line: 0123 and -012 stay text, while 0 and 0.5 are numbers.
        QTest::newRow("leading zeros") << QVariant(u"007"_s) << QString() << text(u"007"_s);
        QTest::newRow("postcode with zero") << QVariant(u"0123"_s) << QString() << text(u"0123"_s);
        QTest::newRow("signed leading zero") << QVariant(u"-012"_s) << QString() << text(u"-012"_s);
        QTest::newRow("zero") << QVariant(u"0"_s) << QString() << number(u"0"_s);
        QTest::newRow("zero point five") << QVariant(u"0.5"_s) << QString() << number(u"0.5"_s);
        // The zero here is followed by an exponent, not by another digit, so it does not count as
        // a leading zero; 0 times 1000 is written as 0.
        QTest::newRow("zero exponent") << QVariant(u"0e3"_s) << QString() << number(u"0"_s);
        QTest::newRow("plus sign dropped") << QVariant(u"+12345"_s) << QString() << number(u"12345"_s);
        QTest::newRow("trailing zero") << QVariant(u"1.50"_s) << QString() << number(u"1.5"_s);
        QTest::newRow("exponent") << QVariant(u"1e3"_s) << QString() << number(u"1000"_s);
        // Twenty digits do not fit a signed 64-bit integer, and a double holds about 17
        // significant ones. Text keeps them all, as an account or reference number needs.
        QTest::newRow("too long for 64 bits") << QVariant(u"12345678901234567890"_s) << QString() << text(u"12345678901234567890"_s);
        QTest::newRow("largest 64-bit") << QVariant(u"9223372036854775807"_s) << QString() << number(u"9223372036854775807"_s);
        // One more than the largest signed 64-bit value in the row above, so the two rows fix the
        // limit exactly: the first is a number, the second stays text.
        QTest::newRow("2^63") << QVariant(u"9223372036854775808"_s) << QString() << text(u"9223372036854775808"_s);
        // Without a decimal point the value has to fit 64 bits: 1e3 becomes 1000, but 1e300 is far
        // too large and keeps its text.
        QTest::newRow("huge exponent without point") << QVariant(u"1e300"_s) << QString() << text(u"1e300"_s);
        // With a decimal point the limit is that of a double, about 1.8e308. Beyond it the
        // conversion gives infinity, which a cell cannot hold as a number.
        QTest::newRow("overflowing double") << QVariant(u"1.5e999"_s) << QString() << text(u"1.5e999"_s);
        // Grouping spaces and decimal commas depend on the language of the reader, so such texts
        // are expected back unread rather than turned into 1234 or 12.5.
        QTest::newRow("grouped") << QVariant(u"1 234"_s) << QString() << text(u"1 234"_s);
        QTest::newRow("decimal comma") << QVariant(u"12,5"_s) << QString() << text(u"12,5"_s);
        QTest::newRow("integer 0") << QVariant(0) << QString() << number(u"0"_s);
        QTest::newRow("negative integer") << QVariant(qint64(-3)) << QString() << number(u"-3"_s);
        QTest::newRow("whole real") << QVariant(2.0) << QString() << number(u"2"_s);
        // A real is expected with enough digits to read back as the same double. 0.1 + 0.2 is not
        // the double nearest to 0.3, so a rounded "0.3" would be a different value.
        QTest::newRow("binary sum") << QVariant(0.1 + 0.2) << QString() << number(u"0.30000000000000004"_s);
        // The form of a whole real changes with its size: 2.0 gives 2, 10^15 gets a trailing .0,
        // and 10^21 uses an exponent. These rows pin that exact text.
        QTest::newRow("10^15") << QVariant(1e15) << QString() << number(u"1000000000000000.0"_s);
        QTest::newRow("10^21") << QVariant(1e21) << QString() << number(u"1e+21"_s);
        QTest::newRow("small") << QVariant(1.5e-7) << QString() << number(u"1.5e-7"_s);
        // A number cell has no way to write NaN or infinity, and such a word in <v> would make the
        // cell unreadable for a spreadsheet program, so it goes in as a string.
        QTest::newRow("NaN is text") << QVariant(std::nan("")) << QString() << text(u"NaN"_s);
        QTest::newRow("infinity is text") << QVariant(-std::numeric_limits<double>::infinity()) << QString() << text(u"-Infinity"_s);
        // Clearing a cell leaves an element with its reference and style but neither type nor
        // value, so borders and number format of the template survive. The style column holds the
        // whole attribute with its leading space, ready to be inserted after the reference.
        QTest::newRow("null keeps the style") << QVariant() << u" s=\"7\""_s << u"<c r=\"E6\" s=\"7\"/>"_s;
        QTest::newRow("empty text keeps the style") << QVariant(QString()) << u" s=\"7\""_s << u"<c r=\"E6\" s=\"7\"/>"_s;
        QTest::newRow("styled number") << QVariant(5) << u" s=\"2\""_s << u"<c r=\"E6\" s=\"2\"><v>5</v></c>"_s;
        // In element text & and < have to be escaped, and > is escaped as well. Quotes need
        // escaping only inside attribute values, so they stay.
        QTest::newRow("escaped, quotes kept") << QVariant(u"A & B <Sprl> \"x\""_s) << QString() << text(u"A &amp; B &lt;Sprl&gt; \"x\""_s);
        // XML 1.0 does not allow U+0001 even as a character reference. The workbook format writes
        // such a character as _x, four hex digits and _.
        QTest::newRow("control character") << QVariant(u"a\u0001b"_s) << QString() << text(u"a_x0001_b"_s);
        // No guarding apostrophe is needed, unlike in a CSV file: the content of an inlineStr cell
        // is read as text and is not evaluated.
        QTest::newRow("formula-looking text") << QVariant(u"=SUM(A1:A2)"_s) << QString() << text(u"=SUM(A1:A2)"_s);
        QTest::newRow("boolean through its text") << QVariant(true) << QString() << text(u"true"_s);
    }
    void cellValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, style);
        QFETCH(QString, expected);
        QCOMPARE(cellXml(u"E6"_s, style, value), expected);
    }

    void references_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<qint64>("col");
        QTest::newRow("A1") << u"A1"_s << qint64(1) << qint64(1);
        QTest::newRow("Z26") << u"Z26"_s << qint64(26) << qint64(26);
        // Column names count in base 26 without a zero: Z is 26 and AA is 1 * 26 + 1 = 27. For XFD
        // this gives 24 * 676 + 6 * 26 + 4 = 16384, the last column of a sheet.
        QTest::newRow("AA27") << u"AA27"_s << qint64(27) << qint64(27);
        QTest::newRow("absolute") << u"$AB$12"_s << qint64(12) << qint64(28);
        QTest::newRow("XFD") << u"XFD1048576"_s << qint64(1048576) << qint64(16384);
    }
    void references()
    {
        QFETCH(QString, ref);
        QFETCH(qint64, row);
        QFETCH(qint64, col);
        QCOMPARE(rowOf(ref), row);
        QCOMPARE(colOf(ref), col);
        // The way back: the expected name is the reference without its dollar signs and digits, so
        // $AB$12, column 28, has to give AB again.
        QCOMPARE(colName(col), QString(ref).remove(u'$').remove(QRegularExpression(u"[0-9]+"_s)));
        // Columns start at 1, so zero and negative numbers have no name and give an empty text.
        QCOMPARE(colName(0), QString());
        QCOMPARE(colName(-4), QString());
    }

    // `dr` and `dc` are the rows and columns by which the formula moves. The formulas are given as
    // they stand in the sheet XML, so a quote is the entity &quot; and not the character.
    void shiftedFormulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<qint64>("dr");
        QTest::addColumn<qint64>("dc");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one column right") << u"A2*$C$1"_s << qint64(0) << qint64(1) << u"B2*$C$1"_s;
        QTest::newRow("two columns right") << u"A2*$C$1"_s << qint64(0) << qint64(2) << u"C2*$C$1"_s;
        // Moved one row down, the bare A1 becomes A2, but the A1 between the quotes is a text to
        // compare with and must not change.
        QTest::newRow("string literal untouched") << u"IF(A2=&quot;A1&quot;,A1,0)"_s << qint64(1) << qint64(0) << u"IF(A3=&quot;A1&quot;,A2,0)"_s;
        // A dollar sign fixes the part behind it. Two rows down and one column right, $A1 becomes
        // $A3, A$1 becomes B$1, and $A$1 stays.
        QTest::newRow("mixed anchors") << u"$A1+A$1+$A$1"_s << qint64(2) << qint64(1) << u"$A3+B$1+$A$1"_s;
        QTest::newRow("range") << u"SUM(A1:B2)"_s << qint64(3) << qint64(0) << u"SUM(A4:B5)"_s;
        // LOG10 has the shape of a reference to column LOG, row 10. Moving one column right must
        // change the argument and leave the function name alone.
        QTest::newRow("function name with digits") << u"LOG10(A1)"_s << qint64(0) << qint64(1) << u"LOG10(B1)"_s;
        // Three names that contain something like a reference: four letters are more than a column
        // can have, lower case is not taken as a reference, and the A1 in x_A1 is the end of a
        // longer name. Of the four terms the last one alone moves.
        QTest::newRow("long and lower-case names") << u"ABCD1+abc1+x_A1+A1"_s << qint64(1) << qint64(0) << u"ABCD1+abc1+x_A1+A2"_s;
        QTest::newRow("sheet prefix") << u"Feuil1!A1"_s << qint64(0) << qint64(1) << u"Feuil1!B1"_s;
        // The anchored row does not move, yet it is written anew from its number, which drops the
        // zeros.
        QTest::newRow("leading zeros of an anchored row") << u"A$007"_s << qint64(1) << qint64(0) << u"A$7"_s;
    }
    void shiftedFormulas()
    {
        QFETCH(QString, formula);
        QFETCH(qint64, dr);
        QFETCH(qint64, dc);
        QFETCH(QString, expected);
        QCOMPARE(shiftFormula(formula, dr, dc), expected);
    }

    void rowWrites_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        // The gaps are there on purpose: columns B to D are free between A2 and E2, and rows 3 to
        // 8 between the two rows, so the cases below can insert in the middle as well as at the
        // end.
        const QString two = u"<sheetData><row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"E2\" s=\"3\"><v>5</v></c></row><row r=\"9\"></row></sheetData>"_s;
        // The type has to go along with the value. A t="s" left behind would make a later value be
        // read as an index into the shared strings.
        QTest::newRow("existing cell keeps its style only")
            << u"<sheetData><row r=\"11\"><c r=\"E11\" s=\"7\" t=\"s\"><v>3</v></c></row></sheetData>"_s << qint64(11) << u"E11"_s << QVariant()
            << u"<sheetData><row r=\"11\"><c r=\"E11\" s=\"7\"/></row></sheetData>"_s;
        // The <f> element has to disappear: if it stayed, the recalculation on opening would
        // replace the written 7 by the result of A3*2.
        QTest::newRow("formula overwritten") << u"<sheetData><row r=\"3\"><c r=\"B3\" s=\"1\"><f>A3*2</f><v>4</v></c></row></sheetData>"_s << qint64(3)
                                             << u"B3"_s << QVariant(7) << u"<sheetData><row r=\"3\"><c r=\"B3\" s=\"1\"><v>7</v></c></row></sheetData>"_s;
        QTest::newRow("cell inserted in column order")
            << two << qint64(2) << u"C2"_s << QVariant(4)
            << u"<sheetData><row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"C2\"><v>4</v></c><c r=\"E2\" s=\"3\"><v>5</v></c></row><row r=\"9\"></row></sheetData>"_s;
        // AA is column 27 and E is column 5. Compared as text, AA2 would sort before E2, so the
        // place has to be found by column number.
        QTest::newRow("cell appended at the end")
            << two << qint64(2) << u"AA2"_s << QVariant(4)
            << u"<sheetData><row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"E2\" s=\"3\"><v>5</v></c><c r=\"AA2\"><v>4</v></c>"
               "</row><row r=\"9\"></row></sheetData>"_s;
        // Rows have to ascend in the file, so row 5 goes in front of row 9, the first one with a
        // higher number.
        QTest::newRow("row created before the next higher")
            << two << qint64(5) << u"B5"_s << QVariant(1)
            << u"<sheetData><row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"E2\" s=\"3\"><v>5</v></c></row><row r=\"5\"><c r=\"B5\"><v>1</v></c></row>"
               "<row r=\"9\"></row></sheetData>"_s;
        QTest::newRow("row created at the end")
            << two << qint64(30) << u"A30"_s << QVariant(u"x"_s)
            << u"<sheetData><row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"E2\" s=\"3\"><v>5</v></c></row><row r=\"9\"></row><row r=\"30\"><c r=\"A30\" "
               "t=\"inlineStr\"><is><t xml:space=\"preserve\">x</t></is></c></row></sheetData>"_s;
        // A self-closing row has no closing tag to insert before. It has to be opened first,
        // keeping its other attributes.
        QTest::newRow("self-closing row opened") << u"<sheetData><row r=\"20\" spans=\"1:5\"/></sheetData>"_s << qint64(20) << u"A20"_s << QVariant(1)
                                                 << u"<sheetData><row r=\"20\" spans=\"1:5\"><c r=\"A20\"><v>1</v></c></row></sheetData>"_s;
        // E10 stands first although it belongs to another row, so a search for the beginning "E1"
        // would hit it. The reference has to match up to its closing quote.
        QTest::newRow("E1 is not E10") << u"<sheetData><row r=\"1\"><c r=\"E10\" s=\"4\"><v>9</v></c><c r=\"E1\" s=\"3\"/></row></sheetData>"_s << qint64(1)
                                       << u"E1"_s << QVariant(2)
                                       << u"<sheetData><row r=\"1\"><c r=\"E10\" s=\"4\"><v>9</v></c><c r=\"E1\" s=\"3\"><v>2</v></c></row></sheetData>"_s;
        QTest::newRow("row 1 is not row 10") << u"<sheetData><row r=\"10\"></row></sheetData>"_s << qint64(1) << u"A1"_s << QVariant(1)
                                             << u"<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"10\"></row></sheetData>"_s;
        // The number of the row is not its first attribute here, so finding the row must not rely
        // on r following the tag name directly.
        QTest::newRow("attribute order of the row")
            << u"<sheetData><row spans=\"1:2\" r=\"4\" ht=\"20\"><c r=\"B4\"/></row></sheetData>"_s << qint64(4) << u"B4"_s << QVariant(u"007"_s)
            << u"<sheetData><row spans=\"1:2\" r=\"4\" ht=\"20\"><c r=\"B4\" t=\"inlineStr\"><is><t xml:space=\"preserve\">007</t>"
               "</is></c></row></sheetData>"_s;
    }
    void rowWrites()
    {
        QFETCH(QString, sheet);
        QFETCH(qint64, row);
        QFETCH(QString, ref);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(writeRow(sheet, row, { { ref, value } }), expected);
    }

    void brokenSheetsAreFormatErrors_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("message");
        // A self-closing <sheetData/> has no closing tag, and a new row needs that tag as its
        // place of insertion.
        QTest::newRow("no sheet data end") << u"<worksheet><sheetData/></worksheet>"_s << u"Modèle sans données"_s;
        QTest::newRow("row never closed") << u"<sheetData><row r=\"3\"><c r=\"A3\"/>"_s << u"Feuille du modèle illisible"_s;
        // The row does end here, but cell A3 has no </c>, so where its old content stops cannot be
        // told.
        QTest::newRow("cell never closed") << u"<sheetData><row r=\"3\"><c r=\"A3\" s=\"1\"><v>1</v></row></sheetData>"_s << u"Feuille du modèle illisible"_s;
    }
    void brokenSheetsAreFormatErrors()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, message);
        QCOMPARE(tplTestFormatError([&sheet] { (void)writeRow(sheet, 3, { { u"A3"_s, 1 } }); }), message);
    }

    void hostileSheetsAreScannedOnce()
    {
        // 200,000 cell tags that never close: scanning them again for each tag would take minutes.
        QString unclosed = u"<sheetData><row r=\"1\">"_s;
        for (int i = 0; i < 200000; ++i)
            unclosed += u"<c r=\"A1\" "_s;
        // Nothing measures the time: a scan that starts again for each tag would show as a test
        // that runs for very long. The text comes back unchanged because it holds no shared
        // formula.
        QCOMPARE(expandBrokenSharedFormulas(unclosed, { u"A1"_s }), unclosed);
        // The row and the sheet data are closed here, so the refusal comes from the cells and not
        // from a missing </row>.
        QCOMPARE(tplTestFormatError([&unclosed] {
            (void)writeRow(QString(unclosed + u"></row></sheetData>"_s), 1, { { u"A1"_s, 1 } });
        }),
            u"Feuille du modèle illisible"_s);
        // As many self-closing cells: each write finds its own.
        QString closed = u"<sheetData><row r=\"1\">"_s;
        // The cells are A1, B1, C1 and so on. Column 20000 lies beyond XFD, the last column of a
        // real sheet, but colName still has to name it.
        for (int i = 1; i <= 20000; ++i)
            closed += u"<c r=\"%1\" s=\"1\"/>"_s.arg(colName(i) + u'1');
        closed += u"</row></sheetData>"_s;
        // One write near the start and one in the last cell, which lies behind all the others. The
        // checks below also see that C1, next to the first write, is left alone.
        const QString written = writeRow(closed, 1, { { u"B1"_s, 2 }, { colName(20000) + u'1', 3 } });
        QVERIFY(written.contains(u"<c r=\"B1\" s=\"1\"><v>2</v></c><c r=\"C1\" s=\"1\"/>"_s));
        QVERIFY(written.endsWith(u"<c r=\""_s + colName(20000) + u"1\" s=\"1\"><v>3</v></c></row></sheetData>"_s));
    }

    void sharedFormulaExpandedWhenItsMasterIsWritten()
    {
        // C2 and D2 carry nothing but the index of the formula, whose text is in B2, so
        // overwriting B2 would leave them without one. C2 is one column to the right of the
        // master, so A2*$C$1 becomes B2*$C$1; D2 is two to the right and gets C2*$C$1. Their
        // stored results 8 and 16 stay.
        const QString expanded = expandBrokenSharedFormulas(tplTestSheet, { u"B2"_s });
        QVERIFY2(expanded.contains(u"<c r=\"C2\" s=\"1\"><f>B2*$C$1</f><v>8</v></c>"_s), qPrintable(expanded));
        QVERIFY2(expanded.contains(u"<c r=\"D2\" s=\"1\"><f>C2*$C$1</f><v>16</v></c>"_s), qPrintable(expanded));
        QVERIFY(expanded.contains(u"<f t=\"shared\" ref=\"B2:D2\" si=\"0\">A2*$C$1</f>"_s)); // the master waits for its write
        // When the master is not written, nothing changes.
        QCOMPARE(expandBrokenSharedFormulas(tplTestSheet, { u"C2"_s, u"A1"_s }), tplTestSheet);
    }

    void fillWritesCellsAndKeepsTheRest()
    {
        const ZipMembers before = tplTestParts();
        // Each write meets a different case of tplTestSheet: a styled empty cell, the master of
        // the shared formula, a self-closing row, a cell with a shared string to clear, and a row
        // that does not exist yet.
        const QByteArray bytes = fillXlsxTemplate(tplTestZip(before),
            {
                { u"E1"_s, u"x"_s },
                { u"B2"_s, 10 },
                { u"C5"_s, u"Société & fils"_s },
                { u"E1"_s, u"y"_s }, // the last write wins
                { u"A7"_s, QVariant() },
                { u"B6"_s, 1.25 },
            });
        const ZipMembers after = readZip(bytes);
        // The content types come first in the result although the template has them sixth; the
        // other parts keep their order among themselves.
        QCOMPARE(after.first().first, u"[Content_Types].xml"_s);
        QStringList names;
        for (const auto& part : after)
            names.append(part.first);
        QCOMPARE(names,
            QStringList({ u"[Content_Types].xml"_s, u"_rels/.rels"_s, u"xl/workbook.xml"_s, u"xl/_rels/workbook.xml.rels"_s, u"xl/worksheets/sheet1.xml"_s,
                u"xl/sharedStrings.xml"_s, u"docProps/app.xml"_s }));
        for (const QString& untouched : { u"_rels/.rels"_s, u"xl/sharedStrings.xml"_s, u"docProps/app.xml"_s })
            QCOMPARE(tplTestPart(after, untouched), tplTestPart(before, untouched));

        const QString sheet = QString::fromUtf8(tplTestPart(after, u"xl/worksheets/sheet1.xml"_s));
        // E1 keeps style 3 and holds y, the later of its two writes. Its neighbours A1 and F1 come
        // through character for character.
        QCOMPARE(tplTestRow(sheet, 1),
            u"<row r=\"1\"><c r=\"A1\" s=\"2\" t=\"s\"><v>0</v></c><c r=\"E1\" s=\"3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">y</t></is></c>"
            "<c r=\"F1\" s=\"4\"><v>9</v></c></row>"_s);
        QCOMPARE(tplTestRow(sheet, 2),
            u"<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\" s=\"1\"><v>10</v></c><c r=\"C2\" s=\"1\"><f>B2*$C$1</f><v>8</v></c>"
            "<c r=\"D2\" s=\"1\"><f>C2*$C$1</f><v>16</v></c></row>"_s);
        QCOMPARE(tplTestRow(sheet, 5),
            u"<row r=\"5\" spans=\"1:5\"><c r=\"C5\" t=\"inlineStr\"><is><t xml:space=\"preserve\">Société &amp; fils</t></is></c></row>"_s);
        QCOMPARE(tplTestRow(sheet, 6), u"<row r=\"6\"><c r=\"B6\"><v>1.25</v></c></row>"_s);
        // A7 loses its type together with the index of its shared string. It had no style, so the
        // reference is all that remains.
        QCOMPARE(tplTestRow(sheet, 7), u"<row r=\"7\"><c r=\"A7\"/><c r=\"C7\"><v>3</v></c></row>"_s);
        QVERIFY(sheet.indexOf(u"<row r=\"6\""_s) < sheet.indexOf(u"<row r=\"7\""_s));
        QVERIFY(sheet.endsWith(u"<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>"_s));

        // The calculation chain is gone with its content type and relationship; the whitespace around stays.
        const QString types = QString::fromUtf8(tplTestPart(after, u"[Content_Types].xml"_s));
        QVERIFY(!types.contains(u"calcChain"_s));
        // Just the element is taken out of the expected text, so the indent before it and the line
        // break after it must still be in the result.
        QCOMPARE(types,
            QString(tplTestContentTypes)
                .remove(
                    u"<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"_s));
        QVERIFY(!QString::fromUtf8(tplTestPart(after, u"xl/_rels/workbook.xml.rels"_s)).contains(u"calcChain"_s));
        QVERIFY(QString::fromUtf8(tplTestPart(after, u"xl/workbook.xml"_s)).contains(u"<calcPr calcId=\"191029\" fullCalcOnLoad=\"1\"/>"_s));

        // Our reader sees the cells as written (shared strings included).
        const SheetTable table = parseXlsx(bytes);
        // Rows and columns of the table count from 0: (0, 4) is E1 and (1, 1) is B2.
        QCOMPARE(table.value(0).value(0), u"Titre"_s);
        QCOMPARE(table.value(0).value(4), u"y"_s);
        QCOMPARE(table.value(1).value(1), u"10"_s);
    }

    void fillMatchesRowByRowWrites()
    {
        // The fill writes rows in ascending order over the rest of the sheet only: the same text as
        // writing every row into the whole sheet.
        QList<XlsxWrite> writes;
        // Gives rows 40, 37 and so on down to 1, so the fill has to sort them itself. Row 2 is not
        // among them, which leaves the shared formula master B2 unwritten.
        for (int row = 40; row >= 1; row -= 3)
            writes.append({ u"B"_s + QString::number(row), row * 1.5 });
        // Row 7 already has a write to B7, so this one reaches its row out of column order; E1
        // joins B1 in row 1 in the same way.
        writes.append({ u"A7"_s, u"fin"_s });
        writes.append({ u"E1"_s, 3 });
        const ZipMembers after = readZip(fillXlsxTemplate(tplTestZip(tplTestParts()), writes));

        QString expected = expandBrokenSharedFormulas(tplTestSheet, {});
        // QMap iterates by ascending key, which gives the rows in the order the fill is meant to
        // use. Within a row the cells keep the order of the writes.
        QMap<qint64, XlsxRowCells> rows;
        for (const XlsxWrite& write : writes)
            rows[rowOf(write.ref)].append({ write.ref, write.value });
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            expected = writeRow(expected, it.key(), it.value());
        QCOMPARE(QString::fromUtf8(tplTestPart(after, u"xl/worksheets/sheet1.xml"_s)), expected);
    }

    void withoutCalcChainTheLinksStayByteForByte()
    {
        // The template has no calculation chain, so there is nothing to cut from these two parts,
        // and they have to come back as the same bytes, not merely as equivalent XML.
        const ZipMembers before = tplTestParts(false);
        const ZipMembers after = readZip(fillXlsxTemplate(tplTestZip(before), { { u"A1"_s, 1 } }));
        for (const QString& name : { u"[Content_Types].xml"_s, u"xl/_rels/workbook.xml.rels"_s })
            QCOMPARE(tplTestPart(after, name), tplTestPart(before, name));
    }

    void recalculationOnOpening_data()
    {
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QString>("expected");
        const QString open = u"<workbook><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"_s;
        QTest::newRow("added before the closing tag") << open + u"</workbook>"_s << open + u"<calcPr fullCalcOnLoad=\"1\"/></workbook>"_s;
        // The workbook schema prescribes the order of the child elements: calcPr follows
        // definedNames and precedes fileRecoveryPr and extLst. Simply adding it at the end would
        // break that order.
        QTest::newRow("added where the schema puts it")
            << open + u"<definedNames/><fileRecoveryPr repairLoad=\"1\"/><extLst><ext uri=\"x\"/></extLst></workbook>"_s
            << open + u"<definedNames/><calcPr fullCalcOnLoad=\"1\"/><fileRecoveryPr repairLoad=\"1\"/><extLst><ext uri=\"x\"/></extLst></workbook>"_s;
        QTest::newRow("attribute appended") << open + u"<calcPr calcId=\"191029\"/></workbook>"_s
                                            << open + u"<calcPr calcId=\"191029\" fullCalcOnLoad=\"1\"/></workbook>"_s;
        QTest::newRow("open tag") << open + u"<calcPr calcId=\"1\"></calcPr></workbook>"_s
                                  << open + u"<calcPr calcId=\"1\" fullCalcOnLoad=\"1\"></calcPr></workbook>"_s;
        // An attribute that is there stays, whatever its value. Appending a second one would give
        // the element the same attribute twice, which is not well-formed XML.
        QTest::newRow("already asked, even as 0") << open + u"<calcPr fullCalcOnLoad=\"0\"/></workbook>"_s
                                                  << open + u"<calcPr fullCalcOnLoad=\"0\"/></workbook>"_s;
        // The element name has to match as a whole: calcPrX is left as it is and a calcPr of its
        // own is added.
        QTest::newRow("calcPrX is another element") << open + u"<calcPrX/></workbook>"_s << open + u"<calcPrX/><calcPr fullCalcOnLoad=\"1\"/></workbook>"_s;
    }
    void recalculationOnOpening()
    {
        QFETCH(QString, workbook);
        QFETCH(QString, expected);
        ZipMembers parts = tplTestParts();
        for (auto& [name, bytes] : parts) {
            if (name == "xl/workbook.xml"_L1)
                bytes = workbook.toUtf8();
        }
        // The list of writes is empty, so the recalculation is asked for even when no cell
        // changes.
        const ZipMembers after = readZip(fillXlsxTemplate(tplTestZip(parts), {}));
        QCOMPARE(QString::fromUtf8(tplTestPart(after, u"xl/workbook.xml"_s)), expected);
    }

    void refusedTemplates()
    {
        QCOMPARE(tplTestFormatError([] { (void)fillXlsxTemplate(QByteArray("not an archive at all"), {}); }), u"Archive ZIP invalide"_s);
        ZipMembers noSheet = tplTestParts();
        // The workbook and its relationships still name the sheet; just the member itself is gone
        // from the archive.
        noSheet.removeIf([](const auto& part) { return part.first == "xl/worksheets/sheet1.xml"_L1; });
        QCOMPARE(tplTestFormatError([&noSheet] { (void)fillXlsxTemplate(tplTestZip(noSheet), {}); }), u"Feuille introuvable dans le modèle"_s);
        ZipMembers empty = tplTestParts();
        for (auto& [name, bytes] : empty) {
            if (name == "xl/worksheets/sheet1.xml"_L1)
                bytes = "<worksheet><sheetData/></worksheet>";
        }
        QCOMPARE(tplTestFormatError([&empty] { (void)fillXlsxTemplate(tplTestZip(empty), { { u"E6"_s, 1 } }); }), u"Modèle sans données"_s);
        // The byte E9 is é in Latin-1, but in UTF-8 it opens a sequence of three bytes, and the <
        // behind it cannot continue one. There are no writes, so the text is checked regardless of
        // them.
        ZipMembers latin1 = tplTestParts();
        for (auto& [name, bytes] : latin1) {
            if (name == "xl/worksheets/sheet1.xml"_L1)
                bytes = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>caf\xe9</t></is></c></row></sheetData></worksheet>";
        }
        QCOMPARE(tplTestFormatError([&latin1] { (void)fillXlsxTemplate(tplTestZip(latin1), {}); }), u"Modèle illisible : texte UTF-8 invalide"_s);
    }

    void inputIsNotChanged()
    {
        const QByteArray bytes = tplTestZip(tplTestParts());
        // Built from pointer and size, the copy has memory of its own. A plain assignment would
        // share the data with `bytes`, and a change made in place would then show in both and go
        // unnoticed.
        const QByteArray copy(bytes.constData(), bytes.size());
        (void)fillXlsxTemplate(bytes, { { u"A1"_s, 5 } });
        QCOMPARE(bytes, copy);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestXlsxTemplate)
#include "tst_xlsx_template.moc"
