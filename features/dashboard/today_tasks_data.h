#pragma once

#include "data/models/agenda_event.h"
#include "data/models/todo_task.h"
#include "data/models/vat_declaration.h"
#include "data/repositories/credits_repository.h"
#include "data/repositories/fixed_charges_repository.h"
#include "data/repositories/payment_plans_repository.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

/** The dashboard's colour texts ("#abc", "10B981", "80FF0000") as colours; none for an empty or unreadable text. */
[[nodiscard]] std::optional<QColor> dashboardHexColor(const std::optional<QString>& text);

/** Today's date at local midnight. */
[[nodiscard]] QDateTime dashboardToday();

/** One VAT declaration whose deadline is near or past, with the texts of its row on the today card. */
struct TodayVatItem {
    Q_GADGET
    Q_PROPERTY(VatDeclaration declaration READ declarationValue)
    Q_PROPERTY(int days MEMBER days)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString label READ label)
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(int unremittedCount READ unremittedCount)
    Q_PROPERTY(QVariantList unremittedDocs READ unremittedDocs)

public:
    VatDeclaration declaration;
    int days = 0; // negative once the deadline has passed
    QString kind; // "overdue", "today" or "upcoming"
    QString message;
    QString badge;

    [[nodiscard]] VatDeclaration declarationValue() const { return declaration; }
    [[nodiscard]] QString label() const { return declaration.label; }
    /** "/vat/" and the declaration's slug, or its token when the slug is empty. */
    [[nodiscard]] QString path() const;
    /** The raw "unremitted_count" read as a base-10 integer; 0 when absent or not a whole number. */
    [[nodiscard]] int unremittedCount() const;
    /** The maps of the raw "unremitted_docs" list, in order; other entries skipped. */
    [[nodiscard]] QVariantList unremittedDocs() const;
};

/** What the today card lists: open tasks due, today's events and the VAT deadlines near, five of each at most. */
struct TodayTasksData {
    QList<TodoTask> tasks;
    QList<AgendaEvent> events;
    QList<TodayVatItem> vatItems;

    static constexpr qsizetype maxPerList = 5;

    [[nodiscard]] bool isEmpty() const { return tasks.isEmpty() && events.isEmpty() && vatItems.isEmpty(); }
    [[nodiscard]] qsizetype count() const { return tasks.size() + events.size() + vatItems.size(); }

    /** The lists from the loaded feeds (an absent feed gives an empty list); `today` is a local midnight. */
    [[nodiscard]] static TodayTasksData of(
        const std::optional<TodoFeed>& todo, const std::optional<AgendaFeed>& agenda, const std::optional<VatDeclarationsFeed>& vat, const QDateTime& today);
    /** The item of one declaration, or none when it is not due within 15 days or is settled. */
    [[nodiscard]] static std::optional<TodayVatItem> vatItem(const VatDeclaration& declaration);
    /** Columns of the today card's blocks for a body width: 1, 2 from 640 with two blocks, 2 from 600 and 3 from 1000 with three. */
    [[nodiscard]] static int columns(int blocks, qreal width);
};

/** The monthly burden of the credits, payment plans and fixed charges. */
struct MonthlyExpensesData {
    double creditsMonthly = 0.0;
    qint64 creditsCount = 0;
    double plansMonthly = 0.0;
    qint64 plansCount = 0;
    double fixedMonthly = 0.0;
    qint64 fixedCount = 0;
    bool showCredits = false;
    bool showPlans = false;
    bool showFixed = false;

    [[nodiscard]] double total() const;
    /** Nothing to show: a total of at most half a cent and no fixed charge in force. */
    [[nodiscard]] bool isEmpty() const;

    [[nodiscard]] static MonthlyExpensesData of(
        const std::optional<CreditsFeed>& credits, const std::optional<PaymentPlansFeed>& plans, const std::optional<FixedChargesFeed>& fixed);
    /** One monthly plan's instalment: its raw "installment_amount", else its total over its instalment count. */
    [[nodiscard]] static double monthlyInstalment(const PaymentPlan& plan);
};

/**
 * The events of the agenda card: those with a start; with no day chosen the ones not over before
 * `today` (local date of their end, else start), by start, eight at most; with a day, those overlapping it.
 */
[[nodiscard]] QList<AgendaEvent> dashboardAgendaEvents(const QList<AgendaEvent>& events, const QDate& today, const QDate& selectedDay = {});

/** The agenda card's month: the last days of the previous month to fill the first week (Monday first), the month, the first days of the next. */
struct DashboardMonthGrid {
    QDate first; // the first day of the month
    int lead = 0; // days of the previous month shown before it
    int days = 0;
    int trailing = 0; // days of the next month after it, to the end of the last week
    QList<QDate> cells;

    [[nodiscard]] static DashboardMonthGrid of(const QDate& anyDayOfMonth);
};

/** The month's name in the interface language ("fr", "nl", "en", "de"; French for any other), January = 1. */
[[nodiscard]] QString dashboardMonthName(int month, const QString& language);
/** The first letters of the weekdays, Monday first, in the interface language. */
[[nodiscard]] QStringList dashboardWeekdayLetters(const QString& language);
