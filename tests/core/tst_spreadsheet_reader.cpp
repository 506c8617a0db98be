/*
 * Fixes how an imported file becomes a table of text cells, whether it arrives as CSV in several
 * encodings or as an XLSX archive. Small helpers build workbooks in memory with the ZIP writer and
 * turn a thrown error into a string, so that success and failure fit in one data table. The cases
 * then move from text decoding and delimiter choice to shared strings, cell types and positions,
 * and the choice of worksheet. The last ones use large inputs to hold down memory and time and to
 * check the progress reports.
 */
#include "core/files/spreadsheet_reader.h"
#include "core/files/zip_codec.h"
#include "test_env.h"

#include <QTest>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Gives the message of a ZipFormatError, "<other>" for any other standard exception and an empty
// string when nothing is thrown. Handlers are tried in order, so the specific one stands first.
QString spreadsheetReaderError(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ZipFormatError& error) {
        return error.message();
    } catch (const std::exception&) {
        return u"<other>"_s;
    }
    return {};
}

/** A workbook of the given parts, each stored as its UTF-8 text. */
QByteArray spreadsheetReaderWorkbook(const QList<std::pair<QString, QString>>& parts)
{
    ZipWriter writer;
    for (const auto& [name, text] : parts)
        writer.addText(name, text);
    return writer.build();
}

// The archive holds just this one part, with no workbook.xml or relationships, so the reader must
// find the sheet by its place in the archive.
QByteArray spreadsheetReaderSheet(const QString& sheetData)
{
    return spreadsheetReaderWorkbook({ { u"xl/worksheets/sheet1.xml"_s, u"<worksheet><sheetData>"_s + sheetData + u"</sheetData></worksheet>"_s } });
}

} // namespace

/** Reading an imported file: text decoding, CSV, XLSX parts and cells, and the refusal of .xls. */
class TestSpreadsheetReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void csvTables_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SheetTable>("table");
        // The literal is split after \xBF because the following "a" is a hex digit and would be
        // taken into the escape.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a;b\n1;2")
                                         << SheetTable { { u"a"_s, u"b"_s }, { u"1"_s, u"2"_s } };
        QTest::newRow("doubled quotes") << QByteArray("\"He said \"\"hi\"\"\";x") << SheetTable { { u"He said \"hi\""_s, u"x"_s } };
        // A quote opens a quoted field at its start; further in it is an ordinary character.
        QTest::newRow("quote inside a field") << QByteArray("ab\"cd;e") << SheetTable { { u"ab\"cd"_s, u"e"_s } };
        QTest::newRow("line ends mixed") << QByteArray("a;b\r1;2\n3;4\r\n5;6")
                                         << SheetTable { { u"a"_s, u"b"_s }, { u"1"_s, u"2"_s }, { u"3"_s, u"4"_s }, { u"5"_s, u"6"_s } };
        // A line of delimiters or spaces alone counts as blank and leaves no row, so row positions
        // in the table can differ from line numbers in the file.
        QTest::newRow("blank lines dropped") << QByteArray("a;b\n;;;\n   \n1;2\n") << SheetTable { { u"a"_s, u"b"_s }, { u"1"_s, u"2"_s } };
        QTest::newRow("line break in quotes") << QByteArray("\"l1\nl2\";x\ny;z") << SheetTable { { u"l1\nl2"_s, u"x"_s }, { u"y"_s, u"z"_s } };
        // A missing closing quote is not an error: the rest of the file becomes the last field.
        QTest::newRow("open quote to the end") << QByteArray("a;\"b\nc") << SheetTable { { u"a"_s, u"b\nc"_s } };
        // The first line has two commas against one semicolon, so the comma wins and c;d stays a
        // single cell.
        QTest::newRow("comma delimited") << QByteArray("a,b,c;d\n1,2,3") << SheetTable { { u"a"_s, u"b"_s, u"c;d"_s }, { u"1"_s, u"2"_s, u"3"_s } };
        QTest::newRow("tab delimited") << QByteArray("a\tb\n1\t2") << SheetTable { { u"a"_s, u"b"_s }, { u"1"_s, u"2"_s } };
        QTest::newRow("cells not trimmed") << QByteArray(" a ; b") << SheetTable { { u" a "_s, u" b"_s } };
        // A lone E9 byte is not valid UTF-8, which makes the reader fall back to Windows-1252.
        // There 80 is the euro sign, 93 and 94 are curly quotes and 9C is œ; in Latin-1 these
        // would be control characters.
        QTest::newRow("windows-1252") << QByteArray("Soci\xE9t\xE9;\x80 12;\x93ok\x94;\x9C") << SheetTable { { u"Société"_s, u"€ 12"_s, u"“ok”"_s, u"œ"_s } };
        QTest::newRow("utf-8 kept") << QByteArray("Soci\xC3\xA9t\xC3\xA9;\xE2\x82\xAC") << SheetTable { { u"Société"_s, u"€"_s } };
        // The length is given because the bytes contain zeros, where a QByteArray made from a
        // plain C string would end. The literal is split before the 1, since \0 followed by 1
        // would be read as one octal escape.
        QTest::newRow("utf-16 little-endian") << QByteArray("\xFF\xFE"
                                                            "a\0;\0\xE9\0\n\0"
                                                            "1\0;\0\xAC\x20",
            16) << SheetTable { { u"a"_s, u"é"_s }, { u"1"_s, u"€"_s } };
        QTest::newRow("utf-16 big-endian") << QByteArray("\xFE\xFF\0a\0;\0\xE9\0\n\0"
                                                         "1\0;\x20\xAC",
            16) << SheetTable { { u"a"_s, u"é"_s }, { u"1"_s, u"€"_s } };
        // An empty file gives an empty table, not an error.
        QTest::newRow("nothing") << QByteArray() << SheetTable {};
    }
    void csvTables()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SheetTable, table);
        QCOMPARE(parseSpreadsheet(u"clients.csv"_s, bytes), table);
    }

    // Semicolons, commas and tabs outside quotes are counted in the first record, and the
    // semicolon wins ties and the case where none is found.
    void delimiters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::newRow("tie keeps ;") << u"a,b;c"_s << u";"_s;
        QTest::newRow("more commas") << u"a,b,c;d"_s << u","_s;
        // Outside the quotes there is one semicolon and one comma, a tie. Counting the quoted
        // comma too would make it two to one and pick the comma.
        QTest::newRow("quoted comma not counted") << u"x;\"y,z\",w"_s << u";"_s;
        QTest::newRow("only the first line") << u"a;b\nc,d,e,f"_s << u";"_s;
        // The break inside the quotes does not end the first record, so the semicolon after the
        // closing quote is still counted, and the quoted commas are not.
        QTest::newRow("line break inside quotes") << u"\"a\nb,c,d\";e"_s << u";"_s;
        QTest::newRow("none") << u"abc"_s << u";"_s;
        QTest::newRow("tabs") << u"a\tb\tc,d"_s << u"\t"_s;
    }
    void delimiters()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QCOMPARE(QString(detectCsvDelimiter(text)), delimiter);
    }

    void oldExcelRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QString refusal = u"Le format Excel 97-2003 (.xls) n'est pas pris en charge : enregistrez le fichier en .xlsx ou .csv."_s;
        // The ending is compared without regard to case, and the refusal applies even though the
        // content would be readable as CSV.
        QTest::newRow("csv named .XLS") << u"clients.XLS"_s << QByteArray("a;b\n1;2") << refusal;
        // Here the name is harmless and the leading bytes alone cause the refusal. The length of 9
        // keeps the final zero byte.
        QTest::newRow("compound document") << u"clients.csv"_s << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0", 9) << refusal;
        // A ZIP archive is accepted in spite of the .xls ending, so the content outweighs the name
        // in this direction.
        QTest::newRow("xlsx named .xls") << u"clients.xls"_s
                                         << spreadsheetReaderSheet(u"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>ok</t></is></c></row>"_s) << QString();
    }
    void oldExcelRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QCOMPARE(spreadsheetReaderError([&] { (void)parseSpreadsheet(name, bytes); }), error);
    }

    void xlsxCells_data()
    {
        QTest::addColumn<QString>("sheetData");
        QTest::addColumn<QString>("sharedStrings");
        QTest::addColumn<SheetTable>("table");
        // Index 0 is zéro and 1 joins its two runs into "un deux". Indexes 2 to 4 are empty
        // entries written in three self-closing ways, and 5 holds an entity and an _x000D_ escape,
        // which stands for a carriage return.
        const QString shared = u"<sst><si><t>zéro</t></si><si><r><t>un </t></r><r><t xml:space=\"preserve\">deux</t></r></si><si/><si><t/></si>"_s
                               u"<si><t xml:space=\"preserve\"/></si><si><t>cinq &amp; _x000D_</t></si></sst>"_s;
        QTest::newRow("gap between cells") << u"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"_s << shared
                                           << SheetTable { { u"zéro"_s, QString(), u"un deux"_s } };
        // A cell without a reference takes the column after the previous one, starting at A.
        // Without a type its value is read as a number.
        QTest::newRow("no references start at A") << u"<row><c t=\"s\"><v>0</v></c><c><v>5</v></c></row>"_s << shared << SheetTable { { u"zéro"_s, u"5"_s } };
        // If a self-closing entry were skipped instead of counted, index 5 would no longer reach
        // the last string.
        QTest::newRow("self-closing strings keep their place")
            << u"<row><c t=\"s\"><v>2</v></c><c t=\"s\"><v>3</v></c><c t=\"s\"><v>4</v></c><c t=\"s\"><v>5</v></c></row>"_s << shared
            << SheetTable { { QString(), QString(), QString(), u"cinq & \r"_s } };
        // Index 7 lies past the last entry and "x" is no index; both give an empty cell instead of
        // an error. The third cell has its 1 outside a <v> element, so it is empty too.
        QTest::newRow("shared index out of range") << u"<row><c t=\"s\"><v>7</v></c><c t=\"s\"><v>x</v></c><c>1</c><c><v>2</v></c></row>"_s << shared
                                                   << SheetTable { { QString(), QString(), QString(), u"2"_s } };
        // Whole numbers are rewritten plainly: 1234.0 becomes 1234, 1E3 becomes 1000 and -0
        // becomes 0. Fractions and the very large 1E+16 keep the text found in the file.
        QTest::newRow("numbers")
            << u"<row><c><v>1234.0</v></c><c><v>0.5</v></c><c><v>1E+16</v></c><c><v>1E3</v></c><c><v>-0</v></c><c><v>4.2E-2</v></c></row>"_s << QString()
            << SheetTable { { u"1234"_s, u"0.5"_s, u"1E+16"_s, u"1000"_s, u"0"_s, u"4.2E-2"_s } };
        // A formula cell yields its stored result, not the formula; booleans stay 1 and 0, and an
        // error keeps its text.
        QTest::newRow("booleans, strings, errors")
            << u"<row><c t=\"b\"><v>1</v></c><c t=\"b\"><v>0</v></c><c t=\"str\"><f>A1</f><v>a&lt;b</v></c><c t=\"e\"><v>#N/A</v></c></row>"_s << QString()
            << SheetTable { { u"1"_s, u"0"_s, u"a<b"_s, u"#N/A"_s } };
        QTest::newRow("inline rich text") << u"<row><c r=\"B2\" t=\"inlineStr\"><is><r><t>a</t></r><r><t>&#x20AC;&#233;</t></r></is></c></row>"_s << QString()
                                          << SheetTable { { QString(), u"a€é"_s } };
        // A row whose cells are all blank is dropped like a blank CSV line, so the third row of
        // the sheet comes first in the table.
        QTest::newRow("blank and self-closing rows dropped")
            << u"<row r=\"1\"/><row r=\"2\"><c r=\"A2\"/><c r=\"B2\" t=\"inlineStr\"><is><t> </t></is></c></row><row r=\"3\"><c r=\"A3\"><v>3</v></c></row>"_s
            << QString() << SheetTable { { u"3"_s } };
        // The reference decides the column, not the order in the file: B1 is read first but A1
        // still lands before it.
        QTest::newRow("reference back to a filled column")
            << u"<row><c r=\"B1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row>"_s << QString() << SheetTable { { u"2"_s, u"1"_s } };
        // A1 is not closed before the next cell begins, so its value is lost. B1 is read but
        // empty, which leaves a blank row, and that is dropped.
        QTest::newRow("unclosed cell skipped, later self-closing kept") << u"<row><c r=\"A1\"><v>1</v><c r=\"B1\"/></row>"_s << QString() << SheetTable {};
        // Tag names must match as a whole: a search for the bare prefixes "<row" and "<c" would
        // also hit rowBreaks, cols and col.
        QTest::newRow("rowBreaks and cols are not rows or cells")
            << u"<row><c r=\"A1\"><v>1</v></c></row></sheetData><rowBreaks count=\"1\"><brk id=\"1\"/></rowBreaks><cols><col/></cols><sheetData>"_s << QString()
            << SheetTable { { u"1"_s } };
    }
    void xlsxCells()
    {
        QFETCH(QString, sheetData);
        QFETCH(QString, sharedStrings);
        QFETCH(SheetTable, table);
        QList<std::pair<QString, QString>> parts { { u"xl/worksheets/sheet1.xml"_s, u"<worksheet><sheetData>"_s + sheetData + u"</sheetData></worksheet>"_s } };
        // An empty text means that the archive has no shared strings part at all, which is a valid
        // workbook.
        if (!sharedStrings.isEmpty())
            parts.append({ u"xl/sharedStrings.xml"_s, sharedStrings });
        QCOMPARE(parseSpreadsheet(u"a.xlsx"_s, spreadsheetReaderWorkbook(parts)), table);
    }

    void farCellsAreHeldNotPadded_data()
    {
        QTest::addColumn<QString>("cells"); // one row's cells, "%1" its number
        QTest::addColumn<QList<qsizetype>>("columns"); // the columns the row holds
        QTest::addColumn<QStringList>("texts"); // their texts
        // XFD is the last column of an XLSX sheet: 24 * 676 + 6 * 26 + 4 = 16384, hence index
        // 16383.
        QTest::newRow("one cell in the last column") << u"<c r=\"XFD%1\"><v>%1</v></c>"_s << QList<qsizetype> { 16383 } << QStringList { u"%1"_s };
        QTest::newRow("first and last columns") << u"<c r=\"A%1\" t=\"inlineStr\"><is><t>a</t></is></c><c r=\"XFD%1\"><v>%1</v></c>"_s
                                                << QList<qsizetype> { 0, 16383 } << QStringList { u"a"_s, u"%1"_s };
        // The held cells come out in column order although the far one was read first.
        QTest::newRow("far column first, then a near one") << u"<c r=\"XFC%1\"><v>%1</v></c><c r=\"C%1\" t=\"inlineStr\"><is><t>c</t></is></c>"_s
                                                           << QList<qsizetype> { 2, 16382 } << QStringList { u"c"_s, u"%1"_s };
    }
    void farCellsAreHeldNotPadded()
    {
        QFETCH(QString, cells);
        QFETCH(QList<qsizetype>, columns);
        QFETCH(QStringList, texts);
        // Padded to the last column, 400 rows would come to more than 6.5 million cells instead of
        // one or two per row.
        constexpr int rowCount = 400;
        QString rows;
        // arg() replaces each %1 in the text, so the reference and the value both get the row
        // number: row 7 holds 7 in XFD7.
        for (int i = 1; i <= rowCount; ++i)
            rows += u"<row r=\"%1\">"_s.arg(i) + cells.arg(i) + u"</row>"_s;
        const SheetTable table = parseSpreadsheet(u"a.xlsx"_s, spreadsheetReaderSheet(rows));
        QCOMPARE(table.size(), rowCount);
        for (int i = 0; i < rowCount; ++i) {
            const SheetRow& row = table.at(i);
            // What the row holds is its cells, whatever the column of the last one.
            QCOMPARE(row.heldCount(), columns.size());
            // The size counts columns up to the last held one, so a row holding one cell in XFD
            // still has size 16384.
            QCOMPARE(row.size(), columns.constLast() + 1);
            for (qsizetype k = 0; k < columns.size(); ++k) {
                QCOMPARE(row.heldColumn(k), columns.at(k));
                // replace() is used because the text "a" has no marker, and arg() would print a
                // warning for it.
                QCOMPARE(row.value(columns.at(k)), QString(texts.at(k)).replace(u"%1"_s, QString::number(i + 1)));
            }
            // Column 1 is empty in all three cases, and 16384 lies past the end; value() answers
            // both with an empty string.
            QCOMPARE(row.value(1), QString());
            QCOMPARE(row.value(16384), QString());
        }
        // Read as a list, the row has its columns from A, the missing ones empty.
        QStringList dense(columns.constLast() + 1);
        for (qsizetype k = 0; k < columns.size(); ++k)
            dense[columns.at(k)] = QString(texts.at(k)).replace(u"%1"_s, u"1"_s);
        QCOMPARE(table.constFirst().toList(), dense);
        QVERIFY(table.constFirst() == dense);
    }

    void worksheetChoice_data()
    {
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<QString>("error");
        QTest::addColumn<SheetTable>("table");
        // Builds a sheet with one inline text, so the text that comes back tells which part was
        // read.
        const auto sheet = [](const QString& text) -> QString {
            return u"<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>"_s + text + u"</t></is></c></row></sheetData></worksheet>"_s;
        };
        // Sheet B stands first although A has the lower sheetId: the order of the elements
        // decides, and rId7 leads to the part.
        const QString book
            = u"<workbook><sheets><sheet name=\"B\" sheetId=\"2\" r:id=\"rId7\"/><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"_s;
        // In the rId7 entry the Target comes before the Id, so attributes must be found by name,
        // not by position. The target is relative to the xl folder.
        const QString rels
            = u"<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/><Relationship Target=\"worksheets/feuille1.xml\" Id=\"rId7\" Type=\"x\"/></Relationships>"_s;
        QTest::newRow("first sheet through the relationships")
            << spreadsheetReaderWorkbook({ { u"xl/workbook.xml"_s, book }, { u"xl/_rels/workbook.xml.rels"_s, rels },
                   { u"xl/worksheets/sheet1.xml"_s, sheet(u"un"_s) }, { u"xl/worksheets/feuille1.xml"_s, sheet(u"feuille"_s) } })
            << QString() << SheetTable { { u"feuille"_s } };
        // A target with a leading slash counts from the root of the archive: /xl/autre.xml is the
        // part xl/autre.xml.
        QTest::newRow("absolute target") << spreadsheetReaderWorkbook({ { u"xl/workbook.xml"_s, book },
            { u"xl/_rels/workbook.xml.rels"_s, u"<Relationships><Relationship Id=\"rId7\" Target=\"/xl/autre.xml\"/></Relationships>"_s },
            { u"xl/autre.xml"_s, sheet(u"autre"_s) } })
                                         << QString() << SheetTable { { u"autre"_s } };
        // Without a workbook part the reader falls back to a worksheet it finds by path, even if
        // there is no sheet1.xml.
        QTest::newRow("no workbook, only sheet2") << spreadsheetReaderWorkbook(
            { { u"docProps/app.xml"_s, u"<x/>"_s }, { u"xl/worksheets/sheet2.xml"_s, sheet(u"deux"_s) } })
                                                  << QString() << SheetTable { { u"deux"_s } };
        QTest::newRow("no worksheet") << spreadsheetReaderWorkbook({ { u"xl/workbook.xml"_s, book } }) << u"Feuille de calcul introuvable"_s << SheetTable {};
        // The first bytes mark it as a ZIP, so the file is not tried as CSV and the archive error
        // comes through.
        QTest::newRow("damaged archive") << QByteArray("PK\x03\x04garbage") << u"Archive ZIP invalide"_s << SheetTable {};
        // U+10FFFF is the last Unicode code point, so this reference has no character. It raises
        // an exception other than ZipFormatError.
        QTest::newRow("reference past U+10FFFF") << spreadsheetReaderWorkbook({ { u"xl/worksheets/sheet1.xml"_s, sheet(u"&#x110000;"_s) } }) << u"<other>"_s
                                                 << SheetTable {};
    }
    void worksheetChoice()
    {
        QFETCH(QByteArray, workbook);
        QFETCH(QString, error);
        QFETCH(SheetTable, table);
        // When parsing throws, the assignment does not happen and the table stays empty, which is
        // what the error rows expect.
        SheetTable read;
        QCOMPARE(spreadsheetReaderError([&] { read = parseSpreadsheet(u"a.xlsx"_s, workbook); }), error);
        QCOMPARE(read, table);
    }

    void unescaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("entities") << u"&amp;&lt;&gt;&quot;&apos;"_s << u"&<>\"'"_s;
        // The last reference lies above U+FFFF and therefore needs two UTF-16 units in the
        // QString.
        QTest::newRow("references") << u"&#65;&#x42;&#x1F600;"_s << u"AB😀"_s;
        // What is not a known entity, a valid number or closed by a semicolon stays as written
        // instead of being dropped.
        QTest::newRow("others kept") << u"&nbsp; & &#xZZ; &amp"_s << u"&nbsp; & &#xZZ; &amp"_s;
    }
    void unescaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(xmlUnescape(text), plain);
    }

    // Elements that never close (or close themselves) are scanned once: 200,000 of them read in one pass.
    void unclosedElementsStayLinear()
    {
        // If each of these unclosed elements were searched to the end of the text for its closing
        // tag, the work would grow with the square of their number.
        QString many;
        for (int i = 0; i < 200000; ++i)
            many += u"<si><t>x"_s;
        QString cells;
        for (int i = 0; i < 200000; ++i)
            cells += u"<c r=\"A1\"><v>1</v>"_s;
        const QByteArray workbook = spreadsheetReaderWorkbook({ { u"xl/sharedStrings.xml"_s, u"<sst>"_s + many + u"</sst>"_s },
            { u"xl/worksheets/sheet1.xml"_s,
                u"<worksheet><sheetData><row>"_s + cells
                    + u"<c r=\"B1\"/></row><row><c t=\"inlineStr\"><is><t/><t>fin</t></is></c></row></sheetData></worksheet>"_s } });
        // The unclosed cells are skipped and B1 is empty, so the first row vanishes. In the second
        // row the self-closing <t/> adds nothing to "fin".
        QCOMPARE(parseSpreadsheet(u"a.xlsx"_s, workbook), SheetTable({ { u"fin"_s } }));
    }

    void progressReachesTheEnd()
    {
        QString rows;
        // The sheet has to be large enough for several progress reports, since more than two are
        // expected below.
        for (int i = 0; i < 60000; ++i)
            rows += u"<row><c t=\"inlineStr\"><is><t>ligne numéro %1</t></is></c></row>"_s.arg(i);
        const QByteArray workbook = spreadsheetReaderSheet(rows);
        QList<qint64> seen;
        const SheetTable table = parseSpreadsheet(u"a.xlsx"_s, workbook, [&](qint64 done, qint64 total) {
            // Progress is counted in thousandths whatever the size of the file. A failed QCOMPARE
            // here leaves just the lambda, not the test function, but the failure is still
            // recorded.
            QCOMPARE(total, 1000);
            seen.append(done);
        });
        QCOMPARE(table.size(), 60000);
        QVERIFY(seen.size() > 2);
        // Repeated values are allowed, steps backwards are not, and the last report must be the
        // full 1000.
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
        QCOMPARE(seen.last(), 1000);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestSpreadsheetReader)
#include "tst_spreadsheet_reader.moc"
