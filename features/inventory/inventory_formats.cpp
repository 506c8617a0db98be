/*
 * Turns numbers, dates, colour texts and names into what the inventory views show and into the
 * names of the exported files. The rules live in the InventoryFormats functions, which keep no
 * state beyond constant tables built on first use. The InvFormats methods pass them on to QML and
 * add the handling of null values, the currency symbol and the percent sign. In the money,
 * quantity and percent formats a number that is not finite is written as zero. exportFileName
 * builds on slug and ends in cleanFileName.
 */
#include "inventory_formats.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
namespace InventoryFormatting {

/** The digits of a non-negative whole number, grouped by three from the right with a space. */
QString grouped(QString digits)
{
    // Going from the right keeps the remaining positions valid: "1234567" gets a space at 4, then
    // at 1, and becomes "1 234 567". Callers add the minus sign afterwards, since here it would
    // count as a digit and "-123" would become "- 123".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return digits;
}

double roundAway(double value)
{
    return std::round(value); // std::round takes halves away from zero
}

} // namespace InventoryFormatting
} // namespace

namespace InventoryFormats {

QString invMoney(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    // The sign is left out here and put back at the end: -1234.5 gives "1234.50", then "1 234,50",
    // then "-1 234,50".
    const QString fixed = QString::number(std::abs(value), 'f', 2);
    const qsizetype point = fixed.indexOf(u'.');
    QString out = InventoryFormatting::grouped(fixed.left(point)) + u',' + fixed.mid(point + 1);
    if (value < 0)
        out.prepend(u'-');
    return out;
}

QString invQty(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    // The sign is taken from the rounded value, so -0.4 gives "0" and not "-0", while -2.5 gives
    // "-3".
    const double rounded = InventoryFormatting::roundAway(value);
    const QString digits = QString::number(std::abs(rounded), 'f', 0);
    QString out = InventoryFormatting::grouped(digits);
    if (rounded < 0)
        out.prepend(u'-');
    return out;
}

QString phpFloat(double value)
{
    if (!std::isfinite(value))
        return u"0"_s;
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    // Fifteen significant digits hide the binary remainder of the division: 33.333 gives "33.33",
    // and 12.5 stays "12.5".
    return QString::number(rounded, 'g', 15);
}

QColor invHex(const std::optional<QString>& text)
{
    static const QColor fallback(0x6B, 0x72, 0x80);
    if (!text)
        return fallback;
    QString hex = QString(*text).remove(u'#').trimmed();
    if (hex.size() < 6)
        return fallback;
    // Six digits have no alpha, so an opaque one is put in front: "#FF8800" becomes "FFFF8800".
    // Eight digits already begin with theirs and stay as they are.
    if (hex.size() == 6)
        hex.prepend("FF"_L1);
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // The length needs its own test, because nine digits with a leading zero still fit the number
    // and would pass the conversion.
    if (!ok || hex.size() > 8)
        return fallback;
    return QColor::fromRgba(QRgb(value));
}

InventoryStatusStyle invStatus(const QString& status, bool dark)
{
    const auto withAlpha = [](QRgb rgb, double alpha) {
        QColor c = QColor::fromRgb(rgb);
        c.setAlphaF(float(alpha));
        return c;
    };
    if (status == "out_of_stock"_L1)
        return { u"Rupture"_s, dark ? withAlpha(0x7F1D1D, 0.4) : QColor(0xFEE2E2), dark ? QColor(0xFCA5A5) : QColor(0x991B1B) };
    if (status == "low_stock"_L1)
        return { u"Stock faible"_s, dark ? withAlpha(0x78350F, 0.4) : QColor(0xFEF9C3), dark ? QColor(0xFCD34D) : QColor(0x854D0E) };
    return { u"En stock"_s, dark ? withAlpha(0x064E3B, 0.4) : QColor(0xDCFCE7), dark ? QColor(0x6EE7B7) : QColor(0x166534) };
}

QColor signColor(double value, bool dark, const QColor& muted)
{
    // The test for not-a-number has to be explicit: such a value is not above zero either and
    // would end up red.
    if (std::isnan(value) || value == 0.0)
        return muted;
    if (value > 0)
        return dark ? QColor(0x4ADE80) : QColor(0x15803D);
    return dark ? QColor(0xF87171) : QColor(0xB91C1C);
}

QString slug(const QString& text)
{
    static const QList<std::pair<QString, QChar>> folds {
        { u"àâä"_s, u'a' },
        { u"éèêë"_s, u'e' },
        { u"îï"_s, u'i' },
        { u"ôö"_s, u'o' },
        { u"ùûü"_s, u'u' },
        { u"ç"_s, u'c' },
    };
    QString out = text.toLower();
    // Accents are folded before the other characters are replaced, or "Dépôt" would become
    // "d-p-t". With the fold, "Dépôt (Évry)" gives "depot-evry-", and the loop below removes the
    // last "-".
    for (QChar& c : out) {
        for (const auto& [from, to] : folds) {
            if (from.contains(c))
                c = to;
        }
    }
    static const QRegularExpression others(u"[^a-z0-9]+"_s);
    out.replace(others, u"-"_s);
    while (out.startsWith(u'-'))
        out.remove(0, 1);
    while (out.endsWith(u'-'))
        out.chop(1);
    return out;
}

QString exportFileName(const QDate& date, const std::optional<QString>& warehouseName, const QString& format)
{
    QString name = u"etat-inventaire-"_s + date.toString(u"yyyy-MM-dd"_s);
    if (warehouseName) {
        // A name without any letter or digit that slug keeps gives an empty part, and the file
        // name then goes without it.
        const QString part = slug(*warehouseName);
        if (!part.isEmpty())
            name += u'-' + part;
    }
    name += format == "pdf"_L1 ? u".pdf"_s : u".xlsx"_s;
    return cleanFileName(name, format == "pdf"_L1 ? u"etat-inventaire.pdf"_s : u"etat-inventaire.xlsx"_s);
}

QString cleanFileName(const QString& name, const QString& fallback)
{
    static const QString refused = u"/\\:*?\"<>|"_s;
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        out += (c.category() == QChar::Other_Control || refused.contains(c)) ? u'-' : c;
    while (out.startsWith(u'.') || out.startsWith(u' '))
        out.remove(0, 1);
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    out = out.left(180);
    if (out.isEmpty())
        return fallback;
    // Windows reserves these names with an extension too, so "nul.txt" becomes "_nul.txt";
    // "console" does not match.
    static const QRegularExpression reserved(u"^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"_s, QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(out).hasMatch())
        out.prepend(u'_');
    return out;
}

} // namespace InventoryFormats

InvFormats::InvFormats(QObject* parent)
    : QObject(parent)
{
}

QString InvFormats::moneyWith(double value, const QString& symbol)
{
    return InventoryFormats::invMoney(value) + u' ' + (symbol.isEmpty() ? u"€"_s : symbol);
}

QString InvFormats::percent(const QVariant& value)
{
    // Without this test a null would convert to 0 and show "0 %", as if the margin were known.
    if (!value.isValid() || value.isNull())
        return u"N/A"_s;
    return InventoryFormats::phpFloat(value.toDouble()) + u" %"_s;
}

QColor InvFormats::hex(const QVariant& text)
{
    if (!text.isValid() || text.isNull())
        return InventoryFormats::invHex(std::nullopt);
    return InventoryFormats::invHex(text.toString());
}

QColor InvFormats::sign(const QVariant& value, bool dark, const QColor& muted)
{
    if (!value.isValid() || value.isNull())
        return muted;
    return InventoryFormats::signColor(value.toDouble(), dark, muted);
}

#include "moc_inventory_formats.cpp"
