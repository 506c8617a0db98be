/*
 * Exposes the TaxKit rules to QML and adds the card gradients and status colours. Most methods
 * only translate types: a QVariant from a view becomes an optional on the way in, and lists and
 * structs become QVariantList and QVariantMap on the way out. The wording, formats and fallbacks
 * stay in TaxKit, so a change there reaches QML and C++ callers alike.
 */
#include "tax_looks.h"

#include "tax_kit.h"
#include "ui/components/schedule/zv_schedule.h"

#include <QDate>

using namespace Qt::StringLiterals;

ZvGradient TaxLooks::kpiTax()
{
    return ZvSchedule::gradient(0xFF6366F1, 0xFF4F46E5);
}
ZvGradient TaxLooks::kpiRemaining()
{
    return ZvSchedule::gradient(0xFF8B5CF6, 0xFF6D28D9);
}
ZvGradient TaxLooks::kpiAdvances()
{
    return ZvSchedule::gradient(0xFFA855F7, 0xFF7E22CE);
}
ZvGradient TaxLooks::kpiProvision()
{
    return ZvSchedule::gradient(0xFF818CF8, 0xFF6366F1);
}
ZvGradient TaxLooks::incomeDocs()
{
    return ZvSchedule::gradient(0xFF8B5CF6, 0xFFD946EF);
}
ZvGradient TaxLooks::folders()
{
    return ZvSchedule::gradient(0xFFF59E0B, 0xFFF97316);
}

namespace {

// Keeps the order of the pairs, which a QVariantMap keyed by the labels' keys would lose by
// sorting them.
QVariantList labelList(const TaxKit::Labels& labels)
{
    QVariantList out;
    for (const auto& [key, label] : labels)
        out.append(QVariantMap { { u"key"_s, key }, { u"label"_s, label } });
    return out;
}

std::optional<QString> optionalText(const QVariant& value)
{
    // QML's undefined arrives as an invalid variant and its null as a null one; both must become
    // nullopt, or toString() would turn them into an empty key instead of a missing one.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

QVariantList TaxLooks::statusLabels()
{
    return labelList(TaxKit::statusLabels());
}

QVariantList TaxLooks::indemnityTypes()
{
    return labelList(TaxKit::indemnityTypes());
}

QVariantList TaxLooks::months()
{
    QVariantList out;
    // The keys are the numbers 1 to 12, not texts, and month() accepts the same numbers back.
    for (int m = 1; m <= 12; ++m)
        out.append(QVariantMap { { u"key"_s, m }, { u"label"_s, TaxKit::month(m) } });
    return out;
}

QString TaxLooks::statusLabel(const QString& key)
{
    return TaxKit::statusLabel(key);
}

QString TaxLooks::indemnityLabel(const QVariant& key)
{
    return TaxKit::indemnityLabel(optionalText(key));
}

QString TaxLooks::month(const QVariant& value)
{
    // Checked before the conversion because toLongLong() would turn a missing value into 0 and
    // show "0" instead of "-".
    if (!value.isValid() || value.isNull())
        return TaxKit::month(std::nullopt);
    return TaxKit::month(value.toLongLong());
}

QString TaxLooks::monthShort(int value)
{
    return TaxKit::monthShort(value);
}

QString TaxLooks::rate(double percent)
{
    return TaxKit::rate(percent);
}

QString TaxLooks::quarterLabel(int quarter)
{
    return TaxKit::quarterLabel(quarter);
}

QColor TaxLooks::hex(const QVariant& text)
{
    // fromRgba keeps the alpha byte that TaxKit::hex sets to opaque.
    return QColor::fromRgba(TaxKit::hex(optionalText(text)));
}

QVariantMap TaxLooks::statusTone(const QString& status)
{
    // The grey tone serves "draft" and any status not named below.
    QRgb bg = 0xFFF3F4F6, text = 0xFF4B5563, accent = 0xFF9CA3AF;
    if (status == "active"_L1) {
        bg = 0xFFD1FAE5, text = 0xFF047857, accent = 0xFF10B981;
    } else if (status == "archived"_L1) {
        bg = 0xFFDBEAFE, text = 0xFF1D4ED8, accent = 0xFF3B82F6;
    }
    return { { u"background"_s, QColor::fromRgba(bg) }, { u"text"_s, QColor::fromRgba(text) }, { u"accent"_s, QColor::fromRgba(accent) } };
}

QVariantMap TaxLooks::folderIcon(const QVariant& key)
{
    const TaxKit::FolderIcon icon = TaxKit::folderIcon(optionalText(key));
    // The key returned is that of the icon found: for an unknown key it is the fallback's, not the
    // one asked for.
    return { { u"regular"_s, icon.regular }, { u"code"_s, icon.code }, { u"key"_s, icon.key } };
}

QVariantList TaxLooks::yearsOffered()
{
    QVariantList out;
    for (int y : TaxKit::yearsOffered(QDate::currentDate()))
        out.append(y);
    return out;
}

#include "moc_tax_looks.cpp"
