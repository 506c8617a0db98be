/*
 * Turns loaded feeds and dates into plain values for the dashboard's cards: due tasks and
 * deadlines, monthly expenses, agenda events, a month grid and small text or colour helpers. The
 * `of` functions take the current feeds and return a fresh value, so nothing is kept between calls
 * except constant name tables. For the today card, each list is filtered first, sorted next and
 * cut to its limit last; cutting earlier could drop the most pressing entries. "Now" comes in as
 * an argument, which callers can obtain from `dashboardToday`, so the same inputs give the same
 * lists.
 */
#include "features/dashboard/today_tasks_data.h"

#include "app/formats/zv_formats.h"
#include "core/i18n.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Normalises the text to eight AARRGGBB digits before parsing. "#abc" becomes "abc", then
// "aabbcc", then "FFaabbcc", an opaque colour; "80FF0000" already carries its alpha and passes as
// it is. Other lengths, such as four digits, give none.
std::optional<QColor> dashboardHexColor(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString hex = text->trimmed();
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    if (hex.isEmpty())
        return std::nullopt;
    if (hex.size() == 3) {
        QString doubled;
        for (const QChar c : hex)
            doubled += QString(2, c);
        hex = doubled;
    }
    if (hex.size() == 6)
        hex.prepend(u"FF"_s);
    if (hex.size() != 8)
        return std::nullopt;
    bool ok = false;
    const uint argb = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // `fromRgba` keeps the alpha of the top byte, whereas building a QColor directly from the
    // integer would ignore it.
    return QColor::fromRgba(argb);
}

QDateTime dashboardToday()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

QString TodayVatItem::path() const
{
    return u"/vat/"_s + (declaration.slug.isEmpty() ? declaration.token : declaration.slug);
}

// Sends numbers and strings through the same text-to-int parse, so 3 and "3" both give 3. Text
// that is not an integer, or one too large for an int, gives 0.
int TodayVatItem::unremittedCount() const
{
    const QJsonValue value = declaration.raw.value("unremitted_count"_L1);
    QString text;
    if (value.isDouble()) {
        // Whole numbers go through qint64 because the default double formatting keeps six
        // significant digits: 1234567 would read as "1.23457e+06" and fail the parse. The 1e15
        // bound keeps the cast in range.
        const double number = value.toDouble();
        // A whole number reads as its digits; 3.5 reads as "3.5", which is no integer.
        text = (std::floor(number) == number && std::abs(number) < 1e15) ? QString::number(qint64(number)) : QString::number(number);
    } else if (value.isString()) {
        text = value.toString();
    }
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    return ok ? count : 0;
}

QVariantList TodayVatItem::unremittedDocs() const
{
    QVariantList docs;
    const QJsonValue value = declaration.raw.value("unremitted_docs"_L1);
    if (!value.isArray())
        return docs;
    for (const QJsonValue& entry : value.toArray()) {
        if (entry.isObject())
            docs.append(entry.toObject().toVariantMap());
    }
    return docs;
}

namespace {

// Orders by overdue first, then undated before dated, then earlier due day, then sort order, where
// an absent one counts as 0. It compares days only, so two tasks due on the same day at different
// hours fall through to their sort order.
bool taskBefore(const TodoTask& a, const TodoTask& b, const QDate& today)
{
    const bool overdueA = a.isOverdue(today);
    const bool overdueB = b.isOverdue(today);
    if (overdueA != overdueB)
        return overdueA;
    if (a.dueDate && b.dueDate && a.dueDate->date() != b.dueDate->date())
        return a.dueDate->date() < b.dueDate->date();
    if (a.dueDate.has_value() != b.dueDate.has_value())
        return !a.dueDate.has_value();
    return a.sortOrder.value_or(0) < b.sortOrder.value_or(0);
}

} // namespace

// Filters a declaration, then words it by two choices: the sign of the days left picks the kind,
// and whether it is already submitted picks between submission and payment texts.
std::optional<TodayVatItem> TodayTasksData::vatItem(const VatDeclaration& declaration)
{
    // There is no lower bound on the days: a declaration 40 days late still gets an item, while
    // one due in 16 days does not.
    if (declaration.paid || !declaration.daysUntilDeadline || *declaration.daysUntilDeadline > 15)
        return std::nullopt;
    // Once submitted, only a positive amount leaves something to pay. NaN fails `> 0` as well, so
    // it is tested apart to keep a declaration with an unknown amount in the list.
    if (declaration.submitted && !(declaration.netAmount > 0) && !std::isnan(declaration.netAmount))
        return std::nullopt;
    TodayVatItem item;
    item.declaration = declaration;
    item.days = int(*declaration.daysUntilDeadline);
    // The texts show the amount without its sign, so -120 reads as 120; an unknown amount reads as
    // zero.
    const QString amount = ZvFormats::money(std::isnan(declaration.netAmount) ? 0.0 : std::abs(declaration.netAmount));
    const QString date = declaration.deadlineDate ? ZvFormats::dateSlash(declaration.deadlineDate->date()) : QString();
    const bool submission = !declaration.submitted;
    if (item.days < 0) {
        item.kind = u"overdue"_s;
        // The days are negated for the text: -3 is shown as 3 days late.
        const QVariantMap values { { u"days"_s, -item.days }, { u"amount"_s, amount }, { u"date"_s, date } };
        item.message = submission ? zvTr(u"Soumission en retard de {days} jours · {amount} dû depuis le {date}"_s, values)
                                  : zvTr(u"Paiement en retard de {days} jours · {amount} dû depuis le {date}"_s, values);
        item.badge = submission ? zvTr(u"Soumission en retard"_s) : zvTr(u"Paiement en retard"_s);
    } else if (item.days == 0) {
        item.kind = u"today"_s;
        const QVariantMap values { { u"amount"_s, amount } };
        item.message = submission ? zvTr(u"Dernier jour · Soumission de {amount} aujourd'hui"_s, values)
                                  : zvTr(u"Dernier jour · Paiement de {amount} aujourd'hui"_s, values);
        item.badge = submission ? zvTr(u"À soumettre aujourd'hui"_s) : zvTr(u"À payer aujourd'hui"_s);
    } else {
        item.kind = u"upcoming"_s;
        const QVariantMap values { { u"amount"_s, amount }, { u"date"_s, date } };
        item.message = submission ? zvTr(u"Soumission de {amount} à effectuer pour le {date}"_s, values)
                                  : zvTr(u"Paiement de {amount} à effectuer pour le {date}"_s, values);
        item.badge = zvTr(u"Dans {days} jours"_s, { { u"days"_s, item.days } });
    }
    return item;
}

// Builds the three lists independently, so a missing feed empties only its own list. `today` has
// to be a midnight, as it serves both as the start of the event window and as the day tasks are
// compared with.
TodayTasksData TodayTasksData::of(
    const std::optional<TodoFeed>& todo, const std::optional<AgendaFeed>& agenda, const std::optional<VatDeclarationsFeed>& vat, const QDateTime& today)
{
    TodayTasksData data;
    const QDate day = today.date();
    const QDateTime tomorrow = today.addSecs(24 * 3600);
    if (todo) {
        for (const TodoTask& task : todo->tasks) {
            // Open tasks with no due date are kept along with those due today or earlier.
            if (!task.completedAt && (!task.dueDate || task.dueDate->date() <= day))
                data.tasks.append(task);
        }
        std::stable_sort(data.tasks.begin(), data.tasks.end(), [&](const TodoTask& a, const TodoTask& b) { return taskBefore(a, b, day); });
    }
    if (agenda) {
        for (const AgendaEvent& event : agenda->events) {
            const auto start = event.start();
            if (!start)
                continue;
            // An event without an end is treated as ending when it starts. The window takes events
            // that overlap the day: one that began yesterday and ends this morning is kept, one
            // starting at tomorrow's midnight is not.
            const QDateTime end = event.end().value_or(*start);
            if (*start < tomorrow && end >= today)
                data.events.append(event);
        }
        // Dereferencing the starts relies on the loop above having skipped events without one.
        std::stable_sort(data.events.begin(), data.events.end(), [](const AgendaEvent& a, const AgendaEvent& b) { return *a.start() < *b.start(); });
    }
    if (vat && !vat->franchise) {
        for (const VatDeclaration& declaration : vat->periods) {
            if (auto item = vatItem(declaration))
                data.vatItems.append(*item);
        }
        std::stable_sort(data.vatItems.begin(), data.vatItems.end(), [](const TodayVatItem& a, const TodayVatItem& b) { return a.days < b.days; });
    }
    data.tasks = data.tasks.mid(0, maxPerList);
    data.events = data.events.mid(0, maxPerList);
    data.vatItems = data.vatItems.mid(0, maxPerList);
    return data;
}

// The thresholds depend on the number of blocks: at a width of 620, two blocks stay in one column
// while three already use two.
int TodayTasksData::columns(int blocks, qreal width)
{
    if (blocks == 2)
        return width >= 640 ? 2 : 1;
    if (blocks >= 3)
        return width >= 1000 ? 3 : (width >= 600 ? 2 : 1);
    return 1;
}

// A part whose feed is absent counts as zero, whatever its amount field holds.
double MonthlyExpensesData::total() const
{
    return (showCredits ? creditsMonthly : 0.0) + (showPlans ? plansMonthly : 0.0) + (showFixed ? fixedMonthly : 0.0);
}

// The fixed charges' count is tested too, so a charge in force with a zero amount keeps the card
// filled. Credits and plans have no such test and count through their amounts alone.
bool MonthlyExpensesData::isEmpty() const
{
    const double sum = total();
    // A total that is not a number is something to show, not an empty card.
    return !std::isnan(sum) && sum <= 0.005 && fixedCount == 0;
}

// Prefers the raw instalment, given as a number or as text, and otherwise divides: a total of 1200
// over 12 instalments gives 100. A count below 1 gives 0 instead of a division by zero.
double MonthlyExpensesData::monthlyInstalment(const PaymentPlan& plan)
{
    const QJsonValue raw = plan.raw.value("installment_amount"_L1);
    QString text;
    // Seventeen significant digits let a double survive the trip through text unchanged.
    if (raw.isDouble())
        text = QString::number(raw.toDouble(), 'g', 17);
    else if (raw.isString())
        text = raw.toString().trimmed();
    bool ok = false;
    const double amount = text.toDouble(&ok);
    if (ok && std::isfinite(amount))
        return amount;
    return plan.installmentsCount < 1 ? 0.0 : plan.totalAmount / double(plan.installmentsCount);
}

MonthlyExpensesData MonthlyExpensesData::of(
    const std::optional<CreditsFeed>& credits, const std::optional<PaymentPlansFeed>& plans, const std::optional<FixedChargesFeed>& fixed)
{
    MonthlyExpensesData data;
    data.showCredits = credits.has_value();
    data.showPlans = plans.has_value();
    data.showFixed = fixed.has_value();
    if (credits) {
        data.creditsMonthly = credits->stats.monthlyTotal;
        data.creditsCount = credits->stats.active;
    }
    if (plans) {
        for (const PaymentPlan& plan : plans->plans) {
            // Only plans marked "monthly" add to the monthly sum, while the count below takes in
            // the whole list.
            if (plan.frequency.value_or(QString()) == "monthly"_L1)
                data.plansMonthly += monthlyInstalment(plan);
        }
        data.plansCount = plans->plans.size();
    }
    if (fixed) {
        data.fixedMonthly = fixed->stats.monthlyTotal;
        data.fixedCount = fixed->stats.activeCount;
    }
    return data;
}

// The two modes differ in more than the filter: a chosen day returns its matches in input order
// and without a limit, while no day (an invalid date) sorts by start and keeps eight.
QList<AgendaEvent> dashboardAgendaEvents(const QList<AgendaEvent>& events, const QDate& today, const QDate& selectedDay)
{
    QList<AgendaEvent> out;
    for (const AgendaEvent& event : events) {
        const auto start = event.start();
        if (!start)
            continue;
        const QDate startDay = start->date();
        const QDate endDay = event.end().value_or(*start).date();
        if (selectedDay.isValid()) {
            // Both ends are inclusive: an event from the 3rd to the 5th shows on the 3rd, 4th and
            // 5th.
            if (startDay <= selectedDay && endDay >= selectedDay)
                out.append(event);
        } else if (endDay >= today) {
            out.append(event);
        }
    }
    if (selectedDay.isValid())
        return out;
    std::stable_sort(out.begin(), out.end(), [](const AgendaEvent& a, const AgendaEvent& b) { return *a.start() < *b.start(); });
    return out.mid(0, 8);
}

// Pads the month to whole weeks. For a 31-day month starting on a Wednesday, the lead is (3 + 6) %
// 7 = 2, the rest is 33 % 7 = 5 and the trailing is 2, which makes 35 cells.
DashboardMonthGrid DashboardMonthGrid::of(const QDate& anyDayOfMonth)
{
    DashboardMonthGrid grid;
    grid.first = QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    grid.days = grid.first.daysInMonth();
    // Qt numbers weekdays from Monday = 1 to Sunday = 7, so this gives 0 for Monday and 6 for
    // Sunday.
    grid.lead = (grid.first.dayOfWeek() + 6) % 7;
    const int rest = (grid.lead + grid.days) % 7;
    grid.trailing = rest == 0 ? 0 : 7 - rest;
    for (int i = grid.lead; i > 0; --i)
        grid.cells.append(grid.first.addDays(-i));
    // Indexes past the month's length run into the next month through `addDays`, which supplies
    // the trailing cells.
    for (int i = 0; i < grid.days + grid.trailing; ++i)
        grid.cells.append(grid.first.addDays(i));
    return grid;
}

QString dashboardMonthName(int month, const QString& language)
{
    static const QHash<QString, QStringList> names {
        { u"fr"_s,
            { u"Janvier"_s, u"Février"_s, u"Mars"_s, u"Avril"_s, u"Mai"_s, u"Juin"_s, u"Juillet"_s, u"Août"_s, u"Septembre"_s, u"Octobre"_s, u"Novembre"_s,
                u"Décembre"_s } },
        { u"nl"_s,
            { u"Januari"_s, u"Februari"_s, u"Maart"_s, u"April"_s, u"Mei"_s, u"Juni"_s, u"Juli"_s, u"Augustus"_s, u"September"_s, u"Oktober"_s, u"November"_s,
                u"December"_s } },
        { u"en"_s,
            { u"January"_s, u"February"_s, u"March"_s, u"April"_s, u"May"_s, u"June"_s, u"July"_s, u"August"_s, u"September"_s, u"October"_s, u"November"_s,
                u"December"_s } },
        { u"de"_s,
            { u"Januar"_s, u"Februar"_s, u"März"_s, u"April"_s, u"Mai"_s, u"Juni"_s, u"Juli"_s, u"August"_s, u"September"_s, u"Oktober"_s, u"November"_s,
                u"Dezember"_s } },
    };
    // Indexing a const QHash returns a copy, which this reference keeps alive until the function
    // returns. The `contains` test matters because an unknown key would give an empty list and
    // make `at` go out of range.
    const QStringList& list = names.contains(language) ? names[language] : names[u"fr"_s];
    // A month outside 1 to 12 gives an empty name.
    return month >= 1 && month <= 12 ? list.at(month - 1) : QString();
}

QStringList dashboardWeekdayLetters(const QString& language)
{
    static const QHash<QString, QStringList> days {
        { u"fr"_s, { u"Lun"_s, u"Mar"_s, u"Mer"_s, u"Jeu"_s, u"Ven"_s, u"Sam"_s, u"Dim"_s } },
        { u"nl"_s, { u"Ma"_s, u"Di"_s, u"Wo"_s, u"Do"_s, u"Vr"_s, u"Za"_s, u"Zo"_s } },
        { u"en"_s, { u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s, u"Sun"_s } },
        { u"de"_s, { u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s } },
    };
    QStringList letters;
    // The letters are not unique: French gives L, M, M, J, V, S, D, so a day is identified by its
    // position.
    for (const QString& abbreviation : days.contains(language) ? days[language] : days[u"fr"_s])
        letters.append(abbreviation.left(1));
    return letters;
}

#include "moc_today_tasks_data.cpp"
