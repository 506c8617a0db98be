/*
 * Works out how buttons look, as plain values computed afresh from the variant, the state flags,
 * the caller's colours and the light or dark palette; nothing is kept between calls. style() takes
 * its base colour from buttonColor() and its gradient from gradientOf(), then applies the disabled
 * look last. Icon buttons take a separate path, in which a colour given by the caller goes before
 * the style's, and that before the theme's.
 */
#include "zv_button_style.h"

#include "ui/theme/zv_theme.h"

namespace {

// Keeps the alpha byte; QColor's own QRgb constructor ignores it and would make the translucent
// shadows opaque.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

const ZvPalette& paletteOf(bool dark)
{
    return dark ? ZvPalette::dark() : ZvPalette::light();
}

ZvShadow plainShadow()
{
    // Alpha 0x0D is 13 of 255, a black of about 5%.
    return { argb(0x0D000000), 0, 1, 2, 0 };
}

}

QColor ZvButtons::buttonColor(int variant, const QColor& color, bool dark)
{
    if (color.isValid())
        return color;
    // These two draw their text in this colour, so it follows the theme; the fallback below is the
    // same in light and dark.
    if (variant == ZvButtonVariant::Outline || variant == ZvButtonVariant::Link)
        return argb(paletteOf(dark).accent);
    return argb(0xFF4F46E5);
}

ButtonStyle ZvButtons::style(int variant, bool hovered, bool pressed, bool disabled, const QColor& color, const ZvGradient& gradient, bool dark)
{
    const ZvPalette& t = paletteOf(dark);
    // Used by Outline, Link and Primary only; the other variants ignore the caller's colour.
    const QColor c = buttonColor(variant, color, dark);
    const QColor white(Qt::white);
    const QColor transparent(Qt::transparent);
    // A disabled button is never drawn hovered or pressed.
    if (disabled)
        hovered = pressed = false;
    const QColor neutralText = dark ? argb(t.textPrimary) : argb(0xFF374151);

    // What a case does not set keeps its default, such as the border and shadow of Ghost.
    ButtonStyle s;
    switch (variant) {
    case ZvButtonVariant::Gradient: {
        // The fallback gradient is darkened on hover and press just like a given one.
        s.gradient = gradientOf(gradient).darkened(gradientDarkening(hovered, pressed));
        s.foreground = white;
        s.shadow = hovered ? ZvShadow { argb(0x4D6366F1), 0, 8, 24, 0 } : plainShadow();
        break;
    }
    case ZvButtonVariant::Secondary:
        s.background = hovered ? argb(t.hover) : argb(t.surface);
        s.foreground = neutralText;
        s.border = argb(t.borderStrong);
        s.shadow = plainShadow();
        break;
    case ZvButtonVariant::Outline:
        s.background = hovered ? argb(t.accentSoft) : transparent;
        s.foreground = c;
        s.border = ZvGradients::withOpacity(c, 0.6);
        break;
    case ZvButtonVariant::Ghost:
        s.background = hovered ? argb(t.hoverStrong) : transparent;
        s.foreground = neutralText;
        break;
    case ZvButtonVariant::Danger:
        // Pressed is tested first because a button under the mouse is usually hovered too, and the
        // hover colour would hide the press.
        s.background = pressed ? argb(0xFFB91C1C) : hovered ? argb(0xFFEF4444) : argb(0xFFDC2626);
        s.foreground = white;
        s.shadow = plainShadow();
        break;
    case ZvButtonVariant::Link:
        s.background = transparent;
        // Hovering replaces a colour given by the caller as well.
        s.foreground = hovered ? (dark ? argb(t.accentText) : argb(0xFF4338CA)) : c;
        break;
    case ZvButtonVariant::Dark:
        s.background = hovered ? argb(0xFF374151) : argb(0xFF111827);
        s.foreground = white;
        break;
    // Shares its branch with default, so an unknown variant number is drawn as Primary.
    case ZvButtonVariant::Primary:
    default:
        // The colour field changes only the resting colour; hover and press keep their indigo.
        s.background = pressed ? argb(0xFF3730A3) : hovered ? argb(0xFF4338CA) : c;
        s.foreground = white;
        s.shadow = plainShadow();
        break;
    }
    // Comes after the switch to fade whichever foreground the variant chose; background and border
    // keep their resting look.
    if (disabled) {
        s.foreground = ZvGradients::withOpacity(s.foreground, 0.55);
        s.shadow = {};
    }
    return s;
}

ButtonMetrics ZvButtons::metrics(int size, int variant)
{
    ButtonMetrics m;
    switch (size) {
    case ZvButtonSize::Sm:
        m = { 32, 12, 12, 12 };
        break;
    case ZvButtonSize::Lg:
        m = { 46, 20, 14, 14 };
        break;
    case ZvButtonSize::Md:
    default:
        m = { 38, 16, 13, 14 };
        break;
    }
    // Applied after the size so that it replaces the horizontal padding of every size; the other
    // metrics stay.
    if (variant == ZvButtonVariant::Link)
        m.paddingX = 4;
    return m;
}

ZvGradient ZvButtons::gradientOf(const ZvGradient& gradient)
{
    return gradient.isValid() ? gradient : ZvGradients::horizontal({ argb(0xFF3A0F65), argb(0xFF4F46E5) });
}

IconButtonLook ZvButtons::iconButtonLook(bool filled, bool bordered, bool hovered, const QColor& background, const QColor& iconColor,
    const QColor& hoverIconColor, const QColor& styleHoverBackground, const QColor& styleHoverIconColor, bool dark)
{
    const ZvPalette& t = paletteOf(dark);
    // For a button neither filled nor bordered, the given background shows only on hover; at rest
    // it stays transparent.
    const QColor hoverBackground = background.isValid() ? background : styleHoverBackground.isValid() ? styleHoverBackground : argb(t.hoverStrong);
    const QColor hoverIcon = hoverIconColor.isValid() ? hoverIconColor : styleHoverIconColor.isValid() ? styleHoverIconColor : argb(t.textPrimary);
    const QColor resting = iconColor.isValid() ? iconColor : argb(t.textMuted);

    IconButtonLook look;
    if (filled) {
        // Here the given background is the resting fill, hover only darkens it, and the hover icon
        // colours are not used.
        const QColor fill = background.isValid() ? background : argb(0xFF4F46E5);
        look.background = hovered ? ZvGradients::mixTowardBlack(fill, 0.08) : fill;
        look.iconColor = iconColor.isValid() ? iconColor : QColor(Qt::white);
    } else if (bordered) {
        // A bordered button takes its surface from the theme and ignores the given backgrounds.
        look.background = hovered ? argb(t.hover) : argb(t.surface);
        look.border = hovered ? argb(t.borderStrong) : argb(t.border);
        look.iconColor = hovered ? hoverIcon : resting;
    } else {
        look.background = hovered ? hoverBackground : QColor(Qt::transparent);
        look.iconColor = hovered ? hoverIcon : resting;
    }
    return look;
}

qreal ZvButtons::iconButtonRadius(qreal size, bool circle)
{
    if (circle)
        return size / 2;
    // The bound is exclusive: size 32 gives 8, size 33 gives 10.
    return size > 32 ? 10 : 8;
}

qreal ZvButtons::iconButtonIconSize(qreal size, qreal iconSize)
{
    // An icon size of 0 or less means none was given: a button of 40 then gets 16.8.
    return iconSize > 0 ? iconSize : size * 0.42;
}

#include "moc_zv_button_style.cpp"
