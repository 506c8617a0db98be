#pragma once

#include "zv_range_calendar.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The days a single-date picker offers when no bound is given: 1 January 2000 to 1 January 2100. */
[[nodiscard]] QDate zvDatePickerDefaultFirst();
[[nodiscard]] QDate zvDatePickerDefaultLast();

/** The month grid of a single-date picker: the chosen day as a one-day range, days outside [first, last] disabled. */
[[nodiscard]] QList<ZvCalendarDay> zvSingleDateGrid(QDate month, QDate selected, QDate first, QDate last, QDate today);

/**
 * What the single-date picker holds while it is open: its bounds, the chosen day and the month on
 * show, kept between the months of the two bounds.
 */
class ZvDatePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate first READ first NOTIFY changed)
    Q_PROPERTY(QDate last READ last NOTIFY changed)
    Q_PROPERTY(QVariant selected READ selectedValue NOTIFY changed)
    Q_PROPERTY(QDate month READ month NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QDate today READ today WRITE setToday NOTIFY changed)

public:
    explicit ZvDatePickerState(QObject* parent = nullptr);

    [[nodiscard]] QDate first() const { return m_first; }
    [[nodiscard]] QDate last() const { return m_last; }
    [[nodiscard]] QDate selected() const { return m_selected; }
    [[nodiscard]] QVariant selectedValue() const { return m_selected.isValid() ? QVariant(m_selected) : QVariant(); }
    [[nodiscard]] QDate month() const { return m_month; }
    [[nodiscard]] bool canPrevious() const;
    [[nodiscard]] bool canNext() const;
    [[nodiscard]] QVariantList days() const;
    /** The day marked as today and shown without a value; the current date unless a test sets one. */
    [[nodiscard]] QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }
    void setToday(QDate today);

    /**
     * Starts from the field's value (a date, a JS Date, an ISO text or nothing) and its optional
     * bounds; the month shown is the value's, today's without one, held between the bounds.
     */
    Q_INVOKABLE void begin(const QVariant& value, const QVariant& first, const QVariant& last);
    Q_INVOKABLE void shiftMonth(int months);
    /** Whether a cell's day ("yyyy-MM-dd", or a date) lies within the bounds. */
    [[nodiscard]] Q_INVOKABLE bool canPick(const QVariant& day) const;

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QDate clampMonth(QDate month) const;

    QDate m_first = zvDatePickerDefaultFirst();
    QDate m_last = zvDatePickerDefaultLast();
    QDate m_selected;
    QDate m_month;
    QDate m_today;
};
