/*
 * Reads a page's loosely typed tab list into ZvTab values and works out how tabs are sized and
 * coloured. The functions are static and keep nothing between calls: look() gives the number that
 * tabColors() switches on, while underlineColors() serves the other bar without a look. Colours
 * come from the current theme, except for a few fixed ones below.
 */
#include "zv_tabs.h"

#include "zv_theme.h"

#include <QJSEngine>
#include <QJSValue>
#include <QVariantMap>

namespace {

// Scales the alpha the colour already has instead of replacing it: a colour at 0.5 with opacity
// 0.6 ends at 0.3.
QColor withAlpha(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

const QColor kWhite = QColor::fromRgba(0xFFFFFFFF);
const QColor kTransparent = QColor::fromRgba(0x00000000);
const QColor kIndigo = QColor::fromRgba(0xFF4F46E5);
const QColor kInk = QColor::fromRgba(0xFF111827);
const QColor kLightPill = QColor::fromRgba(0xFFF3F4F6);

} // namespace

ZvTab ZvTab::fromVariant(const QVariant& value)
{
    ZvTab tab;
    QVariant v = value;
    // A value wrapped by the JS engine is unwrapped first, so that the string test and toMap()
    // below see plain Qt types.
    if (v.canConvert<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    if (v.typeId() == QMetaType::QString) {
        tab.label = v.toString();
        return tab;
    }
    const QVariantMap map = v.toMap();
    tab.label = map.value(QStringLiteral("label")).toString();
    tab.icon = map.value(QStringLiteral("icon"));
    const QVariant count = map.value(QStringLiteral("count"));
    bool ok = false;
    // Numeric text converts too, so "12" counts as 12; the cast to int below cuts 3.9 to 3.
    const double n = count.toDouble(&ok);
    // Only a finite number within int range counts; anything else is no count at all.
    if (count.isValid() && !count.isNull() && ok && n > -2147483648.0 && n < 2147483648.0) {
        tab.hasCount = true;
        tab.count = int(n);
    }
    return tab;
}

int ZvTabsStyle::look(bool dark, bool pill)
{
    if (dark)
        return ZvTabsLook::Dark;
    return pill ? ZvTabsLook::Pill : ZvTabsLook::Segmented;
}

ZvTabMetrics ZvTabsStyle::metrics(int size)
{
    switch (size) {
    case ZvTabsSize::Sm:
        return { 30, 12, 12 };
    case ZvTabsSize::Lg:
        return { 42, 13, 16 };
    // Takes Md and also any number outside the enum, since QML passes a plain int.
    default:
        return { 36, 13, 16 };
    }
}

ZvTabColors ZvTabsStyle::tabColors(int look, bool selected, bool hovered, bool isDark)
{
    const ZvTheme* t = ZvTheme::instance();
    ZvTabColors c;
    // The Dark and default looks leave this in place with a border width of 0; only Pill sets its
    // own border.
    c.border = kTransparent;
    switch (look) {
    case ZvTabsLook::Dark:
        c.background = selected ? kInk : kTransparent;
        c.text = selected ? kWhite : (hovered ? t->textSecondary() : t->textMuted());
        c.radius = 10;
        break;
    case ZvTabsLook::Pill:
        c.background = selected ? kIndigo : (hovered ? t->hoverStrong() : t->surface());
        c.text = selected ? kWhite : (hovered ? t->textPrimary() : t->textSecondary());
        c.border = selected ? kIndigo : (hovered ? t->borderStrong() : t->border());
        c.borderWidth = 1;
        c.fullyRounded = true;
        c.shadow = selected;
        break;
    default:
        c.background = selected ? t->surface() : (hovered ? withAlpha(t->surface(), 0.6) : kTransparent);
        c.text = selected ? t->textPrimary() : (hovered ? t->textSecondary() : t->textMuted());
        c.radius = 12;
        c.shadow = selected;
        break;
    }
    // The selected pill's count box is white at a quarter opacity, so the indigo shows through it.
    // The other cases, a selected dark tab included, share the neutral box.
    if (selected && look == ZvTabsLook::Pill) {
        c.countText = kWhite;
        c.countBackground = withAlpha(kWhite, 0.25);
    } else {
        c.countText = t->textSecondary();
        c.countBackground = isDark ? t->hoverStrong() : kLightPill;
    }
    return c;
}

ZvTabColors ZvTabsStyle::underlineColors(bool selected, bool hovered)
{
    const ZvTheme* t = ZvTheme::instance();
    ZvTabColors c;
    c.text = selected ? t->accentText() : (hovered ? t->textPrimary() : t->textMuted());
    c.border = selected ? t->accent() : (hovered ? t->borderStrong() : kTransparent);
    c.borderWidth = 2;
    // Copied from text, so it must come after text is set; the count then follows the selected and
    // hovered states.
    c.countText = c.text;
    c.countBackground = selected ? t->accentSoft() : t->hoverStrong();
    return c;
}

QVariantList ZvTabsStyle::tabs(const QVariant& list)
{
    QVariant v = list;
    if (v.canConvert<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    QVariantList out;
    const QVariantList items = v.toList();
    out.reserve(items.size());
    // An unreadable item still yields an empty tab and is not skipped, which keeps positions equal
    // to the page's own indexes.
    for (const QVariant& item : items)
        out.append(QVariant::fromValue(ZvTab::fromVariant(item)));
    return out;
}

#include "moc_zv_tabs.cpp"
