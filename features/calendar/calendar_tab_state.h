#pragma once

#include "app/pages/page_state.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "agenda_store.h"
struct AgendaEvent;

/** The calendar tab's views, in the order of its view switch. */
namespace AgendaView {
Q_NAMESPACE
QML_ELEMENT
enum Value { Year, Month, Week, Day };
Q_ENUM_NS(Value)
}

/**
 * The calendar tab: the view and the anchor date it is built around, the period, its title and the moves by period,
 * and what the year, month, week and day views draw, computed from the store's events.
 */
class CalendarTabState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AgendaStore* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(int view READ view WRITE setView NOTIFY periodChanged)
    Q_PROPERTY(QDate anchor READ anchor WRITE setAnchor NOTIFY periodChanged)
    Q_PROPERTY(QString title READ title NOTIFY periodChanged)
    Q_PROPERTY(bool todayInView READ todayInView NOTIFY periodChanged)
    Q_PROPERTY(QVariantList days READ dayList NOTIFY periodChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit CalendarTabState(QObject* parent = nullptr);

    [[nodiscard]] AgendaStore* store() const { return m_store; }
    void setStore(AgendaStore* store);
    [[nodiscard]] int view() const { return m_view; }
    void setView(int view);
    [[nodiscard]] QDate anchor() const { return m_anchor; }
    void setAnchor(const QDate& anchor);
    /** The day taken as today (tests pin it); the current local date otherwise. */
    void setToday(const QDate& today);
    [[nodiscard]] QDate today() const;

    /** The period shown: start included, end excluded. */
    [[nodiscard]] std::pair<QDate, QDate> range() const;
    [[nodiscard]] bool todayInView() const;
    [[nodiscard]] QString title() const;
    /** The days of the time grid: the anchor, or the seven days of its week. */
    [[nodiscard]] QList<QDate> days() const;
    [[nodiscard]] QVariantList dayList() const;
    [[nodiscard]] int revision() const { return m_revision; }

    Q_INVOKABLE void shift(int periods);
    Q_INVOKABLE void goToday();
    Q_INVOKABLE void openDay(const QDate& day);

    /** The month view's 42 cells for a cell height: date, marks, the lines that fit and the more link. */
    Q_INVOKABLE QVariantList monthCells(double cellHeight, bool compact) const;
    /** Every event of one day in the month view's order (the day popover). */
    Q_INVOKABLE QVariantList dayEvents(const QDate& day) const;
    /** The time grid's columns: label, today, all-day chips and placed blocks. */
    Q_INVOKABLE QVariantList gridColumns(bool compact) const;
    /** The year view's twelve months: title and week rows of days with their dots and tooltip. */
    Q_INVOKABLE QVariantList yearMonths() const;
    /** The time grid's label of one hour gutter and its slot start for a tap. */
    Q_INVOKABLE QDateTime slotStart(const QDate& day, double y) const;
    /** A vertical drag's offset in pixels, in quarters of an hour. */
    Q_INVOKABLE double snapPixels(double dy) const;
    /** The weekday names of the interface language, Monday first. */
    Q_INVOKABLE QStringList weekdayNames(bool shortNames) const;
    /** The long date of a day, each word capitalised (the popover's header). */
    Q_INVOKABLE QString dayTitle(const QDate& day) const;

    /** One event as the views draw it: id, title, colours, time texts. */
    [[nodiscard]] QVariantMap eventItem(const AgendaEvent& event, const QDate& day) const;

Q_SIGNALS:
    void storeChanged();
    void periodChanged();
    void revisionChanged();

protected:
    void contextReady() override;

private:
    [[nodiscard]] QString locale() const;

    QPointer<AgendaStore> m_store;
    int m_view = AgendaView::Month;
    QDate m_anchor;
    QDate m_today;
    int m_revision = 0;
    QMetaObject::Connection m_languageFollower;
};
