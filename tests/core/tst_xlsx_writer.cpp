#include "core/decimal.h"
#include "core/files/spreadsheet_reader.h"
#include "core/files/xlsx_writer.h"
#include "test_env.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString xlsxTestMain = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_s;
const QString xlsxTestRels = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;
const QString xlsxTestDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"_s;

QString xlsxTestPart(const QByteArray& workbook, const QString& name)
{
    for (const auto& [partName, bytes] : readZip(workbook)) {
        if (partName == name)
            return QString::fromUtf8(bytes);
    }
    return {};
}

QString xlsxTestWorksheet(const XlsxSheet& sheet)
{
    return xlsxTestPart(buildXlsx(sheet), u"xl/worksheets/sheet1.xml"_s);
}

/** The text between <sheetData> and </sheetData>. */
QString xlsxTestSheetData(const XlsxSheet& sheet)
{
    const QString ws = xlsxTestWorksheet(sheet);
    const qsizetype from = ws.indexOf(u"<sheetData>"_s) + 11;
    return ws.mid(from, ws.indexOf(u"</sheetData>"_s) - from);
}

QVariant xlsxTestStyled(const QVariant& value, XlsxStyle style)
{
    return QVariant::fromValue(XlsxCell { value, style });
}

} // namespace

/** The workbook writer: its worksheet text, styles and parts, and what the reader reads back. */
class TestXlsxWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void worksheetOfTwoColumns()
    {
        XlsxSheet sheet;
        sheet.name = u"Clients"_s;
        sheet.headers = { u"ID"_s, u"Nom"_s };
        sheet.rows = { { xlsxTestStyled(7, XlsxStyle::Muted), u"Alpha"_s } };
        sheet.striped = sheet.freezeHeader = sheet.autoFilter = true;
        QCOMPARE(xlsxTestWorksheet(sheet),
            xlsxTestDeclaration + u"<worksheet xmlns=\""_s + xlsxTestMain + u"\" xmlns:r=\""_s + xlsxTestRels
                + u"\"><sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"_s
                  u"</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><cols><col min=\"1\" max=\"1\" width=\"8\" customWidth=\"1\"/>"_s
                  u"<col min=\"2\" max=\"2\" width=\"8\" customWidth=\"1\"/></cols><sheetData><row r=\"1\" ht=\"25\" customHeight=\"1\">"_s
                  u"<c r=\"A1\" s=\"1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">ID</t></is></c><c r=\"B1\" s=\"1\" t=\"inlineStr\"><is>"_s
                  u"<t xml:space=\"preserve\">Nom</t></is></c></row><row r=\"2\"><c r=\"A2\" s=\"5\"><v>7</v></c><c r=\"B2\" s=\"3\" t=\"inlineStr\">"_s
                  u"<is><t xml:space=\"preserve\">Alpha</t></is></c></row></sheetData><autoFilter ref=\"A1:B1\"/></worksheet>"_s);
    }

    void partsAndTheirOrder()
    {
        XlsxSheet sheet;
        sheet.name = u"Clients/2024: [A]?"_s;
        sheet.accent = u"10b981"_s;
        const QByteArray workbook = buildXlsx(sheet);
        QStringList names;
        for (const auto& [name, bytes] : readZip(workbook))
            names.append(name);
        QCOMPARE(names,
            QStringList({ u"[Content_Types].xml"_s, u"_rels/.rels"_s, u"docProps/core.xml"_s, u"docProps/app.xml"_s, u"xl/workbook.xml"_s,
                u"xl/_rels/workbook.xml.rels"_s, u"xl/styles.xml"_s, u"xl/worksheets/sheet1.xml"_s }));
        QVERIFY(xlsxTestPart(workbook, u"xl/workbook.xml"_s).contains(u"<sheet name=\"Clients 2024   A  \" sheetId=\"1\" r:id=\"rId1\"/>"_s));
        const QString styles = xlsxTestPart(workbook, u"xl/styles.xml"_s);
        QVERIFY(styles.contains(u"<fgColor rgb=\"FF10B981\"/>"_s));
        QVERIFY(styles.contains(u"<cellXfs count=\"10\">"_s));
        QCOMPARE(styles.count(u"<xf "_s), 11);
        QVERIFY(
            styles.contains(u"<xf numFmtId=\"0\" fontId=\"4\" fillId=\"3\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\"/>"_s));
        QVERIFY(styles.contains(u"<xf numFmtId=\"0\" fontId=\"0\" fillId=\"3\" borderId=\"1\" xfId=\"0\" applyFill=\"1\" applyBorder=\"1\"/>"_s));
        // Nothing in the workbook changes from one build to the next (no dates).
        QCOMPARE(buildXlsx(sheet), workbook);

        sheet.name = QString(40, u'x');
        QVERIFY(xlsxTestPart(buildXlsx(sheet), u"xl/workbook.xml"_s).contains(u"name=\""_s + QString(31, u'x') + u'"'));
    }

    void columnsWidthsAndFilter_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QVariantList>("row");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("filter");
        const auto col = [](int k, int width) { return u"<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>"_s.arg(k).arg(width); };
        QTest::newRow("no rows") << QStringList { u"ID"_s, u"Nom"_s } << QVariantList() << col(1, 8) + col(2, 8) << u"<autoFilter ref=\"A1:B1\"/>"_s;
        QTest::newRow("nothing at all") << QStringList() << QVariantList() << QString() << QString();
        QTest::newRow("heading of 70") << QStringList { QString(70, u'h') } << QVariantList() << col(1, 60) << u"<autoFilter ref=\"A1:A1\"/>"_s;
        QTest::newRow("heading of 58") << QStringList { QString(58, u'h') } << QVariantList() << col(1, 60) << u"<autoFilter ref=\"A1:A1\"/>"_s;
        QTest::newRow("heading of 57") << QStringList { QString(57, u'h') } << QVariantList() << col(1, 59) << u"<autoFilter ref=\"A1:A1\"/>"_s;
        QStringList seventeen;
        for (int i = 0; i < 17; ++i)
            seventeen.append(u"c"_s);
        QString seventeenCols;
        for (int i = 1; i <= 17; ++i)
            seventeenCols += col(i, 8);
        QTest::newRow("17 columns") << seventeen << QVariantList() << seventeenCols << u"<autoFilter ref=\"A1:Q1\"/>"_s;
        QTest::newRow("row longer than the headings") << QStringList { u"A"_s } << QVariantList { 1, u"un texte long"_s } << col(1, 8) + col(2, 15)
                                                      << u"<autoFilter ref=\"A1:B1\"/>"_s;
        QTest::newRow("number measured by its text") << QStringList { u"A"_s } << QVariantList { 1234567.25 } << col(1, 12) << u"<autoFilter ref=\"A1:A1\"/>"_s;
    }
    void columnsWidthsAndFilter()
    {
        QFETCH(QStringList, headers);
        QFETCH(QVariantList, row);
        QFETCH(QString, cols);
        QFETCH(QString, filter);
        XlsxSheet sheet;
        sheet.headers = headers;
        if (!row.isEmpty())
            sheet.rows = { row };
        sheet.autoFilter = true;
        const QString ws = xlsxTestWorksheet(sheet);
        QVERIFY2(ws.contains(u"<cols>"_s + cols + u"</cols>"_s), qPrintable(ws));
        QCOMPARE(ws.contains(u"<autoFilter"_s), !filter.isEmpty());
        if (!filter.isEmpty())
            QVERIFY(ws.contains(filter + u"</worksheet>"_s));
    }

    void cellForms_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("cell");
        QTest::newRow("integer") << QVariant(12) << u"<c r=\"A2\" s=\"2\"><v>12</v></c>"_s;
        QTest::newRow("negative 64-bit") << QVariant(qint64(-9007199254740993)) << u"<c r=\"A2\" s=\"2\"><v>-9007199254740993</v></c>"_s;
        QTest::newRow("real") << QVariant(12.5) << u"<c r=\"A2\" s=\"2\"><v>12.5</v></c>"_s;
        QTest::newRow("whole real") << QVariant(100.0) << u"<c r=\"A2\" s=\"2\"><v>100.0</v></c>"_s;
        QTest::newRow("decimal") << QVariant::fromValue(Decimal::parseOr(u"65172.59")) << u"<c r=\"A2\" s=\"2\"><v>65172.59</v></c>"_s;
        QTest::newRow("null") << QVariant() << u"<c r=\"A2\" s=\"2\"/>"_s;
        QTest::newRow("empty text") << QVariant(u""_s) << u"<c r=\"A2\" s=\"2\"/>"_s;
        QTest::newRow("true") << QVariant(true) << u"<c r=\"A2\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">true</t></is></c>"_s;
        QTest::newRow("escaped") << QVariant(u"A & B <c> \"q\" 'a'"_s)
                                 << u"<c r=\"A2\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">A &amp; B &lt;c&gt; &quot;q&quot; 'a'</t></is></c>"_s;
        QTest::newRow("controls escaped, tab kept") << QVariant(u"a\u0001b\tc\u001Fd"_s)
                                                    << u"<c r=\"A2\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a_x0001_b\tc_x001F_d</t></is></c>"_s;
        QTest::newRow("carriage return escaped, line feed kept")
            << QVariant(u"a\r\nb"_s) << u"<c r=\"A2\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a_x000D_\nb</t></is></c>"_s;
        QTest::newRow("text that looks like an escape")
            << QVariant(u"_x0041_ et _x00"_s) << u"<c r=\"A2\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">_x005F_x0041_ et _x00</t></is></c>"_s;
        QTest::newRow("not a number: NaN") << QVariant(std::numeric_limits<double>::quiet_NaN())
                                           << u"<c r=\"A2\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">NaN</t></is></c>"_s;
        QTest::newRow("not a number: infinity") << QVariant(-std::numeric_limits<double>::infinity())
                                                << u"<c r=\"A2\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">-Infinity</t></is></c>"_s;
        QTest::newRow("styled") << xlsxTestStyled(u"ok"_s, XlsxStyle::Success)
                                << u"<c r=\"A2\" s=\"6\" t=\"inlineStr\"><is><t xml:space=\"preserve\">ok</t></is></c>"_s;
        QTest::newRow("heading style in a data row") << xlsxTestStyled(3, XlsxStyle::Header) << u"<c r=\"A2\" s=\"1\"><v>3</v></c>"_s;
    }
    void cellForms()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, cell);
        XlsxSheet sheet;
        sheet.headers = { u"H"_s };
        sheet.rows = { { value } };
        QCOMPARE(xlsxTestSheetData(sheet).section(u"<row r=\"2\">"_s, 1), cell + u"</row>"_s);
    }

    void stripedRows()
    {
        XlsxSheet sheet;
        sheet.headers = { u"H"_s };
        sheet.rows = { { u"a"_s }, { u"b"_s }, { xlsxTestStyled(u"c"_s, XlsxStyle::Neutral) }, { xlsxTestStyled(u"d"_s, XlsxStyle::Header) } };
        sheet.striped = true;
        const QString data = xlsxTestSheetData(sheet);
        QVERIFY(data.contains(u"<c r=\"A2\" s=\"3\""_s));
        QVERIFY(data.contains(u"<c r=\"A3\" s=\"2\""_s));
        QVERIFY(data.contains(u"<c r=\"A4\" s=\"9\""_s));
        QVERIFY(data.contains(u"<c r=\"A5\" s=\"1\""_s));
    }

    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.5") << 12.5 << u"12.5"_s;
        QTest::newRow("100") << 100.0 << u"100.0"_s;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        QTest::newRow("1e20") << 1e20 << u"100000000000000000000.0"_s;
        QTest::newRow("1e21") << 1e21 << u"1e+21"_s;
        QTest::newRow("1.5e-7") << 1.5e-7 << u"1.5e-7"_s;
        QTest::newRow("0.000001") << 0.000001 << u"0.000001"_s;
        QTest::newRow("-1234.5") << -1234.5 << u"-1234.5"_s;
        QTest::newRow("zero") << 0.0 << u"0.0"_s;
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(xlsxNumberText(value), text);
    }

    void columnLetters()
    {
        QCOMPARE(xlsxColumn(0), u"A"_s);
        QCOMPARE(xlsxColumn(25), u"Z"_s);
        QCOMPARE(xlsxColumn(26), u"AA"_s);
        QCOMPARE(xlsxColumn(701), u"ZZ"_s);
        QCOMPARE(xlsxColumn(702), u"AAA"_s);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("read");
        QTest::newRow("quotes") << QVariant(u"say \"hi\" ''"_s) << u"say \"hi\" ''"_s;
        QTest::newRow("separators") << QVariant(u"a;b,c\td|e"_s) << u"a;b,c\td|e"_s;
        QTest::newRow("line feeds") << QVariant(u"ligne 1\nligne 2\n"_s) << u"ligne 1\nligne 2\n"_s;
        QTest::newRow("carriage returns") << QVariant(u"a\r\nb\rc"_s) << u"a\r\nb\rc"_s;
        QTest::newRow("formula-looking") << QVariant(u"=SUM(A1:A2)"_s) << u"=SUM(A1:A2)"_s;
        QTest::newRow("sign-looking") << QVariant(u"+32 470 12 34 56"_s) << u"+32 470 12 34 56"_s;
        QTest::newRow("at sign") << QVariant(u"@cmd|' /C calc'!A0"_s) << u"@cmd|' /C calc'!A0"_s;
        QTest::newRow("markup") << QVariant(u"<t>x</t> &amp; &#65; </si>"_s) << u"<t>x</t> &amp; &#65; </si>"_s;
        QTest::newRow("accents") << QVariant(u"Société Générale à Liège, Ærø, Øresund"_s) << u"Société Générale à Liège, Ærø, Øresund"_s;
        QTest::newRow("euro") << QVariant(u"€ 1 234,50"_s) << u"€ 1 234,50"_s;
        QTest::newRow("emoji") << QVariant(u"😀 👍🏽 🇧🇪"_s) << u"😀 👍🏽 🇧🇪"_s;
        QTest::newRow("controls") << QVariant(u"a\u0001\u0008\u000B\u001Fz"_s) << u"a\u0001\u0008\u000B\u001Fz"_s;
        QTest::newRow("escape-looking") << QVariant(u"_x0041_x_x005F_"_s) << u"_x0041_x_x005F_"_s;
        QTest::newRow("spaces kept") << QVariant(u"  deux espaces  "_s) << u"  deux espaces  "_s;
        QTest::newRow("32767 characters") << QVariant(QString(32766, u'é') + u'!') << QString(32766, u'é') + u'!';
        QTest::newRow("integer") << QVariant(-42) << u"-42"_s;
        QTest::newRow("real") << QVariant(1234.5) << u"1234.5"_s;
        QTest::newRow("whole real") << QVariant(100.0) << u"100"_s;
        QTest::newRow("true") << QVariant(true) << u"true"_s;
    }
    void roundTrip()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, read);
        XlsxSheet sheet;
        sheet.name = u"Données"_s;
        sheet.headers = { u"Cas"_s, u"Valeur"_s };
        sheet.rows = { {}, { u"avant"_s, value }, { QVariant(), u""_s }, { QString::fromLatin1(QTest::currentDataTag()), value } };
        sheet.striped = sheet.freezeHeader = sheet.autoFilter = true;
        const SheetTable table = parseSpreadsheet(u"export.xlsx"_s, buildXlsx(sheet));
        QCOMPARE(table, SheetTable({ { u"Cas"_s, u"Valeur"_s }, { u"avant"_s, read }, { QString::fromLatin1(QTest::currentDataTag()), read } }));
    }

    void progressCountsRows()
    {
        XlsxSheet sheet;
        sheet.headers = { u"N"_s };
        for (int i = 0; i < 2500; ++i)
            sheet.rows.append({ i });
        QList<qint64> seen;
        (void)buildXlsx(sheet, [&](qint64 done, qint64 total) {
            QCOMPARE(total, 2500);
            seen.append(done);
        });
        QCOMPARE(seen, QList<qint64>({ 1000, 2000, 2500 }));
    }
};

ORVANTIS_TEST_MAIN_CORE(TestXlsxWriter)
#include "tst_xlsx_writer.moc"
