/*
 * Keeps six optional feeds, copied from a DashboardController by pull() or handed in one at a time
 * through the setters, and turns them into rows and figures for QML. A new feed drops the cached
 * result built from it and emits changed(), which runs refill() to load the row models; bindings
 * read the figure maps again on the same signal. The to-do, agenda and VAT feeds share the today()
 * cache, the other three the monthlyExpenses() cache. Completing a task or deleting an event runs
 * as a coroutine through a replaceable handler and reports back by signal, without touching the
 * rows.
 */
#include "features/dashboard/dashboard_card_feeds.h"

#include "features/dashboard/dashboard_card_financing.h"

#include "app/formats/zv_formats.h"
#include "core/zv_i18n.h"
#include "ui/components/format/ops.h"

#include <QSet>

#include <QDateTime>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

// The financing rows' fields (dashboard_card_financing.h: creditRow, planRow).
QList<QByteArray> financingRoles()
{
    // One list serves both models, so it is the union of the two rows' keys: credit rows leave
    // subtitleKind and reference unset, plan rows leave subtitle unset. A key added to either row
    // must be added here as well.
    return { "title", "subtitle", "subtitleKind", "reference", "icon", "iconRegular", "iconBackground", "iconColor", "progress", "paid", "total", "overdue",
        "dueDate", "late", "amount", "remaining", "accent", "bar", "paymentTypeName", "path" };
}

} // namespace

DashboardCardFeeds::DashboardCardFeeds(QObject* parent)
    : QObject(parent)
    , m_todayTasks(new ZvRowsModel({ "id", "title", "overdue", "color", "dueDate" }, "id", this))
    , m_todayEvents(ZvRowsModel::forGadget<AgendaEvent>("id", this))
    , m_todayVatItems(ZvRowsModel::forGadget<TodayVatItem>({}, this))
    , m_agendaEvents(new ZvRowsModel({ "event", "isToday" }, {}, this))
    , m_creditsRows(new ZvRowsModel(financingRoles(), {}, this))
    , m_plansRows(new ZvRowsModel(financingRoles(), {}, this))
{
    // Connected first, so that the rows are new when the views hear the change.
    connect(this, &DashboardCardFeeds::changed, this, &DashboardCardFeeds::refill);
    // setLoading() emits only on a real change, so the models are told once per switch of the load
    // state.
    connect(this, &DashboardCardFeeds::loadingChanged, this, [this] {
        for (ZvRowsModel* model : { m_todayTasks, m_todayEvents, m_todayVatItems, m_agendaEvents, m_creditsRows, m_plansRows })
            model->setLoading(m_loading);
    });
}

void DashboardCardFeeds::refill()
{
    // One copy supplies both events and VAT items; todayTasks() below calls today() again and
    // normally finds the cache filled by this call.
    const TodayTasksData lists = today();
    m_todayTasks->replace(todayTasks());
    m_todayEvents->replaceWith(lists.events);
    m_todayVatItems->replaceWith(lists.vatItems);
    m_agendaEvents->replace(agendaEvents());
    m_creditsRows->replace(creditsRows());
    m_plansRows->replace(plansRows());
}

namespace {

// Coroutines of their own, so that nothing they use lives in a handler that may be replaced meanwhile.
QCoro::Task<bool> completeVia(QPointer<DashboardController> controller, qint64 id)
{
    // The QPointer is a by-value parameter, so it lives in the coroutine's own frame, and it reads
    // null once the controller is destroyed. The action then counts as failed.
    if (!controller)
        co_return false;
    co_return co_await controller->completeTask(id);
}

QCoro::Task<bool> deleteVia(QPointer<DashboardController> controller, qint64 id)
{
    if (!controller)
        co_return false;
    co_return co_await controller->deleteEvent(id);
}

} // namespace

void DashboardCardFeeds::setController(DashboardController* controller)
{
    // A destroyed controller already reads as null here, so passing null afterwards returns early;
    // the handlers still installed then answer false through their guard.
    if (m_controller == controller)
        return;
    // Without this, the previous controller's changes would go on triggering pull(). Before the
    // first controller the connection is empty and disconnecting it does nothing.
    disconnect(m_controllerChanged);
    m_controller = controller;
    if (controller) {
        // Only the feeds and the load state are read here: the analytics or the summary arriving leave the cards alone.
        using Block = DashboardController::Block;
        // Language is part of the mask because changed() also notifies the language property and
        // rebuilds the credit rows, whose type labels are translated. A card that starts reading
        // another block needs its flag added here, or it will not follow that block.
        const DashboardController::Blocks read
            = Block::Language | Block::Loading | Block::Todo | Block::Agenda | Block::Vat | Block::Credits | Block::PaymentPlans | Block::FixedCharges;
        m_controllerChanged = connect(controller, &DashboardController::changed, this, [this, read] {
            if (m_controller && (m_controller->changes() & read))
                pull();
        });
        // These replace any handlers set earlier, so a custom one has to be set after the
        // controller. They hold a QPointer rather than this object or a bare pointer, and stay
        // callable after the controller is gone.
        QPointer<DashboardController> guard(controller);
        m_completeTask = [guard](qint64 id) { return completeVia(guard, id); };
        m_deleteEvent = [guard](qint64 id) { return deleteVia(guard, id); };
        // Fills the cards at once from what the controller already holds, rather than at its next
        // change.
        pull();
    } else {
        m_completeTask = {};
        m_deleteEvent = {};
    }
    Q_EMIT controllerChanged();
}

void DashboardCardFeeds::pull()
{
    if (!m_controller)
        return;
    m_todo = m_controller->todoFeed();
    m_agenda = m_controller->agendaFeed();
    m_vat = m_controller->vatFeed();
    // Both caches are dropped before setLoading() and changed() emit, because a slot on either
    // signal may call today() or monthlyExpenses() and must not get lists built from the previous
    // feeds.
    m_todayLists.reset();
    m_credits = m_controller->creditsFeed();
    m_plans = m_controller->paymentPlansFeed();
    m_fixed = m_controller->fixedChargesFeed();
    m_monthly.reset();
    setLoading(m_controller->loading());
    Q_EMIT changed();
}

void DashboardCardFeeds::setTodoFeed(std::optional<TodoFeed> feed)
{
    m_todo = std::move(feed);
    // Has to come before changed(): refill() runs inside that emit and would otherwise copy the
    // old lists into the models.
    m_todayLists.reset();
    Q_EMIT changed();
}

void DashboardCardFeeds::setAgendaFeed(std::optional<AgendaFeed> feed)
{
    m_agenda = std::move(feed);
    m_todayLists.reset();
    Q_EMIT changed();
}

void DashboardCardFeeds::setVatFeed(std::optional<VatDeclarationsFeed> feed)
{
    m_vat = std::move(feed);
    m_todayLists.reset();
    Q_EMIT changed();
}

void DashboardCardFeeds::setCreditsFeed(std::optional<CreditsFeed> feed)
{
    m_credits = std::move(feed);
    // Credits, plans and fixed charges enter only the monthly figures, so the today lists stay
    // cached.
    m_monthly.reset();
    Q_EMIT changed();
}

void DashboardCardFeeds::setPaymentPlansFeed(std::optional<PaymentPlansFeed> feed)
{
    m_plans = std::move(feed);
    m_monthly.reset();
    Q_EMIT changed();
}

void DashboardCardFeeds::setFixedChargesFeed(std::optional<FixedChargesFeed> feed)
{
    m_fixed = std::move(feed);
    m_monthly.reset();
    Q_EMIT changed();
}

void DashboardCardFeeds::setToday(const QDateTime& today)
{
    // The monthly cache is kept, since MonthlyExpensesData::of() takes no day.
    m_today = today;
    m_todayLists.reset();
    Q_EMIT changed();
}

void DashboardCardFeeds::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void DashboardCardFeeds::setSelectedDay(const QDate& day)
{
    if (m_selectedDay == day)
        return;
    m_selectedDay = day;
    Q_EMIT selectedDayChanged();
    // The agenda rows depend on the picked day, and refill() listens to changed(), not to
    // selectedDayChanged(). No cache is dropped because neither of them uses the selection.
    Q_EMIT changed();
}

void DashboardCardFeeds::toggleDay(const QDate& day)
{
    // An invalid QDate stands for no choice. Toggling 12 March twice first selects it, then passes
    // QDate() and clears it.
    setSelectedDay(day == m_selectedDay ? QDate() : day);
}

QDateTime DashboardCardFeeds::todayMidnight() const
{
    // Without a fixed day, dashboardToday() is asked on each call and its answer is not stored
    // here.
    return m_today.isValid() ? m_today : dashboardToday();
}

TodayTasksData DashboardCardFeeds::today() const
{
    // Read by several bindings and by the page's emptiness test at each change: built once per feeds and day.
    const QDateTime day = todayMidnight();
    // The day is part of the key, so the first read after the day has moved on rebuilds the lists
    // even if no feed has changed.
    if (!m_todayLists || m_todayLists->first != day)
        m_todayLists.emplace(day, TodayTasksData::of(m_todo, m_agenda, m_vat, day));
    return m_todayLists->second;
}

MonthlyExpensesData DashboardCardFeeds::monthlyExpenses() const
{
    // Like today(): read by the monthly card's bindings and the page's emptiness test, built once per feeds.
    if (!m_monthly)
        m_monthly = MonthlyExpensesData::of(m_credits, m_plans, m_fixed);
    return *m_monthly;
}

namespace {

template <typename T> QVariantList gadgets(const QList<T>& list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const T& entry : list)
        out.append(QVariant::fromValue(entry));
    return out;
}

} // namespace

QVariantList DashboardCardFeeds::todayTasks() const
{
    const QDate day = todayMidnight().date();
    QVariantList out;
    // today() returns by value; looping over its tasks data member keeps the whole temporary alive
    // until the loop ends. That would not hold for a reference returned by an accessor function.
    for (const TodoTask& task : today().tasks) {
        // A missing colour or due date becomes an invalid QVariant, which QML sees as undefined;
        // hexColor() and dateShort() accept that and give the fallback or an empty text.
        QVariantMap row { { u"id"_s, task.id }, { u"title"_s, task.title }, { u"overdue"_s, task.isOverdue(day) },
            { u"color"_s, task.color ? QVariant(*task.color) : QVariant() }, { u"dueDate"_s, task.dueDate ? QVariant(task.dueDate->date()) : QVariant() } };
        out.append(row);
    }
    return out;
}

QVariantList DashboardCardFeeds::todayEvents() const
{
    return gadgets(today().events);
}

QVariantList DashboardCardFeeds::todayVatItems() const
{
    return gadgets(today().vatItems);
}

QVariantList DashboardCardFeeds::agendaEvents() const
{
    if (!m_agenda)
        return {};
    const QDate day = todayMidnight().date();
    QVariantList out;
    for (const AgendaEvent& event : dashboardAgendaEvents(m_agenda->events, day, m_selectedDay)) {
        QVariantMap row { { u"event"_s, QVariant::fromValue(event) }, { u"isToday"_s, event.start()->date() == day } };
        out.append(row);
    }
    return out;
}

QVariantMap DashboardCardFeeds::creditsFigures() const
{
    // Same keys as in the loaded case, so bindings never meet a missing entry; creditsLoaded tells
    // these zeros from real ones.
    if (!m_credits)
        return { { u"active"_s, 0 }, { u"remaining"_s, 0.0 }, { u"monthly"_s, 0.0 }, { u"overdue"_s, 0 } };
    const CreditStats& stats = m_credits->stats;
    return { { u"active"_s, stats.active }, { u"remaining"_s, stats.totalRemaining }, { u"monthly"_s, stats.monthlyTotal },
        { u"overdue"_s, stats.overdueCount } };
}

QVariantList DashboardCardFeeds::creditsRows() const
{
    QVariantList out;
    if (!m_credits)
        return out;
    const QDate day = todayMidnight().date();
    for (const Credit& credit : DashboardFinancing::sortedCredits(m_credits->credits))
        out.append(DashboardFinancing::creditRow(credit, day));
    return out;
}

QVariantMap DashboardCardFeeds::plansFigures() const
{
    // Takes the optional itself and gives zeros for a feed not loaded, so no test is needed here.
    const auto summary = DashboardFinancing::plansSummary(m_plans);
    return { { u"toPay"_s, summary.toPay }, { u"toReceive"_s, summary.toReceive }, { u"payCount"_s, summary.payCount },
        { u"receiveCount"_s, summary.receiveCount }, { u"monthly"_s, summary.monthly }, { u"average"_s, summary.average }, { u"overdue"_s, summary.overdue } };
}

QVariantList DashboardCardFeeds::plansRows() const
{
    QVariantList out;
    if (!m_plans)
        return out;
    const QDate day = todayMidnight().date();
    for (const PaymentPlan& plan : DashboardFinancing::sortedPlans(m_plans->plans))
        out.append(DashboardFinancing::planRow(plan, day));
    return out;
}

QVariantMap DashboardCardFeeds::monthlyFigures() const
{
    const MonthlyExpensesData data = monthlyExpenses();
    // A feed not read (not answered, failed) but not refused leaves the total not read: "—", not the sum of the others.
    const auto unread = [this](bool read, const QString& key) { return !read && !(m_controller && m_controller->forbidden().contains(key)); };
    // Without a controller nothing counts as refused, so a missing credits or plans feed makes the
    // total partial. Fixed charges are not checked against forbidden(): their absence is enough. A
    // partial total is sent as null, which QML can tell from an amount of 0.
    const bool partial = unread(m_credits.has_value(), u"credits"_s) || unread(m_plans.has_value(), u"payment-plans"_s) || !m_fixed.has_value();
    return { { u"showCredits"_s, data.showCredits }, { u"credits"_s, data.creditsMonthly }, { u"creditsCount"_s, data.creditsCount },
        { u"showPlans"_s, data.showPlans }, { u"plans"_s, data.plansMonthly }, { u"plansCount"_s, data.plansCount }, { u"showFixed"_s, data.showFixed },
        { u"fixed"_s, data.fixedMonthly }, { u"fixedCount"_s, data.fixedCount },
        { u"total"_s, partial ? QVariant::fromValue(nullptr) : QVariant(data.total()) }, { u"empty"_s, data.isEmpty() } };
}

QVariantList DashboardCardFeeds::monthlyShares() const
{
    QVariantList out;
    for (const auto& share : DashboardFinancing::shares(monthlyExpenses()))
        out.append(QVariantMap { { u"key"_s, share.key }, { u"weight"_s, share.weight }, { u"percent"_s, share.percent } });
    return out;
}

QVariantList DashboardCardFeeds::monthCells(const QDate& month) const
{
    // Collects start days only: an event lasting from the 3rd to the 5th marks the 3rd. Events
    // without a start are skipped, and several on one day count once.
    QSet<QDate> eventDays;
    if (m_agenda) {
        for (const AgendaEvent& event : m_agenda->events) {
            if (const auto start = event.start())
                eventDays.insert(start->date());
        }
    }
    const QDate day = todayMidnight().date();
    const DashboardMonthGrid grid = DashboardMonthGrid::of(month);
    QVariantList out;
    for (const QDate& date : grid.cells) {
        // Comparing the month number without the year is enough, because the cells reach no
        // further than the adjoining months.
        out.append(QVariantMap { { u"date"_s, date }, { u"day"_s, date.day() }, { u"inMonth"_s, date.month() == grid.first.month() },
            { u"today"_s, date == day }, { u"hasEvents"_s, eventDays.contains(date) } });
    }
    return out;
}

QString DashboardCardFeeds::monthTitle(const QDate& month, const QString& language)
{
    return dashboardMonthName(month.month(), language) + u' ' + QString::number(month.year());
}

QStringList DashboardCardFeeds::weekdayLetters(const QString& language)
{
    return dashboardWeekdayLetters(language);
}

QString DashboardCardFeeds::interfaceLanguage() const
{
    const PageContext* context = m_controller ? m_controller->context() : nullptr;
    return context ? context->i18n().code() : u"fr"_s;
}

QString DashboardCardFeeds::calendarTitle(const QDate& month) const
{
    return monthTitle(month, interfaceLanguage());
}

QStringList DashboardCardFeeds::calendarWeekdays() const
{
    return weekdayLetters(interfaceLanguage());
}

QColor DashboardCardFeeds::hexColor(const QVariant& text, const QColor& fallback)
{
    if (text.isNull() || !text.isValid())
        return fallback;
    return dashboardHexColor(text.toString()).value_or(fallback);
}

QString DashboardCardFeeds::hm(const QVariant& dateTime)
{
    // A value that cannot be converted, such as undefined from QML, gives an invalid date and so
    // an empty text rather than "00:00".
    const QDateTime value = dateTime.toDateTime();
    if (!value.isValid())
        return {};
    return value.time().toString(u"HH:mm"_s);
}

QUrl DashboardCardFeeds::directionsUrl(const QString& location)
{
    const QString place = location.trimmed();
    if (place.isEmpty())
        return {};
    // Everything but letters, digits and - _ . ! ~ * ' ( ) is percent-encoded as UTF-8.
    const QByteArray destination = QUrl::toPercentEncoding(place, QByteArrayLiteral("!~*'()"));
    // The destination is already encoded, hence fromEncoded(). Encoding it matters for places such
    // as "Dupont & Co", which becomes "Dupont%20%26%20Co"; a bare & would end the destination
    // parameter early.
    return QUrl::fromEncoded(QByteArray(ORVANTIS_MAPS_BASE_URL) + "/maps/dir/?api=1&destination=" + destination);
}

void DashboardCardFeeds::openDirections(PageContext* context, const QString& location)
{
    const QUrl url = directionsUrl(location);
    // toEncoded() keeps the percent-encoding when the URL is turned back into text.
    if (context && url.isValid() && !url.isEmpty())
        context->openUrl(QString::fromUtf8(url.toEncoded()));
}

QString DashboardCardFeeds::dateShort(const QVariant& dateTime)
{
    const QDateTime value = dateTime.toDateTime();
    return value.isValid() ? ZvFormats::dateShort(value.date()) : QString();
}

void DashboardCardFeeds::completeTask(qint64 id)
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    doCompleteTask(id);
}

void DashboardCardFeeds::deleteEvent(qint64 id)
{
    doDeleteEvent(id);
}

QCoro::Task<> DashboardCardFeeds::doCompleteTask(qint64 id)
{
    // This object may be destroyed while the handler is awaited, so after the co_await only self
    // and the frame's own values are used. Without a handler nothing suspends, and
    // taskCompleted(id, false) goes out before completeTask() returns.
    QPointer<DashboardCardFeeds> self(this);
    bool ok = false;
    if (m_completeTask)
        ok = co_await m_completeTask(id);
    if (self)
        Q_EMIT self->taskCompleted(id, ok);
}

QCoro::Task<> DashboardCardFeeds::doDeleteEvent(qint64 id)
{
    // Same guard as in doCompleteTask(). A deleted event stays in the rows until a new agenda feed
    // arrives, since nothing is removed from m_agenda here.
    QPointer<DashboardCardFeeds> self(this);
    bool ok = false;
    if (m_deleteEvent)
        ok = co_await m_deleteEvent(id);
    if (self)
        Q_EMIT self->eventDeleted(id, ok);
}

#include "moc_dashboard_card_feeds.cpp"
