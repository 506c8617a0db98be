/*
 * Works out how a badge looks and what a status badge says, with no state beyond a constant table.
 * Integers from callers are first forced into the enums by the "of" functions; variant and theme
 * then pick a row of colours, and look() lays overrides, border and size on top. A status text
 * takes another path: lookup() normalises it and finds a French label and a variant, and resolve()
 * or resolveStatus() translates the label. Input that matches nothing gets the neutral variant or
 * the medium size.
 */
#include "zv_badges.h"

#include "core/i18n.h"
#include "ui/theme/zv_theme.h"

using namespace Qt::StringLiterals;

QColor zvColorWithOpacity(QRgb rgb, qreal opacity)
{
    QColor c = QColor::fromRgba(rgb);
    // The opacity replaces the colour's own alpha: 0.4 gives 102. At 1 the alpha must stay
    // untouched, because the Outline rows pass 0x00000000 and would otherwise turn from
    // transparent into opaque black.
    if (opacity < 1.0)
        c.setAlpha(qRound(opacity * 255));
    return c;
}

ZvBadgeVariant::Value ZvBadgeVariant::of(int value)
{
    // Relies on Success and Outline being the lowest and highest values; a variant added after
    // Outline would become Neutral until this test is widened.
    return value >= Success && value <= Outline ? Value(value) : Neutral;
}

ZvBadgeSize::Value ZvBadgeSize::of(int value)
{
    // Compared by enum value, not by visual size: Xs has the smallest font but must stay the upper
    // bound here.
    return value >= Sm && value <= Xs ? Value(value) : Md;
}

ZvBadgeColors ZvBadgeColors::of(ZvBadgeVariant::Value variant, bool dark)
{
    namespace V = ZvBadgeVariant;
    // One variant in one theme: the tinted background with its opacity, the text on it, and the
    // background of the solid form.
    struct Row {
        QRgb soft;
        qreal softOpacity;
        QRgb text;
        QRgb solid;
    };
    // Zeroed so that a value no case matches yields transparent colours instead of indeterminate
    // ones.
    Row row {};
    switch (variant) {
    case V::Success:
        row = dark ? Row { 0xFF064E3B, 0.4, 0xFF6EE7B7, 0xFF22C55E } : Row { 0xFFECFDF5, 1, 0xFF047857, 0xFF22C55E };
        break;
    case V::Danger:
        row = dark ? Row { 0xFF7F1D1D, 0.4, 0xFFFCA5A5, 0xFFEF4444 } : Row { 0xFFFEF2F2, 1, 0xFFDC2626, 0xFFEF4444 };
        break;
    case V::Warning:
        row = dark ? Row { 0xFF78350F, 0.4, 0xFFFCD34D, 0xFFF59E0B } : Row { 0xFFFEF3C7, 1, 0xFFB45309, 0xFFF59E0B };
        break;
    case V::Info:
        row = dark ? Row { 0xFF1E3A8A, 0.4, 0xFF93C5FD, 0xFF3B82F6 } : Row { 0xFFEFF6FF, 1, 0xFF2563EB, 0xFF3B82F6 };
        break;
    case V::Neutral:
        row = dark ? Row { 0xFF334155, 0.6, 0xFFE2E8F0, 0xFF64748B } : Row { 0xFFF3F4F6, 1, 0xFF4B5563, 0xFF6B7280 };
        break;
    case V::Indigo:
        row = dark ? Row { 0xFF312E81, 0.4, 0xFFA5B4FC, 0xFF6366F1 } : Row { 0xFFE0E7FF, 1, 0xFF4F46E5, 0xFF6366F1 };
        break;
    case V::Purple:
        row = dark ? Row { 0xFF581C87, 0.4, 0xFFD8B4FE, 0xFF9333EA } : Row { 0xFFF3E8FF, 1, 0xFF9333EA, 0xFF9333EA };
        break;
    case V::Dark:
        // Runs against the theme, near-black on light and pale on dark. Soft and solid are the
        // same colour, so the solid switch changes nothing for this variant.
        row = dark ? Row { 0xFFE2E8F0, 1, 0xFF0F172A, 0xFFE2E8F0 } : Row { 0xFF111827, 1, 0xFFFFFFFF, 0xFF111827 };
        break;
    case V::Outline:
        row = dark ? Row { 0x00000000, 1, 0xFFE2E8F0, 0xFF4B5563 } : Row { 0x00000000, 1, 0xFF4B5563, 0xFF4B5563 };
        break;
    }
    return { zvColorWithOpacity(row.soft, row.softOpacity), zvColorWithOpacity(row.text), zvColorWithOpacity(row.solid) };
}

std::optional<std::pair<QString, ZvBadgeVariant::Value>> ZvStatusBadge::lookup(const QString& status)
{
    namespace V = ZvBadgeVariant;
    struct Entry {
        // Spellings that share one label. They must be written in lower case, since the key is
        // lowered and then compared exactly.
        QStringList keys;
        // The source text, not a translation: the table is built once, so a translated label would
        // stay in the language of the first call.
        const char16_t* label;
        V::Value variant;
    };
    // Compared in this order; the first entry holding the key wins.
    static const QList<Entry> table {
        { { u"paid"_s, u"payé"_s, u"paye"_s }, u"Payé", V::Success },
        { { u"overdue"_s, u"late"_s, u"en retard"_s }, u"En retard", V::Danger }, // i18n-kept: a server status matched
        { { u"draft"_s, u"brouillon"_s }, u"Brouillon", V::Neutral },
        { { u"sent"_s, u"envoyé"_s }, u"Envoyé", V::Info },
        { { u"cancelled"_s, u"canceled"_s, u"annulé"_s }, u"Annulé", V::Neutral }, // i18n-kept: a server status matched
        { { u"partial"_s, u"partially_paid"_s }, u"Partiel", V::Warning },
        { { u"pending"_s, u"en attente"_s }, u"En attente", V::Warning }, // i18n-kept: a server status matched
        { { u"validated"_s, u"validé"_s }, u"Validé", V::Indigo }, // i18n-kept: a server status matched
        { { u"active"_s, u"actif"_s }, u"Actif", V::Success },
        { { u"inactive"_s, u"inactif"_s }, u"Inactif", V::Neutral },
        { { u"refunded"_s }, u"Remboursé", V::Purple },
        { { u"accepted"_s }, u"Accepté", V::Success },
        { { u"refused"_s, u"rejected"_s }, u"Refusé", V::Danger },
        { { u"expired"_s }, u"Expiré", V::Danger },
        { { u"open"_s }, u"Ouvert", V::Info },
        { { u"closed"_s }, u"Fermé", V::Neutral },
        { { u"processing"_s }, u"En cours", V::Indigo },
        { { u"failed"_s, u"error"_s }, u"Échec", V::Danger },
        { { u"new"_s }, u"Nouveau", V::Indigo },
        { { u"unpaid"_s }, u"Impayé", V::Danger },
    };
    // " PAID " becomes "paid". Spaces inside the text are kept, so "en retard" is found with a
    // single space between the words and not with two.
    const QString key = status.toLower().trimmed();
    for (const Entry& entry : table) {
        if (entry.keys.contains(key))
            return std::pair { QString::fromUtf16(entry.label), entry.variant };
    }
    // Lets callers tell an unknown status from a known one that is also Neutral, such as "draft".
    return std::nullopt;
}

std::pair<QString, ZvBadgeVariant::Value> ZvStatusBadge::resolve(const QString& status)
{
    // The labels as written here, for the translation tables: zvTr(u"Payé"_s), zvTr(u"En retard"_s),
    // zvTr(u"Brouillon"_s), zvTr(u"Envoyé"_s), zvTr(u"Annulé"_s), zvTr(u"Partiel"_s), zvTr(u"En attente"_s),
    // zvTr(u"Validé"_s), zvTr(u"Actif"_s), zvTr(u"Inactif"_s), zvTr(u"Remboursé"_s), zvTr(u"Accepté"_s),
    // zvTr(u"Refusé"_s), zvTr(u"Expiré"_s), zvTr(u"Ouvert"_s), zvTr(u"Fermé"_s), zvTr(u"En cours"_s),
    // zvTr(u"Échec"_s), zvTr(u"Nouveau"_s), zvTr(u"Impayé"_s).
    if (const auto known = lookup(status))
        return { zvTr(known->first), known->second };
    // An unknown status is shown as it came, with its own case and spacing, not as the normalised
    // key.
    return { status, ZvBadgeVariant::Neutral };
}

ZvBadgeColors ZvBadgeStyle::colors(int variant, bool dark)
{
    return ZvBadgeColors::of(ZvBadgeVariant::of(variant), dark);
}

namespace {
// Takes a colour or a text such as "#ff0000". Another type, or text that names no colour, gives an
// invalid QColor, which look() treats as no override.
QColor overrideColor(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (value.metaType() == QMetaType::fromType<QString>())
        return QColor::fromString(value.toString());
    return {};
}
}

ZvBadgeLook ZvBadgeStyle::look(int variant, int size, bool solid, bool dark, const QVariant& backgroundValue, const QVariant& textValue)
{
    const QColor background = overrideColor(backgroundValue);
    const QColor textColor = overrideColor(textValue);
    const ZvBadgeVariant::Value v = ZvBadgeVariant::of(variant);
    const ZvBadgeColors c = ZvBadgeColors::of(v, dark);
    ZvBadgeLook look;
    look.background = background.isValid() ? background : (solid ? c.solid : c.soft);
    // Solid badges get white text except Dark, whose solid fill is pale in the dark theme; its
    // table text, 0xFF0F172A there, keeps the contrast.
    if (textColor.isValid())
        look.textColor = textColor;
    else
        look.textColor = solid && v != ZvBadgeVariant::Dark ? QColor(Qt::white) : c.text;
    // The border depends on the variant and theme alone, so a solid or recoloured Outline badge
    // keeps it.
    if (v == ZvBadgeVariant::Outline) {
        look.borderWidth = 1;
        look.borderColor = QColor::fromRgba(dark ? ZvPalette::dark().borderStrong : ZvPalette::light().borderStrong);
    } else {
        look.borderColor = QColor(Qt::transparent);
    }
    switch (ZvBadgeSize::of(size)) {
    case ZvBadgeSize::Sm:
        look.paddingH = 7;
        look.paddingV = 3;
        look.fontSize = 10;
        break;
    case ZvBadgeSize::Md:
        look.paddingH = 9;
        look.paddingV = 4;
        look.fontSize = 11.5;
        break;
    case ZvBadgeSize::Lg:
        look.paddingH = 12;
        look.paddingV = 6;
        look.fontSize = 13;
        break;
    // Xs is the one size that sets a line height; the others leave the field at its initial value.
    case ZvBadgeSize::Xs:
        look.paddingH = 8;
        look.paddingV = 2;
        look.fontSize = 9;
        look.lineHeight = 1.25;
        break;
    }
    return look;
}

ZvStatusLabel ZvBadgeStyle::resolveStatus(const QString& status)
{
    // For "paid" this gives the translated label, the source label "Payé", true and Success. The
    // source label stays the same whatever the interface language.
    if (const auto known = ZvStatusBadge::lookup(status))
        return { zvTr(known->first), known->first, true, known->second };
    return { status, status, false, ZvBadgeVariant::Neutral };
}

QString ZvBadgeStyle::countText(qint64 count, qint64 maximum)
{
    // The maximum itself is still written out: with 99, a count of 99 gives "99" and 100 gives
    // "99+".
    return count > maximum ? QString::number(maximum) + u'+' : QString::number(count);
}

#include "moc_zv_badges.cpp"
