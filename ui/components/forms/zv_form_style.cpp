/*
 * Maps the state a form control passes in to its sizes, colours, borders and text limits. Nothing
 * is remembered between calls: colours are fixed values or come from the ZvTheme instance, and
 * isDark is taken from the caller where a rule needs it. Conditions are tested in order of
 * precedence, so the first match decides.
 */
#include "zv_form_style.h"

#include "zv_theme.h"

#include <algorithm>

ZvSwitchMetrics ZvFormStyle::switchMetrics(bool large)
{
    // The last figure is the knob's x when on: track width less margin less knob, so 22 for the
    // large size and 18 for the small.
    if (large)
        return { 44, 24, 20, 2, 44 - 2 - 20 };
    return { 32, 16, 12, 2, 32 - 2 - 12 };
}

QColor ZvFormStyle::switchTrack(bool on, const QColor& activeColor, bool isDark)
{
    if (on)
        return activeColor.isValid() ? activeColor : QColor::fromRgba(0xFF6366F1);
    return isDark ? ZvTheme::instance()->borderStrong() : QColor::fromRgba(0xFFE5E7EB);
}

bool ZvFormStyle::sameValue(const QVariant& value, const QVariant& groupValue)
{
    QVariant a = value;
    QVariant b = groupValue;
    // Script values are unwrapped first so that the comparison sees the plain values they hold.
    if (a.canConvert<QJSValue>())
        a = a.value<QJSValue>().toVariant();
    if (b.canConvert<QJSValue>())
        b = b.value<QJSValue>().toVariant();
    // Null or invalid matches nothing, not even another null, so a group without a value shows no
    // radio selected.
    if (!a.isValid() || !b.isValid() || a.isNull() || b.isNull())
        return false;
    return a == b;
}

ZvCardBorder ZvFormStyle::selectCardBorder(bool selected, bool hovered)
{
    // Tested before hover, so a selected card keeps its 2 px border under the pointer.
    if (selected)
        return { QColor::fromRgba(0xFF6366F1), 2 };
    if (hovered)
        return { QColor::fromRgba(0xFFA5B4FC), 1 };
    return { ZvTheme::instance()->border(), 1 };
}

QColor ZvFormStyle::selectCardIconFill(bool selected, bool isDark)
{
    const ZvTheme* t = ZvTheme::instance();
    if (!selected)
        return t->hoverStrong();
    return isDark ? t->accentSoft() : QColor::fromRgba(0xFFE0E7FF);
}

QColor ZvFormStyle::fieldLabelColor(bool isDark)
{
    return isDark ? ZvTheme::instance()->textSecondary() : QColor::fromRgba(0xFF374151);
}

QString ZvFormStyle::clipLength(const QString& text, int maxLength)
{
    if (maxLength <= 0)
        return text;
    // Counts UTF-16 units alongside code points: for "a", an emoji and "b" with a limit of 2,
    // units goes 1, then 3, and left(3) keeps the emoji whole. A lone surrogate counts as one
    // point.
    qsizetype units = 0;
    int points = 0;
    while (units < text.size() && points < maxLength) {
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate()) ? 2 : 1;
        ++points;
    }
    return units >= text.size() ? text : text.left(units);
}

ZvCardBorder ZvFormStyle::textFieldBorder(bool hasError, bool focused, bool enabled)
{
    const ZvTheme* theme = ZvTheme::instance();
    if (!enabled)
        return { theme->border(), 1 };
    const QColor error = QColor::fromRgba(0xFFEF4444);
    if (focused)
        return { hasError ? error : theme->inputFocus(), 1.5 };
    return { hasError ? error : theme->inputBorder(), 1 };
}

QColor ZvFormStyle::textFieldFill(const QColor& fill, bool enabled)
{
    if (fill.isValid())
        return fill;
    return enabled ? ZvTheme::instance()->inputBg() : ZvTheme::instance()->surfaceAlt();
}

bool ZvFormStyle::textHidden(bool password, bool obscured, bool obscure)
{
    return password ? obscured : obscure;
}

int ZvFormStyle::fieldMaxLines(bool password, bool obscure, int maxLines)
{
    // A password field stays on one line even while its text is revealed.
    return password || obscure ? 1 : std::max(1, maxLines);
}

ZvCardBorder ZvFormStyle::selectBoxBorder(bool hasError, bool open, bool hovered)
{
    const ZvTheme* theme = ZvTheme::instance();
    // Width depends on open alone; an error changes only the colour.
    const qreal width = open ? 1.5 : 1;
    if (hasError)
        return { QColor::fromRgba(0xFFEF4444), width };
    if (open)
        return { theme->inputFocus(), width };
    return { hovered ? theme->borderStrong() : theme->inputBorder(), width };
}

#include "moc_zv_form_style.cpp"
