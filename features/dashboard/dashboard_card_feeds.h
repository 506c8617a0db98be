#pragma once

#include "features/dashboard/dashboard_data_controller.h"
#include "features/dashboard/today_tasks_data.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * The feeds the dashboard's cards read (to-do, agenda, VAT, credits, payment plans, fixed charges),
 * handed over by the data controller after each load, and what the today, agenda and monthly
 * expenses cards derive from them. Completing a task and deleting an event go through handlers
 * the controller installs; without one they fail.
 */
class DashboardCardFeeds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The data controller whose feeds the cards read (followed on each change of a feed or of the load state), or none. */
    Q_PROPERTY(DashboardController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool agendaLoaded READ agendaLoaded NOTIFY changed)
    /** The today card's rows: {id, title, overdue, color, dueDate} per task, AgendaEvent by id, TodayVatItem by position. */
    Q_PROPERTY(ZvRowsModel* todayTasks READ todayTasksModel CONSTANT)
    Q_PROPERTY(ZvRowsModel* todayEvents READ todayEventsModel CONSTANT)
    Q_PROPERTY(ZvRowsModel* todayVatItems READ todayVatItemsModel CONSTANT)
    Q_PROPERTY(int todayCount READ todayCount NOTIFY changed)
    Q_PROPERTY(bool todayEmpty READ todayEmpty NOTIFY changed)
    /** The agenda card's rows, {event, isToday}, by position. */
    Q_PROPERTY(ZvRowsModel* agendaEvents READ agendaEventsModel CONSTANT)
    Q_PROPERTY(bool creditsLoaded READ creditsLoaded NOTIFY changed)
    /** Credits card: {active, remaining, monthly, overdue} and its rows, next due date first. */
    Q_PROPERTY(QVariantMap creditsFigures READ creditsFigures NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* creditsRows READ creditsRowsModel CONSTANT)
    Q_PROPERTY(bool plansLoaded READ plansLoaded NOTIFY changed)
    /** Payment plans card: {toPay, toReceive, payCount, receiveCount, monthly, average, overdue} and its rows. */
    Q_PROPERTY(QVariantMap plansFigures READ plansFigures NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* plansRows READ plansRowsModel CONSTANT)
    /** Monthly card: {showCredits, credits, creditsCount, showPlans, plans, plansCount, showFixed, fixed, fixedCount, total, empty}. */
    Q_PROPERTY(QVariantMap monthlyFigures READ monthlyFigures NOTIFY changed)
    /** The monthly card's share bar: {key, weight, percent} per segment. */
    Q_PROPERTY(QVariantList monthlyShares READ monthlyShares NOTIFY changed)
    Q_PROPERTY(QDate selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectedDayChanged)
    /** The interface language the calendar's names are in: the views that call its invokables bind it, to follow a switch. */
    Q_PROPERTY(QString language READ interfaceLanguage NOTIFY changed)

public:
    using IdAction = std::function<QCoro::Task<bool>(qint64)>;

    explicit DashboardCardFeeds(QObject* parent = nullptr);

    [[nodiscard]] DashboardController* controller() const { return m_controller; }
    void setController(DashboardController* controller);

    void setTodoFeed(std::optional<TodoFeed> feed);
    void setAgendaFeed(std::optional<AgendaFeed> feed);
    void setVatFeed(std::optional<VatDeclarationsFeed> feed);
    void setCreditsFeed(std::optional<CreditsFeed> feed);
    void setPaymentPlansFeed(std::optional<PaymentPlansFeed> feed);
    void setFixedChargesFeed(std::optional<FixedChargesFeed> feed);
    /** Fixes the day the lists are built for (tests); an invalid value goes back to the clock. */
    void setToday(const QDateTime& today);
    void setCompleteTaskHandler(IdAction handler) { m_completeTask = std::move(handler); }
    void setDeleteEventHandler(IdAction handler) { m_deleteEvent = std::move(handler); }

    [[nodiscard]] const std::optional<TodoFeed>& todoFeed() const { return m_todo; }
    [[nodiscard]] const std::optional<AgendaFeed>& agendaFeed() const { return m_agenda; }

    [[nodiscard]] bool loading() const { return m_loading; }
    void setLoading(bool loading);
    [[nodiscard]] bool agendaLoaded() const { return m_agenda.has_value(); }
    [[nodiscard]] QDate selectedDay() const { return m_selectedDay; }
    void setSelectedDay(const QDate& day);

    [[nodiscard]] TodayTasksData today() const;
    [[nodiscard]] MonthlyExpensesData monthlyExpenses() const;
    [[nodiscard]] QVariantList todayTasks() const;
    [[nodiscard]] QVariantList todayEvents() const;
    [[nodiscard]] QVariantList todayVatItems() const;
    [[nodiscard]] int todayCount() const { return int(today().count()); }
    [[nodiscard]] bool todayEmpty() const { return today().isEmpty(); }
    [[nodiscard]] QVariantList agendaEvents() const;
    [[nodiscard]] bool creditsLoaded() const { return m_credits.has_value(); }
    [[nodiscard]] QVariantMap creditsFigures() const;
    [[nodiscard]] QVariantList creditsRows() const;
    [[nodiscard]] bool plansLoaded() const { return m_plans.has_value(); }
    [[nodiscard]] QVariantMap plansFigures() const;
    [[nodiscard]] QVariantList plansRows() const;
    [[nodiscard]] QVariantMap monthlyFigures() const;
    [[nodiscard]] QVariantList monthlyShares() const;

    [[nodiscard]] ZvRowsModel* todayTasksModel() const { return m_todayTasks; }
    [[nodiscard]] ZvRowsModel* todayEventsModel() const { return m_todayEvents; }
    [[nodiscard]] ZvRowsModel* todayVatItemsModel() const { return m_todayVatItems; }
    [[nodiscard]] ZvRowsModel* agendaEventsModel() const { return m_agendaEvents; }
    [[nodiscard]] ZvRowsModel* creditsRowsModel() const { return m_creditsRows; }
    [[nodiscard]] ZvRowsModel* plansRowsModel() const { return m_plansRows; }

    /** Columns of the today card's blocks at a body width. */
    Q_INVOKABLE static int todayColumns(int blocks, qreal width) { return TodayTasksData::columns(blocks, width); }
    /** The colour of a task or event, or the fallback when it has none or it cannot be read. */
    Q_INVOKABLE static QColor hexColor(const QVariant& text, const QColor& fallback);
    /** "HH:mm" of a time as it is given. */
    Q_INVOKABLE static QString hm(const QVariant& dateTime);
    /** The directions page of the web map service to a location (empty for an empty location). */
    [[nodiscard]] static QUrl directionsUrl(const QString& location);
    /** Opens the directions page in the browser through the page context (nothing without one); the outcome is ignored. */
    Q_INVOKABLE static void openDirections(PageContext* context, const QString& location);
    /** The month's cells: {date, day, inMonth, today, hasEvents} per cell, the previous and next months' days included. */
    Q_INVOKABLE QVariantList monthCells(const QDate& month) const;
    /** "Mars 2026" in the language of that code. */
    [[nodiscard]] static QString monthTitle(const QDate& month, const QString& language);
    [[nodiscard]] static QStringList weekdayLetters(const QString& language);
    /** monthTitle and weekdayLetters in the interface language (of the controller's context; French without one). */
    Q_INVOKABLE QString calendarTitle(const QDate& month) const;
    Q_INVOKABLE QStringList calendarWeekdays() const;
    /** Day, abbreviated month and year of a date in the interface language. */
    Q_INVOKABLE static QString dateShort(const QVariant& dateTime);
    /** Picks a day, or clears the choice when it is the day already picked. */
    Q_INVOKABLE void toggleDay(const QDate& day);
    /** Completes a task; ends with taskCompleted(id, ok). */
    Q_INVOKABLE void completeTask(qint64 id);
    /** Deletes an event; ends with eventDeleted(id, ok). */
    Q_INVOKABLE void deleteEvent(qint64 id);

Q_SIGNALS:
    void changed();
    void controllerChanged();
    void loadingChanged();
    void selectedDayChanged();
    void taskCompleted(qint64 id, bool ok);
    void eventDeleted(qint64 id, bool ok);

private:
    /** The interface language code, from the controller's context; French without one. */
    [[nodiscard]] QString interfaceLanguage() const;
    QCoro::Task<> doCompleteTask(qint64 id);
    QCoro::Task<> doDeleteEvent(qint64 id);
    [[nodiscard]] QDateTime todayMidnight() const;
    void pull();
    void refill();

    QPointer<DashboardController> m_controller;
    QMetaObject::Connection m_controllerChanged;

    std::optional<TodoFeed> m_todo;
    std::optional<AgendaFeed> m_agenda;
    std::optional<VatDeclarationsFeed> m_vat;
    std::optional<CreditsFeed> m_credits;
    std::optional<PaymentPlansFeed> m_plans;
    std::optional<FixedChargesFeed> m_fixed;
    QDateTime m_today;
    /** today() of the current feeds, for the day it was built. */
    mutable std::optional<std::pair<QDateTime, TodayTasksData>> m_todayLists;
    /** monthlyExpenses() of the current feeds. */
    mutable std::optional<MonthlyExpensesData> m_monthly;
    QDate m_selectedDay;
    bool m_loading = false;
    IdAction m_completeTask;
    IdAction m_deleteEvent;
    ZvRowsModel* m_todayTasks;
    ZvRowsModel* m_todayEvents;
    ZvRowsModel* m_todayVatItems;
    ZvRowsModel* m_agendaEvents;
    ZvRowsModel* m_creditsRows;
    ZvRowsModel* m_plansRows;
};
