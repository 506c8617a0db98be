/*
 * Builds complete semicolon-separated tables as one string in memory. encodeCsv takes typed values
 * and buildCsv takes texts, but each cell follows the same path: the formula guard first, then
 * quoting, then the join with ";". The guard must come before the quoting so that its apostrophe
 * lands inside the quotes and belongs to the cell's text.
 */
#include "csv_writer.h"

#include "core/decimal.h"

#include <QLocale>
#include <QMetaType>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

QString csvQuoted(const QString& text)
{
    QString out = text;
    out.replace(u'"', u"\"\""_s);
    return u'"' + out + u'"';
}

namespace {

QString encodeCell(const QVariant& value)
{
    // Texts only: a negative number written as a number is not a formula.
    const QString text = value.typeId() == QMetaType::QString ? csvFormulaGuard(value.toString()) : csvValueText(value);
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return csvQuoted(text);
    return text;
}

QString buildCell(const QString& raw)
{
    const QString text = csvFormulaGuard(raw);
    // A carriage return alone ends a row for spreadsheet programs and for our reader: quoted too.
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return csvQuoted(text);
    return text;
}

bool startsFormula(QStringView text)
{
    // Leading apostrophes are skipped so that "'=1" also counts as a formula and is written as
    // "''=1". Unguarding then drops one and gives "'=1" back; without the skip it would come back
    // as "=1".
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == u'\'')
        ++at;
    if (at >= text.size())
        return false;
    const QChar first = text.at(at);
    if (first == u'=' || first == u'@')
        return true;
    if (first != u'+' && first != u'-')
        return false;
    // A structured communication (+++ddd/dddd/ddddd+++) is data the accounting software reads as it is.
    static const QRegularExpression structured(uR"(^\+\+\+[0-9]{3}/[0-9]{4}/[0-9]{5}\+\+\+$)"_s);
    if (structured.match(text.mid(at)).hasMatch())
        return false;
    // A signed number or a phone number ("+32 470 12 34 56", "-12.5") runs nothing: it stays as written.
    for (const QChar c : text.mid(at + 1)) {
        // "-12.5" passes every character and stays as written, while "-5+3" meets a second sign
        // and "+A1" a letter, so both are guarded. A sign alone has nothing after it and is left
        // as it is.
        if (!(c.isDigit() || c == u' ' || c == u'.' || c == u',' || c == u'/'))
            return true;
    }
    return false;
}

} // namespace

QString csvFormulaGuard(const QString& text)
{
    return startsFormula(text) ? u'\'' + text : text;
}

QString csvFormulaUnguard(const QString& text)
{
    return text.startsWith(u'\'') && startsFormula(text) ? text.mid(1) : text;
}

QString csvValueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Compared before the switch because Decimal is not one of Qt's built-in types and has no
    // constant to use as a case label.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toString();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // 12.0 prints as "12" and gets ".0" added; 1e+20 already shows an exponent and is left
        // alone, as are NaN and the infinities.
        QString text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        if (std::isfinite(d) && !text.contains(u'.') && !text.contains(u'e'))
            text += u".0"_s;
        return text;
    }
    default:
        return value.toString();
    }
}

QString encodeCsv(const QList<QVariantList>& rows, const QString& eol)
{
    QString out(QChar(0xFEFF));
    for (const QVariantList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QVariant& value : row)
            cells.append(encodeCell(value));
        out += cells.join(u';') + eol;
    }
    return out;
}

QString buildCsv(const QStringList& headings, const QList<QStringList>& rows)
{
    QString out(QChar(0xFEFF));
    const auto line = [](const QStringList& texts) -> QString {
        QStringList cells;
        cells.reserve(texts.size());
        for (const QString& text : texts)
            cells.append(buildCell(text));
        return cells.join(u';') + u'\n';
    };
    out += line(headings);
    for (const QStringList& row : rows)
        out += line(row);
    return out;
}
