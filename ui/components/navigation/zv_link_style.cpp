/*
 * Picks a link's colours from the caller's QColor, whose invalid state stands for "none given" and
 * lets the theme decide.
 */
#include "zv_link_style.h"

#include "zv_theme.h"

QColor ZvLinkStyle::baseColor(const QColor& given)
{
    return given.isValid() ? given : ZvTheme::instance()->accent();
}

QColor ZvLinkStyle::hoverColor(const QColor& given, bool isDark)
{
    if (given.isValid())
        return given;
    return isDark ? ZvTheme::instance()->accentText() : QColor::fromRgba(0xFF4338CA);
}

#include "moc_zv_link_style.cpp"
