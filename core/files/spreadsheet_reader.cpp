/*
 * Reads CSV and xlsx bytes into a table of text rows. parseSpreadsheet picks the reader from the
 * content and the file name; the CSV path decodes the bytes, guesses the delimiter and runs a
 * character loop, while the xlsx path unzips, collects the shared texts, finds the first sheet and
 * scans its rows and cells. The XML is searched with views rather than parsed into a tree, so each
 * decoded part must stay alive while it is scanned. Both readers drop blank rows, so a position in
 * the table is not a row number of the source.
 */
#include "spreadsheet_reader.h"
#include "core/i18n.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/** Windows-1252's characters for 0x80-0x9F; its five unassigned bytes keep the C1 control of the same code. */
constexpr std::array<char16_t, 32> cp1252High { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
    0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char c : bytes) {
        // char may be signed; without the cast, bytes from 0x80 up would be negative and miss the
        // range test. 0x80 maps to entry 0, the euro sign, while 0xE9 keeps its own code and gives
        // "é".
        const auto b = quint8(c);
        *d++ = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

// Invalid sequences become replacement characters instead of an error, so one damaged character in
// an XML part does not make the workbook unreadable.
QString lenientUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

/** Every character white space (Unicode) or U+FEFF. */
bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace() && c.unicode() != 0xFEFF)
            return false;
    }
    return true;
}

bool rowHasContent(const QStringList& row)
{
    for (const QString& cell : row) {
        if (!isBlank(cell))
            return true;
    }
    return false;
}

// Looking at the held cells is enough, since a column in a gap reads as empty.
bool rowHasContent(const SheetRow& row)
{
    for (qsizetype i = 0; i < row.heldCount(); ++i) {
        if (!isBlank(row.heldText(i)))
            return true;
    }
    return false;
}

bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

/** One element found by ElementScanner: its attribute text and its content (empty when self-closing). */
struct Element {
    QStringView attributes;
    QStringView content;
};

/**
 * Finds the elements of one name in a text, in order, in one pass: a start tag "<name" whose name ends
 * there, its attributes up to the first ">", then either "/>" or a content up to the first closing
 * tag. Once a closing tag is missing, no later element can have one, so only self-closing elements
 * are taken from there on: unclosed elements never make the scan quadratic.
 */
class ElementScanner {
public:
    ElementScanner(QStringView text, QStringView name, bool nameNeedsSpaceOrEnd = false)
        : m_text(text)
        , m_open(u'<' + name.toString())
        , m_close(u"</"_s + name.toString() + u'>')
        , m_strict(nameNeedsSpaceOrEnd)
    {
    }

    bool next(Element& element)
    {
        for (;;) {
            const qsizetype start = m_text.indexOf(m_open, m_pos);
            if (start < 0)
                return false;
            const qsizetype after = start + m_open.size();
            // Moved on before any test, so that each "continue" below resumes behind this tag's
            // name and the loop cannot find the same start twice.
            m_pos = after;
            if (after >= m_text.size())
                return false;
            const QChar follow = m_text[after];
            // The loose test keeps "<c" from matching "<cols>", because "o" is a word character.
            // The strict one accepts only white space, ">" or "/" after the name.
            if (m_strict ? !(follow.isSpace() || follow == u'>' || follow == u'/') : isWordChar(follow))
                continue;
            const qsizetype tagEnd = m_text.indexOf(u'>', after);
            if (tagEnd < 0)
                return false;
            // For "<c/>" the slash sits exactly at `after`, which gives empty attributes; the
            // second condition keeps the slice length from going negative.
            if (m_text[tagEnd - 1] == u'/' && tagEnd - 1 >= after) {
                element.attributes = m_text.sliced(after, tagEnd - 1 - after);
                element.content = {};
                m_pos = tagEnd + 1;
                return true;
            }
            if (m_noCloser)
                continue;
            const qsizetype close = m_text.indexOf(m_close, tagEnd + 1);
            if (close < 0) {
                m_noCloser = true;
                continue;
            }
            element.attributes = m_text.sliced(after, tagEnd - after);
            element.content = m_text.sliced(tagEnd + 1, close - tagEnd - 1);
            m_pos = close + m_close.size();
            return true;
        }
    }

    /** Where the scan stands, for progress. */
    [[nodiscard]] qsizetype position() const { return m_pos; }

private:
    // A view, not a copy: the scanned text must outlive this scanner and every Element it has
    // filled.
    QStringView m_text;
    QString m_open;
    QString m_close;
    bool m_strict;
    qsizetype m_pos = 0;
    bool m_noCloser = false;
};

/** The value of the first attribute `name="…"` (name at a word start) whose value `accept` takes. */
template <typename Accept> std::optional<QStringView> attribute(QStringView attributes, QStringView name, Accept accept)
{
    const QString key = name.toString() + u"=\""_s;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = attributes.indexOf(key, from);
        if (at < 0)
            return std::nullopt;
        from = at + 1;
        // Looking for r=" also hits the end of attr=" in a longer name; the word character before
        // the match gives that away, and the search goes on one character later.
        if (at > 0 && isWordChar(attributes[at - 1]))
            continue;
        const qsizetype valueStart = at + key.size();
        const qsizetype quote = attributes.indexOf(u'"', valueStart);
        if (quote < 0)
            return std::nullopt;
        const QStringView value = attributes.sliced(valueStart, quote - valueStart);
        if (accept(value))
            return value;
    }
}

/** The column of a reference "AB12": letters in bijective base 26, zero-based; nullopt without letters. */
std::optional<qsizetype> referenceColumn(QStringView attributes)
{
    // For "AB12", A gives 1, then B gives 1 × 26 + 2 = 28, and the final subtraction makes it
    // column 27. "A1" gives 0.
    qint64 column = 0;
    const auto ref = attribute(attributes, u"r", [](QStringView v) {
        qsizetype i = 0;
        while (i < v.size() && v[i] >= u'A' && v[i] <= u'Z')
            ++i;
        if (i == 0)
            return false;
        for (qsizetype k = i; k < v.size(); ++k) {
            // isDigit also accepts the digits of other scripts; the second test leaves only 0 to
            // 9.
            if (!v[k].isDigit() || v[k].unicode() > u'9')
                return false;
        }
        return true;
    });
    if (!ref)
        return std::nullopt;
    for (const QChar c : *ref) {
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - 64);
        // Stops a long run of letters from overflowing the sum. parseXlsx skips a column this far
        // out.
        if (column > (qint64(1) << 24))
            return qsizetype(1) << 24; // far past any sheet's last column
    }
    return qsizetype(column - 1);
}

/** "1000.0", "1E3" and " -0 " to "1000", "1000" and "0"; any other text as it is. */
QString numberText(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        ++i, ++digits;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i, ++digits;
    }
    if (digits == 0)
        return text;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return text;
    }
    if (i != t.size())
        return text;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // Whole doubles below 1e15 are exact and fit qint64, so the rewrite loses nothing. "0.1" and
    // longer numbers keep their stored text.
    if (!ok || !std::isfinite(value) || std::trunc(value) != value || std::fabs(value) >= 1e15)
        return text;
    // The cast to an integer also drops the sign of a negative zero.
    return QString::number(qint64(value));
}

/** The spreadsheet's own escape _xHHHH_ (a character XML cannot carry) back to its character. */
QString decodeXstring(QString text)
{
    if (!text.contains(u"_x"_s))
        return text;
    QString out;
    out.reserve(text.size());
    const auto hex = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The escape takes seven characters, so the closing underscore at i + 6 must still lie
        // inside the text; anything incomplete is copied as it is.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && hex(text[i + 2]) && hex(text[i + 3]) && hex(text[i + 4]) && hex(text[i + 5])
            && text[i + 6] == u'_') {
            out += QChar(char16_t(QStringView(text).sliced(i + 2, 4).toUInt(nullptr, 16)));
            // Together with the loop's own step this passes the whole escape, and the result is
            // not read again: "_x005F_x000D_" gives the plain text "_x000D_", not a carriage
            // return.
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

// A row has two forms. While m_columns is empty, the text at position i belongs to column i; after
// a gap, m_columns holds the sorted column of each text at the same position. A column that is not
// held reads as empty.
QString SheetRow::value(qsizetype column) const
{
    if (m_columns.isEmpty())
        return column >= 0 && column < m_texts.size() ? m_texts.at(column) : QString();
    const auto found = std::lower_bound(m_columns.cbegin(), m_columns.cend(), column);
    return found != m_columns.cend() && *found == column ? m_texts.at(found - m_columns.cbegin()) : QString();
}

// Filling columns in order keeps the compact form. With two texts held, set(5, "c") skips columns
// 2 to 4, so the row switches to the columns 0, 1, 5 and stores three texts rather than six. A
// negative column is ignored.
void SheetRow::set(qsizetype column, QString text)
{
    if (column < 0)
        return;
    if (m_columns.isEmpty()) {
        if (column < m_texts.size()) {
            m_texts[column] = std::move(text);
            return;
        }
        if (column == m_texts.size()) {
            m_texts.append(std::move(text));
            return;
        }
        // A gap: from here on the row keeps the column of each cell it holds.
        m_columns.reserve(m_texts.size() + 1);
        // The texts held so far sit in columns 0, 1, 2 and so on, which must be written down
        // before the first cell beyond the gap is added.
        for (qsizetype i = 0; i < m_texts.size(); ++i)
            m_columns.append(i);
    }
    const auto found = std::lower_bound(m_columns.begin(), m_columns.end(), column);
    const qsizetype at = found - m_columns.begin();
    if (found != m_columns.end() && *found == column) {
        m_texts[at] = std::move(text);
        return;
    }
    // Both lists take the insertion at the same position: the lookups need m_columns sorted and
    // matched one to one with m_texts.
    m_columns.insert(at, column);
    m_texts.insert(at, std::move(text));
}

QStringList SheetRow::toList() const
{
    if (m_columns.isEmpty())
        return m_texts;
    // Starts as empty texts, so the gaps need no filling; size() has to lie beyond the last held
    // column for the writes below to stay in range.
    QStringList out(size());
    for (qsizetype i = 0; i < m_texts.size(); ++i)
        out[m_columns.at(i)] = m_texts.at(i);
    return out;
}

// Compares what the rows mean, not how they are stored: a row holding columns 0 and 2 equals a
// compact row with an empty text in column 1.
bool operator==(const SheetRow& a, const SheetRow& b)
{
    if (a.m_columns.isEmpty() && b.m_columns.isEmpty())
        return a.m_texts == b.m_texts;
    const qsizetype width = a.size();
    if (width != b.size())
        return false;
    // Walks the held cells of both: a column only one of them holds must be empty there.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.heldCount() || j < b.heldCount()) {
        // A side that has run out reports the width, which lies past its held columns, so the
        // cells left on the other side are each checked for being empty.
        const qsizetype ca = i < a.heldCount() ? a.heldColumn(i) : width;
        const qsizetype cb = j < b.heldCount() ? b.heldColumn(j) : width;
        if (ca == cb) {
            if (a.heldText(i++) != b.heldText(j++))
                return false;
        } else if (ca < cb) {
            if (!a.heldText(i++).isEmpty())
                return false;
        } else if (!b.heldText(j++).isEmpty()) {
            return false;
        }
    }
    return true;
}

// Works in a single pass, so text produced by one replacement is not unescaped again: "&amp;lt;"
// gives "&lt;". Unknown or malformed references stay as written, but a numeric one out of range
// throws std::out_of_range, which parseXlsx lets through to its caller.
QString xmlUnescape(QStringView text)
{
    if (!text.contains(u'&'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'&') {
            out += c;
            ++i;
            continue;
        }
        // The body runs to the next semicolon, even across another "&". In "&x &amp;" the first
        // body is unknown, so only its "&" is copied and the scan still reaches the real
        // reference.
        const qsizetype semi = text.indexOf(u';', i + 1);
        const QStringView body = semi < 0 ? QStringView() : text.sliced(i + 1, semi - i - 1);
        bool replaced = true;
        if (body == u"amp")
            out += u'&';
        else if (body == u"lt")
            out += u'<';
        else if (body == u"gt")
            out += u'>';
        else if (body == u"quot")
            out += u'"';
        else if (body == u"apos")
            out += u'\'';
        else if (body.size() >= 2 && body[0] == u'#') {
            // Only a lower-case "x" marks hexadecimal. "&#x;" has no digits and "&#X41;" has an X
            // among its decimal digits, so both are kept as text.
            const bool isHexRef = body[1] == u'x';
            const QStringView digits = body.sliced(isHexRef ? 2 : 1);
            bool allDigits = !digits.isEmpty();
            for (const QChar d : digits) {
                const bool ok = isHexRef ? ((d >= u'0' && d <= u'9') || (d >= u'a' && d <= u'f') || (d >= u'A' && d <= u'F')) : (d >= u'0' && d <= u'9');
                allDigits = allDigits && ok;
            }
            if (!allDigits) {
                replaced = false;
            } else {
                bool ok = false;
                // More than 12 digits count as out of range whatever their value, leading zeros
                // included: ok stays false and the next test throws.
                const qulonglong code = digits.size() > 12 ? 0 : digits.toULongLong(&ok, isHexRef ? 16 : 10);
                if (!ok || code > 0x10FFFF)
                    throw std::out_of_range("xml: character reference beyond U+10FFFF");
                const char32_t ucs4 = char32_t(code);
                // A code above U+FFFF becomes two QChars, which is why the character is not
                // appended as a single one.
                out += QString::fromUcs4(&ucs4, 1);
            }
        } else {
            replaced = false;
        }
        if (replaced) {
            i = semi + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Formatted text is split over several t elements, which are joined without a separator: "Jo" and
// "hn" give "John". XML references are resolved before the _xHHHH_ escapes; in the other order
// "_x0026_lt;" would turn into "&lt;" and then wrongly into "<".
QString xlsxTexts(QStringView xml)
{
    QString out;
    ElementScanner scanner(xml, u"t", true);
    Element t;
    while (scanner.next(t))
        out += decodeXstring(xmlUnescape(t.content));
    return out;
}

// A UTF-16 byte-order mark decides first. Otherwise the bytes must be valid UTF-8 throughout, and
// a single error sends the whole text to Windows-1252, which has a character for every byte and so
// cannot fail.
QString decodeTextBytes(QByteArrayView bytes)
{
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE) {
        QStringDecoder decoder(QStringDecoder::Utf16LE, QStringConverter::Flag::Stateless);
        return decoder(bytes.sliced(2));
    }
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFE && quint8(bytes[1]) == 0xFF) {
        QStringDecoder decoder(QStringDecoder::Utf16BE, QStringConverter::Flag::Stateless);
        return decoder(bytes.sliced(2));
    }
    QByteArrayView body = bytes;
    if (body.size() > 2 && quint8(body[0]) == 0xEF && quint8(body[1]) == 0xBB && quint8(body[2]) == 0xBF)
        body = body.sliced(3);
    // One mark was removed above; the flag keeps the decoder from silently dropping a second one.
    QStringDecoder strict(QStringDecoder::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = strict(body);
    if (!strict.hasError())
        return text;
    return decodeWindows1252(body);
}

// Counts only the first line and ignores quoted text, where a delimiter is data. A doubled quote
// flips the state twice and so leaves it unchanged.
QChar detectCsvDelimiter(QStringView text)
{
    int semicolons = 0;
    int commas = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == u'\n' || c == u'\r')
                break;
            if (c == u';')
                ++semicolons;
            else if (c == u',')
                ++commas;
            else if (c == u'\t')
                ++tabs;
        }
    }
    QChar best = u';';
    int bestCount = semicolons;
    // The comparisons are strict, so ties keep the earlier choice: "a;b,c" has one of each and
    // stays with the semicolon, as does a line without any delimiter.
    if (commas > bestCount) {
        best = u',';
        bestCount = commas;
    }
    if (tabs > bestCount)
        best = u'\t';
    return best;
}

SheetTable parseCsv(QStringView input, const ZipProgress& progress)
{
    QStringView text = input;
    if (!text.isEmpty() && text[0].unicode() == 0xFEFF)
        text = text.sliced(1);
    const QChar delimiter = detectCsvDelimiter(text);
    SheetTable table;
    QStringList row;
    QString field;
    bool quoted = false;
    const auto endField = [&] {
        row.append(field);
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        if (rowHasContent(row))
            table.append(SheetRow(std::move(row)));
        // A moved-from list has no guaranteed content, so the next row starts from a fresh one.
        row = QStringList();
    };
    const qsizetype n = text.size();
    constexpr qsizetype progressStep = 1 << 20;
    for (qsizetype i = 0; i < n; ++i) {
        // Reports in thousandths about once per million characters; the product is computed in 64
        // bits so that a long text cannot overflow it.
        if (progress && i % progressStep == 0 && i > 0)
            progress(qint64(i) * 1000 / n, 1000);
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            quoted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == u'\r') {
            endRow();
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            endRow();
        } else {
            field += c;
        }
    }
    // Ends a last row that has no line ending. After a final line ending both are empty and
    // nothing is added; an unclosed quote has taken the rest of the text into its field, which is
    // kept here.
    if (!(field.isEmpty() && row.isEmpty()))
        endRow();
    if (progress)
        progress(1000, 1000);
    return table;
}

SheetTable parseXlsx(QByteArrayView bytes, const ZipProgress& progress)
{
    ZipProgress unzipProgress;
    // Unzipping fills the first half of the scale, 0 to 500 of 1000, and the sheet scan the
    // second. Capturing by reference is enough because the callback is used only during the
    // readZip call below.
    if (progress)
        unzipProgress = [&progress](qint64 done, qint64 total) { progress(total > 0 ? done * 500 / total : 500, 1000); };
    const ZipMembers parts = readZip(bytes, {}, unzipProgress);
    QHash<QString, qsizetype> index;
    // A name that occurs twice in the archive ends up pointing at its last member.
    for (qsizetype i = 0; i < parts.size(); ++i)
        index.insert(parts[i].first, i);
    const auto part = [&](const QString& name) -> std::optional<QString> {
        const auto found = index.constFind(name);
        if (found == index.cend())
            return std::nullopt;
        return lenientUtf8(parts[*found].second);
    };

    // Cells refer to these texts by position, so an empty si element must still add an entry, or
    // all later references would shift by one.
    QStringList shared;
    if (const auto sst = part(u"xl/sharedStrings.xml"_s)) {
        ElementScanner scanner(*sst, u"si");
        Element si;
        while (scanner.next(si))
            shared.append(xlsxTexts(si.content));
    }

    QString path = u"xl/worksheets/sheet1.xml"_s;
    const auto workbook = part(u"xl/workbook.xml"_s);
    const auto rels = part(u"xl/_rels/workbook.xml.rels"_s);
    if (workbook && rels) {
        const QRegularExpression sheetRe(uR"re(<sheet\b[^>]*\br:id="([^"]+)")re"_s);
        const QRegularExpression relRe(uR"re(<Relationship\b[^>]*>)re"_s);
        const QRegularExpression targetRe(uR"re(\bTarget="([^"]+)")re"_s);
        const QRegularExpressionMatch sheet = sheetRe.match(*workbook);
        if (sheet.hasMatch()) {
            // The id comes from the workbook, so it is escaped to match literally inside the
            // pattern.
            const QRegularExpression idRe(uR"re(\bId=")re"_s + QRegularExpression::escape(sheet.captured(1)) + u'"');
            for (const QRegularExpressionMatch& rel : relRe.globalMatch(*rels)) {
                const QString relText = rel.captured(0);
                const QRegularExpressionMatch target = targetRe.match(relText);
                if (!idRe.match(relText).hasMatch() || !target.hasMatch())
                    continue;
                const QString t = target.captured(1);
                // Archive names have no leading slash: "/xl/worksheets/sheet2.xml" loses it, while
                // the relative "worksheets/sheet2.xml" gets "xl/" in front, and both name the same
                // member.
                path = t.startsWith(u'/') ? t.mid(1) : u"xl/"_s + t;
            }
        }
    }
    // When the workbook leads to no existing member, the first worksheet in archive order is used
    // instead.
    if (!index.contains(path)) {
        path.clear();
        for (const auto& [name, data] : parts) {
            if (name.startsWith(u"xl/worksheets/sheet"_s)) {
                path = name;
                break;
            }
        }
        if (path.isEmpty())
            throw ZipFormatError(zvTr(u"Feuille de calcul introuvable"_s));
    }

    // The path is known to be in the index at this point, so the optional holds a value.
    const QString worksheet = *part(path);
    SheetTable table;
    ElementScanner rows(worksheet, u"row");
    Element row;
    qsizetype reported = 0;
    while (rows.next(row)) {
        SheetRow cells;
        qsizetype expected = 0;
        ElementScanner cellScanner(row.content, u"c");
        Element cell;
        while (cellScanner.next(cell)) {
            // A cell without a usable reference goes right after the last cell kept: following C1
            // (column 2) it lands in column 3.
            const qsizetype column = referenceColumn(cell.attributes).value_or(expected);
            const auto type = attribute(cell.attributes, u"t", [](QStringView v) { return !v.isEmpty(); });
            std::optional<QString> value;
            if (const qsizetype v = cell.content.indexOf(u"<v>"_s); v >= 0) {
                const qsizetype close = cell.content.indexOf(u"</v>"_s, v + 3);
                if (close >= 0)
                    value = cell.content.sliced(v + 3, close - v - 3).toString();
            }
            QString text;
            if (type == u"s") {
                bool ok = false;
                // A missing, unreadable or out-of-range position gives an empty cell rather than
                // an error.
                const qlonglong at = value ? value->toLongLong(&ok) : -1;
                text = ok && at >= 0 && at < shared.size() ? shared[qsizetype(at)] : QString();
            } else if (type == u"inlineStr") {
                text = xlsxTexts(cell.content);
            } else if (type == u"str" || type == u"e") {
                text = value ? xmlUnescape(*value) : QString();
            } else if (type == u"b") {
                text = value == u"1"_s ? u"1"_s : u"0"_s;
            } else {
                // Cell styles are not read, so a date stored as a number comes out as that number.
                text = value ? numberText(xmlUnescape(*value)) : QString();
            }
            // A row holds the cells it has: one far to the right is not preceded by the empty ones before it.
            constexpr qsizetype lastColumn = 16384;
            // Column XFD is 16383 counted from zero and is kept; XFE gives 16384 and is skipped.
            if (column >= lastColumn)
                continue;
            cells.set(column, std::move(text));
            expected = column + 1;
        }
        if (rowHasContent(cells))
            table.append(cells);
        if (progress && rows.position() - reported > (1 << 20)) {
            reported = rows.position();
            progress(500 + qint64(reported) * 500 / std::max<qsizetype>(1, worksheet.size()), 1000);
        }
    }
    if (progress)
        progress(1000, 1000);
    return table;
}

SheetTable parseSpreadsheet(const QString& fileName, QByteArrayView bytes, const ZipProgress& progress)
{
    // The content is tested before the name, so a zip archive named ".xls" is still read as xlsx.
    // Whatever passes neither test is treated as delimited text.
    if (looksLikeZip(bytes))
        return parseXlsx(bytes, progress);
    if (fileName.toLower().endsWith(u".xls"_s) || (bytes.size() > 8 && quint8(bytes[0]) == 0xD0 && quint8(bytes[1]) == 0xCF))
        throw ZipFormatError(zvTr(u"Le format Excel 97-2003 (.xls) n'est pas pris en charge : enregistrez le fichier en .xlsx ou .csv."_s));
    return parseCsv(decodeTextBytes(bytes), progress);
}
