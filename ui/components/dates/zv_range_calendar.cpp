/*
 * Builds the month grid of the range picker and decides how its cells are drawn. zvEffectiveRange
 * settles which range is on show, zvMonthGrid turns it into flags on 42 days, and
 * zvCalendarCellLook maps those flags to colours and corners. These functions get the current day
 * and the theme as arguments; ZvCalendar supplies both for QML.
 */
#include "zv_range_calendar.h"

#include "ui/theme/zv_theme.h"

ZvDateRange zvEffectiveRange(QDate start, QDate end, QDate hover)
{
    // A start on 10 March with the pointer on 7 March previews 7 to 10 March. Once an end is
    // chosen, the pointer no longer counts.
    if (start.isValid() && !end.isValid() && hover.isValid())
        return hover < start ? ZvDateRange { hover, start } : ZvDateRange { start, hover };
    return { start, end };
}

QList<ZvCalendarDay> zvMonthGrid(const ZvMonthGridInput& input)
{
    QList<ZvCalendarDay> days;
    if (!input.month.isValid())
        return days;
    const QDate first(input.month.year(), input.month.month(), 1);
    // The minus binds before the remainder, which keeps its sign: 1 March 2025 is a Saturday, so
    // -(6 + 6) % 7 is -5 and the grid starts on 24 February.
    const QDate origin = first.addDays(-(first.dayOfWeek() + 6) % 7);
    const ZvDateRange shown = zvEffectiveRange(input.start, input.end, input.hover);
    days.reserve(42);
    for (int i = 0; i < 42; ++i) {
        ZvCalendarDay day;
        day.date = origin.addDays(i);
        day.outside = day.date.month() != first.month();
        day.disabled = input.lastSelectable.isValid() && day.date > input.lastSelectable;
        // Each end is tested alone, so a start still waiting for its end is marked. A one-day
        // range sets both flags.
        day.start = shown.first.isValid() && day.date == shown.first;
        day.end = shown.last.isValid() && day.date == shown.last;
        day.inRange = shown.isValid() && day.date >= shown.first && day.date <= shown.last && !day.start && !day.end;
        day.today = day.date == input.today;
        days.append(day);
    }
    return days;
}

ZvCalendarCellLook zvCalendarCellLook(const ZvCalendarDay& day, bool hovered, bool dark)
{
    const ZvPalette& palette = dark ? ZvPalette::dark() : ZvPalette::light();
    const auto rgb = [](QRgb v) { return QColor::fromRgba(v); };
    ZvCalendarCellLook look;
    // The ends return early, so today, disabled and outside do not alter them.
    if (day.start || day.end) {
        look.gradient = true;
        look.radius = 12;
        look.roundLeft = day.start;
        look.roundRight = day.end;
        look.text = rgb(0xFFFFFFFF);
        look.weight = 600;
        return look;
    }
    if (day.inRange) {
        look.fill = rgb(dark ? 0x29818CF8 : 0x1F6366F1);
    } else if (hovered && !day.disabled) {
        look.fill = rgb(dark ? palette.hoverStrong : 0xFFF1F5F9);
        look.radius = 12;
        look.roundLeft = look.roundRight = true;
    } else {
        look.border = rgb(dark ? palette.divider : 0xFFF3F4F6);
        look.borderWidth = 1;
    }
    // Leaves the fill alone: today inside the range keeps the tint but gets rounded corners.
    if (day.today) {
        look.border = rgb(dark ? 0xFF818CF8 : 0xFF6366F1);
        look.borderWidth = 1.5;
        look.radius = 12;
        look.roundLeft = look.roundRight = true;
        look.weight = 700;
    }
    if (day.disabled) {
        QColor faint = rgb(palette.textFaint);
        faint.setAlphaF(faint.alphaF() * 0.6f);
        look.text = dark ? faint : rgb(day.inRange ? 0xFF64748B : 0xFF94A3B8);
    } else if (day.outside) {
        look.text = rgb(dark ? palette.textFaint : 0xFF94A3B8);
    } else {
        look.text = rgb(dark ? palette.textPrimary : 0xFF334155);
    }
    return look;
}

ZvCalendarCellLook ZvCalendar::look(const ZvCalendarDay& day, bool hovered)
{
    return zvCalendarCellLook(day, hovered, ZvTheme::instance()->isDark());
}

int zvPresetColumns(qreal width, int count)
{
    return width < 420 ? 4 : qMax(1, count);
}

QVariantList ZvCalendar::grid(const QVariant& month, const QVariant& start, const QVariant& end, const QVariant& hover, const QVariant& lastSelectable)
{
    // Filled by position with fields of one type, so a swapped pair would still compile.
    const QList<ZvCalendarDay> days
        = zvMonthGrid({ zvToDate(month), zvToDate(start), zvToDate(end), zvToDate(hover), zvToDate(lastSelectable), QDate::currentDate() });
    QVariantList list;
    list.reserve(days.size());
    for (const ZvCalendarDay& day : days)
        list.append(QVariant::fromValue(day));
    return list;
}

int zvKeyedDay(int from, int key, Qt::KeyboardModifiers modifiers, int count)
{
    if (modifiers & ~Qt::KeypadModifier)
        return -1;
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -7;
        break;
    case Qt::Key_Down:
        step = 7;
        break;
    default:
        return -1;
    }
    // From 3, Up gives -4, so 3 comes back: the key counts as handled, unlike -1.
    const int at = from + step;
    return at >= 0 && at < count ? at : from;
}

#include "moc_zv_range_calendar.cpp"
