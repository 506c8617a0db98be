/*
 * Holds a date range while it is being chosen by taps on days or by a preset, along with the
 * hovered day and the month on show. begin() loads the starting range, the taps and presets change
 * it, and result() turns the current state into a range and preset. The preset is worked out again
 * from the dates whenever a tap completes a range.
 */
#include "zv_date_range_picker_state.h"

using namespace Qt::StringLiterals;

namespace zv_picker_detail {
QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}
}

ZvDateRangePickerState::ZvDateRangePickerState(QObject* parent)
    : QObject(parent)
    , m_month(zv_picker_detail::firstOfMonth(QDate::currentDate()))
{
}

void ZvDateRangePickerState::setPresets(const QList<int>& presets)
{
    if (presets == m_presets)
        return;
    m_presets = presets;
    Q_EMIT presetsChanged();
}

void ZvDateRangePickerState::setLastSelectableDay(const QVariant& day)
{
    // A value that gives no valid date removes the limit, since tapDay() checks only a valid one.
    const QDate date = zvToDate(day);
    if (date == m_lastSelectable)
        return;
    m_lastSelectable = date;
    Q_EMIT lastSelectableDayChanged();
}

void ZvDateRangePickerState::setToday(QDate today)
{
    if (today == m_today)
        return;
    m_today = today;
    Q_EMIT changed();
}

QString ZvDateRangePickerState::startText() const
{
    return m_start.isValid() ? zvFormatDate(m_start) : u"—"_s;
}

QString ZvDateRangePickerState::endText() const
{
    return m_end.isValid() ? zvFormatDate(m_end) : u"—"_s;
}

void ZvDateRangePickerState::begin(const ZvDateRange& initial)
{
    m_start = initial.first;
    m_end = initial.last;
    m_hover = {};
    m_preset = detectPreset();
    // Shows the start's month, else the end's, else today's.
    const QDate shown = m_start.isValid() ? m_start : (m_end.isValid() ? m_end : today());
    m_month = zv_picker_detail::firstOfMonth(shown);
    Q_EMIT changed();
}

int ZvDateRangePickerState::detectPreset() const
{
    // A range missing either end can match only All, and only when All is among the offered
    // presets.
    if (!m_start.isValid() || !m_end.isValid())
        return m_presets.contains(int(ZvDatePreset::All)) ? int(ZvDatePreset::All) : noPreset;
    const QDate day = today();
    // When two presets cover the same days, the earlier one in the list wins.
    for (const int preset : m_presets) {
        const ZvDateRange range = zvPresetRangeOn(ZvDatePreset::Value(preset), day);
        if (range.isValid() && range.first == m_start && range.last == m_end)
            return preset;
    }
    return noPreset;
}

void ZvDateRangePickerState::tapDay(const QVariant& value)
{
    const QDate day = zvToDate(value);
    if (!day.isValid() || (m_lastSelectable.isValid() && day > m_lastSelectable))
        return;
    // Tapping the 10th and then the 5th moves the open start to the 5th; the 12th then closes the
    // range as 5 to 12, and another tap starts anew. Tapping the start again makes a one-day
    // range.
    if (!m_start.isValid() || m_end.isValid()) {
        m_start = day;
        m_end = {};
    } else if (day < m_start) {
        m_start = day;
    } else {
        m_end = day;
    }
    // A half-chosen range has no preset, even if one was picked before.
    m_preset = m_end.isValid() ? detectPreset() : noPreset;
    Q_EMIT changed();
}

void ZvDateRangePickerState::hoverDay(const QVariant& value)
{
    const QDate day = zvToDate(value);
    if (!day.isValid() || day == m_hover)
        return;
    m_hover = day;
    Q_EMIT changed();
}

void ZvDateRangePickerState::leaveCalendar()
{
    if (!m_hover.isValid())
        return;
    m_hover = {};
    Q_EMIT changed();
}

void ZvDateRangePickerState::pickPreset(int preset)
{
    const ZvDateRange range = zvPresetRangeOn(ZvDatePreset::Value(preset), today());
    m_preset = preset;
    m_start = range.first;
    m_end = range.last;
    m_hover = {};
    // A preset without a valid range leaves the month on show as it was.
    if (range.isValid())
        m_month = zv_picker_detail::firstOfMonth(range.first);
    Q_EMIT changed();
}

void ZvDateRangePickerState::shiftMonth(int months)
{
    // The month is not held to the last selectable day; that limit applies to taps alone.
    m_month = m_month.addMonths(months);
    Q_EMIT changed();
}

bool ZvDateRangePickerState::moveByKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        shiftMonth(-1);
        return true;
    case Qt::Key_Right:
        shiftMonth(1);
        return true;
    case Qt::Key_Up:
        shiftMonth(-12);
        return true;
    case Qt::Key_Down:
        shiftMonth(12);
        return true;
    default:
        return false;
    }
}

ZvDateRangeResult ZvDateRangePickerState::result() const
{
    ZvDateRangeResult result;
    // A start without an end counts as a single day, while an end without a start is left out.
    if (m_start.isValid())
        result.range = { m_start, m_end.isValid() ? m_end : m_start };
    // Without a known preset, a valid range is reported as Custom and an empty one as All.
    result.preset = m_preset != noPreset ? m_preset : int(result.range.isValid() ? ZvDatePreset::Custom : ZvDatePreset::All);
    return result;
}

#include "moc_zv_date_range_picker_state.cpp"
