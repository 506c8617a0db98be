/*
 * Turns one table of variants into the bytes of a workbook with a single worksheet. Each value is
 * first classified into a kind and its final text, and that text serves both for measuring the
 * column and for the cell element. Two passes are needed because column widths stand before the
 * rows in the worksheet XML. Cells refer to their look by number, so the numbers from styleId have
 * to match the order in which stylesText lists its formats. The finished parts go into a ZIP
 * archive, and their names must agree with the content types and relationships written beside
 * them.
 */
#include "xlsx_writer.h"

#include "core/decimal.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString declaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"_s;
// The namespace texts do double duty: nsR and nsPr are also the prefixes of relationship types, as
// in nsR followed by "/worksheet", so changing one alters both uses.
const QString nsMain = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_s;
const QString nsR = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;
const QString nsPr = u"http://schemas.openxmlformats.org/package/2006/relationships"_s;
const QString nsCt = u"http://schemas.openxmlformats.org/package/2006/content-types"_s;
const QString nsCp = u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties"_s;
const QString nsEp = u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"_s;

// Integer and Real produce the same cell element; Empty produces a cell that carries a style but
// no content.
enum class Kind { Empty, Integer, Real, Text };

/** What a value is written as, and its text form (for measuring and for the cell). */
struct CellValue {
    Kind kind = Kind::Empty;
    QString text;
    // Without a value here, appendCell falls back to Normal.
    std::optional<XlsxStyle> style;
};

// Unwraps an XlsxCell first, then decides by the type of the inner value. Null and an empty text
// both end as Empty.
CellValue classify(const QVariant& raw)
{
    CellValue cell;
    QVariant value = raw;
    if (value.metaType() == QMetaType::fromType<XlsxCell>()) {
        const auto wrapped = value.value<XlsxCell>();
        // The style is taken before the null test, so an empty cell with a chosen style still
        // keeps it.
        cell.style = wrapped.style;
        value = wrapped.value;
    }
    if (!value.isValid() || value.isNull())
        return cell;
    // The type id of a custom type is not a constant usable as a case label, so it is compared
    // before the switch.
    if (value.metaType() == QMetaType::fromType<Decimal>()) {
        // An exact decimal is written as its own digits, never through a double.
        cell.kind = Kind::Real;
        cell.text = value.value<Decimal>().toString();
        return cell;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        cell.kind = Kind::Integer;
        cell.text = QString::number(value.toLongLong());
        return cell;
    // Kept apart from the signed route, where 18446744073709551615 would come out as -1.
    case QMetaType::ULongLong:
        cell.kind = Kind::Integer;
        cell.text = QString::number(value.toULongLong());
        return cell;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        cell.text = xlsxNumberText(number);
        // A value element holds only finite numbers; NaN and the infinities are written as their text.
        cell.kind = std::isfinite(number) ? Kind::Real : Kind::Text;
        return cell;
    }
    // Booleans become the words true and false as text cells, not the workbook's boolean cell
    // type.
    case QMetaType::Bool:
        cell.kind = Kind::Text;
        cell.text = value.toBool() ? u"true"_s : u"false"_s;
        return cell;
    default:
        cell.text = value.toString();
        // A value whose text form is empty gets no string element at all.
        cell.kind = cell.text.isEmpty() ? Kind::Empty : Kind::Text;
        return cell;
    }
}

// Returns an index into the cellXfs list of stylesText. Index 0 is the default format and 1 the
// heading; after that come pairs, the even number plain and the odd one striped. Success in a
// striped row gives 7, which is the second format made for font 3.
int styleId(XlsxStyle style, bool striped)
{
    switch (style) {
    case XlsxStyle::Header:
        return 1;
    case XlsxStyle::Normal:
        return striped ? 3 : 2;
    case XlsxStyle::Muted:
        return striped ? 5 : 4;
    case XlsxStyle::Success:
        return striped ? 7 : 6;
    case XlsxStyle::Neutral:
        return striped ? 9 : 8;
    }
    // Reached for a value outside the enumerators; it gives the plain Normal format.
    return 2;
}

void appendCell(QString& out, const QString& ref, const CellValue& cell, bool striped, bool header)
{
    // In the heading row the cell's own style is ignored.
    const XlsxStyle style = header ? XlsxStyle::Header : cell.style.value_or(XlsxStyle::Normal);
    out += u"<c r=\""_s + ref + u"\" s=\""_s + QString::number(styleId(style, striped)) + u'"';
    switch (cell.kind) {
    case Kind::Empty:
        // The element is written even without content, so borders and stripes run on through empty
        // cells.
        out += u"/>"_s;
        return;
    case Kind::Integer:
    case Kind::Real:
        out += u"><v>"_s + cell.text + u"</v></c>"_s;
        return;
    case Kind::Text:
        // An inline string keeps the text inside the sheet, so the workbook needs no shared string
        // part. The space attribute preserves leading and trailing blanks.
        out += u" t=\"inlineStr\"><is><t xml:space=\"preserve\">"_s + xlsxTextEscape(cell.text) + u"</t></is></c>"_s;
        return;
    }
}

// Fonts, fills, borders and formats are referred to by position. Inserting an entry anywhere but
// at the end shifts the later ids, and the count attributes must follow.
QString stylesText(const QString& accent)
{
    QString s = declaration + u"<styleSheet xmlns=\""_s + nsMain + u"\">"_s;
    s += u"<fonts count=\"5\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"_s
         u"<font><b/><sz val=\"11\"/><color rgb=\"FFFFFFFF\"/><name val=\"Calibri\"/></font>"_s;
    // These become fonts 2, 3 and 4, used for Muted, Success and Neutral in that order.
    for (const char16_t* colour : { u"FF9CA3AF", u"FF059669", u"FF6B7280" })
        s += u"<font><sz val=\"11\"/><color rgb=\""_s + QString::fromUtf16(colour) + u"\"/><name val=\"Calibri\"/></font>"_s;
    s += u"</fonts>"_s;
    const auto solid = [](const QString& argb) -> QString {
        return u"<fill><patternFill patternType=\"solid\"><fgColor rgb=\""_s + argb + u"\"/><bgColor indexed=\"64\"/></patternFill></fill>"_s;
    };
    // Spreadsheet programs reserve fills 0 and 1 for none and gray125, so the accent is fill 2 and
    // the stripe fill 3. The leading FF is full opacity: accent "10b981" becomes FF10B981.
    s += u"<fills count=\"4\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"_s
        + solid(u"FF"_s + xmlEscape(accent.toUpper())) + solid(u"FFF9FAFB"_s) + u"</fills>"_s;
    s += u"<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>"_s;
    // The schema fixes the order of the sides, with the diagonal last.
    for (const char16_t* side : { u"left", u"right", u"top", u"bottom" }) {
        const QString name = QString::fromUtf16(side);
        s += u'<' + name + u" style=\"thin\"><color rgb=\"FFE5E7EB\"/></"_s + name + u'>';
    }
    s += u"<diagonal/></border></borders>"_s;
    s += u"<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"_s;
    s += u"<cellXfs count=\"10\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"_s
         u"<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\" applyAlignment=\"1\">"_s
         u"<alignment horizontal=\"center\" vertical=\"center\"/></xf>"_s;
    // Each font adds two formats, first without fill and then with the stripe fill, which yields
    // ids 2 to 9 as styleId expects.
    for (int font : { 0, 2, 3, 4 }) {
        const QString f = QString::number(font);
        const QString applyFont = font == 0 ? QString() : u" applyFont=\"1\""_s;
        s += u"<xf numFmtId=\"0\" fontId=\""_s + f + u"\" fillId=\"0\" borderId=\"1\" xfId=\"0\""_s + applyFont + u" applyBorder=\"1\"/>"_s;
        s += u"<xf numFmtId=\"0\" fontId=\""_s + f + u"\" fillId=\"3\" borderId=\"1\" xfId=\"0\""_s + applyFont + u" applyFill=\"1\" applyBorder=\"1\"/>"_s;
    }
    s += u"</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>"_s;
    return s;
}

// The character range of XML 1.0. A lone UTF-16 surrogate unit is refused, so the caller has to
// deal with surrogates beforehand.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

// Letters are digits from 1 to 26 without a zero, hence the n - 1 in both steps. Index 27 starts
// with n = 28, gives B, continues with n = 1, gives A, and ends as "AB". A negative index gives an
// empty text.
QString xlsxColumn(int index)
{
    QString letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString xmlEscape(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One pass over the input means that inserted entities are not escaped again: "a<b&"
        // becomes "a&lt;b&amp;".
        if (u == u'&')
            out += u"&amp;"_s;
        else if (u == u'<')
            out += u"&lt;"_s;
        else if (u == u'>')
            out += u"&gt;"_s;
        else if (u == u'"')
            out += u"&quot;"_s;
        else if (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD)
            continue;
        else
            out += c;
    }
    return out;
}

QString xlsxTextEscape(QStringView text)
{
    QString out;
    out.reserve(text.size() + 16);
    // Four uppercase hexadecimal digits, padded with zeros: a carriage return becomes _x000D_.
    const auto escapeCode = [&out](uint code) { out += u"_x"_s + QString::number(code, 16).toUpper().rightJustified(4, u'0') + u'_'; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Surrogates come first because isXmlChar would reject each half of a valid pair. A pair
        // is copied whole and the index moves past its second half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else if (u == u'&') {
            out += u"&amp;"_s;
        } else if (u == u'<') {
            out += u"&lt;"_s;
        } else if (u == u'>') {
            out += u"&gt;"_s;
        } else if (u == u'"') {
            out += u"&quot;"_s;
        } else if (u == u'\r' || !isXmlChar(u)) {
            escapeCode(u);
        } else if (u == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && isHex(text[i + 2]) && isHex(text[i + 3]) && isHex(text[i + 4])
            && isHex(text[i + 5]) && text[i + 6] == u'_') {
            // Just the underscore is replaced and the rest is copied as usual, so "_x0041_"
            // becomes "_x005F_x0041_" and reads back unchanged. The closing underscore is tested
            // in its turn, as it may open another escape.
            out += u"_x005F_"_s;
        } else {
            out += c;
        }
    }
    return out;
}

// Takes the shortest digits that read back as the same double and lays them out again by exponent.
// For 1234.5 the scientific form 1.2345e+03 gives digits "12345" and exponent 3.
QString xlsxNumberText(double value)
{
    // NaN and the infinities have no digits or exponent to split, so they leave before the parsing
    // below.
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-Infinity"_s : u"Infinity"_s;
    // Zero is answered directly, and the sign bit is asked because -0.0 compares equal to 0.
    if (value == 0)
        return std::signbit(value) ? u"-0.0"_s : u"0.0"_s;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view sci(buffer, size_t(result.ptr - buffer));
    // "-d.ddde+XX": the sign, the significant digits and the decimal exponent.
    const size_t e = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (char ch : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (ch != '.')
            digits += ch;
    }
    // stoi accepts the sign and leading zeros, so "+03" is 3 and "-07" is -7.
    const int exponent = std::stoi(std::string(sci.substr(e + 1)));
    std::string out = negative ? "-" : "";
    // Exponent form without padding: 1.5e-07 becomes "1.5e-7", and 1e21 becomes "1e+21".
    if (exponent >= 21 || exponent < -6) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        // 0.00025 has digits "25" and exponent -4, so three zeros go between the point and the
        // digits.
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else if (size_t(exponent) + 1 >= digits.size()) {
        // The digits end at or before the units place: 1500 has digits "15" and exponent 3, gets
        // two zeros and becomes "1500.0".
        out += digits + std::string(size_t(exponent) + 1 - digits.size(), '0') + ".0";
    } else {
        // The point falls inside the digits, after exponent + 1 of them: "12345" with exponent 3
        // becomes "1234.5".
        out += digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
    }
    return QString::fromLatin1(out);
}

QByteArray buildXlsx(const XlsxSheet& sheet, const ZipProgress& progress)
{
    // Measure: the longest text of a column plus 2, at least 8 and at most 60.
    QList<QList<CellValue>> rows;
    rows.reserve(sheet.rows.size());
    QList<int> widths;
    // Grows the list to the furthest column seen, so its size is also the column count, even when
    // a row is longer than the headings.
    const auto measure = [&widths](qsizetype column, const QString& text) {
        while (widths.size() <= column)
            widths.append(8);
        const qsizetype candidate = text.size() + 2;
        // A text of 5 characters wants 7 and stays at 8, one of 20 gives 22, and one of 100 is cut
        // to 60.
        if (candidate > widths[column])
            widths[column] = int(std::min<qsizetype>(candidate, 60));
    };
    for (qsizetype k = 0; k < sheet.headers.size(); ++k)
        measure(k, sheet.headers[k]);
    for (const QVariantList& row : sheet.rows) {
        QList<CellValue> cells;
        cells.reserve(row.size());
        for (qsizetype k = 0; k < row.size(); ++k) {
            cells.append(classify(row[k]));
            measure(k, cells.last().text);
        }
        rows.append(std::move(cells));
    }
    const qsizetype columnCount = widths.size();
    QStringList letters;
    // Every heading and cell was measured above, so letters has an entry for each column index
    // used below.
    for (qsizetype k = 0; k < columnCount; ++k)
        letters.append(xlsxColumn(int(k)));

    QString ws;
    // A size estimate that spares reallocations; a wrong guess does not change the result.
    ws.reserve(4096 + rows.size() * std::max<qsizetype>(columnCount, 1) * 48);
    ws += declaration + u"<worksheet xmlns=\""_s + nsMain + u"\" xmlns:r=\""_s + nsR + u"\"><sheetViews><sheetView workbookViewId=\"0\">"_s;
    if (sheet.freezeHeader)
        ws += u"<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"_s;
    ws += u"</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><cols>"_s;
    for (qsizetype k = 0; k < columnCount; ++k) {
        const QString n = QString::number(k + 1);
        ws += u"<col min=\""_s + n + u"\" max=\""_s + n + u"\" width=\""_s + QString::number(widths[k]) + u"\" customWidth=\"1\"/>"_s;
    }
    ws += u"</cols><sheetData><row r=\"1\" ht=\"25\" customHeight=\"1\">"_s;
    for (qsizetype k = 0; k < sheet.headers.size(); ++k) {
        CellValue heading;
        heading.text = sheet.headers[k];
        heading.kind = heading.text.isEmpty() ? Kind::Empty : Kind::Text;
        appendCell(ws, letters[k] + u'1', heading, false, true);
    }
    ws += u"</row>"_s;
    // Data row i sits in sheet row i + 2, below the heading. Stripes fall on even sheet rows, so
    // the first data row is striped and the next is plain.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString number = QString::number(i + 2);
        const bool striped = sheet.striped && (i + 2) % 2 == 0;
        ws += u"<row r=\""_s + number + u"\">"_s;
        const QList<CellValue>& cells = rows[i];
        for (qsizetype k = 0; k < cells.size(); ++k)
            appendCell(ws, letters[k] + number, cells[k], striped, false);
        ws += u"</row>"_s;
        // Reports after each full thousand and after the last row: 2500 rows give 1000, 2000 and
        // 2500. A table without rows reports nothing.
        if (progress && (i % 1000 == 999 || i + 1 == rows.size()))
            progress(i + 1, rows.size());
    }
    ws += u"</sheetData>"_s;
    // The range covers the heading cells up to the last measured column. With no columns, letters
    // is empty and last() must not be called.
    if (sheet.autoFilter && columnCount > 0)
        ws += u"<autoFilter ref=\"A1:"_s + letters.last() + u"1\"/>"_s;
    ws += u"</worksheet>"_s;

    QString name = sheet.name;
    // Spreadsheet programs refuse these characters in a sheet name and allow at most 31
    // characters. "Q1/Q2" becomes "Q1 Q2". The length is cut before XML escaping, so an ampersand
    // counts as one.
    for (QChar& c : name) {
        if (QStringView(u"\\/?*[]:").contains(c))
            c = u' ';
    }
    if (name.size() > 31)
        name.truncate(31);

    ZipWriter zip;
    // Each Override names a part added below; renaming a part means changing it here and in the
    // relationship that targets it.
    zip.addText(u"[Content_Types].xml"_s,
        declaration + u"<Types xmlns=\""_s + nsCt
            + u"\"><Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"_s
              u"<Default Extension=\"xml\" ContentType=\"application/xml\"/>"_s
              u"<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"_s
              u"<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"_s
              u"<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"_s
              u"<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"_s
              u"<Override PartName=\"/docProps/app.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"_s
              u"</Types>"_s);
    zip.addText(u"_rels/.rels"_s,
        declaration + u"<Relationships xmlns=\""_s + nsPr + u"\"><Relationship Id=\"rId1\" Type=\""_s + nsR
            + u"/officeDocument\" Target=\"xl/workbook.xml\"/><Relationship Id=\"rId2\" Type=\""_s + nsPr
            + u"/metadata/core-properties\" Target=\"docProps/core.xml\"/><Relationship Id=\"rId3\" Type=\""_s + nsR
            + u"/extended-properties\" Target=\"docProps/app.xml\"/></Relationships>"_s);
    zip.addText(u"docProps/core.xml"_s,
        declaration + u"<cp:coreProperties xmlns:cp=\""_s + nsCp
            + u"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "_s
              u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:creator>Orvantis</dc:creator></cp:coreProperties>"_s);
    zip.addText(u"docProps/app.xml"_s, declaration + u"<Properties xmlns=\""_s + nsEp + u"\"><Application>Orvantis</Application></Properties>"_s);
    // The sheet's r:id is looked up in the workbook's own relationships, written next. Ids are
    // local to each relationship part, so rId1 there is the worksheet while rId1 in the root part
    // is the workbook.
    zip.addText(u"xl/workbook.xml"_s,
        declaration + u"<workbook xmlns=\""_s + nsMain + u"\" xmlns:r=\""_s + nsR + u"\"><sheets><sheet name=\""_s + xmlEscape(name)
            + u"\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"_s);
    zip.addText(u"xl/_rels/workbook.xml.rels"_s,
        declaration + u"<Relationships xmlns=\""_s + nsPr + u"\"><Relationship Id=\"rId1\" Type=\""_s + nsR
            + u"/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\""_s + nsR
            + u"/styles\" Target=\"styles.xml\"/></Relationships>"_s);
    zip.addText(u"xl/styles.xml"_s, stylesText(sheet.accent));
    zip.addText(u"xl/worksheets/sheet1.xml"_s, ws);
    return zip.build();
}
