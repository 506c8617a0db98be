/*
 * Turns a banner variant and a theme flag into the finished colours a banner draws with. QML
 * passes a plain number to ZvBannerStyle::colors(), which first makes it a valid variant, then
 * picks that variant's row of constants and applies the opacities through zvColorWithOpacity().
 * Nothing is stored between calls, so a change of theme shows only once the colours are asked for
 * again.
 */
#include "zv_banner_style.h"

#include "zv_badges.h"

ZvBannerVariant::Value ZvBannerVariant::of(int value)
{
    // Relies on Info and Indigo being the first and last enumerators: 4 gives Indigo, 5 and -1
    // give Info. A variant added after Indigo falls back to Info until this bound moves.
    return value >= Info && value <= Indigo ? Value(value) : Info;
}

ZvBannerColors ZvBannerColors::of(ZvBannerVariant::Value variant, bool dark)
{
    // Light: background, border (with its opacity), icon background, icon, title.
    // Dark: the base colour at 12 %, 30 % and 20 %, then icon and title.
    struct Row {
        QRgb lightBg, lightBorder;
        qreal lightBorderOpacity;
        QRgb lightIconBg, lightIcon, lightTitle;
        QRgb base, darkIcon, darkTitle;
        QRgb gradientStart, gradientEnd;
        bool diagonal;
    };
    // Zeroed so that a value matching no case still leaves defined numbers to read below.
    Row row {};
    switch (variant) {
    case ZvBannerVariant::Info:
        row = { 0xFFEFF6FF, 0xFFDBEAFE, 1, 0xFFDBEAFE, 0xFF2563EB, 0xFF1D4ED8, 0xFF3B82F6, 0xFF93C5FD, 0xFF93C5FD, 0xFF2563EB, 0xFF3B82F6, false };
        break;
    case ZvBannerVariant::Success:
        row = { 0xFFECFDF5, 0xFFD1FAE5, 1, 0xFFD1FAE5, 0xFF059669, 0xFF047857, 0xFF10B981, 0xFF6EE7B7, 0xFF6EE7B7, 0xFF10B981, 0xFF059669, true };
        break;
    case ZvBannerVariant::Warning:
        // The only row whose light border is not at full opacity.
        row = { 0xFFFFFBEB, 0xFFFDE68A, 0.6, 0xFFFEF3C7, 0xFFD97706, 0xFFB45309, 0xFFF59E0B, 0xFFFBBF24, 0xFFFCD34D, 0xFFF97316, 0xFFF59E0B, false };
        break;
    case ZvBannerVariant::Danger:
        row = { 0xFFFEF2F2, 0xFFFEE2E2, 1, 0xFFFEE2E2, 0xFFDC2626, 0xFFB91C1C, 0xFFEF4444, 0xFFFCA5A5, 0xFFFCA5A5, 0xFFDC2626, 0xFFEF4444, false };
        break;
    case ZvBannerVariant::Indigo:
        row = { 0xFFEEF2FF, 0xFFE0E7FF, 1, 0xFFE0E7FF, 0xFF4F46E5, 0xFF4338CA, 0xFF6366F1, 0xFFA5B4FC, 0xFFC7D2FE, 0xFF6366F1, 0xFF8B5CF6, true };
        break;
    }
    ZvBannerColors c;
    if (dark) {
        c.background = zvColorWithOpacity(row.base, 0.12);
        c.border = zvColorWithOpacity(row.base, 0.3);
        c.iconBackground = zvColorWithOpacity(row.base, 0.2);
        c.icon = zvColorWithOpacity(row.darkIcon);
        c.title = zvColorWithOpacity(row.darkTitle);
        c.message = zvColorWithOpacity(0xFFAAB6CC);
    } else {
        c.background = zvColorWithOpacity(row.lightBg);
        c.border = zvColorWithOpacity(row.lightBorder, row.lightBorderOpacity);
        c.iconBackground = zvColorWithOpacity(row.lightIconBg);
        c.icon = zvColorWithOpacity(row.lightIcon);
        c.title = zvColorWithOpacity(row.lightTitle);
        c.message = zvColorWithOpacity(0xFF374151);
    }
    // The gradient ends are the same in both themes.
    c.gradientStart = zvColorWithOpacity(row.gradientStart);
    c.gradientEnd = zvColorWithOpacity(row.gradientEnd);
    c.gradientDiagonal = row.diagonal;
    return c;
}

ZvBannerColors ZvBannerStyle::colors(int variant, bool dark)
{
    return ZvBannerColors::of(ZvBannerVariant::of(variant), dark);
}

#include "moc_zv_banner_style.cpp"
