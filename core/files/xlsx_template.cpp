/*
 * Fills cells of an XLSX template by editing its XML as text, so whatever is not touched stays as
 * it was in the template. The archive is unpacked into parts, shared formulas whose defining cell
 * is about to be overwritten are spelled out, and the writes are grouped by row and applied in
 * ascending order. Each value becomes a number, an inline string or an empty styled cell,
 * depending on its type and spelling. Finally the calculation chain is dropped, a full
 * recalculation is requested and the parts are packed again. The order matters: formulas must be
 * expanded while their defining cells still exist, and rows must ascend because finished text is
 * set aside.
 */
#include "xlsx_template.h"
#include "core/i18n.h"

#include "xlsx_writer.h"

#include <QHash>
#include <QMap>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString tplSheetPart = u"xl/worksheets/sheet1.xml"_s;
const QString tplContentTypesPart = u"[Content_Types].xml"_s;

bool tplIsXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool tplIsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool tplIsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool tplIsUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

/** The value of attribute `name` in a start tag's attribute text (the name not glued to a word before it); null when absent. */
QStringView tplAttributeValue(QStringView attributes, QStringView name)
{
    const QString needle = name.toString() + u"=\""_s;
    for (qsizetype at = attributes.indexOf(needle); at >= 0; at = attributes.indexOf(needle, at + 1)) {
        // Skips a match that is the tail of a longer name: looking for "r" must not stop at the
        // end of an attribute such as "attr".
        if (at > 0 && tplIsWordChar(attributes[at - 1]))
            continue;
        const qsizetype from = at + needle.size();
        const qsizetype to = attributes.indexOf(u'"', from);
        if (to < 0)
            return {};
        // An attribute present with an empty value gives an empty view that is not null, which
        // lets callers tell it from a missing one.
        return attributes.sliced(from, to - from);
    }
    return {};
}

/** A start tag found in the text: where it starts, where it ends (after ">"), its attribute text and whether it closes itself. */
struct tplStartTag {
    qsizetype start = -1;
    qsizetype end = -1;
    QStringView attributes;
    bool selfClosing = false;
};

/** The next start tag of `name` from `from` on (the name followed by a space, "/" or ">"); start -1 when none. */
tplStartTag tplNextStartTag(QStringView text, QStringView name, qsizetype from)
{
    const QString open = u'<' + name.toString();
    for (qsizetype at = text.indexOf(open, from); at >= 0; at = text.indexOf(open, at + 1)) {
        const qsizetype after = at + open.size();
        if (after < text.size() && tplIsWordChar(text[after]))
            continue; // a longer name ("<rowBreaks")
        const qsizetype close = text.indexOf(u'>', after);
        if (close < 0)
            return {};
        tplStartTag tag;
        tag.start = at;
        tag.end = close + 1;
        // The slash must lie after the name. In "<row/>" the name ends at 4 and ">" is at 5, so
        // the slash at 4 counts and the attribute text is empty.
        tag.selfClosing = text[close - 1] == u'/' && close - 1 >= after;
        tag.attributes = text.sliced(after, close - after - (tag.selfClosing ? 1 : 0));
        return tag;
    }
    return {};
}

/** A cell start tag `<c r="…"` at `at`: the reference when it is letters then digits, else null. */
QStringView tplCellRefAt(QStringView text, qsizetype at)
{
    static const QString open = u"<c r=\""_s;
    if (!text.sliced(at).startsWith(open))
        return {};
    const qsizetype from = at + open.size();
    qsizetype i = from;
    while (i < text.size() && tplIsUpper(text[i]))
        ++i;
    const qsizetype letters = i - from;
    while (i < text.size() && tplIsDigit(text[i]))
        ++i;
    // Needs at least one letter, one digit and then the closing quote: "B12" passes, while "B",
    // "12" and "b12" give null.
    if (letters == 0 || i == from + letters || i >= text.size() || text[i] != u'"')
        return {};
    return text.sliced(from, i - from);
}

/** A template whose XML breaks the structure the filler relies on (a row or cell that never closes). */
[[noreturn]] void tplBrokenSheet()
{
    throw ZipFormatError(zvTr(u"Feuille du modèle illisible"_s));
}

QString tplStrictUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of leaving it
    // pending for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // The decoding happens when its result is converted to QString, so the error flag means
    // something only after that conversion.
    if (decoder.hasError())
        throw ZipFormatError(zvTr(u"Modèle illisible : texte UTF-8 invalide"_s));
    return text;
}

/** The cell's text as an inline string: escaped for XML and for the workbook's own _xHHHH_ escapes; quotes stay. */
QString tplInlineText(const QString& text)
{
    return xlsxTextEscape(text).replace(u"&quot;"_s, u"\""_s);
}

// The style is either empty or a whole attribute with its leading space, such as ' s="12"', since
// it is glued directly after the reference. The preserve flag keeps leading and trailing spaces of
// the text.
QString tplTextCell(const QString& ref, const QString& style, const QString& text)
{
    return u"<c r=\""_s + ref + u'"' + style + u" t=\"inlineStr\"><is><t xml:space=\"preserve\">"_s + tplInlineText(text) + u"</t></is></c>"_s;
}

// The number goes into the XML unescaped, so callers must pass a finished numeric text.
QString tplNumberCell(const QString& ref, const QString& style, const QString& number)
{
    return u"<c r=\""_s + ref + u'"' + style + u"><v>"_s + number + u"</v></c>"_s;
}

// Booleans are not listed: in cellXml they go through toString() and end up as the text "true" or
// "false".
bool tplIsIntegerType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool tplIsRealType(const QVariant& value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

/** A run of digits with an optional "-" that fits a signed 64-bit integer. */
std::optional<qint64> tplIntegerText(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    qint64 value = 0;
    const char* end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, value);
    // Parsing must consume the whole text: "12.5" stops at the point and gives nothing. A leading
    // "+" is refused by from_chars too, which is why cellXml strips it first.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

/**
 * Where a calcPr element goes in a workbook part that has none: before the first element the schema
 * puts after it, else before the closing tag; -1 when the part has no closing tag.
 */
qsizetype tplCalcPrPosition(QStringView workbook)
{
    qsizetype best = -1;
    for (const char16_t* name : { u"oleSize", u"customWorkbookViews", u"pivotCaches", u"smartTagPr", u"smartTagTypes", u"webPublishing", u"fileRecoveryPr",
             u"webPublishObjects", u"extLst" }) {
        const tplStartTag tag = tplNextStartTag(workbook, QStringView(name), 0);
        // Keeps the earliest of the elements found, whatever their order in the list of names.
        if (tag.start >= 0 && (best < 0 || tag.start < best))
            best = tag.start;
    }
    return best >= 0 ? best : workbook.indexOf(u"</workbook>"_s);
}

/** The workbook part asking for a full recalculation on opening (an existing fullCalcOnLoad, whatever its value, is kept). */
QString tplWithFullCalcOnLoad(QString workbook)
{
    const tplStartTag tag = tplNextStartTag(workbook, u"calcPr", 0);
    if (tag.start < 0) {
        const qsizetype at = tplCalcPrPosition(workbook);
        // Without an insertion point the part is returned unchanged rather than refused.
        if (at >= 0)
            workbook.insert(at, u"<calcPr fullCalcOnLoad=\"1\"/>"_s);
        return workbook;
    }
    if (tag.attributes.contains(u"fullCalcOnLoad"_s))
        return workbook;
    // The other attributes are kept: '<calcPr calcId="1"/>' becomes '<calcPr calcId="1"
    // fullCalcOnLoad="1"/>'. The new tag is a string of its own, built before the replacement
    // changes the text that the attributes point into.
    const QString rewritten = u"<calcPr"_s + tag.attributes + u" fullCalcOnLoad=\"1\""_s + (tag.selfClosing ? u"/>"_s : u">"_s);
    return workbook.replace(tag.start, tag.end - tag.start, rewritten);
}

/** The text without every self-closing `element` start tag whose attribute `name` is `value`; the whitespace around stays. */
QString tplWithoutElements(QString text, QStringView element, QStringView name, QStringView value)
{
    QString out;
    out.reserve(text.size());
    // End of the last removed element. Text is copied up to the next match and then skipped, so
    // the input is not modified while views into it are in use.
    qsizetype copied = 0;
    for (tplStartTag tag = tplNextStartTag(text, element, 0); tag.start >= 0; tag = tplNextStartTag(text, element, tag.end)) {
        if (tag.selfClosing && tplAttributeValue(tag.attributes, name) == value) {
            out += QStringView(text).sliced(copied, tag.start - copied);
            copied = tag.end;
        }
    }
    out += QStringView(text).sliced(copied);
    return out;
}

// The cell that defines a shared formula: its reference, from which the offset to a dependent cell
// is measured, and its formula as it stands in the XML, still escaped.
struct tplSharedMaster {
    QString ref;
    QString formula;
};

} // namespace

// Row number of a reference, skipping everything before the first digit: "$B$12" gives 12. Returns
// 0 when there is no digit or the number would overflow.
qint64 rowOf(QStringView ref)
{
    qsizetype i = 0;
    while (i < ref.size() && !tplIsDigit(ref[i]))
        ++i;
    qint64 row = 0;
    for (; i < ref.size() && tplIsDigit(ref[i]); ++i) {
        // Checked before multiplying, leaving room for the largest digit, so the signed arithmetic
        // cannot overflow.
        if (row > (std::numeric_limits<qint64>::max() - 9) / 10)
            return 0;
        row = row * 10 + (ref[i].unicode() - u'0');
    }
    return row;
}

// Column number with A = 1, after an optional "$": "AB" is 1 * 26 + 2 = 28. It stops at the first
// character that is not A to Z, and gives 0 when no letter leads.
qint64 colOf(QStringView ref)
{
    qsizetype i = ref.startsWith(u'$') ? 1 : 0;
    qint64 value = 0;
    // The bound ends the loop long before a very long run of letters could overflow the value.
    for (; i < ref.size() && tplIsUpper(ref[i]) && value < (qint64(1) << 50); ++i)
        value = value * 26 + (ref[i].unicode() - 64);
    return value;
}

// Inverse of colOf. There is no zero digit, hence the n - 1: 28 gives 27 % 26 = 1, "B", then 27 /
// 26 = 1 gives "A", so "AB". Zero or less gives an empty name.
QString colName(qint64 n)
{
    QString name;
    while (n > 0) {
        name.prepend(QChar(u'A' + int((n - 1) % 26)));
        n = (n - 1) / 26;
    }
    return name;
}

// Accepts an optional sign, ASCII digits with at most one point and an optional exponent: "12",
// ".5", "5." and "-3e10" match, "." and "1,5" do not. The pattern is built once and shared.
const QRegularExpression& phpNumeric()
{
    static const QRegularExpression pattern(u"^[+-]?(?:[0-9]+\\.?[0-9]*|[0-9]*\\.?[0-9]+)(?:[eE][+-]?[0-2]?[0-9]{1,3})?$"_s);
    return pattern;
}

QString numText(const QVariant& number)
{
    if (tplIsIntegerType(number)) {
        // Unsigned 64-bit values take their own path because those above the signed maximum do not
        // fit toLongLong().
        if (number.typeId() == QMetaType::ULongLong || number.typeId() == QMetaType::ULong)
            return QString::number(number.toULongLong());
        return QString::number(number.toLongLong());
    }
    const double value = number.toDouble();
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-Infinity"_s : u"Infinity"_s;
    // Whole values are printed without point or exponent. Below 1e15 a double holds each integer
    // exactly, so the cast loses nothing; -0.0 comes out as "0".
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return xlsxNumberText(value);
}

// Chooses the form of a cell from the value. Typed numbers are written as numbers; a string
// becomes one only if it looks numeric and is neither a zero-led code nor an integer too large for
// 64 bits. Where a string is refused as a number, its original text is written, sign and zeros
// included.
QString cellXml(const QString& ref, const QString& style, const QVariant& value)
{
    // Null and the empty string both give a cell without content that still carries its style, so
    // the template's formatting survives a cleared value.
    const bool isNull = !value.isValid() || value.typeId() == QMetaType::Nullptr;
    if (isNull || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return u"<c r=\""_s + ref + u'"' + style + u"/>"_s;
    if (tplIsIntegerType(value))
        return tplNumberCell(ref, style, numText(value));
    if (tplIsRealType(value)) {
        // A cell value holds a finite number only: NaN and the infinities are written as their text.
        if (!std::isfinite(value.toDouble()))
            return tplTextCell(ref, style, numText(value));
        return tplNumberCell(ref, style, numText(value));
    }
    const QString text = value.toString();
    if (!phpNumeric().match(text).hasMatch())
        return tplTextCell(ref, style, text);
    // The sign is set aside for the leading-zero test alone, so "-007" is kept as text just like
    // "007".
    qsizetype unsignedFrom = 0;
    while (unsignedFrom < text.size() && (text[unsignedFrom] == u'+' || text[unsignedFrom] == u'-'))
        ++unsignedFrom;
    const QStringView digits = QStringView(text).sliced(unsignedFrom);
    // A zero followed by a digit is a code ("007", "0471"), not a number; "0", "0.5" and "0e3" stay numbers.
    if (digits.size() >= 2 && digits[0] == u'0' && tplIsDigit(digits[1]))
        return tplTextCell(ref, style, text);
    const QString plain = text.startsWith(u'+') ? text.sliced(1) : text;
    // Tried before the double so that long integers keep all their digits: 9007199254740993 would
    // be rounded if it went through a double.
    if (const std::optional<qint64> integer = tplIntegerText(plain))
        return tplNumberCell(ref, style, QString::number(*integer));
    // Reached by decimals, exponents and integers beyond 64 bits: "1.50" is written as 1.5 and
    // "1e3" as 1000.
    const QByteArray latin = plain.toLatin1();
    double real = 0;
    const auto [ptr, ec] = std::from_chars(latin.constData(), latin.constData() + latin.size(), real);
    // Catches what the pattern lets through but the parser does not finish, such as "12" followed
    // by a line feed, which "$" tolerates at the end.
    if (ptr != latin.constData() + latin.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return tplTextCell(ref, style, text);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: an overflow stays text, an underflow reads as 0.
        const qsizetype e = std::max(plain.indexOf(u'e'), plain.indexOf(u'E'));
        // "1e400" overflows and stays text; "1e-400" has a negative exponent and becomes 0.
        if (e < 0 || !plain.sliced(e + 1).startsWith(u'-'))
            return tplTextCell(ref, style, text);
        real = 0.0;
    }
    // Too large for a 64-bit integer without a point: an identifier (an account or card number), kept as text.
    if (!plain.contains(u'.') && std::fabs(real) >= 9223372036854775808.0)
        return tplTextCell(ref, style, text);
    if (!std::isfinite(real))
        return tplTextCell(ref, style, text);
    return tplNumberCell(ref, style, numText(real));
}

// Edits the first part of that exact name in place. A missing part is skipped silently; one that
// is not valid UTF-8 throws.
void editText(ZipMembers& parts, const QString& name, const std::function<QString(QString)>& edit)
{
    for (auto& [partName, bytes] : parts) {
        if (partName == name) {
            bytes = edit(tplStrictUtf8(bytes)).toUtf8();
            return;
        }
    }
}

// Moves the relative references of an escaped formula by dr rows and dc columns: "A1+$B$2" moved
// by 2 rows and 1 column becomes "B3+$B$2". A "$" pins the column or row it precedes.
QString shiftFormula(QStringView formula, qint64 dr, qint64 dc)
{
    // The lookbehind avoids starting inside a name. The lookahead rejects functions such as
    // "LOG10("; it also excludes digits, or the match would fall back to "LOG1".
    static const QRegularExpression reference(u"(?<![A-Za-z0-9_])(\\$?)([A-Z]{1,3})(\\$?)([0-9]+)(?![0-9(])"_s);
    const QList<QStringView> pieces = formula.split(u"&quot;"_s);
    QString out;
    out.reserve(formula.size() + 8);
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        if (k > 0)
            out += u"&quot;"_s;
        // Splitting at the quotes puts string literals at odd positions, and they are copied
        // untouched. A doubled quote inside a literal only adds an empty even piece, so the
        // alternation holds.
        if (k % 2 == 1) {
            out += pieces[k];
            continue;
        }
        const QStringView piece = pieces[k];
        qsizetype copied = 0;
        for (auto it = reference.globalMatch(piece); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += piece.sliced(copied, m.capturedStart() - copied);
            const bool colFixed = !m.capturedView(1).isEmpty();
            const bool rowFixed = !m.capturedView(3).isEmpty();
            const qint64 row = m.capturedView(4).toLongLong();
            out += m.capturedView(1);
            out += colFixed ? m.captured(2) : colName(colOf(m.capturedView(2)) + dc);
            out += m.capturedView(3);
            out += QString::number(rowFixed ? row : row + dr);
            copied = m.capturedEnd();
        }
        out += piece.sliced(copied);
    }
    return out;
}

// Gives dependents of an overwritten shared formula their own formula. A dependent holds just an
// index, so it would have nothing to refer to once writeRow replaces the defining cell. Attributes
// are recognised in one fixed order, and cells spelled otherwise are left as they are.
QString expandBrokenSharedFormulas(QStringView sheet, const QSet<QString>& written)
{
    static const QString cellOpen = u"<c r=\""_s;
    static const QString masterOpen = u"<f t=\"shared\" ref=\""_s;
    static const QString dependentOpen = u"<f t=\"shared\" si=\""_s;
    // The cell start tag at `at` and where its first child starts (after the whitespace); -1 when self-closing or unclosed.
    // The next ">" is remembered: tags that never close cost one scan, not one per tag.
    qsizetype nextClose = -1;
    const auto childAfterTag = [&sheet, &nextClose](qsizetype at, qsizetype* tagEnd) -> qsizetype {
        if (nextClose != -2 && nextClose < at)
            nextClose = sheet.indexOf(u'>', at);
        if (nextClose < 0) {
            nextClose = -2; // none left
            return -1;
        }
        const qsizetype close = nextClose;
        if (close < 0 || sheet[close - 1] == u'/')
            return -1;
        *tagEnd = close + 1;
        qsizetype i = close + 1;
        while (i < sheet.size() && tplIsXmlSpace(sheet[i]))
            ++i;
        return i;
    };

    QHash<QString, tplSharedMaster> masters;
    for (qsizetype at = sheet.indexOf(cellOpen); at >= 0; at = sheet.indexOf(cellOpen, at + 1)) {
        const QStringView ref = tplCellRefAt(sheet, at);
        qsizetype tagEnd = 0;
        const qsizetype child = ref.isNull() ? -1 : childAfterTag(at, &tagEnd);
        if (child < 0 || !sheet.sliced(child).startsWith(masterOpen))
            continue;
        const qsizetype rangeEnd = sheet.indexOf(u'"', child + masterOpen.size());
        if (rangeEnd < 0 || !sheet.sliced(rangeEnd).startsWith(u"\" si=\""_s))
            continue;
        // Skips the 6 characters of '" si="' to reach the index digits.
        const qsizetype indexFrom = rangeEnd + 6;
        qsizetype indexTo = indexFrom;
        while (indexTo < sheet.size() && tplIsDigit(sheet[indexTo]))
            ++indexTo;
        if (indexTo == indexFrom || !sheet.sliced(indexTo).startsWith(u"\">"_s))
            continue;
        const qsizetype formulaFrom = indexTo + 2;
        const qsizetype formulaTo = sheet.indexOf(u'<', formulaFrom);
        if (formulaTo < 0 || !sheet.sliced(formulaTo).startsWith(u"</f>"_s))
            continue;
        // Keeps only definitions whose cell will be overwritten; the other shared formulas still
        // work and stay shared. The key is the index as text.
        if (written.contains(ref.toString()))
            masters.insert(sheet.sliced(indexFrom, indexTo - indexFrom).toString(),
                tplSharedMaster { ref.toString(), sheet.sliced(formulaFrom, formulaTo - formulaFrom).toString() });
    }
    if (masters.isEmpty())
        return sheet.toString();

    QString out;
    out.reserve(sheet.size() + 256);
    qsizetype copied = 0;
    // The second pass starts again from the top, so a position or a "none left" mark from the
    // first pass would hide or misplace tags.
    nextClose = -1;
    for (qsizetype at = sheet.indexOf(cellOpen); at >= 0; at = sheet.indexOf(cellOpen, at + 1)) {
        const QStringView ref = tplCellRefAt(sheet, at);
        qsizetype tagEnd = 0;
        const qsizetype child = ref.isNull() ? -1 : childAfterTag(at, &tagEnd);
        if (child < 0 || !sheet.sliced(child).startsWith(dependentOpen))
            continue;
        const qsizetype indexFrom = child + dependentOpen.size();
        qsizetype indexTo = indexFrom;
        while (indexTo < sheet.size() && tplIsDigit(sheet[indexTo]))
            ++indexTo;
        if (indexTo == indexFrom || indexTo >= sheet.size() || sheet[indexTo] != u'"')
            continue;
        qsizetype close = indexTo + 1;
        while (close < sheet.size() && tplIsXmlSpace(sheet[close]))
            ++close;
        if (!sheet.sliced(close).startsWith(u"/>"_s))
            continue;
        const auto master = masters.constFind(sheet.sliced(indexFrom, indexTo - indexFrom).toString());
        if (master == masters.cend())
            continue;
        // The offset runs from the defining cell to this one: with "A2*B2" defined in C2, C5 is 3
        // rows down and gets "A5*B5".
        const QString shifted = shiftFormula(master->formula, rowOf(ref) - rowOf(master->ref), colOf(ref) - colOf(master->ref));
        out += sheet.sliced(copied, tagEnd - copied);
        out += u"<f>"_s + shifted + u"</f>"_s;
        // Resumes after the "/>" of the old formula element, so what follows it in the cell, such
        // as a cached value, is kept.
        copied = close + 2;
    }
    out += sheet.sliced(copied);
    return out;
}

// Returns the whole sheet with the given cells of one row set. A missing row is created and a
// self-closing one opened, so the result holds the row with a closing tag, which fillXlsxTemplate
// depends on. Existing cells keep their style; new ones get none.
QString writeRow(QStringView sheet, qint64 row, const XlsxRowCells& cells)
{
    const QString number = QString::number(row);
    // Captures the view by reference, so after the sheet is pointed at a new text the same search
    // runs on that text.
    const auto findRow = [&sheet, &number]() -> tplStartTag {
        for (tplStartTag tag = tplNextStartTag(sheet, u"row", 0); tag.start >= 0; tag = tplNextStartTag(sheet, u"row", tag.end)) {
            if (tplAttributeValue(tag.attributes, u"r") == number)
                return tag;
        }
        return {};
    };
    QString text;
    tplStartTag tag = findRow();
    if (tag.start < 0) {
        qsizetype insertAt = -1;
        for (tplStartTag other = tplNextStartTag(sheet, u"row", 0); other.start >= 0; other = tplNextStartTag(sheet, u"row", other.end)) {
            const QStringView r = tplAttributeValue(other.attributes, u"r");
            // The new row goes before the first higher number, or at the end of the data if there
            // is none, which keeps rows ascending. Rows without a number are passed over.
            if (!r.isNull() && r.toLongLong() > row) {
                insertAt = other.start;
                break;
            }
        }
        if (insertAt < 0)
            insertAt = sheet.indexOf(u"</sheetData>"_s);
        if (insertAt < 0)
            throw ZipFormatError(zvTr(u"Modèle sans données"_s));
        QString created = sheet.first(insertAt) + u"<row r=\""_s + number + u"\"></row>"_s + sheet.sliced(insertAt);
        text = std::move(created);
        sheet = text;
        // The earlier tag holds offsets and a view for the old text, so it must be looked up again
        // after each change.
        tag = findRow();
    }
    if (tag.selfClosing) {
        // Drops the "/>" and adds a closing tag: '<row r="5"/>' becomes '<row r="5"></row>',
        // giving the cells a body to go into.
        QString opened = sheet.first(tag.end - 2) + u"></row>"_s + sheet.sliced(tag.end);
        text = std::move(opened);
        sheet = text;
        tag = findRow();
    }
    const qsizetype bodyEnd = sheet.indexOf(u"</row>"_s, tag.end);
    if (bodyEnd < 0)
        tplBrokenSheet();
    QString body = sheet.sliced(tag.end, bodyEnd - tag.end).toString();

    for (const auto& [ref, value] : cells) {
        // The closing quote is part of the search text, so A1 does not match A10.
        const QString open = u"<c r=\""_s + ref + u'"';
        qsizetype found = -1;
        qsizetype foundEnd = -1;
        QStringView attributes;
        qsizetype close = -1;
        for (qsizetype at = body.indexOf(open); at >= 0; at = body.indexOf(open, at + 1)) {
            const qsizetype after = at + open.size();
            if (after >= body.size())
                break;
            const QChar next = body[after];
            if (!tplIsXmlSpace(next) && next != u'/' && next != u'>')
                continue;
            if (close < after)
                close = body.indexOf(u'>', after); // remembered across candidates that share it
            if (close < 0)
                tplBrokenSheet();
            const bool selfClosing = body[close - 1] == u'/';
            attributes = QStringView(body).sliced(after, close - after - (selfClosing ? 1 : 0));
            if (!attributes.isEmpty() && !tplIsXmlSpace(attributes[0]))
                continue;
            if (selfClosing) {
                foundEnd = close + 1;
            } else {
                const qsizetype end = body.indexOf(u"</c>"_s, close + 1);
                if (end < 0)
                    tplBrokenSheet();
                foundEnd = end + 4;
            }
            found = at;
            break;
        }
        if (found >= 0) {
            QString style;
            for (qsizetype s = attributes.indexOf(u"s=\""_s); s >= 0; s = attributes.indexOf(u"s=\""_s, s + 1)) {
                // The attribute must follow whitespace, so a longer name ending in "s" is not
                // taken for the style.
                if (s == 0 || !tplIsXmlSpace(attributes[s - 1]))
                    continue;
                qsizetype i = s + 3;
                while (i < attributes.size() && tplIsDigit(attributes[i]))
                    ++i;
                if (i > s + 3 && i < attributes.size() && attributes[i] == u'"') {
                    // Takes the attribute with the space before it: in ' s="12" t="s"' s is 1 and
                    // i is 6, so 7 characters from 0 give ' s="12"'. The old type is left out
                    // because cellXml sets the one that suits the new value.
                    style = attributes.sliced(s - 1, i + 2 - s).toString();
                    break;
                }
            }
            body.replace(found, foundEnd - found, cellXml(ref, style, value));
            continue;
        }
        const qint64 column = colOf(ref);
        qsizetype insertAt = body.size();
        for (qsizetype at = body.indexOf(u"<c r=\""_s); at >= 0; at = body.indexOf(u"<c r=\""_s, at + 1)) {
            const QStringView other = tplCellRefAt(body, at);
            // Compares column numbers, not letters: AA is 27 and goes after Z, 26, although it
            // sorts before it as text.
            if (!other.isNull() && colOf(other) > column) {
                insertAt = at;
                break;
            }
        }
        body.insert(insertAt, cellXml(ref, QString(), value));
    }
    return sheet.first(tag.end) + body + sheet.sliced(bodyEnd);
}

QByteArray fillXlsxTemplate(QByteArrayView templateBytes, const QList<XlsxWrite>& writes)
{
    ZipMembers parts = readZip(templateBytes);
    qsizetype sheetIndex = -1;
    bool hadCalcChain = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].first == tplSheetPart)
            sheetIndex = i;
        hadCalcChain = hadCalcChain || parts[i].first == "xl/calcChain.xml"_L1;
    }
    if (sheetIndex < 0)
        throw ZipFormatError(zvTr(u"Feuille introuvable dans le modèle"_s));

    // The last write to a reference wins and takes that write's place in the order.
    QHash<QString, qsizetype> lastWrite;
    for (qsizetype i = 0; i < writes.size(); ++i)
        lastWrite.insert(writes[i].ref, i);
    QSet<QString> written;
    // The map iterates its row numbers in ascending order, which the incremental writing below
    // requires.
    QMap<qint64, XlsxRowCells> rows;
    for (qsizetype i = 0; i < writes.size(); ++i) {
        // Writing A1 = 1, B1 = 2, A1 = 3 leaves B1 = 2 and then A1 = 3.
        if (lastWrite.value(writes[i].ref) != i)
            continue;
        written.insert(writes[i].ref);
        rows[rowOf(writes[i].ref)].append({ writes[i].ref, writes[i].value });
    }

    QString sheet = expandBrokenSharedFormulas(tplStrictUtf8(parts[sheetIndex].second), written);
    // Rows are written in ascending order into a sheet whose rows are in order: once row n is written,
    // the text up to its end is final, and the next row is looked for in what follows it only. The
    // result is the same as writing each row into the whole sheet, without copying the sheet per row.
    QString done;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        sheet = writeRow(sheet, it.key(), it.value());
        const QString number = QString::number(it.key());
        for (tplStartTag tag = tplNextStartTag(sheet, u"row", 0); tag.start >= 0; tag = tplNextStartTag(sheet, u"row", tag.end)) {
            if (tplAttributeValue(tag.attributes, u"r") != number)
                continue;
            // Adds the 6 characters of "</row>". The tag is there because writeRow has just
            // created or opened the row if needed.
            const qsizetype end = sheet.indexOf(u"</row>"_s, tag.end) + 6;
            done += QStringView(sheet).first(end);
            // What remains still ends with the closing tag of the sheet data, so writeRow can
            // insert a later row there.
            sheet.remove(0, end);
            break;
        }
    }
    parts[sheetIndex].second = QString(done + sheet).toUtf8();

    if (hadCalcChain) {
        // The chain lists the cells that hold formulas and may name some that were just
        // overwritten. Its content type and relationship go with it, so nothing points to an
        // absent part. Removal can shift positions, so sheetIndex must not be used from here on.
        parts.removeIf([](const auto& part) { return part.first == "xl/calcChain.xml"_L1; });
        editText(parts, tplContentTypesPart, [](QString text) { return tplWithoutElements(std::move(text), u"Override", u"PartName", u"/xl/calcChain.xml"); });
        editText(parts, u"xl/_rels/workbook.xml.rels"_s,
            [](QString text) { return tplWithoutElements(std::move(text), u"Relationship", u"Target", u"calcChain.xml"); });
    }
    // The cached results of formulas predate the new values, so the workbook asks for them to be
    // computed again.
    editText(parts, u"xl/workbook.xml"_s, tplWithFullCalcOnLoad);

    ZipWriter writer;
    // Two passes put the content types part first and leave the other parts in their order.
    for (const auto& [name, bytes] : parts) {
        if (name == tplContentTypesPart)
            writer.add(name, bytes);
    }
    for (const auto& [name, bytes] : parts) {
        if (name != tplContentTypesPart)
            writer.add(name, bytes);
    }
    return writer.build();
}
