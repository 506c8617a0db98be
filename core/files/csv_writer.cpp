#include "csv_writer.h"

#include <QLocale>
#include <QMetaType>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString quoted(const QString& text)
{
    QString out = text;
    out.replace(u'"', u"\"\""_s);
    return u'"' + out + u'"';
}

QString encodeCell(const QVariant& value)
{
    const QString text = csvValueText(value);
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return quoted(text);
    return text;
}

QString buildCell(const QString& text)
{
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n'))
        return quoted(text);
    return text;
}

} // namespace

QString csvValueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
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
