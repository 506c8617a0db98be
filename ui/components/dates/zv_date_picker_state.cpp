/*
 * Keeps the bounds, chosen day and shown month of a single-date picker and derives the day grid
 * from them. begin() loads all three, shiftMonth() moves the month between the bounds, and
 * canPick() only answers whether a day is allowed, without choosing it.
 */
#include "zv_date_picker_state.h"

namespace zv_date_picker_detail {
QDate monthOf(QDate day)
{
    return day.isValid() ? QDate(day.year(), day.month(), 1) : QDate();
}
}

QDate zvDatePickerDefaultFirst()
{
    return { 2000, 1, 1 };
}

QDate zvDatePickerDefaultLast()
{
    return { 2100, 1, 1 };
}

QList<ZvCalendarDay> zvSingleDateGrid(QDate month, QDate selected, QDate first, QDate last, QDate today)
{
    // Only the last bound goes into the grid call, so days before the first are disabled
    // afterwards.
    QList<ZvCalendarDay> days = zvMonthGrid({ month, selected, selected, {}, last, today });
    for (ZvCalendarDay& day : days)
        if (first.isValid() && day.date < first)
            day.disabled = true;
    return days;
}

ZvDatePickerState::ZvDatePickerState(QObject* parent)
    : QObject(parent)
    , m_month(zv_date_picker_detail::monthOf(QDate::currentDate()))
{
}

// An invalid date brings back the current date, which today() then reads at each call.
void ZvDatePickerState::setToday(QDate today)
{
    if (today == m_today)
        return;
    m_today = today;
    Q_EMIT changed();
}

bool ZvDatePickerState::canPrevious() const
{
    // Compares month starts, so a first bound in mid-March still stops at March.
    return m_month > zv_date_picker_detail::monthOf(m_first);
}

bool ZvDatePickerState::canNext() const
{
    return m_month < zv_date_picker_detail::monthOf(m_last);
}

QVariantList ZvDatePickerState::days() const
{
    QVariantList list;
    for (const ZvCalendarDay& day : zvSingleDateGrid(m_month, m_selected, m_first, m_last, today()))
        list.append(QVariant::fromValue(day));
    return list;
}

QDate ZvDatePickerState::clampMonth(QDate month) const
{
    const QDate low = zv_date_picker_detail::monthOf(m_first);
    const QDate high = zv_date_picker_detail::monthOf(m_last);
    return month < low ? low : (month > high ? high : month);
}

void ZvDatePickerState::begin(const QVariant& value, const QVariant& first, const QVariant& last)
{
    // A bound that gives no valid date falls back to its default.
    const QDate from = zvToDate(first);
    const QDate to = zvToDate(last);
    m_first = from.isValid() ? from : zvDatePickerDefaultFirst();
    m_last = to.isValid() ? to : zvDatePickerDefaultLast();
    m_selected = zvToDate(value);
    m_month = clampMonth(zv_date_picker_detail::monthOf(m_selected.isValid() ? m_selected : today()));
    Q_EMIT changed();
}

void ZvDatePickerState::shiftMonth(int months)
{
    // A jump past a bound stops at the bound's month: twelve months back from February, with the
    // first bound in that January, shows January. If the month stays the same, no signal is sent.
    const QDate month = clampMonth(m_month.addMonths(months));
    if (month == m_month)
        return;
    m_month = month;
    Q_EMIT changed();
}

bool ZvDatePickerState::canPick(const QVariant& day) const
{
    const QDate date = zvToDate(day);
    // Both bounds are themselves allowed.
    return date.isValid() && date >= m_first && date <= m_last;
}

#include "moc_zv_date_picker_state.cpp"
