#pragma once

#include "zv_dates.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * What the date range picker holds while it is open: the chosen first and last day, the day under
 * the pointer, the selected preset and the month on show, and the rules that change them.
 */
class ZvDateRangePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> presets READ presets WRITE setPresets NOTIFY presetsChanged)
    Q_PROPERTY(QVariant lastSelectableDay READ lastSelectableDay WRITE setLastSelectableDay NOTIFY lastSelectableDayChanged)
    Q_PROPERTY(QDate today READ today WRITE setToday NOTIFY changed)
    Q_PROPERTY(QVariant start READ startValue NOTIFY changed)
    Q_PROPERTY(QVariant end READ endValue NOTIFY changed)
    Q_PROPERTY(QVariant hover READ hoverValue NOTIFY changed)
    Q_PROPERTY(QDate month READ month NOTIFY changed)
    Q_PROPERTY(int preset READ preset NOTIFY changed)
    Q_PROPERTY(bool endOpen READ endOpen NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)

public:
    /** The preset value of "no preset selected". */
    static constexpr int noPreset = -1;

    explicit ZvDateRangePickerState(QObject* parent = nullptr);

    [[nodiscard]] QList<int> presets() const { return m_presets; }
    void setPresets(const QList<int>& presets);
    [[nodiscard]] QVariant lastSelectableDay() const { return m_lastSelectable.isValid() ? QVariant(m_lastSelectable) : QVariant(); }
    void setLastSelectableDay(const QVariant& day);
    /** The day the presets are computed on; the current date unless a test sets one. */
    [[nodiscard]] QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }
    void setToday(QDate today);

    [[nodiscard]] QDate startDate() const { return m_start; }
    [[nodiscard]] QDate endDate() const { return m_end; }
    [[nodiscard]] QDate hoverDate() const { return m_hover; }
    [[nodiscard]] QVariant startValue() const { return m_start.isValid() ? QVariant(m_start) : QVariant(); }
    [[nodiscard]] QVariant endValue() const { return m_end.isValid() ? QVariant(m_end) : QVariant(); }
    /** The hover day, given to the calendar only while a first day waits for its last. */
    [[nodiscard]] QVariant hoverValue() const { return endOpen() && m_hover.isValid() ? QVariant(m_hover) : QVariant(); }
    [[nodiscard]] QDate month() const { return m_month; }
    [[nodiscard]] int preset() const { return m_preset; }
    [[nodiscard]] bool endOpen() const { return !m_end.isValid(); }
    /** The footer's dates: "05/03/2025", or "—" while unset. */
    [[nodiscard]] QString startText() const;
    [[nodiscard]] QString endText() const;

    /** Starts over from the page's range: its days, the preset it matches and the month of its first day. */
    Q_INVOKABLE void begin(const ZvDateRange& initial);
    /** A tap on an enabled day: a first day, then a last day (an earlier day moves the first one). */
    Q_INVOKABLE void tapDay(const QVariant& day);
    /** The day under the pointer as a cell reports it; a report of no day is ignored. */
    Q_INVOKABLE void hoverDay(const QVariant& day);
    /** The pointer left the whole calendar. */
    Q_INVOKABLE void leaveCalendar();
    Q_INVOKABLE void pickPreset(int preset);
    Q_INVOKABLE void shiftMonth(int months);
    /** Arrow keys move the month (up and down by a year); Enter is the caller's apply. True when handled. */
    Q_INVOKABLE bool moveByKey(int key);
    /** The answer of the apply button: the range (one day when only a first is chosen) and its preset. */
    [[nodiscard]] Q_INVOKABLE ZvDateRangeResult result() const;

Q_SIGNALS:
    void changed();
    void presetsChanged();
    void lastSelectableDayChanged();

private:
    [[nodiscard]] int detectPreset() const;

    QList<int> m_presets = zvDefaultPresets();
    QDate m_lastSelectable;
    QDate m_today;
    QDate m_start;
    QDate m_end;
    QDate m_hover;
    QDate m_month;
    int m_preset = noPreset;
};
